#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

struct ClassRow {
  unsigned short c;
  unsigned short word;
};

TEST(SLCharTest, TellingRowsHaveTheirClassWords) {
  const ClassRow rows[] = {
      {u'A', 0x0021},  {u'a', 0x00A1},  {u'B', 0x0001},  {u'b', 0x0081},  {0x00C6, 0x0001},  // Æ
      {0x00E6, 0x0081},                                                                    // æ
      {0x00C9, 0x0361},                                                                    // É
      {0x00E9, 0x03E1},                                                                    // é
      {0x00D8, 0x0061},                                                                    // Ø
      {0x00F0, 0x0007},                                                                    // ð
      {0x0259, 0x0007},                                                                    // ə
      {0x00B0, 0x0081},                                                                    // °
      {0x2103, 0x0001},                                                                    // ℃
      {u'0', 0x0002},  {u'.', 0x0003},  {u'\'', 0x0004}, {0x2019, 0x0004}, {u' ', 0x0005},
      {u'-', 0x0006},  {0x2014, 0x0000},                                                   // —
      // One letter for each kind of mark.
      {0x00C4, 0x0161}, {0x00C8, 0x0261}, {0x0108, 0x0441}, {0x00C7, 0x0541}, {0x00F1, 0x06C1},
      {0x00E5, 0x07E1},
      // Symbols that read as letters.
      {0x2109, 0x0001}, {0x00BA, 0x0081}, {0x02DA, 0x0081}, {0x00B5, 0x0081}, {0x03BC, 0x0081},
      // Vowels by their base letter; the ligatures are not vowels.
      {0x0152, 0x0001}, {0x0153, 0x0081}, {u'Y', 0x0021}, {u'y', 0x00A1},
      {0x00FF, 0x01C1},  // ÿ: diaeresis, but not a vowel
      {0x0131, 0x0081},  // ı
      {0x1E99, 0x07C1},  // ẙ
      {0x1E9A, 0x00C1},  // ẚ
      {0x00DF, 0x0081},  // ß
      {0x01C5, 0x0041},  // ǅ: title case, not lower
      {0x03B8, 0x0007},  // θ
      {0x03B1, 0x0000},  // other Greek letters are not letters
      {0x000D, 0x0000},  // carriage return is not a space
      {u'$', 0x0000},  {u'+', 0x0000},  {u'<', 0x0000},  {u'|', 0x0000},  {u'~', 0x0000},
      {u'`', 0x0000},  {u'^', 0x0000},  {u'=', 0x0000},  {u'>', 0x0000},
      {0x201C, 0x0000}, {0x201D, 0x0000}, {0x201A, 0x0000},  // other typographic quotes
  };
  for (const ClassRow& r : rows) {
    EXPECT_EQ(SLChar::ClassWord(r.c), r.word) << std::hex << "U+" << r.c;
  }
  EXPECT_EQ(SLChar::MarkKind(0x00E9), SLChar::kAcute);
  EXPECT_EQ(SLChar::MarkKind(0x1EA5), SLChar::kCircumflex);  // ấ: the first listed mark counts
  EXPECT_EQ(SLChar::MarkKind(0x1EAF), SLChar::kAcute);       // ắ: breve is not listed, acute is
  EXPECT_EQ(SLChar::MarkKind(0x0151), SLChar::kNoMark);      // ő: double acute is another mark
  EXPECT_EQ(SLChar::MarkKind(0x1E01), SLChar::kNoMark);      // ḁ: ring below
}

