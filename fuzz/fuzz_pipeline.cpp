// Runs arbitrary text through the whole pipeline over the shipped resources,
// with the options word, the behaviour word and the command delimiters taken
// from the first input bytes. Every run must end, and every token that comes
// out must describe a range inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ObLocale.h"
#include "ObString.h"
#include "SLDictLookup.h"
#include "SLLexer.h"
#include "SLPronouncer.h"
#include "SLTextSource.h"
#include "SLToken.h"

namespace {

struct Shared {
  ObLocale fEnglish = ObLocaleCreate("en_US");
  ObLocale fOther = ObLocaleCreate("fr_FR");
  std::unique_ptr<SLDictLookup> fLookup{SLDictLookup::Create(fEnglish)};
  std::unique_ptr<SLPronouncer> fPronouncer{fLookup ? SLPronouncer::Create(fEnglish, fLookup.get()) : nullptr};
};

Shared& Resources() {
  static Shared shared;
  return shared;
}

const unsigned short kDelimiters[][4] = {
    {'[', '[', ']', ']'}, {'{', 0, '}', 0}, {'<', '<', '>', '>'}, {'\'', 0, '\'', 0}, {'.', 0, ',', 0}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Shared& shared = Resources();
  if (!shared.fLookup || !shared.fPronouncer) {
    std::fputs("fuzz_pipeline: the resources could not be loaded (set TOLVANE_RESOURCES)\n", stderr);
    std::abort();
  }
  if (size < 3) return 0;
  const unsigned options = data[0] & 3;
  // Modes 0-4 and the reading bits 0x10-0x100.
  const unsigned behavior = (data[1] % 5) | ((unsigned)(data[1] >> 3) << 4 & 0x1F0) | (data[2] & 1 ? 0x100 : 0);
  const bool delimited = data[2] & 2;
  const bool english = !(data[2] & 4);
  const unsigned short* delim = kDelimiters[(data[2] >> 3) % 5];

  const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  ObString string = ObStringCreateWithCString(text.c_str());
  const long units = string ? ObStringGetLength(string) : 0;
  SLObStringTextSource source(string);
  ObRelease(string);

  std::unique_ptr<SLLexer> lexer(SLLexer::Create(&source, shared.fLookup.get(), shared.fPronouncer.get(),
                                                 english ? shared.fEnglish : shared.fOther, options));
  if (!lexer) std::abort();
  lexer->SetLexerBehavior(behavior);
  if (delimited) lexer->SetDelim(delim);
  lexer->SetErrorHandler([](long) {});

  // A run that keeps going far beyond the text is a loop.
  const size_t limit = 256 + 64 * (size_t)units;
  size_t count = 0;
  while (SLToken* token = lexer->NextToken()) {
    if (token->fLength < 0 || token->fLocation + token->fLength > units + 1) std::abort();
    delete token;
    if (++count > limit) std::abort();
  }
  return 0;
}
