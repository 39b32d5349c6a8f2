// Roman numerals: read as numbers after a king's name, a war, a chapter or a
// conference word, as ordinals after a name, and otherwise left as words.
#include "SLChar.h"
#include "SLDissecter.h"
#include "SLPOSEng.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLTag.h"

using namespace SLTokenTests;

void SLPostLexerImpl::HandleRomanNumeral(SLToken* t, SLTokenList& list) {
  if ((fBehavior & kSLBehaviorSpellRoman) || !fPronouncer || !fDissecter) return KeepLiteral(t, list);
  if (HasFlag(t, SLToken::kHasApostrophes)) {
    t->fFlags &= ~SLToken::kHasApostrophes;
    Classify(t);
    StripPossessive(t, list);
    return;
  }
  const unsigned long ordinal = HasFlag(t, SLToken::kForceOrdinal) ? (unsigned long)SLPronouncer::kPronounceOrdinal : 0ul;
  if (HasFlag(t, SLToken::kHasUnits)) {
    SLDissecter::UnitInfo unit;
    fDissecter->DissectRoman(t, &unit);
    const unsigned long value = fDissecter->EvaluateRoman(t, unit.fNumberPart);
    if (ordinal) {
      fPronouncer->PronounceRoman(t, unit.fNumberPart, value, list, ordinal, (unsigned long)unit.fUnitPart.length);
    } else {
      // The reader writes the value into the token: take the suffix first.
      SLToken* suffix = NewToken(SLToken::kLTRL, (t->fFlags & SLToken::kWhiteSpaceAfter) | SLToken::kCamelCase);
      suffix->SetTokenRange(t, unit.fUnitPart);
      fPronouncer->PronounceRoman(t, unit.fNumberPart, value, list, 0, 0);
      list.push_back(suffix);
    }
  } else {
    const ObRange whole = ObRangeMake(0, t->TextLength());
    fPronouncer->PronounceRoman(t, whole, fDissecter->EvaluateRoman(t, whole), list, ordinal, 0);
  }
  DropToken(t);
  if (SLToken* next = Peek(0)) next->fFlags |= SLToken::kNumberBefore;
}

// A numeral of two or more letters whose ordinal suffix fits its value
// (XIVth, XXIst, IInd) is an ordinal wherever it stands: the century, the
// chapter, the congress. One letter with a suffix (Ist, Vth) is left to
// the context, and a sub-item (IIa) has WantAltPron.
bool SLPostLexerImpl::OrdinalSuffixAlone(SLToken* r) {
  constexpr long kShortestNumeral = 2;
  if (!fDissecter || !HasFlag(r, SLToken::kHasUnits) || HasFlag(r, SLToken::kWantAltPron)) return false;
  SLDissecter::UnitInfo unit;
  fDissecter->DissectRoman(r, &unit);
  return unit.fNumberPart.length >= kShortestNumeral;
}

// The year of a copyright notice written in Roman numerals (MMXX, MCMXCIX),
// not an abbreviation that looks like a small one (MD, MC).
bool SLPostLexerImpl::IsNoticeYear(SLToken* r) {
  constexpr unsigned long kEarliestYear = 1800;
  if (!fDissecter || HasFlag(r, SLToken::kHasUnits | SLToken::kHasApostrophes)) return false;
  return fDissecter->EvaluateRoman(r, ObRangeMake(0, r->TextLength())) >= kEarliestYear;
}

void SLPostLexerImpl::PredictRomanNumeral(SLToken* r, SLToken* before, SLToken* probeAfter) {
  bool roman = false, decided = false;
  auto makeRoman = [&](bool ordinal) {
    r->fType = SLToken::kRoman;
    roman = decided = true;
    if (ordinal && !HasFlag(r, SLToken::kWantAltPron))
      r->fFlags |= SLToken::kForceOrdinal | SLToken::kDynasticOrdinal;
  };
  auto keep = [](SLToken* w, unsigned short tag, unsigned pos) {
    SLWordTagSet tags;
    tags.push_back(tag);
    if (w->HasTag(tag)) w->SelectHomographs(pos, tags);
  };
  auto notRoman = [&] {
    r->fFlags &= ~SLToken::kRomanNumeral;
    decided = true;
  };
  const unsigned short firstLetter = SLChar::ToUpper(First(r));
  const bool single = r->TextLength() == 1;

  if (HasFlag(r, SLToken::kHasUnits) && !IsRomanOrdinal(r)) {
    notRoman();
  } else if (HasFlag(r, SLToken::kHasApostrophes) && !(fPronouncer && fPronouncer->HasApostropheS())) {
    notRoman();
  } else if (before && before->HasTag(SLTag::kPossessive)) {
    notRoman();
  } else if (before && before->HasTag(SLTag::kRomanContext)) {
    if (single && firstLetter == 'I' && before->fInitialCaps == 0) {
      notRoman();
    } else {
      makeRoman(false);
      keep(before, SLTag::kRomanContext, 0xFFFFFFFFu);
    }
  } else if (probeAfter && probeAfter->HasTag(SLTag::kConferenceContext)) {
    r->fType = SLToken::kRoman;
    roman = decided = true;
    if (!HasFlag(r, SLToken::kWantAltPron)) r->fFlags |= SLToken::kForceOrdinal;
    keep(probeAfter, SLTag::kConferenceContext, 0xFFFFFFFFu);
  } else if (before && SaysCopyright(before) && IsNoticeYear(r)) {
    makeRoman(false);  // (c) MMXX
  } else if (before && before->HasTag(SLTag::kDynastic)) {
    makeRoman(true);
    keep(before, SLTag::kDynastic, 0xFFFFFFFFu);
  } else if (before && (firstLetter == 'X' || firstLetter == 'V' || firstLetter == 'I')) {
    if (single) {
      if (!HasFlag(r, SLToken::kWhiteSpaceAfter) && IsInitial(r, 1)) return;
      notRoman();
    } else if (probeAfter && single && probeAfter->HasTag(SLTag::kName)) {
      notRoman();
    } else if (before->HasTag(SLTag::kName)) {
      makeRoman(true);
      keep(before, SLTag::kName, SLPOSEng::kNounMask);
    } else if (LooksLikeName(before, false)) {
      makeRoman(true);
    }
  }
  if (!decided && OrdinalSuffixAlone(r)) {
    r->fType = SLToken::kRoman;
    roman = true;
  }
  if (!roman && r->fType != SLToken::kRoman) r->fFlags &= ~SLToken::kWantAltPron;
  if (r->fType == SLToken::kRoman && HasFlag(r, SLToken::kHasUnits) && !HasFlag(r, SLToken::kWantAltPron))
    r->fFlags |= SLToken::kForceOrdinal;
}
