// An open-addressing hash map from 64-bit keys to small values, for the
// joint model's tables: filled once, then read millions of times, which
// std::unordered_map's node per entry makes several times slower.
#pragma once

#include <cstdint>
#include <vector>

namespace cart {

template <typename Value>
class FlatMap {
public:
  // The value of key, inserted as value() when missing.
  Value& operator[](uint64_t key) {
    if (2 * (fSize + 1) > fKeys.size()) Grow();
    size_t at = Slot(key);
    if (fKeys[at] != key) {
      fKeys[at] = key;
      fValues[at] = Value();
      ++fSize;
    }
    return fValues[at];
  }

  // The value of key, or null.
  const Value* Find(uint64_t key) const {
    if (fKeys.empty()) return nullptr;
    const size_t at = Slot(key);
    return fKeys[at] == key ? &fValues[at] : nullptr;
  }

  size_t size() const { return fSize; }
  void clear() {
    fKeys.clear();
    fValues.clear();
    fSize = 0;
  }

  // Calls f(key, value) for every entry, in slot order.
  template <typename F>
  void ForEach(F f) const {
    for (size_t i = 0; i < fKeys.size(); ++i)
      if (fKeys[i] != kEmpty) f(fKeys[i], fValues[i]);
  }

private:
  static constexpr uint64_t kEmpty = ~uint64_t(0);  // never a key: node and unit indexes are small

  static uint64_t Hash(uint64_t k) {
    k ^= k >> 33;
    k *= 0xFF51AFD7ED558CCDull;
    k ^= k >> 33;
    return k;
  }

  // The slot of key, or the empty slot where it would go.
  size_t Slot(uint64_t key) const {
    const size_t mask = fKeys.size() - 1;
    size_t at = size_t(Hash(key)) & mask;
    while (fKeys[at] != key && fKeys[at] != kEmpty) at = (at + 1) & mask;
    return at;
  }

  void Grow() {
    std::vector<uint64_t> keys(fKeys.empty() ? 1024 : 2 * fKeys.size(), kEmpty);
    std::vector<Value> values(keys.size());
    keys.swap(fKeys);
    values.swap(fValues);
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == kEmpty) continue;
      const size_t at = Slot(keys[i]);
      fKeys[at] = keys[i];
      fValues[at] = values[i];
    }
  }

  std::vector<uint64_t> fKeys;
  std::vector<Value> fValues;
  size_t fSize = 0;
};

}  // namespace cart
