/*
 * Checks look-ahead tokens against packed constraint bytes in one forward pass. The record and
 * tag-group checks share one Reader, so each record starts where the one before it stopped. The
 * first failed check ends the whole match, which is why a check may return with its record half
 * read.
 */
#include "SLTupleConstraints.h"

#include "SLLexerBuffer.h"

namespace {

const unsigned long kMaxNumberBytes = 5;  // 35 bits hold any 32-bit value

class Reader {
public:
  Reader(const unsigned char* bytes, unsigned long size) : fBytes(bytes), fSize(size) {}

  bool AtEnd() const { return fAt >= fSize; }
  // Does not test for the end itself; callers ask AtEnd first.
  unsigned char Byte() { return fBytes[fAt++]; }

  // A number of at most 32 bits; false when it is cut short or too large.
  bool Number(unsigned long* value) {
    unsigned long long n = 0;
    for (unsigned long i = 0; i < kMaxNumberBytes && !AtEnd(); ++i) {
      const unsigned char b = Byte();
      // The bytes 0x81 0x00 give 1, then 1 << 7 | 0 = 128.
      n = n << 7 | (b & kSLTupleNumberDigits);
      if (!(b & kSLTupleNumberMore)) {
        *value = (unsigned long)n;
        return n <= 0xFFFFFFFFull;
      }
    }
    return false;
  }

private:
  const unsigned char* fBytes;
  unsigned long fSize;
  unsigned long fAt = 0;
};

bool MeetsTagGroups(Reader& in, SLToken* token) {
  while (!in.AtEnd()) {
    const unsigned char group = in.Byte();
    if (group == 0) return true;
    const bool forbidden = (group & kSLTupleTagsForbidden) != 0;
    for (unsigned count = group & kSLTupleTagCount; count > 0; --count) {
      unsigned long tag;
      if (!in.Number(&tag)) return false;
      // A code above 16 bits counts as absent instead of being cut down to some other tag's code:
      // it fails a required group and passes a forbidden one.
      const bool present = tag <= 0xFFFF && token->HasTag((unsigned short)tag);
      if (present == forbidden) return false;
    }
  }
  return true;
}

bool MeetsRecord(Reader& in, SLToken* token) {
  unsigned long required, forbidden;
  if (!in.Number(&required)) return false;
  if (required && !token->HasPOS((unsigned int)required)) return false;
  if (in.AtEnd()) return true;
  if (!in.Number(&forbidden)) return false;
  if (forbidden && token->HasPOS((unsigned int)forbidden)) return false;
  return MeetsTagGroups(in, token);
}

}  // namespace

bool SLTupleConstraintsMatch(const unsigned char* bytes, unsigned long size, SLLexerBuffer& buffer) {
  if (!bytes) return true;
  Reader in(bytes, size);
  for (unsigned long element = 0; !in.AtEnd(); ++element) {
    SLToken* token = buffer[element];
    if (!token || !MeetsRecord(in, token)) return false;
  }
  return true;
}
