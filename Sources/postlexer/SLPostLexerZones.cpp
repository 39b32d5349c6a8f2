// Shared: time-zone offsets. +0100 after a clock time, UTC+5:30 and GMT-8
// read as the zone, PLUS or MINUS, and the hours and minutes of the offset
// (PLUS ONE, PLUS FIVE THIRTY), never as a number of a thousand or a code.
#include "SLChar.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLSymbolRowsEng.h"

using namespace SLTokenTests;

namespace {

// Offsets run from -12:00 to +14:00.
constexpr unsigned kLargestOffsetHour = 14;
constexpr unsigned kMinutesPerHour = 60;

// The abbreviations of time zones, written in capitals after a time or
// before an offset. A table rather than the dictionary: some are words or
// abbreviations of other things (EST, established; WEST).
bool IsZoneName(const std::string& upper) {
  static const char* const kZones[] = {
      "UTC", "GMT", "UT",  "Z",    "EST",  "EDT",  "CST",  "CDT", "MST", "MDT", "PST", "PDT", "AKST", "AKDT",
      "HST", "AST", "ADT", "NST",  "NDT",  "BST",  "IST",  "CET", "CEST", "EET", "EEST", "WET", "WEST", "MSK",
      "JST", "KST", "HKT", "SGT",  "AEST", "AEDT", "ACST", "ACDT", "AWST", "NZST", "NZDT", "ET",  "CT",   "MT",
      "PT"};
  for (const char* zone : kZones)
    if (upper == zone) return true;
  return false;
}

// The hours and minutes of an offset in t's text from `from` (just after the
// sign): H, HH, HHMM, H:MM or HH:MM. False when it is none.
bool ParseOffset(const SLToken* t, long from, ObRange* hours, ObRange* minutes) {
  const long n = t->TextLength();
  long digits = 0;
  while (from + digits < n && SLChar::IsDigit(t->Char(from + digits))) ++digits;
  long colon = from + digits;
  if (digits == 4 && colon == n) {
    *hours = ObRangeMake(from, 2);
    *minutes = ObRangeMake(from + 2, 2);
  } else if (digits >= 1 && digits <= 2 && colon == n) {
    *hours = ObRangeMake(from, digits);
    *minutes = ObRangeMake(colon, 0);
  } else if (digits >= 1 && digits <= 2 && colon + 3 == n && t->Char(colon) == ':' &&
             SLChar::IsDigit(t->Char(colon + 1)) && SLChar::IsDigit(t->Char(colon + 2))) {
    *hours = ObRangeMake(from, digits);
    *minutes = ObRangeMake(colon + 1, 2);
  } else {
    return false;
  }
  auto value = [t](ObRange r) {
    unsigned v = 0;
    for (long i = r.location; i < r.location + r.length; ++i) v = v * 10 + (unsigned)(t->Char(i) - '0');
    return v;
  };
  const unsigned h = value(*hours), m = value(*minutes);
  if (h > kLargestOffsetHour || m >= kMinutesPerHour || (h == kLargestOffsetHour && m != 0)) return false;
  // 05 is said FIVE, 00 after the hour is not said at all.
  if (hours->length == 2 && t->Char(hours->location) == '0') *hours = ObRangeMake(hours->location + 1, 1);
  if (m == 0) minutes->length = 0;
  return true;
}

SLToken* NumberToken(SLToken* t, ObRange part, unsigned flags) {
  SLToken* number = new SLToken(SLToken::kNumeric, flags);
  number->SetTokenRange(t, part);
  return number;
}

}  // namespace

bool SLPostLexerImpl::ReadZoneOffset(SLToken* t, long sign, SLTokenList& list) {
  const unsigned short c = sign < t->TextLength() ? t->Char(sign) : 0;
  ObRange hours, minutes;
  if ((c != '+' && !SLChar::IsHyphen(c) && c != 0x2212) || !fPronouncer || !ParseOffset(t, sign + 1, &hours, &minutes))
    return false;
  fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(c == '+' ? kRowPlus : kRowMinus), list, t->fLocation + sign, 1);
  const unsigned space = t->fFlags & SLToken::kWhiteSpaceAfter;
  list.push_back(NumberToken(t, hours, minutes.length ? 0 : space));
  if (minutes.length) {
    SLToken* m = NumberToken(t, minutes, space);
    m->fBoundary = fPronouncer->NumericBoundary(false);
    list.push_back(m);
  }
  return true;
}

bool SLPostLexerImpl::IsTimeZone(SLToken* t) {
  Classify(t);
  return t->fType == SLToken::kAlpha && HasFlag(t, SLToken::kAllCaps) && IsZoneName(Transcribe(t, kFoldUpper));
}

bool SLPostLexerImpl::ReadZoneWithOffset(SLToken* t, SLTokenList& list) {
  const long n = t->TextLength();
  long letters = 0;
  while (letters < n && SLChar::IsLetter(t->Char(letters))) ++letters;
  if (letters < 2 || letters > 4 || letters == n || !IsZoneName(Transcribe(t, kFoldUpper, 0, (unsigned long)letters)))
    return false;
  SLTokenList offset(TokenPool());
  if (!ReadZoneOffset(t, letters, offset)) return false;
  SLToken* zone = NewToken(SLToken::kLTRL, 0);
  zone->SetTokenRange(t, ObRangeMake(0, letters));
  list.push_back(zone);
  list.splice(list.end(), offset);
  DropToken(t);
  return true;
}
