// The joint model of letters and labels, learnt from a small word list: it
// reads its own words back, reads new words the way its words suggest, and
// labels word lists for the trees.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CartFlatMap.h"
#include "CartJointModel.h"
#include "CartTestWords.h"

namespace {

class CartJoint : public ::testing::Test {
protected:
  void SetUp() override {
    fWords = carttest::Words(carttest::ShortWords());
    fAligned = carttest::Aligned(fWords);
    fModel.Train(fAligned);
  }

  // The phonemes the lookup would give for the model's reading.
  std::string Read(const char* spelling) {
    std::vector<cart::LetterLabels> letters;
    if (!fModel.Predict(spelling, &letters)) return "(none)";
    return cart::PhonemeText(cart::LookupPhonemes(cart::CleanLabels(letters)));
  }

  std::vector<cart::Word> fWords;
  std::vector<cart::AlignedWord> fAligned;
  cart::JointModel fModel{cart::JointOptions()};
};

TEST_F(CartJoint, ReadsItsOwnWordsBack) {
  for (const cart::AlignedWord& aw : fAligned) {
    std::vector<cart::LetterLabels> letters;
    ASSERT_TRUE(fModel.Predict(aw.word->spelling, &letters)) << aw.word->spelling;
    ASSERT_EQ(letters.size(), aw.letters.size());
    for (size_t i = 0; i < letters.size(); ++i) {
      EXPECT_EQ(letters[i].first, aw.letters[i].first) << aw.word->spelling << " " << i;
      EXPECT_EQ(letters[i].second, aw.letters[i].second) << aw.word->spelling << " " << i;
    }
  }
}

TEST_F(CartJoint, ReadsNewWordsAsItsWordsSuggest) {
  const struct {
    const char* spelling;
    const char* phonemes;
  } cases[] = {
      {"tox", "t 1 AA k s"},   // o as in box, x giving two phonemes
      {"bine", "b 1 AY n"},    // silent final e
      {"cit", "s 1 IH t"},     // c before i
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.spelling), c.phonemes) << c.spelling;
}

// The labels kept of the letters' pairs are those the lookup keeps: the
// aligned words come back as their dictionary readings.
TEST_F(CartJoint, CleanLabelsKeepWhatTheLookupKeeps) {
  for (const cart::AlignedWord& aw : fAligned)
    EXPECT_EQ(cart::PhonemeText(cart::LookupPhonemes(cart::CleanLabels(aw.letters))),
              cart::PhonemeText(cart::TargetPhonemes(aw.word->labels)))
        << aw.word->spelling;
  EXPECT_TRUE(cart::CleanLabels({}).empty());
}

TEST_F(CartJoint, LabelsOnlyWordsItCanRead) {
  // q never occurred: no reading, and the word is left out.
  std::vector<cart::LetterLabels> letters;
  EXPECT_FALSE(fModel.Predict("quit", &letters));
  std::vector<cart::Word> words;
  std::vector<cart::AlignedWord> aligned;
  cart::LabelWords(fModel, {"quit", "tox", "bine", "q"}, 3, &words, &aligned);
  ASSERT_EQ(words.size(), 2u);
  ASSERT_EQ(aligned.size(), 2u);
  EXPECT_EQ(aligned[0].word, &words[0]);
  EXPECT_EQ(aligned[1].word, &words[1]);
  EXPECT_EQ(words[0].spelling, "tox");
  EXPECT_EQ(words[1].spelling, "bine");
  EXPECT_EQ(aligned[0].letters.size(), 3u);
  EXPECT_EQ(words[1].labels, cart::CleanLabels(aligned[1].letters));
}

