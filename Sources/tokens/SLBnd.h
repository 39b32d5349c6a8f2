// Boundary and emphasis codes.
#pragma once

class SLBnd {
public:
  enum Code : unsigned char { kNone = 0, kAgglomerated, kProhibited, kExplicit };
  static const char* const sName[4];
};

class SLBndEng {
public:
  enum Code : unsigned char {
    kPause = 4, kColon, kDecl, kQuest, kEmph, kParenL, kParenR,
    kSep1, kSep2, kSep3, kSep4, kSep5, kSep6, kSep7
  };
  static const char* const sName[14];  // code 4 + index
  static const char* Name(unsigned char boundary);
};

class SLEmph {
public:
  enum Code : unsigned char {
    kNone = 0, kPlus, kMinus, kEqual, kNotMinus, kNotPlus
  };
  static const char* const sName[6];  // "", "emph+", "emph-", "emph=", "!emph-", "!emph+"
};
