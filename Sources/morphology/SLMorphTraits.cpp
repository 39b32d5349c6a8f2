/*
 * Tests and converts the case of single characters, through the C locale made in the constructor
 * or by plain ASCII ranges when there is none. The constructor also fills the upper-case table
 * that ToUpper and EqualIgnoringCase read. The object owns the locale and frees it at the end.
 */
#include "SLMorphTraits.h"

#include <ctype.h>
#include <strings.h>

SLMorphTraits::SLMorphTraits(unsigned int openClasses, const char* localeName)
    : fOpenClasses(openClasses),
      fLocale(localeName ? newlocale(LC_ALL_MASK, localeName, (locale_t)0) : (locale_t)0) {
  for (int c = 0; c < 0x80; ++c) {
    if (fLocale != (locale_t)0)
      fUpper[c] = (unsigned char)toupper_l(c, fLocale);
    else
      fUpper[c] = (unsigned char)((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
  }
}

SLMorphTraits::~SLMorphTraits() {
  if (fLocale != (locale_t)0) freelocale(fLocale);
}

// Where char is signed, byte 0xC3 is -61 and would pass a plain test for less than 0x80; the cast
// makes it 195.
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

char SLMorphTraits::ToLower(char c) const {
  if (!IsASCII(c)) return c;
  if (fLocale != (locale_t)0) return (char)tolower_l((unsigned char)c, fLocale);
  return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

char SLMorphTraits::InCaseOf(char model, char upper) const {
  return IsUpper(model) ? upper : ToLower(upper);
}

