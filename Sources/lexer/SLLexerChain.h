// Owns one stage and forwards every call to another. It is the boundary of
// a pipeline: an exception thrown inside (running out of memory) ends the
// text there and is reported by Failed, never passed to the caller.
#pragma once

#include "SLLexer.h"

class SLLexerChain : public SLLexer {
public:
  SLLexerChain(SLLexer* owned, SLLexer* served) : fOwned(owned), fServed(served) {}
  ~SLLexerChain() override;

  SLToken* NextToken() override;
  unsigned int LexerBehavior() override;
  void SetLexerBehavior(unsigned int behavior) override;
  void SetDelim(unsigned short const* delim) override;
  unsigned short const* Delim() override;
  void SetErrorHandler(SLLexerErrorHandler handler) override;
  bool Failed() override;

private:
  SLLexer* fOwned;   // deleted with the chain
  SLLexer* fServed;  // not owned
  bool fFailed = false;
};