// The members of the small classes, in full.
TEST(SLCharTest, SmallClassesHaveExactlyTheirMembers) {
  std::u16string digits = u"0123456789\u00BC\u00BD\u00BE\u2153\u2154\u2155\u2156\u2157\u2158\u2159\u215A\u215B"
                          u"\u215C\u215D\u215E";
  std::u16string punct = u"!\"#%&()*,./:;?@[\\]{}\u00A1\u00B7\u00BF";
  std::u16string apostrophes = u"'\u02BB\u02BC\u02BD\u02F4\u2018\u2019\u201B\u2032\u2035";
  std::u16string spaces = u"\t\n\f \u00A0\u202F";
  std::u16string hyphens = u"-_\u2010\u2011\u2012\u2013";
  std::u16string phonetic = u"\u00F0\u03B8";
  for (char16_t c = 0x0250; c <= 0x02B8; ++c) phonetic += c;
  const struct {
    unsigned short cls;
    const std::u16string* members;
  } classes[] = {{SLChar::kDigit, &digits},         {SLChar::kPunct, &punct},   {SLChar::kApostrophe, &apostrophes},
                 {SLChar::kSpace, &spaces},         {SLChar::kHyphen, &hyphens}, {SLChar::kPhonetic, &phonetic}};
  for (const auto& k : classes) {
    std::u16string found;
    for (unsigned c = 0; c < 0x10000; ++c) {
      if (SLChar::BasicClass((unsigned short)c) == k.cls) found += (char16_t)c;
    }
    std::u16string expected = *k.members;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << "class " << k.cls;
    // The small classes carry no flags.
    for (char16_t c : expected) EXPECT_EQ(SLChar::ClassWord(c), k.cls);
  }
  EXPECT_EQ(digits.size(), 25u);
  EXPECT_EQ(punct.size(), 23u);
}

TEST(SLCharTest, LetterSetHasItsExceptionsAndAdditions) {
  int letters = 0;
  for (unsigned c = 0; c < 0x10000; ++c) letters += SLChar::IsLetter((unsigned short)c);
  EXPECT_EQ(letters, 894);
  std::vector<unsigned short> notLetters = {0x01A6, 0x01AA, 0x01BE, 0x01BF, 0x1D7B, 0x1D7E, 0x2C70,
                                            0x2C7B, 0x2C7E, 0x2C7F, 0xA730, 0xA731, 0xA776};
  for (unsigned short c = 0x1D00; c <= 0x1D25; ++c) notLetters.push_back(c);
  for (unsigned short c = 0xA78D; c <= 0xA7BF; ++c) notLetters.push_back(c);
  for (unsigned short c : notLetters) EXPECT_EQ(SLChar::ClassWord(c), 0) << std::hex << "U+" << c;
  // Latin letters from the rarer blocks are letters.
  for (unsigned short c : {0x0180, 0x01F6, 0x0243, 0x1E9E, 0x1EFF, 0x2C65, 0xA722, 0xA78C, 0xFB01, 0xFB02, 0x2184}) {
    EXPECT_TRUE(SLChar::IsLetter(c)) << std::hex << "U+" << c;
  }
}

TEST(SLCharTest, FlagsFollowTheLetters) {
  for (unsigned u = 0; u < 0x10000; ++u) {
    unsigned short c = (unsigned short)u;
    unsigned short word = SLChar::ClassWord(c);
    EXPECT_EQ(word & 0xF800, 0) << std::hex << "U+" << u;
    if (!SLChar::IsLetter(c)) {
      EXPECT_EQ(word & ~SLChar::kClassMask, 0) << std::hex << "U+" << u;
    }
    if ((word & SLChar::kDiacriticKindMask) != 0) {
      EXPECT_TRUE(SLChar::HasDiacritic(c)) << std::hex << "U+" << u;
    }
  }
}

struct MapRow {
  unsigned short c;
  unsigned short upper;
  unsigned short fold;
  unsigned short lex;
};

