// English word tags (1024-1059). A tag t and t ^ 1 exclude each other.
#pragma once

#include "SLTag.h"  // the general tags below 1024

class SLTagEng {
public:
  enum Code : unsigned short {
    kStreet = 1024, kSaint, kDrive, kDoctor, kFort, kFeet, kReflexive,
    kNotReflexive, kTheIY, kNotTheIY, kTheIX, kNotTheIX, kTitular, kNotTitular,
    kNobility, kNotNobility, kForceNounUnits, kNotForceNounUnits, kNumeric,
    kNotNumeric, kForceAltNum, kNotForceAltNum, kSpokenAsPart, kSpokenAsPoint,
    kIndefinite, kNotIndefinite, kForceSingleLetter, kNotForceSingleLetter,
    kNoteModifier, kNotNoteModifier, kUsedZD, kUsedST, kStreetAddress,
    kNotStreetAddress, kNumericRange, kNotNumericRange,
    kFirst = 1024,
    kLast = 1059
  };

  static const char* const sName[36];  // code 1024 + index
  // General names below 1024, English names for 1024-1059, "" above.
  static const char* Name(unsigned short tag);
};
