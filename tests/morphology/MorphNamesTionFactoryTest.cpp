// Name endings and the flat rule set, the -tion gate, the factories and the
// character locale of the rules.
#include <gtest/gtest.h>

#include "MorphFixture.h"
#include "ObLocale.h"
#include "SLFlatMorphRulesEng.h"
#include "SLMorphRules.h"
#include "SLMorphRulesEng.h"
#include "SLMorphTraits.h"
#include "SLPOSEng.h"
#include "SLTag.h"
#include "SLTionRules.h"

using namespace morphtest;

namespace {

const unsigned kOpen = 16499;

TEST(NameEnding, OtherVowelsBeforeFinalNAreTriedForListedNames) {
  FixtureDict dict(EnglishEntries());
  SLMorphEng_NameEnding rule;
  struct Case {
    const char* word;
    const char* text;      // the variant found, as listed
    const char* phonemes;  // "" when not found
  } cases[] = {
    {"PETERSON", "PETERSEN", "p Stress1 IY t AX r s AX n"},  // O: A, then E
    {"PETERSIN", "PETERSEN", "p Stress1 IY t AX r s IX n"},  // I: E first
    {"JOHNSTAN", "JOHNSTON", "JH Stress1 AA n s t AX n"},  // -stan read as the listed -ston
    {"JOHNSTEN", "JOHNSTON", "JH Stress1 AA n s t IX n"},  // E: I, A, then O; the vowel becomes IX
    {"WILSAN", "WILSON", "w Stress1 IH l s AX n"},        // only the Name reading is kept
    {"WINSTAN", "", ""},     // WINSTON is listed only as a common word
    {"Peterson", "", ""},    // the final byte must be a capital N
    {"PETERSUN", "", ""},    // U is not one of the vowels
    {"PETERXON", "", ""},    // X is not one of D, L, N, S, T
    {"SON", "", ""},         // too short
  };
  for (Case const& c : cases) {
    dict.fAsked.clear();
    Found found = LookUp(&rule, c.word, &dict);
    EXPECT_EQ(*c.text != 0, found.fFound) << c.word;
    if (!found.fFound) continue;
    EXPECT_EQ(c.text, found.fText) << c.word;
    EXPECT_EQ(c.phonemes, found.FirstNames()) << c.word;
    ASSERT_EQ(1u, found.fHomographs.size()) << c.word;
    EXPECT_TRUE(found.fHomographs[0].fTags.find(SLTag::kName)) << c.word;
    EXPECT_EQ("Dictionary+Morph", found.fDict);
  }
  dict.fAsked.clear();
  LookUp(&rule, "WINSTAN", &dict);
  EXPECT_EQ(std::vector<std::string>({"WINSTON", "WINSTEN", "WINSTIN"}), dict.fAsked);
}

TEST(NameEnding, FlatSetAsksTheFlatDictionaryNotTheRecursion) {
  FixtureDict flat(EnglishEntries());
  FixtureDict other({});
  SLFlatMorphRulesEng rules(&flat, false);
  Found found = LookUp(&rules, "PETERSON", &other);
  EXPECT_TRUE(found.fFound);
  EXPECT_TRUE(other.fAsked.empty());

  SLFlatMorphRulesEng reduced(&flat, true);
  EXPECT_EQ(nullptr, reduced.fFirst);
  EXPECT_FALSE(LookUp(&reduced, "PETERSON", &other).fFound);
  SLFlatMorphRulesEng noFlat(nullptr, false);
  EXPECT_FALSE(LookUp(&noFlat, "PETERSON", &flat).fFound);
}

TEST(TionRules, OnlyWordsOfFiveBytesOrMoreEndingInTionAreOffered) {
  SLMorphTraits traits(kOpen);
  SLTionRules rules(&traits);
  FixtureDict dict({});
  struct Case {
    const char* word;
    bool offered;
  } cases[] = {{"NATION", true}, {"nation", true}, {"XTION", true},
               {"TION", false},  {"NATIONS", false}, {"NOTION'", false}};
  for (Case const& c : cases) {
    dict.fAsked.clear();
    EXPECT_FALSE(LookUp(&rules, c.word, &dict).fFound);
    EXPECT_EQ(c.offered, !dict.fAsked.empty()) << c.word;
  }
  dict.fAsked.clear();
  LookUp(&rules, "NATION", &dict);
  // ATION (stem n + ATE), TION (NA + T), then ATION without a stem ending.
  EXPECT_EQ(std::vector<std::string>({"NATE", "NAT", "N"}), dict.fAsked);
}

TEST(TionRules, StemEndingPhonemesMustMatchAndTheBritishFormIsTried) {
  SLMorphTraits traits(kOpen);
  SLTionRules rules(&traits);
  // A CREATE whose reading does not end in EY t is not an -ation stem for row 9.
  FixtureDict odd({{"CREATE", {{"k r IY Stress1 EY d", SLPOSEng::kVerbMask, {}}}},
                   {"MODERNIZATION", {{"m AA d AX r n IX z Stress1 EY SH IX n", SLPOSEng::kNounMask, {}}}}});
  EXPECT_FALSE(LookUp(&rules, "CREATION", &odd).fFound);
  Found british = LookUp(&rules, "MODERNISATION", &odd);
  ASSERT_TRUE(british.fFound);
  EXPECT_EQ("MODERNIZATION", british.fText);
}

TEST(MorphFactories, OtherLanguagesAreRefusedWithAMessage) {
  ObLocale french = ObLocaleCreate("fr_FR");
  FixtureDict dict({});
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, SLMorphRules::Create(french, false));
  EXPECT_EQ("SLMorphRules::Create unable to handle this locale.\n", testing::internal::GetCapturedStderr());
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, SLMorphRules::CreateFlat(french, &dict, false));
  EXPECT_EQ("SLMorphRules::CreateFlat unable to handle this locale.\n",
            testing::internal::GetCapturedStderr());
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, SLMorphRules::Create(nullptr, true));
  EXPECT_EQ("SLMorphRules::Create unable to handle this locale.\n", testing::internal::GetCapturedStderr());
  ObRelease(french);

  ObLocale english = ObLocaleCreate("en_GB");
  std::unique_ptr<SLMorphRules> rules(SLMorphRules::Create(english, true));
  std::unique_ptr<SLFlatMorphRules> flat(SLMorphRules::CreateFlat(english, &dict, false));
  EXPECT_NE(nullptr, dynamic_cast<SLMorphRulesEng*>(rules.get()));
  EXPECT_NE(nullptr, dynamic_cast<SLFlatMorphRulesEng*>(flat.get()));
  EXPECT_EQ(&dict, flat->fFlat);
  ObRelease(english);
}

