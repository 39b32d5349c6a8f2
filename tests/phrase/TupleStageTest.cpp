// The tuple stage over fixture databases: the search for the best
// expression, what its flags do to the tokens, ToBI commands, constraints of
// abstract rows, and the hand-out of everything else unchanged.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "ObLocale.h"
#include "SLBnd.h"
#include "SLClient.h"
#include "SLEmph.h"
#include "SLPOSEng.h"
#include "SLTag.h"
#include "SLTestDictionaries.h"
#include "SLTestTokenStage.h"
#include "SLTestTokens.h"
#include "SLTuplesEng.h"
#include "SLTuplesWriter.h"

namespace {

using E = SLTupleElementSpec;

// Drives the tuple stage with hand-made tokens and compares what it hands out with an expected
// text or with single token fields. A test adds rows to fRows and tokens to fSource, then Start
// writes the rows to a TuplesEng file and builds the stage, and Run or Drain pulls tokens until
// null. Rows belong before Start, since later ones miss the file. Tests of missing or damaged
// databases put their own bytes in the folder, or none, and call StartWithoutWriting. In expected
// texts "<", "-" and ">" mark the first, inner and last member of a group.
const unsigned kNoBreak = SLTuplesImpl::kNoBreak;
const unsigned kGoesOn = SLTuplesImpl::kGoesOn;
// A group read as a noun, with no break inside and no flags for single members. Tests add kGoesOn
// to it where a longer key begins with the same words, as NEW_YORK does for NEW_YORK_CITY.
const long long kNounGroup = SLTupleFlags(kNoBreak, SLTuplesEng::kTupleNoun, {});

// A tuple stage over prepared tokens and a database written for the test.
struct TupleFixture {
  // Members are destroyed in reverse order, so the folder with the database file outlives fStage,
  // which reads from it.
  SLTestResourceFolder fFolder;
  SLTuplesWriter fRows;
  SLTestTokenStage* fSource = new SLTestTokenStage;  // owned by the stage once made
  std::unique_ptr<SLTuplesEng> fStage;

  ~TupleFixture() {
    // Until fStage exists nothing else frees the source, for instance when an assertion in Start
    // returns early. Afterwards a delete here would free it twice.
    if (!fStage) delete fSource;
  }

  // A word with one reading of the parts of speech and tags.
  SLToken* Word(const char* text, unsigned pos = SLPOSEng::kNounMask, std::initializer_list<unsigned short> tags = {}) {
    SLToken* t = fSource->Add(text, SLToken::kAlpha, SLToken::kWhiteSpaceAfter | SLToken::kHasLookup);
    SLTestAddHomograph(t, "Word Stress1 AA", pos, tags);
    return t;
  }
  SLToken* Punct(const char* text) { return fSource->Add(text, SLToken::kPunct); }

  // Writes the rows as TuplesEng and builds the stage over the tokens.
  void Start() {
    std::vector<unsigned char> bytes;
    // ASSERT_TRUE leaves the function on failure, which it can do only in one that returns void;
    // no stage is built then.
    ASSERT_TRUE(fRows.Write(bytes)) << fRows.Error();
    ASSERT_TRUE(fFolder.WriteFile("TuplesEng", bytes));
    StartWithoutWriting();
  }
  void StartWithoutWriting() { fStage.reset(new SLTuplesEng(fSource)); }

  // Takes over the tokens the stage hands out, so they are freed with the vector. It gives up
  // after 1001 tokens, which turns a stage that never reaches its end into a failed comparison
  // instead of a hang.
  std::vector<SLTestTokenPtr> Drain() {
    std::vector<SLTestTokenPtr> out;
    while (SLToken* t = fStage->NextToken()) {
      out.emplace_back(t);
      if (out.size() > 1000) break;
    }
    return out;
  }

