#include "SLMorphRulesEng.h"

#include "SLMorphEng.h"
#include "SLPrefixMorphEng.h"
#include "SLTionRules.h"

SLMorphRulesEng::SLMorphRulesEng(bool reduced, const char* localeName)
    : fTraits(kOpenClasses, localeName) {
  for (SLMorphRowEng const& row : Rows()) {
    if (reduced && !row.fShortForm) continue;
    SLDictionary* rule = CreateRule(row, &fTraits);
    if (rule && MatchesBySuffix(row.fClass)) static_cast<SLMorph*>(rule)->EnableSuffixFilter();
    PushBack(rule);
  }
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

SLMorphRowEng const* SLMorphRulesEng::FindRow(SLMorphClassEng kind) {
  for (SLMorphRowEng const& row : Rows()) {
    if (row.fClass == kind) return &row;
  }
  return nullptr;
}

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
