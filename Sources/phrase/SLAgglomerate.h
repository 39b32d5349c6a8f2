// The compound splitter: finds split points in a word that no dictionary
// lists such that every part is a listed word (DOGHOUSE: DOG + HOUSE), and
// returns the parts as tokens, each after the first joined to the one before
// by the boundary Agglomerated. Calls share only the read-only dictionary.
#pragma once

#include "ObBase.h"
#include "SLToken.h"

class SLDictionary;

class SLAgglomerate {
public:
  static SLAgglomerate* Create(ObLocale locale, SLDictionary* dictionary);

  explicit SLAgglomerate(SLDictionary* dictionary) : fDictionary(dictionary) {}
  SLAgglomerate(SLAgglomerate const&) = delete;
  SLAgglomerate& operator=(SLAgglomerate const&) = delete;
  virtual ~SLAgglomerate();

  virtual bool VetWord(SLToken* token);      // may the token be a part before the last?
  virtual bool VetLastWord(SLToken* token);  // may it be the last part?

  // Splits into 2, 3, ... up to maxWords parts, fewest first. On success the
  // parts are appended to out (which then owns them); on failure out is
  // left as it was.
  bool Lookup(const char* text, unsigned long length, unsigned long maxWords, bool allowAbbreviations,
              SLTokenList& out);
  // Splits into exactly `words` parts, trying the longest left part first.
  bool LookupWords(const char* text, unsigned long length, unsigned long words, bool allowAbbreviations,
                   SLTokenList& out);

  SLDictionary* fDictionary;  // the main dictionary set, not owned
};
