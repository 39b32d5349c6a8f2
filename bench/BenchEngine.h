// What an engine keeps for its pipelines, made once for a benchmark: the
// English locale, the dictionary set from the resources and the pronouncer;
// and the reading of a pipeline to its end.
#pragma once

#include <memory>

#include "ObLocale.h"
#include "SLDictLookup.h"
#include "SLLexer.h"
#include "SLPronouncer.h"
#include "SLToken.h"

namespace bench {

// Reads a pipeline to its end; the number of tokens it gave.
inline long DrainTokens(SLLexer& lexer) {
  long tokens = 0;
  while (SLToken* token = lexer.NextToken()) {
    ++tokens;
    lexer.Recycle(token);
  }
  return tokens;
}

struct EnglishEngine {
  ObLocale locale = ObLocaleCreate("en_US");
  std::unique_ptr<SLDictLookup> lookup{SLDictLookup::Create(locale)};
  std::unique_ptr<SLPronouncer> pronouncer{lookup ? SLPronouncer::Create(locale, lookup.get()) : nullptr};
  ~EnglishEngine() { ObRelease(locale); }
};

}  // namespace bench
