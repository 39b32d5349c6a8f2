// The language-neutral rule engine: matching, stem lookup, the part-of-speech
// filter, capitals and phoneme appending, on single rules over a fixture.
#include <gtest/gtest.h>

#include "MorphFixture.h"
#include "SLMorph.h"
#include "SLMorphTraits.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLTag.h"
#include "SLTokenBuilder.h"
#include "SLWordBuilder.h"

using namespace morphtest;

namespace {

// Given as a rule's result set, this value lets a stem keep its own part of speech, as the result
// set test below shows.
const unsigned kOpen = 16499;
// Has the low 31 bits set, so a stem whose class lies in those bits passes the stem set.
const unsigned kAll = 0x7FFFFFFF;

SLWordTagSet Tags(std::initializer_list<unsigned short> tags) {
  SLWordTagSet set;
  for (unsigned short tag : tags) set.push_back(tag);
  return set;
}

// Each test gets a fresh fixture, so the words recorded in fDict.fAsked come from that test alone.
class MorphEngine : public ::testing::Test {
protected:
  // Must stay declared before fS, which is built with its address; members are constructed in
  // order of declaration.
  SLMorphTraits fTraits{kOpen};
  FixtureDict fDict{EnglishEntries()};
  // A plain suffix rule: -s with z, open result, any stem, no tags.
  SLMorph fS{"S", SLMakePhonemes(SLPhonEng::kz), &fTraits, kOpen, kAll, Tags({})};
};

// AS leaves one byte before the S and fails, ABS leaves two and matches. With 'S one byte is
// enough, so A'S matches, but the bare affix still fails.
TEST_F(MorphEngine, MatchNeedsTwoStemBytesUnlessTheAffixBeginsWithAnApostrophe) {
  SLMorph possessive("'S", SLMakePhonemes(), &fTraits, kOpen, kAll, Tags({}));
  struct Case {
    SLMorph* rule;
    const char* word;
    bool match;
  } cases[] = {
    {&fS, "AS", false},         {&fS, "ABS", true},       {&fS, "S", false},
    {&fS, "DOGS", true},        {&fS, "dogs", true},      {&fS, "DOGZ", false},
    {&possessive, "A'S", true}, {&possessive, "'S", false}, {&possessive, "A's", true},
  };
  for (Case const& c : cases) {
    EXPECT_EQ(c.match, c.rule->Match(c.word, std::string(c.word).size())) << c.word;
  }
}

TEST_F(MorphEngine, SuffixMatchesInAnyCaseAndTheTextKeepsItAsWritten) {
  struct Case {
    const char* word;
    const char* text;
  } cases[] = {{"DOGS", "DOGS"}, {"DOGs", "DOGs"}};
  for (Case const& c : cases) {
    Found found = LookUp(&fS, c.word, &fDict);
    ASSERT_TRUE(found.fFound) << c.word;
    EXPECT_EQ(c.text, found.fText);
    EXPECT_EQ("Dictionary+Morph", found.fDict);
    EXPECT_EQ("d Stress1 AO g z", found.FirstNames());
  }
  // The stem is asked exactly as written; the fixture keys are capitals.
  EXPECT_FALSE(LookUp(&fS, "dogs", &fDict).fFound);
  EXPECT_EQ("dog", fDict.fAsked.back());
}

// A stem tagged as a name is refused by a rule without that tag, so SMITHS needs the second rule.
TEST_F(MorphEngine, NameStemsNeedTheNameTagOrAHyphenatedPrefix) {
  SLMorph plain("S", SLMakePhonemes(SLPhonEng::kz), &fTraits, kOpen, kAll, Tags({}));
  SLMorph names("S", SLMakePhonemes(SLPhonEng::kz), &fTraits, kOpen, kAll, Tags({SLTag::kName}));
  EXPECT_FALSE(LookUp(&plain, "SMITHS", &fDict).fFound);
  EXPECT_TRUE(LookUp(&names, "SMITHS", &fDict).fFound);

  SLToken token(SLToken::kAlpha, 0);
  auto* h = new SLHomograph;
  h->fPOS = SLPOSEng::kNounMask;
  h->fTags = Tags({SLTag::kName});
  token.fHomograph.push_back(h);
  // The second argument says that a hyphenated prefix stands in front, which lets the name reading
  // through. This call has to come first, because the next one removes the reading from the token.
  EXPECT_TRUE(plain.POSFromSuffix(&token, true));
  EXPECT_FALSE(plain.POSFromSuffix(&token, false));
  EXPECT_TRUE(token.fHomograph.empty());
}

TEST_F(MorphEngine, AltPronAndAbbrevReadingsAreFiltered) {
  // ROUTE has a main reading and an AltPron one: only the main one survives.
  Found found = LookUp(&fS, "ROUTES", &fDict);
  ASSERT_TRUE(found.fFound);
  ASSERT_EQ(1u, found.fHomographs.size());
  EXPECT_EQ("r Stress1 UW t z", found.FirstNames());

  // A rule that carries the Abbrev tag accepts abbreviation readings, but AltPron readings are
  // still dropped. CitFunc does not bar a reading.
  SLMorph abbrev("S", SLMakePhonemes(), &fTraits, kOpen, kAll, Tags({SLTag::kAbbrev}));
  struct Case {
    SLMorph* rule;
    std::initializer_list<unsigned short> tags;
    bool stays;
  } cases[] = {
    {&fS, {SLTag::kAbbrev}, false}, {&abbrev, {SLTag::kAbbrev}, true},
    {&abbrev, {SLTag::kAltPron}, false}, {&fS, {SLTag::kCitFunc}, true},
  };
  for (Case const& c : cases) {
    SLToken token(SLToken::kAlpha, 0);
    auto* h = new SLHomograph;
    h->fPOS = SLPOSEng::kNounMask;
    h->fTags = Tags(c.tags);
    token.fHomograph.push_back(h);
    // The filter returns false once its only reading has been removed, so the result tells whether
    // the reading stayed.
    EXPECT_EQ(c.stays, c.rule->POSFromSuffix(&token));
  }
}

// With the open result a verb stays a verb, and a verb that is also a preposition keeps both
// classes. A preposition alone cannot take the ending as it is and turns into a noun. Any other
// result set replaces the stem's class outright.
TEST_F(MorphEngine, ResultSetReplacesOrKeepsTheStemClass) {
  SLMorph noun("S", SLMakePhonemes(), &fTraits, SLPOSEng::kNounMask, kAll, Tags({}));
  struct Case {
    SLMorph* rule;
    unsigned stemPOS;
    unsigned resultPOS;
  } cases[] = {
    {&fS, SLPOSEng::kVerbMask, SLPOSEng::kVerbMask},            // open: kept
    {&fS, SLPOSEng::kVerbMask | SLPOSEng::kPrepMask, SLPOSEng::kVerbMask | SLPOSEng::kPrepMask},
    {&fS, SLPOSEng::kPrepMask, SLPOSEng::kNounMask},            // closed class: Noun
    {&noun, SLPOSEng::kVerbMask, SLPOSEng::kNounMask},          // other result: replaced
  };
  for (Case const& c : cases) {
    SLToken token(SLToken::kAlpha, 0);
    auto* h = new SLHomograph;
    h->fPOS = c.stemPOS;
    token.fHomograph.push_back(h);
    ASSERT_TRUE(c.rule->POSFromSuffix(&token));
    EXPECT_EQ(c.resultPOS, token.fHomograph[0]->fPOS);
  }
  // Through a lookup: UP (Prep) + s is a Noun.
  EXPECT_EQ(SLPOSEng::kNounMask, LookUp(&fS, "UPS", &fDict).FirstPOS());
}

// The stem set is checked against the reading found for the stem: DOG is no verb here, WALK is.
TEST_F(MorphEngine, StemOutsideTheStemSetIsRefused) {
  SLMorph verbs("S", SLMakePhonemes(), &fTraits, kOpen, SLPOSEng::kVerbMask, Tags({}));
  EXPECT_FALSE(LookUp(&verbs, "DOGS", &fDict).fFound);
  EXPECT_TRUE(LookUp(&verbs, "WALKS", &fDict).fFound);
}

// In NASAs the capitals belong to the stem and only the ending is small, so the CamelCase flag
// gives way to AllCaps. The text keeps its spelling.
TEST_F(MorphEngine, CamelCaseCapitalStemWithLowerEndingBecomesAllCaps) {
  struct Case {
    const char* word;
    unsigned flags;
    unsigned expected;
  } cases[] = {
    {"NASAs", SLToken::kCamelCase, SLToken::kAllCaps},
    {"NASAS", 0, 0},                                       // no CamelCase: untouched
  };
  for (Case const& c : cases) {
    Found found = LookUp(&fS, c.word, &fDict, c.flags);
    ASSERT_TRUE(found.fFound) << c.word;
    // The mask leaves out other token flags, so only these two are compared.
    EXPECT_EQ(c.expected, found.fFlags & (SLToken::kCamelCase | SLToken::kAllCaps)) << c.word;
    EXPECT_EQ(c.word, found.fText);
  }
}

TEST_F(MorphEngine, FailureLeavesTheCallersBuilderUntouched) {
  // A recording builder sees no call at all when the stem is missing, when
  // the filter drops every reading, or when there is no recursion dictionary.
  struct Recorder : SLWordBuilder {
    int fCalls = 0;
    void BeginWord() override { ++fCalls; }
    void BeginHomograph() override { ++fCalls; }
    // Null tells the rule that no token stands behind this builder, so a found word has to reach
    // it through the builder calls.
    SLToken* WrappedToken() override { return nullptr; }
  } recorder;
  SLMorph verbs("S", SLMakePhonemes(), &fTraits, kOpen, SLPOSEng::kVerbMask, Tags({}));
  // The three misses differ: FROG has no entry, DOG is found but is no verb, and the last call has
  // no dictionary to ask.
  EXPECT_FALSE(fS.Lookup("FROGS", 5, &recorder, &fDict));
  EXPECT_FALSE(verbs.Lookup("DOGS", 4, &recorder, &fDict));
  EXPECT_FALSE(fS.Lookup("DOGS", 4, &recorder, nullptr));
  // Has to be checked before the successful lookup below, which raises the count.
  EXPECT_EQ(0, recorder.fCalls);
  // Found words reach a builder that wraps no token, and a null builder.
  EXPECT_TRUE(fS.Lookup("DOGS", 4, &recorder, &fDict));
  EXPECT_GT(recorder.fCalls, 0);
  // Without a builder the lookup still reports whether the word was found. A null word of length 0
  // is simply a miss.
  EXPECT_TRUE(fS.Lookup("DOGS", 4, nullptr, &fDict));
  EXPECT_FALSE(fS.Lookup(nullptr, 0, nullptr, &fDict));
}

// A prefix needs a longer rest than a suffix does: UNDO leaves two bytes and fails, UNRUN leaves
// three and matches. RUNUN fails because the affix is not in front.
TEST_F(MorphEngine, PrefixRulesMatchTheFrontAndInsertAfterTheWordMark) {
  SLMorph un("UN", SLMakePhonemes(SLPhonEng::kAH, SLPhonEng::kn), &fTraits, kOpen, kAll, Tags({}));
  struct Case {
    const char* word;
    bool match;
  } cases[] = {{"UNDO", false}, {"UNRUN", true}, {"unrun", true}, {"UN", false}, {"RUNUN", false}};
  for (Case const& c : cases) EXPECT_EQ(c.match, un.PrefixMatch(c.word, std::string(c.word).size())) << c.word;

  SLToken token(SLToken::kAlpha, 0);
  auto* h = new SLHomograph;
  h->fPhonemes = Phon("r AH n");
  token.fHomograph.push_back(h);
  token.fHomograph.push_back(new SLHomograph);  // no phonemes at all
  // The affix goes in front of the stem's own sounds, so "r AH n" becomes "AH n r AH n". A reading
  // without phonemes ends up with the affix alone.
  un.PrefixAddAffix(&token);
  EXPECT_EQ("AH n r AH n", Names(token.fHomograph[0]->fPhonemes));
  EXPECT_EQ("AH n", Names(token.fHomograph[1]->fPhonemes));
}

// Only the apostrophe is taken off, not the whole affix S'. The dictionary therefore holds DOGS
// and no DOG, and the entry's final z is kept with nothing appended.
TEST_F(MorphEngine, ApostropheRuleLooksUpTheWordWithoutItsApostrophe) {
  SLMorph_Apostrophe rule("S'", SLMakePhonemes(), &fTraits, kOpen, kOpen, Tags({}));
  FixtureDict dict({{"DOGS", {{"d Stress1 AO g z", SLPOSEng::kNounMask, {}}}}});
  Found found = LookUp(&rule, "DOGS'", &dict);
  ASSERT_TRUE(found.fFound);
  EXPECT_EQ("DOGS", found.fText);
  EXPECT_EQ("d Stress1 AO g z", found.FirstNames());
}

}  // namespace
