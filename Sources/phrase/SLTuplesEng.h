// The English reading of the tuple flags: the expression's part of speech,
// forced parts of speech per member, and where ToBI commands go.
#pragma once

#include "SLTuplesImpl.h"

class SLTuplesEng : public SLTuplesImpl {
public:
  // The fields of the flag word above the global bits.
  static constexpr unsigned int kPOSShift = 4;      // bits 4-6: an index into sTuplePOS
  static constexpr unsigned int kElementShift = 7;  // element i: bits 7 + 7i to 13 + 7i
  static constexpr unsigned int kElementWidth = 7;
  static constexpr unsigned int kForceShift = 4;    // in an element, above its 4 flags: an index into sForcePOS
  static constexpr unsigned long kElements = 8;     // elements beyond the eighth have no flags
  // The rows of sTuplePOS.
  enum TuplePOS : unsigned int { kTupleNoPOS = 0, kTupleNoun, kTupleAdj, kTupleVerb, kTupleAdv, kTupleConj, kTuplePrep };
  // The rows of sForcePOS.
  enum ForcePOS : unsigned int {
    kForceNothing = 0, kForceNoun, kForceAdj, kForceVerb, kForceAdv, kForceConj, kForcePrep, kForceInterj
  };

  explicit SLTuplesEng(SLLexer* source);

  void ParseGlobalFlags(long long flags, unsigned int& global, unsigned char& pos) override;
  void ParseElementFlags(unsigned long element, long long flags, unsigned int& elementFlags,
                         unsigned int& forcePOS) override;
  void HandleGlobalFlags(unsigned long& count, unsigned int global) override;
  void HandleElementFlags(unsigned long& index, unsigned long& count, SLToken* token,
                          unsigned int elementFlags) override;
  // A verb and a particle written as one word (PICKUP: PICK + UP) form a
  // group, the particle de-accented.
  bool HandleAgglomerates(unsigned long count) override;

  // Part-of-speech codes of flag bits 4-6 (255: none).
  static const unsigned char sTuplePOS[8];
  // Part-of-speech masks of an element's forcing bits.
  static const unsigned int sForcePOS[8];
};

SLTuplesEng* SLCreateTuplesEng(SLLexer* source);
