// Money: an amount after its currency sign or code ($5.50, EUR 15, Rs. 500,
// US$76, 5 EUR), with its magnitude (2.5 billion, 1.5M) and its sub-unit
// (cents, pence), and a unit after a slash ($30/mo).
#include "SLBnd.h"
#include "SLChar.h"
#include "SLDissecter.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"

using namespace SLTokenTests;

void SLPostLexerImpl::HandleCurrency(const SLSymbol* currency, SLToken* t) {
  SLToken* n = Take(0);
  if (!n || !fPronouncer || !fDissecter) {
    if (n) PushFront(n);
    t->SetType(SLToken::kLTRL);
    PushFront(t);
    return;
  }
  SLToken* sep = Peek(0);
  if (!HasFlag(n, SLToken::kWhiteSpaceAfter | SLToken::kProhibitThousandsSeparators) && sep &&
      sep->fType == SLToken::kPunct && !HasFlag(sep, SLToken::kWhiteSpaceAfter) &&
      First(sep) == fDissecter->fThousandsSeparator) {
    HandleThousandsSeparators(n, kSLKeyMagnitudeLetter);
    n = Take(0);
  }

  const SLSymbol* magnitude = nullptr;
  ObRange magnitudeRange = ObRangeMake(0, 0);
  SLTokenCapitalization capitalization = kSLCapMixed;
  ObRange number = ObRangeMake(0, n->TextLength());
  if (!HasFlag(n, SLToken::kHasUnits)) {
    SLToken* word = Peek(0);
    if (word && word->fType == SLToken::kAlpha) {
      if ((magnitude = FindUnit(word, 0, Length(word), kSLKeyMagnitudeWord))) {
        magnitudeRange = ObRangeMake(word->fLocation, word->fLength);
        capitalization = word->Capitalization();
        n->fFlags = (n->fFlags & ~SLToken::kWhiteSpaceAfter) | (word->fFlags & SLToken::kWhiteSpaceAfter);
        DropToken(Take(0));
      }
    }
  } else {
    SLDissecter::UnitInfo unit;
    fDissecter->DissectUnit(n, &unit);
    const unsigned long from = (unsigned long)unit.fUnitPart.location;
    magnitude = FindUnit(n, from, from + (unsigned long)unit.fUnitPart.length, unit.fDashBeforeUnit ? kSLKeyMagnitudeWord : kSLKeyMagnitudeLetter);
    if (!magnitude) {
      SLDissecter::NumInfo info;
      fDissecter->DissectNumber(n, unit.fNumberPart, &info);
      n->SetType(info.fFractionPart.length > 0 ? SLToken::kURL : SLToken::kAlphaNum);
      PushFront(n);
      // The sign is read on its own once the amount is re-read.
      t->fFlags &= ~SLToken::kCurrencySymbol;
      PushFront(t);
      return;
    }
    magnitudeRange = ObRangeMake(n->fLocation + unit.fUnitPart.location, unit.fUnitPart.length);
    number = unit.fNumberPart;
  }

  SLDissecter::NumInfo info;
  fDissecter->DissectNumber(n, number, &info);
  SLTokenList list(TokenPool());
  const bool subunit = info.fFractionPart.length == 2 && std::string(currency->fText).find(';') != std::string::npos;
  if (!HasFlag(n, SLToken::kWhiteSpaceAfter)) SplitAttachedMinus(0, n->fLocation + n->fLength);
  // An amount in dollars and cents keeps its own currency words; a plain
  // number before the dash leaves them to the end of the range.
  const bool carried = !magnitude && CarryCurrencyAcrossDash(t);
  if (!magnitude && !subunit &&
      ((info.fFractionPart.length > 0 && StartsCurrencyRange(currency, n)) || carried))
    fPronouncer->PronounceNumber(n, list, info, 0, 0);
  else
    fPronouncer->PronounceMoney(currency, t, n, info, magnitude, magnitudeRange, capitalization, list);
  if (!HasFlag(n, SLToken::kWhiteSpaceAfter)) AppendPerUnit(list);
  if (SLToken* next = Peek(0)) next->fBoundary = SLBnd::kProhibited;
  DashToCurrencyRange(HasFlag(n, SLToken::kWhiteSpaceAfter));
  if (list.empty()) {
    // No words for the amount: spell it rather than lose it.
    n->SetType(SLToken::kLTRL);
    list.push_back(n);
    n = nullptr;
  }
  PlaceWords(list, t->fLocation);
  push_front(list);
  DropToken(t);
  DropToken(n);
}

