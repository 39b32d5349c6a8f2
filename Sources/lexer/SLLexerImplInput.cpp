#include "SLLexerImpl.h"
#include "SLToken.h"

SLToken* SLLexerImpl::NextPhonemeToken() { return NextTextToken(); }
SLToken* SLLexerImpl::NextTuneToken() { return NextTextToken(); }
SLToken* SLLexerImpl::NextSongToken() { return NextTextToken(); }
SLToken* SLLexerImpl::NextLiteralToken() { return NextTextToken(); }
