// The post-lexer's interface and its factory: the English post-lexer for an
// English locale, the language-neutral one for any other.
#include "SLPostLexer.h"

#include "SLLocale.h"
#include "SLPostLexerImpl.h"

SLPostLexer::SLPostLexer() : SLLexerInstance(nullptr, -1) {}

SLPostLexer::~SLPostLexer() {}

void SLPostLexer::SetTuples(SLTuples*) {}

SLPostLexer* SLPostLexer::Create(SLLexer* source, SLDictLookup* lookup, SLPronouncer* pronouncer, ObLocale locale,
                                 unsigned options) {
  if (SLIsEnglishLocale(locale)) return SLCreatePostLexerEng(source, lookup, pronouncer, options);
  return new SLPostLexerImpl(source, lookup, pronouncer, options);
}
