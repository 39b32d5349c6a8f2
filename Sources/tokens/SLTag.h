// Word tags: general tags (64-153) and English tags (1024-1059).
// A tag t and t ^ 1 exclude each other.
#pragma once

class SLTag {
public:
  enum Code : unsigned short {
    kName = 64, kNotName, kCitFunc, kNotCitFunc, kAbbrev, kNotAbbrev, kAllCaps,
    kMixedCaps, kAltPron, kRegularPron, kUnderArticulated, kFullyArticulated,
    kSpelling, kNotSpelling, kRomanNumeral, kBarbarian, kDynastic, kPlebeian,
    kRomanContext, kBarbarianContext, kPossessive, kNotPossessive,
    kCommonCountable, kNotCommonCountable, kConferenceContext,
    kNotConferenceContext, kEmphatic, kNotEmphatic, kNameInTitle, kNotNameInTitle,
    kLangEnglish = 128, kNotLangEnglish, kLangSpanish, kNotLangSpanish,
    kLangPortuguese, kNotLangPortuguese, kLangFrench, kNotLangFrench,
    kLangGerman, kNotLangGerman, kLangItalian, kNotLangItalian, kLangRussian,
    kNotLangRussian, kLangHindi, kNotLangHindi, kLangHebrew, kNotLangHebrew,
    kLangYiddish, kNotLangYiddish, kLangArabic, kNotLangArabic, kLangJapanese,
    kNotLangJapanese, kLangCherokee, kNotLangCherokee,
    kFirst = 64,
    kLast = 153
  };

  static const char* const sName[90];  // code 64 + index
  // The general tag name for 64-153, "" for any other code.
  static const char* Name(unsigned short tag);
};

// The English tags have a header of their own; this one keeps offering them.
#include "SLTagEng.h"
