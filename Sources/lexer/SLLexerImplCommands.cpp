#include "SLLexerImpl.h"
#include "SLToken.h"

SLToken* SLLexerImpl::NextCommandToken() { fBehavior = fRestoreBehavior; return nullptr; }
