// Numbers read as words: cardinals and ordinals with scale words, digit by
// digit readings, decimals and exponents, years, Roman numerals, vulgar
// fractions and amounts of money. Every word is a symbol row fetched by
// number; a digit at index i of a token's text stands at source position
// token start + i.
#include <cstring>
#include <string>

#include "SLBnd.h"
#include "SLChar.h"
#include "SLPronouncerImpl.h"
#include "SLSymbolRowsEng.h"

namespace {

// PronounceNumber and PronounceMoney choose the shape of a dissected number and leave its digits
// to PronounceInteger and PronounceDigits. PronounceInteger walks groups of three from the left
// through PronounceThreeDigits, which goes on to PronounceTwoDigits and PronounceOneDigit. The
// ordinal flag and trailing, the count of extra source characters the number covers after its
// digits, are meant for the last word, so calls for earlier words pass zero. A group of zeros says
// nothing, which leaves the value zero to PronounceInteger. As the list holds pending marks,
// fBoundary is set before the append it is meant for.
bool IsDigit(unsigned short c) { return c >= '0' && c <= '9'; }

// The part of a token's text that a range may address.
ObRange Clip(SLToken* token, ObRange range) {
  // With five characters of text, a range at -1 of length 3 becomes 0, length 2, and one at 3 of
  // length 4 becomes 3, length 2. Callers index the text directly and rely on this.
  long n = token->TextLength();
  if (range.location < 0) {
    range.length += range.location;
    range.location = 0;
  }
  if (range.location > n) range.location = n;
  if (range.length < 0) range.length = 0;
  if (range.location + range.length > n) range.length = n - range.location;
  return range;
}

// Any other character counts as 0, which keeps the row arithmetic within the ten digits.
char Digit(unsigned short c) { return IsDigit(c) ? (char)c : '0'; }

}  // namespace

// The digit is an offset from the first cardinal or ordinal row. The word also covers the trailing
// characters, so FIFTH for 5th, with trailing 2, spans three. Anything but a digit appends
// nothing.
void SLPronouncerImpl::PronounceOneDigit(char d, long position, SLTokenList& list, unsigned long flags,
                                         unsigned long trailing) {
  if (d < '0' || d > '9') return;
  unsigned long row = ((flags & kPronounceOrdinal) ? kRowOrdinalDigit : kRowDigit) + (unsigned long)(d - '0');
  AppendRow(row, list, position, (long)trailing + 1);
}

void SLPronouncerImpl::PronounceTwoDigits(char t, char u, long position, SLTokenList& list, unsigned long flags,
                                          unsigned long trailing) {
  bool ordinal = (flags & kPronounceOrdinal) != 0;
  if (t == '0') {
    // 00 is silent, so a caller that needs ZERO must say it itself.
    if (u == '0') return;
    list.fBoundary = SLBnd::kProhibited;
    PronounceOneDigit(u, position + 1, list, flags, trailing);
  } else if (t == '1') {
    // Ten to nineteen are one word with u as the row offset: 12 takes the third teen row and
    // covers both digits.
    AppendRow((ordinal ? kRowOrdinalTeen : kRowTeen) + (unsigned long)(u - '0'), list, position, (long)trailing + 2);
  } else if (u == '0' && ordinal) {
    // A round ordinal such as 30th is a single word, at offset 1 because the tens rows start at
    // twenty.
    AppendRow(kRowOrdinalTens + (unsigned long)(t - '2'), list, position, (long)trailing + 2);
  } else {
    // THIRTY FOUR: two words, never one hyphenated word.
    AppendRow(kRowTens + (unsigned long)(t - '2'), list, position, u == '0' ? (long)trailing + 2 : 1);
    // The unit ends the number, so it takes the ordinal and the trailing length: in 34th THIRTY
    // covers one character and FOURTH three.
    if (u != '0') {
      list.fBoundary = SLBnd::kProhibited;
      PronounceOneDigit(u, position + 1, list, flags, trailing);
    }
  }
}

