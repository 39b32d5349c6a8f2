// Numbers in running text: cardinals, ordinals, years, numbers with units or
// suffixes, thousands groups, mixed letters and digits, Roman numerals and
// the number-like token kinds the scanner finds.
#include "SLBnd.h"
#include "SLChar.h"
#include "SLDictLookup.h"
#include "SLDissecter.h"
#include "SLPOSEng.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLTag.h"

using namespace SLTokenTests;

namespace {

bool IsYear(const SLDissecter::NumInfo& info) {
  return info.fIntegerPart.length == 4 && info.fIntegerValue >= 1100 && info.fIntegerValue <= 2099;
}

const unsigned long kRowThousands = 207;
const unsigned long kRowTo = 215;

}  // namespace

// ---------------------------------------------------------------------------
// HandleNumber

void SLPostLexerImpl::HandleNumber(SLToken* t, SLTokenList& list) {
  if ((fBehavior & 0x20) || !fPronouncer || !fDissecter) {
    if (HasPossessive(t)) {
      SLToken* s = Take(0);
      t->AppendToken(s);
      delete s;
    }
    t->SetType(SLToken::kLTRL);
    PushFront(t);
    return;
  }
  if (HasFlag(t, SLToken::kElapsedSymbol)) {
    HandleElapsedSymbol(t, list);
    return;
  }
  if (!HasFlag(t, SLToken::kHasUnits) && IsHouseNumber(t)) {
    t->SetType(SLToken::kLTRL);
    PushFront(t);
    return;
  }
  if (HandleTokenInDictionary(t) || HandleURLInSymbols(t, list)) return;
  if (HandleClockHour(t, list) || HandleSlashFraction(t, list)) return;

  SLToken* next = Peek(0);
  const bool attached = !HasFlag(t, SLToken::kWhiteSpaceAfter);
  const bool punct = next && next->fType == SLToken::kPunct && attached;
  const bool sign = punct && (next->TextLength() == 0 || First(next) == '%' || First(next) == '+');
  const bool word = next && !attached && (next->fType == SLToken::kAlpha || next->fType == SLToken::kLTRL);
  if (sign && First(next) == '%' && !HasFlag(next, SLToken::kWhiteSpaceAfter))
    SplitAttachedMinus(1, next->fLocation + next->fLength);

  if (HasFlag(t, SLToken::kHasUnits)) {
    if (HandleNumberWithUnits(t, next, sign, list)) return;
    SLDissecter::UnitInfo unit;
    fDissecter->DissectUnit(t, &unit);
    SLDissecter::NumInfo info;
    fDissecter->DissectNumber(t, unit.fNumberPart, &info);
    t->fType = info.fFractionPart.length > 0 ? SLToken::kURL : SLToken::kAlphaNum;
    t->fFlags &= ~SLToken::kHasUnits;
    PushFront(t);
    return;
  }
  if (!HasFlag(t, SLToken::kForceOrdinal) && (word || (punct && First(next) == '#')) &&
      HandleUnitWord(t, next, list))
    return;
  const SLSymbol* separator = fPronouncer->SymbolByKey(kRowThousands);
  if (!HasFlag(t, SLToken::kProhibitThousandsSeparators) && punct && separator && separator->fText &&
      First(next) == (unsigned char)separator->fText[0] && !HasFlag(next, SLToken::kWhiteSpaceAfter)) {
    HandleThousandsSeparators(t, '#');
    return;
  }

  SLDissecter::NumInfo info;
  fDissecter->DissectNumber(t, ObRangeMake(0, t->TextLength()), &info);
  unsigned long flags = HasFlag(t, SLToken::kForceOrdinal) ? (unsigned long)SLPronouncer::kPronounceOrdinal : 0ul;
  if (next && !HasFlag(t, SLToken::kPartOfURL) && next->fType == SLToken::kAlpha) {
    next->fFlags |= SLToken::kNumberBefore;
    if (info.fIntegerValue >= 1 && info.fIntegerValue <= 32 && info.fFractionPart.length == 0) {
      if (const SLSymbol* month = FindUnit(next, 0, Length(next), '>')) {
        SLToken* m = Take(0);
        if (HandleMonthAbbr(month, m))
          flags = SLPronouncer::kPronounceOrdinal | SLPronouncer::kPronounceTheOf;
        else
          PushFront(m);
      }
    }
  }
  next = Peek(0);
  if (next && attached && next->fType == SLToken::kFraction && info.fFractionPart.length == 0 &&
      info.fExponentPart.length == 0)
    next->fFlags |= SLToken::kWantAltPron;
  if (HasFlag(t, SLToken::kWantAltPron)) flags |= SLPronouncer::kPronounceDigitPlusTwo;
  SLDissecter::NumInfo numerator, denominator;
  if (next && !attached && info.fFractionPart.length == 0 && info.fExponentPart.length == 0 &&
      IsSlashFraction(next, 1, &numerator, &denominator))
    next->fFlags |= SLToken::kWantAltPron;  // 2 1/2: TWO AND A HALF
  if (t->TextLength() == 4 && flags == 0 && !(fBehavior & 0x40) && !sign && IsYear(info)) {
    fPronouncer->PronounceYear(t, list, info.fIntegerPart, 0, 0);
  } else {
    fPronouncer->PronounceNumber(t, list, info, flags, 0);
    if (sign && next && next->fBoundary == 0) list.fBoundary = SLBnd::kProhibited;
  }
  delete t;
}