  // Each token as its text with its group mark and group part of speech
  // ("ICE<Noun CREAM>Noun"); ToBI commands as "tobi(kind,value)".
  std::string Run() {
    std::string out;
    for (const SLTestTokenPtr& t : Drain()) {
      if (!out.empty()) out += ' ';
      // Checked before the general command case, which would hide the numbers. The top eight bits
      // hold the kind and the low 24 the value, so 0x05000001 prints as tobi(5,1).
      if (t->fType == SLToken::kCommand && t->fCommand == SLFourCharCode("tobi")) {
        out += "tobi(" + std::to_string(t->fParam >> 24) + "," + std::to_string(t->fParam & 0xFFFFFF) + ")";
        continue;
      }
      if (t->fType == SLToken::kCommand) {
        out += "[command]";
        continue;
      }
      std::string text = SLTestText(t.get());
      while (!text.empty() && text.back() == ' ') text.pop_back();
      out += text;
      // A blank mark means that the token is in no group, and 0xFF that it has no group part of
      // speech; 0xFF must not reach sName as an index. YORK inside a noun group prints as
      // "YORK-Noun".
      if (t->fTupleGroup != ' ') out += t->fTupleGroup;
      if (t->fTuplePOS != 0xFF) out += SLPOSEng::sName[t->fTuplePOS];
    }
    return out;
  }
};

// The boundary between the two words is stored on the second one. There kNone becomes kProhibited,
// while kAgglomerated and kExplicit survive the grouping. The first word has no member before it
// and keeps kNone.
TEST(TupleStage, TwoWordsMakeAGroupWithoutABreakInside) {
  const unsigned char kept[] = {SLBnd::kAgglomerated, SLBnd::kExplicit};
  for (unsigned char boundary : {(unsigned char)SLBnd::kNone, kept[0], kept[1]}) {
    TupleFixture f;
    f.fRows.Add("ICE_CREAM", SLTupleFlags(kNoBreak, SLTuplesEng::kTupleNoun, {}));
    f.Word("ICE");
    f.Word("CREAM")->fBoundary = boundary;
    f.Start();
    std::vector<SLTestTokenPtr> out = f.Drain();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(SLTokenGetTupleGroup(out[0].get(), nullptr), '<');
    unsigned char pos = 0;
    EXPECT_EQ(SLTokenGetTupleGroup(out[1].get(), &pos), '>');
    EXPECT_EQ(pos, SLPOSEng::kNoun);
    EXPECT_EQ(out[0]->fBoundary, SLBnd::kNone);
    EXPECT_EQ(out[1]->fBoundary, boundary == SLBnd::kNone ? (unsigned char)SLBnd::kProhibited : boundary);
  }
}

TEST(TupleStage, ThreeWordsInsideAGroupAndTheWordsAroundIt) {
  TupleFixture f;
  f.fRows.Add("NEW_YORK", kNounGroup | kGoesOn);
  f.fRows.Add("NEW_YORK_CITY", kNounGroup);
  for (const char* w : {"IN", "NEW", "YORK", "CITY", "TODAY"}) f.Word(w);
  f.Start();
  EXPECT_EQ(f.Run(), "IN NEW<Noun YORK-Noun CITY>Noun TODAY");
}

TEST(TupleStage, OnlyABeginningIsNoExpressionButItsExtensionIs) {
  {
    TupleFixture f;
    f.fRows.Add("UNITED_STATES", SLTuplesImpl::kOnlyABeginning);
    f.Word("UNITED");
    f.Word("STATES");
    f.Start();
    EXPECT_EQ(f.Run(), "UNITED STATES");
  }
  // With NAVY behind it the same row has to let the search go on: the three words match the longer
  // key and form one group.
  TupleFixture f;
  f.fRows.Add("UNITED_STATES", SLTuplesImpl::kOnlyABeginning);
  f.fRows.Add("UNITED_STATES_NAVY", kNounGroup);
  for (const char* w : {"UNITED", "STATES", "NAVY"}) f.Word(w);
  f.Start();
  EXPECT_EQ(f.Run(), "UNITED<Noun STATES-Noun NAVY>Noun");
}

// Which of several expressions starting at the same word wins.
TEST(TupleStage, TheBestScoredExpressionWins) {
  // Competing rows carry different parts of speech, so the expected text tells which one won. In
  // the last case ._A_B wins although A_B_C covers more words: the start of the text counts as "."
  // in front of A, and as that context is no member, C stays outside.
  const long long verbGroup = SLTupleFlags(kNoBreak, SLTuplesEng::kTupleVerb, {});
  const long long advGroup = SLTupleFlags(kNoBreak, SLTuplesEng::kTupleAdv, {});
  struct Case {
    const char* fName;
    std::vector<std::pair<const char*, long long>> fRows, fAbstractRows;
    const char* fExpected;
  } cases[] = {
      {"longer key", {{"A_B", kNounGroup | kGoesOn}, {"A_B_C", verbGroup}}, {}, "A<Verb B-Verb C>Verb D"},
      {"concrete over abstract", {{"A_B", kGoesOn}, {"A_B_C", verbGroup}}, {{"A_B_*", advGroup}},
       "A<Verb B-Verb C>Verb D"},
      {"abstract when no concrete", {{"A_B", kGoesOn}}, {{"A_B_*", advGroup}}, "A<Adv B-Adv C>Adv D"},
      {"anchored on the start of text", {{"A_B", kNounGroup | kGoesOn}, {"A_B_C", kNounGroup}, {"._A", kGoesOn},
                                         {"._A_B", verbGroup}},
       {}, "A<Verb B>Verb C D"},
  };
  for (const Case& c : cases) {
    TupleFixture f;
    for (auto& r : c.fRows) f.fRows.Add(r.first, r.second);
    for (auto& r : c.fAbstractRows) f.fRows.AddAbstract(r.first, r.second, {});
    for (const char* w : {"A", "B", "C", "D"}) f.Word(w);
    f.Start();
    EXPECT_EQ(f.Run(), c.fExpected) << c.fName;
  }
}

TEST(TupleStage, ContextWordsAnchorAndEndExpressions) {
  TupleFixture f;
  // After a comma, not at the start: the anchor is ",". A key may end with
  // the end of the input (".") without the end becoming a member.
  f.fRows.Add(",_WHAT", kGoesOn);
  f.fRows.Add(",_WHAT_FOR", kGoesOn);
  // Element flags count from the first member, not from the anchor: the empty set goes to WHAT and
  // kCitFunc to FOR. Counting the comma would put the flag on WHAT.
  f.fRows.Add(",_WHAT_FOR_.", SLTupleFlags(kNoBreak, SLTuplesEng::kTupleAdv, {{}, {SLTuplesImpl::kCitFunc}}));
  f.Word("SO");
  f.Punct(", ");
  f.Word("WHAT");
  f.Word("FOR");
  f.Start();
  std::vector<SLTestTokenPtr> out = f.Drain();
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[2]->fTupleGroup, '<');
  EXPECT_EQ(out[3]->fTupleGroup, '>');
  EXPECT_TRUE(out[3]->fFlags & SLToken::kWantCitFunc);
  EXPECT_FALSE(out[2]->fFlags & SLToken::kWantCitFunc);
}

