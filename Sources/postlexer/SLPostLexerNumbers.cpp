// Numbers in running text: cardinals, ordinals and years, numbers with units
// or suffixes attached (5kg, 10th, 1960s) or written as the next word (5 km),
// fractions, numeric bullets, dotted numbers and the simple number kinds.
#include <cstring>
#include <vector>

#include "SLBnd.h"
#include "SLChar.h"
#include "SLDissecter.h"
#include "SLPOSEng.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLSymbolRowsEng.h"

using namespace SLTokenTests;

namespace {

bool IsYear(const SLDissecter::NumInfo& info) {
  return info.fIntegerPart.length == 4 && info.fIntegerValue >= 1100 && info.fIntegerValue <= 2099;
}

// Denominators read as a fraction when written with a slash: small ones and
// the binary steps of measuring in inches. Others (24/7, 9/11) are left to
// be read as two numbers.
bool IsFractionDenominator(uint64_t d) { return (d >= 2 && d <= 10) || d == 12 || d == 16 || d == 32 || d == 64 || d == 100; }

bool IsWholeNumber(const SLToken* t, const SLDissecter::NumInfo& info) {
  return info.fIntegerPart.length == t->TextLength() && info.fFractionPart.length == 0 &&
         info.fExponentPart.length == 0 && info.fLeadingZeros == 0;
}

bool IsSlash(const SLToken* t) {
  return t && t->fType == SLToken::kPunct && t->TextLength() == 1 && t->Char(0) == '/';
}


// The length of the ordinal suffix of a number (4th: 2), 0 for a plain
// number, -1 for letters that are no ordinal suffix.
long OrdinalSuffixLength(SLPostLexerImpl& pl, SLToken* d) {
  if (!HasFlag(d, SLToken::kHasUnits)) return 0;
  SLDissecter::UnitInfo unit;
  pl.fDissecter->DissectUnit(d, &unit);
  const unsigned long from = (unsigned long)unit.fUnitPart.location;
  const SLSymbol* s = pl.FindUnit(d, from, from + (unsigned long)unit.fUnitPart.length, kSLKeyUnit);
  if (unit.fDashBeforeUnit || !s || !s->fText || s->fText[0] != '@' ||
      unit.fUnitPart.location + unit.fUnitPart.length != d->TextLength())
    return -1;
  return unit.fUnitPart.length;
}

// 1/2, 3/10: a proper fraction written with a slash is read as one, with the
// denominator as a (plural) ordinal: ONE HALF, THREE TENTHS.
bool IsSlashFraction(SLPostLexerImpl& pl, SLToken* t, unsigned long slashAt, SLDissecter::NumInfo* numerator,
                                      SLDissecter::NumInfo* denominator) {
  if (!t || t->fType != SLToken::kNumeric ||
      HasFlag(t, SLToken::kHasUnits | SLToken::kForceOrdinal | SLToken::kWhiteSpaceAfter | SLToken::kPartOfURL))
    return false;
  SLToken* slash = pl.Peek(slashAt);
  if (!IsSlash(slash) || HasFlag(slash, SLToken::kWhiteSpaceAfter) || slash->fLocation != t->fLocation + t->fLength)
    return false;
  SLToken* d = pl.Peek(slashAt + 1);
  if (!d || d->fType != SLToken::kNumeric || HasFlag(d, SLToken::kForceOrdinal) ||
      d->fLocation != slash->fLocation + slash->fLength)
    return false;
  const long suffix = OrdinalSuffixLength(pl, d);
  if (suffix < 0) return false;
  if (!HasFlag(d, SLToken::kWhiteSpaceAfter)) {
    // 1/2/3 and 1/2.5 are something else.
    SLToken* after = pl.Peek(slashAt + 2);
    if (after && (after->fType == SLToken::kPunct && (IsSlash(after) || First(after) == '.') &&
                  pl.Peek(slashAt + 3) && pl.Peek(slashAt + 3)->fType == SLToken::kNumeric))
      return false;
  }
  pl.fDissecter->DissectNumber(t, ObRangeMake(0, t->TextLength()), numerator);
  pl.fDissecter->DissectNumber(d, ObRangeMake(0, d->TextLength() - suffix), denominator);
  const uint64_t n = numerator->fIntegerValue, den = denominator->fIntegerValue;
  if (!IsWholeNumber(t, *numerator) || denominator->fIntegerPart.length != d->TextLength() - suffix ||
      denominator->fLeadingZeros != 0 || n < 1)
    return false;
  // 2/4th: a denominator written as an ordinal makes any fraction.
  if (suffix > 0) return den >= 2;
  // 7/4: an improper fraction of a small denominator, below two.
  return IsFractionDenominator(den) && (n < den || (den <= 8 && n < 2 * den));
}

// Takes the unit's word (words tokens, with a period after it) from the
// lookahead and appends the unit's reading over its range; the reading keeps
// the white space after the word.
void TakeUnitWordReading(SLPostLexerImpl& pl, const SLSymbol* unit, unsigned long words, bool plural,
                         SLTokenList& list) {
  unsigned whiteSpace = 0;
  const ObRange range = pl.TakeUnitWord(true, &whiteSpace, words);
  pl.AppendFullUnit(unit, list, range, plural, nullptr, 0);
  if (!list.empty()) list.back()->fFlags |= whiteSpace;
}

// A unit written as the word after a number that is read already (3/4 cup,
// 120/80 mmHg), a unit that is also a common word excepted.
void AppendUnitWordAfter(SLPostLexerImpl& pl, SLTokenList& list, bool plural) {
  unsigned long words = 1;
  const SLSymbol* unit = pl.FindUnitWord(0, &words);
  if (!unit || !pl.IsUnitText(unit) || unit->fText[0] == '!') return;
  TakeUnitWordReading(pl, unit, words, plural, list);
}

// The scales ratings are given on (4.5/5, 8.5/10, 3.8/4.0).
bool IsRatingScale(uint64_t top) { return top == 4 || top == 5 || top == 10 || top == 20 || top == 100; }

// Blood pressure is written systolic over diastolic (120/80, 135/85).
constexpr uint64_t kLowestSystolic = 70, kHighestSystolic = 250;
constexpr uint64_t kLowestDiastolic = 40, kHighestDiastolic = 150;

// Two numbers around a slash that make no fraction: a rating with a decimal
// before the slash (4.5/5: OUT OF), and a blood pressure (120/80: ONE TWENTY
// OVER EIGHTY). False, with nothing taken, for any other pair.
bool ReadSlashPair(SLPostLexerImpl& pl, SLToken* t, SLTokenList& list) {
  SLToken* slash = pl.Peek(0);
  SLToken* d = slash ? pl.Peek(1) : nullptr;
  if (!d || HasFlag(t, SLToken::kHasUnits | SLToken::kWhiteSpaceAfter | SLToken::kPartOfURL) || !IsSlash(slash) ||
      HasFlag(slash, SLToken::kWhiteSpaceAfter) || slash->fLocation != t->fLocation + t->fLength ||
      d->fType != SLToken::kNumeric || HasFlag(d, SLToken::kHasUnits) || d->fLocation != slash->fLocation + 1)
    return false;
  SLToken* after = pl.Peek(2);
  if (!HasFlag(d, SLToken::kWhiteSpaceAfter) && after && after->fType == SLToken::kPunct && IsSlash(after))
    return false;  // 1.5/2/3 is something else
  SLDissecter::NumInfo first, second;
  pl.fDissecter->DissectNumber(t, ObRangeMake(0, t->TextLength()), &first);
  pl.fDissecter->DissectNumber(d, ObRangeMake(0, d->TextLength()), &second);
  if (second.fLeadingZeros != 0 || second.fExponentPart.length != 0 || first.fExponentPart.length != 0) return false;
  // A rating is no higher than its scale; 10.1000/182 names a document.
  const bool rating = first.fFractionPart.length > 0 && first.fFractionPart.location > 0 &&
                      IsRatingScale(second.fIntegerValue) && first.fIntegerValue < second.fIntegerValue;
  if (!rating && !IsWholeNumber(d, second)) return false;
  const uint64_t high = first.fIntegerValue, low = second.fIntegerValue;
  const bool pressure = !rating && IsWholeNumber(t, first) && first.fLeadingZeros == 0 &&
                        high >= kLowestSystolic && high <= kHighestSystolic && low >= kLowestDiastolic &&
                        low <= kHighestDiastolic && low < high;
  if (!rating && !pressure) return false;
  const unsigned long pairs = SLPronouncer::kPronounceDigitPlusTwo;
  pl.fPronouncer->PronounceNumber(t, list, first, pressure ? pairs : 0ul, 0);
  pl.fPronouncer->AppendSymbol(pl.GenerateSymbol(rating ? "OUT OF" : "OVER", kSLSymbolAnyPOS, 0, 0), list,
                               slash->fLocation, 1);
  pl.fPronouncer->PronounceNumber(d, list, second, pressure && d->TextLength() == 3 ? pairs : 0ul, 0);
  const unsigned spaceAfter = d->fFlags & SLToken::kWhiteSpaceAfter;
  if (!list.empty()) list.back()->fFlags |= spaceAfter;
  pl.DropToken(pl.Take(0));
  pl.DropToken(pl.Take(0));
  pl.DropToken(t);
  if (pressure && spaceAfter) AppendUnitWordAfter(pl, list, true);  // 120/80 mmHg
  return true;
}

// The words after a number glued to "m" that make it metres, not the
// minutes the letter stands for first. A distance of sport before its noun
// (the 100m sprint) reads as one, singular; a length (5m long) or what is
// measured (5m of cable, unless a word of waiting came before: took 5m of
// it) in the plural.
enum class LengthUse { kNone, kBeforeNoun, kPlural };
LengthUse LengthWordUse(const std::string& upper, bool afterDuration) {
  static const char* const kNouns[] = {"SPRINT",     "RACE",         "DASH",      "HURDLES", "RELAY", "FREESTYLE",
                                       "BACKSTROKE", "BREASTSTROKE", "BUTTERFLY", "MEDLEY",  "POOL"};
  static const char* const kLengths[] = {"LONG", "WIDE", "HIGH", "TALL", "DEEP", "AWAY", "ABOVE", "BELOW", "ACROSS"};
  for (const char* w : kNouns)
    if (upper == w) return LengthUse::kBeforeNoun;
  for (const char* w : kLengths)
    if (upper == w) return LengthUse::kPlural;
  return upper == "OF" && !afterDuration ? LengthUse::kPlural : LengthUse::kNone;
}

// A whole number glued to "s" counts seconds after a word of waiting or taking
// (wait 5s, every 10s); a year stays the decade (after 1960s).
bool CountsSeconds(const SLPostLexerImpl& pl, const SLDissecter::NumInfo& info, const SLDissecter::UnitInfo& unit) {
  return pl.fPrevCuesDuration && !unit.fDashBeforeUnit && !IsYear(info);
}

// 5kg, 10th, 1960s, 50ish. False when no suffix or unit reads the letters.
bool HandleNumberWithUnits(SLPostLexerImpl& pl, SLToken* t, SLToken* next, bool sign, SLTokenList& list) {
  SLDissecter::UnitInfo unit;
  pl.fDissecter->DissectUnit(t, &unit);
  const unsigned long from = (unsigned long)unit.fUnitPart.location;
  const unsigned long to = from + (unsigned long)unit.fUnitPart.length;
  if (to <= from || to > Length(t)) return false;
  char modifier = 0;
  const SLSymbol* modifierUnit = nullptr;
  if (!HasFlag(t, SLToken::kWhiteSpaceAfter)) modifierUnit = pl.FindUnitModifier(next, next ? pl.Peek(1) : nullptr, &modifier);

  const SLSymbol* s = nullptr;
  LengthUse length = LengthUse::kNone;
  if (modifier == 0 && (!unit.fDashBeforeUnit || to - from == 1)) {
    if (to - from == 1 && IsCapital(t->Char((long)from))) {
      // A single capital is no unit: 5A is a number and a letter.
      SLToken* letter = pl.NewToken(SLToken::kLTRL, t->fFlags & SLToken::kWhiteSpaceAfter);
      letter->SetTokenRange(t, ObRangeMake((long)from, 1));
      long cut = (long)from;
      if (unit.fDashBeforeUnit && cut > 0) --cut;
      t->RemoveRange(ObRangeMake(cut, t->TextLength() - cut));
      t->fFlags &= ~(SLToken::kWhiteSpaceAfter | SLToken::kHasUnits);
      pl.PushFront(letter);
      pl.PushFront(t);
      return true;
    }
    s = pl.FindUnit(t, from, to, kSLKeyUnit);
    if (!s && to - from == 1) s = pl.FindUnit(t, from, to, kSLKeyCaseUnit);
    const bool letterM = s && to - from == 1 && t->Char((long)from) == 'm';
    if (letterM && pl.fPrevCuesLength) length = LengthUse::kPlural;  // he ran 100m
    if (letterM && HasFlag(t, SLToken::kWhiteSpaceAfter) && next && next->fType == SLToken::kAlpha) {
      const LengthUse use = LengthWordUse(pl.Transcribe(next, SLPostLexerImpl::kFoldUpper), pl.fPrevCuesDuration);
      if (use != LengthUse::kNone) length = use;
    }
    if (length != LengthUse::kNone) s = pl.FindUnit(t, from, to, kSLKeyCaseUnit);
  } else {
    s = pl.FindUnit(t, from, to, kSLKeyCaseUnit);
    if (!s) s = pl.FindUnit(t, from, to, kSLKeyUnit);
    if (!s && unit.fDashBeforeUnit) s = pl.FindCommonCountable(t, from);
  }
  if (!s || !s->fText) return false;

  const std::string text = s->fText;
  unsigned long flags = HasFlag(t, SLToken::kForceOrdinal) ? (unsigned long)SLPronouncer::kPronounceOrdinal : 0ul;
  enum { kUnitWord, kOrdinal, kMorph, kPlural } kind = kUnitWord;
  if (text[0] == '@') {
    kind = kOrdinal;
    if (text.size() > 1 && text[1] >= '0' && text[1] <= '9') {
      const long numberEnd = unit.fNumberPart.location + unit.fNumberPart.length;
      if (numberEnd <= 0 || t->Char(numberEnd - 1) != (unsigned short)text[1]) return false;
    }
    flags = SLPronouncer::kPronounceOrdinal;
    const size_t plus = text[1] >= '0' && text[1] <= '9' ? 2 : 1;
    if (text.size() > plus && text[plus] == '+') flags |= SLPronouncer::kPronouncePlural;
  } else if (text == "-") {
    kind = kMorph;
  } else if (text[0] == '+') {
    kind = kPlural;
    flags |= SLPronouncer::kPronouncePlural;
  }
  SLDissecter::NumInfo info;
  pl.fDissecter->DissectNumber(t, unit.fNumberPart, &info);
  if (kind == kPlural && (info.fFractionPart.length > 0 || CountsSeconds(pl, info, unit))) {
    // 9.58s: a number with a decimal has no plural (NINE POINT FIVE EIGHTS),
    // nor one after a word of waiting or taking (wait 5s); the letter is the
    // unit it also stands for, or nothing to read here.
    s = pl.FindUnit(t, from, to, kSLKeyCaseUnit);
    if (!s || !pl.IsUnitText(s) || HasFlag(t, SLToken::kForceOrdinal)) return false;
    kind = kUnitWord;
  }
  if ((kind == kOrdinal || kind == kPlural || HasFlag(t, SLToken::kForceOrdinal)) &&
      (unit.fDashBeforeUnit || info.fExponentPart.length > 0))
    return false;

  if (kind == kUnitWord) {
    // 1.0s: a number with a decimal takes the plural, even when it is one.
    const bool plural = (!info.fIsOne || info.fFractionPart.length > 0) && !unit.fDashBeforeUnit &&
                        length != LengthUse::kBeforeNoun;
    pl.fPronouncer->PronounceNumber(t, list, info, 0, 0);
    pl.AppendFullUnit(s, list, ObRangeMake(t->fLocation + (long)from, (long)(to - from)), plural, modifierUnit,
                      modifier);
  } else if (kind == kPlural && !(flags & SLPronouncer::kPronounceOrdinal) &&
             !(pl.fBehavior & kSLBehaviorTimeAsNumber) && !sign && unit.fNumberPart.length == 4 && IsYear(info)) {
    pl.fPronouncer->PronounceYear(t, list, info.fIntegerPart, flags, to - from);
  } else {
    pl.fPronouncer->PronounceNumber(t, list, info, flags, to - from);
    if (kind == kMorph && !list.empty()) {
      SLToken* last = list.back();
      pl.AppendMorph(last, t->Text() + from, t->Text() + to);
      last->fFlags &= ~SLToken::kHasLookup;
      last->fFlags |= SLToken::kAssembled;
      last->fClassified = 0;
    }
  }
  if (!list.empty()) list.back()->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
  pl.DropToken(t);
  return true;
}

// Whether a unit's text begins with the given word (FOOT|FEET, !INCH).
bool UnitReads(const SLSymbol* unit, const char* word) {
  return unit && unit->fText && std::strncmp(unit->fText, word, std::strlen(word)) == 0;
}

// 6 ft 2 in: after the feet, a number and the inch word are the inches,
// though "in" after a number alone stays a word (5 in the box).
void ReadInchesAfterFeet(SLPostLexerImpl& pl, SLTokenList& list) {
  SLToken* n = pl.Peek(0);
  SLToken* w = n ? pl.Peek(1) : nullptr;
  if (!w || n->fType != SLToken::kNumeric || HasFlag(n, SLToken::kHasUnits) || !HasFlag(n, SLToken::kWhiteSpaceAfter) ||
      w->fType != SLToken::kAlpha)
    return;
  const SLSymbol* inch = pl.FindUnit(w, 0, Length(w), kSLKeyUnit);
  if (!UnitReads(inch, "!INCH")) return;
  SLToken* number = pl.Take(0);
  SLDissecter::NumInfo info;
  pl.fDissecter->DissectNumber(number, ObRangeMake(0, number->TextLength()), &info);
  pl.fPronouncer->PronounceNumber(number, list, info, 0, 0);
  TakeUnitWordReading(pl, inch, 1, !info.fIsOne, list);
  pl.DropToken(number);
}

// An abbreviated magnitude, in lower case so that 9 MN stays a state code:
// bn, mn, tn (a magnitude written out is read as its word). Null for others.
const SLSymbol* MagnitudeAbbreviation(SLPostLexerImpl& pl, SLToken* t, unsigned long from, unsigned long to) {
  constexpr unsigned long kLongestAbbreviation = 2;
  if (to <= from || to - from > kLongestAbbreviation || !SLChar::IsLower(t->Char((long)from))) return nullptr;
  return pl.FindUnit(t, from, to, kSLKeyMagnitudeWord);
}

// The number in t's range `number`, then the magnitude over source range
// `at`; t is deleted and the last word takes `whiteSpace`.
void ReadNumberAndMagnitude(SLPostLexerImpl& pl, SLToken* t, ObRange number, const SLSymbol* magnitude, ObRange at,
                            unsigned whiteSpace, SLTokenList& list) {
  SLDissecter::NumInfo info;
  pl.fDissecter->DissectNumber(t, number, &info);
  pl.fPronouncer->PronounceNumber(t, list, info, 0, 0);
  pl.fPronouncer->AppendSymbol(magnitude, list, at.location, at.length);
  if (!list.empty()) list.back()->fFlags |= whiteSpace;
  pl.DropToken(t);
}

// 3.2 bn, 40 mn: a number and an abbreviated magnitude with no unit after it
// (a currency before the number reads the pair itself). False, with nothing
// made, when next is no such abbreviation.
bool ReadMagnitudeAbbreviation(SLPostLexerImpl& pl, SLToken* t, SLToken* next, SLTokenList& list) {
  const SLSymbol* magnitude =
      next->fType == SLToken::kAlpha ? MagnitudeAbbreviation(pl, next, 0, Length(next)) : nullptr;
  if (!magnitude) return false;
  SLToken* word = pl.Take(0);
  ReadNumberAndMagnitude(pl, t, ObRangeMake(0, t->TextLength()), magnitude,
                         ObRangeMake(word->fLocation, word->fLength), word->fFlags & SLToken::kWhiteSpaceAfter, list);
  pl.DropToken(word);
  return true;
}

// 3.2bn: the same written against the number.
bool ReadGluedMagnitude(SLPostLexerImpl& pl, SLToken* t, SLTokenList& list) {
  SLDissecter::UnitInfo unit;
  pl.fDissecter->DissectUnit(t, &unit);
  const unsigned long from = (unsigned long)unit.fUnitPart.location;
  const unsigned long to = from + (unsigned long)unit.fUnitPart.length;
  if (unit.fDashBeforeUnit || to > Length(t)) return false;
  const SLSymbol* magnitude = MagnitudeAbbreviation(pl, t, from, to);
  if (!magnitude) return false;
  ReadNumberAndMagnitude(pl, t, unit.fNumberPart, magnitude, ObRangeMake(t->fLocation + (long)from, (long)(to - from)),
                         t->fFlags & SLToken::kWhiteSpaceAfter, list);
  return true;
}

// 5 kg, 5 in.: a unit written as a separate word.
bool HandleUnitWord(SLPostLexerImpl& pl, SLToken* t, SLToken* next, SLTokenList& list) {
  if (pl.fBehavior & kSLBehaviorSpellAbbrev) return false;
  if (HasFlag(t, SLToken::kWhiteSpaceAfter) && HasFlag(t, SLToken::kNonFinal) && next->TextLength() == 1)
    return false;
  // 100 million kg: a magnitude word between the number and its unit.
  const SLSymbol* magnitude = next->fType == SLToken::kAlpha && HasFlag(next, SLToken::kWhiteSpaceAfter)
                                  ? pl.FindUnit(next, 0, Length(next), kSLKeyMagnitudeWord)
                                  : nullptr;
  unsigned long words = 1;
  const unsigned long at = magnitude ? 1 : 0;
  const SLSymbol* s = pl.FindUnitWord(at, &words);
  if (!s || !pl.IsUnitText(s)) return ReadMagnitudeAbbreviation(pl, t, next, list);
  SLToken* last = pl.Peek(at + words - 1);
  char modifier = 0;
  const SLSymbol* modifierUnit = nullptr;
  if (!HasFlag(last, SLToken::kWhiteSpaceAfter))
    modifierUnit = pl.FindUnitModifier(pl.Peek(at + words), pl.Peek(at + words + 1), &modifier);
  if (modifier == 0 && s->fText[0] == '!') {
    SLToken* after = pl.Peek(at + words);
    if (after && after->fType != SLToken::kPunct) return false;  // 5 in the box
  }
  SLDissecter::NumInfo info;
  pl.fDissecter->DissectNumber(t, ObRangeMake(0, t->TextLength()), &info);
  pl.fPronouncer->PronounceNumber(t, list, info, 0, 0);
  if (magnitude) {
    SLToken* word = pl.Take(0);
    pl.fPronouncer->AppendSymbol(magnitude, list, word->fLocation, word->fLength);
    pl.DropToken(word);
  }
  unsigned whiteSpace = 0;
  const ObRange range = pl.TakeUnitWord(modifier == 0, &whiteSpace, words);
  // 1.0 s: a number with a decimal takes the plural, even when it is one.
  pl.AppendFullUnit(s, list, range, magnitude || !info.fIsOne || info.fFractionPart.length > 0, modifierUnit,
                    modifier);
  if (!list.empty() && modifier == 0) list.back()->fFlags |= whiteSpace;
  if (modifier == 0 && whiteSpace && UnitReads(s, "FOOT")) ReadInchesAfterFeet(pl, list);
  pl.DropToken(t);
  return true;
}

// A part of a number's text read by value (09: OH NINE, 30: THIRTY).
void PronouncePart(SLPostLexerImpl& pl, SLToken* t, ObRange part, SLTokenList& list) {
  SLToken piece(SLToken::kNumeric, 0);
  piece.SetTokenRange(t, part);
  SLDissecter::NumInfo info;
  pl.fDissecter->DissectNumber(&piece, ObRangeMake(0, piece.TextLength()), &info);
  pl.fPronouncer->PronounceNumber(&piece, list, info, 0, 0);
}

// 0900 hrs, 1530 hours: a time of the twenty-four-hour clock before the
// word for hours is said as its hours and minutes (OH NINE HUNDRED HOURS,
// FIFTEEN THIRTY HOURS). Whole hours without a leading zero (1500 hours)
// may be a duration and keep their reading as a number.
bool ReadClockHours(SLPostLexerImpl& pl, SLToken* t, SLToken* next, SLTokenList& list) {
  constexpr long kDigits = 4;
  constexpr unsigned kHours = 24, kMinutes = 60;
  if (t->TextLength() != kDigits || HasFlag(t, SLToken::kHasUnits) || next->fType != SLToken::kAlpha) return false;
  for (long i = 0; i < kDigits; ++i)
    if (!SLChar::IsDigit(t->Char(i))) return false;
  const unsigned hour = (unsigned)((t->Char(0) - '0') * 10 + (t->Char(1) - '0'));
  const unsigned minute = (unsigned)((t->Char(2) - '0') * 10 + (t->Char(3) - '0'));
  if (hour >= kHours || minute >= kMinutes || (t->Char(0) != '0' && minute == 0)) return false;
  // Only a clock time asks what the word after it is (1990 the ... does not).
  unsigned long words = 1;
  const SLSymbol* unit = pl.FindUnitWord(0, &words);
  const bool hoursWord = pl.Transcribe(next, SLPostLexerImpl::kFoldUpper) == "HOURS";
  if (!hoursWord && !UnitReads(unit, "HOUR")) return false;
  // 00 of the hour is ZERO, 09 OH NINE.
  PronouncePart(pl, t, hour == 0 ? ObRangeMake(1, 1) : ObRangeMake(0, 2), list);
  list.fBoundary = SLBnd::kProhibited;
  if (minute == 0)
    pl.fPronouncer->AppendSymbol(pl.fPronouncer->SymbolByKey(kRowHundred), list, t->fLocation + 2, 2);
  else
    PronouncePart(pl, t, ObRangeMake(2, 2), list);
  if (!hoursWord) {
    TakeUnitWordReading(pl, unit, words, true, list);
  } else if (!list.empty()) {
    list.back()->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
  }
  pl.DropToken(t);
  return true;
}

// 3.5x faster, 10x: a number with an x after it is a factor, TIMES.
bool ReadTimesFaster(SLPostLexerImpl& pl, SLToken* t, SLTokenList& list) {
  SLDissecter::UnitInfo unit;
  pl.fDissecter->DissectUnit(t, &unit);
  if (unit.fDashBeforeUnit || unit.fUnitPart.length != 1 || t->Char(unit.fUnitPart.location) != 'x') return false;
  // 2.9x-1 names a series of versions.
  SLToken* next = pl.Peek(0);
  if (!HasFlag(t, SLToken::kWhiteSpaceAfter) && next && (next->fType != SLToken::kPunct || SLChar::IsHyphen(First(next))))
    return false;
  SLDissecter::NumInfo info;
  pl.fDissecter->DissectNumber(t, unit.fNumberPart, &info);
  pl.fPronouncer->PronounceNumber(t, list, info, 0, 0);
  pl.fPronouncer->AppendSymbol(pl.GenerateSymbol("TIMES", kSLSymbolAnyPOS, 0, 0), list,
                               t->fLocation + unit.fUnitPart.location, 1);
  if (!list.empty()) list.back()->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
  pl.DropToken(t);
  return true;
}

// 1980 s: the plural of a decade written with a stray space, not seconds.
bool ReadDecadeApart(SLPostLexerImpl& pl, SLToken* t, SLToken* next, SLTokenList& list) {
  if (next->TextLength() != 1 || next->Char(0) != 's' || t->TextLength() != 4 || t->Char(3) != '0') return false;
  SLDissecter::NumInfo info;
  pl.fDissecter->DissectNumber(t, ObRangeMake(0, 4), &info);
  if (!IsYear(info) || info.fIntegerPart.length != 4) return false;
  SLToken* s = pl.Take(0);
  t->fLength = s->fLocation + s->fLength - t->fLocation;
  pl.fPronouncer->PronounceYear(t, list, info.fIntegerPart, SLPronouncer::kPronouncePlural, 0);
  if (!list.empty()) list.back()->fFlags |= s->fFlags & SLToken::kWhiteSpaceAfter;
  pl.DropToken(s);
  pl.DropToken(t);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Numbers with units, unit words and groups

// A percent sign, a unit or suffix, a unit word or a thousands separator
// after the number. False, with nothing taken, when there is none.
bool SLPostLexerImpl::ReadMeasuredNumber(SLToken* t, SLTokenList& list) {
  SLToken* next = Peek(0);
  const bool attached = !HasFlag(t, SLToken::kWhiteSpaceAfter);
  const bool punct = next && next->fType == SLToken::kPunct && attached;
  const bool sign = punct && (next->TextLength() == 0 || First(next) == '%' || First(next) == '+');
  const bool word = next && !attached &&
                    (next->fType == SLToken::kAlpha || next->fType == SLToken::kLTRL || next->fType == SLToken::kAlphaNum);
  if (sign && First(next) == '%' && !HasFlag(next, SLToken::kWhiteSpaceAfter))
    SplitAttachedMinus(1, next->fLocation + next->fLength);
  if (next && next->fType == SLToken::kNumeric && !HasFlag(t, SLToken::kHasUnits)) {
    MarkDecimalRange(t);
    next = Peek(0);
  }

  if (HasFlag(t, SLToken::kHasUnits)) {
    if (HandleNumberWithUnits(*this, t, next, sign, list) || ReadGluedMagnitude(*this, t, list) ||
        ReadTimesFaster(*this, t, list))
      return true;
    SLDissecter::UnitInfo unit;
    fDissecter->DissectUnit(t, &unit);
    SLDissecter::NumInfo info;
    fDissecter->DissectNumber(t, unit.fNumberPart, &info);
    t->fType = info.fFractionPart.length > 0 ? SLToken::kURL : SLToken::kAlphaNum;
    t->fFlags &= ~SLToken::kHasUnits;
    PushFront(t);
    return true;
  }
  if (word && (ReadDecadeApart(*this, t, next, list) || ReadClockHours(*this, t, next, list))) return true;
  if (!HasFlag(t, SLToken::kForceOrdinal) && (word || (punct && First(next) == '#')) &&
      HandleUnitWord(*this, t, next, list))
    return true;
  const SLSymbol* separator = fPronouncer->SymbolByKey(kRowThousandsSeparator);
  if (!HasFlag(t, SLToken::kProhibitThousandsSeparators) && punct && separator && separator->fText &&
      First(next) == (unsigned char)separator->fText[0] && !HasFlag(next, SLToken::kWhiteSpaceAfter)) {
    HandleThousandsSeparators(t, kSLKeyUnit);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Telephone numbers the scanner split into signed numbers

// +1-212-555-0147: a number with a plus sign followed, without a space, by
// two or more groups that start with a dash is one telephone number again.
bool SLPostLexerImpl::JoinDashedGroups(SLToken* t) {
  if (t->TextLength() < 2 || t->Char(0) != '+' || HasFlag(t, SLToken::kWhiteSpaceAfter | SLToken::kHasUnits))
    return false;
  unsigned long groups = 0;
  long end = t->fLocation + t->fLength;
  for (SLToken* g = Peek(0); g; g = Peek(groups)) {
    const long n = g->TextLength();
    if (g->fType != SLToken::kNumeric || n < 2 || !SLChar::IsHyphen(g->Char(0)) || g->fLocation != end ||
        HasFlag(g, SLToken::kHasUnits))
      break;
    for (long i = 1; i < n; ++i)
      if (!SLChar::IsDigit(g->Char(i))) return false;
    ++groups;
    end = g->fLocation + g->fLength;
    if (HasFlag(g, SLToken::kWhiteSpaceAfter)) break;
  }
  if (groups < 2) return false;
  for (unsigned long i = 0; i < groups; ++i) {
    SLToken* g = Take(0);
    t->AppendToken(g);
    DropToken(g);
  }
  t->SetType(SLToken::kPhoneNum);
  PushFront(t);
  return true;
}

namespace {

bool AllDigits(const SLToken* t) {
  for (long i = 0; i < t->TextLength(); ++i)
    if (!SLChar::IsDigit(t->Char(i))) return false;
  return t->TextLength() > 0;
}

}  // namespace

// 020 7946 0958, 01632 960123: a national number written as the British
// write it, a trunk zero and its area code, then groups apart by one space,
// ten or eleven digits in all, is one telephone number read group by group.
bool SLPostLexerImpl::JoinSpacedGroups(SLToken* t) {
  constexpr long kShortestArea = 3, kLongestArea = 5, kShortestGroup = 3, kLongestGroup = 6;
  constexpr long kFewestDigits = 10, kMostDigits = 11;
  constexpr unsigned long kMostGroups = 2;
  const long n = t->TextLength();
  if (n < kShortestArea || n > kLongestArea || t->Char(0) != '0' || !AllDigits(t) ||
      !HasFlag(t, SLToken::kWhiteSpaceAfter) || HasFlag(t, SLToken::kHasUnits | SLToken::kPartOfURL))
    return false;
  long digits = n;
  unsigned long groups = 0;
  SLToken* last = t;
  while (digits < kFewestDigits && groups < kMostGroups) {
    SLToken* g = Peek(groups);
    if (!g || g->fType != SLToken::kNumeric || !HasFlag(last, SLToken::kWhiteSpaceAfter) ||
        g->fLocation != last->fLocation + last->fLength + 1 || g->TextLength() < kShortestGroup ||
        g->TextLength() > kLongestGroup || !AllDigits(g) || HasFlag(g, SLToken::kHasUnits))
      return false;
    digits += g->TextLength();
    ++groups;
    last = g;
  }
  if (digits < kFewestDigits || digits > kMostDigits) return false;
  // The text is the source's: digits and the spaces that pause between groups.
  std::vector<unsigned short> text(t->Text(), t->Text() + n);
  for (unsigned long i = 0; i < groups; ++i) {
    SLToken* g = Take(0);
    text.push_back(' ');
    text.insert(text.end(), g->Text(), g->Text() + g->TextLength());
    t->fLength = g->fLocation + g->fLength - t->fLocation;
    t->fFlags = (t->fFlags & ~SLToken::kWhiteSpaceAfter) | (g->fFlags & SLToken::kWhiteSpaceAfter);
    DropToken(g);
  }
  t->SetText(text.data(), (long)text.size());
  t->SetType(SLToken::kPhoneNum);
  PushFront(t);
  return true;
}

// ---------------------------------------------------------------------------
// Plain numbers

namespace {

// The word of an operator sign between two numbers, or null: x between
// measures is BY (2 x 4), and TIMES in an equation (5 x 4 = 20) as the
// multiplication signs are; a minus, a star or a slash written apart is an
// operator only in an equation (10 - 3 = 7).
const char* OperatorWord(const SLToken* sign, bool equation) {
  if (sign->TextLength() != 1) return nullptr;
  const bool apart = HasFlag(sign, SLToken::kWhiteSpaceAfter);
  switch (sign->Char(0)) {
    case 'x':
    case 'X': return sign->fType == SLToken::kAlpha && apart ? (equation ? "TIMES" : "BY") : nullptr;
    case 0x00D7:
    case 0x22C5: return "TIMES";
    case 0x00F7: return "DIVIDED BY";
    case '-':
    case 0x2212: return equation && apart ? "MINUS" : nullptr;
    case '*': return equation && apart ? "TIMES" : nullptr;
    case '/': return equation ? "DIVIDED BY" : nullptr;
    default: return nullptr;
  }
}

// An operator sign after a number and before another one is read as a word;
// the sign leaves the lookahead.
void ReadOperatorAfter(SLPostLexerImpl& pl, SLTokenList& list) {
  SLToken* sign = pl.Peek(0);
  SLToken* operand = sign ? pl.Peek(1) : nullptr;
  if (!operand || operand->fType != SLToken::kNumeric || sign->fType == SLToken::kNumeric) return;
  SLToken* after = pl.Peek(2);
  const bool equation = after && First(after) == '=';
  const char* word = OperatorWord(sign, equation);
  if (!word) return;
  pl.fPronouncer->AppendSymbol(pl.GenerateSymbol(word, kSLSymbolAnyPOS, 0, 0), list, sign->fLocation, sign->fLength);
  pl.DropToken(pl.Take(0));
}

}  // namespace

// A cardinal, an ordinal or a year; a fraction after it hears AND, an
// operator before another number its word.
void SLPostLexerImpl::ReadPlainNumber(SLToken* t, SLTokenList& list) {
  SLToken* next = Peek(0);
  const bool attached = !HasFlag(t, SLToken::kWhiteSpaceAfter);
  const bool punct = next && next->fType == SLToken::kPunct && attached;
  const bool sign = punct && (next->TextLength() == 0 || First(next) == '%' || First(next) == '+');
  SLDissecter::NumInfo info;
  fDissecter->DissectNumber(t, ObRangeMake(0, t->TextLength()), &info);
  unsigned long flags = HasFlag(t, SLToken::kForceOrdinal) ? (unsigned long)SLPronouncer::kPronounceOrdinal : 0ul;
  if (next && !HasFlag(t, SLToken::kPartOfURL) && next->fType == SLToken::kAlpha)
    next->fFlags |= SLToken::kNumberBefore;
  if (next && attached && next->fType == SLToken::kFraction && info.fFractionPart.length == 0 &&
      info.fExponentPart.length == 0)
    next->fFlags |= SLToken::kWantAltPron;
  if (HasFlag(t, SLToken::kWantAltPron)) flags |= SLPronouncer::kPronounceDigitPlusTwo;
  SLDissecter::NumInfo numerator, denominator;
  if (next && !attached && info.fFractionPart.length == 0 && info.fExponentPart.length == 0 &&
      IsSlashFraction(*this, next, 1, &numerator, &denominator))
    next->fFlags |= SLToken::kWantAltPron;  // 2 1/2: TWO AND A HALF
  // Digits that identify something (flight 1234, card ending 4421) are read
  // as two pairs when there are four, as a year is; five or more digit by digit.
  const bool pairs = HasFlag(t, SLToken::kWantAltPron) && t->TextLength() == 4 && info.fIntegerPart.length == 4;
  if (HasFlag(t, SLToken::kWantAltPron) && info.fIntegerPart.length >= 5 && info.fIntegerPart.length == t->TextLength()) {
    fPronouncer->PronounceDigits(t, info.fIntegerPart, list, 0, 0);
  } else if (pairs ||
             (t->TextLength() == 4 && flags == 0 && !(fBehavior & kSLBehaviorTimeAsNumber) && !sign && IsYear(info))) {
    fPronouncer->PronounceYear(t, list, info.fIntegerPart, 0, 0);
  } else {
    fPronouncer->PronounceNumber(t, list, info, flags, 0);
    if (sign && next && next->fBoundary == 0) list.fBoundary = SLBnd::kProhibited;
  }
  const bool slashNext = next && First(next) == '/';  // AppendPerUnit may take and delete next
  if (!HasFlag(t, SLToken::kWhiteSpaceAfter)) AppendPerUnit(list);
  if (HasFlag(t, SLToken::kWhiteSpaceAfter) || slashNext) ReadOperatorAfter(*this, list);
  DropToken(t);
}

namespace {

// 12/31, due 9/11: a month and a day with a slash that make no fraction are
// a date when the day can be no month, or a word before them tells of one.
bool ReadSlashedDate(SLPostLexerImpl& pl, SLToken* t, SLTokenList& list) {
  constexpr unsigned long kFirstDayNoMonth = 13;
  SLToken* slash = pl.Peek(0);
  SLToken* d = slash ? pl.Peek(1) : nullptr;
  if (!d || HasFlag(t, SLToken::kWantAltPron | SLToken::kForceOrdinal | SLToken::kPartOfURL) ||
      !pl.AppendSlashedMonth(t, slash, d, pl.Peek(2), pl.fPrevCuesDate ? 1 : kFirstDayNoMonth, list))
    return false;
  pl.DropToken(pl.Take(0));
  d->fFlags |= SLToken::kForceOrdinal;
  pl.DropToken(t);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Fractions

bool SLPostLexerImpl::HandleSlashFraction(SLToken* t, SLTokenList& list) {
  SLDissecter::NumInfo numerator, denominator;
  if (!IsSlashFraction(*this, t, 0, &numerator, &denominator))
    return ReadSlashPair(*this, t, list) || ReadSlashedDate(*this, t, list);
  SLToken* d = Peek(1);
  const bool plural = numerator.fIntegerValue != 1;
  if (HasFlag(t, SLToken::kWantAltPron)) {
    // After a whole number: TWO AND A HALF, TWO AND THREE QUARTERS.
    fPronouncer->AppendSymbol(GenerateSymbol(plural ? "AND" : "AND A", kSLSymbolAnyPOS, 0, 0), list, t->fLocation, 0);
    list.fBoundary = SLBnd::kProhibited;
  }
  if (!HasFlag(t, SLToken::kWantAltPron) || plural) fPronouncer->PronounceNumber(t, list, numerator, 0, 0);
  list.fBoundary = SLBnd::kProhibited;
  const long suffix = OrdinalSuffixLength(*this, d);
  if (suffix == 0 && (denominator.fIntegerValue == 2 || denominator.fIntegerValue == 4)) {
    const char* word =
        denominator.fIntegerValue == 2 ? (plural ? "HALVES" : "HALF") : (plural ? "QUARTERS" : "QUARTER");
    fPronouncer->AppendSymbol(GenerateSymbol(word, SLPOSEng::kNounMask, 0, 0), list, d->fLocation, d->fLength);
  } else {
    fPronouncer->PronounceNumber(d, list, denominator,
                                 SLPronouncer::kPronounceOrdinal | (plural ? SLPronouncer::kPronouncePlural : 0ul),
                                 (unsigned long)suffix);
  }
  const bool spaceAfter = HasFlag(d, SLToken::kWhiteSpaceAfter);  // d is deleted below
  if (!list.empty() && spaceAfter) list.back()->fFlags |= SLToken::kWhiteSpaceAfter;
  DropToken(Take(0));
  DropToken(Take(0));
  // 1 1/2 tsp, 3/4 cup: the unit after the fraction, plural after a mixed
  // number or above one.
  if (spaceAfter)
    AppendUnitWordAfter(*this, list,
                        HasFlag(t, SLToken::kWantAltPron) || numerator.fIntegerValue > denominator.fIntegerValue);
  DropToken(t);
  return true;
}

void SLPostLexerImpl::HandleFraction(SLToken* t) {
  SLTokenList list(TokenPool());
  const long start = t->fLocation;
  if (!fPronouncer) {
    t->SetType(SLToken::kLTRL);
    list.push_back(t);
    push_front(list);
    return;
  }
  const bool plural = (t->fFlags & SLToken::kWantAltPron) != 0;
  if (!(t->fFlags & SLToken::kHasUnits)) {
    // A unit written as the next word: 1/2 cup, ½ in.
    SLToken* next = Peek(0);
    const SLSymbol* unit = nullptr;
    char modifier = 0;
    const SLSymbol* modifierUnit = nullptr;
    if (next && next->fType == SLToken::kAlpha) {
      unit = FindUnit(next, 0, Length(next), kSLKeyCaseUnit);
      if (!unit) unit = FindUnit(next, 0, Length(next), kSLKeyUnit);
      if (unit && !(next->fFlags & SLToken::kWhiteSpaceAfter))
        modifierUnit = FindUnitModifier(Peek(1), Peek(2), &modifier);
      if (unit && (!unit->fText || (modifier == 0 && unit->fText[0] == '!' && Peek(1) &&
                                    Peek(1)->fType != SLToken::kPunct)))
        unit = nullptr;
      if (unit && unit->fText && (unit->fText[0] == '+' || unit->fText[0] == '-' || unit->fText[0] == '@'))
        unit = nullptr;
    }
    fPronouncer->PronounceFraction(t, list);
    if (unit) {
      unsigned whiteSpace = 0;
      const ObRange range = TakeUnitWord(modifier == 0, &whiteSpace);
      AppendFullUnit(unit, list, range, plural, modifierUnit, modifier);
      if (!list.empty() && modifier == 0) list.back()->fFlags |= whiteSpace;
    }
    DropToken(t);
    PlaceWords(list, start);
    push_front(list);
    return;
  }
  // Letters attached: ½kg, or a suffix such as ½-inch.
  SLDissecter::UnitInfo info;
  fDissecter->DissectUnit(t, &info);
  const unsigned long from = (unsigned long)info.fUnitPart.location;
  const unsigned long to = from + (unsigned long)info.fUnitPart.length;
  char modifier = 0;
  const SLSymbol* modifierUnit = nullptr;
  if (!(t->fFlags & SLToken::kWhiteSpaceAfter)) modifierUnit = FindUnitModifier(Peek(0), Peek(1), &modifier);
  const SLSymbol* unit = to > from ? FindUnit(t, from, to, kSLKeyCaseUnit) : nullptr;
  if (!unit && to > from) unit = FindUnit(t, from, to, kSLKeyUnit);
  SLToken* rest = nullptr;
  if (!unit || !unit->fText || unit->fText[0] == '+' || unit->fText[0] == '-' || unit->fText[0] == '@') {
    // The letters after the fraction (and a dash) are a word of their own.
    long cut = 1;
    if (t->TextLength() > 1 && SLChar::IsHyphen(t->Char(1))) cut = 2;
    if (cut < t->TextLength()) {
      rest = NewToken(SLToken::kAlpha, t->fFlags & SLToken::kWhiteSpaceAfter);
      rest->SetTokenRange(t, ObRangeMake(cut, t->TextLength() - cut));
      rest->fBoundary = SLBnd::kProhibited;
    }
    unit = nullptr;
  }
  const ObRange unitRange = ObRangeMake(t->fLocation + (long)from, (long)(to - from));
  fPronouncer->PronounceFraction(t, list);
  if (unit) AppendFullUnit(unit, list, unitRange, plural, modifierUnit, modifier);
  if (rest) list.push_back(rest);
  DropToken(t);
  PlaceWords(list, start);
  push_front(list);
}

// ---------------------------------------------------------------------------
// The other number-like kinds

void SLPostLexerImpl::HandleNumericBullet(SLToken* t, SLTokenList& list) {
  if (!fDissecter) return KeepLiteral(t, list);
  SLDissecter::NumericBulletInfo info;
  fDissecter->DissectNumericBullet(t, &info);
  SLToken* para = NewToken(SLToken::kPara, SLToken::kHasLookup);
  para->SetTokenRange(t, info.fIndent);
  list.push_back(para);
  if (info.fSymbol.length > 0) {
    SLToken* symbol = NewToken(SLToken::kLTRL, 0);
    symbol->SetTokenRange(t, info.fSymbol);
    list.push_back(symbol);
  }
  if (info.fNumber.length > 0) {
    SLToken* number = NewToken(info.fHasDecimal ? SLToken::kDottedNumbers : SLToken::kNumeric,
                                  SLToken::kWhiteSpaceAfter);
    number->SetTokenRange(t, info.fNumber);
    list.push_back(number);
  }
  const long start = t->fLocation;
  t->SetType(SLToken::kPunct);
  t->SetText(":");
  t->fLocation = start + info.fRest.location;
  t->fLength = info.fRest.length;
  list.push_back(t);
}

void SLPostLexerImpl::HandleDottedNumbers(SLToken* t, SLTokenList& list) {
  if (!fPronouncer || !fDissecter) return KeepLiteral(t, list);
  SLDissecter::DottedNumberInfo info;
  fDissecter->DissectDottedNumber(t, &info);
  if (!HasFlag(t, SLToken::kWhiteSpaceAfter)) SplitJoiningDash(t->fLocation + t->fLength);
  fPronouncer->PronounceDottedNumber(t, list, info);
  DropToken(t);
}

namespace {

// The words after a pair of numbers that make it a ratio or a result.
bool IsRatioWord(const std::string& upper) {
  static const char* const kWords[] = {"RATIO", "RATIOS", "ASPECT",  "ODDS", "MIX",    "MIXTURE", "SPLIT",
                                       "MAJORITY", "MARGIN", "VICTORY", "WIN", "DEFEAT", "LOSS"};
  for (const char* w : kWords)
    if (upper == w) return true;
  return false;
}

// A 3:1 ratio, 5:2 odds: the colon reads TO. False, with nothing made, for
// a pair before any other word (3:2 alone reads THREE TWO).
bool ReadRatio(SLPostLexerImpl& pl, SLToken* t, SLTokenList& list) {
  SLToken* n = pl.Peek(0);
  long colon = 0;
  while (colon < t->TextLength() && t->Char(colon) != ':') ++colon;
  if (!n || n->fType != SLToken::kAlpha || !HasFlag(t, SLToken::kWhiteSpaceAfter) || colon == 0 ||
      colon + 1 >= t->TextLength() || !IsRatioWord(pl.Transcribe(n, SLPostLexerImpl::kFoldUpper)))
    return false;
  SLToken* first = pl.NewToken(SLToken::kNumeric, 0);
  first->SetTokenRange(t, ObRangeMake(0, colon));
  list.push_back(first);
  pl.AppendRangeWord(list, t->fLocation + colon, 1);
  SLToken* second = pl.NewToken(SLToken::kNumeric, SLToken::kWhiteSpaceAfter);
  second->SetTokenRange(t, ObRangeMake(colon + 1, t->TextLength() - colon - 1));
  list.push_back(second);
  pl.DropToken(t);
  return true;
}

}  // namespace

void SLPostLexerImpl::HandleSimpleNumberKind(SLToken* t, SLTokenList& list) {
  if (!fPronouncer) return KeepLiteral(t, list);
  if (t->fType == SLToken::kNumericPair && (ReadRatio(*this, t, list) || ReadMapScale(t, list))) return;
  switch (t->fType) {
    case SLToken::kNumericPair: fPronouncer->PronounceNumericPair(t, list); break;
    case SLToken::kDimension: fPronouncer->PronounceDimensions(t, list); break;
    default: fPronouncer->PronounceLegalSection(t, list); break;
  }
  DropToken(t);
}
