// The word path of the post-lexer over a small dictionary made for each
// rule: abbreviations and the end of the sentence, names, capitals,
// compounds, house numbers and the predictions about the next token.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SLBnd.h"
#include "SLPOSEng.h"
#include "SLTag.h"
#include "SLTestDictionaries.h"
#include "SLTestPipeline.h"

namespace {

const unsigned kNoun = SLPOSEng::kNounMask;

// Letter names, as the spelling of literals asks for them.
void AddLetters(std::vector<SLTestWord>& words) {
  const char* names[26] = {"EY",     "b IY",   "s IY",  "d IY",  "IY",     "EH f", "JH IY", "EY CH", "AY",
                           "JH EY",  "k EY",   "EH l",  "EH m",  "EH n",   "OW",   "p IY",  "k y UW",
                           "AA r",   "EH s",   "t IY",  "y UW",  "v IY",   "d AH b AX l y UW", "EH k s",
                           "w AY",   "z IY"};
  for (int i = 0; i < 26; ++i) {
    std::string phonemes = names[i];
    // Stress before the first vowel of the name.
    const size_t space = phonemes.find(' ');
    const bool consonantFirst = phonemes[0] >= 'a' && phonemes[0] <= 'z' && phonemes.size() > 1 &&
                                phonemes.find(' ') != std::string::npos && phonemes != "AA r";
    phonemes = consonantFirst ? phonemes.substr(0, space) + " Stress1" + phonemes.substr(space)
                              : "Stress1 " + phonemes;
    words.push_back({std::string(1, (char)('A' + i)), {{phonemes, kNoun, {SLTag::kSpelling}}}});
  }
}

std::vector<SLTestWord> FixtureWords() {
  std::vector<SLTestWord> words = {
      {"DR.", {{"d Stress1 AA k t AX r", kNoun, {SLTag::kAbbrev, SLTagEng::kTitular}},
               {"d r Stress1 AY v", kNoun, {SLTag::kAbbrev, SLTagEng::kNotTitular}}}},
      {"SMITH", {{"s m Stress1 IH TH", kNoun, {SLTag::kName}}}},
      {"NO.", {{"n Stress1 AH m b AX r", kNoun, {SLTag::kAbbrev}}}},
      {"NO", {{"n Stress1 OW", SLPOSEng::kAdjMask}}},
      {"JACK", {{"JH Stress1 AE k", kNoun, {SLTag::kName}}}},
      {"JACK.", {{"JH Stress1 AE k s AX n v IH l", kNoun, {SLTag::kAbbrev, SLTag::kAltPron}}}},
      {"HE", {{"h Stress1 IY", SLPOSEng::kPronMask}}},
      {"MET", {{"m Stress1 EH t", SLPOSEng::kVerbMask}}},
      {"THE", {{"DH AX", SLPOSEng::kDetMask}}},
      {"CAT", {{"k Stress1 AE t", kNoun}}},
      {"NASA", {{"n Stress1 AE s AX", kNoun}}},
      {"DOG", {{"d Stress1 AO g", kNoun}}},
      {"HOUSE", {{"h Stress1 AW s", kNoun}}},
      {"MAIN", {{"m Stress1 EY n", SLPOSEng::kAdjMask, {SLTag::kName}}}},
      {"ST.", {{"s t Stress1 r IY t", kNoun, {SLTag::kAbbrev, SLTagEng::kStreetAddress}}}},
      {"FLIGHT", {{"f l Stress1 AY t", kNoun, {SLTagEng::kForceAltNum}}}},
      {"PLAN", {{"p l Stress1 AE n", kNoun, {SLTagEng::kForceSingleLetter}}}},
      {"BETWEEN", {{"b IX t w Stress1 IY n", SLPOSEng::kPrepMask, {SLTagEng::kNumericRange}}}},
      {"WORKS", {{"w Stress1 ER k s", SLPOSEng::kVerbMask}}},
      {"'TIS", {{"t Stress1 IH z", SLPOSEng::kVerbMask}}},
      {"HELLO", {{"h AX l Stress1 OW", SLPOSEng::kInterjMask}}},
      {"GOIN'", {{"g Stress1 OW IX n", SLPOSEng::kVerbMask}}},
      {"GOIN", {{"g Stress1 OY n", kNoun, {SLTag::kName}}}},
      {"WE", {{"w Stress1 IY", SLPOSEng::kPronMask}}},
  };
  AddLetters(words);
  return words;
}

class PostLexerWords : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    sFolder = new SLTestResourceFolder;
    ASSERT_TRUE(sFolder->WritePrefixDictionary(FixtureWords()));
    ASSERT_TRUE(sFolder->WriteLetterToSound());
    sPipeline = new SLTestPipeline;
  }
  static void TearDownTestSuite() {
    delete sPipeline;
    delete sFolder;
    sPipeline = nullptr;
    sFolder = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(sPipeline && sPipeline->Ready()); }

  static SLTestRun Run(const std::string& text, unsigned options = 0, unsigned behavior = 0) {
    return sPipeline->Run(text, options, behavior);
  }

  static SLTestResourceFolder* sFolder;
  static SLTestPipeline* sPipeline;
};