// The unit token has already been taken out: the period is first in the
// lookahead. A period with nothing after it, a paragraph, or a capitalised
// word ends the sentence and stays in the stream.
bool SLPostLexerImpl::UnitTakesPeriod(SLToken* unit) {
  const long n = unit->TextLength();
  if (n == 0 || !SLChar::IsLower(unit->Char(n - 1)) || !FollowedByPeriod(unit)) return false;
  SLToken* after = Peek(1);
  if (!after || after->fType == SLToken::kPara) return false;
  if (after->fType == SLToken::kAlpha && IsCapital(First(after))) return false;
  return true;
}

namespace {

// 'A' or 'P' when the letters are a meridiem (am, p.m., PM), else 0.
char Meridiem(const std::string& upper) {
  if (upper == "AM" || upper == "A.M." || upper == "A.M") return 'A';
  if (upper == "PM" || upper == "P.M." || upper == "P.M") return 'P';
  return 0;
}

}  // namespace

// The meridiem word leaves the stream; written p.m. at the end of the text or
// paragraph its period also ended the sentence.
void SLPostLexerImpl::TakeMeridiemWord() {
  SLToken* word = Take(0);
  const long n = word->TextLength();
  const bool dotted = n > 1 && word->Char(n - 1) == '.';
  const long end = word->fLocation + word->fLength;
  delete word;
  SLToken* after = Peek(0);
  if (dotted && (!after || (after->fType == SLToken::kPara && !HasFlag(after, SLToken::kWantAltPron))))
    EndSentenceAfter(end);
}

bool SLPostLexerImpl::HandleClockHour(SLToken* t, SLTokenList& list) {
  if (fBehavior & 0x40) return false;
  SLToken* word = nullptr;
  ObRange number = ObRangeMake(0, t->TextLength());
  ObRange meridiemPart;
  char meridiem = 0;
  if (HasFlag(t, SLToken::kHasUnits)) {
    SLDissecter::UnitInfo unit;
    fDissecter->DissectUnit(t, &unit);
    if (unit.fDashBeforeUnit || unit.fUnitPart.length <= 0) return false;
    const unsigned long from = (unsigned long)unit.fUnitPart.location;
    meridiem = Meridiem(Transcribe(t, kFoldUpper, from, from + (unsigned long)unit.fUnitPart.length));
    number = unit.fNumberPart;
    meridiemPart = unit.fUnitPart;
  } else {
    word = Peek(0);
    if (!word || !HasFlag(t, SLToken::kWhiteSpaceAfter) ||
        (word->fType != SLToken::kAlpha && word->fType != SLToken::kAlphaNum))
      return false;
    meridiem = Meridiem(Transcribe(word, kFoldUpper));
    meridiemPart = ObRangeMake(word->fLocation - t->fLocation, word->fLength);
  }
  if (!meridiem) return false;
  SLDissecter::NumInfo info;
  fDissecter->DissectNumber(t, number, &info);
  if (info.fIntegerPart.length != number.length || info.fIntegerPart.length > 2 || info.fIntegerValue < 1 ||
      info.fIntegerValue > 12)
    return false;
  SLDissecter::TimeInfo time = {};
  time.fHour = (unsigned char)info.fIntegerValue;
  time.fMeridiem = meridiem;
  time.fHourPart = info.fIntegerPart;
  time.fMeridiemPart = meridiemPart;
  if (word) {
    t->fFlags = (t->fFlags & ~SLToken::kWhiteSpaceAfter) | (word->fFlags & SLToken::kWhiteSpaceAfter);
    TakeMeridiemWord();
  }
  fPronouncer->PronounceTime(t, list, time);
  if (!list.empty()) list.back()->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
  delete t;
  return true;
}

namespace {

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

}  // namespace

// 1/2, 3/10: a proper fraction written with a slash is read as one, with the
// denominator as a (plural) ordinal: ONE HALF, THREE TENTHS.
bool SLPostLexerImpl::IsSlashFraction(SLToken* t, unsigned long slashAt, SLDissecter::NumInfo* numerator,
                                      SLDissecter::NumInfo* denominator) {
  if (!t || t->fType != SLToken::kNumeric ||
      HasFlag(t, SLToken::kHasUnits | SLToken::kForceOrdinal | SLToken::kWhiteSpaceAfter | SLToken::kPartOfURL))
    return false;
  SLToken* slash = Peek(slashAt);
  if (!IsSlash(slash) || HasFlag(slash, SLToken::kWhiteSpaceAfter) || slash->fLocation != t->fLocation + t->fLength)
    return false;
  SLToken* d = Peek(slashAt + 1);
  if (!d || d->fType != SLToken::kNumeric || HasFlag(d, SLToken::kHasUnits | SLToken::kForceOrdinal) ||
      d->fLocation != slash->fLocation + slash->fLength)
    return false;
  if (!HasFlag(d, SLToken::kWhiteSpaceAfter)) {
    // 1/2/3 and 1/2.5 are something else.
    SLToken* after = Peek(slashAt + 2);
    if (after && (after->fType == SLToken::kPunct && (IsSlash(after) || First(after) == '.') &&
                  Peek(slashAt + 3) && Peek(slashAt + 3)->fType == SLToken::kNumeric))
      return false;
  }
  fDissecter->DissectNumber(t, ObRangeMake(0, t->TextLength()), numerator);
  fDissecter->DissectNumber(d, ObRangeMake(0, d->TextLength()), denominator);
  return IsWholeNumber(t, *numerator) && IsWholeNumber(d, *denominator) && numerator->fIntegerValue >= 1 &&
         numerator->fIntegerValue < denominator->fIntegerValue && IsFractionDenominator(denominator->fIntegerValue);
}

