// The -tion endings: a group of rules asked only for words in -TION, each of
// which trades the stem's ending (create, compose, acquire) for the suffix.
#pragma once

#include "SLEncyclopedia.h"
#include "SLMorphEng.h"

class SLMorphEng_Tion : public SLMorphEng {
public:
  // stemEnding: how the stem is written without the suffix (upper case, not
  // owned); stemEndingPhonemes: how that ending sounds in the stem.
  SLMorphEng_Tion(const char* suffix, SLPhonemes const& suffixPhonemes, const char* stemEnding,
                  SLPhonemes const& stemEndingPhonemes, SLMorphTraits* traits, unsigned int stem);

  using SLMorph::POSFromSuffix;
  bool Match(const char* text, unsigned long length) override;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
  bool POSFromSuffix(SLToken* token) override;
  void AddAffix(SLToken* token) override;

  const char* fStemEnding;
  unsigned long fStemEndingLength;
  SLPhonemes fStemEndingPhonemes;
  bool fStressed;  // the suffix carries the primary stress
};

class SLTionRules : public SLEncyclopedia {
public:
  // Builds the -tion rules of the English table; traits are shared, not owned.
  explicit SLTionRules(SLMorphTraits* traits);

  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
              SLDictionary* recursion) override;

  SLMorphTraits* fTraits;
};
