// The dissecter reads only what a pattern needs and stops at the text's
// terminating 0, whatever the token claims to be.
#include "SLDissecter.h"

#include <algorithm>

#include "SLChar.h"
#include "SLPronouncer.h"
#include "SLToken.h"

namespace {

bool IsDigit(unsigned short c) { return c >= '0' && c <= '9'; }

// The character at i, or 0 past the end of the text.
unsigned short At(SLToken* token, long i) { return i >= 0 && i < token->TextLength() ? token->Char(i) : 0; }

// Takes the first byte of the symbol's text in that row, or the fallback when there is no
// pronouncer, no such symbol or an empty text. The cast to unsigned char keeps a byte above 127
// from turning negative before it widens.
unsigned short FirstChar(SLPronouncer* pronouncer, unsigned long row, unsigned short fallback) {
  SLSymbol const* symbol = pronouncer ? pronouncer->SymbolByKey(row) : nullptr;
  if (!symbol || !symbol->fText || !symbol->fText[0]) return fallback;
  return (unsigned char)symbol->fText[0];
}

// One or two digits at i: the first digit, or both when the second is a digit.
unsigned OneOrTwoDigits(SLToken* token, long i) {
  unsigned short a = At(token, i), b = At(token, i + 1);
  // A first character that is not a digit counts as 0, so "07" and "7:" both give 7.
  unsigned value = IsDigit(a) ? (unsigned)(a - '0') : 0;
  if (IsDigit(b)) value = value * 10 + (unsigned)(b - '0');
  return value;
}

// Ends at the end of the text without a length test, because At gives 0 there and 0 is not a
// digit.
long DigitRun(SLToken* token, long i) {
  long end = i;
  while (IsDigit(At(token, end))) ++end;
  return end - i;
}

}  // namespace

SLDissecter* SLDissecter::Create(SLPronouncer* pronouncer) { return new SLDissecter(pronouncer); }

// Reads the separators and the date order once and does not keep the pronouncer. The calls are
// virtual, so the pronouncer must be fully constructed by then. Without one the values are ',',
// '.' and month first.
SLDissecter::SLDissecter(SLPronouncer* pronouncer)
    : fThousandsSeparator(FirstChar(pronouncer, 207, ',')),
      fDecimalPoint(FirstChar(pronouncer, 208, '.')),
      fMonthBeforeDay(pronouncer ? pronouncer->MonthBeforeDay() : true) {}

// Walks one cursor through integer part, fraction and exponent. With ',' and '.' as separators,
// "1,234.50e3" gives integer part (0,5) with value 1234, fraction part (6,2) and exponent part
// (9,1), each as location and length.
void SLDissecter::DissectNumber(SLToken* token, ObRange range, NumInfo* info) const {
  if (!info) return;
  *info = NumInfo();
  if (!token) return;
  long end = range.location + range.length;
  if (end > token->TextLength()) end = token->TextLength();
  long i = range.location < 0 ? 0 : range.location;
  info->fIntegerPart.location = i;
  for (; i < end; ++i) {
    unsigned short c = token->Char(i);
    if (c == fThousandsSeparator) {
      info->fHasThousandsSeparators = true;
    } else if (c == fDecimalPoint || c == 'e' || c == 'E') {
      break;
    } else if (IsDigit(c)) {
      // Zeros count as leading while the value is still 0, so "007" gives two and value 7, and "0"
      // gives one and value 0. Past 255 a zero falls to the next branch, where 0 * 10 + 0 changes
      // nothing. The cap is tested before the digit is added: "12345678" stops at 1234567.
      if (info->fIntegerValue == 0 && c == '0' && info->fLeadingZeros < 255)
        ++info->fLeadingZeros;
      else if (info->fIntegerValue <= 999999)
        info->fIntegerValue = info->fIntegerValue * 10 + (uint64_t)(c - '0');
    }
  }
  info->fIntegerPart.length = i - info->fIntegerPart.location;
  uint64_t fraction = 0;
  if (i < end && token->Char(i) == fDecimalPoint) {
    long start = ++i;
    for (; i < end && token->Char(i) != 'e' && token->Char(i) != 'E'; ++i) {
      unsigned short c = token->Char(i);
      if (c != '0') info->fFractionNonZero = true;
      if (fraction < 10000000) fraction = fraction * 10 + (uint64_t)(unsigned)(c - '0');
    }
    info->fFractionPart = ObRangeMake(start, i - start);
  }
  // Leading zeros vanish in the integer reading, so ".1" and ".01" both count as one, while ".10"
  // reads as 10 and does not.
  info->fFractionIsOne = info->fFractionPart.length > 0 && fraction == 1;
  if (i < end && (token->Char(i) == 'e' || token->Char(i) == 'E'))
    info->fExponentPart = ObRangeMake(i + 1, end - i - 1);
  // "1.00" is one, since its fraction reads as 0; "1e3" is not, since its exponent part has a
  // length.
  info->fIsOne = info->fIntegerValue == 1 && fraction == 0 && info->fExponentPart.length == 0;
}

