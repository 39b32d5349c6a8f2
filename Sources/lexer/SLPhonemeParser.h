// Reads the phoneme notation of one language for phoneme and tune input, so
// that the scanner itself knows no language.
#pragma once

#include "ObBase.h"

class SLPhonemeParser {
public:
  // English locales get SLCreatePhonemeParserEng(); others a message and null.
  static SLPhonemeParser* Create(ObLocale locale);

  virtual ~SLPhonemeParser();
  // How many units of text the next phoneme takes (0: none), its code in *code.
  virtual unsigned long IsPhoneme(unsigned short* text, unsigned char* code) = 0;
  // A punctuation mark that stands as a phoneme of its own in tune input.
  virtual bool IsTunePhoneme(unsigned short* text, unsigned char* code) = 0;
  virtual bool IsWordMarker(unsigned char code);
  virtual unsigned char DefaultWordMarker();
  // The part-of-speech set of a word given in phonemes.
  virtual unsigned int PhoneticPOS() = 0;
  // A part-of-speech code by name, 255 when none.
  virtual unsigned char FindPOS(char const* name) = 0;
  // A tag by name, 0 when none.
  virtual unsigned short FindTag(char const* name);
};

class SLPhonemeParserEng : public SLPhonemeParser {
public:
  unsigned long IsPhoneme(unsigned short* text, unsigned char* code) override;
  bool IsTunePhoneme(unsigned short* text, unsigned char* code) override;
  bool IsWordMarker(unsigned char code) override;
  unsigned char DefaultWordMarker() override;
  unsigned int PhoneticPOS() override;
  unsigned char FindPOS(char const* name) override;
  unsigned short FindTag(char const* name) override;

  // The ASCII character of the notation that a unit stands for, 0 for none.
  static char WordPhoneme(unsigned short unit);
};

SLPhonemeParser* SLCreatePhonemeParserEng();