void SLPronouncerImpl::PronounceThreeDigits(char h, char t, char u, long position, SLTokenList& list,
                                            unsigned long flags, unsigned long trailing) {
  // With nothing after the hundreds digit, HUNDRED or HUNDREDTH is the last word and covers both
  // zeros plus trailing. Otherwise HUNDRED covers no characters and the ordinal passes to the tens
  // or units.
  bool round = t == '0' && u == '0';
  if (h >= '1' && h <= '9') {
    AppendRow(kRowDigit + (unsigned long)(h - '0'), list, position, 1);
    list.fBoundary = SLBnd::kProhibited;
    if ((flags & kPronounceOrdinal) && round)
      AppendRow(kRowHundredth, list, position + 1, (long)trailing + 2);
    else
      AppendRow(kRowHundred, list, position + 1, round ? (long)trailing + 2 : 0);
  }
  if (t != '0')
    PronounceTwoDigits(t, u, position + 1, list, flags, trailing);
  else if (u != '0')
    PronounceOneDigit(u, position + 2, list, flags, trailing);
}

// Works in stages that move i forward and shrink n: signs, a code with a leading zero, stripped
// zeros, the digit-plus-two form, short numbers, then scale groups and the last three digits.
// Several stages return early, so their order decides which reading wins.
void SLPronouncerImpl::PronounceInteger(SLToken* token, ObRange range, SLTokenList& list, unsigned long flags,
                                        unsigned long trailing) {
  if (!token) return;
  range = Clip(token, range);
  const unsigned short* text = token->Text();
  long base = token->fLocation;
  long i = range.location;
  long n = range.length;

  // Signs.
  for (; n > 0; ++i, --n) {
    unsigned long row = 0;
    if (text[i] == '-') row = kRowMinus;
    if (text[i] == '+') row = kRowPlus;
    if (text[i] == '#') row = kRowPound;
    // Row 0 means the character is no sign. The loop also stops at a sign for which the symbol
    // table has no row.
    if (!row || !SymbolByKey(row)) break;
    AppendRow(row, list, base + i, 1);
  }

  // A leading zero makes a code: read digit by digit.
  if (n > 0 && text[i] == '0' && !(flags & kPronounceValue)) {
    // OH can replace the first zero alone, and not before another zero: 05 is OH FIVE, 007 is ZERO
    // ZERO SEVEN. Longer codes such as 012 need kPronounceLeadingOh for it.
    bool oh = n >= 2 && text[i + 1] != '0' &&
              ((flags & kPronounceLeadingOh) || (n == 2 && !(flags & kPronounceNoOh)));
    for (long k = 0; k < n; ++k) {
      unsigned short c = text[i + k];
      if (!IsDigit(c)) continue;
      AppendRow(k == 0 && oh ? kRowOh : kRowDigit + (unsigned long)(c - '0'), list, base + i + k, 1);
    }
    return;
  }
  // Reached with a leading zero under kPronounceValue. 007 leaves n at 1, and 000 leaves n at 0,
  // which is handled further down.
  while (n > 0 && text[i] == '0') {
    ++i;
    --n;
  }

  // 401 reads FOUR OH ONE and 415 FOUR FIFTEEN. 400 is excluded and goes on to FOUR HUNDRED.
  if ((flags & kPronounceDigitPlusTwo) && n == 3 && !(text[i + 1] == '0' && text[i + 2] == '0')) {
    char h = Digit(text[i]), t = Digit(text[i + 1]), u = Digit(text[i + 2]);
    // FOUR OH ONE: only the last word takes the ordinal and the trailing length.
    PronounceOneDigit(h, base + i, list, 0, 0);
    if (t == '0') {
      AppendRow(kRowOh, list, base + i + 1, 1);
      PronounceOneDigit(u, base + i + 2, list, flags, trailing);
    } else {
      PronounceTwoDigits(t, u, base + i + 1, list, flags, trailing);
    }
    return;
  }

  if (n == 0) {
    // After stripping, i - 1 is the last zero, which the word ZERO covers. PronounceNumber sets
    // kPronounceNoZero to keep this silent before a decimal point.
    if (!(flags & kPronounceNoZero)) PronounceOneDigit('0', base + i - 1, list, flags, trailing);
    return;
  }
  if (n == 1) {
    PronounceOneDigit(Digit(text[i]), base + i, list, flags, trailing);
    return;
  }
  if (n == 2) {
    PronounceTwoDigits(Digit(text[i]), Digit(text[i + 1]), base + i, list, flags, trailing);
    return;
  }

  bool separators = (flags & kPronounceSeparators) != 0;
  // The stride from group to group: three digits, plus one character for the separator when there
  // is one.
  long g = separators ? 4 : 3;
  // (n - 1) / g is the scale of the leading group. Without separators 36 digits give 11, the last
  // scale with a word, and 37 give 12.
  if (n > 3 && (n - 1) / g > 11) {
    // Past the largest scale word the value cannot be said: read the digits.
    PronounceDigits(token, ObRangeMake(i, n), list, flags, trailing);
    return;
  }
  bool saidScale = false;
  bool saidSomething = false;
  // One round per group above the last three digits. For 1234567, s is 2 and size 1, giving ONE
  // MILLION with rest 6; then s is 1 and size 3, giving the 234 thousands with rest 3, which ends
  // the loop.
  while (n >= 4) {
    long s = (n - 1) / g;
    long size = n % g == 0 ? 3 : n % g;
    if (size > 3) size = 3;
    char d[3] = {'0', '0', '0'};
    for (long k = 0; k < size; ++k) d[3 - size + k] = Digit(text[i + k]);
    // Set back by the missing digits so that PronounceThreeDigits, which places the unit at
    // position + 2, lands on the real character. A lone 1 at base has its group start at base - 2.
    long groupPosition = base + i - (3 - size);
    i += size;
    long separatorIndex = i;
    if (separators && i < range.location + range.length) ++i;
    // Characters left after this group and its separator: 1,234,567 has s 2, hence 4 * 2 - 1 = 7
    // for 234,567.
    long rest = g * s - (separators ? 1 : 0);
    if (i + rest > range.location + range.length) rest = range.location + range.length - i;
    // A group of zeros is skipped along with its scale word, so 1,000,005 has no THOUSAND.
    if (d[0] != '0' || d[1] != '0' || d[2] != '0') {
      // No ordinal or trailing here, since a scale word follows and takes them if it is the last
      // word.
      PronounceThreeDigits(d[0], d[1], d[2], groupPosition, list, 0, 0);
      // Looks ahead for a nonzero digit to learn whether this group's scale word ends the number.
      bool laterDigit = false;
      for (long k = 0; k < rest && !laterDigit; ++k) laterDigit = text[i + k] >= '1' && text[i + k] <= '9';
      list.fBoundary = SLBnd::kProhibited;
      if (!laterDigit) {
        // TWO MILLION: one scale word covers all the trailing zeros.
        unsigned long row = ((flags & kPronounceOrdinal) ? kRowHundredth : kRowHundred) + (unsigned long)s;
        AppendRow(row, list, base + i, rest + (long)trailing);
        return;
      }
      // With separators the scale word is tied to the separator's own character; without them it
      // covers nothing.
      if (separators)
        AppendRow(kRowHundred + (unsigned long)s, list, base + separatorIndex, 1);
      else
        AppendRow(kRowHundred + (unsigned long)s, list, base + i, 0);
      saidScale = true;
      // One to nineteen thousand run on into the rest, as in 12,345. From twenty thousand up, or
      // after a higher scale, a boundary follows, as in 25,300.
      if (saidSomething || s > 1 || d[0] != '0' || d[1] >= '2') list.fBoundary = NumericBoundary(false);
      saidSomething = true;
    }
    n = rest;
    if (n < 4) break;
  }

  // The last three digits.
  char h = n >= 3 ? Digit(text[i]) : '0';
  // Tens and units are taken from the right end and missing places count as 0, so a remainder
  // shorter than three digits still lines up; p is where the hundreds digit stands or would stand.
  char t = n >= 2 ? Digit(text[i + n - 2]) : '0';
  char u = n >= 1 ? Digit(text[i + n - 1]) : '0';
  long p = base + i + n - 3;
  // A round remainder such as the 500 of 1500 goes to PronounceThreeDigits, which lets the last
  // word cover the zeros and take the ordinal.
  if (t == '0' && u == '0') {
    PronounceThreeDigits(h, '0', '0', p, list, flags, trailing);
    return;
  }
  if (h != '0') {
    AppendRow(kRowDigit + (unsigned long)(h - '0'), list, p, 1);
    list.fBoundary = SLBnd::kProhibited;
    // The words that only join the digits' words sit, without characters
    // of their own, right after the hundreds digit.
    AppendRow(kRowHundred, list, p + 1, 0);
    // 305 gets this row between HUNDRED and FIVE, while 345 goes straight on to FORTY.
    if (t == '0') AppendRow(kRowN, list, p + 1, 0);
  } else if (saidScale && t == '0') {
    // The same joining row after a scale word when hundreds and tens are both 0, as in 1005.
    AppendRow(kRowN, list, p + 1, 0);
  }
  PronounceTwoDigits(t, u, p + 1, list, flags, trailing);
}

