// Readings of particular entries of the committed English dictionary: the
// homographs told apart by part of speech, abbreviations, acronyms, letters
// and the keys that library code asks for by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SLPOSEng.h"
#include "SLTag.h"
#include "SLTestEnglishDictionary.h"

namespace {

// Whole readings, as "phonemes / parts of speech / tags" in order.
struct Entry {
  const char* fWord;
  const char* fReadings;
};

const Entry kEntries[] = {
    {"RECORD", "Word r Stress1 EH k AX r d / Noun|Adj /; Word r AX k Stress1 AO r d / Verb /"},
    {"PRESENT", "Word p r Stress1 EH z AX n t / Noun|Adj|Adv /; Word p r IY z Stress1 EH n t / Verb /"},
    {"READ", "Word r Stress1 IY d / Noun|Verb /; Word r Stress1 EH d / Verb|Vpast|Adj /"},
    {"LIVE", "Word l Stress1 AY v / Adj|Adv /; Word l Stress1 IH v / Verb /"},
    {"WOUND", "Word w Stress1 UW n d / Noun|Verb /; Word w Stress1 AW n d / Verb|Vpast|Adj /"},
    // Bowing the head before the violinist's bowing; a rip is a noun as well as a teardrop.
    {"BOWING", "Word b Stress1 AW IX NG / Noun|Adj /; Word b Stress1 OW IX NG / Noun|Adj /"},
    {"TEAR", "Word t Stress1 EH r / Noun|Verb /; Word t Stress1 IH r / Noun /"},
    {"EAR", "Word Stress1 IH r / Noun /"},
    {"SKIER", "Word s k Stress1 IY AX r / Noun /"},
    {"THIRTY", "Word TH Stress1 AX r t IY / Noun|Adj|Quant /"},
    // Noun and verb that differ in stress only.
    {"INCREASE", "Word Stress1 IH n k r Stress2 IY s / Noun /; Word Stress2 IH n k r Stress1 IY s / Verb /"},
    {"DIGEST", "Word d Stress1 AY JH EH s t / Noun /; Word d AY JH Stress1 EH s t / Verb /"},
    {"SURVEY", "Word s Stress1 AX r v Stress2 EY / Noun /; Word s AX r v Stress1 EY / Verb /"},
    {"REFUSE", "Word r AX f y Stress1 UW z / Verb /; Word r Stress1 EH f y Stress2 UW s / Noun /"},
    {"NASA", "Word n Stress1 AE s AX / Noun / AllCaps"},
    // An initialism that is also a word keeps the word first.
    {"LED", "Word l Stress1 EH d / Verb|Vpast|Adj /; Word Stress2 EH l Stress2 IY d Stress1 IY / Noun / AllCaps"},
    {"FBI", "Word Stress2 EH f b Stress2 IY Stress1 AY / Noun / AllCaps"},
    {"OH~", "Word Stress1 OW / Noun|Adj / Spelling"},
    {"DOT~", "Word d Stress1 AA t / Noun /"},
    {"MAC~", "Word m AX k / Noun /"},
    {"'N'", "Word AX n / CConj /"},
    // A word whose source marks no stress on any reading still gets one primary stress.
    {"MURMANSK", "Word m AX r m Stress1 AE n s k / Noun / Name"},
    {"OLMERT", "Word Stress1 OW l m AX r t / Noun / Name"},
    {"W", "Word d Stress1 AH b AX l y UW / Noun / Spelling"},
};

TEST(LexiconEntries, ReadingsInPreferenceOrder) {
  for (const Entry& e : kEntries) {
    SLTestTokenPtr t = SLTestEnglishWord(e.fWord);
    ASSERT_TRUE(t) << e.fWord << " is not listed";
    std::string got = SLTestDescribe(t.get());
    // Further readings (variants) may follow the listed ones.
    EXPECT_EQ(got.substr(0, std::string(e.fReadings).size()), e.fReadings) << e.fWord << ": " << got;
  }
}

TEST(LexiconEntries, DoctorIsTheTitleReadingOfDR) {
  SLTestTokenPtr t = SLTestEnglishWord("DR.");
  ASSERT_TRUE(t);
  ASSERT_EQ(t->fHomograph.size(), 2u) << SLTestDescribe(t.get());
  EXPECT_EQ(SLTestDescribe(t.get()),
            "Word d Stress1 AA k t AX r / Noun / Abbrev Titular Doctor; "
            "Word d r Stress1 AY v / Noun / Abbrev !Titular Drive StreetAddress");
  EXPECT_STREQ(t->fDict, "Dictionary");
}

TEST(LexiconEntries, RecordsStressDiffersBetweenNounAndVerb) {
  SLTestTokenPtr t = SLTestEnglishWord("RECORD");
  ASSERT_TRUE(t);
  ASSERT_GE(t->fHomograph.size(), 2u);
  EXPECT_EQ(t->fHomograph[0]->fPOS & SLPOSEng::kNounMask, SLPOSEng::kNounMask);
  EXPECT_EQ(t->fHomograph[1]->fPOS & SLPOSEng::kVerbMask, SLPOSEng::kVerbMask);
  EXPECT_NE(t->fHomograph[0]->fPhonemes, t->fHomograph[1]->fPhonemes);
}

// Acronyms read as words versus initialisms read as their letters.
TEST(LexiconEntries, AcronymsAsWordsInitialismsAsLetters) {
  struct Case { const char* fWord; bool fSpelled; };
  const Case cases[] = {{"NASA", false}, {"NATO", false}, {"ASCII", false}, {"GIF", false},
                        {"AIDS", false}, {"FBI", true},   {"TV", true},     {"USA", true},
                        {"CIA", true},   {"IBM", true}};
  for (const Case& c : cases) {
    SLTestTokenPtr t = SLTestEnglishWord(c.fWord);
    ASSERT_TRUE(t) << c.fWord;
    int caps = SLTestFindTag(t.get(), SLTag::kAllCaps);
    ASSERT_GE(caps, 0) << c.fWord << ": " << SLTestDescribe(t.get());
    const std::vector<unsigned char>& p = t->fHomograph[(size_t)caps]->fPhonemes;
    // Spelled forms carry one stress mark per letter (Stress2 ... Stress1).
    size_t marks = 0;
    for (unsigned char code : p) marks += code == SLPhonEng::kStress1 || code == SLPhonEng::kStress2;
    EXPECT_EQ(marks == std::string(c.fWord).size(), c.fSpelled) << c.fWord << ": " << SLTestDescribe(t.get());
  }
}

TEST(LexiconEntries, EveryLetterHasASpellingReading) {
  for (char c = 'A'; c <= 'Z'; ++c) {
    SLTestTokenPtr t = SLTestEnglishWord(std::string(1, c));
    ASSERT_TRUE(t) << c;
    int spelling = SLTestFindTag(t.get(), SLTag::kSpelling);
    ASSERT_GE(spelling, 0) << c << ": " << SLTestDescribe(t.get());
    EXPECT_EQ(t->fHomograph[(size_t)spelling]->fPOS, SLPOSEng::kNounMask) << c;
    bool regular = c == 'A' || c == 'I' || c == 'O';
    EXPECT_EQ(SLTestHasTag(t->fHomograph[0], SLTag::kRegularPron), regular) << c << ": " << SLTestDescribe(t.get());
  }
}

// Keys that library code names, with their expected phonemes (first reading).
TEST(LexiconEntries, KeysTheCodeAsksFor) {
  const Entry cases[] = {
      {"A~", "Word Stress1 EY"},          {"E~", "Word Stress1 IY"},
      {"O~", "Word Stress1 OW"},          {"N~", "Word Stress1 EH n"},
      {"EN~", "Word Stress1 EH n"},       {"METER~", "Word m Stress1 IY t AX r"},
      {"METERS~", "Word m Stress1 IY t AX r z"}, {"ALT~", "Word Stress1 AO l t"},
      {"BIZ~", "Word b Stress1 IH z"},    {"COMP~", "Word k Stress1 AA m p"},
      {"COOP~", "Word k OW Stress2 AA p"}, {"GNU~", "Word g n Stress1 UW"},
      {"GOV~", "Word g Stress1 AH v"},    {"K12~", "Word k Stress2 EY t w Stress1 EH l v"},
      {"ME~", "Word m Stress1 IY"},       {"MIL~", "Word m Stress1 IH l"},
      {"MISC~", "Word m Stress1 IH s k"}, {"MY~", "Word m Stress1 AY"},
      {"REC~", "Word r Stress1 EH k"},    {"SCI~", "Word s Stress1 AY"},
      {"SOC~", "Word s Stress1 OW SH"},
  };
  for (const Entry& e : cases) {
    SLTestTokenPtr t = SLTestEnglishWord(e.fWord);
    ASSERT_TRUE(t) << e.fWord << " is not listed";
    EXPECT_EQ(SLTestPhonemeNames(t->fHomograph[0]->fPhonemes), e.fReadings) << e.fWord;
  }
  for (const char* word : {"A.M.", "P.M.", "NO.", "VS.", "U.S.", "U.K.", "D.C.", "E.G.", "I.E."})
    EXPECT_TRUE(SLTestEnglishWord(word)) << word << " is not listed";
}

// Short inflected forms are looked up in the dictionary alone when written
// in capitals, so they must be listed rather than derived.
TEST(LexiconEntries, ShortInflectedFormsAreListed) {
  for (const char* word : {"CATS", "DOGS", "RAN", "GOES", "HE'S", "ITS", "WENT", "SAID", "DID"})
    EXPECT_TRUE(SLTestEnglishWord(word)) << word;
}

struct PartOfSpeech {
  const char* fWord;
  unsigned int fMask;  // some reading has all of these
};

TEST(LexiconEntries, PartsOfSpeechTheRulesRelyOn) {
  const PartOfSpeech cases[] = {
      {"OF", SLPOSEng::kPrepMask},   {"PER", SLPOSEng::kPrepMask},  {"UP", SLPOSEng::kPrepMask},
      {"DOWN", SLPOSEng::kPrepMask}, {"OUT", SLPOSEng::kPrepMask},  {"OFF", SLPOSEng::kPrepMask},
      {"OVER", SLPOSEng::kPrepMask}, {"BACK", SLPOSEng::kPrepMask}, {"TO", SLPOSEng::kInfMask},
      {"FIFTY", SLPOSEng::kNounMask | SLPOSEng::kAdjMask | SLPOSEng::kQuantMask},
      {"NINE", SLPOSEng::kNounMask | SLPOSEng::kAdjMask | SLPOSEng::kQuantMask},
      {"HUNDRED", SLPOSEng::kNounMask | SLPOSEng::kAdjMask | SLPOSEng::kQuantMask},
      {"FIFTH", SLPOSEng::kAdjMask},
      {"DON'T", SLPOSEng::kContrMask | SLPOSEng::kVauxMask},
      {"RAN", SLPOSEng::kVerbMask | SLPOSEng::kVpastMask},
      {"WALKING", SLPOSEng::kVerbMask | SLPOSEng::kVingMask},
      {"THE", SLPOSEng::kDetMask},
  };
  for (const PartOfSpeech& c : cases) {
    SLTestTokenPtr t = SLTestEnglishWord(c.fWord);
    ASSERT_TRUE(t) << c.fWord;
    bool found = false;
    for (const SLHomograph* h : t->fHomograph) found = found || (h->fPOS & c.fMask) == c.fMask;
    EXPECT_TRUE(found) << c.fWord << " lacks " << SLTestPOSNames(c.fMask) << ": " << SLTestDescribe(t.get());
  }
}

// A sample across the alphabet of the stress-marked open dictionary, with
// its secondary stress.
TEST(LexiconEntries, HoldsTheStressMarkedOpenDictionary) {
  const Entry cases[] = {
      {"AARDVARK", "Word Stress1 AA r d v Stress2 AA r k"},
      {"INFORMATION", "Word Stress2 IH n f AX r m Stress1 EY SH IX n"},
      {"ZYGOTE", "Word z Stress1 AY g OW t"},
      {"QUIXOTIC", "Word k w IX k s Stress1 AA t IX k"},
  };
  for (const Entry& e : cases) {
    SLTestTokenPtr t = SLTestEnglishWord(e.fWord);
    ASSERT_TRUE(t) << e.fWord;
    EXPECT_EQ(SLTestPhonemeNames(t->fHomograph[0]->fPhonemes), e.fReadings) << e.fWord;
  }
}

}  // namespace
