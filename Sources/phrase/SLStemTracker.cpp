#include "SLStemTracker.h"

#include "SLMorphRules.h"
#include "SLStemTrackerImpl.h"

SLStemTracker* SLStemTracker::Create(ObLocale locale, SLDictLookup* lookup, unsigned long window, SLLexer* source) {
  // Without suffix rules for the language every word is its own stem.
  return new SLStemTrackerImpl(lookup, SLMorphRules::Create(locale, true), window, source);
}