void SLPronouncerImpl::PronounceDigits(SLToken* token, ObRange range, SLTokenList& list, unsigned long flags,
                                       unsigned long trailing) {
  if (!token) return;
  range = Clip(token, range);
  const unsigned short* text = token->Text();
  long n = range.length;
  for (long k = 0; k < n; ++k) {
    unsigned short c = text[range.location + k];
    if (!IsDigit(c)) continue;
    // A single digit left over after full groups stays with the group before it: 1234567 is read
    // 123, then 4567 without a break.
    bool loneLast = k % 3 == 0 && k == n - 1;
    if (k > 0 && k % 3 == 0 && !loneLast) list.fBoundary = NumericBoundary(false);
    // A digit that repeats the one at the same place of the group before is
    // said without accent: 555 555.
    bool repeats = k >= 3 && !loneLast && text[range.location + k - 3] == c;
    // Set for each digit, since a later digit must not inherit the reduced accent of a repeated
    // one.
    list.fEmphasis = repeats ? SLEmph::kMinus : SLEmph::kEqual;
    long position = token->fLocation + range.location + k;
    // The last digit takes the ordinal and the trailing length; those before it are plain
    // cardinals covering one character.
    if (k == n - 1)
      PronounceOneDigit((char)c, position, list, flags, trailing);
    else
      AppendRow(kRowDigit + (unsigned long)(c - '0'), list, position, 1);
  }
}

