#include "SLLexerChain.h"

SLLexerChain::~SLLexerChain() { delete fOwned; }

SLToken* SLLexerChain::NextToken() {
  if (!fServed || fFailed) return nullptr;
  try {
    return fServed->NextToken();
  } catch (...) {
    // The stages below may have lost a token half made; reading on could
    // skip or repeat text, so the pipeline ends here.
    fFailed = true;
    return nullptr;
  }
}

bool SLLexerChain::Failed() { return fFailed; }

void SLLexerChain::Recycle(SLToken* token) { fPool.Give(token); }

unsigned int SLLexerChain::LexerBehavior() { return fServed ? fServed->LexerBehavior() : 0; }

void SLLexerChain::SetLexerBehavior(unsigned int behavior) {
  if (fServed) fServed->SetLexerBehavior(behavior);
}

void SLLexerChain::SetDelim(unsigned short const* delim) {
  if (fServed) fServed->SetDelim(delim);
}

unsigned short const* SLLexerChain::Delim() {
  static const unsigned short sNone[2] = {0, 0};
  return fServed ? fServed->Delim() : sNone;
}

void SLLexerChain::SetErrorHandler(SLLexerErrorHandler handler) {
  if (fServed) fServed->SetErrorHandler(std::move(handler));
}
