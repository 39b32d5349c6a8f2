// The scanning state that the scanner and its input modes share, and the
// token constructors they use.
#pragma once

#include "SLLexer.h"
#include "SLToken.h"

class SLTokenPool;

class SLLexerInstance : public SLLexer {
public:
  SLLexerInstance(SLTextSource* source, int offset);

  // Refills the buffer, keeping [token start, limit); positions move with the
  // text. A paused source (SLTextSource::Paused) is asked again until wanted
  // units lie past the cursor, or it ends; other sources fill the whole
  // buffer at once.
  void Refill(int wanted);

  // Text = the source text from token start to cursor.
  SLToken* CreateToken(unsigned char type, unsigned int flags);
  // Text = a NUL-terminated byte string, each byte widened to one unit.
  SLToken* CreateToken(unsigned char type, unsigned int flags, char const* text);
  // Text = one unit.
  SLToken* CreateToken(unsigned char type, unsigned int flags, unsigned short ch);
  // Text = the units [first, last). Range, flags and emphasis as the scan says.
  template <class Unit>
  SLToken* CreateToken(unsigned char type, unsigned int flags, Unit const* first, Unit const* last);
  SLToken* CreateCommandToken(unsigned int command, unsigned int param);
  // Where CreateToken takes its tokens from (not owned); null: new ones.
  void SetTokenPool(SLTokenPool* pool) { fTokenPool = pool; }
  SLTokenPool* TokenPool() const { return fTokenPool; }
  // A token as SLToken(type, flags) makes it, from the token pool when
  // there is one.
  SLToken* NewToken(unsigned char type, unsigned int flags);
  // An empty reading, from the token pool when there is one.
  SLHomograph* NewHomograph();
  // Drops the token's readings and text object (SLToken::clear), giving the
  // readings back to the token pool when there is one.
  void ClearToken(SLToken* token);
  // Ends a token that nothing refers to any more: back to the token pool
  // when there is one, else deleted. Null is ignored.
  void DropToken(SLToken* token);

  static const unsigned short sNoDelim[2];

protected:
  void RefillOnce();

  SLTextSource* fSource;         // not owned
  SLTokenPool* fTokenPool = nullptr;
  // The position in the whole text of the buffer's first unit. Counted in
  // 64 bits: a stream may run past 2^31 units.
  long fOffset;
  unsigned short* fCursor = nullptr;
  unsigned short* fBufferStart = nullptr;
  unsigned short* fLimit = nullptr;
  unsigned short* fMarker = nullptr;
  unsigned short* fCtxMarker = nullptr;
  unsigned short* fTokenStart = nullptr;
  unsigned short const* fDelim = sNoDelim;
  unsigned short fDelimCopy[4] = {};
  // Set while the text automaton runs: a token made at the end of what a
  // paused source has handed out waits for the unit after it, which tells
  // whether white space follows. (The other input modes keep pointers into
  // the buffer across the making of a token, so they never refill there.)
  bool fWaitForUnitAfterToken = false;
  unsigned char fPendingEmphasis = 0;
  unsigned char fWhiteSpaceBefore = 1;
  unsigned short fPreviousChar = ' ';
};

extern template SLToken* SLLexerInstance::CreateToken<char>(unsigned char, unsigned int, char const*, char const*);
extern template SLToken* SLLexerInstance::CreateToken<unsigned short>(unsigned char, unsigned int,
                                                                      unsigned short const*, unsigned short const*);
