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

inline bool IsHighSurrogate(unsigned c) { return c >= 0xD800 && c < 0xDC00; }
inline bool IsLowSurrogate(unsigned c) { return c >= 0xDC00 && c < 0xE000; }

}  // namespace

char* PutQuoted(char* out, const char* text, size_t length) {
  *out++ = '"';
  for (size_t i = 0; i < length; ++i) {
    const unsigned char c = (unsigned char)text[i];
    if (NeedsEscape(c))
      out = PutEscape(out, c);
    else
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
