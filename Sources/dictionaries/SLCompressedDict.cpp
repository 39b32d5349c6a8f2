/*
 * Unpacks keys stored as a five-bit character count followed by five-bit characters, and compares
 * them with the looked-up text. CompareEntry leaves the key's byte length in fKeyLength, so
 * EntryLength is right only for the entry compared last.
 */
#include "SLCompressedDict.h"

namespace {

const char kAlphabet[33] = "-.'ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]";

// Five-bit fields, most significant bit first.
inline unsigned Field(const unsigned char* bytes, unsigned index) {
  unsigned bit = 5 * index;
  // Reads the next byte only when the field crosses into it.
  unsigned pair = (unsigned)bytes[bit / 8] << 8 | ((bit % 8) > 3 ? bytes[bit / 8 + 1] : 0);
  return (pair >> (11 - bit % 8)) & 0x1F;
}

}  // namespace

unsigned SLCompressedDict::KeyBytes(const unsigned char* entry) const {
  unsigned n = entry[0] >> 3;
  // Rounds up to whole bytes: 3 characters take 20 bits, so 3 bytes.
  return (5 + 5 * n + 7) / 8;
}

unsigned SLCompressedDict::DecodeKey(const unsigned char* entry, char* out) {
  unsigned n = Field(entry, 0);
  for (unsigned i = 0; i < n; ++i) out[i] = kAlphabet[Field(entry, i + 1)];
  return n;
}

int SLCompressedDict::CompareEntry(const char* text, unsigned long length, const unsigned char* entry) {
  char key[31];
  unsigned n = DecodeKey(entry, key);
  fKeyLength = KeyBytes(entry);
  return CompareKey((const unsigned char*)key, n, text, length);
}

unsigned SLCompressedDict::EntryLength(const unsigned char*) { return fKeyLength; }