bool SLPostLexerImpl::HandleSlashFraction(SLToken* t, SLTokenList& list) {
  SLDissecter::NumInfo numerator, denominator;
  if (!IsSlashFraction(t, 0, &numerator, &denominator)) return false;
  SLToken* d = Peek(1);
  const bool plural = numerator.fIntegerValue != 1;
  if (HasFlag(t, SLToken::kWantAltPron)) {
    // After a whole number: TWO AND A HALF, TWO AND THREE QUARTERS.
    fPronouncer->AppendSymbol(GenerateSymbol(plural ? "AND" : "AND A", 0x7FFFFFFF, 0, 0), list, t->fLocation, 0);
    list.fBoundary = SLBnd::kProhibited;
  }
  if (!HasFlag(t, SLToken::kWantAltPron) || plural) fPronouncer->PronounceNumber(t, list, numerator, 0, 0);
  list.fBoundary = SLBnd::kProhibited;
  if (denominator.fIntegerValue == 2 || denominator.fIntegerValue == 4) {
    const char* word =
        denominator.fIntegerValue == 2 ? (plural ? "HALVES" : "HALF") : (plural ? "QUARTERS" : "QUARTER");
    fPronouncer->AppendSymbol(GenerateSymbol(word, SLPOSEng::kNounMask, 0, 0), list, d->fLocation, d->fLength);
  } else {
    fPronouncer->PronounceNumber(d, list, denominator,
                                 SLPronouncer::kPronounceOrdinal | (plural ? SLPronouncer::kPronouncePlural : 0ul), 0);
  }
  if (!list.empty()) list.back()->fFlags |= d->fFlags & SLToken::kWhiteSpaceAfter;
  delete Take(0);
  delete Take(0);
  delete t;
  return true;
}

// A number directly after an amount or a percent sign with its own minus
// (10%-20%, $1.5-2): the minus is the dash of a range.
void SLPostLexerImpl::SplitAttachedMinus(unsigned long i, long end) {
  SLToken* n = Peek(i);
  if (!n || n->fType != SLToken::kNumeric || n->TextLength() < 2 || n->Char(0) != '-' || n->fLocation != end ||
      n->Char(1) < '0' || n->Char(1) > '9')
    return;
  SLToken* number = Take(i);
  SLToken* dash = new SLToken(SLToken::kRange, 0);
  dash->SetTokenRange(number, ObRangeMake(0, 1));
  SLToken* rest = new SLToken(SLToken::kNumeric, number->fFlags);
  rest->SetTokenRange(number, ObRangeMake(1, number->TextLength() - 1));
  delete number;
  insert(i, rest);
  insert(i, dash);
}

