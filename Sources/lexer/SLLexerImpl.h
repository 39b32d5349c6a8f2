// The main scanner stage: cuts the text of a text source into raw tokens.
#pragma once

#include "SLLexerInstance.h"

class SLPhonemeParser;

class SLLexerImpl : public SLLexerInstance {
public:
  SLLexerImpl(SLTextSource* source, SLPhonemeParser* parser);  // owns the parser
  ~SLLexerImpl() override;

  SLToken* NextToken() override;
  unsigned int LexerBehavior() override { return fBehavior; }
  void SetLexerBehavior(unsigned int behavior) override { fBehavior = behavior; }
  void SetDelim(unsigned short const* delim) override;
  unsigned short const* Delim() override { return fDelim; }
  void SetErrorHandler(SLLexerErrorHandler handler) override;

  // Reports malformed input at the last unit read to the error handler.
  void Error();
  // A Behavior token at location 0, length 0, carrying the behaviour word.
  SLToken* CreateBehaviorToken();

protected:
  unsigned int fBehavior = 0;
  unsigned int fRestoreBehavior = 0;  // when the embedded command ends
  unsigned int fCommandBehavior = 0;  // at the command's start
  unsigned short fNextDelim[4] = {};  // opening pair, closing pair after the command
  SLLexerErrorHandler fErrorHandler;
  unsigned char fTuneState = 0;
  SLPhonemeParser* fParser;           // owned
};
