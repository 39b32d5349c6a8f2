// The frame's dispatch: each raw token goes to the handler of its type; a
// word and a number first go to the family that recognises them (a currency
// code, a month, a clock hour, a day before its month ...). Handler families
// never call each other: they hand a token on through here or by putting it
// back into the lookahead. The language hooks' neutral answers live here too.
#include <string>
#include <vector>

#include "SLBnd.h"
#include "SLChar.h"
#include "SLDissecter.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLTag.h"

using namespace SLTokenTests;

// ---------------------------------------------------------------------------
// Dispatch by token type

// Hands a raw token to its handler. Returns the token when it is delivered
// unchanged; otherwise the handler has taken it and null is returned.
SLToken* SLPostLexerImpl::Dispatch(SLToken* t) {
  SLTokenList list(fTokenPool);
  const long start = t->fLocation;
  const long length = t->fLength;
  bool dottedEnd = false;
  if ((t->fType == SLToken::kAlphaNum || t->fType == SLToken::kLTRLDotted) &&
      t->TextLength() > 1 && t->Char(t->TextLength() - 1) == '.') {
    SLToken* n = Peek(0);
    dottedEnd = !n || (n->fType == SLToken::kPara && !(n->fFlags & SLToken::kWantAltPron));
  }
  // Asked only of an ampersand and of a word glued to what follows it.
  if (((t->fType == SLToken::kPunct && First(t) == '&') ||
       (t->fType == SLToken::kAlpha && !HasFlag(t, SLToken::kWhiteSpaceAfter))) &&
      DecodeCharacterReference(t))
    return nullptr;
  switch (t->fType) {
    case SLToken::kAlpha: HandleAlpha(t); return nullptr;
    case SLToken::kNumeric: HandleNumber(t, list); break;
    case SLToken::kAlphaNum:
      if (!ReadNameRange(t, list) && !ReadSeparatedDate(t, list)) HandleAlphaNumeric(t, list);
      break;
    case SLToken::kQuote:
    case SLToken::kParen: HandleInsert(t, list); break;
    case SLToken::kPara: HandleParagraph(t, list); break;
    case SLToken::kURL: HandleURL(t, list); break;
    case SLToken::kCitChar: HandleCitChar(t, list); break;
    case SLToken::kLTRL: HandleLiteral(t, false, list); break;
    case SLToken::kLTRLDotted: HandleLiteral(t, true, list); break;
    case SLToken::kPunct: HandlePunct(t); return nullptr;
    case SLToken::kPhoneNum:
      if (fPronouncer) {
        fPronouncer->PronouncePhoneNumber(t, list);
        DropToken(t);
      } else {
        t->SetType(SLToken::kLTRL);
        list.push_back(t);
      }
      break;
    case SLToken::kRoman: HandleRomanNumeral(t, list); break;
    case SLToken::kTime: HandleTime(t, list); break;
    case SLToken::kElapsed: HandleElapsedTime(t, list); break;
    case SLToken::kNumericPair:
    case SLToken::kDimension:
    case SLToken::kLegalSection: HandleSimpleNumberKind(t, list); break;
    case SLToken::kUnknown:
      if (ReadCurrencySign(t) || JoinHomePath(t)) return nullptr;
      HandleUnknownChar(t, list);
      break;
    case SLToken::kMusicalKey: HandleMusicalKey(t, list); break;
    case SLToken::kDate: HandleDate(t, list); break;
    case SLToken::kBehavior: fBehavior = t->fParam; return t;
    case SLToken::kFraction: HandleFraction(t); return nullptr;
    case SLToken::kGeoLoc: HandleGeoLoc(t, list); break;
    case SLToken::kDottedNumbers:
      if (!ReadSeparatedDate(t, list)) HandleDottedNumbers(t, list);
      break;
    case SLToken::kRange: HandleRange(t, list); break;
    case SLToken::kNumericBullet: HandleNumericBullet(t, list); break;
    case SLToken::kEmoji: HandleEmoji(t, list); break;
    case SLToken::kIPA: HandleIPA(t, list); break;
    default:
      // Commands, phoneme, tune and melody input, inserts and alternatives
      // pass unchanged.
      return t;
  }
  PlaceWords(list, start);
  if (!list.empty()) push_front(list);
  if (dottedEnd) EndSentenceAfter(start + length);
  return nullptr;
}

// ---------------------------------------------------------------------------
// Which family reads a word

