// The English suffix rules. Each class differs from the plain rule in how it
// finds the stem (a silent e, a final y, a doubled consonant, -um, -ible,
// -ity), how it chooses among the stem's readings, or how it changes the
// stem's phonemes (voicing of -s and -ed, stress shifts, vowel reduction).
#pragma once

#include "SLMorph.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"

class SLMorphEng : public SLMorph, public SLPhonEng, public SLPOSEng {
public:
  using SLMorph::SLMorph;

  // Plural and third-person -s: Syll IX z after s, z and the sibilants,
  // s after the other voiceless consonants, z elsewhere.
  void Store_S_or_Z(SLToken* token);
  // Past -ed: Syll IX d after t and d, t after voiceless consonants, d elsewhere.
  void Store_T_or_D(SLToken* token);
  // Finds a stem whose final y became i before the suffix (happi-ness).
  bool MorphLookup_Y(const char* text, unsigned long length, SLDictionary* recursion,
                     SLTokenBuilder* tb);
  // One primary stress per derived reading. Where a prefix and its stem
  // both bring one, the last (the stem's) stays and the earlier ones become
  // secondary (UNFRIEND). Readings without one (the weak form of a function
  // word, as in MUSTS) are dropped when another reading has one; where none
  // has, the first vowel of the highest quality takes it, as the
  // letter-to-sound trees place it (a schwa turning full).
  void SettleStress(SLToken* token) override;

protected:
  static bool IsVoiceless(unsigned char phoneme);
  static bool IsSibilant(unsigned char phoneme);
  char InCaseOf(char model, char upper) const;
  std::string Stem(const char* text, unsigned long length) const;
  std::string Suffix(const char* text, unsigned long length) const;
};

class SLMorphEng_S : public SLMorphEng {
public:
  using SLMorphEng::SLMorphEng;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
  void AddAffix(SLToken* token) override;
};

class SLMorphEng_ES : public SLMorphEng_S {
public:
  using SLMorphEng_S::SLMorphEng_S;
  using SLMorph::POSFromSuffix;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
  bool POSFromSuffix(SLToken* token) override;
};

class SLMorphEng_IES : public SLMorphEng_S {
public:
  using SLMorphEng_S::SLMorphEng_S;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
};

class SLMorphEng_E : public SLMorphEng {
public:
  using SLMorphEng::SLMorphEng;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
};

class SLMorphEng_ED : public SLMorphEng_E {
public:
  using SLMorphEng_E::SLMorphEng_E;
  using SLMorph::POSFromSuffix;
  bool POSFromSuffix(SLToken* token) override;
  void AddAffix(SLToken* token) override;
};

class SLMorphEng_ISH : public SLMorphEng_E {
public:
  explicit SLMorphEng_ISH(SLMorphTraits* traits);
};

class SLMorphEng_Y : public SLMorphEng {
public:
  using SLMorphEng::SLMorphEng;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
};

class SLMorphEng_IER : public SLMorphEng_Y {
public:
  using SLMorphEng_Y::SLMorphEng_Y;
  using SLMorph::POSFromSuffix;
  bool POSFromSuffix(SLToken* token) override;
};

class SLMorphEng_ILY : public SLMorphEng_Y {
public:
  using SLMorphEng_Y::SLMorphEng_Y;
  void AddAffix(SLToken* token) override;
};

class SLMorphEng_BLY : public SLMorphEng {
public:
  using SLMorphEng::SLMorphEng;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
  void AddAffix(SLToken* token) override;
};

class SLMorphEng_UM : public SLMorphEng {
public:
  using SLMorphEng::SLMorphEng;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
  void AddAffix(SLToken* token) override;
};

class SLMorphEng_CALLY : public SLMorphEng {
public:
  using SLMorphEng::SLMorphEng;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
};

class SLMorphEng_OR : public SLMorphEng {
public:
  using SLMorphEng::SLMorphEng;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
};

// Dropped g: runnin' is read as running with its final NG as n.
class SLMorphEng_Elvis : public SLMorphEng {
public:
  using SLMorphEng::SLMorphEng;
  using SLMorph::POSFromSuffix;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
  bool POSFromSuffix(SLToken* token) override;  // every reading stays
  void AddAffix(SLToken* token) override;
};

class SLMorphEng_Apostrophe : public SLMorph_Apostrophe {
public:
  using SLMorph_Apostrophe::SLMorph_Apostrophe;
  void AddAffix(SLToken* token) override;
};

// -us and -id after -saur: the stress moves onto the AO of -saur.
class SLMorphEng_Saur : public SLMorphEng {
public:
  using SLMorphEng::SLMorphEng;
  bool Match(const char* text, unsigned long length) override;
  void AddAffix(SLToken* token) override;
};

class SLMorphEng_BILITY : public SLMorphEng {
public:
  explicit SLMorphEng_BILITY(SLMorphTraits* traits);
  using SLMorph::POSFromSuffix;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
  bool POSFromSuffix(SLToken* token) override;
  void AddAffix(SLToken* token) override;
};

class SLMorphEng_ITOUS : public SLMorphEng {
public:
  using SLMorphEng::SLMorphEng;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
  void AddAffix(SLToken* token) override;
};

// A British spelling found through its American form (colour as color); the
// word keeps the dictionary's text and readings.
class SLMorphEng_Brit : public SLMorphEng {
public:
  SLMorphEng_Brit(const char* britishEnding, const char* americanEnding, SLMorphTraits* traits);
  using SLMorph::POSFromSuffix;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
  // Drops abbreviations and names; the lookup itself does not filter.
  bool POSFromSuffix(SLToken* token) override;
  void AddAffix(SLToken* token) override;

  const char* fAmerican;
  unsigned long fAmericanLength;
};
