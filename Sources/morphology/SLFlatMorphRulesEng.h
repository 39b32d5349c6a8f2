// The English flat rule set: rules that find their stem directly in the
// prefix dictionary. Its one rule reads a surname that the dictionary lists
// with another vowel before its final n (a name in -son found as -sen).
#pragma once

#include "SLDictionary.h"
#include "SLMorphRules.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"

class SLMorphEng_NameEnding : public SLDictionary, public SLPhonEng {
public:
  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
              SLDictionary* recursion) override;
};

class SLFlatMorphRulesEng : public SLFlatMorphRules, public SLPhonEng, public SLPOSEng {
public:
  // flat: the dictionary the rules look their stems up in (not owned). The
  // reduced form holds no rule.
  SLFlatMorphRulesEng(SLDictionary* flat, bool reduced);
};

SLFlatMorphRules* SLCreateFlatMorphRulesEng(SLDictionary* flat, bool reduced);
