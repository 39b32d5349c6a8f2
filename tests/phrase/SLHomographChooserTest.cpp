// The chooser stage over a source of given tokens, with small models: which
// reading comes first, what it leaves alone, and how far it reads.
#include <gtest/gtest.h>

#include <memory>

#include "ObLocale.h"
#include "SLHomographChooser.h"
#include "SLTestContextModels.h"

namespace {

// BASS with the instrument's reading first, then the fish's (twice: the
// second as a name would be).
SLToken* BassToken() {
  // Both AE readings have the same phonemes, so a match by phonemes alone finds the first of them,
  // at index 1.
  return SLTestWord("BASS", {{"Word b Stress1 EY s", SLPOSEng::kNounMask},
                             {"Word b Stress1 AE s", SLPOSEng::kNounMask},
                             {"Word b Stress1 AE s", SLPOSEng::kNounMask}});
}

// The models get pointers into the two byte vectors, so the vectors are declared before fStage:
// members are destroyed in reverse order, and the stage goes first.
class HomographChooser : public ::testing::Test {
protected:
  // The stage over the tokens, with both fixture models (or without them).
  SLHomographChooser* Stage(std::vector<SLToken*> tokens, bool models = true) {
    // The source deletes the tokens nobody has taken. A token handed out by NextToken belongs to
    // the caller.
    fSource = new SLTestTokenSource(tokens);
    std::shared_ptr<const SLPOSTagger> tagger;
    std::shared_ptr<const SLHomographModel> model;
    // Without models both pointers stay null, which is how the stage is told to choose nothing.
    if (models) {
      tagger.reset(new SLPOSTagger(fTaggerBytes.data(), fTaggerBytes.size()));
      model.reset(new SLHomographModel(fModelBytes.data(), fModelBytes.size()));
    }
    fStage.reset(new SLHomographChooser(fSource, std::move(tagger), std::move(model)));
    return fStage.get();
  }
  // Every token the stage hands out, owned.
  std::vector<std::unique_ptr<SLToken>> All() {
    // Collects from wherever the stage stands, so tokens a test has already pulled are missing
    // from the result and the indexes shift by as many.
    std::vector<std::unique_ptr<SLToken>> out;
    while (SLToken* t = fStage->NextToken()) out.emplace_back(t);
    return out;
  }

  static SLToken* Bass() { return BassToken(); }
  // Not in the homograph model: read by its tag.
  static SLToken* Leep() {
    // The order matters: the noun is first, so it shows when nothing was chosen, and the past verb
    // comes before the plain one, so taking simply the first verb would give EH instead of EY.
    return SLTestWord("LEEP", {{"Word l Stress1 IY p", SLPOSEng::kNounMask},
                               {"Word l Stress1 EH p", SLPOSEng::kVerbMask | SLPOSEng::kVpastMask},
                               {"Word l Stress1 EY p", SLPOSEng::kVerbMask}});
  }

