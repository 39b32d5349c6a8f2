// What the context stages keep of one token of the sentence around a
// homograph: its text, its parts of speech, how it is written, whether it
// ends the sentence, and the tag the tagger gives it. Tokens that are not
// part of the running text (commands, behaviour changes, alternatives) have
// no context word; a paragraph break is punctuation that ends the sentence.
#pragma once

#include <string>
#include <vector>

#include "SLPOSTagger.h"

class SLToken;

struct SLContextWord {
  std::string fText;         // UTF-8, one form of a unit; punctuation without the white space after it
  unsigned int fPOS = 0;     // the parts of speech of all its readings
  SLPOSTagger::Kind fKind = SLPOSTagger::kWord;
  char fCase = '?';          // SLTokenCapitalization of the token
  bool fEndsSentence = false;
  unsigned char fTag = SLPOSTagger::kNoTag;

  // False (and w unchanged) for a token outside the running text.
  static bool FromToken(const SLToken* token, SLContextWord& w);

  // Tags the words of a run with the tagger (each fTag is set).
  static void Tag(const SLPOSTagger& tagger, std::vector<SLContextWord>& words, bool atSentenceStart);
};