// A word may be a degree sign with its compass point, a Roman numeral, a
// currency code, a weekday or month abbreviation, a state code or a single
// letter before it is a word to look up.
void SLPostLexerImpl::HandleAlpha(SLToken* t) {
  SLToken* n = Peek(0);
  SLToken* nn = n ? Peek(1) : nullptr;
  if (SplitDegreesCompass(t)) return;

  if (HasFlag(t, SLToken::kRomanNumeral)) {
    std::unique_ptr<SLToken> probe;
    if (n && n->fType == SLToken::kAlpha) probe = Probe(Transcribe(n, kFoldUpper));
    // A suffix (XIVth) may decide alone, at the end of a sentence too.
    if (probe || HasFlag(t, SLToken::kHasUnits)) {
      PredictRomanNumeral(t, nullptr, probe.get());
      if (t->fType == SLToken::kRoman) {
        PushFront(t);
        return;
      }
    }
  }

  Classify(t);
  const unsigned long length = (unsigned long)t->TextLength();
  if (ReadCurrencyPrefix(t) || (length <= 2 && ReadCirca(t))) return;
  if (length == 3) {
    if (n && n->fType == SLToken::kNumeric) {
      if (const SLSymbol* currency = FindCurrencyCode(t)) {
        HandleCurrency(currency, t);
        return;
      }
    }
    if (const SLSymbol* day = FindUnit(t, 0, length, kSLKeyWeekday))
      if (HandleDayAbbr(day, t)) return;
  }
  if (length >= 3 && (n || HasFlag(t, SLToken::kNumberBefore))) {
    if (const SLSymbol* month = FindUnit(t, 0, length, kSLKeyMonth))
      if (HandleMonthAbbr(month, t)) return;
  }
  if (length == 2) {
    switch (HandleStateCode(t, n)) {
      case kStateRead: return;
      case kStateNotFound: goto word;
      case kStateNoCode: break;
    }
    if (n && n->fType == SLToken::kNumeric) {
      if (const SLSymbol* currency = FindCurrencyCode(t)) {
        HandleCurrency(currency, t);
        return;
      }
    } else if (nn && ReadCurrencyWithPeriod(t)) {
      return;
    }
  }
  if (length == 1 && HandleSingleLetter(t, n, nn)) return;
  if (n) DropCopyrightSign(t);

word:
  SLTokenList list(fTokenPool);
  HandleApostrophes(t, list);
  push_front(list);
}

// ---------------------------------------------------------------------------
// Which family reads a number

