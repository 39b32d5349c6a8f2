// Internal to the platform object layer: the layout of a string object, shared
// by the units that make constant strings or read strings directly.
#pragma once

#include "ObRuntime.h"

extern const ObClass kObStringClass;

// Mutable strings use the same layout, with fMutable set and fOwned growing.
struct ObStringData : ObObject {
  const UniChar* fChars;     // never null
  long fLength = 0;
  UniChar* fOwned = nullptr; // the units when the string owns them
  long fCapacity = 0;        // of fOwned
  char* fUTF8 = nullptr;     // the UTF-8 form the string was made from, if kept
  bool fMutable = false;

  ObStringData();  // empty, count 1, owning nothing yet
  // A constant over static units: retain and release do nothing.
  constexpr ObStringData(const UniChar* chars, long length)
      : ObObject(&kObStringClass, kObImmortalCount), fChars(chars), fLength(length) {}
};
// The destructor is trivial, so that constants need no destruction at exit;
// the buffers are freed by the class's destroy function.

struct ObMutableStringData : ObStringData {};

// The units of a string literal, for constants: ObConstantChars<N> k("Country").
template <size_t N>
struct ObConstantChars {
  UniChar fChars[N];
  constexpr ObConstantChars(const char (&text)[N]) : fChars() {
    for (size_t i = 0; i < N; ++i) fChars[i] = (UniChar)(unsigned char)text[i];
  }
  constexpr long Length() const { return (long)N - 1; }
};

// A constant string object over a literal, ready before any dynamic
// initialiser runs: OB_CONSTANT_STRING(sCountryKey, "Country") defines
// sCountryKeyChars and the string sCountryKey over them.
#define OB_CONSTANT_STRING(name, literal)                          \
  constexpr ObConstantChars<sizeof literal> name##Chars(literal); \
  ObStringData name(name##Chars.fChars, name##Chars.Length())