  std::vector<unsigned char> fTaggerBytes = SLTestTaggerBytes();
  std::vector<unsigned char> fModelBytes = SLTestHomographBytes();
  SLTestTokenSource* fSource = nullptr;  // owned by the stage
  std::unique_ptr<SLHomographChooser> fStage;
};

TEST_F(HomographChooser, TheChosenReadingComesFirstAndTheOthersKeepTheirOrder) {
  // FISH is one token after BASS, within the reach of 2. Its weights are -1 for class 0 (EY) and 1
  // for class 1 (AE), so AE wins.
  Stage({SLTestWord("A"), Bass(), SLTestWord("FISH"), SLTestPeriod()});
  auto tokens = All();
  ASSERT_EQ(tokens.size(), 4u);
  // Only one matching reading moves to the front. EY drops to second place and the other AE
  // reading stays last.
  EXPECT_EQ(SLTestReadings(tokens[1].get()),
            (std::vector<std::string>{"Word b Stress1 AE s", "Word b Stress1 EY s", "Word b Stress1 AE s"}));
  EXPECT_TRUE(tokens[1]->fFlags & SLToken::kChosenInContext);
  // A has no readings here, so there is nothing to choose and no mark.
  EXPECT_FALSE(tokens[0]->fFlags & SLToken::kChosenInContext);
}

TEST_F(HomographChooser, WithoutEvidenceTheCommonestReadingStaysFirstAndIsMarked) {
  // PLAYER has no weight in the fixture model, so both classes score 0 and the tie goes to class
  // 0. The mark records that a decision was made, even if the order did not change.
  Stage({SLTestWord("A"), Bass(), SLTestWord("PLAYER"), SLTestPeriod()});
  auto tokens = All();
  EXPECT_EQ(SLTestReadings(tokens[1].get()).front(), "Word b Stress1 EY s");
  EXPECT_TRUE(tokens[1]->fFlags & SLToken::kChosenInContext);
}

TEST_F(HomographChooser, TheContextEndsWithTheSentence) {
  // FISH is in the next sentence: it says nothing about this BASS.
  Stage({SLTestWord("A"), Bass(), SLTestPeriod(), SLTestWord("FISH"), SLTestWord("SWIM")});
  // Tokens are pulled one at a time so that fTaken can be read before the rest of the source is
  // drained.
  std::unique_ptr<SLToken> article(fStage->NextToken());
  EXPECT_EQ(article->fType, SLToken::kAlpha);
  std::unique_ptr<SLToken> bass(fStage->NextToken());
  // FISH is only two tokens after BASS. Were the period no barrier, it would count and bring AE to
  // the front.
  EXPECT_EQ(SLTestReadings(bass.get()).front(), "Word b Stress1 EY s");
  // It read up to the period and no further.
  EXPECT_EQ(fSource->fTaken, 3u);
  // Drains the stage so that the remaining tokens are owned and freed.
  All();
}

TEST_F(HomographChooser, ItReadsNoFurtherAheadThanItsReach) {
  std::vector<SLToken*> tokens{Bass()};
  // There is no period among these, so only the reach can stop the reading ahead, and 20 words are
  // far more than it covers.
  for (int i = 0; i < 20; ++i) tokens.push_back(SLTestWord("ON"));
  Stage(tokens);
  std::unique_ptr<SLToken> first(fStage->NextToken());
  // the homograph and the model's reach of 2 after it
  EXPECT_EQ(fSource->fTaken, 3u);
  All();
}

TEST_F(HomographChooser, AWordWithoutItsOwnChooserTakesTheReadingItsTagCallsFor) {
  // The tagger's lexicon lacks LEEP too, so its tag comes from the parts of speech of its readings
  // and the context: after TO a verb has probability 0.8 and a noun 0.01, and after THE it is the
  // other way round. The fixture's vb tag also rules out readings with Vpast.
  Stage({SLTestWord("TO"), Leep(), SLTestWord("THE"), Leep(), SLTestPeriod()});
  auto tokens = All();
  // A verb after TO: the verb reading without Vpast; a noun after THE.
  EXPECT_EQ(SLTestReadings(tokens[1].get()),
            (std::vector<std::string>{"Word l Stress1 EY p", "Word l Stress1 IY p", "Word l Stress1 EH p"}));
  EXPECT_EQ(SLTestReadings(tokens[3].get()).front(), "Word l Stress1 IY p");
  EXPECT_TRUE(tokens[1]->fFlags & SLToken::kChosenInContext);
}

TEST_F(HomographChooser, APartOfSpeechForcedBeforeIsKept) {
  SLToken* forced = Leep();
  // Set before the stage sees the token. Without this flag the same two words put EY first, as in
  // the test above.
  forced->fFlags |= SLToken::kForcePOS;
  Stage({SLTestWord("TO"), forced, SLTestPeriod()});
  auto tokens = All();
  EXPECT_EQ(SLTestReadings(tokens[1].get()).front(), "Word l Stress1 IY p");
  EXPECT_FALSE(tokens[1]->fFlags & SLToken::kChosenInContext);
}

TEST_F(HomographChooser, AVariantIsNeverChosenByTheTag) {
  // TO calls for a verb, but the only verb reading carries kAltPron. The adjective does not fit a
  // verb either, so the noun stays in front.
  SLToken* word = SLTestWord("LEEP", {{"Word l Stress1 IY p", SLPOSEng::kNounMask}});
  SLTestAddHomograph(word, "Word l Stress1 EY p", SLPOSEng::kVerbMask, {SLTag::kAltPron});
  SLTestAddHomograph(word, "Word l Stress1 AY p", SLPOSEng::kAdjMask);
  Stage({SLTestWord("TO"), word, SLTestPeriod()});
  auto tokens = All();
  EXPECT_EQ(SLTestReadings(tokens[1].get()).front(), "Word l Stress1 IY p");
}

TEST_F(HomographChooser, TheWordInsideAPossessiveOrAHyphenatedWordIsChosen) {
  // The model lists only BASS. Its phonemes must be found at the start of the possessive's reading
  // and at the end of the hyphenated word's, and the whole reading then moves to the front with
  // its other sounds intact.
  SLToken* possessive = SLTestWord("BASS'S", {{"Word b Stress1 EY s IX z", SLPOSEng::kNounMask},
                                              {"Word b Stress1 AE s IX z", SLPOSEng::kNounMask}});
  SLToken* hyphenated = SLTestWord("SEA-BASS", {{"Word s Stress1 IY Syll b Stress1 EY s", SLPOSEng::kNounMask},
                                                {"Word s Stress1 IY Syll b Stress1 AE s", SLPOSEng::kNounMask}});
  Stage({possessive, SLTestWord("FISH"), hyphenated, SLTestWord("FISH"), SLTestPeriod()});
  auto tokens = All();
  EXPECT_EQ(SLTestReadings(tokens[0].get()).front(), "Word b Stress1 AE s IX z");
  EXPECT_EQ(SLTestReadings(tokens[2].get()).front(), "Word s Stress1 IY Syll b Stress1 AE s");
}

TEST_F(HomographChooser, AWordWithOneReadingInItsChooserTakesTheTagsWhereItsReadingsDiffer) {
  // The argument is the part of speech of the OW reading; AA is always a noun. The fixture's
  // chooser for PLONK has a single class, AA, which is listed second here, so it comes first only
  // if something moved it.
  auto plonk = [](unsigned int verb) {
    return SLTestWord("PLONK", {{"Word p l Stress1 OW n k", verb}, {"Word p l Stress1 AA n k", SLPOSEng::kNounMask}});
  };
  Stage({SLTestWord("TO"), plonk(SLPOSEng::kVerbMask), SLTestWord("THE"), plonk(SLPOSEng::kVerbMask),
         SLTestWord("TO"), plonk(SLPOSEng::kNounMask), SLTestPeriod()});
  auto tokens = All();
  // The verb tag after TO overrides the chooser's only class, because just the OW reading is a
  // verb.
  EXPECT_EQ(SLTestReadings(tokens[1].get()).front(), "Word p l Stress1 OW n k");
  EXPECT_EQ(SLTestReadings(tokens[3].get()).front(), "Word p l Stress1 AA n k");
  // Both nouns: the chooser's one reading, whatever the tag.
  EXPECT_EQ(SLTestReadings(tokens[5].get()).front(), "Word p l Stress1 AA n k");
  for (size_t i : {1, 3, 5}) EXPECT_TRUE(tokens[i]->fFlags & SLToken::kChosenInContext) << i;
}

TEST_F(HomographChooser, APluralOrThirdPersonIsChosenByItsSingularsChooser) {
  // Builds a new token for each use, since each one is owned and deleted separately.
  auto records = [] {
    return SLTestWord("RECORDS", {{"Word r Stress1 EH k AX r d z", SLPOSEng::kNounMask},
                                  {"Word r AX k Stress1 AO r d z", SLPOSEng::kVerbMask}});
  };
  // The model has RECORD but not RECORDS. After TO the shared vote favours the verb by 4 (2
  // against -2), more than the noun's bias of 0.5. After THE there is no such vote and the noun
  // wins.
  Stage({SLTestWord("TO"), records(), SLTestWord("THE"), records(), SLTestPeriod()});
  auto tokens = All();
  EXPECT_EQ(SLTestReadings(tokens[1].get()).front(), "Word r AX k Stress1 AO r d z");
  EXPECT_EQ(SLTestReadings(tokens[3].get()).front(), "Word r Stress1 EH k AX r d z");
  // The word itself is tried before its singular, so an entry for the full form takes precedence.
  // ITS gives no second key and is not taken for a form of IT.
  EXPECT_EQ(SLHomographFeatures::Keys("TEARS"), (std::vector<std::string>{"TEARS", "TEAR"}));
  EXPECT_EQ(SLHomographFeatures::Keys("ITS"), (std::vector<std::string>{"ITS"}));
}

TEST_F(HomographChooser, WithoutModelsTokensPassUnchanged) {
  // With models, TO would bring LEEP's EY reading forward and FISH would bring BASS's AE reading
  // forward, so an unchanged order shows that neither was applied.
  Stage({SLTestWord("TO"), Leep(), Bass(), SLTestWord("FISH")}, false);
  auto tokens = All();
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(SLTestReadings(tokens[1].get()).front(), "Word l Stress1 IY p");
  EXPECT_EQ(SLTestReadings(tokens[2].get()).front(), "Word b Stress1 EY s");
  for (const auto& t : tokens) EXPECT_FALSE(t->fFlags & SLToken::kChosenInContext);
}

TEST_F(HomographChooser, CommandsAndTheStageCallsPassThrough) {
  SLToken* command = SLTestMakeToken("", SLToken::kCommand);
  Stage({command, Bass(), SLTestWord("FISH")});
  fStage->SetLexerBehavior(0x20);
  EXPECT_EQ(fSource->fBehavior, 0x20u);
  EXPECT_EQ(fStage->LexerBehavior(), 0x20u);
  const unsigned short delim[4] = {'[', '[', ']', ']'};
  fStage->SetDelim(delim);
  // Compares addresses, not contents: the source keeps the pointer it was given, so the array must
  // outlive its use.
  EXPECT_EQ(fStage->Delim(), delim);
  bool called = false;
  fStage->SetErrorHandler([&](long) { called = true; });
  // Calls the handler through the source, which proves that the stage handed it on.
  fSource->fHandler(3);
  EXPECT_TRUE(called);
  auto tokens = All();
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0]->fType, SLToken::kCommand);
  // Neither the command before BASS nor the lack of a closing period prevents the choice.
  EXPECT_EQ(SLTestReadings(tokens[1].get()).front(), "Word b Stress1 AE s");
  // All() has already met the end once; asking again must still give null.
  EXPECT_EQ(fStage->NextToken(), nullptr);
}

