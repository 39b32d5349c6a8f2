/*
 * Runs one prefix-dictionary lookup on construction and keeps its outcome and token until
 * destruction.
 */
#include "SLTmpLookup.h"

#include "SLDictLookup.h"

SLTmpLookup::SLTmpLookup(const std::string& word, SLDictLookup* lookup)
    : SLTmpLookup(word.data(), word.size(), lookup) {}

SLTmpLookup::SLTmpLookup(const char* word, unsigned long length, SLDictLookup* lookup)
    : fFound(false), fToken(new SLToken(SLToken::kAlpha, 0)) {
  // Without a lookup, fFound stays false and the token untouched.
  if (lookup) fFound = SLDictLookup::Lookup(lookup->PrefixDictionary(), word, length, fToken, false);
}

SLTmpLookup::~SLTmpLookup() { delete fToken; }
