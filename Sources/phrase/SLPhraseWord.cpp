#include "SLPhraseWord.h"

#include "ObRuntime.h"

namespace {

const unsigned short kFirstNonASCII = 0x80;

}  // namespace

bool SLPhraseWordText(const SLToken* token, std::string& out) {
  const long length = token->TextLength();
  // Every unit takes at least one byte, so a longer text cannot fit.
  if (length <= 0 || (unsigned long)length > kSLPhraseWordMaxBytes) {
    out.clear();
    return false;
  }
  const unsigned short* text = token->Text();
  // Words are mostly ASCII, written byte for byte.
  out.resize((size_t)length);
  long i = 0;
  for (; i < length && text[i] < kFirstNonASCII && text[i] != 0; ++i) out[(size_t)i] = (char)text[i];
  if (i == length) return true;
  out.clear();
  for (long k = 0; k < length; ++k)
    if (text[k] == 0) return false;  // a NUL would end the word early for C callers
  if (!ObEncodeUTF8(text, (size_t)length, out)) return false;
  return out.size() <= kSLPhraseWordMaxBytes;
}
