// A stage that hands out prepared tokens, then none, for testing a stage
// over it without a scanner or dictionaries.
//
//   SLTestTokenStage* source = new SLTestTokenStage;   // owned by the stage over it
//   source->Add("ICE", SLToken::kAlpha);
//   source->Add(". ", SLToken::kPunct);
#pragma once

#include <deque>

#include "SLLexer.h"
#include "SLTestTokens.h"

class SLTestTokenStage : public SLLexer {
public:
  std::deque<SLToken*> fTokens;
  unsigned int fBehavior = 0;
  int fCallsAfterEnd = 0;

  ~SLTestTokenStage() override {
    for (SLToken* t : fTokens) delete t;
  }

  // Appends a token with the text, placed after the ones before it, and
  // returns it for further setting up.
  SLToken* Add(const char* utf8, unsigned char type = SLToken::kAlpha, unsigned int flags = SLToken::kWhiteSpaceAfter) {
    SLToken* t = SLTestMakeToken(utf8, type, fNextLocation, -1, flags);
    fNextLocation += t->fLength + 1;
    fTokens.push_back(t);
    return t;
  }

  SLToken* NextToken() override {
    if (fTokens.empty()) {
      ++fCallsAfterEnd;
      return nullptr;
    }
    SLToken* t = fTokens.front();
    fTokens.pop_front();
    return t;
  }
  unsigned int LexerBehavior() override { return fBehavior; }
  void SetLexerBehavior(unsigned int behavior) override { fBehavior = behavior; }
  void SetDelim(unsigned short const*) override {}
  unsigned short const* Delim() override { return nullptr; }
  void SetErrorHandler(SLLexerErrorHandler) override {}

private:
  long fNextLocation = 0;
};
