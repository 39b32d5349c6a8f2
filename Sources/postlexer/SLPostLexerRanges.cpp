// Shared: ranges. A dash between two amounts, times or measures is read TO:
// the families that read the amounts mark the dash (a Range token, read
// here when it reaches the front) or ask for the word itself; arithmetic
// keeps its minus.
#include <cstdlib>

#include "SLBnd.h"
#include "SLChar.h"
#include "SLDissecter.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLSymbolRowsEng.h"

using namespace SLTokenTests;

namespace {

// Any two hours of the clock around a dash (3-1 too), into hours.
bool IsHourPair(const SLToken* t, unsigned long (&hours)[2]) {
  constexpr unsigned long kFirstHour = 1, kLastHour = 12;
  hours[0] = hours[1] = 0;
  if (t->fType != SLToken::kAlphaNum) return false;
  const long n = t->TextLength();
  long dash = -1;
  for (long i = 0; i < n; ++i) {
    const unsigned short c = t->Char(i);
    if (SLChar::IsHyphen(c) && dash < 0 && i > 0) {
      dash = i;
    } else if (!SLChar::IsDigit(c) || i - (dash < 0 ? 0 : dash + 1) >= 2) {
      return false;
    } else {
      unsigned long& hour = hours[dash < 0 ? 0 : 1];
      hour = hour * 10 + (unsigned long)(c - '0');
    }
  }
  if (dash < 0 || dash + 1 >= n) return false;
  for (unsigned long hour : hours)
    if (hour < kFirstHour || hour > kLastHour) return false;
  return true;
}

// The position of the dash in an amount range such as 5-10 or 1.5-2, else 0.
long AmountRangeDash(const SLToken* t) {
  long dash = 0;
  bool digitBefore = false, digitAfter = false, pointBefore = false, pointAfter = false;
  for (long i = 0; i < t->TextLength(); ++i) {
    const unsigned short c = t->Char(i);
    bool& digit = dash ? digitAfter : digitBefore;
    bool& point = dash ? pointAfter : pointBefore;
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && digit && !point) {
      point = true;
    } else if (c == '-' && !dash && digitBefore && t->Char(i - 1) != '.') {
      dash = i;
    } else {
      return 0;
    }
  }
  return digitAfter && t->Char(t->TextLength() - 1) != '.' ? dash : 0;
}

// The first part ends right before a dash of the token.
bool DashAfter(const SLToken* t, const SLToken* part) {
  const long at = part->fLocation + part->fLength - t->fLocation;
  return at >= 0 && at < t->TextLength() && SLChar::IsHyphen(t->Char(at));
}

// 555-0147, 078-05: groups of a code rather than the ends of a range (a
// group with a leading zero, or the three and four digits of a telephone
// number).
bool LookLikeCodeGroups(const SLToken* first, const SLToken* last) {
  return last->Char(0) == '0' || first->Char(0) == '0' || (first->TextLength() == 3 && last->TextLength() == 4);
}

// The value of a short run of digits (the parts of a mixed token are digits
// only); 0 for anything else.
unsigned long DigitsValue(const SLToken* t) {
  unsigned long value = 0;
  for (long i = 0; i < t->TextLength() && i < 9; ++i) {
    if (!SLChar::IsDigit(t->Char(i))) return 0;
    value = value * 10 + (unsigned long)(t->Char(i) - '0');
  }
  return value;
}

// 1960-75, 2019-20: the second year is written with its last two digits
// only, and comes after the first.
bool IsShortSecondYear(const SLToken* first, const SLToken* last) {
  if (first->TextLength() != 4 || last->TextLength() != 2) return false;
  const unsigned long a = DigitsValue(first), b = DigitsValue(last);
  return a >= 1100 && a <= 2099 && b > a % 100;
}

// 1990-95: the second year takes the century of the first. It is read here,
// as a year of four digits whose words stay inside its two.
void ReadWithCentury(SLPostLexerImpl& pl, SLToken* first, SLToken* last, SLTokenList& list) {
  std::vector<unsigned short> text(first->Text(), first->Text() + 2);
  text.insert(text.end(), last->Text(), last->Text() + last->TextLength());
  const long location = last->fLocation, end = last->fLocation + last->fLength;
  last->SetText(text.data(), (long)text.size());
  last->fLocation = location;
  last->fLength = end - location;
  SLTokenList year(pl.TokenPool());
  year.fBoundary = last->fBoundary;
  pl.fPronouncer->PronounceYear(last, year, ObRangeMake(0, 4), 0, 0);
  for (SLToken* word : year) {
    if (word->fLocation > end) word->fLocation = end;
    if (word->fLocation + word->fLength > end) word->fLength = end - word->fLocation;
    list.push_back(word);
  }
  if (!year.empty()) year.back()->fFlags |= last->fFlags & SLToken::kWhiteSpaceAfter;
  pl.DropToken(last);
}

