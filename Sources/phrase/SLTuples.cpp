/*
 * Gives English locales their tuple stage; for others it returns null and leaves source undeleted.
 */
#include "SLTuples.h"

#include <cstdio>

#include "SLLocale.h"
#include "SLTuplesEng.h"

SLTuples* SLTuples::Create(SLLexer* source, ObLocale locale) {
  if (!SLIsEnglishLocale(locale)) {
    std::fputs("SLTuples::Create unable to handle this locale.\n", stderr);
    return nullptr;
  }
  return SLCreateTuplesEng(source);
}
