/*
 * Traces a word in -TION back to its stem and makes the noun's sounds from the stem's.
 * SLTionRules::Lookup turns other words away before any rule is asked. In a rule, Match compares
 * the rest of the suffix, MorphLookup looks up the stem with its own ending put back,
 * POSFromSuffix keeps readings that end in the expected sounds, and AddAffix trades those sounds
 * for the suffix's. AddAffix cuts by count without comparing, so it relies on POSFromSuffix having
 * run first.
 */
#include "SLTionRules.h"

#include <string.h>

#include "SLMorphRulesEng.h"
#include "SLMorphTraits.h"

SLMorphEng_Tion::SLMorphEng_Tion(const char* suffix, SLPhonemes const& suffixPhonemes,
                                 const char* stemEnding, SLPhonemes const& stemEndingPhonemes,
                                 SLMorphTraits* traits, unsigned int stem)
    : SLMorphEng(suffix, suffixPhonemes, traits, kNounMask, stem, SLWordTagSet()),
      fStemEnding(stemEnding ? stemEnding : ""),
      fStemEndingLength(strlen(fStemEnding)),
      fStemEndingPhonemes(stemEndingPhonemes),
      fStressed(false) {
  for (unsigned i = 0; i < fPhonemes.fCount; ++i) {
    if (fPhonemes.fPhoneme[i] == kStress1) fStressed = true;
  }
}

bool SLMorphEng_Tion::Match(const char* text, unsigned long length) {
  unsigned long n = fAffixLength;
  // Leaves at least one byte of stem, and keeps n - 4 below from wrapping round.
  if (n >= length || n < 4) return false;
  // Only the part before TION is compared; the set has checked TION itself.
  return fTraits->EqualIgnoringCase(text + length - n, fAffix, n - 4);
}

bool SLMorphEng_Tion::MorphLookup(const char* text, unsigned long length,
                                  SLDictionary* recursion, SLTokenBuilder* tb) {
  std::string stem = Stem(text, length) + fStemEnding;  // creation as create
  if (!LookupStem(stem, recursion, tb)) return false;
  return RestoreSuffix(tb, Suffix(text, length), (int)fStemEndingLength);
}

bool SLMorphEng_Tion::POSFromSuffix(SLToken* token) {
  const unsigned char* ending = fStemEndingPhonemes.fPhoneme;
  const size_t endingSize = fStemEndingPhonemes.fCount;
  KeepHomographs(token, [&](SLHomograph* h) {
    if ((h->fPOS & fStem) == 0) return false;
    std::vector<unsigned char> const& p = h->fPhonemes;
    // The size test must come first, or the iterator would start before the reading. An empty
    // ending fits every reading. POSE is compared with its kStress1, so this has to happen before
    // AddAffix weakens the stress.
    if (p.size() < endingSize || !std::equal(ending, ending + endingSize, p.end() - static_cast<std::ptrdiff_t>(endingSize))) {
      return false;
    }
    h->fPOS = kNounMask;
    return true;
  });
  return !token->fHomograph.empty();
}

void SLMorphEng_Tion::AddAffix(SLToken* token) {
  for (SLHomograph* h : token->fHomograph) {
    std::vector<unsigned char>& p = h->fPhonemes;
    if (fStressed) {
      for (unsigned char& code : p) {
        if (code == kStress1) code = kStress2;
      }
    }
    size_t cut = fStemEndingPhonemes.fCount;
    p.resize(p.size() >= cut ? p.size() - cut : 0);
    // The cut can take a vowel and leave its stress mark behind. A stem ending in kStress1, kEY,
    // kt now ends in kStress2 alone, which must go before the suffix brings its own mark and
    // vowel.
    if (!p.empty() && p.back() == kStress2) p.pop_back();
    p.insert(p.end(), fPhonemes.fPhoneme, fPhonemes.fPhoneme + fPhonemes.fCount);
  }
}

SLTionRules::SLTionRules(SLMorphTraits* traits) : fTraits(traits) {
  for (SLTionRowEng const& row : SLMorphRulesEng::TionRows()) {
    // Here the stem ending is the American spelling of the whole suffix, IZATION for ISATION, so
    // no sounds or stem classes are passed.
    if (row.fBritish) {
      PushBack(new SLMorphEng_Brit(row.fSuffix, row.fStemEnding, traits));
    } else {
      PushBack(new SLMorphEng_Tion(row.fSuffix, row.fPhonemes, row.fStemEnding,
                                   row.fStemEndingPhonemes, traits, row.fStem));
    }
  }
}

bool SLTionRules::Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
                         SLDictionary* recursion) {
  // Four letters of TION and at least one before them; this also keeps text + length - 4 inside
  // the word.
  if (text == nullptr || length < 5) return false;
  if (!fTraits->EqualIgnoringCase(text + length - 4, "TION", 4)) return false;
  return SLEncyclopedia::Lookup(text, length, builder, recursion);
}
