// The phrase stages in the whole pipeline: on the shipped resources, and
// on fixture dictionaries with and without a tuple database of their own.
#include <gtest/gtest.h>

#include <string>

#include "SLBnd.h"
#include "SLClient.h"
#include "SLEmph.h"
#include "SLPOSEng.h"
#include "SLTag.h"
#include "SLTestDictionaries.h"
#include "SLTestPipeline.h"
#include "SLTuplesEng.h"
#include "SLTuplesWriter.h"

namespace {

// Each word's text with its group mark and emphasis ("ICE<", "CREAM>!emph-",
// "WALKSemph-").
std::string Marks(const SLTestRun& run) {
  std::string out;
  for (size_t i = 0; i < run.size(); ++i) {
    const SLToken* t = run[i];
    // Punctuation tokens are left out, so the expected strings hold words only.
    if (t->fType != SLToken::kAlpha) continue;
    if (!out.empty()) out += ' ';
    out += SLTestText(t);
    // A blank is the mark of a word in no group. In "CREAM>!emph-" the > is the group mark and
    // "!emph-" is the whole emphasis name, distinct from plain "emph-".
    if (t->fTupleGroup != ' ') out += t->fTupleGroup;
    if (t->fEmphasis) out += SLEmph::sName[t->fEmphasis];
  }
  return out;
}

// One pipeline on the shipped resources serves all tests of this suite instead of being built anew
// for each.
class PhrasePipeline : public testing::Test {
protected:
  static void SetUpTestSuite() { sPipeline = new SLTestPipeline; }
  static void TearDownTestSuite() {
    delete sPipeline;
    // Cleared so that SetUp sees a null pointer, not a stale one, if the suite is ever entered
    // again without a new pipeline.
    sPipeline = nullptr;
  }
  // A fatal failure in SetUp keeps the test body from running, so the tests can use sPipeline
  // without checking it.
  void SetUp() override { ASSERT_TRUE(sPipeline && sPipeline->Ready()); }

