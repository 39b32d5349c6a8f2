// The English suffix rules through a whole main set over a fixture lexicon:
// [fixture, suffix rules, flat rules], as the dictionary lookup builds it.
#include <gtest/gtest.h>

#include "MorphFixture.h"
#include "ObLocale.h"
#include "SLEncyclopedia.h"
#include "SLMorphEng.h"
#include "SLMorphRules.h"
#include "SLMorphRulesEng.h"
#include "SLPOSEng.h"
#include "SLPrefixMorphEng.h"
#include "SLTag.h"
#include "SLTionRules.h"

using namespace morphtest;

namespace {

// A single mask plays two parts: it is the open-class set handed to the traits and to the
// apostrophe rule, and the mask that derived readings must overlap.
const unsigned kOpen = 16499;

class EnglishRules : public ::testing::Test {
protected:
  // The dictionary goes in first, then the suffix rules, then the flat rules. The flat rules get
  // the same fDict as the dictionary they ask directly, and they only borrow it, because the set
  // deletes it.
  void SetUp() override {
    fLocale = ObLocaleCreate("en_US");
    fDict = new FixtureDict(EnglishEntries());
    fSet.PushBack(fDict);
    fSet.PushBack(SLMorphRules::Create(fLocale, false));
    fSet.PushBack(SLMorphRules::CreateFlat(fLocale, fDict, false));
  }
  // The rules built from this locale outlive the release: fSet is a member, so it is destroyed
  // with the fixture object, after TearDown has run.
  void TearDown() override { ObRelease(fLocale); }

  // The set serves as its own recursion dictionary here, so a stem that one rule cuts out may
  // itself be resolved by another rule.
  Found Look(const char* word, unsigned flags = 0) { return LookUpInSet(&fSet, word, flags); }

