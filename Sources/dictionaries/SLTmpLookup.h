// Looks one word up in the prefix dictionary alone (no morphology, no
// letter-to-sound) into a scratch token: "is this form listed, and how?"
#pragma once

#include <string>

#include "SLToken.h"

class SLDictLookup;

class SLTmpLookup {
public:
  SLTmpLookup(const std::string& word, SLDictLookup* lookup);
  SLTmpLookup(const char* word, unsigned long length, SLDictLookup* lookup);
  SLTmpLookup(SLTmpLookup const&) = delete;
  SLTmpLookup& operator=(SLTmpLookup const&) = delete;
  ~SLTmpLookup();

  bool fFound;
  SLToken* fToken;  // owned; type Alpha; holds the readings when found
};
