// The UTF-8 encoders of SLChar; the tables are generated at build time.
#include "SLChar.h"

void SLChar::PushMultiByteUTF8(std::string& out, unsigned short c) {
  if (c < 0x800) {
    out.push_back((char)(0xC0 | (c >> 6)));
    out.push_back((char)(0x80 | (c & 0x3F)));
  } else {
    // For 0x20AC the three groups of bits are 0x2, 0x02 and 0x2C, which gives the bytes E2 82 AC.
    out.push_back((char)(0xE0 | (c >> 12)));
    out.push_back((char)(0x80 | ((c >> 6) & 0x3F)));
    out.push_back((char)(0x80 | (c & 0x3F)));
  }
}

void SLChar::PushUTF8(std::string& out, unsigned short hi, unsigned short lo) {
  if (hi >= 0xD800 && hi <= 0xDBFF && lo >= 0xDC00 && lo <= 0xDFFF) {
    // Each half carries 10 bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600,
    // written as F0 9F 98 80.
    unsigned long code = 0x10000ul + ((unsigned long)(hi - 0xD800) << 10) + (lo - 0xDC00u);
    out.push_back((char)(0xF0 | (code >> 18)));
    out.push_back((char)(0x80 | ((code >> 12) & 0x3F)));
    out.push_back((char)(0x80 | ((code >> 6) & 0x3F)));
    out.push_back((char)(0x80 | (code & 0x3F)));
    return;
  }
  PushUTF8(out, hi);
  PushUTF8(out, lo);
}
