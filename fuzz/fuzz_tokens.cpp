// Drives the token model and the buffer combiner with arbitrary bytes: the
// bytes are decoded as UTF-8 text, and also read as a script of buffered
// tokens (alternative marks and words with a few readings each).
#include <cstddef>
#include <cstdint>
#include <string>

#include "SLClient.h"
#include "SLLexerBuffer.h"
#include "SLToken.h"

namespace {

void DecodeAndEdit(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);  // NUL-terminated copy
  SLToken token(SLToken::kAlpha, 0);
  token.SetText(text.c_str());
  token.fLength = token.TextLength();
  SLToken part(SLToken::kAlpha, 0);
  long at = size ? data[0] % 8 : 0;
  part.TransferTokenRange(&token, ObRangeMake(at, size > 1 ? data[1] % 8 : 1));
  token.AppendToken(&part);
  (void)token.Capitalization();
  (void)SLTokenGetText(&token);
}

void CombineScript(const uint8_t* data, size_t size) {
  SLLexerBuffer buffer(nullptr, false);
  for (size_t i = 0; i < size; ++i) {
    const uint8_t op = data[i];
    switch (op % 5) {
      case 0: buffer.fQueue.push_back(new SLToken(SLToken::kAlternative, 0)); break;
      case 1: buffer.fQueue.push_back(new SLToken(SLToken::kBeginAlternatives, 0)); break;
      case 2: buffer.fQueue.push_back(new SLToken(SLToken::kEndAlternatives, 0)); break;
      default: {
        SLToken* word = new SLToken(SLToken::kAlpha, 0);
        word->SetText("w");
        word->fLocation = (long)i;
        word->fLength = 1;
        for (int r = 0; r < (op >> 5); ++r) {
          SLHomograph* h = new SLHomograph();
          h->fPhonemes.assign(1 + (r & 1), (unsigned char)(op & 0x1F));
          word->fHomograph.push_back(h);
        }
        buffer.fQueue.push_back(word);
      }
    }
  }
  while (!buffer.fQueue.empty()) SLTokenRelease(SLTokenCreateFromBuffer(&buffer));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecodeAndEdit(data, size);
  CombineScript(data, size);
  return 0;
}
