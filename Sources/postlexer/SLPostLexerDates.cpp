// Dates: numeric dates (3/4/2020, 2020-03-04), weekday and month
// abbreviations read as their full names (Mon., Sept), and a day before its
// month (4 July: THE FOURTH OF JULY).
#include <iterator>

#include "SLBnd.h"
#include "SLChar.h"
#include "SLDissecter.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLTag.h"
#include "SLTmpLookup.h"

using namespace SLTokenTests;

namespace {

// A weekday or month abbreviation read as its full name in the word's
// capitalisation; the period after it, when it belongs to the abbreviation,
// goes with it. False, with nothing changed, when the name has no words.
bool ReadAbbreviation(SLPostLexerImpl& pl, const SLSymbol* name, SLToken* t, bool dropPeriod) {
  SLTokenList list;
  pl.fPronouncer->AppendSymbol(name, list, t->fLocation, t->fLength);
  if (list.empty()) return false;
  list.front()->SetCapitalization(t->Capitalization());
  if (dropPeriod) {
    SLToken* p = pl.Take(0);
    if (p) list.back()->fFlags |= p->fFlags & SLToken::kWhiteSpaceAfter;
    delete p;
  }
  delete t;
  pl.push_front(list);
  return true;
}

bool ExamineDayNumber(SLPostLexerImpl& pl, SLToken* x, bool* ord) {
  *ord = true;
  ObRange number = ObRangeMake(0, x->TextLength());
  if (HasFlag(x, SLToken::kHasUnits)) {
    SLDissecter::UnitInfo unit;
    pl.fDissecter->DissectUnit(x, &unit);
    const unsigned long from = (unsigned long)unit.fUnitPart.location;
    const SLSymbol* suffix = pl.FindUnit(x, from, from + (unsigned long)unit.fUnitPart.length, kSLKeyUnit);
    *ord = suffix && suffix->fText[0] == '@' && std::string(suffix->fText).find('+') == std::string::npos;
    number = unit.fNumberPart;
  }
  SLDissecter::NumInfo info;
  pl.fDissecter->DissectNumber(x, number, &info);
  if (info.fFractionPart.length > 0 || info.fExponentPart.length > 0) return false;
  if (*ord && info.fIntegerValue >= 1 && info.fIntegerValue <= 32) x->fFlags |= SLToken::kForceOrdinal;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Weekdays and months

bool SLPostLexerImpl::HandleDayAbbr(const SLSymbol* day, SLToken* t) {
  if (!fPronouncer) return false;
  SLTmpLookup probe(Transcribe(t, kFoldUpper), fDictLookup);
  bool accept = !probe.fFound || (!probe.fToken->HasTag(SLTag::kName) && t->fInitialCaps == 1);
  bool period = false;
  if (!accept) {
    unsigned long i = 0;
    SLToken* n = Peek(0);
    if (!n) return false;
    if (!HasFlag(t, SLToken::kWhiteSpaceAfter)) {
      if (n->fType != SLToken::kPunct) return false;
      if (First(n) == '.') {
        period = true;
        i = 1;
        if (!Peek(1)) return false;
      }
    }
    SLToken* x = Peek(i);
    if (x && x->fType == SLToken::kPunct && First(x) == ',') {
      ++i;
      x = Peek(i);
      if (!x) return false;
    }
    if (!x) return false;
    if (x->fType == SLToken::kAlpha && FindUnit(x, 0, Length(x), kSLKeyMonth)) {
      SLToken* y = Peek(i + 1);
      if (y && IsPeriod(y) && x->TextLength() == 3 && !HasFlag(x, SLToken::kWhiteSpaceAfter)) y = Peek(i + 2);
      if (!y || y->fType != SLToken::kNumeric) return false;
    } else if (x->fType != SLToken::kTime && x->fType != SLToken::kDate && x->fType != SLToken::kNumeric) {
      return false;
    }
  }
  return ReadAbbreviation(*this, day, t, period);
}

bool SLPostLexerImpl::HandleMonthAbbr(const SLSymbol* month, SLToken* t) {
  if (!fPronouncer || !fDissecter) return false;
  SLTmpLookup probe(Transcribe(t, kFoldUpper), fDictLookup);
  Classify(t);
  const bool isName = probe.fFound && probe.fToken->HasTag(SLTag::kName);
  const bool sure = !probe.fFound || (t->fInitialCaps == 1 && (!isName || HasFlag(t, SLToken::kNumberBefore)));
  SLToken* n = Peek(0);
  const bool attached = !HasFlag(t, SLToken::kWhiteSpaceAfter);
  const bool period = attached && IsPeriod(n);
  if (attached && n && n->fType != SLToken::kPunct) return false;
  SLToken* x = period ? Peek(1) : n;
  bool dropPeriod = false;

  auto romanCandidate = [&](SLToken* r) {
    if (!HasFlag(r, SLToken::kRomanNumeral)) return false;
    const unsigned short c = SLChar::ToUpper(First(r));
    if (HasFlag(r, SLToken::kHasUnits) && (c == 'M' || c == 'D' || c == 'L' || !IsRomanOrdinal(r))) return false;
    return true;
  };

  if (sure) {
    if (period && x) {
      if (x->fType == SLToken::kNumeric) {
        dropPeriod = true;
        bool ord;
        ExamineDayNumber(*this, x, &ord);
      } else if (x->fType == SLToken::kAlpha && HasFlag(x, SLToken::kRomanNumeral)) {
        if (romanCandidate(x)) {
          x->fType = SLToken::kRoman;
          dropPeriod = true;
        }
      } else if (x->fType == SLToken::kAlpha) {
        dropPeriod = SLChar::IsLetter(First(x)) && SLChar::IsLower(First(x));
      }
    } else if (x && x->fType == SLToken::kNumeric) {
      bool ord;
      ExamineDayNumber(*this, x, &ord);
    }
  } else {
    if (!x) return false;
    if (x->fType == SLToken::kAlpha && HasFlag(x, SLToken::kRomanNumeral) &&
        !(x->TextLength() == 1 && SLChar::ToUpper(First(x)) == 'I') && romanCandidate(x))
      x->fType = SLToken::kRoman;
    if (x->fType == SLToken::kRoman) {
      dropPeriod = period;
    } else if (x->fType == SLToken::kNumeric) {
      bool ord;
      if (!ExamineDayNumber(*this, x, &ord) || !ord) return false;
      dropPeriod = period;
    } else {
      return false;
    }
  }

  return ReadAbbreviation(*this, month, t, dropPeriod);
}

// ---------------------------------------------------------------------------
// A day before its month

// 4 July, 25 December: the day is an ordinal, THE FOURTH OF JULY, when the
// word after it is a month that reads as one.
bool SLPostLexerImpl::ReadDayOfMonth(SLToken* t, SLTokenList& list) {
  SLToken* next = Peek(0);
  if (!next || HasFlag(t, SLToken::kPartOfURL) || next->fType != SLToken::kAlpha) return false;
  next->fFlags |= SLToken::kNumberBefore;
  SLDissecter::NumInfo info;
  fDissecter->DissectNumber(t, ObRangeMake(0, t->TextLength()), &info);
  if (info.fIntegerValue < 1 || info.fIntegerValue > 32 || info.fFractionPart.length != 0) return false;
  const SLSymbol* month = FindUnit(next, 0, Length(next), kSLKeyMonth);
  if (!month) return false;
  SLToken* m = Take(0);
  if (!HandleMonthAbbr(month, m)) {
    PushFront(m);
    return false;
  }
  unsigned long flags = SLPronouncer::kPronounceOrdinal | SLPronouncer::kPronounceTheOf;
  if (HasFlag(t, SLToken::kWantAltPron)) flags |= SLPronouncer::kPronounceDigitPlusTwo;
  fPronouncer->PronounceNumber(t, list, info, flags, 0);
  delete t;
  return true;
}

// ---------------------------------------------------------------------------
// Mon-Fri, Jan-Mar: two weekday or two month abbreviations joined by a dash

bool SLPostLexerImpl::ReadNameRange(SLToken* t, SLTokenList& list) {
  const long n = t->TextLength();
  long dash = 0;
  while (dash < n && !SLChar::IsHyphen(t->Char(dash))) ++dash;
  if (dash < 3 || n - dash - 1 < 3 || !fPronouncer) return false;
  for (long i = 0; i < n; ++i)
    if (i != dash && !SLChar::IsLetter(t->Char(i))) return false;
  const unsigned long split = (unsigned long)dash;
  const SLSymbol* first = FindUnit(t, 0, split, kSLKeyWeekday);
  const SLSymbol* second = first ? FindUnit(t, split + 1, (unsigned long)n, kSLKeyWeekday) : nullptr;
  if (!first || !second) {
    first = FindUnit(t, 0, split, kSLKeyMonth);
    second = first ? FindUnit(t, split + 1, (unsigned long)n, kSLKeyMonth) : nullptr;
  }
  if (!first || !second) return false;
  const SLTokenCapitalization capitalization = IsCapital(t->Char(0)) ? kSLCapInitial : kSLCapLower;
  SLTokenList words;
  fPronouncer->AppendSymbol(first, words, t->fLocation, dash);
  if (!words.empty()) words.front()->SetCapitalization(capitalization);
  AppendRangeWord(words, t->fLocation + dash, 1);
  const size_t before = words.size();
  fPronouncer->AppendSymbol(second, words, t->fLocation + dash + 1, n - dash - 1);
  if (words.size() > before) {
    SLToken* name = *std::next(words.begin(), (long)before);
    name->SetCapitalization(capitalization);
    name->fBoundary = SLBnd::kProhibited;
    words.back()->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
  }
  for (SLToken* w : words) list.push_back(w);
  delete t;
  return true;
}

// ---------------------------------------------------------------------------
// Numeric dates

void SLPostLexerImpl::HandleDate(SLToken* t, SLTokenList& list) {
  if (fPronouncer && fDissecter) {
    SLDissecter::DateInfo info;
    fDissecter->DissectDate(t, &info);
    if (info.fYearValid && info.fMonth >= 1 && info.fMonth <= 12 && info.fDay >= 1 && info.fDay <= 32) {
      const size_t before = list.size();
      fPronouncer->PronounceDate(t, list, info);
      if (list.size() != before) {
        delete t;
        return;
      }
    }
  }
  t->fType = SLToken::kAlphaNum;
  t->fFlags &= ~SLToken::kWantAltPron;
  list.push_back(t);
}
