/*
 * Calls the English phoneme parser directly, with no scanner in between. One test spells symbols
 * as zero-ended 16-bit units and compares how many units the parser takes and which phoneme it
 * stores; the other covers tune punctuation, word markers and the lookups of parts of speech and
 * tags by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SLLexerTestSupport.h"
#include "SLTag.h"

namespace {

std::unique_ptr<SLPhonemeParser> English() { return std::unique_ptr<SLPhonemeParser>(SLCreatePhonemeParserEng()); }

// Widens each byte to one unit, so it suits ASCII alone. Two zeros close the text, so that a look
// at the second unit stays inside the vector even for "", which becomes {0, 0}.
std::vector<unsigned short> Units(const char* ascii) {
  std::vector<unsigned short> units;
  for (const char* p = ascii; *p; ++p) units.push_back((unsigned char)*p);
  units.push_back(0);
  units.push_back(0);
  return units;
}

TEST(SLPhonemeParserEng, SymbolsTakeOneUnitBeforeTwo) {
  struct Case {
    const char* text;
    unsigned long used;
    const char* phoneme;  // name, "" for none
  } cases[] = {
      {"h", 1, "h"},         {"EH", 2, "EH"},        {"OW", 2, "OW"},    {"T", 1, "TH"},
      {"TH", 1, "TH"},       {"t", 1, "t"},          {"1", 1, "Stress1"}, {"2", 1, "Stress2"},
      {"=", 1, "Syll"},      {"/", 1, "pRise"},      {"\\", 1, "pFall"}, {"_", 1, "Word"},
      {"~", 1, "FuncWord"},  {"+", 1, "EmphWord"},   {"IX", 2, "IX"},    {"-", 0, ""},
      {"E", 0, ""},          {"", 0, ""},            {",", 0, ""},       {"9", 0, ""},
  };
  auto parser = English();
  for (Case const& c : cases) {
    std::vector<unsigned short> text = Units(c.text);
    unsigned char code = 0xEE;
    EXPECT_EQ(parser->IsPhoneme(text.data(), &code), c.used) << c.text;
    // With 0 units used there is no phoneme, so the stored code is not looked at.
    if (c.used) {
      EXPECT_EQ(SLTestPhonemeNames({code}), c.phoneme) << c.text;
    }
  }
  // Units outside ASCII are never symbols, not even in second place.
  const unsigned short wide[] = {0x0045, 0x0148, 0};  // "E" and a letter that folds to H
  // Cut to its low byte, 0x0148 would be 0x48, the letter H, and the pair would pass for "EH". The
  // null argument asks for the length without the code.
  EXPECT_EQ(parser->IsPhoneme(const_cast<unsigned short*>(wide), nullptr), 0u);
}

TEST(SLPhonemeParserEng, TunePunctuationMarkersAndParts) {
  auto parser = English();
  struct Mark {
    char mark;
    const char* phoneme;
  } marks[] = {{'!', "Exclam"}, {',', "Comma"}, {'.', "Period"}, {':', "Colon"}, {'?', "Quest"}};
  for (Mark const& m : marks) {
    unsigned short text[] = {(unsigned short)m.mark, 0};
    unsigned char code = 0;
    ASSERT_TRUE(parser->IsTunePhoneme(text, &code)) << m.mark;
    EXPECT_EQ(SLTestPhonemeNames({code}), m.phoneme);
  }
  unsigned short semicolon[] = {';', 0};
  EXPECT_FALSE(parser->IsTunePhoneme(semicolon, nullptr));

  EXPECT_TRUE(parser->IsWordMarker(SLPhonEng::kWord));
  EXPECT_TRUE(parser->IsWordMarker(SLPhonEng::kEmphWord));
  EXPECT_TRUE(parser->IsWordMarker(SLPhonEng::kFuncWord));
  EXPECT_FALSE(parser->IsWordMarker(SLPhonEng::kh));
  EXPECT_EQ(parser->DefaultWordMarker(), SLPhonEng::kFuncWord);
  EXPECT_EQ(parser->PhoneticPOS(), 0x4043u);

  EXPECT_EQ(parser->FindPOS("Verb"), SLPOSEng::kVerb);
  EXPECT_EQ(parser->FindPOS("Noun"), SLPOSEng::kNoun);
  // The two lookups report an unknown name differently: FindPOS gives 255, also for an empty name,
  // while FindTag gives 0.
  EXPECT_EQ(parser->FindPOS("Xyz"), 255);
  EXPECT_EQ(parser->FindPOS(""), 255);
  EXPECT_EQ(parser->FindTag("Name"), 64);
  EXPECT_EQ(parser->FindTag("Abbrev"), 68);
  EXPECT_EQ(parser->FindTag("Street"), SLTagEng::kStreet);
  EXPECT_EQ(parser->FindTag("!Reflexive"), SLTagEng::kNotReflexive);
  EXPECT_EQ(parser->FindTag("Xyz"), 0);
}

}  // namespace