// The hours that have a name of their own and end a range of times.
bool IsNamedHour(const std::string& upper) { return upper == "NOON" || upper == "MIDNIGHT"; }

}  // namespace

// ---------------------------------------------------------------------------
// The dash of a range

void SLPostLexerImpl::AppendRangeWord(SLTokenList& list, long location, long length) {
  if (fPronouncer) fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(kRowTo), list, location, length);
}

void SLPostLexerImpl::HandleRange(SLToken* t, SLTokenList& list) {
  AppendRangeWord(list, t->fLocation, t->fLength);
  if (SLToken* next = Peek(0)) next->fBoundary = SLBnd::kProhibited;
  DropToken(t);
}

// A dash after a time ending at end, before another time: the dash of a range.
// The scanner reads 8:30-17:00 as a time, a signed number -17, a colon and
// 00; the signed hour and its minutes become the second time again.
void SLPostLexerImpl::DashToRange(long end) {
  SLToken* dash = Peek(0);
  SLToken* after = dash ? Peek(1) : nullptr;
  if (!dash || !after) return;
  if (dash->fType == SLToken::kPunct && SLChar::IsHyphen(First(dash)) &&
      (after->fType == SLToken::kTime || after->fType == SLToken::kElapsed)) {
    dash->fType = SLToken::kRange;
    return;
  }
  SLToken* minutes = Peek(2);
  const long n = dash->TextLength();
  if (!minutes || dash->fType != SLToken::kNumeric || n < 2 || n > 3 || !SLChar::IsHyphen(dash->Char(0)) ||
      dash->fLocation != end || HasFlag(dash, SLToken::kWhiteSpaceAfter) || after->fType != SLToken::kPunct ||
      First(after) != ':' || HasFlag(after, SLToken::kWhiteSpaceAfter) || minutes->fType != SLToken::kNumeric ||
      minutes->TextLength() < 2 || !SLChar::IsDigit(minutes->Char(0)) || !SLChar::IsDigit(minutes->Char(1)))
    return;
  SLToken* hour = Take(0);
  SLToken* range = NewToken(SLToken::kRange, 0);
  range->SetTokenRange(hour, ObRangeMake(0, 1));
  SLToken* time = NewToken(SLToken::kTime, minutes->fFlags & (SLToken::kWhiteSpaceAfter | SLToken::kHasUnits));
  time->SetTokenRange(hour, ObRangeMake(1, n - 1));
  DropToken(hour);
  SLToken* colon = Take(0);
  time->AppendToken(colon);
  DropToken(colon);
  SLToken* rest = Take(0);
  time->AppendToken(rest);
  DropToken(rest);
  PushFront(time);
  PushFront(range);
}

