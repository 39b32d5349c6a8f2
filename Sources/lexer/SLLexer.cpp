#include "SLLexer.h"

#include "SLLexerImpl.h"
#include "SLPhonemeParser.h"

SLLexer::~SLLexer() {}

SLLexer* SLLexer::Create(SLTextSource* source, SLDictLookup* lookup, SLPronouncer* pronouncer,
                         ObLocale locale, unsigned int options) {
  if (!source) return nullptr;
  (void)lookup;
  (void)pronouncer;
  (void)options;

  // A locale without a phoneme notation still scans text; phoneme and tune
  // input are then reported as errors.
  SLPhonemeParser* parser = SLPhonemeParser::Create(locale);
  SLLexer* scanner = new SLLexerImpl(source, parser);

  // The later stages stack here, each owning the one before it:
  //   post-lexer over the scanner (lookup, pronouncer, locale, options),
  //   stem tracker over the post-lexer (window of 30 stems),
  //   tuple stage over the stem tracker, handed to the post-lexer;
  // with options & 3 the caller reads the post-lexer through a chain that
  // owns the tuple stage. Until they exist the scanner is the pipeline.
  return scanner;
}