// Words whose stress falls on a later vowel carry it as a label; a word
// made of two such parts would carry two without the limit of one a word.
TEST(CartJointStress, ReadsAtMostOneStressedLabel) {
  const std::vector<cart::Word> words = carttest::Words({
      {"kitmara", "k IH t m Stress1 AA r AX"},
      {"posnel", "p AA s n Stress1 EH l"},
      {"net", "n Stress1 EH t"},
      {"tap", "t Stress1 AE p"},
  });
  const std::vector<cart::AlignedWord> aligned = carttest::Aligned(words);
  auto stresses = [&](bool oneStress, const char* spelling) {
    cart::JointOptions options;
    options.oneStress = oneStress;
    cart::JointModel model(options);
    model.Train(aligned);
    std::vector<cart::LetterLabels> letters;
    if (!model.Predict(spelling, &letters)) return -1;
    int n = 0;
    for (int label : cart::CleanLabels(letters)) n += cart::IsStressedLabel(label);
    return n;
  };
  EXPECT_EQ(stresses(false, "kitmaraposnel"), 2);  // what the limit prevents
  EXPECT_EQ(stresses(true, "kitmaraposnel"), 1);
  EXPECT_EQ(stresses(true, "kitmara"), 1);
  EXPECT_EQ(stresses(true, "net"), 0);  // the lookup's rule places it
}

// A letter whose sound the end of the word decides (a before a silent
// final e): a narrow beam reading from the start has chosen before it sees
// the end; the model reading from the end has not.
TEST(CartJointDirections, TheWordsEndHasItsSay) {
  const std::vector<cart::Word> words = carttest::Words({
      {"kab", "k Stress1 AE b"},
      {"sab", "s Stress1 AE b"},
      {"fab", "f Stress1 AE b"},
      {"nab", "n Stress1 AE b"},
      {"kabe", "k Stress1 EY b"},
      {"sabe", "s Stress1 EY b"},
  });
  const std::vector<cart::AlignedWord> aligned = carttest::Aligned(words);
  auto read = [&](bool bothDirections) {
    cart::JointOptions options;
    options.beam = 1;
    options.bothDirections = bothDirections;
    cart::JointModel model(options);
    model.Train(aligned);
    std::vector<cart::LetterLabels> letters;
    if (!model.Predict("fabe", &letters)) return std::string("(none)");
    return cart::PhonemeText(cart::LookupPhonemes(cart::CleanLabels(letters)));
  };
  EXPECT_EQ(read(false), "f 1 AE b");  // what reading from the start alone gives
  EXPECT_EQ(read(true), "f 1 EY b");
}

// Each selected word is read once, by a model learnt without it: an odd
// reading of a word comes back as the other words suggest.
TEST(CartJointHeldOut, ReadsEachWordByAModelThatNeverLearntIt) {
  std::vector<carttest::Entry> entries = carttest::ShortWords();
  entries.push_back({"fob", "f Stress1 OW b"});  // the other o's are AA
  const std::vector<cart::Word> words = carttest::Words(entries);
  std::vector<cart::AlignedWord> aligned = carttest::Aligned(words);
  aligned.push_back(aligned.back());  // a word listed twice is still read once
  cart::Readings readings;
  cart::HeldOutReadings(aligned, 10, [](const cart::Word& w) { return w.spelling[0] != 'c'; },
                        cart::JointOptions(), 2, &readings);
  std::set<std::string> read;
  std::string fob;
  ASSERT_EQ(readings.words.size(), readings.aligned.size());
  for (size_t i = 0; i < readings.aligned.size(); ++i) {
    const cart::AlignedWord& aw = readings.aligned[i];
    EXPECT_EQ(aw.word, &readings.words[i]);
    EXPECT_TRUE(read.insert(aw.word->spelling).second) << aw.word->spelling;
    EXPECT_EQ(aw.word->labels, cart::CleanLabels(aw.letters));
    if (aw.word->spelling == "fob") fob = cart::PhonemeText(cart::LookupPhonemes(aw.word->labels));
  }
  EXPECT_EQ(read.size(), entries.size() - 9);  // the words with c are not read
  EXPECT_FALSE(read.count("cat"));
  EXPECT_EQ(fob, "f 1 AA b");
}

TEST(CartFlatMap, KeepsEveryKeyAcrossGrowth) {
  cart::FlatMap<int> map;
  for (uint64_t k = 0; k < 5000; ++k) map[k * 7919] = int(k);
  EXPECT_EQ(map.size(), 5000u);
  for (uint64_t k = 0; k < 5000; ++k) {
    const int* v = map.Find(k * 7919);
    ASSERT_TRUE(v) << k;
    EXPECT_EQ(*v, int(k));
  }
  EXPECT_FALSE(map.Find(1));
  long sum = 0;
  map.ForEach([&](uint64_t, int v) { sum += v; });
  EXPECT_EQ(sum, 5000L * 4999 / 2);
}

}  // namespace
