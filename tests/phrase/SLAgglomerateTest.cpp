// The compound splitter over a small prefix dictionary: which splits are
// tried in which order, which parts are acceptable, and what the caller's
// list holds afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ObLocale.h"
#include "SLAgglomerate.h"
#include "SLAgglomerateEng.h"
#include "SLBnd.h"
#include "SLDictLookup.h"
#include "SLTag.h"
#include "SLTestDictionaries.h"

namespace {

const unsigned kNoun = SLPOSEng::kNounMask;

std::vector<SLTestWord> Words() {
  return {
      {"BAR", {{"b Stress1 AA r"}}},
      {"BED", {{"b Stress1 EH d"}}},
      {"BOB", {{"b Stress1 AA b", kNoun, {SLTag::kName}}}},
      {"CAF\xC3\xA9", {{"k AE f Stress1 EY"}}},
      {"CAR", {{"k Stress1 AA r"}}},
      {"CAT", {{"k Stress1 AE t"}}},
      {"DOG", {{"d Stress1 AO g"}}},
      {"DR.", {{"d Stress1 AA k t ER", kNoun, {SLTag::kAbbrev}}}},
      {"HOUSE", {{"h Stress1 AW s"}, {"h Stress1 AW z", SLPOSEng::kVerbMask}}},
      {"CAN", {{"k AX n", SLPOSEng::kVauxMask}, {"k Stress1 AE n", kNoun, {SLTag::kCitFunc}}}},
      {"EPA", {{"Stress2 IY p Stress2 IY Stress1 EY", kNoun, {SLTag::kAllCaps}}}},
      {"IN", {{"IH n", SLPOSEng::kPrepMask}}},
      {"LE", {{"l AX", kNoun}}},
      {"TO", {{"t Stress1 UW", SLPOSEng::kPrepMask}}},
      {"UP", {{"Stress1 AH p", SLPOSEng::kPrepMask | SLPOSEng::kAdvMask | SLPOSEng::kVPartMask}}},
      {"MR.", {{"m Stress1 IH s t ER", kNoun, {SLTag::kAbbrev}}}},
      {"NED", {{"n Stress1 EH d", kNoun, {SLTag::kName, SLTag::kCitFunc}}}},
      {"SPORT", {{"s p Stress1 AO r t"}}},
      {"SPORTS", {{"s p Stress1 AO r t s"}}},
      {"THE", {{"DH AX", SLPOSEng::kDetMask}}},
      {"AND", {{"AE n d", SLPOSEng::kConjMask}}},
      {"TOO", {{"t Stress1 UW", SLPOSEng::kAdvMask}}},
  };
}

// Forwards to a dictionary and writes down every text asked for.
class LoggingDictionary : public SLDictionary {
public:
  explicit LoggingDictionary(SLDictionary* target) : fTarget(target) {}
  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary* recursion) override {
    fAsked.emplace_back(text, length);
    return fTarget && fTarget->Lookup(text, length, builder, recursion);
  }
  SLDictionary* fTarget;
  std::vector<std::string> fAsked;
};

struct Split {
  std::vector<std::string> fTexts;
  std::vector<unsigned> fBoundaries;
};

// Each token's text and boundary; the list is emptied.
Split Take(SLTokenList& list) {
  Split split;
  for (SLToken* t : list) {
    split.fTexts.push_back(SLTestText(t));
    split.fBoundaries.push_back(t->fBoundary);
    delete t;
  }
  list.clear();
  return split;
}

class SLAgglomerateTest : public ::testing::Test {
protected:
  SLAgglomerateTest() : fDict(Words()), fSplitter(fDict.Dictionary()) {}
  SLTestPrefixDict fDict;
  SLAgglomerateEng fSplitter;
};

