#include "SLLexerInstance.h"

#include "SLChar.h"
#include "SLTextSource.h"
#include "SLTokenPool.h"

const unsigned short SLLexerInstance::sNoDelim[2] = {0, 0};

SLLexerInstance::SLLexerInstance(SLTextSource* source, int offset)
    : fSource(source), fOffset(offset) {}

void SLLexerInstance::Refill(int wanted) {
  RefillOnce();
  // A paused source handed out only what has arrived: wait for what is wanted.
  while (fSource && fSource->Paused() && fLimit - fCursor < wanted) RefillOnce();
}

void SLLexerInstance::RefillOnce() {
  if (!fSource) return;
  unsigned short* begin = fTokenStart;
  unsigned short* end = fLimit;
  long shift = fSource->Refill(begin, end, fDelim);
  if (fCursor) {
    fCursor -= shift;
    if (fMarker) fMarker -= shift;
    if (fCtxMarker) fCtxMarker -= shift;
    fOffset += shift;
    // The units before the kept text that did not move out (all of them for
    // a source that reads in place, none for one that moves the kept text to
    // its buffer's start) are still in the buffer and still count.
    const long stayed = (long)(fTokenStart - fBufferStart) - shift;
    fBufferStart = stayed > 0 ? begin - stayed : begin;
  } else {
    fCursor = begin;
    fBufferStart = begin;
  }
  fTokenStart = begin;
  fLimit = end;
}

namespace {

bool EndsToken(unsigned short c) {
  switch (c) {
    case 0: case 0x0009: case 0x000A: case 0x000D: case 0x0020: case 0x00A0: case 0x202F:
      return true;
    default:
      return false;
  }
}

// Bytes of a fixed text are widened one by one, never sign-extended.
unsigned short Widen(char c) { return (unsigned char)c; }

}  // namespace

template <class Unit>
SLToken* SLLexerInstance::CreateToken(unsigned char type, unsigned int flags, Unit const* first,
                                      Unit const* last) {
  if (fWaitForUnitAfterToken && fCursor == fLimit && fSource && fSource->Paused()) {
    // The unit after the token has not arrived yet. The refill moves the
    // buffer's text, and the token's own text with it.
    if constexpr (sizeof(Unit) == sizeof(unsigned short)) {
      const bool inBuffer = first >= fTokenStart && last <= fLimit;
      const long from = first - fTokenStart, to = last - fTokenStart;
      Refill(1);
      if (inBuffer) {
        first = fTokenStart + from;
        last = fTokenStart + to;
      }
    } else {
      Refill(1);
    }
  }
  // The unit after the token; past the valid text there is nothing, which reads as the end.
  const unsigned short next = fCursor && fCursor < fLimit ? SLChar::LexFold(*fCursor) : 0;
  if (EndsToken(next)) {
    flags |= SLToken::kWhiteSpaceAfter;
    fWhiteSpaceBefore = 1;
    fPreviousChar = ' ';
  } else {
    fWhiteSpaceBefore = 0;
    fPreviousChar = fCursor > fBufferStart ? fCursor[-1] : ' ';
  }

  SLToken* token = NewToken(type, flags);
  const size_t count = last > first ? (size_t)(last - first) : 0;
  token->fText.reserve(count + 1);
  if constexpr (sizeof(Unit) == sizeof(unsigned short)) {
    token->fText.assign(first, first + count);
  } else {
    for (size_t i = 0; i < count; ++i) token->fText.push_back(Widen(first[i]));
  }
  token->fText.push_back(0);

  long location = fOffset + (long)(fTokenStart - fBufferStart);
  long length = (long)(fCursor - fTokenStart);
  if (location < 0 && length > 0) {
    // The line end put in front of the text is no part of any token.
    location += 1;
    length -= 1;
  }
  token->fLocation = location < 0 ? 0 : location;
  token->fLength = length < 0 ? 0 : length;
  token->fEmphasis = fPendingEmphasis;
  fPendingEmphasis = 0;
  return token;
}

template SLToken* SLLexerInstance::CreateToken<char>(unsigned char, unsigned int, char const*, char const*);
template SLToken* SLLexerInstance::CreateToken<unsigned short>(unsigned char, unsigned int,
                                                               unsigned short const*, unsigned short const*);

SLToken* SLLexerInstance::CreateToken(unsigned char type, unsigned int flags) {
  unsigned short const* first = fTokenStart;
  // The line end put in front of the text never shows in a token's text.
  if (fOffset < 0 && first == fBufferStart && first < fCursor) ++first;
  return CreateToken<unsigned short>(type, flags, first, fCursor);
}

SLToken* SLLexerInstance::CreateToken(unsigned char type, unsigned int flags, char const* text) {
  char const* last = text;
  while (*last) ++last;
  return CreateToken<char>(type, flags, text, last);
}

SLToken* SLLexerInstance::CreateToken(unsigned char type, unsigned int flags, unsigned short ch) {
  return CreateToken<unsigned short>(type, flags, &ch, &ch + 1);
}

SLToken* SLLexerInstance::NewToken(unsigned char type, unsigned int flags) {
  return SLTakeToken(fTokenPool, type, flags);
}

SLHomograph* SLLexerInstance::NewHomograph() {
  return SLTakeHomograph(fTokenPool);
}

void SLLexerInstance::ClearToken(SLToken* token) {
  SLClearToken(fTokenPool, token);
}

void SLLexerInstance::DropToken(SLToken* token) {
  SLGiveToken(fTokenPool, token);
}

SLToken* SLLexerInstance::CreateCommandToken(unsigned int command, unsigned int param) {
  SLToken* token = CreateToken(SLToken::kCommand, 0);
  token->fCommand = command;
  token->fParam = param;
  return token;
}
