// Dates, clock and elapsed times, numeric pairs, dimensions, legal sections,
// degrees and feet-and-inches, dotted numbers and telephone numbers. Pieces
// that the post-lexer reads in turn come out as new Numeric or LTRL tokens
// over the input's characters.
#include "SLBnd.h"
#include "SLChar.h"
#include "SLPronouncerImpl.h"
#include "SLSymbolRowsEng.h"

namespace {

// Turns a dissected token into speech by appending to the caller's list, either finished words
// through PronounceInteger, PronounceDigits and AppendRow, or pieces cut by Piece. The list
// carries pending marks: fBoundary and fEmphasis are set just before the append they are meant
// for, so moving such a line moves a pause to another word. Ranges in the info structures count
// from the start of the token's text, while AppendRow and AppendUnit take source positions, so the
// token's fLocation is added for those two but not for PronounceInteger, which adds it itself.
bool IsDigit(unsigned short c) { return c >= '0' && c <= '9'; }

// Shifts a text range to source positions: for a token at 40, a part at 4 of length 2 becomes 44,
// length 2. Piece and PronounceInteger want the unshifted range.
ObRange Source(SLToken* token, ObRange part) {
  return ObRangeMake(token->fLocation + part.location, part.length);
}

// A new token of the given type over characters [start, start + length) of the token.
SLToken* Piece(SLToken* token, unsigned char type, long start, long length, unsigned int flags) {
  // Allocated here and handed over; each caller pushes the piece onto its list.
  SLToken* piece = new SLToken(type, flags);
  piece->SetTokenRange(token, ObRangeMake(start, length));
  return piece;
}

}  // namespace

void SLPronouncerImpl::PronounceDate(SLToken* token, SLTokenList& list, SLDissecter::DateInfo const& date) {
  if (!token) return;
  // Month first, the day as an ordinal, then the year, whatever the written order.
  AppendSymbol(Month(date.fMonth), list, token->fLocation + date.fMonthPart.location, date.fMonthPart.length);
  // kPronounceValue drops a leading zero, so the day 05 becomes FIFTH and is not read digit by
  // digit.
  PronounceInteger(token, date.fDayPart, list, kPronounceOrdinal | kPronounceValue, 0);
  list.fBoundary = NumericBoundary(false);
  // A two-digit year goes through PronounceInteger without kPronounceValue, so 05 reads OH FIVE
  // and 99 reads NINETY NINE.
  if (date.fYearPart.length == 4)
    PronounceYear(token, list, date.fYearPart, 0, 0);
  else
    PronounceInteger(token, date.fYearPart, list, 0, 0);
}

void SLPronouncerImpl::PronounceTime(SLToken* token, SLTokenList& list, SLDissecter::TimeInfo const& time) {
  if (!token) return;
  bool meridiem = time.fMeridiem == 'A' || time.fMeridiem == 'P';
  // A token that prohibits a boundary passes that on to the hour; otherwise the language picks the
  // mark.
  list.fBoundary = token->fBoundary == SLBnd::kProhibited ? (unsigned char)SLBnd::kProhibited : TimeBoundary(false);
  // With A or P the hour is read by value, 05 as FIVE. Without them kPronounceNoOh makes it ZERO
  // FIVE.
  PronounceInteger(token, time.fHourPart, list, meridiem ? kPronounceValue : kPronounceNoOh, 0);
  // FIVE P.M. for 5:00pm; SEVENTEEN ZERO ZERO for 17:00.
  if (time.fMinutePart.length > 0 && !(time.fMinute == 0 && time.fSecond == 0 && meridiem)) {
    list.fBoundary = TimeBoundary(true);
    // With no flags set, 05 reads OH FIVE and 00 reads ZERO ZERO.
    PronounceInteger(token, time.fMinutePart, list, 0, 0);
  }
  // Zero seconds are dropped before the meridiem even when the minutes were read: 5:30:00pm is
  // FIVE THIRTY P.M.
  if (time.fSecondPart.length > 0 && !(time.fSecond == 0 && meridiem)) {
    list.fBoundary = TimeBoundary(true);
    PronounceInteger(token, time.fSecondPart, list, 0, 0);
  }
  if (meridiem) {
    // After a bare hour no strong boundary is set, which keeps FIVE P.M. together.
    if (time.fMinute != 0 || time.fSecond != 0) list.fBoundary = TimeBoundary(true);
    ObRange part = Source(token, time.fMeridiemPart);
    AppendRow(time.fMeridiem == 'A' ? kRowAM : kRowPM, list, part.location, part.length);
  }
  // Left pending for whatever is appended after the time.
  list.fBoundary = TimeBoundary(false);
}

