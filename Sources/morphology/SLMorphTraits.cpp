#include "SLMorphTraits.h"

#include <ctype.h>
#include <strings.h>

SLMorphTraits::SLMorphTraits(unsigned int openClasses, const char* localeName)
    : fOpenClasses(openClasses),
      fLocale(localeName ? newlocale(LC_ALL_MASK, localeName, (locale_t)0) : (locale_t)0) {}

SLMorphTraits::~SLMorphTraits() {
  if (fLocale != (locale_t)0) freelocale(fLocale);
}

static bool IsASCII(char c) { return (unsigned char)c < 0x80; }

bool SLMorphTraits::IsUpper(char c) const {
  if (!IsASCII(c)) return false;
  if (fLocale != (locale_t)0) return isupper_l((unsigned char)c, fLocale) != 0;
  return c >= 'A' && c <= 'Z';
}

bool SLMorphTraits::IsLower(char c) const {
  if (!IsASCII(c)) return false;
  if (fLocale != (locale_t)0) return islower_l((unsigned char)c, fLocale) != 0;
  return c >= 'a' && c <= 'z';
}

char SLMorphTraits::ToUpper(char c) const {
  if (!IsASCII(c)) return c;
  if (fLocale != (locale_t)0) return (char)toupper_l((unsigned char)c, fLocale);
  return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c;
}

char SLMorphTraits::ToLower(char c) const {
  if (!IsASCII(c)) return c;
  if (fLocale != (locale_t)0) return (char)tolower_l((unsigned char)c, fLocale);
  return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

char SLMorphTraits::InCaseOf(char model, char upper) const {
  return IsUpper(model) ? upper : ToLower(upper);
}

bool SLMorphTraits::EqualIgnoringCase(const char* a, const char* b, unsigned long n) const {
  // Bytes are compared one by one rather than with strncasecmp_l, so that a
  // NUL inside a word is an ordinary byte and bytes above 0x7F match only
  // themselves.
  for (unsigned long i = 0; i < n; ++i) {
    if (a[i] != b[i] && ToUpper(a[i]) != ToUpper(b[i])) return false;
  }
  return true;
}
