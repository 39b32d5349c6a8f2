// Dates: numeric dates (3/4/2020, 2020-03-04), weekday and month
// abbreviations read as their full names (Mon., Sept), and a day before its
// month (4 July: THE FOURTH OF JULY).
#include <iterator>
#include <utility>

#include "SLBnd.h"
#include "SLChar.h"
#include "SLDissecter.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLSymbolRowsEng.h"
#include "SLTag.h"
#include "SLTmpLookup.h"

using namespace SLTokenTests;

namespace {

// Every reading of a found word is an abbreviation (SEPT, FEB): it is no
// word of running text.
bool OnlyAbbreviations(const SLToken* t) {
  if (t->fHomograph.empty()) return false;
  for (const SLHomograph* h : t->fHomograph)
    if (!h->fTags.find(SLTag::kAbbrev)) return false;
  return true;
}

// The value of the digits of a range of the token (a date group).
unsigned long GroupValue(const SLToken* t, ObRange range) {
  unsigned long value = 0;
  for (long i = range.location; i < range.location + range.length && i < t->TextLength(); ++i)
    value = value * 10 + (unsigned long)(t->Char(i) - '0');
  return value;
}

// The value of a token of a few digits; 0 for anything else.
unsigned long DigitsValue(const SLToken* t) {
  if (t->TextLength() > 9) return 0;
  for (long i = 0; i < t->TextLength(); ++i)
    if (!SLChar::IsDigit(t->Char(i))) return 0;
  return GroupValue(t, ObRangeMake(0, t->TextLength()));
}

// The words that join two weekdays written with capitals (Mon to Fri, Sat
// and Sun).
bool IsWeekdaySpan(SLPostLexerImpl& pl, SLToken* joiner, SLToken* day) {
  if (!joiner || !day || joiner->fType != SLToken::kAlpha || day->fType != SLToken::kAlpha || !IsCapital(First(day)))
    return false;
  const std::string word = pl.Transcribe(joiner, SLPostLexerImpl::kFoldUpper);
  return (word == "TO" || word == "THROUGH" || word == "THRU" || word == "AND" || word == "OR") &&
         pl.FindUnit(day, 0, Length(day), kSLKeyWeekday) != nullptr;
}

// The weekday abbreviation at lookahead position i becomes its name.
void ReadWeekdayAt(SLPostLexerImpl& pl, unsigned long i) {
  SLToken* day = pl.Peek(i);
  SLTokenList name(pl.TokenPool());
  pl.fPronouncer->AppendSymbol(pl.FindUnit(day, 0, Length(day), kSLKeyWeekday), name, day->fLocation, day->fLength);
  if (name.empty()) return;
  name.front()->SetCapitalization(day->Capitalization());
  name.back()->fFlags |= day->fFlags & SLToken::kWhiteSpaceAfter;
  pl.DropToken(pl.Take(i));
  for (auto it = name.rbegin(); it != name.rend(); ++it) pl.insert(i, *it);
}

// Mon 3/9, Tue, 12/1: after a weekday a month and a day with a slash are a
// date (MARCH NINTH), not a fraction. The two numbers at lookahead
// position i and on become the month's name and the day as an ordinal.
void ReadMonthDayAfterWeekday(SLPostLexerImpl& pl, unsigned long i) {
  SLToken* m = pl.Peek(i);
  SLToken* slash = m ? pl.Peek(i + 1) : nullptr;
  SLToken* d = slash ? pl.Peek(i + 2) : nullptr;
  SLTokenList name(pl.TokenPool());
  if (!d || !pl.AppendSlashedMonth(m, slash, d, pl.Peek(i + 3), 1, name)) return;
  pl.DropToken(pl.Take(i));
  pl.DropToken(pl.Take(i));
  d->fFlags |= SLToken::kForceOrdinal;
  for (auto it = name.rbegin(); it != name.rend(); ++it) pl.insert(i, *it);
}

// A weekday or month abbreviation read as its full name in the word's
// capitalisation; the period after it, when it belongs to the abbreviation,
// goes with it. False, with nothing changed, when the name has no words.
bool ReadAbbreviation(SLPostLexerImpl& pl, const SLSymbol* name, SLToken* t, bool dropPeriod) {
  SLTokenList list(pl.TokenPool());
  pl.fPronouncer->AppendSymbol(name, list, t->fLocation, t->fLength);
  if (list.empty()) return false;
  list.front()->SetCapitalization(t->Capitalization());
  if (dropPeriod) {
    SLToken* p = pl.Take(0);
    if (p) list.back()->fFlags |= p->fFlags & SLToken::kWhiteSpaceAfter;
    pl.DropToken(p);
  }
  pl.DropToken(t);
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
    if (IsCapital(First(t)) && IsWeekdaySpan(*this, x, Peek(i + 1))) {
      // Mon to Fri, Sat and Sun: another weekday shows the first is one,
      // and the first shows the other.
      ReadWeekdayAt(*this, i + 1);
    } else if (x->fType == SLToken::kAlpha && FindUnit(x, 0, Length(x), kSLKeyMonth)) {
      SLToken* y = Peek(i + 1);
      if (y && IsPeriod(y) && x->TextLength() == 3 && !HasFlag(x, SLToken::kWhiteSpaceAfter)) y = Peek(i + 2);
      if (!y || y->fType != SLToken::kNumeric) return false;
    } else if (IsCapital(First(t)) && x->fType == SLToken::kAlphaNum && SLChar::IsDigit(First(x))) {
      // Sat 10-2, Sat 9am-1pm, Sat 3-1: a mixed token that starts with a
      // digit; two hours that make opening hours are a range.
      if (IsHourRange(x)) x->fFlags |= SLToken::kNumericRange;
    } else if (x->fType != SLToken::kTime && x->fType != SLToken::kDate && x->fType != SLToken::kNumeric) {
      return false;
    }
  }
  unsigned long at = period || (!HasFlag(t, SLToken::kWhiteSpaceAfter) && IsPeriod(Peek(0))) ? 1 : 0;
  if (Peek(at) && Peek(at)->fType == SLToken::kPunct && First(Peek(at)) == ',') ++at;
  ReadMonthDayAfterWeekday(*this, at);
  return ReadAbbreviation(*this, day, t, period);
}

