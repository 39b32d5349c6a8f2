// The stem tracker stage. Its own dictionary set holds the short-form
// suffix rules followed by the tracker itself, which answers from the
// prefix dictionary alone and writes down every form it finds: when a rule
// strips an ending and finds the rest, the last form written down is the
// stem (WALKED, WALKING and WALKS all give WALK).
#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "SLDictionary.h"
#include "SLEncyclopedia.h"
#include "SLStemTracker.h"

class SLStemTrackerImpl : public SLStemTracker, public SLDictionary {
public:
  // Longest stem a slot holds, in bytes.
  static constexpr unsigned long kStemBytes = 64;

  struct Stem {
    unsigned char fAllCaps = 0;
    unsigned long fLength = 0;  // 0: the slot is empty
    char fText[kStemBytes] = {};
  };

  // rules: the short-form suffix rules (owned), or none.
  SLStemTrackerImpl(SLDictLookup* lookup, SLEncyclopedia* rules, unsigned long window, SLLexer* source);
  ~SLStemTrackerImpl() override;

  SLToken* NextToken() override;
  unsigned int LexerBehavior() override;
  void SetLexerBehavior(unsigned int behavior) override;
  void SetDelim(unsigned short const* delim) override;
  unsigned short const* Delim() override;
  void SetErrorHandler(SLLexerErrorHandler handler) override;

  bool SeenRecently(const char* text, unsigned long length, bool allCaps) override;
  void Reset() override;
  // Records the stem as the most recent; fSeen tells whether it was known.
  void Seen(const char* stem, unsigned long length, bool allCaps);
  // The stem the dictionaries give for the word, or the word itself.
  const std::string& StemOf(const char* text, unsigned long length);

  // As a member of its own set: the prefix dictionary's answer, with the
  // found form written down as the latest stem.
  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary* recursion) override;

  // Writes each word, its stem and when it was last seen to the standard
  // error stream.
  void SetTrace(bool trace) { fTrace = trace; }

  bool fSeen = false;
  std::vector<Stem> fStems;
  std::list<Stem*> fRecency;  // most recently used first; every slot once
  SLEncyclopedia fStemSet;     // the rules (owned) and this tracker (not owned)
  SLDictLookup* fLookup;       // not owned
  unsigned long fLastStemLength = 0;
  char fLastStem[kStemBytes] = {};
  SLLexer* fSource;            // owned
  bool fTrace = false;
  std::string fWordText;       // scratch: the UTF-8 text of the token at hand
  // Stems found so far, by word; emptied when it holds kStemCacheSize words.
  static constexpr size_t kStemCacheSize = 4096;
  std::unordered_map<std::string, std::string> fStemCache;
  std::string fStemKey;        // scratch: the word being looked up
};