// Walks back from the end over letters and characters of class kOther; what remains in front is
// the number. "10kg" splits into number part (0,2) and unit part (2,2).
void SLDissecter::DissectUnit(SLToken* token, UnitInfo* info) const {
  if (!info) return;
  *info = UnitInfo();
  if (!token) return;
  long k = token->TextLength() - 1;
  while (k >= 0) {
    unsigned short cls = SLChar::BasicClass(token->Char(k));
    if (cls != SLChar::kLetter && cls != SLChar::kOther) break;
    --k;
  }
  // k is the separator position: the first character not walked (-1 when all were).
  long n = token->TextLength();
  info->fUnitPart = ObRangeMake(k + 1, n - k - 1);
  // The hyphen belongs to neither part: in "5-foot" k stops at 1, the unit part is (2,4) and the
  // number part (0,1).
  info->fDashBeforeUnit = k >= 0 && SLChar::BasicClass(token->Char(k)) == SLChar::kHyphen;
  info->fNumberPart = ObRangeMake(0, info->fDashBeforeUnit ? k : k + 1);
}

// Splits off the lower-case letters at the end: "XIVth" gives number part (0,3) and unit part
// (3,2). A text all in lower case leaves the number part empty. Only the two ranges are written;
// fDashBeforeUnit keeps the caller's value.
void SLDissecter::DissectRoman(SLToken* token, UnitInfo* info) const {
  if (!info || !token) return;
  long n = token->TextLength();
  long k = n - 1;
  while (k >= 0 && SLChar::IsLetter(token->Char(k)) && SLChar::IsLower(token->Char(k))) --k;
  info->fNumberPart = ObRangeMake(0, k + 1);
  info->fUnitPart = ObRangeMake(k + 1, n - k - 1);
}

unsigned short SLDissecter::EvaluateRoman(SLToken* token, ObRange range) const {
  if (!token || range.length <= 0) return 0;
  unsigned long total = 0;
  // Larger than any numeral, so the first one never triggers the subtraction below.
  unsigned long previous = 10000;
  long end = range.location + range.length;
  for (long i = range.location < 0 ? 0 : range.location; i < end && i < token->TextLength(); ++i) {
    unsigned long value;
    switch (SLChar::ToUpper(token->Char(i))) {
      case 'I': value = 1; break;
      case 'V': value = 5; break;
      case 'X': value = 10; break;
      case 'L': value = 50; break;
      case 'C': value = 100; break;
      case 'D': value = 500; break;
      case 'M': value = 1000; break;
      default: value = 0; break;
    }
    // Each value is added first and corrected when a larger one follows, because the smaller was
    // added once but should have been subtracted. XIV runs 10, 11, then 16 - 2 = 14. The form is
    // not checked: IIII gives 4.
    total += value;
    if (value > previous) total -= 2 * previous;  // IV: 1 + 5 - 2
    previous = value;
  }
  return (unsigned short)total;
}