TEST_F(SLAgglomerateTest, SplitsIntoKnownWords) {
  const unsigned A = SLBnd::kAgglomerated;
  struct Case {
    const char* fWord;
    unsigned long fMaxWords;
    bool fAbbreviations;
    std::vector<std::string> fParts;  // empty: refused
  };
  Case cases[] = {
      {"DOGHOUSE", 2, false, {"DOG", "HOUSE"}},
      {"SPORTSCAR", 2, false, {"SPORTS", "CAR"}},          // no SCAR: the S ends the left part
      {"DOGHOUSECAT", 2, false, {}},                       // needs three parts
      {"DOGHOUSECAT", 3, false, {"DOG", "HOUSE", "CAT"}},
      {"DOGHOUSECAT", 4, false, {"DOG", "HOUSE", "CAT"}},  // fewest parts first
      {"BEDCATDOGCAR", 4, false, {"BED", "CAT", "DOG", "CAR"}},
      {"DOGHOUSE", 1, false, {}},                          // one part is no split
      {"CAF\xC3\xA9" "BAR", 2, false, {"CAF\xC3\xA9", "BAR"}},
      {"BEDIN", 2, false, {}},                             // a last part of 2 letters
      {"DOGTHE", 2, false, {}},                            // a last part that is no content word
      {"DOGAND", 2, false, {}},
      {"DOGTOO", 2, false, {"DOG", "TOO"}},                // adverbs are content words
      {"CATBOB", 2, false, {"CAT", "BOB"}},                // a name may end a compound
      {"CATNED", 2, false, {}},                            // ... unless it is also a function word
      {"DOGMR.", 2, true, {}},                             // an abbreviation never ends one
      {"DR.HOUSE", 2, false, {}},                          // nor begins one, by default
      {"DR.HOUSE", 2, true, {"DR.", "HOUSE"}},
      {"CATDOGX", 3, false, {}},
      {"DOG", 2, false, {}},                               // too short to split
  };
  for (const Case& c : cases) {
    SLTokenList out;
    bool found = fSplitter.Lookup(c.fWord, std::strlen(c.fWord), c.fMaxWords, c.fAbbreviations, out);
    Split split = Take(out);
    EXPECT_EQ(found, !c.fParts.empty()) << c.fWord;
    EXPECT_EQ(split.fTexts, c.fParts) << c.fWord;
    if (c.fParts.empty()) continue;
    std::vector<unsigned> boundaries(c.fParts.size(), A);
    boundaries[0] = 0;
    EXPECT_EQ(split.fBoundaries, boundaries) << c.fWord;
  }
}

TEST_F(SLAgglomerateTest, PartsCarryTheirReadings) {
  SLTokenList out;
  ASSERT_TRUE(fSplitter.Lookup("DOGHOUSE", 8, 2, false, out));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(SLTestDescribe(out.front()), "Word d Stress1 AO g / Noun /");
  EXPECT_EQ(SLTestDescribe(out.back()), "Word h Stress1 AW s / Noun /; Word h Stress1 AW z / Verb /");
  for (SLToken* t : out) {
    EXPECT_EQ(t->fType, SLToken::kAlpha);
    EXPECT_TRUE(t->fFlags & SLToken::kHasLookup);
  }
  Take(out);
}

