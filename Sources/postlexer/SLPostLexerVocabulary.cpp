// Shared: the vocabulary of the pronouncer's symbol table as the handlers ask
// for it. Units, unit modifiers and countable nouns, a unit written as the
// word after its number, the magnitude of an amount, the suffix of a Roman
// ordinal, the word copyright, and tokens listed whole (401K, 911).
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

// The unit token has already been taken out: the period is first in the
// lookahead. A period with nothing after it, a paragraph, or a capitalised
// word ends the sentence and stays in the stream.
bool UnitTakesPeriod(SLPostLexerImpl& pl, SLToken* unit) {
  const long n = unit->TextLength();
  if (n == 0 || !SLChar::IsLower(unit->Char(n - 1)) || !pl.FollowedByPeriod(unit)) return false;
  SLToken* after = pl.Peek(1);
  if (!after || after->fType == SLToken::kPara) return false;
  if (after->fType == SLToken::kAlpha && IsCapital(First(after))) return false;
  return true;
}

// The upper-case transcription of a key whose transcription as written is
// key, when key is ASCII: each byte came from its own ASCII character (or
// from an apostrophe, which both transcriptions write as one). False for
// any other key, whose upper case must be transcribed afresh.
bool UpperASCII(const std::string& key, std::string& upper) {
  upper.resize(key.size());
  for (size_t i = 0; i < key.size(); ++i) {
    const unsigned short c = SLChar::ToUpper((unsigned char)key[i]);
    if ((unsigned char)key[i] >= 0x80 || c >= 0x80) return false;
    upper[i] = (char)c;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Units

// The key is the prefix kind (an SLSymbolKeyPrefix: kSLKeyUnit, kSLKeyCurrency,
// kSLKeyMonth ...) and the characters from..to as written; failing that, for a
// magnitude letter, for more than one character or for a character beyond
// Latin-1, the same upper-cased (#KG, $EUR, >SEP).
const SLSymbol* SLPostLexerImpl::FindUnit(SLToken* t, unsigned long from, unsigned long to, char kind) {
  if (!t || !fPronouncer || to <= from) return nullptr;
  std::string key(1, kind);
  key += Transcribe(t, kFoldNone, from, to);
  if (const SLSymbol* symbol = fPronouncer->Symbol(key.c_str())) return symbol;
  if (kind == kSLKeyMagnitudeLetter || to - from > 1 || t->Char((long)from) > 0xFF) {
    // Most keys are ASCII, whose upper case is their bytes' own; a key that
    // is in capitals already was asked for above.
    std::string upper;
    if (!UpperASCII(key, upper)) {
      upper.assign(1, kind);
      upper += Transcribe(t, kFoldUpper, from, to);
    }
    if (upper != key)
      if (const SLSymbol* symbol = fPronouncer->Symbol(upper.c_str())) return symbol;
    // Sept is as common a way of writing the month as Sep.
    if (kind == kSLKeyMonth && upper == ">SEPT") return fPronouncer->Symbol(">SEP");
    return nullptr;
  }
  return nullptr;
}

const SLSymbol* SLPostLexerImpl::FindUnitModifier(SLToken* s, SLToken* u, char* modifier) {
  *modifier = 0;
  if (!s || s->TextLength() != 1) return nullptr;
  switch (s->Char(0)) {
    case '/': *modifier = '/'; break;
    case 0x00B7:
    case 0x22C5: *modifier = '*'; break;
    case 0x00B2: *modifier = '2'; return nullptr;
    case 0x00B3: *modifier = '3'; return nullptr;
    default: return nullptr;
  }
  const SLSymbol* unit = nullptr;
  if (u && !HasFlag(s, SLToken::kWhiteSpaceAfter)) {
    unit = FindUnit(u, 0, Length(u), kSLKeyCaseUnit);
    if (!unit) unit = FindUnit(u, 0, Length(u), kSLKeyUnit);
    if (!unit) unit = FindCommonCountable(u, 0);
  }
  if (!unit) *modifier = 0;
  return unit;
}

const SLSymbol* SLPostLexerImpl::FindCommonCountable(SLToken* t, unsigned long from) {
  if (!t || from >= Length(t)) return nullptr;
  const std::string text = Transcribe(t, kFoldUpper, from, Length(t));
  if (text.empty()) return nullptr;
  SLTmpLookup probe(text, fDictLookup);
  if (!probe.fFound || !probe.fToken->HasTag(SLTag::kCommonCountable)) return nullptr;
  return GenerateSymbol(text, kSLSymbolAnyPOS, SLTag::kCommonCountable, 0);
}

void SLPostLexerImpl::AppendFullUnit(const SLSymbol* unit, SLTokenList& list, ObRange range, bool plural,
                                     const SLSymbol* modifierUnit, char modifier) {
  if (!fPronouncer) return;
  bool madePlural = plural && !(modifier == '*' && modifierUnit);
  fPronouncer->AppendUnit(unit, list, madePlural, range);
  while (modifier != 0) {
    const bool q = madePlural ? false : plural;
    const bool withUnit = modifier == '/' || modifier == '*';
    SLToken* sign = Peek(0);
    SLToken* unitToken = withUnit ? Peek(1) : nullptr;
    if (!sign || (withUnit && !unitToken)) break;
    char next = 0;
    const SLSymbol* nextUnit = nullptr;
    if (!HasFlag(withUnit ? unitToken : sign, SLToken::kWhiteSpaceAfter)) {
      const unsigned long after = withUnit ? 2 : 1;
      nextUnit = FindUnitModifier(Peek(after), Peek(after + 1), &next);
    }
    const bool modifierPlural = q && !(next == '*' && nextUnit);
    const SLToken* at = withUnit ? unitToken : sign;
    fPronouncer->AppendUnitModifier(modifierUnit, modifier, modifierPlural, list,
                                    ObRangeMake(at->fLocation, at->fLength));
    madePlural = modifierPlural;
    DropToken(Take(0));
    if (withUnit) DropToken(Take(0));
    modifier = next;
    modifierUnit = nextUnit;
  }
}

// ---------------------------------------------------------------------------
// A unit written as the next word

// Removes the unit word at the front of the lookahead, with the period of an
// abbreviated unit (in.) when no modifier follows; the range covers both and
// whiteSpace is the spacing after the last one removed.
ObRange SLPostLexerImpl::TakeUnitWord(bool withPeriod, unsigned* whiteSpace, unsigned long words) {
  SLToken* word = Take(0);
  ObRange range = ObRangeMake(word->fLocation, word->fLength);
  for (unsigned long i = 1; i < words; ++i) {
    DropToken(word);
    word = Take(0);
    range.length = word->fLocation + word->fLength - range.location;
  }
  *whiteSpace = word->fFlags & SLToken::kWhiteSpaceAfter;
  if (withPeriod && word->TextLength() > 0 && UnitTakesPeriod(*this, word)) {
    SLToken* period = Take(0);
    *whiteSpace = period->fFlags & SLToken::kWhiteSpaceAfter;
    DropToken(period);
    range.length += 1;
  }
  DropToken(word);
  return range;
}

const SLSymbol* SLPostLexerImpl::FindUnitWord(unsigned long at, unsigned long* words) {
  *words = 1;
  SLToken* w = Peek(at);
  if (!w || (w->fType != SLToken::kAlpha && w->fType != SLToken::kLTRL && w->fType != SLToken::kAlphaNum)) return nullptr;
  SLToken* second = Peek(at + 1);
  if (HasFlag(w, SLToken::kWhiteSpaceAfter) && w->TextLength() <= 3 && second && second->fType == SLToken::kAlpha) {
    // sq ft, fl oz: a unit of two words (the first a short abbreviation),
    // found as its words with one blank.
    SLToken both(SLToken::kAlpha, 0);
    both.SetTokenRange(w, ObRangeMake(0, w->TextLength()));
    const unsigned short blank = ' ';
    SLToken space(SLToken::kAlpha, 0);
    space.SetText(&blank, 1);
    both.AppendToken(&space);
    both.AppendToken(second);
    if (const SLSymbol* unit = FindUnit(&both, 0, Length(&both), kSLKeyUnit)) {
      *words = 2;
      return unit;
    }
  }
  // m2, cm3: a unit and its power written as one mixed token.
  if (w->fType == SLToken::kAlphaNum) return FindUnit(w, 0, Length(w), kSLKeyUnit);
  const SLSymbol* unit = FindUnit(w, 0, Length(w), kSLKeyCaseUnit);
  return unit ? unit : FindUnit(w, 0, Length(w), kSLKeyUnit);
}

bool SLPostLexerImpl::AppendPerUnit(SLTokenList& list) {
  char modifier = 0;
  const SLSymbol* unit = FindUnitModifier(Peek(0), Peek(1), &modifier);
  if (!unit || modifier != '/' || !unit->fText || !IsUnitText(unit)) return false;
  SLToken* slash = Take(0);
  SLToken* word = Take(0);
  fPronouncer->AppendUnitModifier(unit, modifier, false, list, ObRangeMake(word->fLocation, word->fLength));
  unsigned whiteSpace = word->fFlags & SLToken::kWhiteSpaceAfter;
  // 1,200/km²: a power written against the unit, PER KILOMETER SQUARED.
  SLToken* power = Glued(word, Peek(0)) ? Peek(0) : nullptr;
  char exponent = 0;
  if (power && !FindUnitModifier(power, nullptr, &exponent) && (exponent == '2' || exponent == '3')) {
    fPronouncer->AppendUnitModifier(nullptr, exponent, false, list, ObRangeMake(power->fLocation, power->fLength));
    whiteSpace = power->fFlags & SLToken::kWhiteSpaceAfter;
    DropToken(Take(0));
  }
  if (!list.empty()) list.back()->fFlags |= whiteSpace;
  DropToken(slash);
  DropToken(word);
  return true;
}

bool SLPostLexerImpl::IsUnitText(const SLSymbol* unit) {
  const char c = unit->fText ? unit->fText[0] : 0;
  return c && c != '+' && c != '-' && c != '@';
}
// ---------------------------------------------------------------------------
// Magnitudes and Roman ordinal suffixes

// The lookahead amount at i carries a magnitude, written on it (2.5M) or as
// the word after it (2.5 million).
bool SLPostLexerImpl::AmountHasMagnitude(unsigned long i) {
  SLToken* amount = Peek(i);
  if (!amount) return false;
  if (!HasFlag(amount, SLToken::kHasUnits)) {
    SLToken* word = Peek(i + 1);
    return word && FindUnit(word, 0, (unsigned long)word->TextLength(), kSLKeyMagnitudeWord);
  }
  if (!fDissecter) return false;
  SLDissecter::UnitInfo unit;
  fDissecter->DissectUnit(amount, &unit);
  const unsigned long from = (unsigned long)unit.fUnitPart.location;
  const unsigned long to = from + (unsigned long)unit.fUnitPart.length;
  return FindUnit(amount, from, to, unit.fDashBeforeUnit ? kSLKeyMagnitudeWord : kSLKeyMagnitudeLetter) != nullptr;
}

bool SLPostLexerImpl::SaysCopyright(SLToken* word) {
  static const char kCopyrightWord[] = "COPYRIGHT";
  return word->TextLength() == sizeof kCopyrightWord - 1 && Transcribe(word, kFoldUpper) == kCopyrightWord;
}

bool SLPostLexerImpl::IsRomanOrdinal(SLToken* t) {
  if (fDissecter) {
    SLDissecter::UnitInfo unit;
    fDissecter->DissectRoman(t, &unit);
    const unsigned long from = (unsigned long)unit.fUnitPart.location;
    const SLSymbol* u = FindUnit(t, from, from + (unsigned long)unit.fUnitPart.length, kSLKeyUnit);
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

// ---------------------------------------------------------------------------
// Currency codes

const SLSymbol* SLPostLexerImpl::FindCurrencyCode(SLToken* t) {
  const SLSymbol* currency = FindUnit(t, 0, Length(t), kSLKeyCurrency);
  if (!currency) return nullptr;
  Classify(t);
  if (HasFlag(t, SLToken::kAllCaps)) return currency;
  SLTmpLookup word(Transcribe(t, kFoldUpper), fDictLookup);
  return word.fFound ? nullptr : currency;
}

// ---------------------------------------------------------------------------
// Meridiems

bool SLPostLexerImpl::AppendSlashedMonth(SLToken* m, SLToken* slash, SLToken* d, SLToken* after, unsigned long firstDay,
                                         SLTokenList& name) {
  constexpr unsigned long kMonths = 12, kLongestMonth = 31;
  if (m->fType != SLToken::kNumeric || d->fType != SLToken::kNumeric || m->TextLength() > 2 ||
      d->TextLength() > 2 || slash->fType != SLToken::kPunct || First(slash) != '/' || slash->TextLength() != 1 ||
      slash->fLocation != m->fLocation + m->fLength || d->fLocation != slash->fLocation + 1 ||
      HasFlag(d, SLToken::kHasUnits))
    return false;
  if (after && !HasFlag(d, SLToken::kWhiteSpaceAfter) && First(after) == '/') return false;  // 3/9/26 is a date
  // Both have one or two characters: their value when they are digits.
  auto value = [](const SLToken* t) {
    unsigned long v = 0;
    for (long i = 0; i < t->TextLength(); ++i)
      v = SLChar::IsDigit(t->Char(i)) ? v * 10 + (unsigned long)(t->Char(i) - '0') : kLongestMonth + 1;
    return v;
  };
  const unsigned long month = value(m), day = value(d);
  if (month < 1 || month > kMonths || day < firstDay || day < 1 || day > kLongestMonth) return false;
  fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(kRowJanuary + month - 1), name, m->fLocation, m->fLength);
  return !name.empty();
}

char SLPostLexerImpl::Meridiem(const std::string& upper) {
  if (upper == "AM" || upper == "A.M." || upper == "A.M") return 'A';
  if (upper == "PM" || upper == "P.M." || upper == "P.M") return 'P';
  return 0;
}

// ---------------------------------------------------------------------------
// Tokens listed whole

bool SLPostLexerImpl::HandleURLInSymbols(SLToken* t, SLTokenList& list) {
  if (!fPronouncer) return false;
  const std::string key = "//" + Transcribe(t, kFoldUpper);
  const SLSymbol* symbol = fPronouncer->Symbol(key.c_str());
  if (!symbol) return false;
  list.push_back(InsertToken('<', SLToken::kStart, t->fLocation, 0));
  fPronouncer->AppendSymbol(symbol, list, t->fLocation, t->fLength);
  list.push_back(InsertToken('>', SLToken::kEnd | (t->fFlags & SLToken::kWhiteSpaceAfter),
                             t->fLocation + t->fLength, 0));
  DropToken(t);
  return true;
}