void SLPronouncerImpl::PronounceNumber(SLToken* token, SLTokenList& list, SLDissecter::NumInfo const& info,
                                       unsigned long flags, unsigned long trailing) {
  if (!token) return;
  bool separators = info.fHasThousandsSeparators;
  bool fraction = info.fFractionPart.length > 0;
  bool exponent = info.fExponentPart.length > 0;
  // A bare 1000000 is still read by value and 1000001 becomes a literal, while 1,000,001 is read
  // by value because of its separators.
  if (info.fIntegerPart.length > (separators ? 30 : 20) || info.fExponentPart.length > 5 ||
      (!separators && !fraction && !exponent && info.fIntegerValue >= 1000001)) {
    // Too long to be read by value: spelled later as a literal.
    SLToken* literal = list.NewToken(SLToken::kLTRL, token->fFlags & SLToken::kWhiteSpaceAfter);
    literal->SetText(token->Text(), token->TextLength());
    literal->fLocation = token->fLocation;
    literal->fLength = token->fLength;
    list.std::list<SLToken*>::push_back(literal);  // the pending marks wait for the next word
    return;
  }
  unsigned long f = flags;
  if (separators) f |= kPronounceSeparators;
  // The digit-by-digit reading of a leading zero ignores the ordinal flag and trailing, so a
  // number with either must be read by value: 05th has to become FIFTH.
  if (fraction || exponent || (flags & (kPronounceOrdinal | kPronouncePlural)) || trailing) f |= kPronounceValue;
  // The token's own marks go to its first word, so they are set before anything is appended.
  list.fBoundary = token->fBoundary;
  list.fEmphasis = token->fEmphasis;

  if (fraction) {
    // 0.5 and .5 both start with POINT.
    PronounceInteger(token, info.fIntegerPart, list, f | kPronounceNoZero, 0);
    // The mark before POINT grows with the number: none for 3.14, NumericBoundary(false) for 25.5
    // or 3.14159, NumericBoundary(true) for 25000.5.
    if (info.fIntegerValue >= 20001)
      list.fBoundary = NumericBoundary(true);
    else if (info.fIntegerValue > 20 || info.fFractionPart.length >= 5)
      list.fBoundary = NumericBoundary(false);
    AppendRow(kRowPoint, list, token->fLocation + info.fFractionPart.location - 1, 1);
    PronounceDigits(token, info.fFractionPart, list, f, trailing);
  } else if (flags & kPronounceTheOf) {
    // THE and OF have no characters in the source, hence the zero location and length.
    AppendRow(kRowThe, list, 0, 0);
    PronounceInteger(token, info.fIntegerPart, list, f, trailing);
    AppendRow(kRowOf, list, 0, 0);
  } else {
    PronounceInteger(token, info.fIntegerPart, list, f, trailing);
  }

  bool plural = (flags & kPronouncePlural) != 0;
  if (exponent) {
    list.fBoundary = NumericBoundary(info.fIntegerValue > 20000);
    AppendRow(kRowTimesTenToThe, list, token->fLocation + info.fExponentPart.location - 1, 1);
    ObRange e = info.fExponentPart;
    // A plus sign is passed over in silence, while a minus stays in the range and PronounceInteger
    // says MINUS.
    if (e.location < token->TextLength() && token->Char(e.location) == '+') {
      ++e.location;
      --e.length;
    }
    // By value, so an exponent written 05 is five; whether it is an ordinal is up to the language.
    unsigned long ef = kPronounceValue | (flags & kPronouncePlural) | (ExponentIsOrdinal() ? (unsigned long)kPronounceOrdinal : 0ul);
    PronounceInteger(token, e, list, ef, 0);
  }
  // The plural goes on the last word appended, so this has to come after the digits and the
  // exponent.
  if (plural && !list.empty()) MakePlural(list.back());
  // Small plain numbers such as 12 or 5.5 leave no boundary behind, so the next word follows
  // directly; 1000 and 3.14 do.
  if (!(info.fIntegerValue <= 999 && info.fFractionPart.length < 2 && !exponent))
    list.fBoundary = NumericBoundary(false);
}

