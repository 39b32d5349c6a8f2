// The hash by which the symbol table's keys are found: tools/symbols lays the
// generated hash table out by it and SLPronouncerEng::Symbol probes it, so
// the two must agree. FNV-1a over the key's bytes.
#pragma once

#include <cstdint>

inline uint32_t SLSymbolKeyHash(const char* key) {
  uint32_t hash = 2166136261u;
  for (; *key; ++key) hash = (hash ^ (unsigned char)*key) * 16777619u;
  return hash;
}