SLTestResourceFolder* PostLexerWords::sFolder = nullptr;
SLTestPipeline* PostLexerWords::sPipeline = nullptr;

std::string FirstReading(const SLToken* t) {
  return t && !t->fHomograph.empty() ? SLTestPhonemeNames(t->fHomograph[0]->fPhonemes) : "";
}

// Where the period after an abbreviation goes, and which reading it keeps.
struct PeriodCase {
  const char* fText;
  const char* fSpoken;
  const char* fWord;     // the word whose reading is checked
  const char* fReading;  // its first reading
};

class PostLexerPeriods : public PostLexerWords, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(PostLexerPeriods, Attribution) {
  const PeriodCase& c = GetParam();
  SLTestRun run = Run(c.fText);
  EXPECT_EQ(run.Spoken(), c.fSpoken) << c.fText;
  ASSERT_NE(run.Find(c.fWord), nullptr) << c.fText << ": " << run.Spoken();
  EXPECT_EQ(FirstReading(run.Find(c.fWord)), c.fReading) << c.fText;
}

INSTANTIATE_TEST_SUITE_P(
    Abbreviations, PostLexerPeriods,
    ::testing::Values(
        // A capitalised title before a name absorbs the period.
        PeriodCase{"Dr. Smith", "DR. SMITH", "DR.", "Word d Stress1 AA k t AX r"},
        // Lower case: not a title; only the other reading is left and the
        // period before a capitalised word ends the sentence.
        PeriodCase{"the dr. Smith", "THE DR. . SMITH", "DR.", "Word d r Stress1 AY v"},
        // No. before a whole number keeps the abbreviation and its period.
        PeriodCase{"No. 5", "NO. FIVE", "NO.", "Word n Stress1 AH m b AX r"},
        // No. before a capitalised word or at the end is the word no.
        PeriodCase{"No. Smith", "NO . SMITH", "NO", "Word n Stress1 OW"},
        PeriodCase{"No.", "NO .", "NO", "Word n Stress1 OW"},
        // No. before a number with a fraction part is not an abbreviation.
        PeriodCase{"No. 5.5", "NO . FIVE POINT FIVE", "NO", "Word n Stress1 OW"},
        // A name whose abbreviation reading is an alternative keeps the name.
        PeriodCase{"He met Jack. He", "HE MET JACK . HE", "JACK", "Word JH Stress1 AE k"},
        // A plain lower-case word stays a word and the period ends the sentence.
        PeriodCase{"the cat. He", "THE CAT . HE", "CAT", "Word k Stress1 AE t"}));

// Short words in capitals: acronyms unless the context says otherwise.
struct CapitalsCase {
  const char* fText;
  const char* fSpoken;
};

class PostLexerCapitals : public PostLexerWords, public ::testing::WithParamInterface<CapitalsCase> {};

TEST_P(PostLexerCapitals, Reading) { EXPECT_EQ(Run(GetParam().fText).Spoken(), GetParam().fSpoken); }

INSTANTIATE_TEST_SUITE_P(
    AllCapitals, PostLexerCapitals,
    ::testing::Values(CapitalsCase{"CAT", "C A T"},          // a listed word without a capitals reading
                      CapitalsCase{"THE CAT", "THE CAT"},    // in capitalised running text
                      CapitalsCase{"NASA", "NASA"},          // four letters are always words
                      CapitalsCase{"the Cat", "THE CAT"},    // capitalised, not capitals
                      CapitalsCase{"XKCD", "X K C D"},       // unknown capitals are spelled
                      CapitalsCase{"CAT DOG", "CAT DOG"},    // capitals that are no acronyms follow
                      CapitalsCase{"CAT dog", "C A T DOG"}));

TEST_F(PostLexerWords, CompoundKeepsEmphasisOnTheFirstQualifyingPart) {
  SLTestRun run = Run("doghouse");
  ASSERT_EQ(run.Spoken(), "DOG HOUSE");
  EXPECT_EQ(run[0]->fEmphasis, 0);
  EXPECT_EQ(run[1]->fEmphasis, SLEmph::kMinus);
  EXPECT_EQ(run[0]->fLocation, 0);
  EXPECT_EQ(run[0]->fLength, 3);
  EXPECT_EQ(run[1]->fLocation, 3);
  EXPECT_EQ(run[1]->fLength, 5);
}

