// Locales: an identifier such as "en_US" or "en_US.UTF-8" and the language and
// country codes read from it.
#include "ObLocale.h"

#include <cstring>
#include <new>

#include "ObRuntime.h"
#include "ObString.h"

// Splits a locale identifier into language and country codes and keeps all three as strings in one
// reference-counted object. ObLocaleCreate does the parsing once; the getters then hand out the
// stored strings without retaining them, so they live only as long as the locale. Equality, hash
// and description all go through the identifier alone.
struct ObLocaleData : ObObject {
  ObString fIdentifier = nullptr;
  ObString fLanguage = nullptr;
  ObString fCountry = nullptr;
  ObLocaleData();
  ~ObLocaleData() {
    ObRelease(fIdentifier);
    ObRelease(fLanguage);
    ObRelease(fCountry);
  }
};

namespace {

void DestroyLocale(ObObject* object) { delete static_cast<ObLocaleData*>(object); }

// "en_US" and "en-US" give the same codes but are different locales here, because only the
// identifiers are compared.
bool EqualLocales(const ObObject* a, const ObObject* b) {
  return ObEqual(static_cast<const ObLocaleData*>(a)->fIdentifier, static_cast<const ObLocaleData*>(b)->fIdentifier);
}

unsigned long HashLocale(const ObObject* object) {
  return ObHash(static_cast<const ObLocaleData*>(object)->fIdentifier);
}

void DescribeLocale(const ObObject* object, std::u16string& out) {
  ObAppendDescription(static_cast<const ObLocaleData*>(object)->fIdentifier, out);
}

const ObClass kLocaleClass = {kObLocaleTypeID, DestroyLocale, EqualLocales, HashLocale, DescribeLocale};

// The language code ends at the first of these; "en_US.UTF-8" and
// "en@euro" are both English.
const char kLanguageEnd[] = "_-.@";
const char kCountryEnd[] = "_-.@";

// The part is copied first because ObStringCreateWithCString needs a terminating NUL, which a
// piece from the middle of the identifier lacks.
ObString CreateSubstring(const char* text, size_t length) {
  std::string part(text, length);
  return ObStringCreateWithCString(part.c_str());
}

}  // namespace

ObLocaleData::ObLocaleData() : ObObject(&kLocaleClass) {}

ObLocale ObLocaleCreate(const char* identifier) {
  if (identifier == nullptr) return nullptr;
  ObLocaleData* locale = new (std::nothrow) ObLocaleData();
  if (locale == nullptr) return nullptr;
  // strcspn stops at the first separator or at the end, so "fr" gives 2 and the whole text is the
  // language.
  size_t language = std::strcspn(identifier, kLanguageEnd);
  size_t countryStart = language, countryLength = 0;
  // Only '_' and '-' introduce a country. "en_US.UTF-8" has the country start at 3 with length 2,
  // "US"; "en@euro" keeps length 0 and gets an empty country.
  if (identifier[language] == '_' || identifier[language] == '-') {
    countryStart = language + 1;
    countryLength = std::strcspn(identifier + countryStart, kCountryEnd);
  }
  locale->fIdentifier = ObStringCreateWithCString(identifier);
  locale->fLanguage = CreateSubstring(identifier, language);
  locale->fCountry = CreateSubstring(identifier + countryStart, countryLength);
  // A locale is returned only with all three strings. Releasing it here runs the destructor, which
  // gives back those already created.
  if (locale->fIdentifier == nullptr || locale->fLanguage == nullptr || locale->fCountry == nullptr) {
    ObRelease(locale);
    return nullptr;
  }
  return locale;
}

ObString ObLocaleGetIdentifier(ObLocale locale) { return locale != nullptr ? locale->fIdentifier : nullptr; }

ObString ObLocaleGetLanguageCode(ObLocale locale) { return locale != nullptr ? locale->fLanguage : nullptr; }

ObString ObLocaleGetCountryCode(ObLocale locale) { return locale != nullptr ? locale->fCountry : nullptr; }
