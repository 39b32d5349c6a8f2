// Reading the merged intermediate lexicon into writer input.
#include <gtest/gtest.h>

#include <string>

#include "SLLexiconText.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLTag.h"

namespace {

// Feeds small lexicon texts to the parser and checks either the words it stores or the exact error
// it reports. A good text yields readings grouped by key, in file order, with names turned into
// codes; a bad one makes Parse return false and leaves a message with a line number counted from
// 1. The name lookups are also tested directly.
TEST(LexiconText, ReadsKeysReadingsPartsOfSpeechAndTags) {
  SLLexiconText text;
  ASSERT_TRUE(text.Parse("# comment\n"
                         "RECORD\tr Stress1 EH k AX r d\tNoun|Adj\t\n"
                         "RECORD\tr AX k Stress1 AO r d\tVerb\tAltPron\n"
                         "\n"
                         "ST.\ts Stress1 EY n t\tNoun\tAbbrev|Titular|Saint\r\n"))
      << text.Error();
  ASSERT_EQ(text.Words().size(), 2u);
  const auto& record = text.Words().at("RECORD");
  ASSERT_EQ(record.size(), 2u);
  // The stress mark takes a slot of its own before its vowel, giving seven codes for six sounds.
  // No kWord code is stored at the front.
  EXPECT_EQ(record[0].fPhonemes, (std::vector<unsigned char>{SLPhonEng::kr, SLPhonEng::kStress1, SLPhonEng::kEH,
                                                             SLPhonEng::kk, SLPhonEng::kAX, SLPhonEng::kr,
                                                             SLPhonEng::kd}));
  EXPECT_EQ(record[0].fPOS, SLPOSEng::kNounMask | SLPOSEng::kAdjMask);
  EXPECT_TRUE(record[0].fTags.empty());
  EXPECT_EQ(record[1].fTags, (std::vector<unsigned short>{SLTag::kAltPron}));
  // This line ends in a carriage return and newline, so the last tag resolves to kSaint only if
  // the carriage return is dropped. Tags keep their written order.
  EXPECT_EQ(text.Words().at("ST.")[0].fTags,
            (std::vector<unsigned short>{SLTag::kAbbrev, SLTagEng::kTitular, SLTagEng::kSaint}));
}

TEST(LexiconText, MistakesNameTheLine) {
  struct Case { const char* fText; const char* fError; };
  // The messages are compared whole, so changing any wording in the parser means changing it here.
  // The last row has eight tags, one over the limit.
  const Case cases[] = {
      {"A\tEY\tNoun\n", "line 1: expected 4 tab-separated fields"},
      {"\tEY\tNoun\t\n", "line 1: empty key"},
      {"A\tEY\tNoun\t\nB\tb IY\tNoun\t\nA\tAX\tDet\t\n", "line 3: readings of A are not consecutive"},
      {"A\tQQ\tNoun\t\n", "line 1: unknown phoneme QQ"},
      {"A\tEY\tThing\t\n", "line 1: unknown part of speech Thing"},
      {"A\tEY\tNoun\tShiny\n", "line 1: unknown tag Shiny"},
      {"BIRD\tb ER d\tNoun\t\n", "line 1: ER is not stored in entries"},
      {"TABLE\tt Stress1 EY Syll b AX l\tNoun\t\n", "line 1: Syll is not stored in entries"},
      {"DOG\tWord d Stress1 AO g\tNoun\t\n", "line 1: Word is not stored in entries"},
      {"AB\tStress1 EY Stress1 b IY\tNoun\t\n", "line 1: AB has more than one Stress1"},
      {"A\tEY\tNoun\tName|Abbrev|AllCaps|AltPron|Spelling|Emphatic|Dynastic|Possessive\n",
       "line 1: A has more than 7 tags"},
  };
  for (const Case& c : cases) {
    // A new parser for each case keeps words and errors of an earlier text out of the next.
    SLLexiconText text;
    EXPECT_FALSE(text.Parse(c.fText)) << c.fText;
    EXPECT_EQ(text.Error(), c.fError);
  }
}

TEST(LexiconText, NamesResolveAgainstTheInventories) {
  EXPECT_EQ(SLLexiconText::PhonemeCode("NG"), SLPhonEng::kNG);
  EXPECT_EQ(SLLexiconText::PhonemeCode("Stress2"), SLPhonEng::kStress2);
  EXPECT_EQ(SLLexiconText::POSCode("SubjPron"), SLPOSEng::kSubjPron);
  EXPECT_EQ(SLLexiconText::POSCode(""), -1);
  // TagCode searches the general and the English tags alike, and takes names exactly as written,
  // including the exclamation mark and the underscore.
  EXPECT_EQ(SLLexiconText::TagCode("!Titular"), SLTagEng::kNotTitular);
  EXPECT_EQ(SLLexiconText::TagCode("Lang_French"), SLTag::kLangFrench);
  EXPECT_EQ(SLLexiconText::TagCode(""), -1);
}

}  // namespace