// A key that ends with a sentence end takes the punctuation in, but the
// punctuation keeps its boundary: the question stays a question.
TEST(TupleStage, PunctuationInAnExpressionKeepsItsBoundary) {
  TupleFixture f;
  f.fRows.Add("WHAT_FOR", kGoesOn);
  // TokenContext turns "? " into ".", so this key matches a question as well as a statement.
  f.fRows.Add("WHAT_FOR_.", SLTupleFlags(kNoBreak, SLTuplesEng::kTupleAdv, {}));
  f.Word("WHAT");
  f.Word("FOR");
  f.Punct("? ")->fBoundary = SLBndEng::kQuest;
  f.Start();
  std::vector<SLTestTokenPtr> out = f.Drain();
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[1]->fBoundary, SLBnd::kProhibited);
  EXPECT_EQ(out[2]->fTupleGroup, '>');
  EXPECT_EQ(out[2]->fBoundary, SLBndEng::kQuest);
}

TEST(TupleStage, ElementFlagsMarkTheirMembers) {
  TupleFixture f;
  // The element entries follow the members in order: HOT, DOG, STAND. A forced part of speech
  // narrows the token's readings to it, and kDeaccent shows up as the emphasis kNotMinus.
  f.fRows.Add("HOT_DOG_STAND", SLTupleFlags(kNoBreak, SLTuplesEng::kTupleNoun,
                                            {{SLTuplesImpl::kAltPron, SLTuplesEng::kForceAdj},
                                             {SLTuplesImpl::kDeaccent, SLTuplesEng::kForceNoun},
                                             {SLTuplesImpl::kDeaccent}}));
  f.fRows.Add("HOT_DOG", kGoesOn);
  SLToken* hot = f.Word("HOT", SLPOSEng::kAdjMask | SLPOSEng::kNounMask);
  // HOT now has two homographs. Forcing the adjective narrows the first from Adj and Noun to Adj
  // and drops this one, which has no adjective reading to keep.
  SLTestAddHomograph(hot, "Word Stress1 AA t", SLPOSEng::kVerbMask);
  f.Word("DOG", SLPOSEng::kNounMask | SLPOSEng::kVerbMask);
  f.Word("STAND");
  f.Start();
  std::vector<SLTestTokenPtr> out = f.Drain();
  ASSERT_EQ(out.size(), 3u);
  EXPECT_TRUE(out[0]->fFlags & SLToken::kWantAltPron);
  EXPECT_TRUE(out[0]->fFlags & SLToken::kForcePOS);
  EXPECT_EQ(SLTestDescribe(out[0].get()), "Word Stress1 AA / Adj /");  // the verb reading is gone
  EXPECT_EQ(out[0]->fEmphasis, SLEmph::kNone);
  EXPECT_EQ(SLTestPOSNames(out[1]->fHomograph[0]->fPOS), "Noun");
  EXPECT_EQ(out[1]->fEmphasis, SLEmph::kNotMinus);
  EXPECT_EQ(out[2]->fEmphasis, SLEmph::kNotMinus);
  EXPECT_FALSE(out[2]->fFlags & SLToken::kForcePOS);
}

