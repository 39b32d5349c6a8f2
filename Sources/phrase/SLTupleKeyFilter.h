// Which beginnings the keys of a tuple table have. Loaded when the database
// opens, it answers most lookups without asking SQLite: a key whose first
// two elements begin no row of the table cannot be one. It is a Bloom
// filter (two bits per key, in one word), so an answer of "may hold" is sometimes wrong
// (then the query runs and finds nothing) but "cannot hold" never is, as
// long as the filter was made from the table's keys.
//
// The tuple compiler stores the filter of each table in the database (table
// tuplefilter), so that opening costs one read instead of a pass over
// every key; a database without it is read key by key.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class SLTupleKeyFilter {
public:
  // Version of the stored form and of the hashing: a stored filter of
  // another version is not used.
  static constexpr unsigned int kFormat = 3;

  // A filter that lets every key through, as before it is filled.
  void PassEverything();
  // A filter sized for `keys` keys, holding none yet.
  void Begin(unsigned long keys);
  void Add(std::string_view key);

  bool MayHold(std::string_view key) const { return MayHoldLead(Continue(Start(), Lead(key))); }

  // The same for a lead hashed piece by piece: Continue(Start(), "NEW_")
  // then Continue(that, "YORK") is the lead NEW_YORK, so that a search can
  // ask before it writes the key out.
  static std::uint64_t Start() { return kHashBasis; }
  static std::uint64_t Continue(std::uint64_t state, std::string_view text) {
    for (char c : text) state = (state ^ (unsigned char)c) * kHashPrime;
    return state;
  }
  bool MayHoldLead(std::uint64_t state) const {
    if (fPassEverything) return true;
    const std::uint64_t h = Mix(state);
    const std::uint64_t bits = Bits(h);
    return (fBits[Word(h)] & bits) == bits;
  }

  // The stored form: the filter's bits, least significant first in each
  // byte; its length is a power of two. SetBytes refuses (and lets every
  // key through) bytes of any other length.
  std::vector<unsigned char> Bytes() const;
  bool SetBytes(const unsigned char* bytes, unsigned long size);

  // The key up to its second "_" (its first two elements), or all of it.
  static std::string_view Lead(std::string_view key);

private:
  // FNV-1a over the bytes, then a finishing mix so that every bit of the
  // result depends on every byte (the two probes use different bits).
  static constexpr std::uint64_t kHashBasis = 0xCBF29CE484222325ull;
  static constexpr std::uint64_t kHashPrime = 0x100000001B3ull;
  static std::uint64_t Mix(std::uint64_t h);
  // Both bits of a key sit in one 64-bit word, so that a probe reads memory
  // once: the word from the hash's high bits, the two bits from its low ones.
  static constexpr unsigned kWordShift = 12;
  std::uint64_t Word(std::uint64_t h) const { return (h >> kWordShift) & fWordMask; }
  static std::uint64_t Bits(std::uint64_t h) { return std::uint64_t(1) << (h & 63) | std::uint64_t(1) << (h >> 6 & 63); }

  bool fPassEverything = true;
  std::uint64_t fWordMask = 0;  // words - 1
  std::vector<std::uint64_t> fBits;
};