// 9am-5pm, 9-5 pm, 9am-noon, (10) am-noon: a mixed token of two hours around
// a dash, at least one with its meridiem or named (noon, midnight), is split
// into the two hours and the dash of a range. A side without digits is a
// named hour, or a meridiem before one (the hour before it went already).
bool SLPostLexerImpl::SplitClockRange(SLToken* t, SLTokenList& list) {
  const long n = t->TextLength();
  long dash = -1;
  for (long i = 0; i < n; ++i)
    if (SLChar::IsHyphen(t->Char(i))) {
      if (dash >= 0) return false;
      dash = i;
    }
  if (dash <= 0 || dash + 1 >= n) return false;
  long digits[2] = {0, 0};
  bool named[2] = {false, false}, bareMeridiem = false, meridiem = false;
  const long from[2] = {0, dash + 1}, to[2] = {dash, n};
  for (int side = 0; side < 2; ++side) {
    while (from[side] + digits[side] < to[side] && SLChar::IsDigit(t->Char(from[side] + digits[side]))) ++digits[side];
    if (digits[side] > 2) return false;
    const long letters = from[side] + digits[side];
    if (letters == to[side]) continue;
    const std::string word = Transcribe(t, kFoldUpper, (unsigned long)letters, (unsigned long)to[side]);
    if (digits[side] == 0 && IsNamedHour(word)) {
      named[side] = true;
    } else if (Meridiem(word) && (digits[side] > 0 || side == 0)) {
      bareMeridiem = bareMeridiem || digits[side] == 0;
      meridiem = true;
    } else {
      return false;
    }
  }
  if ((digits[0] == 0 && !named[0] && !bareMeridiem) || (digits[1] == 0 && !named[1])) return false;
  if (!meridiem && !named[0] && !named[1]) return false;
  if (bareMeridiem && !named[1]) return false;  // am-5pm: no range of its own
  for (int side = 0; side < 2; ++side) {
    const bool letters = from[side] + digits[side] < to[side];
    const bool word = digits[side] == 0;
    unsigned flags = letters && !word ? (unsigned)SLToken::kHasUnits : 0u;
    if (side == 1) flags |= t->fFlags & SLToken::kWhiteSpaceAfter;
    SLToken* hour = NewToken(word ? SLToken::kAlpha : SLToken::kNumeric, flags);
    hour->SetTokenRange(t, ObRangeMake(from[side], to[side] - from[side]));
    list.push_back(hour);
    if (side == 0) {
      SLToken* range = NewToken(SLToken::kRange, 0);
      range->SetTokenRange(t, ObRangeMake(dash, 1));
      list.push_back(range);
    }
  }
  DropToken(t);
  return true;
}

bool SLPostLexerImpl::ReadMapScale(SLToken* t, SLTokenList& list) {
  constexpr long kColon = 1;
  const long n = t->TextLength();
  if (n < kColon + 2 || t->Char(0) != '1' || t->Char(kColon) != ':' || HasFlag(t, SLToken::kHasUnits)) return false;
  for (long i = kColon + 1; i < n; ++i)
    if (!SLChar::IsDigit(t->Char(i))) return false;
  SLToken* next = Peek(0);
  const bool digits = Glued(t, next) && next->fType == SLToken::kNumeric && !HasFlag(next, SLToken::kHasUnits);
  SLToken* group = next ? Peek(1) : nullptr;
  const bool separated = Glued(t, next) && next->fType == SLToken::kPunct && next->TextLength() == 1 &&
                         next->Char(0) == ',' && Glued(next, group) && group->fType == SLToken::kNumeric &&
                         group->TextLength() == 3;
  if (!digits && !separated) return false;
  SLToken* one = NewToken(SLToken::kNumeric, 0);
  one->SetTokenRange(t, ObRangeMake(0, kColon));
  list.push_back(one);
  AppendRangeWord(list, t->fLocation + kColon, 1);
  SLToken* scale = NewToken(SLToken::kNumeric, 0);
  scale->SetTokenRange(t, ObRangeMake(kColon + 1, n - kColon - 1));
  // Glued digits join the number; a group after a comma is read with it as
  // a number written with separators.
  if (digits) {
    scale->AppendToken(Take(0));
    DropToken(next);
  }
  list.push_back(scale);
  DropToken(t);
  return true;
}


bool SLPostLexerImpl::IsHourRange(const SLToken* t) {
  // Hours that fall back are opening hours only from the morning to after
  // noon (Sat 10-2, 9-5); Sat 3-1 is a score.
  constexpr unsigned long kEarliestOpening = 7;
  unsigned long hours[2] = {0, 0};
  return IsHourPair(t, hours) && (hours[1] > hours[0] || hours[0] >= kEarliestOpening);
}


// $5-$10 and $5 - $10: the dash between two amounts reads TO.
void SLPostLexerImpl::DashToCurrencyRange(bool spaceBefore) {
  SLToken* dash = Peek(0);
  if (!dash || dash->fType != SLToken::kPunct || dash->TextLength() != 1 || !SLChar::IsHyphen(First(dash)) ||
      HasFlag(dash, SLToken::kWhiteSpaceAfter) != spaceBefore)
    return;
  SLToken* sign = Peek(1);
  SLToken* amount = sign ? Peek(2) : nullptr;
  if (amount && sign->fType == SLToken::kPunct && HasFlag(sign, SLToken::kCurrencySymbol) &&
      !HasFlag(sign, SLToken::kWhiteSpaceAfter) && amount->fType == SLToken::kNumeric)
    dash->fType = SLToken::kRange;
}

