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

  // Argument kinds of plain embedded commands.
  enum CmdArg { kArgWhole = 0, kArgWholeOrCode = 1, kArgSignedFixed = 2, kArgUnsignedFixed = 3 };

protected:
  // Text input: one run of the generated automaton from the cursor. Null when
  // the run made no token (white space, the start of an embedded command).
  SLToken* NextTextToken();
  // The automaton's request for more text at the end of the buffer: true when some came.
  bool MoreAtLimit();
  unsigned short UnitAfterToken();
  // Steps past the U+0010 that marks an opening delimiter and enters command mode.
  void BeginCommand();

  // Embedded commands.
  SLToken* NextCommandToken();
  SLToken* ParseCommand();
  SLToken* EndCommand();
  SLToken* SimpleCommand(unsigned int code, CmdArg kind);
  SLToken* ToBICommand(unsigned int kind);
  bool ExtendedCommand(SLToken** token);
  SLToken* CommandToken(unsigned int code, unsigned int param);
  bool ScanFixed(unsigned int* value, unsigned int* code, bool signAllowed);
  bool ScanWhole(unsigned int* value, bool bareCodeAllowed);
  bool ScanKeyword(unsigned int* code);
  bool ScanDelimiter(unsigned short* pair);
  void SkipSpaces();
  bool SkipToNextCommand(bool quiet);
  bool AtClosingDelim();
  unsigned short const* SpaceDelimitedToken(unsigned short* from, unsigned short* to,
                                            unsigned int* length);

  // Phoneme, tune, song and literal input.
  SLToken* NextPhonemeToken();
  SLToken* NextTuneToken();
  SLToken* NextSongToken();
  SLToken* NextLiteralToken();
  SLToken* SkipToWordStart(bool* stop);
  SLToken* PunctuationToken();
  SLToken* MelodyToken();
  bool ScanTuneAttributes(SLToken* token, SLHomograph* homograph);
  bool ScanWord(SLToken* token);
  unsigned long ScanIdent(char* buffer, unsigned long size);
  bool ScanFloat(float* value);
  bool ScanInt(unsigned int* value);
  bool SkipToNextAttr(bool quiet);
  void AttrError();
  unsigned char WordPhoneme(unsigned short unit);
  unsigned long NextPhoneme(unsigned char* code);

  // Makes sure the cursor is on valid text, refilling when it is not; false
  // when no text is left. Unless the token is to be kept, a token start that
  // fills the whole buffer is given up so that reading can go on.
  bool Fill(bool keepToken = false);
  // The unit at the cursor (0 at the end of the text).
  unsigned short Peek() { return Fill() ? *fCursor : 0; }
  // The same, but 0 also where the token being made has filled the buffer.
  unsigned short PeekInToken() { return Fill(true) ? *fCursor : 0; }
  // The unit after the cursor's, refilling as needed (0 at the end).
  unsigned short PeekNext();
  // A place in the whole text. Unlike a pointer into the buffer it stays
  // valid across refills, which move the buffer's contents.
  long Position(unsigned short const* at) const { return fOffset + (long)(at - fBufferStart); }
  // The buffer pointer of a place kept with Position, limited to the valid text.
  unsigned short* AtPosition(long position) const;

  unsigned int fBehavior = 0;
  unsigned int fRestoreBehavior = 0;  // when the embedded command ends
  unsigned int fCommandBehavior = 0;  // at the command's start
  unsigned short fNextDelim[4] = {};  // opening pair, closing pair after the command
  SLLexerErrorHandler fErrorHandler;
  unsigned char fTuneState = 0;
  SLPhonemeParser* fParser;           // owned
};
