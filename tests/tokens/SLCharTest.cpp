#include <gtest/gtest.h>

#include <string>

#include "SLChar.h"

namespace {

std::string Hex(const std::string& bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    if (!out.empty()) out += ' ';
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

TEST(SLCharUTF8Test, PushUTF8EncodesOneUnitOrAPair) {
  struct One {
    unsigned short c;
    const char* bytes;
  } ones[] = {
      {0x0041, "41"}, {0x0000, "00"}, {0x007F, "7F"}, {0x0080, "C2 80"}, {0x00E9, "C3 A9"},
      {0x07FF, "DF BF"}, {0x0800, "E0 A0 80"}, {0x20AC, "E2 82 AC"}, {0xFFFF, "EF BF BF"},
      {0xD83D, "ED A0 BD"},  // a lone surrogate takes three bytes like any unit
  };
  for (const One& o : ones) {
    std::string out = "x";
    SLChar::PushUTF8(out, o.c);
    EXPECT_EQ(Hex(out.substr(1)), o.bytes) << std::hex << o.c;
  }
  struct Pair {
    unsigned short hi, lo;
    const char* bytes;
  } pairs[] = {
      {0xD83D, 0xDE00, "F0 9F 98 80"},
      {0xD840, 0xDC00, "F0 A0 80 80"},
      {0xDBFF, 0xDFFF, "F4 8F BF BF"},
      {0x0041, 0x0042, "41 42"},
      {0xDE00, 0xD83D, "ED B8 80 ED A0 BD"},  // reversed: two lone surrogates
      {0xD83D, 0x0041, "ED A0 BD 41"},
  };
  for (const Pair& p : pairs) {
    std::string out;
    SLChar::PushUTF8(out, p.hi, p.lo);
    EXPECT_EQ(Hex(out), p.bytes);
  }
}

}  // namespace
