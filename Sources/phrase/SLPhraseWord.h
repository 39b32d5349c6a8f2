// The UTF-8 text of a token as the phrase stages compare it: at most 63
// bytes, the way stems and tuple keys are stored.
#pragma once

#include <string>

#include "SLToken.h"

// Longest word text, in UTF-8 bytes, that the phrase stages track or look up.
constexpr unsigned long kSLPhraseWordMaxBytes = 63;

// Writes the token's text as UTF-8 into out (reusing its storage) and tells
// whether the stages can use it: false when it is longer than 63 bytes,
// holds a unit 0 or a lone surrogate (no exact UTF-8 form), or is empty.
bool SLPhraseWordText(const SLToken* token, std::string& out);
