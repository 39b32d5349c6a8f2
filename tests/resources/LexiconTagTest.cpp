// The tags that library rules test, carried by the entries that the rules
// need them on, and kept off the words that must not have them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "SLPOSEng.h"
#include "SLTag.h"
#include "SLTestEnglishDictionary.h"

namespace {

// Checks which dictionary readings carry which tags, by looking up a word's token and asking for
// the index of a reading with the tag, negative when there is none. One table drives a
// parameterised test that wants the tag on some reading of each listed word, and a second table
// lists words that must not have it. The remaining tests look at where the tagged reading stands
// among the others, its part of speech, its phonemes and the tags beside it.
struct TagCarriers {
  unsigned short fTag;
  std::vector<std::string> fWords;
};

// A row says only that some reading of the word has the tag, not which one. That is why ST. can
// stand under both kTitular and kNotTitular, and under both kSaint and kStreet: different readings
// satisfy the different rows.
const TagCarriers kCarriers[] = {
    {SLTag::kName, {"SMITH", "JOHNSTON", "LAURA", "BILL", "FRANK", "MAY", "JUNE", "APRIL", "AUGUST",
                    "JAN", "SUN"}},
    {SLTag::kCitFunc, {"TO", "A", "THE", "OF", "AND", "FOR", "FROM", "AT", "CAN", "THAT", "WAS"}},
    {SLTag::kAbbrev, {"DR.", "MR.", "ST.", "NO.", "VS.", "CORP.", "DEPT.", "ETC.", "AVE.", "JAN.",
                      "CORP", "DEPT", "FEB", "NOV", "FEB.", "SEPT.", "DEC.", "MON.", "WED.",
                      "SUN.", "LB.", "OZ.", "IN.", "YD.", "A.M.", "P.M."}},
    {SLTag::kAllCaps, {"GIF", "RAM", "DOS", "AIDS", "NATO", "ASCII", "FBI", "TV", "USA"}},
    {SLTag::kAltPron, {"AL.", "ED.", "JAN.", "CAL.", "PAT.", "ART.", "MAX.", "EITHER"}},
    {SLTag::kRegularPron, {"A", "I", "O"}},
    {SLTag::kSpelling, {"A", "B", "H", "W", "Z", "A~", "E~", "O~", "N~", "OH~"}},
    {SLTag::kRomanNumeral, {"II", "III", "IV", "VI", "VII", "VIII", "IX", "XI", "XII",
                            "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"}},
    {SLTag::kBarbarian, {"II", "III", "IV", "IX", "XIV", "XX"}},
    {SLTag::kDynastic, {"HENRY", "LOUIS", "GEORGE", "EDWARD", "ELIZABETH", "CHARLES", "JOHN", "PAUL",
                        "PIUS", "BENEDICT", "LEO", "RICHARD"}},
    {SLTag::kRomanContext, {"CHAPTER", "VOLUME", "PART", "BOOK", "ACT", "SCENE", "PHASE", "TYPE",
                            "CLASS", "STAGE", "LEVEL", "WAR", "TITLE", "ARTICLE", "APPENDIX",
                            "FIGURE", "BOWL"}},
    {SLTag::kPossessive, {"MY", "YOUR", "HIS", "HER", "ITS", "OUR", "THEIR", "WHOSE"}},
    {SLTag::kCommonCountable, {"YEAR", "DAY", "WEEK", "MONTH", "HOUR", "MINUTE", "PERSON", "PEOPLE",
                               "PAGE", "TIME", "STORY", "SEASON", "GAME", "ITEM", "STEP", "YEARS"}},
    {SLTag::kConferenceContext, {"CONFERENCE", "CONGRESS", "SYMPOSIUM", "SUMMIT", "COUNCIL",
                                 "OLYMPIAD", "WORKSHOP", "CONVENTION"}},
    {SLTag::kEmphatic, {"NO", "YES", "NOT", "NOW", "YOU", "ALL", "BIG", "HOT", "OFF", "OUT", "WOW",
                        "HEY", "AND", "BUT", "FOR", "THE", "ON", "UP", "GO"}},
    {SLTagEng::kTitular, {"DR.", "ST.", "FT.", "MT.", "MR.", "MRS.", "MS.", "PROF.", "GEN.", "GOV.",
                          "SEN.", "REP.", "REV.", "CAPT.", "COL.", "LT.", "SGT."}},
    {SLTagEng::kNotTitular, {"DR.", "ST.", "FT.", "MT."}},
    {SLTagEng::kForceAltNum, {"FLIGHT", "ROOM", "ROUTE", "HIGHWAY", "INTERSTATE", "BUS", "CHANNEL",
                              "GATE", "SUITE", "EXTENSION", "APT.", "RM."}},
    {SLTagEng::kForceSingleLetter, {"VITAMIN", "PLAN", "TYPE", "GRADE", "EXHIBIT", "APPENDIX",
                                    "CLASS", "GROUP", "BLOCK", "ROW", "OPTION", "SECTION", "MODEL"}},
    {SLTagEng::kStreetAddress, {"STREET", "ST.", "AVENUE", "AVE.", "ROAD", "RD.", "BOULEVARD",
                                "BLVD.", "DRIVE", "DR.", "LANE", "LN.", "COURT", "CT.", "PLACE",
                                "PL.", "WAY", "TERRACE", "PARKWAY", "HIGHWAY"}},
    {SLTagEng::kNumericRange, {"FROM", "BETWEEN", "DURING", "SINCE", "IN", "FISCAL", "SEASON",
                               "YEARS", "PAGES", "PP.", "CIRCA"}},
    {SLTag::kLangFrench, {"GRAVE"}},
    {SLTagEng::kStreet, {"ST."}},
    {SLTagEng::kSaint, {"ST."}},
    {SLTagEng::kDrive, {"DR."}},
    {SLTagEng::kDoctor, {"DR."}},
    {SLTagEng::kFort, {"FT."}},
    {SLTagEng::kFeet, {"FT."}},
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter,
// so a failure shows the tag's name instead of raw bytes. Rows hold codes from both SLTag and
// SLTagEng, and both kinds go through SLTagEng::Name.
void PrintTo(const TagCarriers& c, std::ostream* os) { *os << SLTagEng::Name(c.fTag); }

class TagCarrierTest : public ::testing::TestWithParam<TagCarriers> {};

TEST_P(TagCarrierTest, EveryListedEntryHasAReadingWithTheTag) {
  const TagCarriers& c = GetParam();
  for (const std::string& word : c.fWords) {
    SLTestTokenPtr t = SLTestEnglishWord(word);
    ASSERT_TRUE(t) << word << " is not listed";
    EXPECT_GE(SLTestFindTag(t.get(), c.fTag), 0)
        << word << " has no " << SLTagEng::Name(c.fTag) << " reading: " << SLTestDescribe(t.get());
  }
}

// The suffix of each test name comes from the tag alone, and GoogleTest requires these names to be
// unique. Words for a tag that already has a row must therefore join that row, not form a second
// one.
INSTANTIATE_TEST_SUITE_P(Lexicon, TagCarrierTest, ::testing::ValuesIn(kCarriers),
                         [](const ::testing::TestParamInfo<TagCarriers>& p) {
                           std::string name;
                           // GoogleTest does not accept an exclamation mark in a parameter name,
                           // so "!Titular" becomes "NotTitular", which also keeps it distinct from
                           // "Titular".
                           for (char ch : std::string(SLTagEng::Name(p.param.fTag)))
                             name += ch == '!' ? std::string("Not") : std::string(1, ch);
                           return name;
                         });

// Tags whose presence on an ordinary word changes how it is read.
struct TagAbsence {
  unsigned short fTag;
  std::vector<std::string> fWords;
  // Printed in the failure message after the word, so it should read as the harm or the rule
  // behind the whole row.
  const char* fWhy;
};

const TagAbsence kAbsent[] = {
    {SLTag::kRomanNumeral, {"MIX", "CD", "XL", "LI", "MI", "DC", "CIV", "LIV", "DIM", "MID", "VIM"},
     "a real word read as a number"},
    {SLTag::kEmphatic, {"US", "IT"}, "an initialism read as a word in capitals"},
    {SLTag::kName, {"JANUARY", "MONDAY", "OCTOBER"}, "months and weekdays are not names"},
};

TEST(LexiconTags, WordsThatMustNotCarryATag) {
  for (const TagAbsence& a : kAbsent) {
    for (const std::string& word : a.fWords) {
      SLTestTokenPtr t = SLTestEnglishWord(word);
      // A word that is not listed has no reading to carry the tag, so it passes; unlike the
      // carrier test, this one does not require an entry.
      if (!t) continue;
      EXPECT_LT(SLTestFindTag(t.get(), a.fTag), 0)
          << word << ": " << a.fWhy << ": " << SLTestDescribe(t.get());
    }
  }
}

// A countable reading is a noun: "a minute amount" or "to project" are not
// measures after a number.
TEST(LexiconTags, CommonCountableOnlyOnNounReadings) {
  for (const char* word : {"MINUTE", "PROJECT", "STEP", "TIME", "SECOND", "PEOPLE"}) {
    SLTestTokenPtr t = SLTestEnglishWord(word);
    ASSERT_TRUE(t) << word;
    EXPECT_GE(SLTestFindTag(t.get(), SLTag::kCommonCountable), 0) << word;
    // Readings without the tag are free to be anything, such as the adjective MINUTE. A tagged
    // reading needs a noun bit but may have other parts of speech as well.
    for (const SLHomograph* h : t->fHomograph) {
      if (SLTestHasTag(h, SLTag::kCommonCountable)) {
        EXPECT_TRUE(h->fPOS & SLPOSEng::kNounMask) << word << ": " << SLTestDescribe(t.get());
      }
    }
  }
}

TEST(LexiconTags, NameIsASecondReadingAfterTheCommonOne) {
  for (const char* word : {"BILL", "FRANK", "MAY", "JUNE", "APRIL", "AUGUST", "SUN", "WATERS"}) {
    SLTestTokenPtr t = SLTestEnglishWord(word);
    ASSERT_TRUE(t) << word;
    ASSERT_GE(t->fHomograph.size(), 2u) << word << ": " << SLTestDescribe(t.get());
    EXPECT_FALSE(SLTestHasTag(t->fHomograph[0], SLTag::kName)) << word << ": " << SLTestDescribe(t.get());
    // Index 0 is the common reading, so at least 1 means the name comes later. A missing tag gives
    // a negative index and fails here too.
    EXPECT_GE(SLTestFindTag(t.get(), SLTag::kName), 1) << word;
  }
}

TEST(LexiconTags, WeakFormFirstAndStrongFormTaggedCitFunc) {
  for (const char* word : {"TO", "A", "THE", "OF", "AND", "FOR", "FROM", "AT", "CAN", "THAT", "WAS"}) {
    SLTestTokenPtr t = SLTestEnglishWord(word);
    ASSERT_TRUE(t) << word;
    EXPECT_FALSE(SLTestHasTag(t->fHomograph[0], SLTag::kCitFunc)) << word << ": " << SLTestDescribe(t.get());
    int strong = SLTestFindTag(t.get(), SLTag::kCitFunc);
    // Strictly above 0 rules out both a missing strong form and one placed first. It has to be an
    // ASSERT, because the index is cast to size_t below and a negative one would become a huge
    // subscript.
    ASSERT_GT(strong, 0) << word;
    std::string phonemes = SLTestPhonemeNames(t->fHomograph[(size_t)strong]->fPhonemes);
    EXPECT_NE(phonemes.find("Stress1"), std::string::npos) << word << ": the strong form is stressed";
  }
}

TEST(LexiconTags, TitleAndOtherExpansionOfOnePeriodForm) {
  struct Case { const char* fWord; unsigned short fTitle, fOther; };
  const Case cases[] = {{"DR.", SLTagEng::kDoctor, SLTagEng::kDrive},
                        {"ST.", SLTagEng::kSaint, SLTagEng::kStreet},
                        {"FT.", SLTagEng::kFort, SLTagEng::kFeet}};
  for (const Case& c : cases) {
    SLTestTokenPtr t = SLTestEnglishWord(c.fWord);
    ASSERT_TRUE(t) << c.fWord;
    // For DR. these lookups should land on two readings: the titular one tagged Doctor, and the
    // !Titular one tagged Drive. Each index is checked before it is used as a subscript.
    int title = SLTestFindTag(t.get(), SLTagEng::kTitular);
    int other = SLTestFindTag(t.get(), SLTagEng::kNotTitular);
    ASSERT_GE(title, 0) << c.fWord;
    ASSERT_GE(other, 0) << c.fWord;
    EXPECT_TRUE(SLTestHasTag(t->fHomograph[(size_t)title], c.fTitle)) << c.fWord;
    EXPECT_TRUE(SLTestHasTag(t->fHomograph[(size_t)other], c.fOther)) << c.fWord;
    // Guards against one reading carrying both expansions, which would satisfy the two checks
    // above without telling the title from the other sense.
    EXPECT_FALSE(SLTestHasTag(t->fHomograph[(size_t)title], c.fOther)) << c.fWord;
    // Covers further readings too, not just the two found above, so a variant added to one of
    // these entries must also be tagged kAbbrev.
    for (const SLHomograph* h : t->fHomograph)
      EXPECT_TRUE(SLTestHasTag(h, SLTag::kAbbrev)) << c.fWord << ": " << SLTestDescribe(t.get());
  }
}

// The single letters stay letters: a numeral reading on them would read
// "vitamin C" or "plan D" as numbers wherever the word path sees them.
TEST(LexiconTags, SingleLettersAreNotNumerals) {
  for (const char* word : {"I", "V", "X", "L", "C", "D", "M"}) {
    SLTestTokenPtr t = SLTestEnglishWord(word);
    ASSERT_TRUE(t) << word;
    // Only the numeral tag is barred; other tags may stay, as on I, which the carrier table lists
    // under kRegularPron.
    EXPECT_LT(SLTestFindTag(t.get(), SLTag::kRomanNumeral), 0) << word << ": " << SLTestDescribe(t.get());
  }
}

TEST(LexiconTags, RomanNumeralsHaveAValueAndALetterReading) {
  SLTestTokenPtr t = SLTestEnglishWord("II");
  ASSERT_TRUE(t);
  // II needs two readings: its value, spoken as "two", and its letters, spoken as two I's with
  // Stress2 on the first and Stress1 on the last. The letter reading must also carry kAllCaps.
  int value = SLTestFindTag(t.get(), SLTag::kRomanNumeral);
  int letters = SLTestFindTag(t.get(), SLTag::kBarbarian);
  ASSERT_GE(value, 0);
  ASSERT_GE(letters, 0);
  EXPECT_EQ(SLTestPhonemeNames(t->fHomograph[(size_t)value]->fPhonemes), "Word t Stress1 UW");
  EXPECT_EQ(SLTestPhonemeNames(t->fHomograph[(size_t)letters]->fPhonemes), "Word Stress2 AY Stress1 AY");
  EXPECT_TRUE(SLTestHasTag(t->fHomograph[(size_t)letters], SLTag::kAllCaps));
}

}  // namespace