// 5kg, 10th, 1960s, 50ish. False when no suffix or unit reads the letters.
bool SLPostLexerImpl::HandleNumberWithUnits(SLToken* t, SLToken* next, bool sign, SLTokenList& list) {
  SLDissecter::UnitInfo unit;
  fDissecter->DissectUnit(t, &unit);
  const unsigned long from = (unsigned long)unit.fUnitPart.location;
  const unsigned long to = from + (unsigned long)unit.fUnitPart.length;
  if (to <= from || to > Length(t)) return false;
  char modifier = 0;
  const SLSymbol* modifierUnit = nullptr;
  if (!HasFlag(t, SLToken::kWhiteSpaceAfter)) modifierUnit = FindUnitModifier(next, next ? Peek(1) : nullptr, &modifier);

  const SLSymbol* s = nullptr;
  if (modifier == 0 && (!unit.fDashBeforeUnit || to - from == 1)) {
    if (to - from == 1 && IsCapital(t->Char((long)from))) {
      // A single capital is no unit: 5A is a number and a letter.
      SLToken* letter = new SLToken(SLToken::kLTRL, t->fFlags & SLToken::kWhiteSpaceAfter);
      letter->SetTokenRange(t, ObRangeMake((long)from, 1));
      long cut = (long)from;
      if (unit.fDashBeforeUnit && cut > 0) --cut;
      t->RemoveRange(ObRangeMake(cut, t->TextLength() - cut));
      t->fFlags &= ~(SLToken::kWhiteSpaceAfter | SLToken::kHasUnits);
      PushFront(letter);
      PushFront(t);
      return true;
    }
    s = FindUnit(t, from, to, '#');
    if (!s && to - from == 1) s = FindUnit(t, from, to, '|');
  } else {
    s = FindUnit(t, from, to, '|');
    if (!s) s = FindUnit(t, from, to, '#');
    if (!s && unit.fDashBeforeUnit) s = FindCommonCountable(t, from);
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
  fDissecter->DissectNumber(t, unit.fNumberPart, &info);
  if ((kind == kOrdinal || kind == kPlural || HasFlag(t, SLToken::kForceOrdinal)) &&
      (unit.fDashBeforeUnit || info.fExponentPart.length > 0))
    return false;

  if (kind == kUnitWord) {
    fPronouncer->PronounceNumber(t, list, info, 0, 0);
    AppendFullUnit(s, list, ObRangeMake(t->fLocation + (long)from, (long)(to - from)),
                   !info.fIsOne && !unit.fDashBeforeUnit, modifierUnit, modifier);
  } else if (kind == kPlural && !(flags & SLPronouncer::kPronounceOrdinal) && !(fBehavior & 0x40) && !sign &&
             unit.fNumberPart.length == 4 && IsYear(info)) {
    fPronouncer->PronounceYear(t, list, info.fIntegerPart, flags, to - from);
  } else {
    fPronouncer->PronounceNumber(t, list, info, flags, to - from);
    if (kind == kMorph && !list.empty()) {
      SLToken* last = list.back();
      AppendMorph(last, t->Text() + from, t->Text() + to);
      last->fFlags &= ~SLToken::kHasLookup;
      last->fFlags |= SLToken::kAssembled;
      last->fClassified = 0;
    }
  }
  if (!list.empty()) list.back()->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
  delete t;
  return true;
}

// Removes the unit word at the front of the lookahead, with the period of an
// abbreviated unit (in.) when no modifier follows; the range covers both and
// whiteSpace is the spacing after the last one removed.
ObRange SLPostLexerImpl::TakeUnitWord(bool withPeriod, unsigned* whiteSpace) {
  SLToken* word = Take(0);
  ObRange range = ObRangeMake(word->fLocation, word->fLength);
  *whiteSpace = word->fFlags & SLToken::kWhiteSpaceAfter;
  if (withPeriod && word->TextLength() > 0 && UnitTakesPeriod(word)) {
    SLToken* period = Take(0);
    *whiteSpace = period->fFlags & SLToken::kWhiteSpaceAfter;
    delete period;
    range.length += 1;
  }
  delete word;
  return range;
}

// 5 kg, 5 in.: a unit written as a separate word.
bool SLPostLexerImpl::HandleUnitWord(SLToken* t, SLToken* next, SLTokenList& list) {
  if (fBehavior & 0x100) return false;
  if (HasFlag(t, SLToken::kWhiteSpaceAfter) && HasFlag(t, SLToken::kNonFinal) && next->TextLength() == 1)
    return false;
  const SLSymbol* s = FindUnit(next, 0, Length(next), '|');
  if (!s) s = FindUnit(next, 0, Length(next), '#');
  if (!s || !s->fText || s->fText[0] == '+' || s->fText[0] == '-' || s->fText[0] == '@') return false;
  char modifier = 0;
  const SLSymbol* modifierUnit = nullptr;
  if (!HasFlag(next, SLToken::kWhiteSpaceAfter)) modifierUnit = FindUnitModifier(Peek(1), Peek(2), &modifier);
  if (modifier == 0 && s->fText[0] == '!') {
    SLToken* after = Peek(1);
    if (after && after->fType != SLToken::kPunct) return false;  // 5 in the box
  }
  unsigned whiteSpace = 0;
  const ObRange range = TakeUnitWord(modifier == 0, &whiteSpace);
  SLDissecter::NumInfo info;
  fDissecter->DissectNumber(t, ObRangeMake(0, t->TextLength()), &info);
  fPronouncer->PronounceNumber(t, list, info, 0, 0);
  AppendFullUnit(s, list, range, !info.fIsOne, modifierUnit, modifier);
  if (!list.empty() && modifier == 0) list.back()->fFlags |= whiteSpace;
  delete t;
  return true;
}

// 1,234,567: the scanner's groups joined into one number.
void SLPostLexerImpl::HandleThousandsSeparators(SLToken* t, char kind) {
  const SLSymbol* row = fPronouncer ? fPronouncer->SymbolByKey(kRowThousands) : nullptr;
  const unsigned short separator = row && row->fText && row->fText[0] ? (unsigned char)row->fText[0] : ',';
  SLDissecter::NumInfo info;
  fDissecter->DissectNumber(t, ObRangeMake(0, t->TextLength()), &info);
  unsigned long last = 0;  // lookahead position of the last accepted group
  bool rangeTail = false;
  if (info.fIntegerValue <= 999 && info.fLeadingZeros == 0 && info.fIntegerPart.length == t->TextLength()) {
    bool final = false;
    for (unsigned long i = 1;; i += 2) {
      SLToken* sep = Peek(i - 1);
      SLToken* g = Peek(i);
      if (!sep || !g || sep->fType != SLToken::kPunct || First(sep) != separator) break;
      if (g->fType == SLToken::kNumeric) {
        if (final || !SLChar::IsDigit(First(g))) {
          last = 0;
          break;
        }
        ObRange number = ObRangeMake(0, g->TextLength());
        if (HasFlag(g, SLToken::kHasUnits)) {
          SLDissecter::UnitInfo unit;
          fDissecter->DissectUnit(g, &unit);
          const unsigned long from = (unsigned long)unit.fUnitPart.location;
          const char k = kind == '+' && unit.fDashBeforeUnit ? '*' : kind;
          if (!FindUnit(g, from, from + (unsigned long)unit.fUnitPart.length, k)) {
            last = 0;
            break;
          }
          number = unit.fNumberPart;
          final = true;
        }
        SLDissecter::NumInfo group;
        fDissecter->DissectNumber(g, number, &group);
        if (group.fIntegerPart.length != 3 || group.fExponentPart.length > 0) {
          last = 0;
          break;
        }
        if (g->TextLength() > 3) final = true;
        last = i;
        SLToken* after = Peek(i + 1);
        if (HasFlag(g, SLToken::kWhiteSpaceAfter) || !after || after->fType != SLToken::kPunct ||
            First(after) != separator || HasFlag(after, SLToken::kWhiteSpaceAfter))
          break;
        continue;
      }
      if (g->fType == SLToken::kAlpha) {
        last = 0;
        break;
      }
      if ((g->fType == SLToken::kAlphaNum || g->fType == SLToken::kPhoneNum) && g->TextLength() >= 5 &&
          g->Char(3) == '-') {
        bool digits = true;
        for (long c = 0; c < g->TextLength(); ++c)
          if (c != 3 && !SLChar::IsDigit(g->Char(c))) digits = false;
        if (digits) {
          last = i;
          rangeTail = true;
        }
      }
      break;
    }
  }
  if (last > 0) {
    for (unsigned long i = 0; i <= last; ++i) {
      SLToken* x = Take(0);
      if (rangeTail && i == last) {
        // 1,000-2,000: the tail holds the end of this number and the start of the next.
        SLToken* rest = new SLToken(SLToken::kNumeric, x->fFlags & SLToken::kWhiteSpaceAfter);
        rest->SetTokenRange(x, ObRangeMake(4, x->TextLength() - 4));
        SLTokenList to;
        to.fBoundary = SLBnd::kProhibited;
        fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(kRowTo), to, x->fLocation + 3, 1);
        to.push_back(rest);
        x->RemoveRange(ObRangeMake(3, x->TextLength() - 3));
        x->fFlags &= ~SLToken::kWhiteSpaceAfter;
        t->AppendToken(x);
        delete x;
        push_front(to);
        break;
      }
      t->AppendToken(x);
      delete x;
    }
  }
  t->fFlags |= SLToken::kProhibitThousandsSeparators;
  PushFront(t);
}

