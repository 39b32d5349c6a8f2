// The English-locale test of the locale-specific factories.
#include "SLLocale.h"

#include "ObLocale.h"
#include "ObString.h"
#include "ObStringData.h"

namespace {

// A constant, so that the test allocates nothing and cannot fail when
// memory runs out.
OB_CONSTANT_STRING(sEnglish, "en");

}  // namespace

bool SLIsEnglishLocale(ObLocale locale) {
  if (locale == nullptr) return false;
  ObString language = ObLocaleGetLanguageCode(locale);
  return language != nullptr && ObStringCompare(language, &sEnglish, 0) == kObCompareEqualTo;
}
