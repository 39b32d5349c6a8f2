// The English parts of speech. A part-of-speech set has bit n for code n.
#pragma once

// Numbers the English parts of speech and gives each number a bit, so that one unsigned int can
// hold a whole set of them. A code indexes sName, while masks are combined with | and tested with
// &.
class SLPOSEng {
public:
  enum Code : unsigned char {
    kNoun = 0, kVerb, kVbe, kVhave, kVing, kVpast, kAdj, kPrep, kVaux, kInterj,
    kConj, kCConj, kInterr, kDet, kAdv, kInf, kPron, kQuant, kContr, kVPart,
    kSubjPron, kObjPron,
    kPunct = 31,
    kCount = 32
  };

  // Set bits for each code.
  enum Mask : unsigned int {
    // The shifted 1 is unsigned because kPunct needs bit 31. A noun-or-adjective set is 0x1 | 0x40
    // = 0x41.
    kNounMask = 1u << kNoun, kVerbMask = 1u << kVerb, kVbeMask = 1u << kVbe,
    kVhaveMask = 1u << kVhave, kVingMask = 1u << kVing, kVpastMask = 1u << kVpast,
    kAdjMask = 1u << kAdj, kPrepMask = 1u << kPrep, kVauxMask = 1u << kVaux,
    kInterjMask = 1u << kInterj, kConjMask = 1u << kConj, kCConjMask = 1u << kCConj,
    kInterrMask = 1u << kInterr, kDetMask = 1u << kDet, kAdvMask = 1u << kAdv,
    kInfMask = 1u << kInf, kPronMask = 1u << kPron, kQuantMask = 1u << kQuant,
    kContrMask = 1u << kContr, kVPartMask = 1u << kVPart,
    kSubjPronMask = 1u << kSubjPron, kObjPronMask = 1u << kObjPron,
    kPunctMask = 1u << kPunct,
    kAllMask = 0xFFFFFFFFu
  };

  static const char* const sName[kCount];
};