// Unlike PronounceTime, this keeps parts that are zero: 1:00:05 reads ONE, ZERO ZERO, OH FIVE.
void SLPronouncerImpl::PronounceElapsedTime(SLToken* token, SLTokenList& list, SLDissecter::TimeInfo const& time) {
  if (!token) return;
  list.fBoundary = token->fBoundary == SLBnd::kProhibited ? (unsigned char)SLBnd::kProhibited : TimeBoundary(false);
  PronounceInteger(token, time.fHourPart, list, kPronounceNoOh, 0);
  list.fBoundary = TimeBoundary(true);
  PronounceInteger(token, time.fMinutePart, list, 0, 0);
  if (time.fSecondPart.length > 0) {
    list.fBoundary = TimeBoundary(true);
    PronounceInteger(token, time.fSecondPart, list, 0, 0);
  }
  if (time.fFractionPart.length > 0) {
    list.fBoundary = NumericBoundary(false);
    // The point word is tied to the one character before the fraction's first digit.
    AppendRow(kRowPoint, list, token->fLocation + time.fFractionPart.location - 1, 1);
    PronounceDigits(token, time.fFractionPart, list, 0, 0);
  }
  list.fBoundary = TimeBoundary(false);
}

void SLPronouncerImpl::PronounceNumericPair(SLToken* token, SLTokenList& list) {
  if (!token) return;
  long n = token->TextLength();
  // For 16:9 the search stops at 2, leaving 16 and the range at 3 of length 1. Without a colon it
  // stops at n and the whole text is read as one integer.
  long colon = 0;
  while (colon < n && token->Char(colon) != ':') ++colon;
  list.fBoundary = TimeBoundary(false);
  PronounceInteger(token, ObRangeMake(0, colon), list, 0, 0);
  if (colon < n) {
    list.fBoundary = TimeBoundary(true);
    PronounceInteger(token, ObRangeMake(colon + 1, n - colon - 1), list, 0, 0);
  }
  list.fBoundary = TimeBoundary(false);
}

void SLPronouncerImpl::PronounceDimensions(SLToken* token, SLTokenList& list) {
  if (!token) return;
  long n = token->TextLength();
  // 8x10 gives a Numeric 8, the row for BY and a Numeric 10. An empty stretch beside an x yields
  // no piece.
  for (long start = 0; start < n;) {
    long end = start;
    while (end < n && token->Char(end) != 'x') ++end;
    if (end > start) list.push_back(Piece(token, SLToken::kNumeric, start, end - start, 0));
    if (end < n) AppendRow(kRowBy, list, token->fLocation + end, 1);
    // After the last piece end equals n, so start becomes n + 1 and the loop ends.
    start = end + 1;
  }
  list.fBoundary = NumericBoundary(false);
}

void SLPronouncerImpl::PronounceLegalSection(SLToken* token, SLTokenList& list) {
  if (!token) return;
  long n = token->TextLength();
  long i = 0;
  while (i < n && IsDigit(token->Char(i))) ++i;
  // 401(k): FOUR OH ONE K.
  if (i > 0) list.push_back(Piece(token, SLToken::kNumeric, 0, i, i == 3 ? (unsigned)SLToken::kWantAltPron : 0u));
  // Each round takes one bracketed part. In 401(k), i is 3 at the opening bracket, the piece is
  // the one character at 4, and i moves on to 6. A part with no closing bracket runs to the end of
  // the text.
  while (i < n) {
    long start = i + 1;  // the "(" says nothing
    long end = start;
    while (end < n && token->Char(end) != ')') ++end;
    if (end > start) {
      // The first character alone decides the type: (2) becomes Numeric and (k) becomes LTRL.
      unsigned char type = IsDigit(token->Char(start)) ? SLToken::kNumeric : SLToken::kLTRL;
      list.push_back(Piece(token, type, start, end - start, 0));
    }
    i = end + 1;
  }
}

