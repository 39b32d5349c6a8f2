// Boundary and emphasis codes.
#pragma once

class SLBnd {
public:
  enum Code : unsigned char { kNone = 0, kAgglomerated, kProhibited, kExplicit };
  static const char* const sName[4];
};

// English boundaries and the emphasis codes have headers of their own; this
// one keeps offering them.
#include "SLBndEng.h"
#include "SLEmph.h"