  static SLTestPipeline* sPipeline;
};

SLTestPipeline* PhrasePipeline::sPipeline = nullptr;

TEST_F(PhrasePipeline, ShippedExpressionsComeOutAsGroups) {
  SLTestRun run = sPipeline->Run("I ate ice cream in New York.");
  EXPECT_EQ(Marks(run), "I ATE ICE< CREAM>!emph- IN NEW< YORK>");
  SLToken* ice = run.Find("ICE");
  SLToken* cream = run.Find("CREAM");
  SLToken* york = run.Find("YORK");
  // Fatal, because the tokens are dereferenced below.
  ASSERT_TRUE(ice && cream && york);
  unsigned char pos = 0;
  EXPECT_EQ(SLTokenGetTupleGroup(ice, &pos), '<');
  EXPECT_EQ(pos, SLPOSEng::kNoun);
  EXPECT_EQ(SLTokenGetTupleGroup(york, &pos), '>');
  EXPECT_EQ(pos, SLPOSEng::kNoun);
  // a compound's words are read as nouns, without a break between them
  EXPECT_TRUE(SLTokenGetInfo(ice, SLFourCharCode("pos!"), nullptr));
  EXPECT_EQ(SLTestPOSNames(ice->fHomograph[0]->fPOS), "Noun");
  // The boundary is checked on the second word of each pair, CREAM and YORK.
  EXPECT_EQ(cream->fBoundary, SLBnd::kProhibited);
  EXPECT_EQ(york->fBoundary, SLBnd::kProhibited);
}

// The weakened word may be the last of a group, as OFFICE, or the first, as MR., and LOS ANGELES
// has none. Groups may also follow each other directly, as LIVES ON and ELM STREET do.
TEST_F(PhrasePipeline, MoreShippedExpressions) {
  struct Case {
    const char* fText;
    const char* fMarks;
  } cases[] = {
      {"She works at the post office.", "SHE WORKS AT THE POST< OFFICE>!emph-"},
      {"Los Angeles", "LOS< ANGELES>"},
      {"Pick up the phone and turn off the lights.", "PICK< UP> THE PHONE AND TURN< OFF> THEemph- LIGHTS"},
      {"He picked them up.", "HE PICKED THEM UP"},  // only words next to each other
      {"Mr. Smith lives on Elm Street.", "MR.<!emph- SMITH> LIVES< ON> ELM< STREET>!emph-"},
  };
  for (const Case& c : cases) EXPECT_EQ(Marks(sPipeline->Run(c.fText)), c.fMarks) << c.fText;
}

TEST_F(PhrasePipeline, RepeatedStemsAreDeaccentedUntilAParagraph) {
  // The first WALK and the first THEN stay unmarked. WALKED and WALKS count as repeats of WALK
  // because the stem is compared, not the spelling.
  EXPECT_EQ(Marks(sPipeline->Run("Walk, then walked, then walks.")), "WALK THEN WALKEDemph- THENemph- WALKSemph-");
  // The blank line starts a new paragraph, so WALKING is not a repeat of the earlier WALK.
  EXPECT_EQ(Marks(sPipeline->Run("They walk.\n\nWalking is good.")), "THEY WALK WALKING IS GOOD");
}

TEST_F(PhrasePipeline, RawAndAlternativeOutputSkipThePhraseStages) {
  // The casts give both list elements the same type, which the loop over a braced list needs.
  for (unsigned options : {(unsigned)kSLLexerEchoRaw, (unsigned)kSLLexerSpelledAlternative}) {
    SLTestRun run = sPipeline->Run("ice cream, walk, walk", options);
    for (size_t i = 0; i < run.size(); ++i) {
      // The text holds both an expression and a repeated word, so with the phrase stages running
      // some token would carry a mark. Blank and kNone are expected on every token, punctuation
      // included.
      EXPECT_EQ(run[i]->fTupleGroup, ' ') << options;
      EXPECT_EQ(run[i]->fEmphasis, SLEmph::kNone) << options;
    }
  }
}

// Fixture dictionaries, and a tuple database written for the test or none.
class PhraseFixturePipeline : public testing::Test {
protected:
  // The dictionaries are written before the pipeline is created. No tuple database is written
  // here, so a test starts without one unless it calls WriteTuples.
  void SetUp() override {
    const std::vector<SLTestWord> words = {
        {"WE", {{"w Stress1 IY", SLPOSEng::kPronMask}}},
        {"FLEW", {{"f l Stress1 UW", SLPOSEng::kVerbMask}}},
        {"TO", {{"t UW", SLPOSEng::kPrepMask}}},
        {"FT.", {{"f Stress1 AO r t", SLPOSEng::kNounMask, {SLTag::kAbbrev}}}},
        {"WORTH", {{"w Stress1 ER TH", SLPOSEng::kNounMask | SLPOSEng::kAdjMask}}},
        {"ICE", {{"Stress1 AY s", SLPOSEng::kNounMask | SLPOSEng::kVerbMask}}},
        {"CREAM", {{"k r Stress1 IY m", SLPOSEng::kNounMask}}},
    };
    ASSERT_TRUE(fFolder.WritePrefixDictionary(words));
    ASSERT_TRUE(fFolder.WriteLetterToSound());
    fPipeline.reset(new SLTestPipeline);
    ASSERT_TRUE(fPipeline->Ready());
  }
  // Turns the rows into the bytes of a database and stores them as "TuplesEng"; if that fails, the
  // writer's own error text is shown.
  void WriteTuples(SLTuplesWriter& rows) {
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(rows.Write(bytes)) << rows.Error();
    ASSERT_TRUE(fFolder.WriteFile("TuplesEng", bytes));
  }

  SLTestResourceFolder fFolder;
  // Declared after the folder, so it is destroyed first, while the folder object still exists.
  std::unique_ptr<SLTestPipeline> fPipeline;
};

TEST_F(PhraseFixturePipeline, WithoutADatabaseEveryWordIsStillRead) {
  SLTestRun run = fPipeline->Run("We flew to ice cream.");
  EXPECT_EQ(run.Spoken(), "WE FLEW TO ICE CREAM .");
  // ICE and CREAM carry no marks here, although the shipped resources make them a group: the group
  // comes from the database, not from the dictionary entries.
  EXPECT_EQ(Marks(run), "WE FLEW TO ICE CREAM");
}

// A period after an abbreviation that is no title ends the sentence before
// a capitalised word, unless the two are an expression of the database.
TEST_F(PhraseFixturePipeline, ThePeriodTestAsksTheDatabase) {
  // The extra "." between FT. and WORTH is the sentence end read from the abbreviation's period.
  EXPECT_EQ(fPipeline->Run("We flew to Ft. Worth.").Spoken(), "WE FLEW TO FT. . WORTH .");
  SLTuplesWriter rows;
  // The key joins the words with an underscore, and the abbreviation keeps its period.
  rows.Add("FT._WORTH", SLTupleFlags(SLTuplesImpl::kNoBreak, SLTuplesEng::kTupleNoun, {}));
  WriteTuples(rows);
  // The same pipeline has already run once without a database, so this also needs it to pick up
  // one that is written later.
  SLTestRun run = fPipeline->Run("We flew to Ft. Worth.");
  EXPECT_EQ(run.Spoken(), "WE FLEW TO FT. WORTH .");
  EXPECT_EQ(Marks(run), "WE FLEW TO FT.< WORTH>");
}

}  // namespace
