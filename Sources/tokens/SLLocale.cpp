// The English-locale test of the locale-specific factories.
#include "SLLocale.h"

#include "ObLocale.h"
#include "ObString.h"

bool SLIsEnglishLocale(ObLocale locale) {
  if (locale == nullptr) return false;
  ObString language = ObLocaleGetLanguageCode(locale);
  ObString english = ObStringCreateWithCString("en");
  bool isEnglish = language != nullptr && ObStringCompare(language, english, 0) == kObCompareEqualTo;
  ObRelease(english);
  return isEnglish;
}
