/*
 * Checks chosen entries of the phoneme, part-of-speech, tag, boundary and emphasis tables, and the
 * relations that other code can build on: which phonemes carry a feature, how a spelling leads
 * back to its phoneme, and how a tag finds its opposite. Codes are often given as enumerators, so
 * the tests also tie those enumerators to their table positions. The tables are static and nothing
 * is changed, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SLBnd.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLTag.h"

namespace {

TEST(SLPhonEng, TablesSpotChecks) {
  struct Case {
    unsigned char code;
    const char* name;
    const char* text;
    unsigned char type;
    unsigned int features;
    unsigned char ext1, ext2;
  } cases[] = {
      {SLPhonEng::kSIL, "SIL", "%", 1, 0x20, 0, 255},
      {SLPhonEng::kWord, "Word", "_", 26, 0, 0, 255},
      {SLPhonEng::kAH, "AH", "UX", 1, 0x3D, 14, 255},
      {SLPhonEng::kER, "ER", "AXr", 1, 0x3D, 5, 32},
      {SLPhonEng::kYU, "YU", "yUW", 1, 0x44013D, 39, 12},
      {SLPhonEng::kEN, "EN", "IXn", 1, 0x2975, 10, 29},
      {SLPhonEng::kRX, "RX", "r", 1, 0x60000B6, 32, 255},
      {SLPhonEng::kNG, "NG", "N", 1, 0x804976, 30, 255},
      {SLPhonEng::kJH, "JH", "J", 1, 0x1020E06, 25, 255},
      {SLPhonEng::kQX, "QX", "", 1, 0x100804, 0, 255},
      {SLPhonEng::kDD, "DD", "D", 1, 0x11E06, 21, 255},
      {SLPhonEng::kSyll, "Syll", "=", 10, 0, 0, 255},
      {SLPhonEng::kpFall, "pFall", "\\", 66, 0, 0, 255},
      {SLPhonEng::kdInc, "dInc", ">", 66, 0, 0, 255},
      {SLPhonEng::kPara, "Para", "#", 2, 0, 0, 255},
      {SLPhonEng::kFuncWord, "FuncWord", "~", 26, 0, 0, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(SLPhonEng::sName[c.code], c.name);
    EXPECT_STREQ(SLPhonEng::sText[c.code], c.text);
    EXPECT_EQ(SLPhonEng::sType[c.code], c.type);
    EXPECT_EQ(SLPhonEng::sFlags[c.code], c.features);
    EXPECT_EQ(SLPhonEng::sExt1[c.code], c.ext1);
    EXPECT_EQ(SLPhonEng::sExt2[c.code], c.ext2);
  }
  EXPECT_EQ(SLPhonEng::kCount, 76);
  // The arrays go on past the last phoneme with zeros. The second phone there is 0 and not the 255
  // that means none, so a loop over phonemes has to stop at kCount.
  for (unsigned c = 76; c < 80; ++c) {
    EXPECT_EQ(SLPhonEng::sType[c], 0);
    EXPECT_EQ(SLPhonEng::sExt1[c], 0);
    EXPECT_EQ(SLPhonEng::sExt2[c], 0);
  }
}

// The feature bits that rules test mark exactly the classes they name.
TEST(SLPhonEng, FeatureClasses) {
  std::string syllabic, postAlveolar;
  for (unsigned c = 0; c < SLPhonEng::kCount; ++c) {
    EXPECT_NE(SLPhonEng::sName[c], nullptr);
    EXPECT_NE(SLPhonEng::sText[c], nullptr);
    if (SLPhonEng::sFlags[c] & SLPhonEng::kPostAlveolar) postAlveolar += std::string(SLPhonEng::sName[c]) + " ";
    // Three conditions together: the syllabic bit, type 1 and no consonant bit. EL and EN are
    // expected in the result, although their spellings AXl and IXn end in a consonant.
    if ((SLPhonEng::sFlags[c] & SLPhonEng::kSyllabic) && SLPhonEng::sType[c] == 1 &&
        (SLPhonEng::sFlags[c] & SLPhonEng::kConsonant) == 0)
      syllabic += std::string(SLPhonEng::sName[c]) + " ";
  }
  EXPECT_EQ(postAlveolar, "SH ZH CH JH ");
  EXPECT_EQ(syllabic,
            "IY IH EH AE AA AH AO UH AX ER EY AY OY AW OW UW YU IR XR AR OR UR IX EL EN ");
  // The feature words of z and s, 0x8002406 and 0x8002402, differ in bit 0x4 alone, so this pair
  // isolates voicing.
  EXPECT_TRUE(SLPhonEng::sFlags[SLPhonEng::kz] & SLPhonEng::kVoiced);
  EXPECT_FALSE(SLPhonEng::sFlags[SLPhonEng::ks] & SLPhonEng::kVoiced);
  EXPECT_TRUE(SLPhonEng::sFlags[SLPhonEng::ks] & SLPhonEng::kAlveolar);
  EXPECT_TRUE(SLPhonEng::sFlags[SLPhonEng::kTH] & SLPhonEng::kFricative);
}

TEST(SLPhonEng, Find) {
  struct Case {
    // When the first character is a spelling by itself, the second is ignored: l with X gives l,
    // and C with H gives CH, which is spelled C. A alone is no spelling, so A with Q gives 255.
    // Names are not searched: E with R gives 255 because ER is spelled AXr.
    char c1, c2;
    // 255 means not found. It is also required for *, $ and #, which do have table entries, for
    // the NUL character, and for 0xC3, which is negative where char is signed and so cannot serve
    // as an index unconverted.
    unsigned char expected;
  } cases[] = {
      {'U', 'X', SLPhonEng::kAH}, {'E', 'R', 255},           {'t', 0, SLPhonEng::kt},
      {'>', 0, SLPhonEng::kdDec}, {' ', 0, 255},             {'%', 'x', SLPhonEng::kSIL},
      {'_', 0, SLPhonEng::kWord}, {'2', 0, SLPhonEng::kStress2}, {'3', 0, SLPhonEng::kEmphStress},
      {'\\', 0, SLPhonEng::kpFall}, {'~', 0, SLPhonEng::kFuncWord}, {'+', 0, SLPhonEng::kEmphWord},
      {'A', 'X', SLPhonEng::kAX}, {'A', 'Y', SLPhonEng::kAY}, {'A', 'Q', 255},
      {'E', 'Y', SLPhonEng::kEY}, {'I', 'X', SLPhonEng::kIX}, {'O', 'Y', SLPhonEng::kOY},
      {'U', 'W', SLPhonEng::kUW}, {'C', 'H', SLPhonEng::kCH}, {'D', 0, SLPhonEng::kDH},
      {'N', 0, SLPhonEng::kNG},   {'r', 0, SLPhonEng::kr},   {'l', 'X', SLPhonEng::kl},
      {'y', 'U', SLPhonEng::ky},  {'*', 0, 255},             {'$', 0, 255},
      {'#', 0, 255},              {'x', 0, 255},             {'B', 0, 255},
      {0x7F, 0, 255},             {(char)0xC3, 0, 255},      {0, 0, 255},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SLPhonEng::Find(c.c1, c.c2), c.expected) << c.c1 << c.c2;
}

// Every phoneme that has a spelling of its own is found again from it.
TEST(SLPhonEng, FindReadsTheSpellingsBack) {
  for (unsigned c = 0; c < SLPhonEng::kCount; ++c) {
    const char* text = SLPhonEng::sText[c];
    // Find sees two characters at most, so QX with its empty text and the three-character
    // spellings such as AXr and yUW cannot be read back.
    if (std::strlen(text) == 0 || std::strlen(text) > 2) continue;
    unsigned char found = SLPhonEng::Find(text[0], text[1]);
    // A different code still passes if its text is the same: TX has "t", Find returns the code of
    // t, and the texts match.
    if (found == c) continue;
    if (found == SLPhonEng::kNone) {  // the word marks Prep, Verb and Para cannot be typed
      EXPECT_TRUE(std::string("*$#").find(text) != std::string::npos) << SLPhonEng::sName[c];
      continue;
    }
    // Shared spellings belong to the plain phone (r, l, t, D, >).
    EXPECT_STREQ(SLPhonEng::sText[found], text) << SLPhonEng::sName[c];
  }
}

TEST(SLPOSEng, Names) {
  EXPECT_STREQ(SLPOSEng::sName[SLPOSEng::kNoun], "Noun");
  EXPECT_STREQ(SLPOSEng::sName[SLPOSEng::kVPart], "VPart");
  EXPECT_STREQ(SLPOSEng::sName[SLPOSEng::kObjPron], "ObjPron");
  EXPECT_STREQ(SLPOSEng::sName[SLPOSEng::kPunct], "Punct");
  for (unsigned c = 22; c < 31; ++c) EXPECT_STREQ(SLPOSEng::sName[c], "") << c;
  // A mask has the bit of its code, so Punct, code 31, needs the top bit of a 32-bit unsigned
  // value.
  EXPECT_EQ((unsigned)SLPOSEng::kPunctMask, 0x80000000u);
}

TEST(SLTag, Names) {
  // The plain numbers stand at the edges of the blocks: 63 and 94 around the general tags, 127 and
  // 154 around the languages, 1023 and 1060 around the English ones.
  struct Case {
    unsigned short tag;
    const char* general;
    const char* english;
  } cases[] = {
      {0, "", ""},
      {63, "", ""},
      {SLTag::kName, "Name", "Name"},
      {SLTag::kRomanNumeral, "RomanNumeral", "RomanNumeral"},
      {SLTag::kNotNameInTitle, "!NameInTitle", "!NameInTitle"},
      {94, "", ""},
      {100, "", ""},
      {127, "", ""},
      {SLTag::kLangEnglish, "Lang_English", "Lang_English"},
      {SLTag::kNotLangCherokee, "!Lang_Cherokee", "!Lang_Cherokee"},
      {154, "", ""},
      {1023, "", ""},
      {SLTagEng::kStreet, "", "Street"},
      {SLTagEng::kSaint, "", "Saint"},
      {SLTagEng::kSpokenAsPoint, "", "SpokenAsPoint"},
      {SLTagEng::kNotNumericRange, "", "!NumericRange"},
      {1060, "", ""},
      {0xFFFF, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(SLTag::Name(c.tag), c.general) << c.tag;
    EXPECT_STREQ(SLTagEng::Name(c.tag), c.english) << c.tag;
  }
  // Ninety entries span codes 64 to 153, including the unused 94 to 127, which must hold an empty
  // string and not null.
  for (unsigned i = 0; i < 90; ++i) EXPECT_NE(SLTag::sName[i], nullptr) << i;
  for (unsigned i = 0; i < 36; ++i) EXPECT_NE(SLTagEng::sName[i], nullptr) << i;
}

// Tags of one pair differ in their lowest bit only.
TEST(SLTag, OppositesArePairs) {
  // The first tag of each pair has to be the even one: 64 ^ 1 is 65. Street and Saint, 1024 and
  // 1025, are opposites by number alone, with no ! in the name.
  const unsigned short pairs[][2] = {
      {SLTag::kName, SLTag::kNotName},         {SLTag::kRomanNumeral, SLTag::kBarbarian},
      {SLTag::kLangHindi, SLTag::kNotLangHindi}, {SLTagEng::kStreet, SLTagEng::kSaint},
      {SLTagEng::kSpokenAsPart, SLTagEng::kSpokenAsPoint},
      {SLTagEng::kTitular, SLTagEng::kNotTitular}};
  for (const auto& p : pairs) EXPECT_EQ(p[0] ^ 1, p[1]) << SLTagEng::Name(p[0]);
}

TEST(SLBnd, Names) {
  EXPECT_STREQ(SLBnd::sName[SLBnd::kProhibited], "Prohibited");
  struct Case {
    unsigned char code;
    const char* name;
  } cases[] = {{0, "None"}, {3, "Explicit"}, {4, "Pause"}, {9, "ParenL"},
               {10, "ParenR"}, {17, "Sep7"}, {18, ""}, {255, ""}};
  // The cast prints the code as a number; an unsigned char would be printed as a character.
  for (const Case& c : cases) EXPECT_STREQ(SLBndEng::Name(c.code), c.name) << (int)c.code;
}

TEST(SLEmph, Names) {
  const char* expected[] = {"", "emph+", "emph-", "emph=", "!emph-", "!emph+"};
  for (unsigned i = 0; i < 6; ++i) EXPECT_STREQ(SLEmph::sName[i], expected[i]);
}

}  // namespace
