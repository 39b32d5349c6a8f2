// The features a homograph chooser sees of the sentence around a homograph:
// the two words on either side and the pairs they make, the tags of the
// homograph and of the words beside it, the words nearby, and how the
// homograph is written (others tried did not help, by cross-validation). Each feature is a short text ("w-1=THE", "t0=vbd",
// "bag=GUITAR") hashed to 32 bits; the trainer (tools/chooser) and the
// chooser stage compute them with this one function, so that a model sees at
// run time what it was trained on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SLContextWord.h"

class SLHomographFeatures {
public:
  // How far around the homograph the features look (and so how far the stage
  // reads ahead and keeps behind, within the sentence).
  struct Reach {
    unsigned fBehind = 0;  // context words before the homograph
    unsigned fAhead = 0;   // context words after it
    unsigned fBag = 0;     // the words within this distance are features too
  };
  // The features look at the tags of the homograph and of the words beside
  // it; the tagger reads this far around it to find them.
  enum { kTagReach = 3 };

  // Appends the hashes of the features of words[target]. words is the
  // context within the sentence as the window gives it, already tagged;
  // atSentenceStart tells whether words[0] begins the sentence. key is the
  // homograph's dictionary key (the token's text, or the word a possessive
  // is made of). The features that do not name a nearby word come first,
  // then those that do, each part ascending and without repeats; returns
  // the size of the first part (what the shared chooser hears).
  static size_t Extract(const std::vector<SLContextWord>& words, size_t target, bool atSentenceStart,
                      const std::string& key, const Reach& reach, const SLPOSTagger& tagger,
                      std::vector<uint32_t>& out);

  // The hash of one feature text (32-bit FNV-1a).
  static uint32_t Hash(const std::string& feature);

  // The window of all (a whole text's context words) that the chooser sees
  // around all[target]: at most reach.fBehind words before it, none before a
  // word that ends a sentence, and at most reach.fAhead after it, up to and
  // including the first that ends the sentence. Sets [begin, end) and
  // whether begin starts the sentence.
  static void Window(const std::vector<SLContextWord>& all, size_t target, const Reach& reach, size_t* begin,
                     size_t* end, bool* atSentenceStart);

  // The dictionary keys a token text may stand for, to try in order: the
  // text without "'S", then of a hyphenated word its last part and its first
  // (NON-DEGENERATE: DEGENERATE; PRESENT-DAY: DAY, PRESENT), then the text
  // without a final S (TEARS: TEAR, PRESENTS: PRESENT).
  static std::vector<std::string> Keys(const std::string& text);
};
