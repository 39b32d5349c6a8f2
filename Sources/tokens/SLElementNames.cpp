/*
 * Turns phoneme, part-of-speech, tag, boundary and emphasis codes into names. Create gives a new
 * English object for an English locale, and otherwise writes a message to stderr and gives null.
 * The base methods know the shared codes, while the English versions look codes up in tables of
 * their own.
 */
#include "SLElementNames.h"

#include <cstdio>

#include "SLBnd.h"
#include "SLLocale.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLTag.h"

// Codes outside a table are named "" rather than read past its end.

SLElementNames* SLElementNames::Create(ObLocale locale) {
  // The null test comes first, so SLIsEnglishLocale is not called without a locale.
  if (locale && SLIsEnglishLocale(locale)) return SLCreateElementNamesEng();
  std::fputs("SLElementNames::Create unable to handle this locale.\n", stderr);
  return nullptr;
}

SLElementNames::~SLElementNames() = default;

// The base class knows only the codes that every language shares.
const char* SLElementNames::PhonName(unsigned char phoneme) const {
  // Codes other than 0 and 255 all come out as Stress1 here, so a language's own phonemes need the
  // override.
  if (phoneme == 0) return "SIL";
  return phoneme == 255 ? "None" : "Stress1";
}

const char* SLElementNames::PhonText(unsigned char phoneme) const {
  if (phoneme == 0) return "%";
  return phoneme == 255 ? "???" : "1";
}

const char* SLElementNames::POSName(unsigned char pos) const { return pos == 0 ? "Noun" : "Undef"; }

const char* SLElementNames::TagName(unsigned short tag) const { return SLTag::Name(tag); }

const char* SLElementNames::BndName(unsigned char boundary) const {
  // Code 5 gives "" here but "Colon" in the English version.
  return boundary <= SLBnd::kExplicit ? SLBnd::sName[boundary] : "";
}

const char* SLElementNames::EmphName(unsigned char emphasis) const {
  return emphasis <= SLEmph::kNotPlus ? SLEmph::sName[emphasis] : "";
}

const char* SLElementNamesEng::PhonName(unsigned char phoneme) const {
  return phoneme < SLPhonEng::kCount ? SLPhonEng::sName[phoneme] : "";
}

const char* SLElementNamesEng::PhonText(unsigned char phoneme) const {
  return phoneme < SLPhonEng::kCount ? SLPhonEng::sText[phoneme] : "";
}

const char* SLElementNamesEng::POSName(unsigned char pos) const {
  return pos < SLPOSEng::kCount ? SLPOSEng::sName[pos] : "";
}

const char* SLElementNamesEng::TagName(unsigned short tag) const { return SLTagEng::Name(tag); }

const char* SLElementNamesEng::BndName(unsigned char boundary) const {
  return SLBndEng::Name(boundary);
}

SLElementNames* SLCreateElementNamesEng() { return new SLElementNamesEng(); }
