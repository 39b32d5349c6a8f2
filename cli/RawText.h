// Writing output straight into a buffer that was reserved large enough for
// it: names, literals, numbers and quoted texts, each returning the end of
// what it wrote. Reserving the bound of a line once and writing without
// further checks keeps printing a token to a few copies.
//
// Put copies pieces in strides of kSlack bytes, so a buffer keeps kSlack
// bytes of room past what is written into it (the bytes past the piece are
// scratch, overwritten by what follows), and pieces are read from storage
// that has kSlack readable bytes after each (PrintedNames keeps them so).
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>

#include "PrintedNames.h"

namespace RawText {

const size_t kSlack = 32;
// The most bytes one UTF-16 unit takes quoted: "\u001f".
const size_t kQuotedUnit = 6;
// The most bytes a decimal number of 64 bits takes, sign included.
const size_t kNumber = 20;

inline char* Put(char* out, NamePiece piece) {
  if (piece.fLength <= kSlack)
    std::memcpy(out, piece.fBytes, kSlack);
  else
    std::memcpy(out, piece.fBytes, piece.fLength);
  return out + piece.fLength;
}

template <size_t N>
inline char* PutLiteral(char* out, const char (&text)[N]) {
  std::memcpy(out, text, N - 1);
  return out + N - 1;
}

inline char* PutBytes(char* out, const char* bytes, size_t length) {
  std::memcpy(out, bytes, length);
  return out + length;
}

template <typename Integer>
inline char* PutNumber(char* out, Integer value) {
  return std::to_chars(out, out + kNumber, value).ptr;
}

// A UTF-8 text between quotes with the JSON escapes (which the table uses
// too); at most 2 + 6 bytes per byte.
char* PutQuoted(char* out, const char* text, size_t length);
// UTF-16 units as a quoted UTF-8 text: a surrogate pair is one code point,
// a lone surrogate its own three bytes; at most 2 + kQuotedUnit per unit.
char* PutQuotedUnits(char* out, const unsigned short* units, size_t count);
// The bytes that PutQuoted may write for a text of length bytes.
inline size_t QuotedBound(size_t length) { return 2 + kQuotedUnit * length; }

}  // namespace RawText
