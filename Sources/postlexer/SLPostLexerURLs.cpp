// URLs, e-mail addresses and technical terms: the parts of a URL split by the
// scanner joined again, then read by the pronouncer.
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"

using namespace SLTokenTests;

void SLPostLexerImpl::HandleURL(SLToken* t, SLTokenList& list) {
  if (HasFlag(t, SLToken::kWantAltPron) && t->TextLength() >= 2) {
    t->fText.erase(t->fText.begin());
    t->fText.erase(t->fText.end() - 2);
    t->TextChanged();
    t->fLocation += 1;
    t->fLength = t->fLength >= 2 ? t->fLength - 2 : 0;
    t->fFlags &= ~SLToken::kWantAltPron;
    t->fFlags |= SLToken::kWhiteSpaceAfter;
  }
  if (HandleTokenInDictionary(t) || HandleURLInSymbols(t, list)) return;
  if (!HasFlag(t, SLToken::kWhiteSpaceAfter)) {
    SLToken* n = Peek(0);
    SLToken* nn = n ? Peek(1) : nullptr;
    if (n && n->fType == SLToken::kURL) {
      t->AppendToken(n);
      delete Take(0);
      PushFront(t);
      return;
    }
    if (n && nn && n->fType == SLToken::kPunct && !HasFlag(n, SLToken::kWhiteSpaceAfter) &&
        nn->fType == SLToken::kURL) {
      t->AppendToken(n);
      delete Take(0);
      t->AppendToken(nn);
      delete Take(0);
      PushFront(t);
      return;
    }
  }
  if (!fPronouncer) {
    t->SetType(SLToken::kLTRL);
    PushFront(t);
    return;
  }
  const bool possessive = HasPossessive(t);
  SLTokenList read;
  fPronouncer->PronounceURL(t, read);
  if (possessive) {
    for (auto it = read.rbegin(); it != read.rend(); ++it) {
      if ((*it)->fType != SLToken::kInsert) {
        HandlePossessive(*it);
        break;
      }
    }
  }
  for (SLToken* x : read) list.push_back(x);
  if (read.fBoundary) list.fBoundary = read.fBoundary;
  delete t;
}
