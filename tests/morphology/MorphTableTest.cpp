// The English rule set as built, checked row by row against the rule table
// written out here independently: class, affix, phonemes, part-of-speech
// sets, tags, hyphen flag, the -tion group and the British endings.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>

#include "MorphFixture.h"
#include "SLMorphEng.h"
#include "SLMorphRulesEng.h"
#include "SLPOSEng.h"
#include "SLPrefixMorphEng.h"
#include "SLTag.h"
#include "SLTionRules.h"

using namespace morphtest;

namespace {

using POS = SLPOSEng;
// The value that OpenClasses() of the built rule set must return. It is written as a number, so
// the expected value does not follow along when the classes in the rule code change.
const unsigned kOpen = 16499;
// The low 31 bits are all set, so a rule with this stem set takes stems of every class those bits
// can express, while kOpen is a narrower set.
const unsigned kAll = 0x7FFFFFFF;
const unsigned N = POS::kNounMask, V = POS::kVerbMask, G = POS::kVingMask, J = POS::kAdjMask,
               R = POS::kAdvMask;

// Shorthand for the tag combinations the table uses. Each one after kName adds one tag to the
// combination before it.
enum Tags { kNone, kName, kNameAbbrev, kNameAbbrevCountable };

// ExpectMorph compares this list with a sorted one and does not sort this side. The tags in each
// case must therefore stand in ascending numeric order, and a new combination has to be listed the
// same way.
std::vector<unsigned short> TagList(Tags tags) {
  switch (tags) {
    case kNone: return {};
    case kName: return {SLTag::kName};
    case kNameAbbrev: return {SLTag::kName, SLTag::kAbbrev};
    case kNameAbbrevCountable: return {SLTag::kName, SLTag::kAbbrev, SLTag::kCommonCountable};
  }
  // Reached only for a value that is none of the enumerators; it keeps every path returning a
  // list.
  return {};
}

// Copies the first fCount entries and sorts them, so the order in which a rule stored its tags
// does not matter. A tag stored twice stays twice and makes the comparison fail.
std::vector<unsigned short> Sorted(SLWordTagSet const& tags) {
  std::vector<unsigned short> list(tags.fTag, tags.fTag + tags.fCount);
  std::sort(list.begin(), list.end());
  return list;
}

// Converts the first fCount phonemes to their names. Unlike the tags they are not sorted, because
// their order is the pronunciation: "Syll n IX s" and "n Syll IX s" must count as different.
std::string PhonemeNames(SLPhonemes const& p) {
  return Names(std::vector<unsigned char>(p.fPhoneme, p.fPhoneme + p.fCount));
}

// One expected rule. The result and stem fields are part-of-speech masks, and shortForm marks the
// rows that must also be present when the rule set is built with true.
struct Row {
  const char* affix;
  // Holds the exact class expected. A type_index can be stored in a table and compared, which a
  // type_info reference in an array of rows could not do as simply.
  std::type_index kind;
  const char* phonemes;
  unsigned result;
  unsigned stem;
  Tags tags;
  bool shortForm;
  // Compared only for rules that are SLPrefixMorphEng; in the other rows the value is not looked
  // at.
  bool hyphen;
};

#define K(c) std::type_index(typeid(c))

// The order is part of the expectation: entry i is compared with member i of the rule chain. A
// rule added in the middle of the set needs its row at the same place, or every later row is
// compared with the wrong rule.
const Row kRows[] = {
    {"'S", K(SLMorphEng_S), "", N, kAll, kNameAbbrev, true, false},
    {"S'", K(SLMorph_Apostrophe), "", kOpen, kOpen, kNameAbbrev, true, false},
    {"S", K(SLMorphEng_S), "", kOpen, kAll, kNameAbbrevCountable, true, false},
    {"IN'", K(SLMorphEng_Elvis), "", kAll, kAll, kNone, true, false},
    {"X", K(SLPrefixMorphEng), "Stress1 EH k s Syll", kOpen, kAll, kNone, false, true},
    {"UN", K(SLPrefixMorphEng), "Stress1 AH n Syll", kOpen, kAll, kNone, false, true},
    {"RE", K(SLPrefixMorphEng), "r Stress1 IY Syll", kOpen, kAll, kNone, false, true},
    {"NON", K(SLPrefixMorphEng), "n Stress1 AA n Syll", kOpen, kAll, kNone, false, true},
    {"A-", K(SLPrefixMorphEng), "AX Syll", G, G, kNone, false, false},
    {"CO-", K(SLPrefixMorphEng), "k Stress1 OW Syll", kOpen, kAll, kNone, false, false},
    {"DIS", K(SLPrefixMorphEng), "d Stress1 IH s Syll", kOpen, kAll, kNone, false, true},
    {"SADO", K(SLPrefixMorphEng), "s Stress1 EY d OW Syll", kOpen, kAll, kNone, false, true},
    {"ENDO", K(SLPrefixMorphEng), "Stress1 EH n d OW Syll", kOpen, kAll, kNone, false, true},
    {"EQUI", K(SLPrefixMorphEng), "Stress1 IY k w IY Syll", kOpen, kAll, kNone, false, true},
    {"EPI", K(SLPrefixMorphEng), "Stress1 EH p IX Syll", kOpen, kAll, kNone, false, true},
    {"HYPO", K(SLPrefixMorphEng), "h Stress1 AY p OW Syll", kOpen, kAll, kNone, false, true},
    {"INTRA", K(SLPrefixMorphEng), "Stress1 IH n t r AX Syll", kOpen, kAll, kNone, false, true},
    {"MESO", K(SLPrefixMorphEng), "m Stress1 EH z IX Syll", kOpen, kAll, kNone, false, true},
    {"PARA", K(SLPrefixMorphEng), "p Stress1 AE r AX Syll", kOpen, kAll, kNone, false, true},
    {"PER", K(SLPrefixMorphEng), "p AX r Syll", kOpen, kAll, kNone, false, false},
    {"DE", K(SLPrefixMorphEng), "d Stress1 IY Syll", kOpen, kAll, kNone, false, true},
    {"ES", K(SLMorphEng_ES), "", kOpen, kAll, kNameAbbrevCountable, true, false},
    {"IES", K(SLMorphEng_IES), "", N, N, kNone, true, false},
    {"INESS", K(SLMorphEng_Y), "Syll n IX s", N, kOpen, kNone, false, false},
    {"LINESS", K(SLMorphEng), "Syll l IY n IX s", N, kOpen, kNone, false, false},
    {"NESS", K(SLMorphEng), "Syll n IX s", N, kOpen, kNone, false, false},
    {"LESS", K(SLMorphEng), "Syll l IX s", J, N | V, kNone, false, false},
    {"FUL", K(SLMorphEng), "Syll f AX l", J, N | V, kNone, false, false},
    {"ING", K(SLMorphEng_E), "Syll IX NG", N | G | J, kOpen, kNone, true, false},
    {"-ING", K(SLMorphEng), "Syll IX NG", N | G | J, kOpen, kNone, true, false},
    {"IZING", K(SLMorphEng_E), "Syll AY z IH NG", N | G | J, kOpen, kNone, true, false},
    {"ER", K(SLMorphEng_E), "Syll AX r", N, kOpen, kNone, true, false},
    {"IZER", K(SLMorphEng_E), "Syll AY z AX r", N, kOpen, kNone, true, false},
    {"ED", K(SLMorphEng_ED), "", V | J, kOpen, kNone, true, false},
    {"'D", K(SLMorphEng_ED), "", V | J, kOpen, kNone, true, false},
    {"IEST", K(SLMorphEng_Y), "Syll IX s t", J, kOpen, kNone, false, false},
    {"LIEST", K(SLMorphEng), "Syll l IY IX s t", J, kOpen, kNone, false, false},
    {"EST", K(SLMorphEng), "Syll IX s t", J, kOpen, kNone, false, false},
    {"IED", K(SLMorphEng_Y), "d", V | J, kOpen, kNone, false, false},
    {"IER", K(SLMorphEng_IER), "Syll AX r", kOpen, kOpen, kNone, false, false},
    {"IMENT", K(SLMorphEng_Y), "Syll m AX n t", N, kOpen, kNone, false, false},
    {"MENT", K(SLMorphEng), "Syll m AX n t", N, kOpen, kNone, false, false},
    {"BLY", K(SLMorphEng_BLY), "IY", R, kOpen, kNone, false, false},
    {"CALLY", K(SLMorphEng_CALLY), "Syll l IY", R, kOpen, kNone, false, false},
    {"LY", K(SLMorphEng), "Syll l IY", R, kOpen, kNone, false, false},
    {"OR", K(SLMorphEng_OR), "Syll AX r", N, kOpen, kNone, false, false},
    {"IZE", K(SLMorphEng_E), "Syll AY z", V, kOpen, kNone, false, false},
    {"IZED", K(SLMorphEng_E), "Syll AY z d", V | J, kOpen, kNone, false, false},
    {"BILITY", K(SLMorphEng_BILITY), "Syll b Stress1 IH l IX t IY", N, J, kNone, false, false},
    {"US", K(SLMorphEng_Saur), "Syll IX s", N, N, kName, true, false},
    {"ID", K(SLMorphEng_Saur), "Syll IH d", J, N, kName, true, false},
    {"AL", K(SLMorphEng), "AX l", J, kOpen, kNone, true, false},
    {"A", K(SLMorphEng_UM), "AX", N, N, kNone, true, false},
    {"ISM", K(SLMorphEng_E), "Syll IX z AX m", N, kOpen, kNone, false, false},
    {"ABLE", K(SLMorphEng_E), "Syll AX b AX l", J, V, kNone, false, false},
    {"ISH", K(SLMorphEng_ISH), "Syll IX SH", J, kOpen, kNone, false, false},
    {"ILY", K(SLMorphEng_ILY), "Syll l IY", R, J, kNone, false, false},
    {"ITOUS", K(SLMorphEng_ITOUS), "", J, N, kNone, false, false},
};

// Rows 60-79: British ending -> American ending.
const std::pair<const char*, const char*> kBritish[] = {
    {"GRAMME", "GRAM"}, {"IL", "ILL"},   {"ELLED", "ELED"}, {"ELLER", "ELER"}, {"ELLING", "ELING"},
    {"BRE", "BER"},     {"CHRE", "CHER"}, {"DRE", "DER"},   {"FRE", "FER"},    {"GRE", "GER"},
    {"PRE", "PER"},     {"TRE", "TER"},  {"VRE", "VER"},    {"YSE", "YZE"},    {"ISE", "IZE"},
    {"CE", "SE"},       {"OUR", "OR"},   {"EXION", "ECTION"}, {"EMENT", "MENT"}, {"OGUE", "OG"},
};

// There is no column for the result, the tags or the class, because the test expects the noun
// mask, no tags and SLMorphEng_Tion for all of these rows. The suffix is paired with the ending
// its stem has, as IPTION with IBE in DESCRIPTION and DESCRIBE.
struct TionRow {
  const char* suffix;
  const char* phonemes;
  const char* stemEnding;
  const char* stemEndingPhonemes;
  unsigned stem;
};

// IZATION stands at rows 3 and 15 and ATION at rows 9 and 16, so a suffix alone does not identify
// a rule; its position does. Longer suffixes such as IZATION and ICATION come ahead of the first
// ATION, and that comes ahead of plain TION.
const TionRow kTion[] = {
    {"ISITION", "IX z Stress1 IH SH IX n", "IRE", "AY AX r", V},
    {"UMPTION", "Stress1 AH m p SH IX n", "UME", "UW m", V},
    {"IZATION", "IX z Stress1 EY SH IX n", "IZE", "AY z", V},
    {"FACTION", "f Stress1 AE k SH IX n", "FY", "f AY", V},
    {"ICATION", "IX k Stress1 EY SH IX n", "Y", "AY", V},
    {"POSITION", "p AX z Stress1 IH SH IX n", "POSE", "p Stress1 OW z", V},
    {"AMATION", "AX m Stress1 EY SH IX n", "AIM", "EY m", V},
    {"IPTION", "Stress1 IH p SH IX n", "IBE", "AY b", V},
    {"ATION", "Stress1 EY SH IX n", "ATE", "EY t", V},
    {"ETION", "Stress1 IY SH IX n", "ETE", "IY t", V},
    {"ITION", "Stress1 IH SH IX n", "ITE", "AY t", V},
    {"OTION", "Stress1 OW SH IX n", "OTE", "OW t", V},
    {"UTION", "Stress1 UW SH IX n", "UTE", "UW t", V},
    {"TION", "SH IX n", "T", "t", V},
    {"IZATION", "IX z Stress1 EY SH IX n", "", "", N | V | J},
    {"ATION", "Stress1 EY SH IX n", "", "", V},
};

// Compares the fields shared by all morph rules. The checks are non-fatal, so one run reports
// every wrong field of a rule, and the caller's SCOPED_TRACE says which row it was. The caller
// must have made sure that rule is not null.
void ExpectMorph(SLMorph const* rule, const char* affix, const char* phonemes, unsigned result,
                 unsigned stem, Tags tags, SLMorphTraits const* traits) {
  // Compares characters; EXPECT_EQ on two C strings would compare their addresses.
  EXPECT_STREQ(affix, rule->fAffix);
  // The length is stored beside the text and must agree with it: for "NESS" it has to be 4.
  EXPECT_EQ(strlen(affix), rule->fAffixLength);
  EXPECT_EQ(phonemes, PhonemeNames(rule->fPhonemes));
  EXPECT_EQ(result, rule->fResult);
  EXPECT_EQ(stem, rule->fStem);
  EXPECT_EQ(TagList(tags), Sorted(rule->fTags));
  // An identity check: the rule must point at the very traits object of its set, and an equal copy
  // would fail.
  EXPECT_EQ(traits, rule->fTraits);
}

// Follows the chain from fFirst through fNext and returns its members in that order. The pointers
// are borrowed: nothing here deletes them, and they must not be used once the set is gone. An
// empty chain gives an empty vector.
std::vector<SLDictionary*> Members(SLEncyclopedia const& set) {
  std::vector<SLDictionary*> members;
  for (SLDictionary* d = set.fFirst; d != nullptr; d = d->fNext) members.push_back(d);
  return members;
}

TEST(EnglishRuleTable, EveryRowOfTheFullFormIsBuiltWithItsConstants) {
  SLMorphRulesEng rules(false);
  std::vector<SLDictionary*> members = Members(rules);
  // 58 rows, one -tion group and 20 British rules make 79 members. The check is fatal because the
  // code below indexes members by these positions.
  ASSERT_EQ(std::size(kRows) + 1 + std::size(kBritish), members.size());
  EXPECT_EQ(kOpen, rules.fTraits.OpenClasses());

  for (size_t i = 0; i < std::size(kRows); ++i) {
    Row const& row = kRows[i];
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << " " << row.affix);
    SLDictionary* rule = members[i];
    // typeid on the object gives its exact class, so a rule built as a base or derived class of
    // the expected one fails here, where a dynamic_cast would let a derived class pass.
    ASSERT_TRUE(std::type_index(typeid(*rule)) == row.kind);
    auto* morph = dynamic_cast<SLMorph*>(rule);
    ASSERT_NE(nullptr, morph);
    ExpectMorph(morph, row.affix, row.phonemes, row.result, row.stem, row.tags, &rules.fTraits);
    if (auto* prefix = dynamic_cast<SLPrefixMorphEng*>(rule)) {
      EXPECT_EQ(row.hyphen, prefix->fHyphen);
    }
  }

