// The main dictionary set that SLDictLookup::Create builds over a resource
// folder: [prefix dictionary, suffix rules, flat rules].
#include <gtest/gtest.h>

#include "ObLocale.h"
#include "SLDictLookup.h"
#include "SLFlatMorphRulesEng.h"
#include "SLMorphRulesEng.h"
#include "SLPrefixDict.h"
#include "SLTestDictionaries.h"

namespace {

TEST(MorphDictLookup, MainSetAsksPrefixDictionaryThenSuffixRulesThenNameEndings) {
  SLTestResourceFolder folder;
  // The files must exist before Create reads the folder. PETERSEN carries the name tag and is
  // there for the flat rules, DOG for the suffix rules.
  ASSERT_TRUE(folder.WritePrefixDictionary({
      {"DOG", {{"d Stress1 AO g"}}},
      {"PETERSEN", {{"p Stress1 IY t AX r s EH n", SLPOSEng::kNounMask, {SLTag::kName}}}},
  }));
  ASSERT_TRUE(folder.WriteLetterToSound());
  ObLocale locale = ObLocaleCreate("en_US");
  std::unique_ptr<SLDictLookup> lookup(SLDictLookup::Create(locale));
  ObRelease(locale);
  ASSERT_NE(nullptr, lookup);

  SLEncyclopedia* main = lookup->MainSet();
  std::vector<SLDictionary*> members;
  // The members are chained through fNext, and the chain order is the order in which they are
  // asked.
  for (SLDictionary* d = main->fFirst; d != nullptr; d = d->fNext) members.push_back(d);
  ASSERT_EQ(3u, members.size());
  EXPECT_EQ(lookup->PrefixDictionary(), members[0]);
  EXPECT_NE(nullptr, dynamic_cast<SLMorphRulesEng*>(members[1]));
  auto* flat = dynamic_cast<SLFlatMorphRulesEng*>(members[2]);
  ASSERT_NE(nullptr, flat);
  // The flat rules hold the prefix dictionary themselves, which is why they still work when
  // recursion is off.
  EXPECT_EQ(lookup->PrefixDictionary(), flat->fFlat);

  // DOGS has no entry, so a suffix rule takes off the S, finds DOG through recursion and appends
  // z. PETERSON is answered from the entry PETERSEN with its ending changed, and the token's text
  // becomes PETERSEN.
  struct Case {
    const char* word;
    bool recurse;
    const char* text;  // "" when not found
    const char* reading;
  } cases[] = {
      {"DOGS", true, "DOGS", "Word d Stress1 AO g z"},
      {"UNDOGLIKE", true, "", ""},
      {"DOGS", false, "", ""},  // without recursion a rule finds no stem
      {"PETERSON", false, "PETERSEN", "Word p Stress1 IY t AX r s AX n"},  // flat rules need none
  };
  for (Case const& c : cases) {
    SLTestTokenPtr token(new SLToken(SLToken::kAlpha, 0));
    bool found = SLDictLookup::Lookup(main, c.word, strlen(c.word), token.get(), c.recurse);
    EXPECT_EQ(*c.text != 0, found) << c.word;
    // A miss leaves no reading to compare, so the remaining checks apply to found words only.
    if (!found) continue;
    EXPECT_STREQ("Dictionary+Morph", token->fDict);
    EXPECT_EQ(std::vector<std::string>({c.reading}), SLTestReadings(token.get())) << c.word;
    EXPECT_EQ(c.text, SLTestText(token.get()));
  }
}

}  // namespace
