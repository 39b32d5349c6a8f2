// The post-lexer: the pipeline stage that turns the scanner's raw tokens into
// looked-up words (numbers, dates, abbreviations, possessives, symbols ...).
#pragma once

#include "ObBase.h"
#include "SLLexerInstance.h"

class SLDictLookup;
class SLPronouncer;
class SLTuples;

class SLPostLexer : public SLLexerInstance {
public:
  // An English post-lexer for a locale whose language is "en", the
  // language-neutral one for any other. The new stage owns source.
  static SLPostLexer* Create(SLLexer* source, SLDictLookup* lookup, SLPronouncer* pronouncer, ObLocale locale,
                             unsigned options);

  SLPostLexer();
  ~SLPostLexer() override;

  // The tuple stage built over this one, asked whether two words form a
  // fixed expression. Not owned.
  virtual void SetTuples(SLTuples* tuples);
};

SLPostLexer* SLCreatePostLexerEng(SLLexer* source, SLDictLookup* lookup, SLPronouncer* pronouncer,
                                  unsigned options);
