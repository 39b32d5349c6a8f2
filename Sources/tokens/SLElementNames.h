// Turns phoneme, part-of-speech, tag, boundary and emphasis codes into names.
#pragma once

#include "ObBase.h"

class SLElementNames {
public:
  // English locales get SLCreateElementNamesEng(); others a message and null.
  static SLElementNames* Create(ObLocale locale);

  virtual const char* PhonName(unsigned char phoneme) const;
  virtual const char* PhonText(unsigned char phoneme) const;
  virtual const char* POSName(unsigned char pos) const;
  virtual const char* TagName(unsigned short tag) const;
  virtual const char* BndName(unsigned char boundary) const;
  virtual const char* EmphName(unsigned char emphasis) const;
  virtual ~SLElementNames();
};

class SLElementNamesEng : public SLElementNames {
public:
  const char* PhonName(unsigned char phoneme) const override;
  const char* PhonText(unsigned char phoneme) const override;
  const char* POSName(unsigned char pos) const override;
  const char* TagName(unsigned short tag) const override;
  const char* BndName(unsigned char boundary) const override;
};

SLElementNames* SLCreateElementNamesEng();
