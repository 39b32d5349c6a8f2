// Reading the lexicon build's word sets and the proper-name word list, and
// the fixed split of the words.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "CartLexicon.h"
#include "CartTestWords.h"

namespace {

// Writes a small input file for the reader under test and returns its path. The process id in the
// name keeps test processes that run at the same time from overwriting each other's files; the
// caller unlinks the file.
std::string WriteTemp(const char* name, const std::string& text) {
  std::string path = std::string(::testing::TempDir()) + "/cart_" + name + "_" + std::to_string(getpid());
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file, so a reader can open it as soon as the path is returned.
  std::ofstream(path) << text;
  return path;
}

// Each data row ends up in exactly one count: 4 kept + 2 flags + 1 spelling + 1 phones = 8 read,
// and the header line counts nowhere. The row for 'bout has both a flag and an apostrophe but
// counts only under flags, which leaves the one-letter x as the single bad spelling; odd fails
// because Comma has no label.
TEST(CartLexicon, KeepsPlainWordsAndCountsTheRest) {
  const std::string path = WriteTemp("wordsets",
                                     "# word\tset\tphonemes\tflags\n"
                                     "aaron\tname\tStress1 EH r AX n\n"
                                     "abbey\tboth\tStress1 AE b IY\t\n"
                                     "bird\tgeneral\tb Stress1 ER d\n"
                                     "zywicki\tnone\tz IX w Stress1 IH k IY\n"
                                     "cia\tname\ts IY AY Stress1 EY\tallcaps,spelled\n"
                                     "'bout\tnone\tb Stress1 AW t\tnonalpha\n"
                                     "x\tgeneral\tStress1 EH k s\n"
                                     "odd\tgeneral\tStress1 AA d Comma\n");
  std::vector<cart::Word> words;
  cart::LexiconStats stats;
  std::string error;
  ASSERT_TRUE(cart::ReadLexicon(path, &words, &stats, &error)) << error;
  unlink(path.c_str());
  EXPECT_EQ(stats.read, 8);
  EXPECT_EQ(stats.skippedFlags, 2);
  EXPECT_EQ(stats.skippedSpelling, 1);
  EXPECT_EQ(stats.skippedPhones, 1);
  ASSERT_EQ(words.size(), 4u);
  const struct {
    const char* spelling;
    cart::WordClass cls;
    const char* labels;
  } expected[] = {{"aaron", cart::WordClass::kName, "EH1 r AX n"},
                  {"abbey", cart::WordClass::kBoth, "AE1 b IY"},
                  {"bird", cart::WordClass::kGeneral, "b AX1 r d"},
                  {"zywicki", cart::WordClass::kNone, "z IX w IH1 k IY"}};
  // The words come back in file order, so each one is checked against the entry at the same index.
  for (size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i].spelling, expected[i].spelling);
    EXPECT_EQ(words[i].cls, expected[i].cls) << words[i].spelling;
    EXPECT_EQ(carttest::Names(words[i].labels), expected[i].labels) << words[i].spelling;
  }

  std::set<std::string> names;
  // Names are lower-cased as they are read, so Abbey and abbey merge and five lines give four
  // names.
  const std::string list = WriteTemp("names", "Aaron\nabbey\nAbbey\nZywicki's\nMcDonald\n");
  ASSERT_TRUE(cart::ReadProperNames(list, &names, &error)) << error;
  unlink(list.c_str());
  EXPECT_EQ(names, (std::set<std::string>{"aaron", "abbey", "zywicki's", "mcdonald"}));
  // Marking needs the whole spelling to match: the list holds zywicki's, not zywicki, so that word
  // stays unmarked and falls to the dictionary's names below.
  cart::MarkProperNames(names, &words);
  // General trees: lower-case use; the list's names: the name trees' own
  // words, learnt kListNameCopies times over every other word; surnames the list
  // lacks: the dictionary's names.
  const struct {
    bool general, name;
    int nameCopies;
    bool dictionaryName;
  } sets[] = {{false, true, cart::kListNameCopies, false},
              {true, true, cart::kListNameCopies, false},
              {true, false, 1, false},
              {false, false, 1, true}};
  for (size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(cart::InGeneralSet(words[i]), sets[i].general) << words[i].spelling;
    EXPECT_EQ(cart::InNameSet(words[i]), sets[i].name) << words[i].spelling;
    EXPECT_EQ(cart::NameTreeCopies(words[i]), sets[i].nameCopies) << words[i].spelling;
    EXPECT_EQ(cart::InDictionaryNameSet(words[i]), sets[i].dictionaryName) << words[i].spelling;
    // IsName is the union of the two name sets, so bird, which is in neither, is the one word here
    // that is not a name.
    EXPECT_EQ(cart::IsName(words[i]), sets[i].name || sets[i].dictionaryName) << words[i].spelling;
  }
}