// A number directly after an amount or a percent sign with its own minus
// (10%-20%, $1.5-2): the minus is the dash of a range.
void SLPostLexerImpl::SplitAttachedMinus(unsigned long i, long end) {
  SLToken* n = Peek(i);
  if (!n || n->fType != SLToken::kNumeric || n->TextLength() < 2 || n->Char(0) != '-' || n->fLocation != end ||
      n->Char(1) < '0' || n->Char(1) > '9')
    return;
  SLToken* number = Take(i);
  SLToken* dash = NewToken(SLToken::kRange, 0);
  dash->SetTokenRange(number, ObRangeMake(0, 1));
  SLToken* rest = NewToken(SLToken::kNumeric, number->fFlags);
  rest->SetTokenRange(number, ObRangeMake(1, number->TextLength() - 1));
  DropToken(number);
  insert(i, rest);
  insert(i, dash);
}

// $1.5-2 million, $1.5-2: the sign is heard after the amount that closes the
// range (and its magnitude), so it moves to the second amount.
bool SLPostLexerImpl::CarryCurrencyAcrossDash(SLToken* sign) {
  SLToken* dash = Peek(0);
  SLToken* amount = dash ? Peek(1) : nullptr;
  if (!amount || dash->TextLength() != 1 || !SLChar::IsHyphen(First(dash)) ||
      (dash->fType != SLToken::kPunct && dash->fType != SLToken::kRange) || HasFlag(dash, SLToken::kWhiteSpaceAfter) ||
      amount->fType != SLToken::kNumeric)
    return false;
  SLToken* moved = Copy(sign);
  moved->fLocation = amount->fLocation;
  moved->fLength = 0;
  moved->fFlags &= ~SLToken::kWhiteSpaceAfter;
  insert(1, moved);
  return true;
}

// 3.1-3.5, 0.5-1.5, 2.5-3 hours: a decimal number before a larger one with a
// dash of its own (the scanner reads the dash as a minus) is a range; a whole
// number after the dash is one only before a unit or a countable noun. A
// smaller number (227.7202-1, a section's part) and any other whole number
// (2.29-6, a package version) are the next part of what is written, the dash
// a short pause.
void SLPostLexerImpl::MarkDecimalRange(SLToken* t) {
  SLToken* n = Peek(0);
  const long end = t->fLocation + t->fLength;
  if (!n || n->fType != SLToken::kNumeric || HasFlag(t, SLToken::kWhiteSpaceAfter) || n->fLocation != end ||
      n->TextLength() < 2 || n->Char(0) != '-' || !fDissecter)
    return;
  SLDissecter::NumInfo first, second;
  fDissecter->DissectNumber(t, ObRangeMake(0, t->TextLength()), &first);
  fDissecter->DissectNumber(n, ObRangeMake(1, n->TextLength() - 1), &second);
  if (first.fFractionPart.length == 0 || first.fExponentPart.length != 0 || second.fExponentPart.length != 0) return;
  const double a = std::strtod(Transcribe(t, kFoldNone).c_str(), nullptr);
  const double b = std::strtod(Transcribe(n, kFoldNone, 1, Length(n)).c_str(), nullptr);
  SLToken* after = Peek(1);
  const bool counted = after && !HasFlag(n, SLToken::kHasUnits) && HasFlag(n, SLToken::kWhiteSpaceAfter) &&
                       (FindUnit(after, 0, Length(after), kSLKeyUnit) || FindCommonCountable(after, 0));
  if (b > a && (second.fFractionPart.length > 0 || counted))
    SplitAttachedMinus(0, end);
  else
    SplitJoiningDash(end);
}

// 2.29-6, 1.0.20-1, beta.1-2, C.UTF-8: a number with a dash of its own
// written straight after a version, a dotted number or a code is the next
// part of it (1.7.0-0.1: a dotted part too). The dash is a short pause,
// never MINUS; an equals sign after the number keeps the difference
// (4.5-2=2.5).
void SLPostLexerImpl::SplitJoiningDash(long end) {
  SLToken* n = Peek(0);
  const long length = n ? n->TextLength() : 0;
  if (length < 2 || n->fType != SLToken::kNumeric || !SLChar::IsHyphen(n->Char(0)) || n->fLocation != end ||
      HasFlag(n, SLToken::kHasUnits) || !fPronouncer)
    return;
  bool dotted = false;
  for (long i = 1; i < length; ++i) {
    const bool dot = n->Char(i) == '.' && i > 1 && i + 1 < length && n->Char(i - 1) != '.';
    if (!SLChar::IsDigit(n->Char(i)) && !dot) return;
    dotted |= dot;
  }
  SLToken* after = Peek(1);
  if (after && First(after) == '=') return;
  SLToken* number = Take(0);
  SLToken* rest = NewToken(dotted ? SLToken::kDottedNumbers : SLToken::kNumeric, number->fFlags);
  rest->SetTokenRange(number, ObRangeMake(1, length - 1));
  rest->fBoundary = fPronouncer->NumericBoundary(false);
  DropToken(number);
  PushFront(rest);
}

