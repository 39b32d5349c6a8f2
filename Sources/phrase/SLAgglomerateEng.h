// The English tests of the compound splitter: abbreviations and forms read
// only as letter names cannot be parts, the first part must not be a mere
// function word, and the last part must be a content word of at least 3
// letters. An accepted part keeps only its stressed readings where it has
// any (a weak form is not said inside a compound).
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
  // Noun, Verb, Ving, Vpast, Adj, Adv, VPart: what a first part must be.
  static const unsigned int kFirstPartPOS = 0x84073;

private:
  static bool PlausiblePart(SLToken* token, bool first);
};

SLAgglomerate* SLCreateAgglomerateEng(SLDictionary* dictionary);
