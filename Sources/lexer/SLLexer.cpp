#include "SLLexer.h"

#include "SLHomographChooser.h"
#include "SLLexerChain.h"
#include "SLLexerImpl.h"
#include "SLPhonemeParser.h"
#include "SLPostLexer.h"
#include "SLStemTracker.h"
#include "SLTuples.h"

namespace {

// How many distinct stems the stem tracker remembers.
const unsigned long kStemWindow = 30;

// Stacks the stages that read finished words over the post-lexer, in
// pipeline order; each new stage owns the one below it. A stage that cannot
// be made for the locale is left out. Further stages go here.
SLLexer* StackWordStages(SLPostLexer* postLexer, SLDictLookup* lookup, ObLocale locale, unsigned int options,
                         SLTuples** tuples) {
  SLLexer* top = postLexer;
  if (SLLexer* tracker = SLStemTracker::Create(locale, lookup, kStemWindow, top)) top = tracker;
  if ((*tuples = SLTuples::Create(top, locale))) top = *tuples;
  // Readings in context come last, after what the tuples forced.
  if (options & kSLLexerChooseInContext)
    if (SLLexer* chooser = SLHomographChooser::Create(top, locale)) top = chooser;
  return top;
}

}  // namespace

SLLexer::~SLLexer() {}

bool SLLexer::Failed() { return false; }

void SLLexer::Recycle(SLToken* token) { delete token; }

SLLexer* SLLexer::Create(SLTextSource* source, SLDictLookup* lookup, SLPronouncer* pronouncer,
                         ObLocale locale, unsigned int options) {
  if (!source) return nullptr;

  // A locale without a phoneme notation still scans text; phoneme and tune
  // input are then reported as errors.
  SLPhonemeParser* parser = SLPhonemeParser::Create(locale);
  SLLexerImpl* scanner = new SLLexerImpl(source, parser);
  SLPostLexer* postLexer = SLPostLexer::Create(scanner, lookup, pronouncer, locale, options);
  if (!postLexer) {
    delete scanner;
    return nullptr;
  }

  SLTuples* tuples = nullptr;
  SLLexer* top = StackWordStages(postLexer, lookup, locale, options, &tuples);
  // The post-lexer asks the tuple stage whether an abbreviation and the
  // word after it form an expression.
  postLexer->SetTuples(tuples);

  // The caller reads through a chain, the pipeline's boundary. Raw tokens
  // and spelled alternatives are the post-lexer's own output: the caller
  // then reads it directly, and the stages above stay owned (the post-lexer
  // still asks the tuple stage).
  const bool servesPostLexer = options & (kSLLexerEchoRaw | kSLLexerSpelledAlternative);
  SLLexerChain* chain = new SLLexerChain(top, servesPostLexer ? postLexer : top);
  // The scanner makes the pipeline's tokens from those the caller gives back,
  // the post-lexer their readings.
  scanner->SetTokenPool(chain->TokenPool());
  postLexer->SetTokenPool(chain->TokenPool());
  return chain;
}
