// The sorted word list with keys packed five bits to a character
// (0 "-", 1 ".", 2 "'", 3-28 A-Z, 29-31 "[", "\", "]"). Comparing an entry
// records its key's length in the object, so a lookup must not overlap
// another on the same dictionary.
#pragma once

#include "SLUncompressedDict.h"

class SLCompressedDict : public SLUncompressedDict {
public:
  explicit SLCompressedDict(const char* bytes) : SLUncompressedDict(bytes) {}
  SLCompressedDict(const char* bytes, unsigned long size) : SLUncompressedDict(bytes, size) {}

  int CompareEntry(const char* text, unsigned long length, const unsigned char* entry) override;
  unsigned EntryLength(const unsigned char* entry) override;  // as the last CompareEntry found
  unsigned KeyBytes(const unsigned char* entry) const override;

  // Unpacks a key into out (room for 31 bytes); returns its character count.
  static unsigned DecodeKey(const unsigned char* entry, char* out);

  uint32_t fKeyLength = 0;
};
