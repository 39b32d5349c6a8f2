// The English tests of the compound splitter: abbreviations cannot be
// parts, and the last part must be a content word of at least 3 letters.
#pragma once

#include "SLAgglomerate.h"

class SLAgglomerateEng : public SLAgglomerate {
public:
  explicit SLAgglomerateEng(SLDictionary* dictionary) : SLAgglomerate(dictionary) {}

  bool VetWord(SLToken* token) override;
  bool VetLastWord(SLToken* token) override;

  // Noun, Verb, Vbe, Vhave, Ving, Vpast, Adj, Prep, Vaux, Interj, Interr,
  // Adv, Pron, VPart.
  static const unsigned int kContentPOS = 0x953FF;
};

SLAgglomerate* SLCreateAgglomerateEng(SLDictionary* dictionary);