// ---------------------------------------------------------------------------
// Amounts written as one token: 5-10, 1990-95, 10-20%

// $5-10: FIVE TO TEN DOLLARS, the currency said after the second amount. The
// amounts after the sign are split at their dash, which reads TO.
bool SLPostLexerImpl::SplitAmountRange(SLToken* sign) {
  SLToken* n = Peek(0);
  const long dash = n ? AmountRangeDash(n) : 0;
  if (!dash) return false;
  SLToken* amounts = Take(0);
  SLToken* from = NewToken(SLToken::kNumeric, 0);
  from->SetTokenRange(amounts, ObRangeMake(0, dash));
  SLToken* to = NewToken(SLToken::kRange, 0);
  to->SetTokenRange(amounts, ObRangeMake(dash, 1));
  SLToken* upper = NewToken(SLToken::kNumeric, amounts->fFlags & SLToken::kWhiteSpaceAfter);
  upper->SetTokenRange(amounts, ObRangeMake(dash + 1, amounts->TextLength() - dash - 1));
  DropToken(amounts);
  PushFront(upper);
  PushFront(sign);
  PushFront(to);
  PushFront(from);
  return true;
}

// Two numbers joined by a dash: a range, TO, when the second is the larger,
// unless an equals sign follows (7-2=5 is a difference, MINUS) or the numbers
// look like the groups of a code. A range is also two amounts of one kind (10-20%, 45th-50th,
// 5kg-10kg), or any two numbers before a countable noun or after a word that
// announces a range. The caller finishes the mixed token it split into parts.
bool SLPostLexerImpl::ReadAlphaNumericRange(SLToken* t, SLTokenList& parts, SLTokenList& list) {
  if (parts.size() != 2 || !fPronouncer) return false;
  SLToken* first = parts.front();
  SLToken* last = parts.back();
  SLToken* next = Peek(0);
  const bool numbers = first->fType == SLToken::kNumeric && last->fType == SLToken::kNumeric;
  const bool dashed = numbers && DashAfter(t, first);
  const bool difference = dashed && next && First(next) == '=';
  const bool announced = (t->fFlags & SLToken::kNumericRange) != 0;
  const bool percent = numbers && next && next->fType == SLToken::kPunct && First(next) == '%' &&
                       !(t->fFlags & SLToken::kWhiteSpaceAfter);
  const bool measured = numbers && (last->fFlags & SLToken::kHasUnits);
  // Without a hint, the second number must be the larger one: 43-1 is the
  // version of a package, 3-2 a score, and neither is read TO; nor is a
  // model's number before a noun (the 787-9 seats).
  const bool ascending = DigitsValue(last) > DigitsValue(first) || IsShortSecondYear(first, last);
  const bool plain = dashed && !difference && !LookLikeCodeGroups(first, last) && ascending;
  const bool counted = next && (ascending || !numbers) && FindCommonCountable(next, 0);
  // 9-5 pm: two hours of the clock before one meridiem.
  const bool clock = numbers && next && HasFlag(t, SLToken::kWhiteSpaceAfter) && IsHourRange(t) &&
                     (next->fType == SLToken::kAlpha || next->fType == SLToken::kAlphaNum) &&
                     Meridiem(Transcribe(next, kFoldUpper));
  if (!difference && !announced && !percent && !measured && !plain && !counted && !clock) return false;
  parts.pop_back();
  list.push_back(first);
  if (difference)
    fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(kRowMinus), list, last->fLocation - 1, 1);
  else
    AppendRangeWord(list, last->fLocation - 1, 1);
  last->fBoundary = SLBnd::kProhibited;
  if (!difference && first->TextLength() == 4 && last->TextLength() == 2 &&
      (announced || (numbers && IsShortSecondYear(first, last))))
    ReadWithCentury(*this, first, last, list);
  else
    list.push_back(last);
  return true;
}
