#include "SLLexerImpl.h"

#include <cstring>

#include "SLChar.h"
#include "SLPhonemeParser.h"
#include "SLTextSource.h"
#include "SLToken.h"

namespace {

// A string source puts a line end in front of its text, at position -1, so
// that the text starts like a line. Any other source (a token's own text, a
// client's source) hands out the text itself from position 0: taking its
// first unit for that line end would lose it.
int StartOffset(SLTextSource const* source) {
  return dynamic_cast<SLObStringTextSource const*>(source) ? -1 : 0;
}

}  // namespace

SLLexerImpl::SLLexerImpl(SLTextSource* source, SLPhonemeParser* parser)
    : SLLexerInstance(source, StartOffset(source)), fParser(parser) {}

SLLexerImpl::~SLLexerImpl() { delete fParser; }

void SLLexerImpl::SetDelim(unsigned short const* delim) {
  if (!delim) {
    std::memset(fDelimCopy, 0, sizeof fDelimCopy);
    fDelim = sNoDelim;
    return;
  }
  std::memcpy(fDelimCopy, delim, sizeof fDelimCopy);
  fDelim = fDelimCopy;
}

void SLLexerImpl::SetErrorHandler(SLLexerErrorHandler handler) { fErrorHandler = std::move(handler); }

void SLLexerImpl::Error() {
  if (!fErrorHandler) return;
  const long read = fCursor ? (long)(fCursor - fBufferStart) : 0;
  fErrorHandler(fOffset + read - 1);
}

SLToken* SLLexerImpl::CreateBehaviorToken() {
  fTokenStart = fCursor;
  // A change of state is not the word that a pending emphasis is meant for.
  const unsigned char emphasis = fPendingEmphasis;
  fPendingEmphasis = 0;
  SLToken* token = CreateToken(SLToken::kBehavior, 0);
  fPendingEmphasis = emphasis;
  token->fLocation = 0;
  token->fLength = 0;
  token->fParam = fBehavior;
  return token;
}

bool SLLexerImpl::Fill(bool keepToken) {
  if (fCursor && fCursor < fLimit) return true;
  Refill(1);
  if (fCursor && fCursor < fLimit) return true;
  if (!keepToken && fTokenStart && fTokenStart != fCursor) {
    fTokenStart = fCursor;
    Refill(1);
  }
  return fCursor && fCursor < fLimit;
}

unsigned short SLLexerImpl::PeekNext() {
  if (!Fill()) return 0;
  if (fCursor + 1 >= fLimit) {
    Refill(2);
    if (fCursor + 1 >= fLimit) return 0;
  }
  return fCursor[1];
}

unsigned short* SLLexerImpl::AtPosition(long position) const {
  const long index = position - fOffset;
  if (index <= 0) return fBufferStart;
  if (index >= fLimit - fBufferStart) return fLimit;
  return fBufferStart + index;
}

void SLLexerImpl::BeginCommand() {
  fRestoreBehavior = fBehavior;
  fCommandBehavior = fBehavior;
  fBehavior = kSLBehaviorCommand;
  std::memcpy(fNextDelim, fDelimCopy, sizeof fNextDelim);
}

SLToken* SLLexerImpl::NextToken() {
  for (;;) {
    fTokenStart = fCursor;
    if (!Fill()) return nullptr;
    if (SLChar::LexFold(*fCursor) == 0) {
      ++fCursor;
      return nullptr;
    }
    SLToken* token;
    switch (fBehavior & kSLBehaviorModeMask) {
      case kSLBehaviorCommand: token = NextCommandToken(); break;
      case kSLBehaviorPhonemes: token = NextPhonemeToken(); break;
      case kSLBehaviorTune: token = NextTuneToken(); break;
      case kSLBehaviorSong: token = NextSongToken(); break;
      case kSLBehaviorText:
        token = (fBehavior & kSLBehaviorLiteral) ? NextLiteralToken() : NextTextToken();
        break;
      default: token = NextTextToken(); break;
    }
    if (token) return token;
  }
}
