// The small questions that the units of the post-lexer ask of a token and of
// a mark, and the insert token they make, in one place so that no unit keeps
// its own copy.
#pragma once

#include "SLChar.h"
#include "SLToken.h"

namespace SLTokenTests {

// Whether the token carries any of the flags (SLToken::Flag bits).
inline bool HasFlag(const SLToken* t, unsigned flags) { return (t->fFlags & flags) != 0; }

// The first character of the text; 0 for no token or an empty one.
inline unsigned short First(const SLToken* t) { return t && t->TextLength() > 0 ? t->Char(0) : 0; }

// The last character of the text; 0 for no token or an empty one.
inline unsigned short Last(const SLToken* t) {
  return t && t->TextLength() > 0 ? t->Char(t->TextLength() - 1) : 0;
}

// The text length as the unsigned position type of the lookups.
inline unsigned long Length(const SLToken* t) { return static_cast<unsigned long>(t->TextLength()); }

// A letter that is not lower case.
inline bool IsCapital(unsigned short c) { return SLChar::IsLetter(c) && !SLChar::IsLower(c); }

// A punctuation token that starts with a period.
// Whether next starts right where t ends, with no white space between.
inline bool Glued(const SLToken* t, const SLToken* next) {
  return next && !HasFlag(t, SLToken::kWhiteSpaceAfter) && next->fLocation == t->fLocation + t->fLength;
}

// Whether t's text holds a digit anywhere (AB-12, 5B).
inline bool HasDigit(const SLToken* t) {
  for (long i = 0; i < t->TextLength(); ++i)
    if (SLChar::IsDigit(t->Char(i))) return true;
  return false;
}

inline bool IsPeriod(const SLToken* t) { return t && t->fType == SLToken::kPunct && First(t) == '.'; }

inline bool IsOpeningBracket(unsigned short c) { return c == '(' || c == '[' || c == '{'; }
inline bool IsClosingBracket(unsigned short c) { return c == ')' || c == ']' || c == '}'; }

// A final Insert token of one mark (an opening or closing quotation, the
// frame of a listed code).
inline SLToken* InsertToken(unsigned short mark, unsigned flags, long location, long length) {
  SLToken* t = new SLToken(SLToken::kInsert, flags | SLToken::kHasLookup);
  t->SetText(&mark, 1);
  t->fLocation = location;
  t->fLength = length;
  return t;
}

}  // namespace SLTokenTests