TEST(TupleStage, ToBICommandsGoBetweenAndAfterTheMembers) {
  struct Case {
    long long fFlags;
    bool fPeriod;
    const char* fExpected;
  } cases[] = {
      // element flag 8 on the second word: the pending count covers three tokens
      {SLTupleFlags(kNoBreak, SLTuplesEng::kTupleNoun, {{}, {SLTuplesImpl::kToBIBefore}}), false,
       "X A<Noun tobi(7,0) B>Noun Y"},
      // after the expression, but before the period that closes its key
      {SLTupleFlags(SLTuplesImpl::kToBIAfter, SLTuplesEng::kTupleNoun, {}), true, "X A<Noun B-Noun tobi(6,0) .>Noun Y"},
      {SLTupleFlags(SLTuplesImpl::kToBIPairAfter, SLTuplesEng::kTupleNoPOS, {}), false, "X A B tobi(2,0) tobi(5,1) Y"},
  };
  // X in front and Y behind show that the commands stay with the expression. In the third case
  // kTupleNoPOS without kNoBreak leaves A and B unmarked, yet the pair of commands still follows
  // B.
  for (const Case& c : cases) {
    TupleFixture f;
    if (c.fPeriod) {
      f.fRows.Add("A_B", kGoesOn);
      f.fRows.Add("A_B_.", c.fFlags);
    } else {
      f.fRows.Add("A_B", c.fFlags);
    }
    f.Word("X");
    f.Word("A");
    f.Word("B");
    if (c.fPeriod) f.Punct(". ");
    f.Word("Y");
    f.Start();
    EXPECT_EQ(f.Run(), c.fExpected);
  }
}

TEST(TupleStage, ToBICommandIsTheScannersCommand) {
  std::unique_ptr<SLToken> tobi(SLTuplesImpl::ToBIToken(7, 3));
  EXPECT_EQ(SLTokenGetClass(tobi.get()), '[');
  unsigned int type = 0, param = 0;
  ASSERT_TRUE(SLTokenGetInfo(tobi.get(), SLFourCharCode("ctyp"), &type));
  ASSERT_TRUE(SLTokenGetInfo(tobi.get(), SLFourCharCode("cprm"), &param));
  EXPECT_EQ(type, SLFourCharCode("tobi"));
  // Kind 7 in the top byte and value 3 below it give 0x07000003, the layout that Run takes apart.
  EXPECT_EQ(param, 7u << 24 | 3u);
}

