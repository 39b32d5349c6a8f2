#include "SLLexer.h"

#include "SLLexerImpl.h"
#include "SLPhonemeParser.h"
#include "SLPostLexer.h"

SLLexer::~SLLexer() {}

SLLexer* SLLexer::Create(SLTextSource* source, SLDictLookup* lookup, SLPronouncer* pronouncer,
                         ObLocale locale, unsigned int options) {
  if (!source) return nullptr;

  // A locale without a phoneme notation still scans text; phoneme and tune
  // input are then reported as errors.
  SLPhonemeParser* parser = SLPhonemeParser::Create(locale);
  SLLexer* scanner = new SLLexerImpl(source, parser);

  // The post-lexer owns the scanner. The stem tracker (window of 30 stems)
  // and the tuple stage stack over it once they exist; the post-lexer is
  // then told the tuple stage, and with options & 3 the caller reads the
  // post-lexer through a chain that owns the tuple stage. Until then the
  // post-lexer is the pipeline, which is what options & 3 asks for anyway.
  return SLPostLexer::Create(scanner, lookup, pronouncer, locale, options);
}