// Rs. 500: a currency listed with its period.
bool SLPostLexerImpl::ReadCurrencyWithPeriod(SLToken* t) {
  SLToken* n = Peek(0);
  SLToken* nn = n ? Peek(1) : nullptr;
  if (!nn || HasFlag(t, SLToken::kWhiteSpaceAfter) || n->fType != SLToken::kPunct || First(n) != '.' ||
      nn->fType != SLToken::kNumeric)
    return false;
  const long oldLength = t->fLength;
  t->AppendToken(n);
  if (const SLSymbol* currency = FindUnit(t, 0, (unsigned long)t->TextLength(), kSLKeyCurrency)) {
    DropToken(Take(0));
    HandleCurrency(currency, t);
    return true;
  }
  t->fText.erase(t->fText.end() - 2);
  t->TextChanged();
  t->fLength = oldLength;
  t->fFlags &= ~SLToken::kWhiteSpaceAfter;
  return false;
}

// ₩460, ₹500: a currency sign that the scanner does not mark (a character
// it does not know) before an amount.
bool SLPostLexerImpl::ReadCurrencySign(SLToken* t) {
  SLToken* n = Peek(0);
  if (!n || n->fType != SLToken::kNumeric || HasFlag(t, SLToken::kWhiteSpaceAfter)) return false;
  const SLSymbol* currency = FindUnit(t, 0, Length(t), kSLKeyCurrency);
  if (!currency) return false;
  HandleCurrency(currency, t);
  return true;
}

// US$76, A$5, C$ 10: letters before a dollar sign name the dollar.
bool SLPostLexerImpl::ReadCurrencyPrefix(SLToken* t) {
  SLToken* sign = Peek(0);
  SLToken* n = sign ? Peek(1) : nullptr;
  if (!n || n->fType != SLToken::kNumeric || HasFlag(t, SLToken::kWhiteSpaceAfter) || t->TextLength() > 2 ||
      sign->fType != SLToken::kPunct || !HasFlag(sign, SLToken::kCurrencySymbol) ||
      sign->fLocation != t->fLocation + t->fLength)
    return false;
  SLToken joined(SLToken::kAlpha, 0);
  joined.SetTokenRange(t, ObRangeMake(0, t->TextLength()));
  joined.AppendToken(sign);
  const SLSymbol* currency = FindUnit(&joined, 0, Length(&joined), kSLKeyCurrency);
  if (!currency) return false;
  t->AppendToken(sign);
  t->fFlags = (t->fFlags & ~SLToken::kWhiteSpaceAfter) | (sign->fFlags & SLToken::kWhiteSpaceAfter);
  DropToken(Take(0));
  HandleCurrency(currency, t);
  return true;
}

// 5 EUR, 30 USD: a currency code after the amount is read like one before
// it: the code moves in front of the amount for the currency reader.
bool SLPostLexerImpl::ReadCodeAfterAmount(SLToken* t) {
  SLToken* code = Peek(0);
  if (!code || code->fType != SLToken::kAlpha || code->TextLength() != 3 || !HasFlag(t, SLToken::kWhiteSpaceAfter) ||
      HasFlag(t, SLToken::kHasUnits))
    return false;
  Classify(code);
  if (!HasFlag(code, SLToken::kAllCaps) || !FindUnit(code, 0, 3, kSLKeyCurrency)) return false;
  Take(0);
  const unsigned whiteSpace = code->fFlags & SLToken::kWhiteSpaceAfter;
  code->fFlags = (code->fFlags & ~SLToken::kWhiteSpaceAfter) | SLToken::kWhiteSpaceAfter;
  t->fFlags = (t->fFlags & ~SLToken::kWhiteSpaceAfter) | whiteSpace;
  PushFront(t);
  PushFront(code);
  return true;
}
