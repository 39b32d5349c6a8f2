/*
 * Holds the names of boundary and emphasis codes, indexed by code. The English lookup uses the
 * shared table below 4 and gives "" above 17.
 */
#include "SLBnd.h"

const char* const SLBnd::sName[4] = {"None", "Agglomerated", "Prohibited", "Explicit"};

// Code 4 + index.
const char* const SLBndEng::sName[14] = {
    "Pause", "Colon", "Decl", "Quest", "Emph", "ParenL", "ParenR",
    "Sep1", "Sep2", "Sep3", "Sep4", "Sep5", "Sep6", "Sep7",
};

const char* SLBndEng::Name(unsigned char boundary) {
  if (boundary < kPause) return SLBnd::sName[boundary];
  return boundary <= kSep7 ? sName[boundary - kPause] : "";
}

const char* const SLEmph::sName[6] = {"", "emph+", "emph-", "emph=", "!emph-", "!emph+"};