  // Index 58 is the 59th member, right after the plain rows. Only its presence and its traits are
  // checked here; the rules inside it are checked in the last test.
  auto* tion = dynamic_cast<SLTionRules*>(members[std::size(kRows)]);
  ASSERT_NE(nullptr, tion) << "row 59";
  EXPECT_EQ(&rules.fTraits, tion->fTraits);

  for (size_t i = 0; i < std::size(kBritish); ++i) {
    SCOPED_TRACE(testing::Message() << "row " << 60 + i << " " << kBritish[i].first);
    auto* brit = dynamic_cast<SLMorphEng_Brit*>(members[std::size(kRows) + 1 + i]);
    ASSERT_NE(nullptr, brit);
    // For a British rule the affix is the British ending, and both class sets are the open
    // classes. The American ending is held separately and compared below.
    ExpectMorph(brit, kBritish[i].first, "", kOpen, kOpen, kNone, &rules.fTraits);
    EXPECT_STREQ(kBritish[i].second, brit->fAmerican);
    EXPECT_EQ(strlen(kBritish[i].second), brit->fAmericanLength);
  }
}

// Filters the same table instead of keeping a second one, so setting shortForm on a row is all it
// takes to expect that rule in both forms.
TEST(EnglishRuleTable, ShortFormKeepsTheMarkedRowsInTableOrder) {
  SLMorphRulesEng rules(true);
  std::vector<SLDictionary*> members = Members(rules);
  std::vector<Row const*> expected;
  for (Row const& row : kRows) {
    if (row.shortForm) expected.push_back(&row);
  }
  // 17 rows are marked. Since the sizes must match and each member must have its row's class, this
  // also shows that the short form has neither the -tion group nor the British rules.
  ASSERT_EQ(expected.size(), members.size());
  for (size_t i = 0; i < members.size(); ++i) {
    SCOPED_TRACE(expected[i]->affix);
    ASSERT_TRUE(std::type_index(typeid(*members[i])) == expected[i]->kind);
    auto* morph = dynamic_cast<SLMorph*>(members[i]);
    ASSERT_NE(nullptr, morph);
    ExpectMorph(morph, expected[i]->affix, expected[i]->phonemes, expected[i]->result,
                expected[i]->stem, expected[i]->tags, &rules.fTraits);
  }
}

