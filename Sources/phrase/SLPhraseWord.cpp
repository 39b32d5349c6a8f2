#include "SLPhraseWord.h"

#include "ObRuntime.h"

bool SLPhraseWordText(const SLToken* token, std::string& out) {
  out.clear();
  const long length = token->TextLength();
  // Every unit takes at least one byte, so a longer text cannot fit.
  if (length <= 0 || (unsigned long)length > kSLPhraseWordMaxBytes) return false;
  const unsigned short* text = token->Text();
  for (long i = 0; i < length; ++i)
    if (text[i] == 0) return false;  // a NUL would end the word early for C callers
  if (!ObEncodeUTF8(text, (size_t)length, out)) return false;
  return out.size() <= kSLPhraseWordMaxBytes;
}