void SLPronouncerImpl::PronounceYear(SLToken* token, SLTokenList& list, ObRange range, unsigned long flags,
                                     unsigned long trailing) {
  if (!token) return;
  // Four characters are taken from the start of the range, whatever length it gives. Fewer, or one
  // that is no digit, send the text to PronounceInteger.
  ObRange r = Clip(token, ObRangeMake(range.location, 4));
  const unsigned short* text = token->Text();
  bool fourDigits = r.length == 4;
  for (long k = 0; fourDigits && k < 4; ++k) fourDigits = IsDigit(text[r.location + k]);
  if (!fourDigits) {
    PronounceInteger(token, r, list, flags & (kPronounceOrdinal | kPronouncePlural), trailing);
    return;
  }
  char a = (char)text[r.location], b = (char)text[r.location + 1];
  char c = (char)text[r.location + 2], d = (char)text[r.location + 3];
  long p = token->fLocation + r.location;
  long tail = (long)trailing;
  // A zero in second place picks the THOUSAND form, so 1066 reads ONE THOUSAND SIXTY SIX. In 2000
  // THOUSAND covers the three zeros plus trailing.
  if (b == '0') {
    // 2005: TWO THOUSAND FIVE.
    AppendRow(kRowDigit + (unsigned long)(a - '0'), list, p, 1);
    AppendRow(kRowThousand, list, p + 1, c == '0' && d == '0' ? tail + 3 : 1);
    if (!(c == '0' && d == '0')) PronounceTwoDigits(c, d, p + 2, list, 0, trailing);
  } else {
    // Other years are read as two pairs: 1987 is NINETEEN EIGHTY SEVEN, and 1900 is NINETEEN
    // HUNDRED with HUNDRED covering the last two zeros.
    PronounceTwoDigits(a, b, p, list, 0, 0);
    if (c == '0' && d == '0') {
      AppendRow(kRowHundred, list, p + 2, tail + 2);
    } else if (c == '0') {
      // 1905: NINETEEN OH FIVE.
      AppendRow(kRowOh, list, p + 2, 1);
      AppendRow(kRowDigit + (unsigned long)(d - '0'), list, p + 3, tail + 1);
    } else {
      PronounceTwoDigits(c, d, p + 2, list, 0, trailing);
    }
  }
  // 1980s becomes NINETEEN EIGHTIES: the plural falls on the last word, which already covers the s
  // through trailing.
  if ((flags & kPronouncePlural) && !list.empty()) MakePlural(list.back());
}

void SLPronouncerImpl::PronounceRoman(SLToken* token, ObRange range, unsigned long value, SLTokenList& list,
                                      unsigned long flags, unsigned long trailing) {
  if (!token) return;
  if (token->fFlags & SLToken::kDynasticOrdinal) AppendRow(kRowThe, list, 0, 0);
  // The value is read from its digits in a scratch token: the numeral's own
  // text stays as written.
  std::string digits = std::to_string(value);
  SLToken scratch(SLToken::kNumeric, 0);
  scratch.SetText(digits.c_str());
  scratch.fLocation = token->fLocation;
  // The words are collected apart from the caller's list because their positions refer to the
  // scratch digits and must be rewritten first.
  SLTokenList words(list.Pool());
  PronounceInteger(&scratch, ObRangeMake(0, scratch.TextLength()), words, flags, trailing);
  while (!words.empty()) {
    SLToken* word = words.front();
    words.pop_front();
    word->fFlags |= SLToken::kAllCaps;
    // The word is already popped, so an empty list marks the last one. It alone covers the
    // numeral: XXIV gives TWENTY with no characters and FOUR with four plus trailing.
    if (words.empty()) {
      word->fLocation = token->fLocation;
      word->fLength = range.length + (long)trailing;
    } else {
      word->fLocation = 0;
      word->fLength = 0;
    }
    list.push_back(word);
  }
}

