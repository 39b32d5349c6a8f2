// Test support for the morph rules: a small prefix dictionary written with the
// resource writer and read back from memory, which records what it was
// asked; phoneme strings by name; lookups into tokens.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SLDictionary.h"
#include "SLPrefixDict.h"
#include "SLToken.h"

namespace morphtest {

// "k r IY Stress1 EY t" -> Word k r IY Stress1 EY t (codes of SLPhonEng).
std::vector<unsigned char> Phon(const char* names);
// The names of the codes, blank-separated, without a leading Word.
std::string Names(std::vector<unsigned char> const& codes);

struct Reading {
  const char* fPhonemes;
  unsigned int fPOS;
  std::vector<unsigned short> fTags;
};

struct Entry {
  const char* fWord;
  std::vector<Reading> fReadings;
};

class FixtureDict : public SLDictionary {
public:
  explicit FixtureDict(std::vector<Entry> const& entries);
  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
              SLDictionary* recursion) override;

  std::vector<std::string> fAsked;  // every text asked, in order

private:
  std::vector<unsigned char> fBytes;
  SLPrefixDict fPrefix;
};

// What a lookup gave.
struct Found {
  bool fFound = false;
  std::string fText;         // the token's text as UTF-8
  std::string fDict;
  unsigned int fFlags = 0;
  std::vector<SLHomograph> fHomographs;

  std::string FirstNames() const { return fHomographs.empty() ? "" : Names(fHomographs[0].fPhonemes); }
  unsigned int FirstPOS() const { return fHomographs.empty() ? 0 : fHomographs[0].fPOS; }
};

// Looks word up in dictionary through a token builder over a fresh Alpha
// token with the given flags, with recursion as the recursion dictionary.
Found LookUp(SLDictionary* dictionary, const char* word, SLDictionary* recursion,
             unsigned int tokenFlags = 0);
// Looks word up in a whole set, with the set itself (depth 10) as recursion.
Found LookUpInSet(SLDictionary* set, const char* word, unsigned int tokenFlags = 0);

// The English fixture lexicon used by most tests.
std::vector<Entry> const& EnglishEntries();

}  // namespace morphtest