TEST_F(SLAgglomerateTest, TriesSplitPointsFromTheRightWithTheSFirst) {
  struct Case {
    const char* fWord;
    std::vector<std::string> fLeftParts;
  };
  Case cases[] = {
      // Around the S: S starting the right part, S ending the left part, then further left.
      {"SPORTSCAR", {"SPORTSC", "SPORT", "SPORTS", "SPOR", "SPO", "SP"}},
      // Only the upper-case byte S is special.
      {"sportscar", {"sportsc", "sports", "sport", "spor", "spo", "sp"}},
      // An S in second place is not moved before: the left part keeps 2 bytes.
      {"ASXY", {"AS"}},
      // The split never falls inside a character: CAFÉ, not CAF + 0xC3.
      {"CAF\xC3\xA9XY", {"CAF\xC3\xA9", "CAF", "CA"}},
      {"\xC3\xA9\xC3\xA9XY", {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
  };
  for (const Case& c : cases) {
    LoggingDictionary nothing(nullptr);  // finds nothing, so only left parts are asked
    SLAgglomerateEng splitter(&nothing);
    SLTokenList out;
    EXPECT_FALSE(splitter.LookupWords(c.fWord, std::strlen(c.fWord), 2, false, out)) << c.fWord;
    EXPECT_EQ(nothing.fAsked, c.fLeftParts) << c.fWord;
    EXPECT_TRUE(out.empty());
  }
}

TEST_F(SLAgglomerateTest, TheSplitWithTheSStartingTheRightPartWins) {
  std::vector<SLTestWord> words = Words();
  words.push_back({"SCAR", {{"s k Stress1 AA r"}}});
  SLTestPrefixDict dict(words);
  SLAgglomerateEng splitter(dict.Dictionary());
  SLTokenList out;
  ASSERT_TRUE(splitter.Lookup("SPORTSCAR", 9, 2, false, out));
  EXPECT_EQ(Take(out).fTexts, (std::vector<std::string>{"SPORT", "SCAR"}));
}

TEST_F(SLAgglomerateTest, KeepsWhatTheListAlreadyHeld) {
  struct Case {
    const char* fWord;
    std::vector<std::string> fTexts;
  };
  for (const Case& c : {Case{"DOGHOUSE", {"BEFORE", "DOG", "HOUSE"}}, Case{"DOGHOUSECAT", {"BEFORE", "DOG", "HOUSE", "CAT"}},
                        Case{"XYZZYX", {"BEFORE"}}, Case{"DOGHOUSEX", {"BEFORE"}}}) {
    SLTokenList out;
    out.push_back(SLTestMakeToken("BEFORE"));
    EXPECT_EQ(fSplitter.Lookup(c.fWord, std::strlen(c.fWord), 3, false, out), c.fTexts.size() > 1) << c.fWord;
    Split split = Take(out);
    EXPECT_EQ(split.fTexts, c.fTexts) << c.fWord;
    EXPECT_EQ(split.fBoundaries[0], 0u) << c.fWord;
  }
  // The nested split's parts follow the earlier tokens in order.
  SLTokenList out;
  out.push_back(SLTestMakeToken("BEFORE"));
  ASSERT_TRUE(fSplitter.LookupWords("DOGHOUSECAT", 11, 3, false, out));
  EXPECT_EQ(Take(out).fTexts, (std::vector<std::string>{"BEFORE", "DOG", "HOUSE", "CAT"}));
}

TEST_F(SLAgglomerateTest, LengthLimitsPerPart) {
  // 32 bytes a part at most: 64 bytes split in two, 65 do not.
  std::vector<SLTestWord> words = {{std::string(32, 'A'), {{"Stress1 AE"}}},
                                   {std::string(32, 'B'), {{"b Stress1 IY"}}},
                                   {std::string(33, 'B'), {{"b Stress1 IY"}}}};
  SLTestPrefixDict dict(words);
  SLAgglomerateEng splitter(dict.Dictionary());
  struct Case {
    std::string fWord;
    bool fFound;
  };
  for (const Case& c : {Case{std::string(32, 'A') + std::string(32, 'B'), true},
                        Case{std::string(32, 'A') + std::string(33, 'B'), false}}) {
    SLTokenList out;
    EXPECT_EQ(splitter.LookupWords(c.fWord.data(), c.fWord.size(), 2, false, out), c.fFound) << c.fWord.size();
    Take(out);
  }
}

TEST_F(SLAgglomerateTest, VetsParts) {
  struct Case {
    const char* fWord;
    bool fPart;      // VetWord
    bool fLastPart;  // VetLastWord
  };
  Case cases[] = {
      {"DOG", true, true},   {"MR.", false, false}, {"BOB", true, true},  {"NED", true, false},
      {"TOO", true, true},   {"HOUSE", true, true}, {"UP", true, false},  {"CAN", true, true},
      // letter names, unstressed fragments and function words are no parts
      {"EPA", false, false}, {"LE", false, false},  {"IN", false, false}, {"THE", false, false},
      {"TO", false, false},
  };
  for (const Case& c : cases) {
    SLTestTokenPtr t(new SLToken(SLToken::kAlpha, 0));
    ASSERT_TRUE(SLDictLookup::Lookup(fDict.Dictionary(), c.fWord, std::strlen(c.fWord), t.get(), false)) << c.fWord;
    EXPECT_EQ(fSplitter.VetWord(t.get()), c.fPart) << c.fWord;
    EXPECT_EQ(fSplitter.VetLastWord(t.get()), c.fLastPart) << c.fWord;
  }
  // A part keeps only its stressed readings: CAN inside a word is k AE n.
  SLTestTokenPtr can(new SLToken(SLToken::kAlpha, 0));
  ASSERT_TRUE(SLDictLookup::Lookup(fDict.Dictionary(), "CAN", 3, can.get(), false));
  ASSERT_TRUE(fSplitter.VetLastWord(can.get()));
  ASSERT_EQ(1u, can->fHomograph.size());
  EXPECT_EQ(kNoun, can->fHomograph[0]->fPOS);
  // A token without readings may begin a compound but not end it.
  SLTestTokenPtr bare(SLTestMakeToken("HOUSE"));
  EXPECT_TRUE(fSplitter.VetWord(bare.get()));
  EXPECT_FALSE(fSplitter.VetLastWord(bare.get()));
  // The language-neutral splitter accepts every part.
  SLAgglomerate neutral(fDict.Dictionary());
  SLTokenList out;
  ASSERT_TRUE(neutral.Lookup("DOGIN", 5, 2, false, out));
  EXPECT_EQ(Take(out).fTexts, (std::vector<std::string>{"DOG", "IN"}));
}

TEST(SLAgglomerate, CreateRefusesOtherLanguages) {
  ObLocale french = ObLocaleCreate("fr_FR");
  testing::internal::CaptureStderr();
  EXPECT_EQ(SLAgglomerate::Create(french, nullptr), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "SLAgglomerate::Create unable to handle this locale.\n");
  ObRelease(french);
  ObLocale english = ObLocaleCreate("en_US");
  std::unique_ptr<SLAgglomerate> splitter(SLAgglomerate::Create(english, nullptr));
  EXPECT_NE(dynamic_cast<SLAgglomerateEng*>(splitter.get()), nullptr);
  SLTokenList out;
  EXPECT_FALSE(splitter->Lookup("DOGHOUSE", 8, 3, false, out));  // no dictionary: nothing found
  ObRelease(english);
}

}  // namespace
