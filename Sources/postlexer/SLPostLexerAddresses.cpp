// Addresses: a state code before its postal code (NY 10001, CA 94103-1234),
// and the number of a house before its street.
#include "SLChar.h"
#include "SLDissecter.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"

using namespace SLTokenTests;

// NY 10001: the state's name, and the postal code read as a code. A code
// that is no state, or a postal code of the wrong shape, leaves a plain word.
SLPostLexerImpl::StateCode SLPostLexerImpl::HandleStateCode(SLToken* t, SLToken* n) {
  if (!n || t->fInitialCaps != 2 || !fPronouncer) return kStateNoCode;
  const bool code = n->fType == SLToken::kAlphaNum && n->TextLength() == 10;
  const bool zip = n->fType == SLToken::kNumeric && !HasFlag(n, SLToken::kHasUnits) && n->TextLength() == 5;
  if (!code && !zip) return kStateNoCode;
  const SLSymbol* state = FindUnit(t, 0, 2, kSLKeyState);
  if (!state) return kStateNotFound;
  if (code) {
    for (long i = 0; i < 10; ++i) {
      const unsigned short c = n->Char(i);
      if (i == 5 ? !SLChar::IsHyphen(c) : !SLChar::IsDigit(c)) return kStateNotFound;
    }
  }
  SLTokenList list(TokenPool());
  fPronouncer->AppendSymbol(state, list, t->fLocation, t->fLength);
  if (list.empty()) return kStateNotFound;  // the name cannot be read: keep the word
  // ZIP+4 is read group by group, like the digit groups of a telephone number.
  n->SetType(code ? SLToken::kPhoneNum : SLToken::kLTRL);
  push_front(list);
  DropToken(t);
  return kStateRead;
}

// The number of a house before its street is read as people say it: up to
// two digits as a number, three as a digit and a pair (ONE TWENTY THREE),
// four as two pairs (SIXTEEN HUNDRED, TWELVE THIRTY FOUR); longer numbers
// and numbers with a leading zero are spelled digit by digit.
void SLPostLexerImpl::ReadHouseNumber(SLToken* t, SLTokenList& list) {
  SLDissecter::NumInfo info;
  fDissecter->DissectNumber(t, ObRangeMake(0, t->TextLength()), &info);
  const long digits = t->TextLength();
  if (info.fIntegerPart.length != digits || info.fLeadingZeros != 0 || digits > 4) {
    KeepLiteral(t, list);
    return;
  }
  if (digits == 4)
    fPronouncer->PronounceYear(t, list, info.fIntegerPart, 0, 0);
  else
    fPronouncer->PronounceNumber(t, list, info, digits == 3 ? (unsigned long)SLPronouncer::kPronounceDigitPlusTwo : 0ul, 0);
  if (!list.empty()) list.back()->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
  DropToken(t);
}