// A number may be spelled digit by digit, a duration, a house number, a word
// or code listed as written, a month with its year, a clock hour, a
// fraction, a day before its month or a measure before it is read as a plain
// number.
void SLPostLexerImpl::HandleNumber(SLToken* t, SLTokenList& list) {
  if ((fBehavior & kSLBehaviorDigits) || !fPronouncer || !fDissecter) {
    if (HasPossessive(t)) {
      SLToken* s = Take(0);
      t->AppendToken(s);
      DropToken(s);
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
    ReadHouseNumber(t, list);
    return;
  }
  if (JoinDashedGroups(t) || JoinSpacedGroups(t)) return;
  if (HandleTokenInDictionary(t) || HandleURLInSymbols(t, list)) return;
  if (ReadMonthYear(t, list) || HandleClockHour(t, list) || HandleSlashFraction(t, list)) return;
  if (ReadCodeAfterAmount(t) || ReadDayOfMonth(t, list) || ReadMeasuredNumber(t, list)) return;
  ReadPlainNumber(t, list);
}

// ---------------------------------------------------------------------------
// Character references

namespace {
constexpr unsigned short kRightSingleQuote = 0x2019;  // the typographic apostrophe
}  // namespace

bool SLPostLexerImpl::DecodeCharacterReference(SLToken* t) {
  CharacterReference ref;
  if (t->fType == SLToken::kPunct) {
    // A decoded ampersand (&amp;lt;) spans more than itself and stays.
    if (t->fLength != 1 || !ReadCharacterReference(t, 0, &ref)) return false;
    for (unsigned long i = 0; i < ref.fTokens; ++i) DropToken(Take(0));
    if (!ref.fSpace) {
      SLToken* c = NewToken(ref.fType, ref.fWhiteSpaceAfter);
      c->SetText(&ref.fChar, 1);
      c->fLocation = t->fLocation;
      c->fLength = ref.fEnd - t->fLocation;
      PushFront(c);
    }
    DropToken(t);
    return true;
  }
  SLToken* amp = Peek(0);
  if (!Glued(t, amp) || First(amp) != '&' || !ReadCharacterReference(amp, 1, &ref) ||
      (ref.fChar != '\'' && ref.fChar != kRightSingleQuote))
    return false;
  SLToken* rest = Peek(1 + ref.fTokens);
  if (!rest || rest->fType != SLToken::kAlpha || ref.fWhiteSpaceAfter || rest->fLocation != ref.fEnd) return false;
  std::vector<unsigned short> text(t->Text(), t->Text() + t->TextLength());
  text.push_back(ref.fChar);
  text.insert(text.end(), rest->Text(), rest->Text() + rest->TextLength());
  t->SetText(text.data(), (long)text.size());
  t->fLength = rest->fLocation + rest->fLength - t->fLocation;
  t->fFlags |= rest->fFlags & SLToken::kWhiteSpaceAfter;
  t->fClassified = 0;
  for (unsigned long i = 0; i < ref.fTokens + 2; ++i) DropToken(Take(0));
  PushFront(t);
  return true;
}

// ---------------------------------------------------------------------------
// Neutral hooks

bool SLPostLexerImpl::SingleLetterWordAtEnd(unsigned short) { return false; }
bool SLPostLexerImpl::SingleLetterWordAsPrefix(unsigned short, bool) { return false; }
bool SLPostLexerImpl::SingleLetterWordAsInfix(unsigned short, bool) { return false; }
bool SLPostLexerImpl::StartsCurrencyRange(const SLSymbol*, SLToken*) { return false; }
void SLPostLexerImpl::PredictAltNum(SLToken*, SLToken*) {}
void SLPostLexerImpl::PredictSingleLetter(SLToken*, SLToken*) {}
SLHomograph* SLPostLexerImpl::CreateIPAHomograph(const unsigned char*, unsigned long) { return nullptr; }
bool SLPostLexerImpl::FindElapsed(const std::string&, unsigned long*) { return false; }
bool SLPostLexerImpl::ElapsedSequence(unsigned long, unsigned long) { return false; }
void SLPostLexerImpl::ElapsedSymbol(const std::string&, unsigned long, bool, SLSymbol*) {}
bool SLPostLexerImpl::PeriodIsEndOfSentence(const std::string&, SLToken*, SLToken*, SLToken*) { return true; }
bool SLPostLexerImpl::IsCompassDirection(SLToken*) { return false; }
bool SLPostLexerImpl::IsHouseNumber(SLToken*) { return false; }

bool SLPostLexerImpl::CouldNameAPlace(SLToken*) { return false; }
bool SLPostLexerImpl::CuesDuration(SLToken*) { return false; }
bool SLPostLexerImpl::CuesLength(SLToken*) { return false; }
bool SLPostLexerImpl::CuesDate(SLToken*) { return false; }

bool SLPostLexerImpl::EmphasizeAgglomeratedWord(SLToken* part) { return !part->HasTag(SLTag::kAbbrev); }

// The neutral reading of punctuation: a currency sign before an amount is
// money, a dash says nothing, anything else is spelled.
void SLPostLexerImpl::HandlePunct(SLToken* t) {
  SLToken* n = Peek(0);
  if (n && n->fType == SLToken::kNumeric && HasFlag(t, SLToken::kCurrencySymbol)) {
    if (const SLSymbol* currency = FindUnit(t, 0, (unsigned long)t->TextLength(), kSLKeyCurrency)) {
      HandleCurrency(currency, t);
      return;
    }
  }
  if (n && n->fType == SLToken::kAlphaNum && HasFlag(t, SLToken::kCurrencySymbol) &&
      !HasFlag(t, SLToken::kWhiteSpaceAfter) && FindUnit(t, 0, (unsigned long)t->TextLength(), kSLKeyCurrency) &&
      SplitAmountRange(t))
    return;
  if (First(t) == '-') {
    DropToken(t);
    return;
  }
  t->SetType(SLToken::kLTRL);
  PushFront(t);
}

bool SLPostLexerImpl::NameCharacter(SLToken*, SLTokenList&) { return false; }

void SLPostLexerImpl::HandleUnknownChar(SLToken* t, SLTokenList&) {
  t->SetType(SLToken::kAlpha);
  if (HandleTokenInDictionary(t)) return;
  DropToken(t);
}