// Abstract rows match only when the tokens meet their constraints; of
// several rows of one key the first that matches counts.
TEST(TupleStage, ConstraintsOfAbstractRows) {
  const long long verbGroup = SLTupleFlags(kNoBreak, SLTuplesEng::kTupleVerb, {});
  const long long nounGroup = kNounGroup;
  SLTupleConstraintSpec verb, notNoun, name, notAbbrev;
  verb.fRequiredPOS = SLPOSEng::kVerbMask;
  notNoun.fForbiddenPOS = SLPOSEng::kNounMask;
  name.fRequiredTags = {SLTag::kName};
  notAbbrev.fForbiddenTags = {SLTag::kAbbrev};
  struct Case {
    const char* fName;
    unsigned fPOS;
    unsigned short fTag;
    std::vector<std::pair<std::vector<SLTupleConstraintSpec>, long long>> fRows;
    const char* fExpected;
  } cases[] = {
      {"required POS met", SLPOSEng::kVerbMask, 0, {{{verb}, verbGroup}}, "PICK<Verb UP>Verb"},
      {"required POS missing", SLPOSEng::kNounMask, 0, {{{verb}, verbGroup}}, "PICK UP"},
      {"forbidden POS", SLPOSEng::kNounMask, 0, {{{notNoun}, verbGroup}}, "PICK UP"},
      {"required tag", SLPOSEng::kNounMask, SLTag::kName, {{{name}, nounGroup}}, "PICK<Noun UP>Noun"},
      {"required tag missing", SLPOSEng::kNounMask, 0, {{{name}, nounGroup}}, "PICK UP"},
      {"forbidden tag", SLPOSEng::kNounMask, SLTag::kAbbrev, {{{notAbbrev}, nounGroup}}, "PICK UP"},
      {"first matching row", SLPOSEng::kVerbMask, 0, {{{notNoun}, nounGroup}, {{verb}, verbGroup}}, "PICK<Noun UP>Noun"},
      {"second row when the first fails", SLPOSEng::kVerbMask, 0, {{{name}, nounGroup}, {{verb}, verbGroup}},
       "PICK<Verb UP>Verb"},
  };
  for (const Case& c : cases) {
    TupleFixture f;
    // The rows of a case share the key *_UP, so the order of adding them decides between two that
    // both match. A PICK that is only a verb satisfies notNoun and verb alike, and the noun row
    // wins because it was added first. The single constraint applies to the "*"; UP is left free.
    for (auto& row : c.fRows) f.fRows.AddAbstract("*_UP", row.second, SLTupleConstraintBytes(row.first));
    if (c.fTag) f.Word("PICK", c.fPOS, {c.fTag});
    else f.Word("PICK", c.fPOS);
    f.Word("UP", SLPOSEng::kPrepMask);
    f.Start();
    EXPECT_EQ(f.Run(), c.fExpected) << c.fName;
  }
}

// Blobs the writer never makes: a row with any of them matches nothing.
TEST(TupleStage, MalformedConstraintsMatchNothing) {
  const std::vector<std::vector<unsigned char>> blobs = {
      {0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // a record for a token past the end
      {0x82},                          // a number cut short
      {0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  // beyond 32 bits
      {0x02, 0x00, 0x81},              // a tag group with its tag missing
  };
  for (const auto& blob : blobs) {
    TupleFixture f;
    // The words would satisfy this row if it had no constraints, so a malformed blob taken for an
    // empty one would show up as a group.
    f.fRows.AddAbstract("*_UP", SLTupleFlags(kNoBreak, SLTuplesEng::kTupleVerb, {}), blob);
    f.Word("PICK", SLPOSEng::kVerbMask);
    f.Word("UP", SLPOSEng::kPrepMask);
    f.Start();
    EXPECT_EQ(f.Run(), "PICK UP");
  }
}

TEST(TupleStage, AVerbAndParticleWrittenAsOneWordFormAGroup) {
  struct Case {
    unsigned fFirst, fSecond;
    bool fGrouped;
  } cases[] = {
      {SLPOSEng::kVerbMask | SLPOSEng::kNounMask, SLPOSEng::kPrepMask | SLPOSEng::kAdvMask, true},
      {SLPOSEng::kNounMask, SLPOSEng::kPrepMask, false},
      {SLPOSEng::kVerbMask, SLPOSEng::kNounMask, false},
  };
  for (const Case& c : cases) {
    // No row is added, so the group comes from a rule of the stage itself. The first word needs a
    // verb reading, and other readings beside it do no harm. A second word that is just a noun is
    // not accepted as the particle.
    TupleFixture f;
    f.Word("PICK", c.fFirst);
    f.Word("UP", c.fSecond)->fBoundary = SLBnd::kAgglomerated;
    f.Word("TRUCK");
    f.Start();
    std::vector<SLTestTokenPtr> out = f.Drain();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0]->fTupleGroup, c.fGrouped ? '<' : ' ');
    EXPECT_EQ(out[1]->fTupleGroup, c.fGrouped ? '>' : ' ');
    EXPECT_EQ(out[1]->fEmphasis, c.fGrouped ? SLEmph::kMinus : SLEmph::kNone);
    EXPECT_EQ(out[0]->fTuplePOS, c.fGrouped ? SLPOSEng::kNoun : 0xFF);
    EXPECT_EQ(out[2]->fTupleGroup, ' ');
  }
}

