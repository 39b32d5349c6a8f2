// Character classes, upper-casing and folding of UTF-16 units.
//
// Every character decision in the library goes through these tables. A unit c
// is looked up as sUniMap[c >> 6] * 64 + (c & 63); the three mapping tables
// store differences, so the mapped unit is (table[index] + c) mod 65536.
#pragma once

#include <string>

class SLChar {
public:
  enum Class : unsigned short {
    kOther = 0,
    kLetter = 1,
    kDigit = 2,
    kPunct = 3,
    kApostrophe = 4,
    kSpace = 5,
    kHyphen = 6,
    kPhonetic = 7,
    kClassMask = 0x1F,
    kVowel = 0x20,
    kDiacritic = 0x40,
    kLower = 0x80,
    kDiacriticKindShift = 8,
    kDiacriticKindMask = 0x700
  };
  enum DiacriticKind : unsigned char {
    kNoMark = 0, kDiaeresis, kGrave, kAcute, kCircumflex, kCedilla, kTilde, kRing
  };

  // The Unicode version of the character database the tables were generated
  // from, such as "15.0".
  static const char sUnicodeVersion[];

  static const unsigned char sUniMap[1024];
  static const unsigned short sCharClass[30 * 64];
  static const unsigned short sToUpper[30 * 64];
  static const unsigned short sFoldAll[30 * 64];
  static const unsigned short sLexFold[30 * 64];

  static unsigned Index(unsigned short c) { return sUniMap[c >> 6] * 64u + (c & 63u); }
  static unsigned short ClassWord(unsigned short c) { return sCharClass[Index(c)]; }
  static unsigned short BasicClass(unsigned short c) { return ClassWord(c) & kClassMask; }
  static unsigned short ToUpper(unsigned short c) { return (unsigned short)(sToUpper[Index(c)] + c); }
  static unsigned short FoldAll(unsigned short c) { return (unsigned short)(sFoldAll[Index(c)] + c); }
  static unsigned short LexFold(unsigned short c) { return (unsigned short)(sLexFold[Index(c)] + c); }

  static bool IsLetter(unsigned short c) { return BasicClass(c) == kLetter; }
  static bool IsDigit(unsigned short c) { return BasicClass(c) == kDigit; }
  static bool IsPunct(unsigned short c) { return BasicClass(c) == kPunct; }
  static bool IsPhonetic(unsigned short c) { return BasicClass(c) == kPhonetic; }
  static bool IsApostrophe(unsigned short c) { return BasicClass(c) == kApostrophe; }
  static bool IsSpace(unsigned short c) { return BasicClass(c) == kSpace; }
  static bool IsHyphen(unsigned short c) { return BasicClass(c) == kHyphen; }
  static bool IsVowel(unsigned short c) { return (ClassWord(c) & kVowel) != 0; }
  static bool IsLower(unsigned short c) { return (ClassWord(c) & kLower) != 0; }
  static bool HasDiacritic(unsigned short c) { return (ClassWord(c) & kDiacritic) != 0; }
  static DiacriticKind MarkKind(unsigned short c) {
    return (DiacriticKind)((ClassWord(c) & kDiacriticKindMask) >> kDiacriticKindShift);
  }

  // Appends the UTF-8 form of one unit (a lone surrogate takes 3 bytes).
  // Word texts are converted unit by unit, so the ASCII case is inline.
  static void PushUTF8(std::string& out, unsigned short c) {
    if (c < 0x80)
      out.push_back((char)c);
    else
      PushMultiByteUTF8(out, c);
  }
  // Appends a surrogate pair as one 4-byte code point; any other pair as two units.
  static void PushUTF8(std::string& out, unsigned short hi, unsigned short lo);

private:
  static void PushMultiByteUTF8(std::string& out, unsigned short c);  // c >= 0x80
};
