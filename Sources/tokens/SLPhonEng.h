// The English phoneme inventory: names, phoneme-input spellings, kinds,
// phonetic features and the speech engine's phone numbers.
#pragma once

class SLPhonEng {
public:
  enum Code : unsigned char {
    kSIL = 0, kStress1, kWord, kIY, kIH, kEH, kAE, kAA, kAH, kAO, kUH, kAX, kER,
    kEY, kAY, kOY, kAW, kOW, kUW, kYU, kIR, kXR, kAR, kOR, kUR, kIX, kRX, kLX,
    kEL, kEN, kw, ky, kr, kl, kh, km, kn, kNG, kf, kv, kTH, kDH, ks, kz, kSH,
    kZH, kp, kb, kt, kd, kk, kg, kCH, kJH, kTX, kDX, kQX, kDD, kStress2,
    kEmphStress, kSyll, kComp, kpRise, kpFall, kdInc, kdDec, kPrep, kVerb,
    kComma, kColon, kPeriod, kQuest, kExclam, kPara, kEmphWord, kFuncWord,
    kCount,               // 76
    kNone = 255
  };

  // Kinds (sType bits).
  enum Kind : unsigned char {
    kSound = 1, kMarker = 2, kStressKind = 4, kSyllableLevel = 8,
    kWordLevel = 16, kPhraseLevel = 32, kPitchOrDuration = 64
  };

  // Feature bits (sFlags) that the library's rules test.
  enum Feature : unsigned int {
    kSyllabic = 0x1,
    kConsonant = 0x2,
    kVoiced = 0x4,
    kNasal = 0x40,
    kPlosive = 0x1000,
    kAlveolar = 0x2000,
    kVelar = 0x4000,
    kLabial = 0x8000,
    kDental = 0x10000,
    kPostAlveolar = 0x20000,
    kFrontVowel = 0x200000,
    kDiphthong = 0x400000,
    kAffricate = 0x1000000,
    kFricative = 0x8000000
  };

  static const char* const sName[kCount];
  static const char* const sText[kCount];
  static const unsigned char sType[80];
  static const unsigned int sFlags[kCount];
  static const unsigned char sExt1[80];
  static const unsigned char sExt2[80];

  // One phoneme of the phoneme-input notation from its first character and,
  // for two-letter names, its second; kNone when nothing matches.
  static unsigned char Find(char c1, char c2);
};