  // Starts as null and is filled in SetUp; the rules are created from it, so it must be set before
  // the two factory calls.
  ObLocale fLocale = nullptr;
  FixtureDict* fDict = nullptr;  // owned by the set
  SLEncyclopedia fSet;
};

// An expected lookup result. Inside this unnamed namespace the name hides morphtest::Reading,
// which describes a listed pronunciation instead.
struct Reading {
  const char* word;
  const char* text;
  const char* phonemes;
  unsigned pos;
};

// Only the first homograph of each word is compared, but its phonemes and its part-of-speech mask
// must match exactly.
TEST_F(EnglishRules, RegularFormsReadAsStemPlusEnding) {
  using POS = SLPOSEng;
  // The text column differs from the word where a rule respells the stem. COLOURS loses its S,
  // COLOUR is resolved by recursion to the listed COLOR, and the ending then gives COLORS with a
  // final z. CREATION shows the other kind of change: CREATE ends in EY t, and the t gives way to
  // SH IX n.
  const Reading cases[] = {
    // voicing of -s and -ed
    {"CATS", "CATS", "k Stress1 AE t s", POS::kNounMask},
    {"DOGS", "DOGS", "d Stress1 AO g z", POS::kNounMask},
    {"HORSES", "HORSES", "h Stress1 AO r s Syll IX z", POS::kNounMask},
    {"WALKED", "WALKED", "w Stress1 AO k t", POS::kVerbMask | POS::kAdjMask},
    {"PLAYED", "PLAYED", "p l Stress1 EY d", POS::kVerbMask | POS::kAdjMask},
    {"WANTED", "WANTED", "w Stress1 AA n t Syll IX d", POS::kVerbMask | POS::kAdjMask},
    // stems written differently inside the word
    {"CLASSES", "CLASSES", "k l Stress1 AE s Syll IX z", POS::kNounMask},
    {"BOXES", "BOXES", "b Stress1 AA k s Syll IX z", POS::kNounMask},
    {"FIXES", "FIXES", "f Stress1 IH k s Syll IX z", POS::kVerbMask},  // a verb-only stem stays Verb
    {"HOPES", "HOPES", "h Stress1 OW p s", POS::kVerbMask | POS::kNounMask},
    {"HOPED", "HOPED", "h Stress1 OW p t", POS::kVerbMask | POS::kAdjMask},
    {"PONIES", "PONIES", "p Stress1 OW n IY z", POS::kNounMask},
    {"RUNNING", "RUNNING", "r Stress1 AH n Syll IX NG", POS::kNounMask | POS::kVingMask | POS::kAdjMask},
    {"CALLING", "CALLING", "k Stress1 AO l Syll IX NG", POS::kNounMask | POS::kVingMask | POS::kAdjMask},
    {"PASSING", "PASSING", "p Stress1 AE s Syll IX NG", POS::kNounMask | POS::kVingMask | POS::kAdjMask},
    {"FOCUSING", "FOCUSING", "f Stress1 OW k AX s Syll IX NG", POS::kNounMask | POS::kVingMask | POS::kAdjMask},
    {"HAPPINESS", "HAPPINESS", "h Stress1 AE p IY Syll n IX s", POS::kNounMask},
    {"HAPPILY", "HAPPILY", "h Stress1 AE p IX Syll l IY", POS::kAdvMask},
    {"CARRIER", "CARRIER", "k Stress1 AE r IY Syll AX r", POS::kNounMask},
    {"HAPPIER", "HAPPIER", "h Stress1 AE p IY Syll AX r", POS::kAdjMask},
    {"POSSIBILITY", "POSSIBILITY", "p Stress2 AA s AX Syll b Stress1 IH l IX t IY", POS::kNounMask},
    {"POSSIBLY", "POSSIBLY", "p Stress1 AA s AX b Syll l IY", POS::kAdvMask},
    {"BASICALLY", "BASICALLY", "b Stress1 EY s IX k Syll l IY", POS::kAdvMask},
    {"BACTERIA", "BACTERIA", "b AE k t Stress1 IH r IY AX", POS::kNounMask},
    {"CALAMITOUS", "CALAMITOUS", "k AX l Stress1 AE m IX t IX s", POS::kAdjMask},
    {"CREATOR", "CREATOR", "k r IY Stress1 EY t Syll AX r", POS::kNounMask},
    {"RUNNIN'", "RUNNIN'", "r Stress1 AH n Syll IX n", POS::kNounMask | POS::kVingMask | POS::kAdjMask},
    {"DINOSAURUS", "DINOSAURUS", "d Stress2 AY n AX s Stress1 AO r Syll IX s", POS::kNounMask},
    {"MEGASAURUS", "MEGASAURUS", "m Stress2 EH g AX s Stress1 AO r Syll IX s", POS::kNounMask},
    {"CREATION", "CREATION", "k r IY Stress1 EY SH IX n", POS::kNounMask},
    {"COMPOSITION", "COMPOSITION", "k AX m p AX z Stress1 IH SH IX n", POS::kNounMask},
    {"COLOUR", "COLOR", "k Stress1 AH l AX r", POS::kNounMask | POS::kVerbMask},
    {"COLOURS", "COLORS", "k Stress1 AH l AX r z", POS::kNounMask | POS::kVerbMask},
  };
  // A miss ends the whole test at the ASSERT, since there is no reading left to compare; the other
  // checks let the loop go on, so one run shows each wrong column of a found word.
  for (Reading const& c : cases) {
    Found found = Look(c.word);
    ASSERT_TRUE(found.fFound) << c.word;
    EXPECT_EQ(c.text, found.fText) << c.word;
    // None of these words is listed in the lexicon, so a hit has to be derived, and the source
    // name has to say so.
    EXPECT_EQ("Dictionary+Morph", found.fDict) << c.word;
    EXPECT_EQ(c.phonemes, found.FirstNames()) << c.word;
    // Equality, not overlap: an extra class fails too. FIX is listed as a verb only, so FIXES must
    // not gain Noun, while HOPE is both and HOPES keeps both.
    EXPECT_EQ(c.pos, found.FirstPOS()) << c.word;
  }
}

// Several of these misses mean something only because the lexicon lists the tempting stem: GLAS,
// GAS, SMITH and DO are all there, so a rule that stripped too eagerly would find a reading.
TEST_F(EnglishRules, WordsThatAreNotRegularFormsAreNotFound) {
  const char* cases[] = {
    "GLASS",   // -ss is not a plural: not GLAS + s
    "GASING",  // a single s after a letter other than s or u keeps no stem
    "SMITHING",  // a name stem refused by a rule without names
    "UNDO",    // the rest after a prefix must be at least 3 bytes
    "TION",
  };
  for (const char* word : cases) EXPECT_FALSE(Look(word).fFound) << word;
}

// A is listed with three readings: two determiner ones and a noun one tagged Spelling. Only the
// last may survive before 'S, which is why exactly one homograph is expected.
TEST_F(EnglishRules, PossessiveOfALetterKeepsOnlyTheLetterName) {
  Found letter = Look("A'S");
  ASSERT_TRUE(letter.fFound);
  ASSERT_EQ(1u, letter.fHomographs.size());
  EXPECT_EQ("Stress1 EY z", letter.FirstNames());
  // The letter keeps its Spelling tag and gets no Possessive tag, unlike the ordinary stem JOHN
  // below, which does get one.
  EXPECT_TRUE(letter.fHomographs[0].fTags.find(SLTag::kSpelling));
  EXPECT_FALSE(letter.fHomographs[0].fTags.find(SLTag::kPossessive));

  Found name = Look("JOHN'S");
  ASSERT_TRUE(name.fFound);
  EXPECT_EQ("JH Stress1 AA n z", name.FirstNames());
  EXPECT_TRUE(name.fHomographs[0].fTags.find(SLTag::kPossessive));
  EXPECT_EQ(SLPOSEng::kNounMask, name.FirstPOS());
}

// HAPPINESS is not listed, so the prefix rule succeeds only if its stem goes back through the set
// and reaches the suffix rules.
TEST_F(EnglishRules, InflectedFormsStack) {
  // colours -> colour -> color; unhappiness -> happiness -> happy.
  Found found = Look("UNHAPPINESS");
  ASSERT_TRUE(found.fFound);
  EXPECT_EQ("UNHAPPINESS", found.fText);
  // The stem brings its own primary stress, so the prefix carries Stress2. Each of the two rules
  // adds its own Syll.
  EXPECT_EQ("Stress2 AH n Syll h Stress1 AE p IY Syll n IX s", found.FirstNames());
}

// AMERICAN has only a Name reading. The plain prefix refuses it, and the hyphen is what lets the
// same stem through.
TEST_F(EnglishRules, HyphenatedPrefixKeepsTheHyphenAndAllowsNames) {
  Found reenter = Look("RE-ENTER");
  ASSERT_TRUE(reenter.fFound);
  EXPECT_EQ("RE-ENTER", reenter.fText);
  EXPECT_EQ("r Stress2 IY Syll Stress1 EH n t AX r", reenter.FirstNames());
  // The hyphen is cut off together with the prefix before the stem is asked. The check has to come
  // before the next Look, which appends to the same list.
  EXPECT_EQ("ENTER", fDict->fAsked[fDict->fAsked.size() - 1]);

  EXPECT_FALSE(Look("UNAMERICAN").fFound);
  Found unamerican = Look("UN-AMERICAN");
  ASSERT_TRUE(unamerican.fFound);
  EXPECT_EQ("UN-AMERICAN", unamerican.fText);
}

// In UNTHING the stem has no stress mark at all, so the prefix keeps Stress1; in REUNWALK both
// prefixes drop to Stress2 because WALK holds the primary one. PER has only a schwa and takes no
// stress.
TEST_F(EnglishRules, DerivedReadingsHaveOnePrimaryStress) {
  // A prefix before a stressed stem takes the secondary stress; a weak
  // form (no stress) gives way to the strong one; a stem listed without any
  // stress gets it on its first full vowel, or on a schwa turned full.
  const Reading cases[] = {
    {"UNWALK", "UNWALK", "Stress2 AH n Syll w Stress1 AO k", kOpen},
    {"NONCATS", "NONCATS", "n Stress2 AA n Syll k Stress1 AE t s", kOpen},
    {"DISCREATE", "DISCREATE", "d Stress2 IH s Syll k r IY Stress1 EY t", kOpen},
    {"REUNWALK", "REUNWALK", "r Stress2 IY Syll Stress2 AH n Syll w Stress1 AO k", kOpen},
    {"UNTHING", "UNTHING", "Stress1 AH n Syll TH IH NG", kOpen},
    {"PERWALK", "PERWALK", "p AX r Syll w Stress1 AO k", kOpen},
    {"MUSTS", "MUSTS", "m Stress1 AH s t s", SLPOSEng::kNounMask},
    {"THINGS", "THINGS", "TH Stress1 IH NG z", SLPOSEng::kNounMask},
    {"LES", "LES", "l Stress1 AH z", SLPOSEng::kNounMask},
  };
  for (Reading const& c : cases) {
    Found found = Look(c.word);
    ASSERT_TRUE(found.fFound) << c.word;
    EXPECT_EQ(c.text, found.fText) << c.word;
    EXPECT_EQ(c.phonemes, found.FirstNames()) << c.word;
    // One shared bit is enough here. The prefix rows pass the broad kOpen mask, and a stem need
    // not have every class in it.
    EXPECT_NE(0u, found.fHomographs[0].fPOS & c.pos) << c.word;
  }
  // MUST is listed twice, as m AX s t and as m Stress1 AH s t. A count of one shows that the weak
  // reading was dropped, not merely placed second.
  EXPECT_EQ(1u, Look("MUSTS").fHomographs.size());
}

// Single rules asked directly, with the fixture recording the stems asked.
class EnglishRule : public ::testing::Test {
protected:
  // Rules keep working through a pointer to these traits, so the member is declared ahead of fRule
  // and is destroyed after it.
  SLMorphTraits fTraits{kOpen};
  FixtureDict fDict{EnglishEntries()};

