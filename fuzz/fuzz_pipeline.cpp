// Runs arbitrary bytes through the whole pipeline over the shipped resources,
// with the options word, the behaviour word, the command delimiters and the
// size of the pieces the text arrives in taken from the first input bytes;
// the rest is the text, read as UTF-8 through the streaming source that the
// command uses, NUL bytes and all. Every run must end, and every token that
// comes out must describe a range inside the text.
//
//   make fuzz
//   TOLVANE_RESOURCES=Resources build-fuzz/bin/fuzz_pipeline -dict=fuzz/fuzz_lexer.dict \
//       build-fuzz/corpus-pipeline fuzz/seeds/pipeline
//
// The seeds are paragraphs of ordinary prose, with numbers, dates, money,
// addresses and embedded commands, each after a three-byte header of zeros.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "ObLocale.h"
#include "ObRuntime.h"
#include "ObString.h"
#include "SLDictLookup.h"
#include "SLLexer.h"
#include "SLPronouncer.h"
#include "SLStreamTextSource.h"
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

// The text, handed out in pieces of one size, as a pipe hands it out.
class SLPiecesTextSource : public SLStreamTextSource {
public:
  SLPiecesTextSource(const char* bytes, size_t size, size_t piece) : fBytes(bytes), fLeft(size), fPiece(piece) {}
  long ReadBytes(char* bytes, unsigned long capacity) override {
    const size_t n = std::min({fLeft, fPiece, (size_t)capacity});
    std::memcpy(bytes, fBytes, n);
    fBytes += n;
    fLeft -= n;
    return (long)n;
  }

private:
  const char* fBytes;
  size_t fLeft;
  size_t fPiece;
};

// Builds a pipeline with the standard error stream silenced: the factories
// of the language-neutral pipeline say on every call that they cannot
// handle the locale, which would be one line for each input.
SLLexer* CreateQuietly(SLTextSource* source, Shared& shared, ObLocale locale, unsigned options) {
  fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, STDERR_FILENO);
  close(null);
  SLLexer* lexer = SLLexer::Create(source, shared.fLookup.get(), shared.fPronouncer.get(), locale, options);
  dup2(saved, STDERR_FILENO);
  close(saved);
  return lexer;
}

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

  const size_t kPieces[] = {1 << 16, 1, 7, 100};
  const size_t piece = kPieces[(data[0] >> 2) & 3];

  const char* text = reinterpret_cast<const char*>(data + 3);
  std::u16string decoded;
  ObDecodeUTF8(text, size - 3, decoded);
  const long units = (long)decoded.size();
  SLPiecesTextSource source(text, size - 3, piece);
  std::unique_ptr<SLLexer> lexer(english ? SLLexer::Create(&source, shared.fLookup.get(), shared.fPronouncer.get(),
                                                           shared.fEnglish, options)
                                         : CreateQuietly(&source, shared, shared.fOther, options));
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