// ---------------------------------------------------------------------------
// Letters and digits mixed: mp3, A380, B-52, 1990-95

namespace {

// One run of letters or digits inside a mixed token.
struct AlnumRun {
  long fStart = 0, fEnd = 0;
  bool fDigits = false, fLetters = false, fDotted = false, fLower = false, fVowel = false, fCamel = false,
       fDiacritics = false;
  unsigned fLeadingCaps = 0, fCapitals = 0;
  unsigned short fEnder = 0;  // the class of what ended it: kHyphen, kOther (or the end)
};

// Runs of letters and of digits; a dash ends a run and is dropped, a symbol
// ends one and opens the next, punctuation, apostrophes and blanks stay in.
std::vector<AlnumRun> SplitRuns(const SLToken* t) {
  std::vector<AlnumRun> runs;
  const long n = t->TextLength();
  AlnumRun run;
  bool open = false;
  auto close = [&](long end, unsigned short ender) {
    if (!open) return;
    run.fEnd = end;
    run.fEnder = ender;
    if (run.fEnd > run.fStart) runs.push_back(run);
    open = false;
  };
  auto start = [&](long at) {
    run = AlnumRun();
    run.fStart = at;
    open = true;
  };
  for (long i = 0; i <= n; ++i) {
    const unsigned short c = i < n ? t->Char(i) : 0;
    const unsigned short cls = i < n ? SLChar::BasicClass(c) : (unsigned short)SLChar::kOther;
    if (cls == SLChar::kLetter) {
      if (open && run.fDigits) close(i, SLChar::kLetter);
      if (!open) start(i);
      run.fLetters = true;
      if (SLChar::IsLower(c)) {
        if (!run.fLower && run.fCapitals > 1) run.fCamel = true;
        run.fLower = true;
      } else {
        if (run.fLower) run.fCamel = true;
        else ++run.fLeadingCaps;
        ++run.fCapitals;
      }
      if (SLChar::IsVowel(c)) run.fVowel = true;
      if (SLChar::HasDiacritic(c)) run.fDiacritics = true;
    } else if (cls == SLChar::kDigit) {
      if (open && run.fLetters) close(i, SLChar::kDigit);
      if (!open) start(i);
      run.fDigits = true;
    } else if (cls == SLChar::kHyphen) {
      close(i, SLChar::kHyphen);
    } else if (cls == SLChar::kPunct || cls == SLChar::kApostrophe || cls == SLChar::kSpace) {
      if (open && cls == SLChar::kPunct && i == run.fStart + 1) run.fDotted = true;
      if (!open && i < n) start(i);
    } else {
      close(i, SLChar::kOther);
      if (i < n) start(i);
    }
  }
  return runs;
}

}  // namespace

// The parts of a mixed token and what they say about its reading.
struct SLAlphaNumericParts {
  SLTokenList fParts;
  std::vector<AlnumRun> fRuns;  // one per part
  unsigned fDigitRuns = 0;
  bool fDigitRun2 = false, fDigitRun3 = false, fSpellDigits = false, fLowerRun = false, fDotted = false;
};

void SLPostLexerImpl::HandleAlphaNumeric(SLToken* t, SLTokenList& list) {
  if (HandleTokenInDictionary(t) || HandleURLInSymbols(t, list)) return;
  SLAlphaNumericParts p;
  MakeAlphaNumericParts(t, p);
  if (p.fParts.empty()) return KeepLiteral(t, list);
  const size_t P = p.fParts.size();
  SLToken* first = p.fParts.front();
  SLToken* last = p.fParts.back();
  enum { kCodeCheck, kRangeCheck, kParts, kCode } step = kCodeCheck;
  if (p.fDigitRuns == 1 && (first->fType == SLToken::kNumeric || last->fType == SLToken::kNumeric)) {
    p.fLowerRun = true;  // no code reading
    if (P == 2 && first->fType == SLToken::kNumeric && first->TextLength() == 3 && last->TextLength() == 1)
      first->fFlags |= SLToken::kWantAltPron;
    p.fSpellDigits = false;
  } else if (p.fDigitRuns == 2 && P == 2) {
    step = IsHouseNumber(t) ? kCode : kRangeCheck;
  } else if (p.fDigitRuns == 3 && P == 3 && !p.fDigitRun3) {
    step = kRangeCheck;
  }
  if (step == kRangeCheck) {
    if (ReadAlphaNumericRange(t, p, list)) return;
    step = kParts;
  }
  if (step == kCodeCheck) step = (p.fDigitRun2 && !p.fLowerRun && !p.fDotted) ? kCode : kParts;
  if (step == kCode) {
    for (SLToken* x : p.fParts) delete x;
    t->fType = SLToken::kURL;
    if (!fOfferAlternatives) {
      list.push_back(t);
      return;
    }
    SLToken* spelled = Copy(t);
    t->clear();
    list.push_back(t);
    FinishAlternatives(spelled, list, false);
    return;
  }
  ReadAlphaNumericParts(t, p, list);
  FinishAlternatives(t, list, true);
}

