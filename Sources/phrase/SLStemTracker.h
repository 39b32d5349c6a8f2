// The stem tracker: the stage between the post-lexer and the tuple stage
// that marks a plain word whose stem was among the last few stems spoken
// with the emphasis emph- (old information is read with less weight). A
// paragraph starts afresh.
#pragma once

#include "ObBase.h"
#include "SLLexer.h"

class SLDictLookup;

class SLStemTracker : public SLLexer {
public:
  // A tracker over source (which it owns) remembering the last `window`
  // distinct stems (at least one). Stems are found with the short form of
  // the locale's suffix rules over the prefix dictionary of lookup (not
  // owned; may be none, and then every word is its own stem).
  static SLStemTracker* Create(ObLocale locale, SLDictLookup* lookup, unsigned long window, SLLexer* source);

  // Finds the stem of text (UTF-8, upper case as the dictionaries give it),
  // records it as the most recent, and tells whether it was already among
  // the remembered stems. allCaps keeps PARIS apart from Paris.
  virtual bool SeenRecently(const char* text, unsigned long length, bool allCaps) = 0;
  // Forgets every stem.
  virtual void Reset() = 0;
};