  // Builds the first table row whose affix matches exactly, skipping rows without an affix. The
  // rule belongs to fRule and lives only until the next call. An affix that is not in the table
  // gives null, and callers here use the result unchecked, so they must name a listed one.
  SLDictionary* Rule(const char* affix) {
    for (SLMorphRowEng const& row : SLMorphRulesEng::Rows()) {
      if (row.fAffix && std::string(row.fAffix) == affix) {
        fRule.reset(SLMorphRulesEng::CreateRule(row, &fTraits));
        return fRule.get();
      }
    }
    return nullptr;
  }
  // The recursion is the plain dictionary, not a set, so no other rule can add questions of its
  // own. Clearing first leaves just the stems tried for this word, in order; whether the lookup
  // succeeded is ignored.
  std::vector<std::string> Asked(const char* affix, const char* word) {
    fDict.fAsked.clear();
    LookUp(Rule(affix), word, &fDict);
    return fDict.fAsked;
  }
  std::unique_ptr<SLDictionary> fRule;
};

// Each list ends at the first stem found, so it shows both the order of the attempts and where
// they stop. For RUNNING, RUNNE misses and RUN hits. For TOMATOES neither TOMATOE nor TOMATO is
// listed, so both appear.
TEST_F(EnglishRule, StemsAskedForEachEnding) {
  using V = std::vector<std::string>;
  EXPECT_EQ(V({"CLASS"}), Asked("ES", "CLASSES"));        // never CLASSE
  EXPECT_EQ(V({"BOX"}), Asked("ES", "BOXES"));
  EXPECT_EQ(V({"HOPE"}), Asked("ES", "HOPES"));           // hope + s first
  EXPECT_EQ(V({"TOMATOE", "TOMATO"}), Asked("ES", "TOMATOES"));
  EXPECT_EQ(V({}), Asked("S", "GLASS"));
  EXPECT_EQ(V({"RUNNE", "RUN"}), Asked("ING", "RUNNING"));
  // CALL is found before the double l could be reduced, so CAL is not asked.
  EXPECT_EQ(V({"CALLE", "CALL"}), Asked("ING", "CALLING"));
  EXPECT_EQ(V({"PASSE", "PASS"}), Asked("ING", "PASSING"));
  EXPECT_EQ(V({"SKI"}), Asked("ING", "SKIING"));
  // GAS is listed but must not be asked: only the form with a restored E is tried after this
  // single s.
  EXPECT_EQ(V({"GASE"}), Asked("ING", "GASING"));
  EXPECT_EQ(V({"HAPPY"}), Asked("INESS", "HAPPINESS"));
  // The restored y follows the case of the word, so a lower-case word asks for a lower-case stem.
  EXPECT_EQ(V({"happy"}), Asked("INESS", "happiness"));
  // Removing BLY leaves POSSI, and BLE completes it. The next line reaches the same stem by
  // removing BILITY.
  EXPECT_EQ(V({"POSSIBLE"}), Asked("BLY", "POSSIBLY"));
  EXPECT_EQ(V({"POSSIBLE"}), Asked("BILITY", "POSSIBILITY"));
  EXPECT_EQ(V({"CALAMITY"}), Asked("ITOUS", "CALAMITOUS"));
  // Removing A leaves BACTERI, which takes UM to form the singular.
  EXPECT_EQ(V({"BACTERIUM"}), Asked("A", "BACTERIA"));
  EXPECT_EQ(V({"BASIC"}), Asked("CALLY", "BASICALLY"));
  EXPECT_EQ(V({"ACTE", "ACT"}), Asked("OR", "ACTOR"));
  // The stem asked is the full -ING form, not RUN; in a whole set the ING rule then takes over
  // through recursion.
  EXPECT_EQ(V({"RUNNING"}), Asked("IN'", "RUNNIN'"));
  EXPECT_EQ(V({"PONY"}), Asked("IES", "PONIES"));
  EXPECT_EQ(V({"GOALY", "GOALIE"}), Asked("IES", "GOALIES"));  // then goalie + s
  EXPECT_EQ(V({}), Asked("IES", "TIES"));  // the stem must keep two bytes
  EXPECT_EQ(V({"COLOR"}), Asked("OUR", "COLOUR"));
  EXPECT_EQ(V({"ENTER"}), Asked("RE", "RE-ENTER"));
  EXPECT_EQ(V({"-ENTER"}), Asked("PER", "PER-ENTER"));  // no hyphen for PER
}

// A null builder asks only whether the word is accepted, with no reading collected. The length is
// passed by hand and must equal the byte count, 10 and 6 here.
TEST_F(EnglishRule, SaurRulesNeedSaurInCapitalsBeforeTheEnding) {
  EXPECT_TRUE(Rule("US")->Lookup("DINOSAURUS", 10, nullptr, &fDict));
  EXPECT_FALSE(Rule("US")->Lookup("DINOSaurUS", 10, nullptr, &fDict));
  EXPECT_FALSE(Rule("US")->Lookup("CACTUS", 6, nullptr, &fDict));
}

// Both affixes fit DOGS', and both must lead to DOGS, the only listed word. The rule gets no
// phonemes and no tags of its own, so a Possessive tag can come only from how it treats the affix.
TEST(EnglishApostropheRule, PossessiveOnlyForAnAffixInS) {
  SLMorphTraits traits(kOpen);
  FixtureDict dict({{"DOGS", {{"d Stress1 AO g z", SLPOSEng::kNounMask, {}},
                              {"d Stress1 AA g z", SLPOSEng::kNounMask | SLPOSEng::kVerbMask, {}}}}});
  struct Case {
    const char* affix;
    const char* word;
    bool possessive;
  } cases[] = {{"S'", "DOGS'", true}, {"'", "DOGS'", false}};
  for (Case const& c : cases) {
    SLMorphEng_Apostrophe rule(c.affix, SLMakePhonemes(), &traits, kOpen, kOpen, SLWordTagSet());
    Found found = LookUp(&rule, c.word, &dict);
    ASSERT_TRUE(found.fFound) << c.affix;
    EXPECT_EQ("DOGS", found.fText) << c.affix;
    ASSERT_EQ(2u, found.fHomographs.size()) << c.affix;
    // The tag must be set or absent on both readings, not just the first.
    for (SLHomograph const& h : found.fHomographs) {
      EXPECT_EQ(c.possessive, h.fTags.find(SLTag::kPossessive)) << c.affix;
    }
    EXPECT_EQ("d Stress1 AO g z", found.FirstNames()) << c.affix;  // no phonemes added
  }
}

// Walks the rules through the fFirst and fNext links, so the final comparison fixes their order as
// well as their number.
TEST(EnglishRuleSet, ShortFormHoldsTheSeventeenStemRules) {
  SLMorphRulesEng reduced(true);
  std::vector<std::string> affixes;
  for (SLDictionary* rule = reduced.fFirst; rule != nullptr; rule = rule->fNext) {
    // The cast proves that each link is a plain affix rule before fAffix is read; the two casts
    // after it rule out prefix and British rules.
    auto* morph = dynamic_cast<SLMorph*>(rule);
    ASSERT_NE(nullptr, morph);
    EXPECT_EQ(nullptr, dynamic_cast<SLPrefixMorphEng*>(rule));
    EXPECT_EQ(nullptr, dynamic_cast<SLMorphEng_Brit*>(rule));
    affixes.push_back(morph->fAffix);
  }
  EXPECT_EQ(std::vector<std::string>({"'S", "S'", "S", "IN'", "ES", "IES", "ING", "-ING", "IZING",
                                      "ER", "IZER", "ED", "'D", "US", "ID", "AL", "A"}),
            affixes);
}

// Rows count from 1 while sRules counts from 0, so row 59 is compared with sRules[58]. The counter
// moves before the early continue, which keeps list and table in step past the group.
TEST(EnglishRuleSet, FullFormFollowsTheTableWithTheTionGroupAtRow59) {
  SLMorphRulesEng full(false);
  int row = 0;
  for (SLDictionary* rule = full.fFirst; rule != nullptr; rule = rule->fNext) {
    ++row;
    SLMorphRowEng const& expected = SLMorphRulesEng::sRules[row - 1];
    if (row == 59) {
      EXPECT_NE(nullptr, dynamic_cast<SLTionRules*>(rule));
      continue;
    }
    auto* morph = dynamic_cast<SLMorph*>(rule);
    ASSERT_NE(nullptr, morph) << row;
    EXPECT_STREQ(expected.fAffix, morph->fAffix) << row;
    // Rows 5 to 21 must be prefix rules and no others may be; the next check does the same for the
    // British rows from 60 on.
    EXPECT_EQ(row >= 5 && row <= 21, dynamic_cast<SLPrefixMorphEng*>(rule) != nullptr) << row;
    EXPECT_EQ(row >= 60, dynamic_cast<SLMorphEng_Brit*>(rule) != nullptr) << row;
  }
  // Catches a list that ends early, which the loop alone would accept: 58 affix rules, the group
  // and 20 British rules make 79.
  EXPECT_EQ(79, row);
}

// PLAY, CREATE, COLOR and HAPPY are all listed, so these misses come from the reduced rule set and
// not from the lexicon. WALKING shows that the set still derives words.
TEST_F(EnglishRules, ShortFormTriesNoPrefixTionOrBritishRule) {
  SLEncyclopedia set;
  FixtureDict* dict = new FixtureDict(EnglishEntries());
  set.PushBack(dict);
  set.PushBack(SLMorphRules::Create(fLocale, true));
  for (const char* word : {"REPLAY", "CREATION", "COLOUR", "HAPPINESS"}) {
    EXPECT_FALSE(LookUpInSet(&set, word).fFound) << word;
  }
  EXPECT_TRUE(LookUpInSet(&set, "WALKING").fFound);
}

// Asks every rule of a set in order, as a set without an index does.
class AskEveryRule : public SLDictionary {
public:
  // Takes ownership of the rules; the destructor deletes them.
  explicit AskEveryRule(SLMorphRules* rules) : fRules(rules) {}
  ~AskEveryRule() override { delete fRules; }
  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary* recursion) override {
    // The qualified name bypasses virtual dispatch, so the base class walk runs instead of the
    // lookup that SLMorphRules would choose itself. A plain call would make the comparison below
    // test a set against itself.
    return fRules->SLEncyclopedia::Lookup(text, length, builder, recursion);
  }
  SLMorphRules* fRules;
};

