/*
 * Turns texts into token lists with one dictionary lookup and one pronouncer, both loaded once by
 * the constructor and reused by each run. Each run builds its own text source and lexer. If either
 * fails to load, Run returns an empty list.
 */
#include "PipelineRunner.h"

#include "ObLocale.h"
#include "ObString.h"
#include "SLDictLookup.h"
#include "SLLexer.h"
#include "SLPronouncer.h"
#include "SLTextSource.h"

PipelineRunner::PipelineRunner() : fLocale(ObLocaleCreate("en_US")) {
  fLookup.reset(SLDictLookup::Create(fLocale));
  if (fLookup) fPronouncer.reset(SLPronouncer::Create(fLocale, fLookup.get()));
  fReady = fLookup && fPronouncer;
  if (!fReady) fError = "the dictionaries of the resource folder (TOLVANE_RESOURCES) cannot be loaded";
}

PipelineRunner::~PipelineRunner() {
  // The pronouncer was created with a pointer to the lookup, and both with the locale, so they go
  // in reverse order of creation.
  fPronouncer.reset();
  fLookup.reset();
  ObRelease(fLocale);
}

std::vector<std::unique_ptr<SLToken>> PipelineRunner::Run(const std::string& text, unsigned int options) {
  std::vector<std::unique_ptr<SLToken>> tokens;
  if (!fReady) return tokens;
  ObString string = ObStringCreateWithCString(text.c_str());
  SLObStringTextSource source(string);
  ObRelease(string);
  std::unique_ptr<SLLexer> lexer(SLLexer::Create(&source, fLookup.get(), fPronouncer.get(), fLocale, options));
  if (!lexer) return tokens;
  while (SLToken* token = lexer->NextToken()) tokens.emplace_back(token);
  return tokens;
}

long PipelineRunner::Utf16Offset(const std::string& text, size_t byteOffset) {
  long units = 0;
  for (size_t i = 0; i < byteOffset && i < text.size(); ++i) {
    const unsigned char c = (unsigned char)text[i];
    if ((c & 0xC0) == 0x80) continue;  // continuation bytes add nothing
    // In "a😀b", byte offset 5 gives 1 + 2 = 3. Offsets past the end count the whole text.
    units += c >= 0xF0 ? 2 : 1;        // four-byte forms are surrogate pairs
  }
  return units;
}