bool SLPostLexerImpl::HandleMonthAbbr(const SLSymbol* month, SLToken* t) {
  if (!fPronouncer || !fDissecter) return false;
  SLTmpLookup probe(Transcribe(t, kFoldUpper), fDictLookup);
  Classify(t);
  const bool isName = probe.fFound && probe.fToken->HasTag(SLTag::kName);
  // After a day number a month abbreviation that is no word (12 sept.) is a
  // month in lower case too.
  const bool abbreviation = probe.fFound && OnlyAbbreviations(probe.fToken);
  const bool sure = !probe.fFound || (t->fInitialCaps == 1 && (!isName || HasFlag(t, SLToken::kNumberBefore))) ||
                    (abbreviation && HasFlag(t, SLToken::kNumberBefore));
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
  // 25th December: the suffix of an ordinal may come with the day.
  ObRange number = ObRangeMake(0, t->TextLength());
  if (HasFlag(t, SLToken::kHasUnits)) {
    bool ordinal = false;
    if (!ExamineDayNumber(*this, t, &ordinal) || !ordinal) return false;
    SLDissecter::UnitInfo unit;
    fDissecter->DissectUnit(t, &unit);
    number = unit.fNumberPart;
  }
  SLDissecter::NumInfo info;
  fDissecter->DissectNumber(t, number, &info);
  if (info.fIntegerValue < 1 || info.fIntegerValue > 32 || info.fFractionPart.length != 0 ||
      info.fIntegerPart.length != number.length)
    return false;
  const SLSymbol* month = FindUnit(next, 0, Length(next), kSLKeyMonth);
  if (!month) return false;
  SLToken* m = Take(0);
  if (!HandleMonthAbbr(month, m)) {
    PushFront(m);
    return false;
  }
  unsigned long flags = SLPronouncer::kPronounceOrdinal | SLPronouncer::kPronounceTheOf;
  if (HasFlag(t, SLToken::kWantAltPron)) flags |= SLPronouncer::kPronounceDigitPlusTwo;
  fPronouncer->PronounceNumber(t, list, info, flags, (unsigned long)(t->TextLength() - number.length));
  DropToken(t);
  return true;
}

// 12/2026: a month and its year after a slash, MONTH and the year.
bool SLPostLexerImpl::ReadMonthYear(SLToken* t, SLTokenList& list) {
  SLToken* slash = Peek(0);
  SLToken* year = slash ? Peek(1) : nullptr;
  if (!year || !fPronouncer || HasFlag(t, SLToken::kWhiteSpaceAfter | SLToken::kHasUnits) ||
      slash->fType != SLToken::kPunct || First(slash) != '/' || slash->TextLength() != 1 ||
      HasFlag(slash, SLToken::kWhiteSpaceAfter) || year->fType != SLToken::kNumeric ||
      HasFlag(year, SLToken::kHasUnits) || year->TextLength() != 4 || t->TextLength() > 2)
    return false;
  const unsigned long month = DigitsValue(t), value = DigitsValue(year);
  if (month < 1 || month > 12 || value < 1100 || value > 2099) return false;
  // 1/2000 of a second is a fraction.
  SLToken* after = Peek(2);
  if (after && after->fType == SLToken::kAlpha && Transcribe(after, kFoldUpper) == "OF") return false;
  fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(kRowJanuary + month - 1), list, t->fLocation, t->fLength);
  fPronouncer->PronounceYear(year, list, ObRangeMake(0, 4), 0, 0);
  if (!list.empty()) list.back()->fFlags |= year->fFlags & SLToken::kWhiteSpaceAfter;
  DropToken(Take(0));
  DropToken(Take(0));
  DropToken(t);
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
  const bool weekdays = first && second;
  if (!weekdays) {
    first = FindUnit(t, 0, split, kSLKeyMonth);
    second = first ? FindUnit(t, split + 1, (unsigned long)n, kSLKeyMonth) : nullptr;
  }
  if (!first || !second) return false;
  const SLTokenCapitalization capitalization = IsCapital(t->Char(0)) ? kSLCapInitial : kSLCapLower;
  SLTokenList words(TokenPool());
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
  SLToken* next = Peek(0);
  if (weekdays && next && HasFlag(t, SLToken::kWhiteSpaceAfter) && IsHourRange(next))
    next->fFlags |= SLToken::kNumericRange;  // Mon-Fri 9-5: the opening hours
  DropToken(t);
  return true;
}

