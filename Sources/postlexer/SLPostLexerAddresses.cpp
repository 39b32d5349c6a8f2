// Addresses: a state code before its postal code (NY 10001, CA 94103-1234).
#include "SLChar.h"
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
  SLTokenList list;
  fPronouncer->AppendSymbol(state, list, t->fLocation, t->fLength);
  if (list.empty()) return kStateNotFound;  // the name cannot be read: keep the word
  n->SetType(code ? SLToken::kURL : SLToken::kLTRL);
  push_front(list);
  delete t;
  return kStateRead;
}
