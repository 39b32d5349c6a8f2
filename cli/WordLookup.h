// Every reading the dictionary sets give for one word: the main set's
// (prefix dictionary, suffix rules, name endings; derived words looked up
// again through the set), then the fallback's (the letter-to-sound trees),
// each naming the dictionary that answered. The word is looked up in upper
// case, as the pipeline looks words up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SLToken.h"

class SLDictLookup;

struct WordReadings {
  const char* fSet;      // "main" or "fallback"
  const char* fDict;     // the dictionary that answered, as the token names it
  std::unique_ptr<SLToken> fToken;  // the readings, in the dictionary's order
};

// The answers of the sets that know the word (UTF-8), main set first.
std::vector<WordReadings> LookUpWord(SLDictLookup const& lookup, const std::string& word);
