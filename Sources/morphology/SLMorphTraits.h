// What all rules of one morph rule set share: the open word classes and the
// character locale used for case tests and case-insensitive comparisons.
#pragma once

#include <locale.h>

class SLMorphTraits {
public:
  // The locale is made from localeName for all categories. When the system
  // does not have it installed, the traits fall back to plain ASCII rules,
  // which give the same answers for the ASCII letters the rules look at.
  explicit SLMorphTraits(unsigned int openClasses, const char* localeName = "en_US.UTF-8");
  SLMorphTraits(SLMorphTraits const&) = delete;
  SLMorphTraits& operator=(SLMorphTraits const&) = delete;
  ~SLMorphTraits();

  unsigned int OpenClasses() const { return fOpenClasses; }
  bool HasLocale() const { return fLocale != (locale_t)0; }

  // Letter tests: only ASCII letters count; bytes above 0x7F are neither.
  bool IsUpper(char c) const;
  bool IsLower(char c) const;
  char ToUpper(char c) const {
    return (unsigned char)c < 0x80 ? (char)fUpper[(unsigned char)c] : c;
  }
  char ToLower(char c) const;
  // The upper-case letter `upper` in the case of `model` (lower case unless
  // model is an upper-case letter).
  char InCaseOf(char model, char upper) const;
  // n bytes of a and b compare equal ignoring the case of ASCII letters.
  // Suffix rules ask this of every word, so it is inline and compares from
  // the end, where their affixes usually differ first.
  bool EqualIgnoringCase(const char* a, const char* b, unsigned long n) const {
    for (unsigned long i = n; i-- > 0;)
      if (a[i] != b[i] && ToUpper(a[i]) != ToUpper(b[i])) return false;
    return true;
  }

  unsigned int fOpenClasses;
  locale_t fLocale;  // (locale_t)0 when the locale is not installed
  // The locale's upper case of each ASCII byte, asked once at construction
  // rather than of the C library for every byte compared.
  unsigned char fUpper[0x80];
};
