/*
 * Builds the English rules from static table rows and indexes them by the last byte of a word, so
 * that a lookup asks only the rules that could take it. The constructor makes each rule, appends
 * it to the inherited linked list and then fills a flat array with one slice per byte value.
 * Lookup reads one slice, or walks the whole list when the index cannot be used. The rules share
 * the set's one traits object by pointer.
 */
#include "SLMorphRulesEng.h"

#include <utility>

#include "SLMorphEng.h"
#include "SLPrefixMorphEng.h"
#include "SLTionRules.h"

namespace {

// A rule without a suffix filter may take a word ending in any byte.
const int kAnyLastByte = -1;

}  // namespace

SLMorphRulesEng::SLMorphRulesEng(bool reduced, const char* localeName)
    : fTraits(kOpenClasses, localeName) {
  std::vector<std::pair<SLDictionary*, int>> rules;  // each with the last byte it needs
  for (SLMorphRowEng const& row : Rows()) {
    if (reduced && !row.fShortForm) continue;
    SLDictionary* rule = CreateRule(row, &fTraits);
    if (!rule) continue;
    int lastByte = kAnyLastByte;
    if (MatchesBySuffix(row.fClass)) {
      // The cast is valid only because MatchesBySuffix has let the class through; a new class not
      // derived from SLMorph must be excluded there.
      SLMorph* morph = static_cast<SLMorph*>(rule);
      morph->EnableSuffixFilter();
      // If the filter did not take effect, the rule keeps kAnyLastByte and is asked about every
      // word.
      if (morph->fSuffixFiltered) lastByte = (unsigned char)morph->fAffixLastUpper;
    }
    PushBack(rule);
    rules.emplace_back(rule, lastByte);
  }
  // Rules enter each slice in table order, which keeps the first-match priority of the full list.
  // With rules A (ending in S, byte 83), B (any byte) and C (S), bytes 0 to 82 hold only B, so
  // fByteStart[83] is 83; that slice is A, B, C, and fByteStart[84] is 86.
  for (size_t b = 0; b < kByteValues; ++b) {
    fByteStart[b] = (uint32_t)fIndexed.size();
    for (auto const& [rule, lastByte] : rules)
      if (lastByte == kAnyLastByte || (size_t)lastByte == b) fIndexed.push_back(rule);
  }
  // The extra entry closes the slice of byte 255, so Lookup can read last + 1 without a special
  // case.
  fByteStart[kByteValues] = (uint32_t)fIndexed.size();
  fIndexedFirst = fFirst;
  fIndexedLast = fLast;
}

// A filtered rule turns down every word whose last byte is not its
// suffix's; the index leaves out the asking.
bool SLMorphRulesEng::Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
                             SLDictionary* recursion) {
  // A null or empty word has no last byte to index by, so it takes the full walk too.
  if (!text || length == 0 || fFirst != fIndexedFirst || fLast != fIndexedLast)
    return SLEncyclopedia::Lookup(text, length, builder, recursion);
  // Upper case matches the form of fAffixLastUpper used as the key. The unsigned cast keeps bytes
  // above 127 from becoming negative indexes.
  const unsigned char last = (unsigned char)fTraits.ToUpper(text[length - 1]);
  for (uint32_t i = fByteStart[last]; i < fByteStart[last + 1]; ++i)
    if (fIndexed[i]->Lookup(text, length, builder, recursion)) return true;
  return false;
}


// The classes that keep SLMorph::Match (every one but these is an SLMorph).
bool SLMorphRulesEng::MatchesBySuffix(SLMorphClassEng kind) {
  return kind != kSLMorphClassPrefix && kind != kSLMorphClassSaur && kind != kSLMorphClassTionSet;
}

// The rules go with the set (SLEncyclopedia); they hold the traits only by
// pointer and do not use them while being deleted.
SLMorphRulesEng::~SLMorphRulesEng() {}

SLMorphTableEng<SLMorphRowEng> SLMorphRulesEng::Rows() { return {sRules, sRuleCount}; }

SLMorphTableEng<SLTionRowEng> SLMorphRulesEng::TionRows() { return {sTionRules, sTionRuleCount}; }

// Returns null when no row has the class.
SLMorphRowEng const* SLMorphRulesEng::FindRow(SLMorphClassEng kind) {
  for (SLMorphRowEng const& row : Rows()) {
    if (row.fClass == kind) return &row;
  }
  return nullptr;
}

// The caller receives a new object and must take ownership, as the constructor does through
// PushBack. BILITY, ISH and the tion set are given only the traits, so the row's other fields do
// not reach them from here. A class value outside the switch gives null, which the constructor
// skips.
SLDictionary* SLMorphRulesEng::CreateRule(SLMorphRowEng const& row, SLMorphTraits* traits) {
  const char* a = row.fAffix;
  SLPhonemes const& p = row.fPhonemes;
  unsigned int r = row.fResult;
  unsigned int s = row.fStem;
  SLWordTagSet const& t = row.fTags;
  switch (row.fClass) {
    case kSLMorphClassPlain: return new SLMorphEng(a, p, traits, r, s, t);
    case kSLMorphClassS: return new SLMorphEng_S(a, p, traits, r, s, t);
    case kSLMorphClassApostrophe: return new SLMorph_Apostrophe(a, p, traits, r, s, t);
    case kSLMorphClassElvis: return new SLMorphEng_Elvis(a, p, traits, r, s, t);
    case kSLMorphClassPrefix: return new SLPrefixMorphEng(a, p, traits, r, s, t, row.fHyphen);
    case kSLMorphClassES: return new SLMorphEng_ES(a, p, traits, r, s, t);
    case kSLMorphClassIES: return new SLMorphEng_IES(a, p, traits, r, s, t);
    case kSLMorphClassY: return new SLMorphEng_Y(a, p, traits, r, s, t);
    case kSLMorphClassE: return new SLMorphEng_E(a, p, traits, r, s, t);
    case kSLMorphClassED: return new SLMorphEng_ED(a, p, traits, r, s, t);
    case kSLMorphClassIER: return new SLMorphEng_IER(a, p, traits, r, s, t);
    case kSLMorphClassBLY: return new SLMorphEng_BLY(a, p, traits, r, s, t);
    case kSLMorphClassCALLY: return new SLMorphEng_CALLY(a, p, traits, r, s, t);
    case kSLMorphClassOR: return new SLMorphEng_OR(a, p, traits, r, s, t);
    case kSLMorphClassBILITY: return new SLMorphEng_BILITY(traits);
    case kSLMorphClassSaur: return new SLMorphEng_Saur(a, p, traits, r, s, t);
    case kSLMorphClassUM: return new SLMorphEng_UM(a, p, traits, r, s, t);
    case kSLMorphClassISH: return new SLMorphEng_ISH(traits);
    case kSLMorphClassILY: return new SLMorphEng_ILY(a, p, traits, r, s, t);
    case kSLMorphClassITOUS: return new SLMorphEng_ITOUS(a, p, traits, r, s, t);
    case kSLMorphClassTionSet: return new SLTionRules(traits);
    case kSLMorphClassBrit: return new SLMorphEng_Brit(a, row.fAmerican, traits);
  }
  return nullptr;
}

SLMorphRules* SLCreateMorphRulesEng(bool reduced) { return new SLMorphRulesEng(reduced); }
