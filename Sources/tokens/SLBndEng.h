// English boundary codes (4-17); the codes below 4 are those of SLBnd.
#pragma once

#include "SLBnd.h"  // the codes below 4

class SLBndEng {
public:
  enum Code : unsigned char {
    kPause = 4, kColon, kDecl, kQuest, kEmph, kParenL, kParenR,
    kSep1, kSep2, kSep3, kSep4, kSep5, kSep6, kSep7
  };
  static const char* const sName[14];  // code 4 + index
  static const char* Name(unsigned char boundary);
};