// A single cursor passes hour, minutes, seconds, fraction and meridiem in that order.
// "9:45:30.5pm" gives hour (0,1), minutes (2,2), seconds (5,2), fraction (8,1) and meridiem (9,2).
void SLDissecter::DissectTime(SLToken* token, TimeInfo* info) const {
  if (!info) return;
  *info = TimeInfo();
  // Set before the token test, so a null token also reports a blank meridiem and not 0.
  info->fMeridiem = ' ';
  if (!token) return;
  long i = 0;
  unsigned hour = 0;
  while (IsDigit(At(token, i))) hour = (hour * 10 + (unsigned)(At(token, i++) - '0')) % 256;
  info->fHour = (unsigned char)hour;
  info->fHourPart = ObRangeMake(0, i);
  unsigned short c = At(token, i);
  if (c == ':' || c == '.') {
    long hourLength = i;
    // Minutes and seconds are taken as two characters each, so the cursor moves by fixed steps of
    // 3 from the separator before them.
    info->fMinutePart = ObRangeMake(hourLength + 1, 2);
    info->fMinute = (unsigned char)(OneOrTwoDigits(token, hourLength + 1) % 256);
    i = hourLength + 3;
    if (At(token, i) == ':') {
      info->fSecondPart = ObRangeMake(hourLength + 4, 2);
      info->fSecond = (unsigned char)(OneOrTwoDigits(token, hourLength + 4) % 256);
      i = hourLength + 6;
    }
    // For "9:5" the fixed step lands on 4 in a text of length 3; this brings the cursor back to
    // the end.
    if (i > token->TextLength()) i = token->TextLength();
  }
  // When the decimal point is '.', one right after the hour was already taken as the minute
  // separator. The test against 0 is needed because At gives 0 at the end of the text, which would
  // match an unset decimal point.
  if (At(token, i) == fDecimalPoint && fDecimalPoint != 0) {
    long start = ++i;
    i += DigitRun(token, i);
    info->fFractionPart = ObRangeMake(start, i - start);
  }
  c = At(token, i);
  if (c == 'a' || c == 'A' || c == 'p' || c == 'P') {
    info->fMeridiem = (c == 'a' || c == 'A') ? 'A' : 'P';
    // Two letters (am, PM), or one where the text ends after it (9:45A).
    info->fMeridiemPart = ObRangeMake(i, std::min(2L, token->TextLength() - i));
  }
}

// Finds three digit runs with one character between them; which character it is does not matter.
// "2024-03-05" gives runs at 0, 5 and 8.
void SLDissecter::DissectDate(SLToken* token, DateInfo* info) const {
  if (!info) return;
  *info = DateInfo();
  if (!token) return;
  long a = DigitRun(token, 0);
  long bStart = a + 1;
  long b = DigitRun(token, bStart);
  long cStart = bStart + b + 1;
  long c = DigitRun(token, cStart);
  ObRange groupA = ObRangeMake(0, a), groupB = ObRangeMake(bStart, b), groupC = ObRangeMake(cStart, c);
  // Without the flag the order is year, month, day. With it the year comes last and
  // fMonthBeforeDay orders the other two: "3/5/24" is month 3, day 5 when it is true.
  if (!(token->fFlags & SLToken::kWantAltPron)) {
    info->fYearPart = groupA;
    info->fMonthPart = groupB;
    info->fDayPart = groupC;
  } else {
    info->fYearPart = groupC;
    info->fMonthPart = fMonthBeforeDay ? groupA : groupB;
    info->fDayPart = fMonthBeforeDay ? groupB : groupA;
  }
  ObRange year = info->fYearPart;
  // Only a four-digit year is range-checked. A two-digit year stays as written, with no century
  // added: "24" gives 24.
  if (year.length == 4) {
    unsigned value = 0;
    for (long k = 0; k < 4; ++k) value = value * 10 + (unsigned)(At(token, year.location + k) - '0');
    info->fYear = (unsigned short)value;
    info->fYearValid = value >= 1000 && value <= 2999;
  } else {
    info->fYear = (unsigned short)OneOrTwoDigits(token, year.location);
    info->fYearValid = true;
  }
  info->fMonth = (unsigned char)OneOrTwoDigits(token, info->fMonthPart.location);
  info->fDay = (unsigned char)OneOrTwoDigits(token, info->fDayPart.location);
}

