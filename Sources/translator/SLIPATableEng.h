// The English IPA table: how each phoneme is written in a broad American
// transcription, which consonant clusters begin a syllable, which
// neighbours must be kept apart so that the IPA reads back as written, and
// which other spellings of IPA input stand for the letters the rule table
// knows. SLIPAWriter writes with it; SLIPAVariants reads with it.
//
// Written IPA reads back through the IPA rule table as the same phonemes,
// with two differences that carry no sound: a stress mark stands before
// its syllable rather than before its vowel, and "." (a syllable break,
// read as Syll) may stand between two sounds. The codes marked "lossy" in
// sSymbol read back as other codes; dictionary readings never hold them.
#pragma once

#include "SLPhonEng.h"

struct SLIPATableEng {
  // The IPA of each phoneme code; "" writes nothing.
  static const char* const sSymbol[SLPhonEng::kCount];

  // Schwa followed by r is written as one r-coloured vowel: stressed always,
  // unstressed unless a vowel follows (then the r begins the next syllable).
  static const char* const sRhoticSchwa;          // ɚ
  static const char* const sStressedRhoticSchwa;  // ɝ
  static const char* const sPrimaryStress;        // ˈ
  static const char* const sSecondaryStress;      // ˌ
  static const char* const sSyllableBreak;        // .
  static const char* const sWordBreak;            // a blank

  // Consonant clusters of two or three that may begin a syllable (any single
  // consonant but NG may); kSLIPAEmpty fills a shorter row.
  enum { kOnsetLength = 3, kOnsetCount = 43 };
  static const unsigned char sOnsets[kOnsetCount][kOnsetLength];

  // Neighbours whose IPA the rule table would read as one sound (t + ʃ as
  // CH, ɔ + ɪ as OY): a syllable break is written between them.
  enum { kKeptApartCount = 8 };
  static const unsigned char sKeptApart[kKeptApartCount][2];

  // Spellings of IPA input that the rule table knows under another letter,
  // replaced before the input is mapped.
  struct Variant {
    const char* fFrom;
    const char* fTo;
  };
  enum { kVariantCount = 6 };
  static const Variant sVariants[kVariantCount];
};

enum : unsigned char { kSLIPAEmpty = 255 };
