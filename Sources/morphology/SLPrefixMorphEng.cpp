/*
 * Carries out a prefix rule by handing each step, the test of the word's front, the stem lookup
 * and the adding of sounds, to helpers inherited from SLMorphEng.
 */
#include "SLPrefixMorphEng.h"

SLPrefixMorphEng::SLPrefixMorphEng(const char* prefix, SLPhonemes const& phonemes,
                                   SLMorphTraits* traits, unsigned int result, unsigned int stem,
                                   SLWordTagSet const& tags, bool allowHyphen)
    : SLMorphEng(prefix, phonemes, traits, result, stem, tags), fHyphen(allowHyphen) {}

bool SLPrefixMorphEng::Match(const char* text, unsigned long length) {
  return PrefixMatch(text, length);
}

bool SLPrefixMorphEng::MorphLookup(const char* text, unsigned long length,
                                   SLDictionary* recursion, SLTokenBuilder* tb) {
  // fHyphen is passed along because the helper belongs to the base class and cannot see this
  // field.
  return PrefixMorphLookup(text, length, fHyphen, recursion, tb);
}

void SLPrefixMorphEng::AddAffix(SLToken* token) { PrefixAddAffix(token); }