// Flattens a result into one string, so a single comparison covers text, source, flags and the
// homographs in order. Tags are not included.
std::string Describe(Found const& found) {
  std::string out = (found.fFound ? "found " : "missed ") + found.fText + " [" + found.fDict + "] " +
                    std::to_string(found.fFlags);
  for (SLHomograph const& h : found.fHomographs) out += "; " + Names(h.fPhonemes) + " " + std::to_string(h.fPOS);
  return out;
}

// Builds a second set like the fixture's, with the suffix rules wrapped so that each is asked, and
// demands identical results from both.
TEST_F(EnglishRules, AskingOnlyTheRulesForTheLastLetterFindsWhatAskingEveryRuleFinds) {
  SLEncyclopedia everyRule;
  FixtureDict* dict = new FixtureDict(EnglishEntries());
  everyRule.PushBack(dict);
  everyRule.PushBack(new AskEveryRule(SLMorphRules::Create(fLocale, false)));
  everyRule.PushBack(SLMorphRules::CreateFlat(fLocale, dict, false));
  // The endings include lower-case forms, a bare hyphen and one with a two-byte UTF-8 letter
  // before S, so the last-letter choice also meets bytes outside A to Z.
  const char* endings[] = {"", "S", "ES", "'S", "S'", "ED", "D", "ING", "IN'", "ER", "EST", "LY", "ILY", "NESS",
                           "ION", "ATION", "ABLE", "IBILITY", "ISH", "OUS", "UM", "A", "OR", "OUR", "OURS",
                           "s", "ing", "ed", "ly", "\xC3\x89S", "-"};
  const char* prefixes[] = {"", "UN", "RE", "PRE-", "re"};
  // With 5 prefixes, 31 endings and 3 flag values, each entry gives 1395 comparisons. PRE-, WALK
  // and ING make PRE-WALKING; many other strings are no words at all, and both sets must then miss
  // alike.
  for (Entry const& entry : EnglishEntries()) {
    for (const char* prefix : prefixes) {
      for (const char* ending : endings) {
        const std::string word = std::string(prefix) + entry.fWord + ending;
        for (unsigned flags : {0u, (unsigned)SLToken::kAllCaps, (unsigned)SLToken::kCamelCase}) {
          ASSERT_EQ(Describe(LookUpInSet(&everyRule, word.c_str(), flags)), Describe(Look(word.c_str(), flags)))
              << word << " " << flags;
        }
      }
    }
  }
}

}  // namespace