void SLPronouncerImpl::PronounceGeoLoc(SLToken* token, SLTokenList& list, SLDissecter::GeoLocInfo const& geo) {
  if (!token) return;
  // The flag turns minutes and seconds into feet and inches, unless there are trailing digits.
  bool feetAndInches = (token->fFlags & SLToken::kWantAltPron) && geo.fTrailingDigits.length == 0;
  if (geo.fDegrees.length > 0) {
    list.push_back(Piece(token, SLToken::kNumeric, geo.fDegrees.location, geo.fDegrees.length, 0));
    AppendUnit(SymbolByKey(kRowDegree), list, !geo.fDegreesIsOne, Source(token, geo.fDegreesSymbol));
    // Degrees without minutes end the reading here; seconds and trailing digits are not looked at.
    if (geo.fMinutes.length == 0) return;
  }
  if (geo.fMinutes.length > 0) {
    list.push_back(Piece(token, SLToken::kNumeric, geo.fMinutes.location, geo.fMinutes.length, 0));
    AppendUnit(SymbolByKey(feetAndInches ? kRowFoot : kRowMinute), list, !geo.fMinutesIsOne,
               Source(token, geo.fMinutesSymbol));
  }
  if (geo.fSeconds.length > 0) {
    list.push_back(Piece(token, SLToken::kNumeric, geo.fSeconds.location, geo.fSeconds.length, 0));
    AppendUnit(SymbolByKey(feetAndInches ? kRowInch : kRowSecond), list, !geo.fSecondsIsOne,
               Source(token, geo.fSecondsSymbol));
  }
  if (geo.fTrailingDigits.length > 0)
    list.push_back(Piece(token, SLToken::kNumeric, geo.fTrailingDigits.location, geo.fTrailingDigits.length, 0));
}

void SLPronouncerImpl::PronounceDottedNumber(SLToken* token, SLTokenList& list,
                                             SLDissecter::DottedNumberInfo const& dotted) {
  if (!token) return;
  list.fBoundary = NumericBoundary(true);
  // An address reads DOT, a version number POINT.
  unsigned long separator =
      (token->fFlags & SLToken::kWantAltPron) && !dotted.fHasLargeField ? (unsigned long)kRowDot : kRowPoint;
  for (size_t k = 0; k < dotted.fFields.size(); ++k) {
    ObRange field = dotted.fFields[k];
    unsigned int flags = SLToken::kPartOfURL | (field.length == 3 ? SLToken::kWantAltPron : 0u);
    SLToken* number = Piece(token, SLToken::kNumeric, field.location, field.length, flags);
    list.push_back(number);
    if (k + 1 < dotted.fFields.size()) {
      list.fBoundary = URLBoundary(kURLBndDot);
      list.fEmphasis = SLEmph::kMinus;
      AppendRow(separator, list, token->fLocation + dotted.fFields[k + 1].location - 1, 1);
    } else {
      // The last field's emphasis is set on the token itself after the push, while the separator's
      // goes through the list's pending mark.
      number->fEmphasis = SLEmph::kEqual;
    }
  }
  list.fBoundary = NumericBoundary(true);
}

void SLPronouncerImpl::PronouncePhoneNumber(SLToken* token, SLTokenList& list) {
  if (!token) return;
  list.fBoundary = NumericBoundary(true);
  long n = token->TextLength();
  long digits = 0;
  for (long i = 0; i < n; ++i) {
    unsigned short c = token->Char(i);
    long position = token->fLocation + i;
    if (SLChar::IsLetter(c)) {
      // 1-800-FLOWERS: the letters are spelled.
      AppendCharacterSpelling(c, list, position, 1, false);
      list.fBoundary = SLBnd::kAgglomerated;
    } else if (IsDigit(c)) {
      // 800 reads EIGHT HUNDRED at the start or after a single digit, as in 1-800. Later in the
      // number it is read digit by digit.
      if (digits <= 1 && c == '8' && i + 2 < n && token->Char(i + 1) == '0' && token->Char(i + 2) == '0') {
        AppendRow(kRowDigit + 8, list, position, 1);
        list.fBoundary = SLBnd::kAgglomerated;
        AppendRow(kRowHundred, list, position + 1, 2);
        list.fBoundary = NumericBoundary(false);
        // Skips the two zeros that HUNDRED covers; the loop's own step passes the 8.
        i += 2;
        digits += 3;
      } else {
        AppendRow(kRowDigit + (unsigned long)(c - '0'), list, position, 1);
        // The next digit joins on tightly unless a character such as a hyphen replaces this mark
        // first, so 555-1234 breaks at the hyphen.
        list.fBoundary = SLBnd::kAgglomerated;
        ++digits;
      }
    } else if (c == '+') {
      AppendRow(kRowCountryCode, list, position, 1);
    } else {
      list.fBoundary = NumericBoundary(false);
    }
  }
  list.fBoundary = NumericBoundary(true);
}