TEST(HomographChooserReading, FindReadingIgnoresSecondaryStress) {
  std::unique_ptr<SLToken> t(SLTestWord("X", {{"Word Stress1 AE b s t r Stress2 AE k t", 0},
                                              {"Word AX b s t r Stress1 AE k t", 0}}));
  // The result is the index of the reading, or -1. Reading 0 matches although the phonemes sought
  // leave out its Stress2.
  EXPECT_EQ(SLHomographChooser::FindReading(t.get(), SLTestPhonemes("Stress1 AE b s t r AE k t"), false), 0);
  EXPECT_EQ(SLHomographChooser::FindReading(t.get(), SLTestPhonemes("AX b s t r Stress1 AE k t"), false), 1);
  // This sequence occurs inside both readings, but with false the whole reading must match.
  EXPECT_EQ(SLHomographChooser::FindReading(t.get(), SLTestPhonemes("b s t r"), false), -1);
  // With true a part is enough. Reading 0 also ends in AE k t, but under Stress2, and primary
  // stress still counts, so reading 1 is found.
  EXPECT_EQ(SLHomographChooser::FindReading(t.get(), SLTestPhonemes("Stress1 AE k t"), true), 1);
}

TEST(HomographChooserCreate, ALocaleOtherThanEnglishGetsNoStage) {
  ObLocale french = ObLocaleCreate("fr_FR");
  // The source is on the stack, so Create must not delete it when it returns null.
  SLTestTokenSource source({SLTestWord("BASS")});
  EXPECT_EQ(SLHomographChooser::Create(&source, french), nullptr);
  std::unique_ptr<SLToken> first(source.NextToken());
  EXPECT_NE(first, nullptr);  // the source is still the caller's
  ObRelease(french);
}

TEST(HomographChooserCreate, TheEnglishStageReadsTheBundlesModels) {
  ObLocale english = ObLocaleCreate("en_US");
  std::unique_ptr<SLHomographChooser> stage(SLHomographChooser::Create(
      new SLTestTokenSource({SLTestWord("A"), BassToken(), SLTestWord("FISH"), SLTestPeriod()}), english));
  // Released before the stage is used, so the stage must work without the caller's reference to
  // the locale.
  ObRelease(english);
  ASSERT_TRUE(stage);
  std::vector<std::unique_ptr<SLToken>> tokens;
  while (SLToken* t = stage->NextToken()) tokens.emplace_back(t);
  ASSERT_EQ(tokens.size(), 4u);
  // Checks only that a choice was made, not which reading won, as that depends on the weights in
  // the bundle's model.
  EXPECT_TRUE(tokens[1]->fFlags & SLToken::kChosenInContext);
}

}  // namespace
