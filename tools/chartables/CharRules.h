// The rules that give every UTF-16 unit its class word and its three
// mappings (upper case, plain-letter folding, scanner folding).
#pragma once

#include <unicode/utypes.h>

// The blocks the tables cover, in page order; every other unit is class 0
// and maps to itself.
struct UnitRange {
  UChar32 fFirst;
  UChar32 fLast;
  bool Contains(UChar32 c) const { return c >= fFirst && c <= fLast; }
};

extern const UnitRange kCoveredBlocks[];
extern const int kCoveredBlockCount;

// Class word bits, as SLChar reads them.
enum : unsigned {
  kClassOther = 0,
  kClassLetter = 1,
  kClassDigit = 2,
  kClassPunct = 3,
  kClassApostrophe = 4,
  kClassSpace = 5,
  kClassHyphen = 6,
  kClassPhonetic = 7,
  kFlagVowel = 0x20,
  kFlagDiacritic = 0x40,
  kFlagLower = 0x80,
  kMarkShift = 8
};

struct UnitEntry {
  unsigned short fClass;
  UChar32 fUpper;    // unit after sToUpper
  UChar32 fFold;     // unit after sFoldAll
  UChar32 fLexFold;  // unit after sLexFold
};

// Everything the tables say about one unit of a covered block.
UnitEntry DeriveEntry(UChar32 c);

bool IsCovered(UChar32 c);
