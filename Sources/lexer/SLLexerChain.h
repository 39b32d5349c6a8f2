// Owns one stage and forwards every call to another. It is the boundary of
// a pipeline: an exception thrown inside (running out of memory) ends the
// text there and is reported by Failed, never passed to the caller.
#pragma once

#include "SLLexer.h"
#include "SLTokenPool.h"

class SLLexerChain : public SLLexer {
public:
  SLLexerChain(SLLexer* owned, SLLexer* served) : fOwned(owned), fServed(served) {}
  ~SLLexerChain() override;

  SLToken* NextToken() override;
  void Recycle(SLToken* token) override;  // kept for the stages' new tokens
  // The pipeline's spare tokens, for the stage that makes new ones.
  SLTokenPool* TokenPool() { return &fPool; }
  unsigned int LexerBehavior() override;
  void SetLexerBehavior(unsigned int behavior) override;
  void SetDelim(unsigned short const* delim) override;
  unsigned short const* Delim() override;
  void SetErrorHandler(SLLexerErrorHandler handler) override;
  bool Failed() override;

private:
  // Outlives the stages, which give back tokens to it until they are gone.
  SLTokenPool fPool;
  SLLexer* fOwned;   // deleted with the chain
  SLLexer* fServed;  // not owned
  bool fFailed = false;
};