TEST(EnglishRuleTable, TionGroupHoldsItsSixteenRulesThenTheBritishSpelling) {
  // Declared before the rules because they keep its address; locals are destroyed in reverse
  // order, so the traits outlive them.
  SLMorphTraits traits(kOpen);
  SLTionRules rules(&traits);
  std::vector<SLDictionary*> members = Members(rules);
  ASSERT_EQ(std::size(kTion) + 1, members.size());
  for (size_t i = 0; i < std::size(kTion); ++i) {
    TionRow const& row = kTion[i];
    SCOPED_TRACE(testing::Message() << "-tion row " << i + 1 << " " << row.suffix);
    auto* rule = dynamic_cast<SLMorphEng_Tion*>(members[i]);
    ASSERT_NE(nullptr, rule);
    ExpectMorph(rule, row.suffix, row.phonemes, N, row.stem, kNone, &traits);
    EXPECT_STREQ(row.stemEnding, rule->fStemEnding);
    EXPECT_EQ(strlen(row.stemEnding), rule->fStemEndingLength);
    EXPECT_EQ(row.stemEndingPhonemes, PhonemeNames(rule->fStemEndingPhonemes));
    // The flag has to follow from the phonemes: true for ATION with "Stress1 EY SH IX n", false
    // for TION with "SH IX n", the one row without a primary stress.
    EXPECT_EQ(std::string(row.phonemes).find("Stress1") != std::string::npos, rule->fStressed);
  }
  // The 17th member, after the sixteen rows; the fatal size check above guarantees that the list
  // is not empty.
  auto* brit = dynamic_cast<SLMorphEng_Brit*>(members.back());
  ASSERT_NE(nullptr, brit);
  ExpectMorph(brit, "ISATION", "", kOpen, kOpen, kNone, &traits);
  EXPECT_STREQ("IZATION", brit->fAmerican);
}

}  // namespace
