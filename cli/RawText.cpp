#include "RawText.h"

namespace RawText {

namespace {

const char kHex[] = "0123456789abcdef";

// The escape of a byte that JSON strings may not hold as it is.
inline char* PutEscape(char* out, unsigned char c) {
  *out++ = '\\';
  switch (c) {
    case '"': *out++ = '"'; break;
    case '\\': *out++ = '\\'; break;
    case '\n': *out++ = 'n'; break;
    case '\r': *out++ = 'r'; break;
    case '\t': *out++ = 't'; break;
    default:
      out = PutLiteral(out, "u00");
      *out++ = kHex[c >> 4];
      *out++ = kHex[c & 0xF];
  }
  return out;
}

inline bool NeedsEscape(unsigned c) { return c < 0x20 || c == '"' || c == '\\'; }

// The line and paragraph separators are valid in a JSON string, but readers
// that split their input into lines (most line-by-line tools) break a
// record there; written as escapes, every record stays on one line.
inline bool IsLineSeparator(unsigned c) { return c == 0x2028 || c == 0x2029; }
inline char* PutUnitEscape(char* out, unsigned c) {
  out = PutLiteral(out, "\\u");
  for (int shift = 12; shift >= 0; shift -= 4) *out++ = kHex[(c >> shift) & 0xF];
  return out;
}
// The same two in UTF-8: E2 80 A8 and E2 80 A9.
inline bool StartsLineSeparator(const char* text, size_t left) {
  return left >= 3 && (unsigned char)text[0] == 0xE2 && (unsigned char)text[1] == 0x80 &&
         ((unsigned char)text[2] == 0xA8 || (unsigned char)text[2] == 0xA9);
}

inline bool IsHighSurrogate(unsigned c) { return c >= 0xD800 && c < 0xDC00; }
inline bool IsLowSurrogate(unsigned c) { return c >= 0xDC00 && c < 0xE000; }

}  // namespace

char* PutQuoted(char* out, const char* text, size_t length) {
  *out++ = '"';
  for (size_t i = 0; i < length; ++i) {
    const unsigned char c = (unsigned char)text[i];
    if (NeedsEscape(c))
      out = PutEscape(out, c);
    else if (StartsLineSeparator(text + i, length - i)) {
      out = PutUnitEscape(out, (unsigned char)text[i + 2] == 0xA8 ? 0x2028u : 0x2029u);
      i += 2;
    } else
      *out++ = (char)c;
  }
  *out++ = '"';
  return out;
}

char* PutQuotedUnits(char* out, const unsigned short* units, size_t count) {
  *out++ = '"';
  for (size_t i = 0; i < count; ++i) {
    const unsigned c = units[i];
    if (c < 0x80) {
      if (NeedsEscape(c))
        out = PutEscape(out, (unsigned char)c);
      else
        *out++ = (char)c;
    } else if (c < 0x800) {
      *out++ = (char)(0xC0 | (c >> 6));
      *out++ = (char)(0x80 | (c & 0x3F));
    } else if (IsHighSurrogate(c) && i + 1 < count && IsLowSurrogate(units[i + 1])) {
      const unsigned long code = 0x10000ul + ((unsigned long)(c - 0xD800) << 10) + (units[++i] - 0xDC00u);
      *out++ = (char)(0xF0 | (code >> 18));
      *out++ = (char)(0x80 | ((code >> 12) & 0x3F));
      *out++ = (char)(0x80 | ((code >> 6) & 0x3F));
      *out++ = (char)(0x80 | (code & 0x3F));
    } else if (IsLineSeparator(c)) {
      out = PutUnitEscape(out, c);
    } else {
      *out++ = (char)(0xE0 | (c >> 12));
      *out++ = (char)(0x80 | ((c >> 6) & 0x3F));
      *out++ = (char)(0x80 | (c & 0x3F));
    }
  }
  *out++ = '"';
  return out;
}

}  // namespace RawText