void SLPronouncerImpl::PronounceFraction(SLToken* token, SLTokenList& list) {
  if (!token || token->TextLength() == 0) return;
  bool afterNumber = (token->fFlags & SLToken::kWantAltPron) != 0;
  if (afterNumber) AppendRow(kRowAnd, list, 0, 0);
  std::string key;
  // The fraction character itself, as UTF-8, is the key into the symbol table.
  SLChar::PushUTF8(key, token->Char(0));
  SLSymbol const* symbol = Symbol(key.c_str());
  if (!symbol) return;
  // A copy, so that switching to the reading after the semicolon leaves the symbol table's row
  // unchanged.
  SLSymbol form = *symbol;
  const char* secondary = std::strchr(symbol->fText, ';');
  // AND A HALF after a whole number, ONE HALF alone.
  if (afterNumber && secondary) form.fText = secondary + 1;
  AppendSymbol(&form, list, token->fLocation, 1);
}

void SLPronouncerImpl::PronounceMoney(SLSymbol const* currency, SLToken* currencyToken, SLToken* numberToken,
                                      SLDissecter::NumInfo& info, SLSymbol const* magnitude, ObRange magnitudeRange,
                                      SLTokenCapitalization capitalization, SLTokenList& list) {
  if (!numberToken) return;
  ObRange currencyRange = currencyToken ? ObRangeMake(currencyToken->fLocation, currencyToken->fLength)
                                        : ObRangeMake(0, 0);
  // This changes the caller's info, and the PronounceNumber call below depends on it to leave out
  // the POINT.
  if (!info.fFractionNonZero) info.fFractionPart.length = 0;  // 5.00 reads like 5
  bool separators = info.fHasThousandsSeparators;
  const char* subUnit = currency && currency->fText ? std::strchr(currency->fText, ';') : nullptr;
  // Two fraction digits select the sub-unit form: 5.25 has cents, while 5.5 reads FIVE POINT FIVE
  // DOLLARS. A magnitude or exponent rules it out, and so does an integer part past the length at
  // which PronounceNumber makes a literal.
  if (subUnit && info.fFractionPart.length == 2 && !magnitude && info.fExponentPart.length == 0 &&
      info.fIntegerPart.length <= (separators ? 30 : 20)) {
    // FIVE DOLLARS AND TWENTY FIVE CENTS.
    bool mainSaid = info.fIntegerValue != 0;
    // 0.25 skips the main unit and reads TWENTY FIVE CENTS; the currency sign's characters then go
    // to the sub-unit.
    if (mainSaid) {
      PronounceInteger(numberToken, info.fIntegerPart, list, kPronounceValue | (separators ? (unsigned long)kPronounceSeparators : 0ul),
                       0);
      AppendUnit(currency, list, info.fIntegerValue != 1, currencyRange);
      list.fBoundary = NumericBoundary(false);
      // AND is tied to the character just before the fraction digits.
      AppendRow(kRowUnitAnd, list, numberToken->fLocation + info.fFractionPart.location - 1, 1);
    }
    // By value, so 5.05 ends in FIVE CENTS and not OH FIVE.
    PronounceInteger(numberToken, info.fFractionPart, list, kPronounceValue, 0);
    SLSymbol sub = *currency;
    sub.fText = subUnit + 1;
    AppendUnit(&sub, list, !info.fFractionIsOne, mainSaid ? ObRangeMake(0, 0) : currencyRange);
  } else {
    PronounceNumber(numberToken, list, info, kPronounceValue, 0);
    if (magnitude) {
      // Collected separately so that the capitalization reaches the first word of the magnitude
      // and not a word already in the list.
      SLTokenList words(list.Pool());
      AppendUnit(magnitude, words, false, magnitudeRange);
      if (!words.empty()) words.front()->SetCapitalization(capitalization);
      for (SLToken* word : words) list.push_back(word);
    }
    // A magnitude makes the currency plural even after one: ONE MILLION DOLLARS.
    AppendUnit(currency, list, magnitude != nullptr || !info.fIsOne, currencyRange);
  }
  list.fBoundary = NumericBoundary(false);
}