// Unlike a word that is skipped and counted, a line that lacks its fields or names an unknown set
// makes the whole read fail.
TEST(CartLexicon, ReportsUnreadableAndMalformedFiles) {
  std::vector<cart::Word> words;
  cart::LexiconStats stats;
  std::string error;
  EXPECT_FALSE(cart::ReadLexicon("/nonexistent/wordsets.txt", &words, &stats, &error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
  const std::string path = WriteTemp("bad", "good\tgeneral\tg Stress1 UH d\nbad line\n");
  EXPECT_FALSE(cart::ReadLexicon(path, &words, &stats, &error));
  unlink(path.c_str());
  EXPECT_NE(error.find(":2:"), std::string::npos) << error;
  const std::string unknownSet = WriteTemp("set", "good\tcommon\tg Stress1 UH d\n");
  EXPECT_FALSE(cart::ReadLexicon(unknownSet, &words, &stats, &error));
  unlink(unknownSet.c_str());
  std::set<std::string> names;
  EXPECT_FALSE(cart::ReadProperNames("/nonexistent/words", &names, &error));
}

TEST(CartLexicon, UnlabelledWordsArePlainWordsTheLexiconLacks) {
  const std::string list = WriteTemp("unlabelled",
                                     "blorp\nBlorp\nbird\nzorps\nzorp's\nx\nblorp\ncaf\xc3\xa9\nquuxes\n"
                                     "Smith\nKowalczyk\nMcDonald\nBIRD\nBird\nZebrowski\r\n");  // a line in CR LF
  std::vector<std::string> words, names;
  std::string error;
  ASSERT_TRUE(cart::ReadUnlabelledWords(list, {"bird"}, cart::Written::kLowerCase, &words, &error)) << error;
  // The same list read for capitalised words: blorp is in both results because the list has both
  // forms. Known words are compared in lower case, so smith drops Smith, while McDonald goes for
  // its inner capital. The CR is stripped from Zebrowski.
  ASSERT_TRUE(cart::ReadUnlabelledWords(list, {"bird", "smith"}, cart::Written::kCapitalised, &names, &error))
      << error;
  unlink(list.c_str());
  EXPECT_EQ(words, (std::vector<std::string>{"blorp", "zorps", "quuxes"}));
  EXPECT_EQ(names, (std::vector<std::string>{"blorp", "kowalczyk", "zebrowski"}));
  EXPECT_FALSE(cart::ReadUnlabelledWords("/nonexistent/words", {}, cart::Written::kLowerCase, &words, &error));
  EXPECT_NE(error.find("/nonexistent/words"), std::string::npos) << error;
}

TEST(CartLexicon, SplitIsFixedByTheSpelling) {
  // CRC-32 of "123456789" is the standard check value.
  EXPECT_EQ(cart::Crc32("123456789"), 0xCBF43926u);
  // The inversions before and after the CRC cancel out when there are no bytes between them.
  EXPECT_EQ(cart::Crc32(""), 0u);
  // About a tenth of the words in each slice, no word in two.
  int test = 0, prune = 0, tune = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const std::string w = "w" + std::to_string(i);
    // The three answers add up as 0 or 1 each, so a sum above 1 means that a word fell into two
    // slices.
    const int slices = cart::IsTestWord(w) + cart::IsPruneWord(w) + cart::IsTuneWord(w);
    EXPECT_LE(slices, 1) << w;
    test += cart::IsTestWord(w);
    prune += cart::IsPruneWord(w);
    tune += cart::IsTuneWord(w);
  }
  // With n = 20000 each slice must hold between 1600 and 2400 words, both ends excluded. The split
  // depends on the spelling alone, so the counts are the same on every run.
  for (int slice : {test, prune, tune}) {
    EXPECT_GT(slice, n / 10 - n / 50);
    EXPECT_LT(slice, n / 10 + n / 50);
  }
}

}  // namespace
