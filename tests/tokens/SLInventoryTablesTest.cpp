// The inventories, row by row as they are published to the speech engine:
// every phoneme with its spelling, kind, features and engine phones, every
// part-of-speech, tag and boundary name. The engine reads these codes, so a
// changed row is a changed interface.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SLBndEng.h"
#include "SLElementNames.h"
#include "SLEmph.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLTag.h"
#include "SLTagEng.h"

namespace {

// One expected row. The code must equal the row's position, because it also serves as the index
// into the parallel tables; name and text are compared by their characters, the remaining fields
// as numbers.
struct PhonemeRow {
  unsigned code;
  const char* name;
  const char* text;
  unsigned type;
  unsigned features;
  unsigned ext1, ext2;  // ext2 255: one phone only
};

// Where a row has two engine phones, they are those of the parts that its text spells: ER is
// spelled AXr and has 5 and 32, the phones of AX (code 11) and of r (code 32). The text is not a
// key: t, TX and DX share "t", and QX has an empty one.
const PhonemeRow kPhonemes[] = {
      {0, "SIL", "%", 1, 0x20, 0, 255},
      {1, "Stress1", "1", 6, 0x0, 0, 255},
      {2, "Word", "_", 26, 0x0, 0, 255},
      {3, "IY", "IY", 1, 0x28003D, 6, 255},
      {4, "IH", "IH", 1, 0x20003D, 8, 255},
      {5, "EH", "EH", 1, 0x20003D, 7, 255},
      {6, "AE", "AE", 1, 0x20003D, 2, 255},
      {7, "AA", "AA", 1, 0x3D, 11, 255},
      {8, "AH", "UX", 1, 0x3D, 14, 255},
      {9, "AO", "AO", 1, 0x3D, 4, 255},
      {10, "UH", "UH", 1, 0x3D, 13, 255},
      {11, "AX", "AX", 1, 0x3D, 5, 255},
      {12, "ER", "AXr", 1, 0x3D, 5, 32},
      {13, "EY", "EY", 1, 0x68003D, 3, 255},
      {14, "AY", "AY", 1, 0x40003D, 9, 255},
      {15, "OY", "OY", 1, 0x40003D, 17, 255},
      {16, "AW", "AW", 1, 0x40003D, 16, 255},
      {17, "OW", "OW", 1, 0x40003D, 15, 255},
      {18, "UW", "UW", 1, 0x40003D, 12, 255},
      {19, "YU", "yUW", 1, 0x44013D, 39, 12},
      {20, "IR", "IYr", 1, 0x40003D, 6, 32},
      {21, "XR", "EHr", 1, 0x40003D, 7, 32},
      {22, "AR", "AAr", 1, 0x40003D, 11, 32},
      {23, "OR", "AOr", 1, 0x40003D, 4, 32},
      {24, "UR", "UHr", 1, 0x40003D, 13, 32},
      {25, "IX", "IX", 1, 0x20003D, 10, 255},
      {26, "RX", "r", 1, 0x60000B6, 32, 255},
      {27, "LX", "l", 1, 0x40000B6, 27, 255},
      {28, "EL", "AXl", 1, 0x35, 5, 27},
      {29, "EN", "IXn", 1, 0x2975, 10, 29},
      {30, "w", "w", 1, 0x20001B6, 38, 255},
      {31, "y", "y", 1, 0xC01B6, 39, 255},
      {32, "r", "r", 1, 0x20001B6, 32, 255},
      {33, "l", "l", 1, 0x1B6, 27, 255},
      {34, "h", "h", 1, 0x22, 24, 255},
      {35, "m", "m", 1, 0x808976, 28, 255},
      {36, "n", "n", 1, 0x802976, 29, 255},
      {37, "NG", "N", 1, 0x804976, 30, 255},
      {38, "f", "f", 1, 0x8008402, 22, 255},
      {39, "v", "v", 1, 0x8008406, 37, 255},
      {40, "TH", "T", 1, 0x8010402, 36, 255},
      {41, "DH", "D", 1, 0x8010406, 21, 255},
      {42, "s", "s", 1, 0x8002402, 33, 255},
      {43, "z", "z", 1, 0x8002406, 40, 255},
      {44, "SH", "S", 1, 0x8020402, 34, 255},
      {45, "ZH", "Z", 1, 0x8020406, 41, 255},
      {46, "p", "p", 1, 0x809E02, 31, 255},
      {47, "b", "b", 1, 0x809E06, 18, 255},
      {48, "t", "t", 1, 0x803E02, 35, 255},
      {49, "d", "d", 1, 0x803E06, 20, 255},
      {50, "k", "k", 1, 0x805E02, 26, 255},
      {51, "g", "g", 1, 0x805E06, 23, 255},
      {52, "CH", "C", 1, 0x1020E02, 19, 255},
      {53, "JH", "J", 1, 0x1020E06, 25, 255},
      {54, "TX", "t", 1, 0x103E06, 35, 255},
      {55, "DX", "t", 1, 0xC06, 35, 255},
      {56, "QX", "", 1, 0x100804, 0, 255},
      {57, "DD", "D", 1, 0x11E06, 21, 255},
      {58, "Stress2", "2", 6, 0x0, 0, 255},
      {59, "EmphStress", "3", 6, 0x0, 0, 255},
      {60, "Syll", "=", 10, 0x0, 0, 255},
      {61, "Comp", "-", 2, 0x0, 0, 255},
      {62, "pRise", "/", 66, 0x0, 0, 255},
      {63, "pFall", "\\", 66, 0x0, 0, 255},
      {64, "dInc", ">", 66, 0x0, 0, 255},
      {65, "dDec", ">", 66, 0x0, 0, 255},
      {66, "Prep", "*", 26, 0x0, 0, 255},
      {67, "Verb", "$", 26, 0x0, 0, 255},
      {68, "Comma", ",", 58, 0x0, 0, 255},
      {69, "Colon", ":", 58, 0x0, 0, 255},
      {70, "Period", ".", 58, 0x0, 0, 255},
      {71, "Quest", "?", 58, 0x0, 0, 255},
      {72, "Exclam", "!", 58, 0x0, 0, 255},
      {73, "Para", "#", 2, 0x0, 0, 255},
      {74, "EmphWord", "+", 26, 0x0, 0, 255},
      {75, "FuncWord", "~", 26, 0x0, 0, 255},
};

TEST(SLInventoryTables, EveryPhonemeRow) {
  unsigned expectedCode = 0;
  for (const PhonemeRow& row : kPhonemes) {
    SCOPED_TRACE(row.name);
    // ASSERT leaves the test at the first gap or swap, because the code is the index for the lines
    // below and later comparisons would rest on a wrong position.
    ASSERT_EQ(row.code, expectedCode++);  // the rows are the codes in order
    EXPECT_STREQ(SLPhonEng::sName[row.code], row.name);
    EXPECT_STREQ(SLPhonEng::sText[row.code], row.text);
    EXPECT_EQ(SLPhonEng::sType[row.code], row.type);
    EXPECT_EQ(SLPhonEng::sFlags[row.code], row.features);
    EXPECT_EQ(SLPhonEng::sExt1[row.code], row.ext1);
    EXPECT_EQ(SLPhonEng::sExt2[row.code], row.ext2);
  }
  // The increment after the last row leaves the number of rows here, 76. A phoneme added to the
  // tables without a row above fails at this line.
  EXPECT_EQ(expectedCode, (unsigned)SLPhonEng::kCount);
}

// The kinds are bit sets; each value in use means one family of phonemes.
TEST(SLInventoryTables, KindsGroupThePhonemes) {
  // The type numbers share bits: 6 is 2+4, 10 is 2+8, 26 is 2+8+16, 58 is 2+8+16+32 and 66 is
  // 2+64. Type 1 has no entry, yet a phoneme that moves between 1 and one of these families still
  // shows as an extra or missing name.
  struct Family {
    unsigned type;
    const char* members;
  } families[] = {
      {6, "Stress1 Stress2 EmphStress "},
      {10, "Syll "},
      {26, "Word Prep Verb EmphWord FuncWord "},
      {58, "Comma Colon Period Quest Exclam "},
      {2, "Comp Para "},
      {66, "pRise pFall dInc dDec "},
  };
  for (const Family& f : families) {
    std::string members;
    for (unsigned c = 0; c < SLPhonEng::kCount; ++c)
      if (SLPhonEng::sType[c] == f.type) members += std::string(SLPhonEng::sName[c]) + " ";
    // Both strings list the names in code order with a space after each, so equality catches an
    // unexpected member as well as a lost one.
    EXPECT_EQ(members, f.members) << f.type;
  }
}

TEST(SLInventoryTables, EveryPartOfSpeechName) {
  // The position is the code. Codes 22 to 30 are unassigned but must hold an empty string, since
  // EXPECT_STREQ treats a null pointer as different from ""; Punct takes the last code, 31.
  const char* const names[32] = {
      "Noun", "Verb", "Vbe", "Vhave", "Ving", "Vpast", "Adj", "Prep",
      "Vaux", "Interj", "Conj", "CConj", "Interr", "Det", "Adv", "Inf",
      "Pron", "Quant", "Contr", "VPart", "SubjPron", "ObjPron", "", "",
      "", "", "", "", "", "", "", "Punct"};
  std::unique_ptr<SLElementNames> english(SLCreateElementNamesEng());
  for (unsigned c = 0; c < 32; ++c) {
    EXPECT_STREQ(SLPOSEng::sName[c], names[c]) << c;
    EXPECT_STREQ(english->POSName((unsigned char)c), names[c]) << c;
  }
}

// Every code from 0 to 0xFFFF: the named ones give their names, all others "".
TEST(SLInventoryTables, EveryTagName) {
  // Thirty names for codes 64 to 93. The two sides of a pair stand next to each other with the
  // first on an even code, as in Name 64 and !Name 65.
  const char* const general[] = {"Name", "!Name", "CitFunc", "!CitFunc", "Abbrev", "!Abbrev", "AllCaps", "MixedCaps", "AltPron", "RegularPron", "UnderArticulated", "FullyArticulated", "Spelling", "!Spelling", "RomanNumeral", "Barbarian", "Dynastic", "Plebeian", "RomanContext", "BarbarianContext", "Possessive", "!Possessive", "CommonCountable", "!CommonCountable", "ConferenceContext", "!ConferenceContext", "Emphatic", "!Emphatic", "NameInTitle", "!NameInTitle"};
  // Each language takes two codes, so these thirteen fill 128 to 153.
  const char* const languages[] = {"English", "Spanish", "Portuguese", "French", "German",
                                   "Italian", "Russian", "Hindi", "Hebrew", "Yiddish",
                                   "Arabic", "Japanese", "Cherokee"};
  // Codes 1024 to 1059, known to the English lookup only; the general lookup must give "" for
  // them.
  const char* const english[] = {
      "Street", "Saint", "Drive", "Doctor", "Fort", "Feet", "Reflexive", "!Reflexive",
      "TheIY", "!TheIY", "TheIX", "!TheIX", "Titular", "!Titular", "Nobility", "!Nobility",
      "ForceNounUnits", "!ForceNounUnits", "Numeric", "!Numeric", "ForceAltNum",
      "!ForceAltNum", "SpokenAsPart", "SpokenAsPoint", "Indefinite", "!Indefinite",
      "ForceSingleLetter", "!ForceSingleLetter", "NoteModifier", "!NoteModifier", "UsedZD",
      "UsedST", "StreetAddress", "!StreetAddress", "NumericRange", "!NumericRange"};
  // The strings start out empty, so the gaps, such as 94 to 127 and 154 to 1023, already expect ""
  // without an entry.
  std::vector<std::string> expected(0x10000);
  for (unsigned i = 0; i < sizeof general / sizeof general[0]; ++i) expected[64 + i] = general[i];
  for (unsigned i = 0; i < sizeof languages / sizeof languages[0]; ++i) {
    // Hindi, at i = 7, gets 128 + 14 = 142 for the tag and 143 for its opposite.
    expected[128 + 2 * i] = std::string("Lang_") + languages[i];
    expected[129 + 2 * i] = std::string("!Lang_") + languages[i];
  }
  std::unique_ptr<SLElementNames> base(new SLElementNames());
  std::unique_ptr<SLElementNames> eng(SLCreateElementNamesEng());
  // The counter has to be wider than the tag type: an unsigned short would wrap from 0xFFFF to 0
  // and the loop would not end.
  for (unsigned t = 0; t < 0x10000; ++t) {
    const std::string generalName = expected[t];
    // The English name wins only inside its own block: 1024 gives english[0], Street, while 1060
    // is past the end and falls back to the general name, "".
    const std::string englishName =
        t >= 1024 && t < 1024 + sizeof english / sizeof english[0] ? english[t - 1024] : generalName;
    // The expected side is a std::string, so == compares characters and not pointers. ASSERT stops
    // at the first bad code; a shifted table would otherwise report a great many.
    ASSERT_EQ(SLTag::Name((unsigned short)t), generalName) << t;
    ASSERT_EQ(base->TagName((unsigned short)t), generalName) << t;
    ASSERT_EQ(SLTagEng::Name((unsigned short)t), englishName) << t;
    ASSERT_EQ(eng->TagName((unsigned short)t), englishName) << t;
  }
}

TEST(SLInventoryTables, EveryBoundaryAndEmphasisName) {
  // Codes 0 to 17 by position. The first four belong to the general names, the rest to the English
  // ones.
  const char* const boundaries[] = {"None",   "Agglomerated", "Prohibited", "Explicit", "Pause",
                                    "Colon",  "Decl",         "Quest",      "Emph",     "ParenL",
                                    "ParenR", "Sep1",         "Sep2",       "Sep3",     "Sep4",
                                    "Sep5",   "Sep6",         "Sep7"};
  std::unique_ptr<SLElementNames> base(new SLElementNames());
  std::unique_ptr<SLElementNames> eng(SLCreateElementNamesEng());
  // Runs over all values of an unsigned char, so codes from 18 up are shown to give "" too.
  for (unsigned b = 0; b < 256; ++b) {
    const char* name = b < 18 ? boundaries[b] : "";
    EXPECT_STREQ(SLBndEng::Name((unsigned char)b), name) << b;
    EXPECT_STREQ(eng->BndName((unsigned char)b), name) << b;
    // The base object knows the general codes only: for 4 it gives "", where the English one gives
    // Pause.
    EXPECT_STREQ(base->BndName((unsigned char)b), b < 4 ? name : "") << b;
    if (b < 4) {
      EXPECT_STREQ(SLBnd::sName[b], name);
    } else if (b < 18) {
      // The English table starts at code 4, so Pause is its entry 0 and Sep7, code 17, its entry
      // 13.
      EXPECT_STREQ(SLBndEng::sName[b - 4], name);
    }
  }
  const char* const emphases[] = {"", "emph+", "emph-", "emph=", "!emph-", "!emph+"};
  for (unsigned e = 0; e < 6; ++e) {
    EXPECT_STREQ(SLEmph::sName[e], emphases[e]);
    EXPECT_STREQ(base->EmphName((unsigned char)e), emphases[e]);
    EXPECT_STREQ(eng->EmphName((unsigned char)e), emphases[e]);
  }
}

// The English names object reads the phoneme tables directly.
TEST(SLInventoryTables, EnglishPhonemeNamesAreTheTables) {
  std::unique_ptr<SLElementNames> eng(SLCreateElementNamesEng());
  for (const PhonemeRow& row : kPhonemes) {
    EXPECT_STREQ(eng->PhonName((unsigned char)row.code), row.name);
    EXPECT_STREQ(eng->PhonText((unsigned char)row.code), row.text);
  }
}

}  // namespace