// Reads pairs of a number and its symbol, beginning with the component the flags select. The three
// parallel arrays let one loop fill the separate fields. Parts not reached before the text ends
// keep length 0.
void SLDissecter::DissectGeoLoc(SLToken* token, GeoLocInfo* info) const {
  if (!info) return;
  *info = GeoLocInfo();
  if (!token) return;
  // Which components the text starts with: degrees, minutes (feet), or seconds (inches).
  int first = 0;
  if (token->fFlags & SLToken::kWantAltPron) first = (token->fFlags & SLToken::kHasApostrophes) ? 1 : 2;
  ObRange* parts[3] = {&info->fDegrees, &info->fMinutes, &info->fSeconds};
  ObRange* symbols[3] = {&info->fDegreesSymbol, &info->fMinutesSymbol, &info->fSecondsSymbol};
  bool* ones[3] = {&info->fDegreesIsOne, &info->fMinutesIsOne, &info->fSecondsIsOne};
  long n = token->TextLength();
  long i = 0;
  for (int part = first; part < 3; ++part) {
    long start = i;
    while (i < n && (IsDigit(token->Char(i)) || token->Char(i) == fDecimalPoint)) ++i;
    *parts[part] = ObRangeMake(start, i - start);
    *ones[part] = i - start == 1 && token->Char(start) == '1';
    if (i >= n && part < 2) return;
    long symbolStart = -1;
    long symbolLength = 0;
    // Collects everything up to the next digit as the symbol. Blanks around it are passed over but
    // not counted, so they do not widen the range.
    while (i < n && !IsDigit(token->Char(i))) {
      if (!SLChar::IsSpace(token->Char(i))) {
        if (symbolStart < 0) symbolStart = i;
        ++symbolLength;
      }
      ++i;
    }
    if (symbolStart >= 0) *symbols[part] = ObRangeMake(symbolStart, symbolLength);
    if (i >= n && part < 2) return;
  }
  // The loop for the seconds symbol stopped at a digit or at the end, so digits found here follow
  // a complete seconds part.
  long start = i;
  while (i < n && IsDigit(token->Char(i))) ++i;
  if (i > start) info->fTrailingDigits = ObRangeMake(start, i - start);
}

void SLDissecter::DissectDottedNumber(SLToken* token, DottedNumberInfo* info) const {
  if (!info) return;
  info->fHasLargeField = false;
  if (!token) return;
  long n = token->TextLength();
  long i = 0;
  for (;;) {
    long start = i;
    unsigned long value = 0;
    // The first character joins the field whatever it is, so "v1.2" has the fields "v1" and "2".
    long end = i < n ? i + 1 : i;
    while (end < n && IsDigit(token->Char(end))) ++end;
    // Growth stops above 100000, so a long run cannot overflow; by then the value is far beyond
    // the 255 tested below.
    for (long k = start; k < end; ++k)
      if (IsDigit(token->Char(k)) && value <= 100000) value = value * 10 + (unsigned long)(token->Char(k) - '0');
    info->fFields.push_back(ObRangeMake(start, end - start));
    if (end - start > 3 || value > 255) info->fHasLargeField = true;
    if (end >= n) break;  // the separator is the terminating 0
    i = end + 1;
  }
}

// Splits the text into indent, one optional symbol, number and rest. "  #2.5 apples" gives (0,2),
// (2,1), (3,3) and (7,6) with '.' as the decimal point.
void SLDissecter::DissectNumericBullet(SLToken* token, NumericBulletInfo* info) const {
  if (!info) return;
  *info = NumericBulletInfo();
  if (!token) return;
  long n = token->TextLength();
  long i = 0;
  while (i < n && SLChar::IsSpace(token->Char(i))) ++i;
  info->fIndent = ObRangeMake(0, i);
  if (i < n && !IsDigit(token->Char(i))) {
    info->fSymbol = ObRangeMake(i, 1);
    ++i;
    while (i < n && SLChar::IsSpace(token->Char(i))) ++i;
  }
  long start = i;
  while (i < n) {
    unsigned short c = token->Char(i);
    if (IsDigit(c)) {
      // A decimal point belongs to the number only if a digit follows. In "2. Eggs" the number is
      // "2" and the rest starts at the point.
      ++i;
    } else if (c == fDecimalPoint && i + 1 < n && IsDigit(token->Char(i + 1))) {
      info->fHasDecimal = true;
      ++i;
    } else {
      break;
    }
  }
  info->fNumber = ObRangeMake(start, i - start);
  while (i < n && SLChar::IsSpace(token->Char(i))) ++i;
  if (i < n) info->fRest = ObRangeMake(i, n - i);
}
