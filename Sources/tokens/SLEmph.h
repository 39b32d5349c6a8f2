// Emphasis codes.
#pragma once

class SLEmph {
public:
  enum Code : unsigned char {
    kNone = 0, kPlus, kMinus, kEqual, kNotMinus, kNotPlus
  };
  static const char* const sName[6];  // "", "emph+", "emph-", "emph=", "!emph-", "!emph+"
};
