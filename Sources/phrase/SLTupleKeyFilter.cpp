/*
 * Keeps a Bloom filter over the first two elements of a table's keys. Begin sizes it and Add fills
 * it, or SetBytes restores what Bytes wrote. Adding and asking must hash alike, so a change to
 * Lead or Mix spoils stored filters unless kFormat changes too.
 */
#include "SLTupleKeyFilter.h"

#include <cstring>

namespace {

// About 16 bits per key keep wrong answers near half a percent.
const unsigned long kBitsPerKey = 8;
const std::uint64_t kMinBits = 512;
const std::uint64_t kMaxBits = std::uint64_t(1) << 31;
const unsigned kWordBits = 64;
const unsigned kWordBytes = 8;

}  // namespace

void SLTupleKeyFilter::PassEverything() {
  fPassEverything = true;
  fWordMask = 0;
  fBits.clear();
}

void SLTupleKeyFilter::Begin(unsigned long keys) {
  // Doubling keeps the size a power of two, as the mask needs: 1000 keys ask for 8000 bits and get
  // 8192, so 128 words and mask 127.
  std::uint64_t bits = kMinBits;
  while (bits < (std::uint64_t)keys * kBitsPerKey && bits < kMaxBits) bits <<= 1;
  fBits.assign(bits / kWordBits, 0);
  fWordMask = fBits.size() - 1;
  fPassEverything = false;
}

void SLTupleKeyFilter::Add(std::string_view key) {
  if (fPassEverything) return;
  const std::uint64_t h = Mix(Continue(Start(), Lead(key)));
  fBits[Word(h)] |= Bits(h);
}

std::vector<unsigned char> SLTupleKeyFilter::Bytes() const {
  std::vector<unsigned char> out;
  out.reserve(fBits.size() * kWordBytes);
  for (std::uint64_t word : fBits)
    for (unsigned i = 0; i < kWordBytes; ++i) out.push_back((unsigned char)(word >> (8 * i)));
  return out;
}

bool SLTupleKeyFilter::SetBytes(const unsigned char* bytes, unsigned long size) {
  PassEverything();
  const std::uint64_t bits = (std::uint64_t)size * 8;
  // A power of two from 512 bits up is also a whole number of 8-byte words, so the copy below fits
  // exactly.
  if (!bytes || bits < kMinBits || bits > kMaxBits || (bits & (bits - 1)) != 0) return false;
  // The stored words are least significant byte first, as this processor
  // keeps them: one copy, not a shift for each byte of 64 KB at every start.
  fBits.resize(size / kWordBytes);
  std::memcpy(fBits.data(), bytes, size);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  for (std::uint64_t& word : fBits) word = __builtin_bswap64(word);
#endif
  fWordMask = fBits.size() - 1;
  fPassEverything = false;
  return true;
}

// NEW_YORK_CITY gives NEW_YORK, a view into the key's own storage.
std::string_view SLTupleKeyFilter::Lead(std::string_view key) {
  const size_t first = key.find('_');
  if (first == std::string_view::npos) return key;
  const size_t second = key.find('_', first + 1);
  return second == std::string_view::npos ? key : key.substr(0, second);
}

std::uint64_t SLTupleKeyFilter::Mix(std::uint64_t h) {
  // Multiplying carries only upward; the shifts bring high bits down to where Bits reads.
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return h;
}
