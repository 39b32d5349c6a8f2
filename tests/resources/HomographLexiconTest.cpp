// The dictionary's readings of the homographs of the homograph sentences
// (data/homographs/): every label's reading is there, the commoner reading
// comes first, and readings told apart by part of speech alone carry sets
// that do not overlap.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "HomographCorpus.h"
#include "SLPhonEng.h"
#include "SLTestEnglishDictionary.h"

namespace {

// Checks the dictionary's homograph entries against labels that are read from the corpus once and
// shared by the whole suite. Both tests group the labels by word, fetch the word's token, and turn
// each label into an index among the token's readings by comparing phoneme codes exactly. One test
// then compares the indexes with how often each label occurs, and the other gathers the
// part-of-speech bits found at the indexes.
class HomographLexicon : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    sCorpus = new HomographCorpus;
    ASSERT_TRUE(sCorpus->Read(std::string(TOLVANE_SOURCE_DIR) + "/data/homographs")) << sCorpus->Error();
  }
  static void TearDownTestSuite() { delete sCorpus; }

  // The index of the label's reading among the word's readings, or -1.
  static int ReadingIndex(const SLToken* token, const HomographLabel& label) {
    // Labels hold no leading kWord code but the token's readings do, so it is put in front;
    // without it no label would match.
    std::vector<unsigned char> phonemes{SLPhonEng::kWord};
    phonemes.insert(phonemes.end(), label.fPhonemes.begin(), label.fPhonemes.end());
    for (size_t i = 0; i < token->fHomograph.size(); ++i)
      if (token->fHomograph[i]->fPhonemes == phonemes) return (int)i;
    return -1;
  }

  static HomographCorpus* sCorpus;
};

HomographCorpus* HomographLexicon::sCorpus = nullptr;

TEST_F(HomographLexicon, EveryLabelIsAReadingInOrderOfFrequency) {
  const std::map<std::string, size_t> counts = sCorpus->LabelCounts();
  std::map<std::string, std::vector<const HomographLabel*>> byWord;
  for (const HomographLabel& label : sCorpus->Labels()) byWord[label.fWord].push_back(&label);
  // Pins the number of distinct words, so a corpus that loses or gains one fails here instead of
  // changing what the loop covers.
  ASSERT_EQ(byWord.size(), 162u);
  for (const auto& word : byWord) {
    SLTestTokenPtr token = SLTestEnglishWord(word.first);
    ASSERT_TRUE(token) << word.first << " is not listed";
    for (const HomographLabel* a : word.second) {
      const int ia = ReadingIndex(token.get(), *a);
      EXPECT_GE(ia, 0) << a->fWordId << " is not a reading of " << SLTestDescribe(token.get());
      for (const HomographLabel* b : word.second) {
        const int ib = ReadingIndex(token.get(), *b);
        // A label with no entry in the counts is taken as 0, as at() would throw for it.
        const size_t ca = counts.count(a->fWordId) ? counts.at(a->fWordId) : 0;
        const size_t cb = counts.count(b->fWordId) ? counts.at(b->fWordId) : 0;
        if (a != b) {
          EXPECT_NE(ia, ib) << a->fWordId << " and " << b->fWordId << " read alike";
        }
        // Each pair is met in both orders, so testing ca > cb alone is enough. With counts 30 and
        // 5 the first label needs the lower index; equal counts leave the order free.
        if (ca > cb && ia >= 0 && ib >= 0) {
          EXPECT_LT(ia, ib) << a->fWordId << " (" << ca << ") is commoner than " << b->fWordId << " (" << cb << ")";
        }
      }
    }
  }
}

TEST_F(HomographLexicon, ReadingsToldApartByPartOfSpeechDoNotShareOne) {
  std::map<std::string, std::vector<const HomographLabel*>> byWord;
  for (const HomographLabel& label : sCorpus->Labels())
    if (label.fFineType == "PoS") byWord[label.fWord].push_back(&label);
  ASSERT_FALSE(byWord.empty());
  for (const auto& word : byWord) {
    SLTestTokenPtr token = SLTestEnglishWord(word.first);
    ASSERT_TRUE(token) << word.first;
    unsigned int seen = 0;
    for (const HomographLabel* label : word.second) {
      const int i = ReadingIndex(token.get(), *label);
      ASSERT_GE(i, 0) << label->fWordId;
      const unsigned int pos = token->fHomograph[(size_t)i]->fPOS;
      // After a Noun|Adj reading, a Verb reading gives 0 here, while Noun|Verb would share the
      // noun bit and fail.
      EXPECT_EQ(pos & seen, 0u) << word.first << ": " << SLTestDescribe(token.get());
      seen |= pos;
    }
  }
}

}  // namespace
