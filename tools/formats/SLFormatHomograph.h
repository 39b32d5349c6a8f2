// One reading of a word as the resource writers take it.
#pragma once

#include <vector>

struct SLFormatHomograph {
  // Phoneme codes (SLPhonEng) WITHOUT the leading Word: readers put Word in
  // front of every pronunciation themselves. Primary stress is Stress1
  // directly before the stressed vowel.
  std::vector<unsigned char> fPhonemes;
  // Part-of-speech set: bit n stands for SLPOSEng code n.
  unsigned int fPOS = 0;
  // Word tags (SLTag / SLTagEng codes), at most 7; duplicates are dropped.
  std::vector<unsigned short> fTags;
};
