// Morph rule sets. A rule set is an ordered dictionary set: the first rule
// that finds the word wins.
#pragma once

#include "ObBase.h"
#include "SLEncyclopedia.h"

class SLFlatMorphRules;

class SLMorphRules : public SLEncyclopedia {
public:
  // The suffix rules for the locale's language, or none (with a message on
  // the standard error stream) for a language without rules. reduced selects
  // the short form used to find stems.
  static SLMorphRules* Create(ObLocale locale, bool reduced);
  // The rules that look their stems up directly in one dictionary (the
  // prefix dictionary, not owned) and therefore never stack.
  static SLFlatMorphRules* CreateFlat(ObLocale locale, SLDictionary* flat, bool reduced);
};

class SLFlatMorphRules : public SLEncyclopedia {
public:
  explicit SLFlatMorphRules(SLDictionary* flat) : fFlat(flat) {}

  // Asks each rule in order, with the flat dictionary as its recursion.
  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
              SLDictionary* recursion) override;

  SLDictionary* fFlat;
};