TEST(TupleStage, ASingleLetterWordPrefersItsWordReadings) {
  // The kSpelling reading, the letter's name, gives way when another reading is present: A loses
  // EY and keeps AX. With kAllCaps both stay, and a name that is the sole reading stays too, so
  // the token is not left without one.
  struct Case {
    unsigned fFlags;
    std::vector<std::pair<const char*, unsigned short>> fReadings;
    const char* fKept;
  } cases[] = {
      {0, {{"Word AX", SLTag::kRegularPron}, {"Word Stress1 EY", SLTag::kSpelling}}, "Word AX"},
      {SLToken::kAllCaps, {{"Word AX", SLTag::kRegularPron}, {"Word Stress1 EY", SLTag::kSpelling}},
       "Word AX|Word Stress1 EY"},
      {0, {{"Word Stress1 EY", SLTag::kSpelling}}, "Word Stress1 EY"},
      // without a regular reading the letter's name still goes before others
      {0, {{"Word Stress1 EY", SLTag::kSpelling}, {"Word AE", 0}}, "Word AE"},
  };
  for (const Case& c : cases) {
    TupleFixture f;
    SLToken* a = f.fSource->Add("A", SLToken::kAlpha, SLToken::kHasLookup | c.fFlags);
    for (auto& r : c.fReadings) {
      if (r.second) SLTestAddHomograph(a, r.first, SLPOSEng::kNounMask, {r.second});
      else SLTestAddHomograph(a, r.first, SLPOSEng::kNounMask);
    }
    f.Start();
    std::vector<SLTestTokenPtr> out = f.Drain();
    ASSERT_EQ(out.size(), 1u);
    std::string kept;
    for (const std::string& r : SLTestReadings(out[0].get())) kept += (kept.empty() ? "" : "|") + r;
    EXPECT_EQ(kept, c.fKept);
  }
}

TEST(TupleStage, TokenContextNamesWhatATokenStandsFor) {
  struct Case {
    const char* fText;
    unsigned char fType;
    const char* fContext;
  } cases[] = {
      {". ", SLToken::kPunct, "."}, {"? ", SLToken::kPunct, "."}, {"! ", SLToken::kPunct, "."},
      {": ", SLToken::kPunct, ":"}, {"\xE2\x80\x94 ", SLToken::kPunct, ":"}, {", ", SLToken::kPunct, ","},
      {"; ", SLToken::kPunct, ","}, {"...", SLToken::kPunct, ""},     {"", SLToken::kPara, "."},
      {"x", SLToken::kInsert, "."}, {"WORD", SLToken::kAlpha, ""},    {"", SLToken::kCommand, ""},
  };
  for (const Case& c : cases) {
    std::unique_ptr<SLToken> t(SLTestMakeToken(c.fText, c.fType));
    EXPECT_STREQ(SLTuplesImpl::TokenContext(t.get()), c.fContext) << c.fText;
  }
  // A missing token stands for the end of the input and counts as a sentence end, which is how the
  // key ,_WHAT_FOR_. matches a text without a period.
  EXPECT_STREQ(SLTuplesImpl::TokenContext(nullptr), ".");
}

TEST(TupleStage, HasTupleAsksForFixedExpressionsOnly) {
  TupleFixture f;
  f.fRows.Add("MT._EVEREST", kNounGroup);
  f.fRows.Add("UNITED_STATES", SLTuplesImpl::kOnlyABeginning);
  f.fRows.AddAbstract("DR._*", kNounGroup, {});
  f.Start();
  EXPECT_TRUE(f.fStage->HasTuple("MT.", "EVEREST", nullptr));
  // A row marked kOnlyABeginning counts as present here, though the stage forms no group from it.
  EXPECT_TRUE(f.fStage->HasTuple("UNITED", "STATES", nullptr));
  EXPECT_FALSE(f.fStage->HasTuple("MT.", "Everest", nullptr));  // keys are compared exactly
  EXPECT_FALSE(f.fStage->HasTuple("DR.", "*", nullptr));
  EXPECT_FALSE(f.fStage->HasTuple("MT.", nullptr));
  EXPECT_FALSE(f.fStage->HasTuple(nullptr));
}