TEST(MorphTraits, LettersAndCaseWorkWithAndWithoutTheLocale) {
  // "C.UTF-8" stands in for an installed locale where en_US.UTF-8 is missing.
  for (const char* name : {"en_US.UTF-8", "C.UTF-8", "xx_NOWHERE.UTF-8", (const char*)nullptr}) {
    SLMorphTraits traits(kOpen, name);
    SCOPED_TRACE(name ? name : "(null)");
    EXPECT_EQ(kOpen, traits.OpenClasses());
    EXPECT_TRUE(traits.IsUpper('A'));
    EXPECT_FALSE(traits.IsUpper('a'));
    EXPECT_TRUE(traits.IsLower('z'));
    EXPECT_FALSE(traits.IsUpper('\xC3'));
    EXPECT_FALSE(traits.IsLower('\xE9'));
    EXPECT_FALSE(traits.IsUpper('1'));
    EXPECT_EQ('Y', traits.InCaseOf('I', 'Y'));
    EXPECT_EQ('y', traits.InCaseOf('i', 'Y'));
    EXPECT_EQ('y', traits.InCaseOf('\'', 'Y'));
    EXPECT_TRUE(traits.EqualIgnoringCase("dOgS", "DOGS", 4));
    EXPECT_FALSE(traits.EqualIgnoringCase("D\xC3\xA9", "D\xC3\x89", 3));
    EXPECT_FALSE(traits.EqualIgnoringCase(std::string("A\0B", 3).data(), "A B", 3));
  }
  EXPECT_FALSE(SLMorphTraits(kOpen, "xx_NOWHERE.UTF-8").HasLocale());
}

TEST(MorphTraits, RulesWorkWhenTheLocaleIsMissing) {
  SLMorphRulesEng rules(false, "xx_NOWHERE.UTF-8");
  ASSERT_FALSE(rules.fTraits.HasLocale());
  FixtureDict dict(EnglishEntries());
  SLEncyclopedia set;
  // The set is borrowed: the rules stay owned by `rules`.
  struct Borrow : SLDictionary {
    SLDictionary* fTarget;
    explicit Borrow(SLDictionary* target) : fTarget(target) {}
    bool Lookup(const char* t, unsigned long n, SLWordBuilder* b, SLDictionary* r) override {
      return fTarget->Lookup(t, n, b, r);
    }
  };
  set.PushBack(new Borrow(&dict));
  set.PushBack(new Borrow(&rules));
  EXPECT_EQ("h Stress1 AE p IY Syll n IX s", LookUpInSet(&set, "HAPPINESS").FirstNames());
  EXPECT_EQ("DOGs", LookUpInSet(&set, "DOGs").fText);
  EXPECT_EQ("k r IY Stress1 EY SH IX n", LookUpInSet(&set, "CREATION").FirstNames());
}

}  // namespace
