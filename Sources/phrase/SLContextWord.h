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

// What a token leaves behind as it passes, taken in a few copies: its first
// units of text and its marks. It becomes a context word only when a
// homograph near it needs one, which is rarely.
struct SLTokenSnapshot {
  enum { kUnits = 32 };  // what a context word's text can hold, and more
  unsigned short fUnits[kUnits];
  unsigned char fLength = 0;      // units kept (the text may go on)
  unsigned char fType = 0;
  char fCase = '?';
  bool fEndsSentence = false;
  bool fHasReadings = false;
  unsigned int fPOS = 0;

  // False (and s unchanged) for a token outside the running text.
  static bool Take(const SLToken* token, SLTokenSnapshot& s);
};

struct SLContextWord {
  // The text is kept in the word itself, so that words are copied and
  // remembered without allocating; a longer text is cut (at a character).
  enum { kTextBytes = 32 };

  // UTF-8, NUL-terminated, one form of a unit; punctuation without the
  // white space after it.
  char fText[kTextBytes] = {};
  unsigned char fLength = 0;
  unsigned int fPOS = 0;     // the parts of speech of all its readings
  SLPOSTagger::Kind fKind = SLPOSTagger::kWord;
  char fCase = '?';          // SLTokenCapitalization of the token
  bool fEndsSentence = false;
  unsigned char fTag = SLPOSTagger::kNoTag;

  std::string Text() const { return std::string(fText, fLength); }

  // False (and w unchanged) for a token outside the running text.
  static bool FromToken(const SLToken* token, SLContextWord& w);
  static void FromSnapshot(const SLTokenSnapshot& s, SLContextWord& w);
  // Whether the snapshot's token is a word, punctuation or a number.
  static SLPOSTagger::Kind KindOf(const SLTokenSnapshot& s);

  // Tags the words of a run with the tagger (each fTag is set).
  static void Tag(const SLPOSTagger& tagger, std::vector<SLContextWord>& words, bool atSentenceStart);
  // Tags only the words within reach of words[target], as one run (the
  // others keep their tags).
  static void TagAround(const SLPOSTagger& tagger, std::vector<SLContextWord>& words, size_t target, size_t reach,
                        bool atSentenceStart, SLPOSTagger::Work* work = nullptr);
};