// Texts that would change a query written as SQL, or a key joined without
// care, ask exactly for themselves.
TEST(TupleStage, WordsNeverChangeWhatAQueryAsks) {
  TupleFixture f;
  f.fRows.Add("O'NEIL_STREET", kNounGroup);
  f.fRows.Add("100%_OFF", kNounGroup);
  f.fRows.Add("NEW_YORK", kNounGroup | kGoesOn);
  f.fRows.Add("NEW_YORK_CITY", kNounGroup);
  f.fRows.Add("A_B", kNounGroup);
  f.Start();
  EXPECT_TRUE(f.fStage->HasTuple("O'NEIL", "STREET", nullptr));
  EXPECT_TRUE(f.fStage->HasTuple("100%", "OFF", nullptr));
  EXPECT_FALSE(f.fStage->HasTuple("100", "OFF", nullptr));
  // Taken as a LIKE pattern, 1%%_OFF would match 100%_OFF and %_% would match all the rows here;
  // as a GLOB pattern, A_* would match A_B. An exact comparison finds none of them.
  EXPECT_FALSE(f.fStage->HasTuple("1%%", "OFF", nullptr));
  EXPECT_FALSE(f.fStage->HasTuple("_", "OFF", nullptr));
  EXPECT_FALSE(f.fStage->HasTuple("%", "%", nullptr));
  // Joined as it stands, this would spell NEW_YORK_CITY, which is a stored key, so a word that
  // holds the separator has to be refused before the lookup.
  EXPECT_FALSE(f.fStage->HasTuple("NEW_YORK", "CITY", nullptr));  // a "_" inside a word
  EXPECT_FALSE(f.fStage->HasTuple("A", "*", nullptr));
  EXPECT_FALSE(f.fStage->HasTuple("X'; DROP TABLE tuples; --", "B", nullptr));
  EXPECT_FALSE(f.fStage->HasTuple("' OR '1'='1", nullptr));
  EXPECT_TRUE(f.fStage->HasTuple("A", "B", nullptr));  // the table is still there
}

TEST(TupleStage, WordsThatNoKeyCanSpellEndTheSearch) {
  const std::vector<std::vector<unsigned short>> texts = {
      {'N', 'E', 'W', '_', 'Y', 'O', 'R', 'K'},  // one token holding the separator
      {'N', 'E', 'W', 0},                        // a NUL inside the text
      {'N', 'E', 'W', 0xD800},                   // a lone surrogate
      std::vector<unsigned short>(64, 'N'),      // longer than a key's element
  };
  for (const auto& text : texts) {
    TupleFixture f;
    // Several of these rows are what a carelessly built key would hit: taking the separator at
    // face value gives NEW_YORK_CITY, and dropping the lone surrogate gives NEW_CITY.
    f.fRows.Add("NEW_YORK", kNounGroup | kGoesOn);
    f.fRows.Add("NEW_YORK_CITY", kNounGroup);
    f.fRows.Add("NEW_CITY", kNounGroup);
    f.fRows.Add("NEW_YORK_NEW", kNounGroup);
    f.fRows.Add("NEW", kNounGroup);  // what a key cut at a NUL would ask for
    // The text is set afterwards as 16-bit units with a length, because a C string would end at
    // the NUL.
    SLToken* odd = f.fSource->Add("", SLToken::kAlpha, SLToken::kHasLookup);
    odd->SetText(text.data(), (long)text.size());
    f.Word("CITY");
    f.Start();
    std::vector<SLTestTokenPtr> out = f.Drain();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->fTupleGroup, ' ');
    EXPECT_EQ(out[1]->fTupleGroup, ' ');
  }
}

// The bytes of a database made by running the SQL.
std::vector<unsigned char> DatabaseBytes(const char* sql) {
  sqlite3* db = nullptr;
  std::vector<unsigned char> out;
  if (sqlite3_open(":memory:", &db) == SQLITE_OK && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) {
    sqlite3_int64 size = 0;
    // Without flags sqlite3_serialize returns a copy from SQLite's own allocator, so it is
    // released with sqlite3_free. The bytes are those a database file on disk would hold.
    unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0);
    if (bytes) out.assign(bytes, bytes + size);
    sqlite3_free(bytes);
  }
  // A handle can exist even when sqlite3_open fails, so it is closed on both paths; closing null
  // does nothing.
  sqlite3_close(db);
  return out;
}

