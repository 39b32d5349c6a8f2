// English prefix rules (un-, re-, non- ...): the affix is stripped from the
// front of the word and its phonemes go in after the Word mark.
#pragma once

#include "SLMorphEng.h"

class SLPrefixMorphEng : public SLMorphEng {
public:
  // allowHyphen: a hyphen after the prefix goes with it (re-enter), and the
  // stem may then be a name (un-American).
  SLPrefixMorphEng(const char* prefix, SLPhonemes const& phonemes, SLMorphTraits* traits,
                   unsigned int result, unsigned int stem, SLWordTagSet const& tags,
                   bool allowHyphen);

  bool Match(const char* text, unsigned long length) override;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
  void AddAffix(SLToken* token) override;

  bool fHyphen;
};
