#include "SLTupleKeyFilter.h"

#include <algorithm>

namespace {

// FNV-1a, 64 bits.
const std::uint64_t kHashBasis = 0xCBF29CE484222325ull;
const std::uint64_t kHashPrime = 0x100000001B3ull;

}  // namespace

void SLTupleKeyFilter::PassEverything() {
  fPassEverything = true;
  fLeads.clear();
}

void SLTupleKeyFilter::Begin() {
  fPassEverything = false;
  fLeads.clear();
}

void SLTupleKeyFilter::Add(std::string_view key) { fLeads.push_back(Hash(Lead(key))); }

void SLTupleKeyFilter::Seal() {
  std::sort(fLeads.begin(), fLeads.end());
  fLeads.erase(std::unique(fLeads.begin(), fLeads.end()), fLeads.end());
  fLeads.shrink_to_fit();
}

bool SLTupleKeyFilter::MayHold(std::string_view key) const {
  return fPassEverything || std::binary_search(fLeads.begin(), fLeads.end(), Hash(Lead(key)));
}

std::string_view SLTupleKeyFilter::Lead(std::string_view key) {
  const size_t first = key.find('_');
  if (first == std::string_view::npos) return key;
  const size_t second = key.find('_', first + 1);
  return second == std::string_view::npos ? key : key.substr(0, second);
}

std::uint64_t SLTupleKeyFilter::Hash(std::string_view text) {
  std::uint64_t hash = kHashBasis;
  for (char c : text) hash = (hash ^ (unsigned char)c) * kHashPrime;
  return hash;
}