// Whatever the file holds, the stage passes the tokens on in order and
// HasTuple answers false; a file that is there but unusable is named.
TEST(TupleStage, WithoutAUsableDatabaseTokensPassUnchanged) {
  std::vector<unsigned char> corrupt;
  {
    SLTuplesWriter w;
    for (int i = 0; i < 2000; ++i) w.Add("A_B" + std::to_string(i), kNounGroup);
    ASSERT_TRUE(w.Write(corrupt));
    // The first 100 bytes, SQLite's file header, stay intact, so the file still looks like a
    // database and the damage is met further in. XOR with a nonzero value changes each byte it
    // touches.
    for (size_t i = 100; i < corrupt.size(); i += 7) corrupt[i] ^= 0x5A;
  }
  struct Case {
    const char* fName;
    bool fFile;
    std::vector<unsigned char> fBytes;
    bool fNamed;  // the message names the file
  } cases[] = {
      {"missing", false, {}, false},
      {"empty", true, {}, true},
      {"not a database", true, {'n', 'o', 't', ' ', 'a', ' ', 'd', 'b'}, true},
      {"corrupt", true, corrupt, false},
      {"wrong schema", true, DatabaseBytes("CREATE TABLE tuples (words TEXT, flagz INTEGER);"
                                           "INSERT INTO tuples VALUES ('A_B0', 17);"),
       true},
      {"no tables", true, DatabaseBytes("CREATE TABLE other (x);"), true},
  };
  for (const Case& c : cases) {
    TupleFixture f;
    if (c.fFile) {
      ASSERT_TRUE(f.fFolder.WriteFile("TuplesEng", c.fBytes));
    }
    f.Word("A");
    f.Word("B0");
    f.Punct(". ");
    f.Word("A");
    f.StartWithoutWriting();
    // The capture starts after the stage is built, so the message is expected from the first use
    // of the database and not from the constructor.
    testing::internal::CaptureStderr();
    EXPECT_EQ(f.Run(), "A B0 . A") << c.fName;
    EXPECT_FALSE(f.fStage->HasTuple("A", "B0", nullptr)) << c.fName;
    const std::string message = testing::internal::GetCapturedStderr();
    // A false fNamed means that the name is not looked for, not that the message must leave it
    // out.
    if (c.fNamed) {
      EXPECT_NE(message.find(f.fFolder.Path() + "/TuplesEng"), std::string::npos) << c.fName;
    }
    if (!c.fFile) {
      EXPECT_EQ(message, "");
    }
  }
}

TEST(TupleStage, AMissingAbstractTableLeavesTheFixedExpressions) {
  TupleFixture f;
  ASSERT_TRUE(f.fFolder.WriteFile("TuplesEng", DatabaseBytes("CREATE TABLE tuples (words TEXT, flags INTEGER);"
                                                             "INSERT INTO tuples VALUES ('A_B', 17);")));
  f.Word("A");
  f.Word("B");
  f.StartWithoutWriting();
  EXPECT_EQ(f.Run(), "A<Noun B>Noun");
}

TEST(TupleStage, CommandsAndPunctuationPassThroughAndTheEndIsFinal) {
  TupleFixture f;
  f.fRows.Add("A_B", kNounGroup);
  f.Word("A");
  // The command stands between the two words of a stored key and keeps them apart, so A_B does not
  // match.
  f.fSource->Add("", SLToken::kCommand)->fCommand = SLFourCharCode("rate");
  f.Word("B");
  f.Punct(". ");
  f.Start();
  EXPECT_EQ(f.Run(), "A [command] B .");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.fStage->NextToken(), nullptr);
  EXPECT_TRUE(f.fStage->fQueue.empty());
}

TEST(TupleStage, StageCallsReachTheSource) {
  TupleFixture f;
  f.Start();
  // fSource can still be read after Start because the stage keeps it alive. The value set on the
  // stage has to arrive there and come back through the getter.
  f.fStage->SetLexerBehavior(0x20);
  EXPECT_EQ(f.fSource->fBehavior, 0x20u);
  EXPECT_EQ(f.fStage->LexerBehavior(), 0x20u);
}

TEST(TupleStage, CreateWantsAnEnglishLocale) {
  ObLocale french = ObLocaleCreate("fr_FR");
  // This is a local object, so Create must not take ownership of it when it refuses the locale.
  SLTestTokenStage source;
  testing::internal::CaptureStderr();
  EXPECT_EQ(SLTuples::Create(&source, french), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "SLTuples::Create unable to handle this locale.\n");
  ObRelease(french);
}

}  // namespace