void SLPostLexerImpl::MakeAlphaNumericParts(SLToken* t, SLAlphaNumericParts& p) {
  const long n = t->TextLength();
  for (const AlnumRun& r : SplitRuns(t)) {
    SLToken* previous = p.fParts.empty() ? nullptr : p.fParts.back();
    const AlnumRun* previousRun = p.fRuns.empty() ? nullptr : &p.fRuns.back();
    const bool attached = previousRun && previousRun->fEnd == r.fStart && previousRun->fEnder != SLChar::kHyphen;
    const long length = r.fEnd - r.fStart;
    SLToken* part = nullptr;
    if (r.fDigits && !r.fLetters) {
      part = new SLToken(SLToken::kNumeric, 0);
      ++p.fDigitRuns;
      if (length >= 2) p.fDigitRun2 = true;
      if (length >= 3) p.fDigitRun3 = true;
      if (length >= 2 && attached) p.fSpellDigits = true;
    } else if (r.fDotted) {
      part = new SLToken(SLToken::kLTRLDotted, 0);
      p.fDotted = true;
    } else {
      const bool beforeDigit = r.fEnd < n && SLChar::IsDigit(t->Char(r.fEnd));
      if (previous && !(previous->fFlags & (SLToken::kWhiteSpaceAfter | SLToken::kHasUnits)) && !beforeDigit &&
          !(previous->fLocation == t->fLocation && r.fEnd == n) &&
          FindUnit(t, (unsigned long)r.fStart, (unsigned long)r.fEnd, '#')) {
        // Letters that name a unit stay with the number before them (5mm-10mm).
        SLToken unit(SLToken::kAlpha, 0);
        unit.SetTokenRange(t, ObRangeMake(r.fStart, length));
        previous->AppendToken(&unit);
        previous->fFlags |= SLToken::kHasUnits;
        p.fRuns.back().fEnd = r.fEnd;
        p.fRuns.back().fEnder = r.fEnder;
        continue;
      }
      if (previous && previous->fType == SLToken::kNumeric && attached && previousRun->fEnd - previousRun->fStart >= 2)
        p.fSpellDigits = true;  // letters straight after digits: a code such as 22B
      part = new SLToken(SLToken::kAlpha, 0);
      if (r.fCamel) part->fFlags |= SLToken::kCamelCase;
      if (r.fDiacritics) part->fFlags |= SLToken::kDiacritics;
      if (!r.fLower) part->fFlags |= SLToken::kAllCaps;
      if (r.fLower) p.fLowerRun = true;
      // Letter-to-sound only for a word with a vowel, in lower case or with
      // one leading capital.
      const bool readable = r.fVowel && (r.fCapitals == 0 || (r.fCapitals == 1 && r.fLeadingCaps == 1));
      if (!readable) part->fFlags |= SLToken::kProhibitLetterToSound;
      part->fInitialCaps = (unsigned char)(r.fLeadingCaps < 255 ? r.fLeadingCaps : 255);
      part->fClassified = 1;
    }
    part->SetTokenRange(t, ObRangeMake(r.fStart, length));
    if (r.fEnder == SLChar::kHyphen) part->fFlags |= SLToken::kWhiteSpaceAfter;
    if (r.fEnder == SLChar::kOther) part->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
    part->fBoundary = p.fParts.empty() ? t->fBoundary : (unsigned char)SLBnd::kAgglomerated;
    p.fParts.push_back(part);
    p.fRuns.push_back(r);
  }
  if (!p.fParts.empty()) {
    SLToken* last = p.fParts.back();
    last->fFlags = (last->fFlags & ~SLToken::kWhiteSpaceAfter) | (t->fFlags & SLToken::kWhiteSpaceAfter);
  }
}

// Two numbers joined by a dash before a countable noun, or after a word that
// announces a range: the first number TO the second.
bool SLPostLexerImpl::ReadAlphaNumericRange(SLToken* t, SLAlphaNumericParts& p, SLTokenList& list) {
  if (p.fParts.size() != 2 || !fPronouncer) return false;
  SLToken* first = p.fParts.front();
  SLToken* last = p.fParts.back();
  SLToken* next = Peek(0);
  const bool range = (t->fFlags & SLToken::kNumericRange) != 0;
  // 10-20%, 45th-50th, 5kg-10kg: two amounts of one kind are a range.
  const bool percent = next && next->fType == SLToken::kPunct && First(next) == '%' &&
                       !(t->fFlags & SLToken::kWhiteSpaceAfter) && first->fType == SLToken::kNumeric &&
                       last->fType == SLToken::kNumeric;
  const bool measured = first->fType == SLToken::kNumeric && last->fType == SLToken::kNumeric &&
                        (last->fFlags & SLToken::kHasUnits);
  if (!range && !percent && !measured && !(next && FindCommonCountable(next, 0))) return false;
  if (range && first->TextLength() == 4 && last->TextLength() == 2) {
    // 1990-95: the second year takes the century of the first.
    std::vector<unsigned short> text(first->Text(), first->Text() + 2);
    text.insert(text.end(), last->Text(), last->Text() + last->TextLength());
    const long location = last->fLocation, length = last->fLength;
    last->SetText(text.data(), (long)text.size());
    last->fLocation = location;
    last->fLength = length;
  }
  p.fParts.pop_back();
  list.push_back(first);
  fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(kRowTo), list, last->fLocation - 1, 1);
  last->fBoundary = SLBnd::kProhibited;
  list.push_back(last);
  FinishAlternatives(t, list, true);
  return true;
}