TEST_F(PostLexerWords, UnknownWordsGoToLetterToSoundOrAreSpelled) {
  SLTestRun readable = Run("blorf");
  ASSERT_EQ(readable.size(), 1u);
  EXPECT_STREQ(readable[0]->fDict, "CART");
  // No vowel letter, or more than 50 letters: spelled letter by letter.
  EXPECT_EQ(Run("nth").size(), 3u);
  EXPECT_EQ(Run(std::string(51, 'b') + "a").size(), 52u);
}

TEST_F(PostLexerWords, HouseNumberBeforeStreetSpeaksTheDirection) {
  SLTestRun run = Run("123 N. Main St.");
  EXPECT_EQ(run.Spoken(), "ONE TWENTY THREE NORTH MAIN ST. .") << run.Spoken();
  // Without a direction the house number is read as said too: a digit and
  // a pair.
  EXPECT_EQ(Run("123 Main St.").Spoken(), "ONE TWENTY THREE MAIN ST. .");
  // Not before a street: an ordinary number.
  EXPECT_EQ(Run("123 cats").Spoken(), "ONE HUNDRED TWENTY THREE CATS");
}

TEST_F(PostLexerWords, WordTagsPredictTheNextToken) {
  // A flight number of three digits is read as a digit and a pair; one
  // with letters attached is spelled.
  EXPECT_EQ(Run("flight 370").Spoken(), "FLIGHT THREE SEVENTY");
  EXPECT_EQ(Run("flight 5kg").Spoken(), "FLIGHT FIVE K G");
  // A word tagged ForceSingleLetter makes the next capital a letter.
  SLTestRun plan = Run("plan B works");
  EXPECT_EQ(plan.Spoken(), "PLAN B WORKS");
  ASSERT_NE(plan.Find("B"), nullptr);
  EXPECT_EQ(FirstReading(plan.Find("B")), "Word b Stress1 IY");
}

TEST_F(PostLexerWords, RangeAfterAWordThatAnnouncesOne) {
  EXPECT_EQ(Run("between 1990-95").Spoken(), "BETWEEN NINETEEN NINETY TO NINETEEN NINETY FIVE");
  // Without such a word a pair that is no range (the second smaller) is read
  // one number after the other.
  EXPECT_EQ(Run("the 43-1").Spoken(), "THE FORTY THREE ONE");
}

TEST_F(PostLexerWords, ApostrophesAtTheEdges) {
  EXPECT_EQ(Run("'tis").Spoken(), "'TIS");
  // Listed with its apostrophe, unless the apostrophe closes a quotation.
  EXPECT_EQ(Run("we goin' home").Spoken(), "WE GOIN' HOME");
  SLTestRun quoted = Run("'we goin'");
  EXPECT_EQ(quoted.Spoken(), "<Insert> WE GOIN <Insert>");
  // Not listed with its apostrophes: quote, word, quote.
  SLTestRun run = Run("'Hello'");
  EXPECT_EQ(run.Spoken(), "<Insert> HELLO <Insert>");
  ASSERT_EQ(run.size(), 3u);
  EXPECT_EQ(run[1]->fLocation, 1);
  EXPECT_EQ(run[1]->fLength, 5);
  EXPECT_EQ(run[2]->fLocation, 6);
}

TEST_F(PostLexerWords, PossessiveOfAnUnknownAcronymJoinsTheStem) {
  SLTestRun run = Run("the CD's cover");
  // CD is spelled; "'s" is joined to its last letter with a possessive ending.
  ASSERT_GE(run.size(), 4u) << run.Spoken();
  EXPECT_EQ(run.Spoken().substr(0, 5), "THE C") << run.Spoken();
  bool possessive = false;
  for (const auto& t : run.fTokens)
    if (SLTestText(t.get()).find("'S") != std::string::npos) possessive = true;
  EXPECT_TRUE(possessive) << run.Spoken();
}

TEST_F(PostLexerWords, DatesAndMonthsAroundNumbers) {
  EXPECT_EQ(Run("Jan 5").Spoken(), "JANUARY FIFTH");
  EXPECT_EQ(Run("5 Jan").Spoken(), "THE FIFTH OF JANUARY");
}

TEST_F(PostLexerWords, CurrencyCodeWithItsPeriod) {
  // The period is absorbed into the code and the amount read as money.
  EXPECT_EQ(Run("Fr. 500").Spoken(), "FIVE HUNDRED SWISS FRANCS");
}

TEST_F(PostLexerWords, AStartingTabIsDropped) {
  EXPECT_EQ(Run("\tcat").Types(), "Alpha");
  EXPECT_EQ(Run("cat\tdog").Types(), "Alpha Punct Alpha");
}

}  // namespace