// ---------------------------------------------------------------------------
// Numeric dates

void SLPostLexerImpl::HandleDate(SLToken* t, SLTokenList& list) {
  if (fPronouncer && fDissecter) {
    SLDissecter::DateInfo info;
    fDissecter->DissectDate(t, &info);
    if (ReadDate(t, info, list) || ReadSlashedNumbers(t, list)) return;
  }
  t->fType = SLToken::kAlphaNum;
  t->fFlags &= ~SLToken::kWantAltPron;
  list.push_back(t);
}

// 31/31/100: numbers joined by slashes that make no date are read one by one
// with SLASH between them; digits the scanner cut off the last group join it.
bool SLPostLexerImpl::ReadSlashedNumbers(SLToken* t, SLTokenList& list) {
  for (long i = 0; i < t->TextLength(); ++i)
    if (!SLChar::IsDigit(t->Char(i)) && t->Char(i) != '/') return false;
  SLToken* rest = Peek(0);
  if (rest && rest->fType == SLToken::kNumeric && !HasFlag(t, SLToken::kWhiteSpaceAfter) &&
      !HasFlag(rest, SLToken::kHasUnits) && rest->fLocation == t->fLocation + t->fLength) {
    t->AppendToken(rest);
    DropToken(Take(0));
  }
  const SLSymbol* slash = fPronouncer->Symbol("/");
  long start = 0;
  for (long i = 0; i <= t->TextLength(); ++i) {
    if (i < t->TextLength() && t->Char(i) != '/') continue;
    if (i > start) {
      SLToken* number = NewToken(SLToken::kNumeric, i == t->TextLength() ? t->fFlags & SLToken::kWhiteSpaceAfter : 0);
      number->SetTokenRange(t, ObRangeMake(start, i - start));
      list.push_back(number);
    }
    if (i < t->TextLength()) fPronouncer->AppendSymbol(slash, list, t->fLocation + i, 1);
    start = i + 1;
  }
  DropToken(t);
  return true;
}

// A date's groups read month first. A month group above 12 before a day
// group of 12 or less is the day of a date written day first (24-12-2026).
bool SLPostLexerImpl::ReadDate(SLToken* t, SLDissecter::DateInfo& info, SLTokenList& list) {
  if (info.fMonth > 12 && info.fDay >= 1 && info.fDay <= 12) {
    std::swap(info.fMonth, info.fDay);
    std::swap(info.fMonthPart, info.fDayPart);
  }
  if (!info.fYearValid || info.fMonth < 1 || info.fMonth > 12 || info.fDay < 1 || info.fDay > 32) return false;
  const size_t before = list.size();
  fPronouncer->PronounceDate(t, list, info);
  if (list.size() == before) return false;
  DropToken(t);
  return true;
}

// 2026-3-4, 24.12.2026, 4-3-2026: three groups of digits joined by dashes or
// dots, a year of four digits first or last, whose other groups make a
// valid month and day (month first when both could be either, as in 3/4).
bool SLPostLexerImpl::ReadSeparatedDate(SLToken* t, SLTokenList& list) {
  if (!fPronouncer || !fDissecter) return false;
  const long n = t->TextLength();
  ObRange groups[3];
  int count = 0;
  long start = 0;
  unsigned short separator = 0;
  for (long i = 0; i <= n; ++i) {
    if (i < n && SLChar::IsDigit(t->Char(i))) continue;
    if (count == 3 || i == start) return false;
    if (i < n) {
      const unsigned short c = t->Char(i);
      if ((c != '.' && !SLChar::IsHyphen(c)) || (separator && c != separator)) return false;
      separator = c;
    }
    groups[count++] = ObRangeMake(start, i - start);
    start = i + 1;
  }
  if (count != 3) return false;
  const bool yearFirst = groups[0].length == 4 && groups[1].length <= 2 && groups[2].length <= 2;
  const bool yearLast = groups[2].length == 4 && groups[0].length <= 2 && groups[1].length <= 2;
  if (!yearFirst && !yearLast) return false;
  SLDissecter::DateInfo info = {};
  info.fYearPart = yearFirst ? groups[0] : groups[2];
  info.fMonthPart = yearFirst ? groups[1] : groups[separator == '.' ? 1 : 0];
  info.fDayPart = yearFirst ? groups[2] : groups[separator == '.' ? 0 : 1];
  const unsigned long year = GroupValue(t, info.fYearPart);
  info.fYear = (unsigned short)year;
  info.fYearValid = year >= 1100 && year <= 2099;
  info.fMonth = (unsigned char)GroupValue(t, info.fMonthPart);
  info.fDay = (unsigned char)GroupValue(t, info.fDayPart);
  return ReadDate(t, info, list);
}