// Each part in turn: emphasis on the second, digits and short capitals
// spelled, single letters spelled unless they are words between dashes.
void SLPostLexerImpl::ReadAlphaNumericParts(SLToken* t, SLAlphaNumericParts& p, SLTokenList& list) {
  const size_t P = p.fParts.size();
  SLToken* first = p.fParts.front();
  unsigned long k = 0;
  size_t index = 0;
  for (auto it = p.fParts.begin(); it != p.fParts.end(); ++it, ++index) {
    SLToken* part = *it;
    const AlnumRun& r = p.fRuns[index];
    if (k == 1 && part->fType != SLToken::kNumeric) {
      if (P != 2 || first->fType != SLToken::kAlpha || !DoubleName(first, part)) part->fEmphasis = SLEmph::kNotMinus;
    } else if (k == 1 && P != 2) {
      part->fEmphasis = SLEmph::kNotMinus;
    }
    unsigned long advance = 1;
    if (part->fType == SLToken::kNumeric && p.fSpellDigits) part->SetType(SLToken::kLTRL);
    if (part->fType == SLToken::kAlpha) {
      const long length = part->TextLength();
      const bool capitals = (part->fFlags & SLToken::kAllCaps) != 0;
      if (capitals && (length == 2 || length == 3)) {
        part->SetType(SLToken::kLTRL);
      } else if (length == 1) {
        const bool delimitedBefore = r.fStart == 0 || SLChar::IsHyphen(t->Char(r.fStart - 1));
        auto following = std::next(it);
        const bool between = delimitedBefore && r.fEnder == SLChar::kHyphen && following != p.fParts.end() &&
                             (*following)->fType == SLToken::kAlpha;
        bool isWord = false;
        if (between) {
          if (k == 0)
            isWord = SingleLetterWordAsPrefix(part->Char(0), capitals);
          else if (p.fDigitRuns == 0)
            isWord = SingleLetterWordAsInfix(part->Char(0), capitals);
        }
        if (isWord) {
          part->fFlags |= SLToken::kAssembled;
          ++advance;
        } else {
          part->SetType(SLToken::kLTRL);
          part->fEmphasis = SLEmph::kNotPlus;
        }
      }
    }
    if (std::next(it) != p.fParts.end()) part->fFlags |= SLToken::kNonFinal;
    if (part->fType == SLToken::kLTRLDotted)
      advance = (unsigned long)part->TextLength() / 2;
    else if (part->fType == SLToken::kLTRL)
      advance = (unsigned long)part->TextLength();
    k += advance ? advance : 1;
    list.push_back(part);
  }
  p.fParts.clear();
}

// Two parts that are both names (a double name) share the stress.
bool SLPostLexerImpl::DoubleName(SLToken* a, SLToken* b) {
  SLTokenList scratch;
  std::unique_ptr<SLToken> x(Copy(a)), y(Copy(b));
  if (!HandleLookup(x.get(), false, scratch) || !x->HasTag(SLTag::kName)) return false;
  scratch.clear();
  return HandleLookup(y.get(), false, scratch) && y->HasTag(SLTag::kName);
}

// The mixed token itself as the spelled alternative of its parts, or gone.
void SLPostLexerImpl::FinishAlternatives(SLToken* t, SLTokenList& list, bool) {
  if (!fOfferAlternatives) {
    delete t;
    return;
  }
  list.push_front(new SLToken(SLToken::kBeginAlternatives, SLToken::kHasLookup));
  list.push_back(new SLToken(SLToken::kAlternative, SLToken::kHasLookup));
  t->SetType(SLToken::kLTRL);
  list.push_back(t);
  list.push_back(new SLToken(SLToken::kEndAlternatives, SLToken::kHasLookup));
}

// ---------------------------------------------------------------------------
// Vulgar fractions

void SLPostLexerImpl::HandleFraction(SLToken* t) {
  SLTokenList list;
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
      unit = FindUnit(next, 0, Length(next), '|');
      if (!unit) unit = FindUnit(next, 0, Length(next), '#');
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
    delete t;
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
  const SLSymbol* unit = to > from ? FindUnit(t, from, to, '|') : nullptr;
  if (!unit && to > from) unit = FindUnit(t, from, to, '#');
  SLToken* rest = nullptr;
  if (!unit || !unit->fText || unit->fText[0] == '+' || unit->fText[0] == '-' || unit->fText[0] == '@') {
    // The letters after the fraction (and a dash) are a word of their own.
    long cut = 1;
    if (t->TextLength() > 1 && SLChar::IsHyphen(t->Char(1))) cut = 2;
    if (cut < t->TextLength()) {
      rest = new SLToken(SLToken::kAlpha, t->fFlags & SLToken::kWhiteSpaceAfter);
      rest->SetTokenRange(t, ObRangeMake(cut, t->TextLength() - cut));
      rest->fBoundary = SLBnd::kProhibited;
    }
    unit = nullptr;
  }
  const ObRange unitRange = ObRangeMake(t->fLocation + (long)from, (long)(to - from));
  fPronouncer->PronounceFraction(t, list);
  if (unit) AppendFullUnit(unit, list, unitRange, plural, modifierUnit, modifier);
  if (rest) list.push_back(rest);
  delete t;
  PlaceWords(list, start);
  push_front(list);
}

// ---------------------------------------------------------------------------
// Roman numerals

