// Tolvane: the English text front end of a speech synthesizer.
// This header includes every public header of the library.
#pragma once

// Platform object layer
#include "tokens/ObBase.h"
#include "tokens/ObBundle.h"
#include "tokens/ObContainers.h"
#include "tokens/ObLocale.h"
#include "tokens/ObString.h"

// Tokens, inventories, characters, client functions
#include "tokens/SLBnd.h"
#include "tokens/SLChar.h"
#include "tokens/SLClient.h"
#include "tokens/SLElementNames.h"
#include "tokens/SLLocale.h"
#include "tokens/SLObArrayBuilder.h"
#include "tokens/SLPOSEng.h"
#include "tokens/SLPhonEng.h"
#include "tokens/SLTag.h"
#include "tokens/SLToken.h"

// Lexer stages
#include "lexer/SLLexer.h"
#include "lexer/SLLexerBuffer.h"
#include "lexer/SLLexerChain.h"
#include "lexer/SLLexerImpl.h"
#include "lexer/SLLexerInstance.h"
#include "lexer/SLTextSource.h"

// Post-lexer
#include "postlexer/SLPostLexer.h"
#include "postlexer/SLPostLexerEng.h"
#include "postlexer/SLPostLexerImpl.h"
