/*
 * Maps a locale to the English rule sets and yields null for any other language, so callers must
 * check the result.
 */
#include "SLMorphRules.h"

#include <stdio.h>

#include "SLFlatMorphRulesEng.h"
#include "SLLocale.h"
#include "SLMorphRulesEng.h"

SLMorphRules* SLMorphRules::Create(ObLocale locale, bool reduced) {
  if (!SLIsEnglishLocale(locale)) {
    fputs("SLMorphRules::Create unable to handle this locale.\n", stderr);
    return nullptr;
  }
  return SLCreateMorphRulesEng(reduced);
}

SLFlatMorphRules* SLMorphRules::CreateFlat(ObLocale locale, SLDictionary* flat, bool reduced) {
  if (!SLIsEnglishLocale(locale)) {
    fputs("SLMorphRules::CreateFlat unable to handle this locale.\n", stderr);
    return nullptr;
  }
  return SLCreateFlatMorphRulesEng(flat, reduced);
}

// The caller's recursion dictionary is ignored: fFlat takes its place for each rule. The walk
// stops at the first rule that returns true, and an empty set returns false.
bool SLFlatMorphRules::Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
                              SLDictionary*) {
  for (SLDictionary* rule = fFirst; rule != nullptr; rule = rule->fNext) {
    if (rule->Lookup(text, length, builder, fFlat)) return true;
  }
  return false;
}