void SLPostLexerImpl::HandleRomanNumeral(SLToken* t, SLTokenList& list) {
  if ((fBehavior & 0x80) || !fPronouncer || !fDissecter) return KeepLiteral(t, list);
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
      SLToken* suffix = new SLToken(SLToken::kLTRL, (t->fFlags & SLToken::kWhiteSpaceAfter) | SLToken::kCamelCase);
      suffix->SetTokenRange(t, unit.fUnitPart);
      fPronouncer->PronounceRoman(t, unit.fNumberPart, value, list, 0, 0);
      list.push_back(suffix);
    }
  } else {
    const ObRange whole = ObRangeMake(0, t->TextLength());
    fPronouncer->PronounceRoman(t, whole, fDissecter->EvaluateRoman(t, whole), list, ordinal, 0);
  }
  delete t;
  if (SLToken* next = Peek(0)) next->fFlags |= SLToken::kNumberBefore;
}

bool SLPostLexerImpl::IsRomanOrdinal(SLToken* t) {
  if (fDissecter) {
    SLDissecter::UnitInfo unit;
    fDissecter->DissectRoman(t, &unit);
    const unsigned long from = (unsigned long)unit.fUnitPart.location;
    const SLSymbol* u = FindUnit(t, from, from + (unsigned long)unit.fUnitPart.length, '#');
    if (u && u->fText && u->fText[0] == '@') {
      if (u->fText[1] == 0) return true;
      const unsigned long value = fDissecter->EvaluateRoman(t, unit.fNumberPart);
      if (u->fText[1] >= '0' && u->fText[1] <= '9' && u->fText[2] == 0 &&
          (unsigned long)(u->fText[1] - '0') == value % 10)
        return true;
    }
    if (unit.fNumberPart.length >= 2 && unit.fUnitPart.length == 1) {
      const unsigned short c = t->Char(unit.fUnitPart.location);
      if (c >= 'a' && c <= 'd') {
        t->fFlags |= SLToken::kWantAltPron;
        return true;
      }
    }
  }
  t->fFlags &= ~(SLToken::kRomanNumeral | SLToken::kHasUnits);
  return false;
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
  (void)decided;
  if (!roman && r->fType != SLToken::kRoman) r->fFlags &= ~SLToken::kWantAltPron;
  if (r->fType == SLToken::kRoman && HasFlag(r, SLToken::kHasUnits) && !HasFlag(r, SLToken::kWantAltPron))
    r->fFlags |= SLToken::kForceOrdinal;
}

// ---------------------------------------------------------------------------
// The other number-like kinds

void SLPostLexerImpl::HandleRange(SLToken* t, SLTokenList& list) {
  if (fPronouncer) fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(kRowTo), list, t->fLocation, t->fLength);
  if (SLToken* next = Peek(0)) next->fBoundary = SLBnd::kProhibited;
  delete t;
}

void SLPostLexerImpl::HandleNumericBullet(SLToken* t, SLTokenList& list) {
  if (!fDissecter) return KeepLiteral(t, list);
  SLDissecter::NumericBulletInfo info;
  fDissecter->DissectNumericBullet(t, &info);
  SLToken* para = new SLToken(SLToken::kPara, SLToken::kHasLookup);
  para->SetTokenRange(t, info.fIndent);
  list.push_back(para);
  if (info.fSymbol.length > 0) {
    SLToken* symbol = new SLToken(SLToken::kLTRL, 0);
    symbol->SetTokenRange(t, info.fSymbol);
    list.push_back(symbol);
  }
  if (info.fNumber.length > 0) {
    SLToken* number = new SLToken(info.fHasDecimal ? SLToken::kDottedNumbers : SLToken::kNumeric,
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
  fPronouncer->PronounceDottedNumber(t, list, info);
  delete t;
}

void SLPostLexerImpl::HandleSimpleNumberKind(SLToken* t, SLTokenList& list) {
  if (!fPronouncer) return KeepLiteral(t, list);
  switch (t->fType) {
    case SLToken::kNumericPair: fPronouncer->PronounceNumericPair(t, list); break;
    case SLToken::kDimension: fPronouncer->PronounceDimensions(t, list); break;
    default: fPronouncer->PronounceLegalSection(t, list); break;
  }
  delete t;
}

void SLPostLexerImpl::HandleGeoLoc(SLToken* t, SLTokenList& list) {
  if (!fPronouncer || !fDissecter) return KeepLiteral(t, list);
  SLDissecter::GeoLocInfo info;
  fDissecter->DissectGeoLoc(t, &info);
  const long n = t->TextLength();
  const bool alt = HasFlag(t, SLToken::kWantAltPron);
  if (alt && (!HasFlag(t, SLToken::kHasApostrophes) || info.fSeconds.length == 0) && n >= 2 &&
      t->Char(n - 1) != t->Char(n - 2) && PeekMatchingQuote(t->Char(n - 1))) {
    // The last mark closes a quotation, it is no measure sign.
    SLToken* quote = new SLToken(SLToken::kQuote, SLToken::kEnd);
    quote->SetTokenRange(t, ObRangeMake(n - 1, 1));
    quote->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
    t->RemoveRange(ObRangeMake(n - 1, 1));
    t->fType = SLToken::kNumeric;
    t->fFlags = 0;
    list.push_back(t);
    list.push_back(quote);
    return;
  }
  fPronouncer->PronounceGeoLoc(t, list, info);
  delete t;
  SLToken* letter = Peek(0);
  // Two- and three-letter points (40°NE, 12°SSW) are heard as their names as
  // well; the compass test itself keeps ordinary words out.
  if (!alt && letter && letter->fType == SLToken::kAlpha && letter->TextLength() <= 3 && IsCompassDirection(letter)) {
    if (const SLSymbol* direction = FindUnit(letter, 0, static_cast<unsigned long>(letter->TextLength()), '^')) {
      Take(0);
      fPronouncer->AppendUnit(direction, list, false, ObRangeMake(letter->fLocation, letter->fLength));
      delete letter;
    }
  }
}