TEST(SLCharTest, MappingRows) {
  const MapRow rows[] = {
      // c       upper   fold    lex
      {u'a', u'A', u'A', u'a'},
      {u'Z', u'Z', u'Z', u'Z'},
      {u'5', u'5', u'5', u'5'},
      {0x00E9, 0x00C9, u'E', 0x00E0},     // é
      {0x00C9, 0x00C9, u'E', 0x00C0},     // É
      {0x00E6, 0x00C6, 0x00C6, 0x00E6},   // æ
      {0x00C6, 0x00C6, 0x00C6, 0x00C6},   // Æ
      {0x00DF, 0x00DF, 0x00DF, 0x00E6},   // ß
      {0x00D8, 0x00D8, u'O', 0x00C0},     // Ø
      {0x0141, 0x0141, u'L', 0x00C0},     // Ł
      {0x0181, 0x0181, u'B', 0x00C0},     // Ɓ
      {0x01E3, 0x01E2, 0x00C6, 0x00E0},   // ǣ → Ǣ → Æ
      {0x01EF, 0x01EE, 0x01B7, 0x00E0},   // ǯ → Ǯ → Ʒ
      {0x00FF, 0x00FF, u'y', 0x00E0},     // ÿ
      {0x0131, 0x0131, 0x0131, 0x00E6},   // ı
      {0x017F, 0x017F, 0x017F, 0x00E6},   // ſ
      {0x0180, 0x0180, u'b', 0x00E0},     // ƀ
      {0x0195, 0x0195, 0x0195, 0x00E6},   // ƕ
      {0x019A, 0x019A, u'l', 0x00E0},     // ƚ
      {0x019E, 0x019E, u'n', 0x00E0},     // ƞ (N WITH LONG RIGHT LEG)
      {0x1D79, 0x1D79, 0x1D79, 0x00E6},   // ᵹ
      {0x1D7D, 0x1D7D, 0x1D7D, 0x00E0},   // ᵽ: only the first blocks fold by name
      {0x1E97, 0x1E97, u't', 0x00E0},     // ẗ
      {0x01BA, 0x01BA, 0x0292, 0x00E0},   // ƺ → ʒ
      {0x1E9B, 0x1E9B, 0x017F, 0x00E0},   // ẛ → ſ
      {0x2C65, 0x023A, 0x023A, 0x00E0},   // ⱥ → Ⱥ, no further
      {0x00BA, 0x00B0, 0x00B0, 0x00B0},   // º
      {0x02DA, 0x00B0, 0x00B0, 0x00B0},   // ˚
      {0x00B0, 0x00B0, 0x00B0, 0x00B0},   // °
      {0x03BC, 0x00B5, 0x00B5, 0x00E6},   // μ
      {0x00B5, 0x00B5, 0x00B5, 0x00E6},   // µ
      {0x2184, 0x2183, 0x2183, 0x00E6},   // ↄ
      {0x00FE, 0x00DE, 0x00DE, 0x00E6},   // þ
      {0xFB01, 0xFB01, 0xFB01, 0x00E6},   // ﬁ
      {0xFB02, 0xFB02, 0xFB02, 0x00E6},   // ﬂ
      {0x2103, 0x2103, 0x2103, 0x00C6},   // ℃
      {0x01C6, 0x01C4, 0x01F1, 0x00E0},   // ǆ → Ǆ → Ǳ
      {0x01C5, 0x01C5, 0x01C5, 0x00C0},   // ǅ: title case stays
      {0x0259, 0x0259, 0x0259, 0x0250},   // ə
      {0x00F0, 0x00F0, 0x00F0, 0x0250},   // ð
      {0x03B8, 0x03B8, 0x03B8, 0x0250},   // θ
      {0x0250, 0x0250, 0x0250, 0x0250},   // ɐ
      {0x03B1, 0x03B1, 0x03B1, 0x03B1},   // α
      {0x1EBF, 0x1EBE, u'E', 0x00E0},     // ế
      {u'\'', u'\'', u'\'', u'\''},
      {0x2019, 0x2019, 0x2019, 0x2019},
      {0x2014, 0x2014, 0x2014, 0x2014},
      {0xD83D, 0xD83D, 0xD83D, 0xD83D},
  };
  for (const MapRow& r : rows) {
    EXPECT_EQ(SLChar::ToUpper(r.c), r.upper) << std::hex << "upper U+" << r.c;
    EXPECT_EQ(SLChar::FoldAll(r.c), r.fold) << std::hex << "fold U+" << r.c;
    EXPECT_EQ(SLChar::LexFold(r.c), r.lex) << std::hex << "lexfold U+" << r.c;
  }
}

