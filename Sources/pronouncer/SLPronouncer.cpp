/*
 * Picks the pronouncer by locale; a null locale fails the same way as one that is not English.
 */
#include "SLPronouncer.h"

#include <cstdio>

#include "SLLocale.h"

SLPronouncer::~SLPronouncer() {}

SLPronouncer* SLPronouncer::Create(ObLocale locale, SLDictLookup const* lookup) {
  if (locale && SLIsEnglishLocale(locale)) return SLCreatePronouncerEng(lookup);
  std::fputs("SLPronouncer::Create unable to handle this locale.\n", stderr);
  return nullptr;
}