TEST(SLCharTest, UncoveredUnitsAreClassZeroAndMapToThemselves) {
  for (unsigned short c : {0x4E00, 0x0400, 0x2014, 0x0300, 0x0370, 0x03C0, 0x1DC0, 0x2040, 0x20AC, 0x21C0, 0x2C3F,
                           0x2C80, 0xA6FF, 0xA7C0, 0xFB40, 0xD800, 0xDFFF, 0xFFFF}) {
    EXPECT_EQ(SLChar::ClassWord(c), 0) << std::hex << "U+" << c;
    EXPECT_EQ(SLChar::ToUpper(c), c);
    EXPECT_EQ(SLChar::FoldAll(c), c);
    EXPECT_EQ(SLChar::LexFold(c), c);
  }
  // Page 0 stands for every uncovered block and is all zeros.
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(SLChar::sCharClass[i], 0);
    EXPECT_EQ(SLChar::sToUpper[i], 0);
    EXPECT_EQ(SLChar::sFoldAll[i], 0);
    EXPECT_EQ(SLChar::sLexFold[i], 0);
  }
}

TEST(SLCharTest, BlocksLieOnTheirPages) {
  const struct {
    unsigned first, last, page;
  } blocks[] = {{0x0000, 0x02FF, 1},  {0x0380, 0x03BF, 13}, {0x1D00, 0x1DBF, 14}, {0x1E00, 0x1EFF, 17},
                {0x2000, 0x203F, 21}, {0x2100, 0x21BF, 22}, {0x2C40, 0x2C7F, 25}, {0xA700, 0xA7BF, 26},
                {0xFB00, 0xFB3F, 29}};
  std::vector<unsigned> expected(1024, 0);
  for (const auto& b : blocks) {
    for (unsigned block = b.first >> 6, page = b.page; block <= b.last >> 6; ++block, ++page) expected[block] = page;
  }
  for (unsigned block = 0; block < 1024; ++block) EXPECT_EQ(SLChar::sUniMap[block], expected[block]) << block;
}

// Properties that hold for every unit, whatever its block.
TEST(SLCharTest, MappingsAgreeWithTheClasses) {
  const std::u16string lexTargets = u"\u00C0\u00E0\u00C6\u00E6\u00B0";
  for (unsigned u = 0; u < 0x10000; ++u) {
    unsigned short c = (unsigned short)u;
    unsigned short cls = SLChar::BasicClass(c);
    if (cls != SLChar::kLetter) {
      EXPECT_EQ(SLChar::ToUpper(c), c) << std::hex << "U+" << u;
      EXPECT_EQ(SLChar::FoldAll(c), c) << std::hex << "U+" << u;
      if (cls != SLChar::kPhonetic) {
        EXPECT_EQ(SLChar::LexFold(c), c) << std::hex << "U+" << u;
      }
      continue;
    }
    unsigned short upper = SLChar::ToUpper(c);
    // Upper case stays within the letters, is only taken from lower case,
    // and folding sees through it.
    EXPECT_TRUE(SLChar::IsLetter(upper)) << std::hex << "U+" << u;
    if (upper != c) {
      EXPECT_TRUE(SLChar::IsLower(c)) << std::hex << "U+" << u;
      EXPECT_EQ(SLChar::ToUpper(upper), upper) << std::hex << "U+" << u;
    }
    EXPECT_EQ(SLChar::FoldAll(c), SLChar::FoldAll(upper)) << std::hex << "U+" << u;
    EXPECT_FALSE(SLChar::HasDiacritic(SLChar::FoldAll(c)) && SLChar::FoldAll(c) != upper) << std::hex << "U+" << u;
    if (u >= 0x80) {
      EXPECT_NE(lexTargets.find((char16_t)SLChar::LexFold(c)), std::u16string::npos) << std::hex << "U+" << u;
    } else {
      EXPECT_EQ(SLChar::LexFold(c), c);
    }
  }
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
