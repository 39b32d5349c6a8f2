// Trees grown from a small word list, written with the shared writer and
// read back through the library's reader: the reader walks them as the
// trainer does, and the words they learnt come out as they went in.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "CartAligner.h"
#include "CartEvaluator.h"
#include "CartFile.h"
#include "CartTestWords.h"
#include "CartTrainer.h"
#include "CartTree.h"
#include "SLCartDict.h"
#include "SLPhonEng.h"

namespace {

std::string TempPath(const char* name) {
  return std::string(::testing::TempDir()) + "/cart_" + name + "_" + std::to_string(getpid());
}

class CartTrained : public ::testing::Test {
protected:
  void SetUp() override {
    fWords = carttest::Words(carttest::ShortWords());
    fAligned = carttest::Aligned(fWords);
    cart::TrainOptions train;
    train.window = 5;
    train.grow.minLeaf = 1;
    cart::BuildRows(fAligned, train.window, &fRows);
    fModel = cart::TrainModel(fRows, nullptr, train);
    std::string error;
    ASSERT_TRUE(cart::SerializeModel(fModel, &fBytes, &error)) << error;
    fFile = cart::TreeFile::Open(TempPath("trees"), fBytes, true, &error);
    ASSERT_TRUE(fFile) << error;
    fDict = dynamic_cast<SLCartDict*>(fFile->Dictionary());
    ASSERT_TRUE(fDict);
  }

  std::vector<cart::Word> fWords;
  std::vector<cart::AlignedWord> fAligned;
  std::vector<cart::Rows> fRows;
  cart::CartModel fModel;
  std::vector<unsigned char> fBytes;
  std::unique_ptr<cart::TreeFile> fFile;
  SLCartDict* fDict = nullptr;
};

TEST_F(CartTrained, FileHoldsOneTreePerLetter) {
  ASSERT_TRUE(fDict->IsValid());
  EXPECT_EQ(fDict->fHeader.fNullLabel, unsigned(cart::kNullLabel));
  EXPECT_EQ(fDict->fHeader.fWindow, 5u);
  EXPECT_EQ(fDict->fHeader.fTreeCount, 26u);
  EXPECT_STREQ(fDict->fLetters, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(fDict->fSymtab[0].fCount, fModel.sets.masks.size());
  for (int t = 0; t < 26; ++t)
    EXPECT_EQ(fDict->fTrees[t].fQuestionCount, fModel.trees[t].QuestionCount()) << char('a' + t);
  // A letter no word has: no questions, the null label.
  EXPECT_EQ(fDict->fTrees['q' - 'a'].fQuestionCount, 0);
  EXPECT_EQ(fDict->fTrees['q' - 'a'].fDefaultLabel, cart::kNullLabel);
}

TEST_F(CartTrained, ReaderWalksTheTreesAsTheTrainer) {
  // Every training row, and every row of windows the words never had.
  std::vector<cart::Word> unseen = carttest::Words(
      {{"zebra", "z Stress1 IY b r AX"}, {"quixotic", "k w IH k s Stress1 AA t IH k"}, {"a", "Stress1 EY"}});
  std::vector<cart::AlignedWord> extra;
  for (const cart::Word& w : unseen)
    extra.push_back({&w, std::vector<cart::LetterLabels>(w.spelling.size(), {0, 0})});
  std::vector<cart::Rows> extraRows;
  cart::BuildRows(extra, 5, &extraRows);
  for (const std::vector<cart::Rows>* set : {&fRows, &extraRows}) {
    for (int t = 0; t < 26; ++t) {
      const cart::Rows& rows = (*set)[t];
      for (size_t r = 0; r < rows.size(); ++r) {
        const uint8_t* symbols = &rows.symbols[r * rows.window];
        unsigned char window[5];
        for (int p = 0; p < 5; ++p) window[p] = cart::SymbolByte(symbols[p]);
        EXPECT_EQ(fDict->LTGenLabelConfusions(fDict->fTrees[t], window),
                  unsigned(fModel.trees[t].Classify(symbols)))
            << char('a' + t) << " " << std::string(window, window + 5);
      }
    }
  }
}

TEST_F(CartTrained, LearntWordsComeBackThroughTheLookup) {
  for (const cart::Word& w : fWords) {
    std::vector<unsigned char> got;
    ASSERT_TRUE(cart::LookupFirst(fDict, w.spelling, &got)) << w.spelling;
    EXPECT_EQ(cart::PhonemeText(got), cart::PhonemeText(cart::TargetPhonemes(w.labels))) << w.spelling;
  }
  // Capitals and stray characters change nothing.
  std::vector<unsigned char> lower, upper;
  ASSERT_TRUE(cart::LookupFirst(fDict, "taxi", &lower));
  ASSERT_TRUE(cart::LookupFirst(fDict, "TA-X1I", &upper));
  EXPECT_EQ(lower, upper);
}

TEST_F(CartTrained, EvaluatorScoresThroughTheLookup) {
  cart::Score s = cart::Evaluate(carttest::Pointers(fWords), [&](const std::string& w, std::vector<unsigned char>* p) {
    return cart::LookupFirst(fDict, w, p);
  });
  EXPECT_EQ(s.words, long(fWords.size()));
  EXPECT_EQ(s.exact, s.words);
  EXPECT_EQ(s.exactNoStress, s.words);
  EXPECT_EQ(s.phonemeErrors, 0);
  EXPECT_DOUBLE_EQ(s.PhonemeAccuracy(), 1.0);
}

TEST_F(CartTrained, SplitPairGivesGeneralThenName) {
  std::string error;
  std::unique_ptr<cart::TreeFile> names = cart::TreeFile::Open(TempPath("names"), fBytes, true, &error);
  ASSERT_TRUE(names) << error;
  cart::SplitLookup split(*names, *fFile);
  std::vector<unsigned char> general, name, none;
  ASSERT_TRUE(split.Lookup("fox", 0, &general));
  ASSERT_TRUE(split.Lookup("fox", 1, &name));
  EXPECT_FALSE(split.Lookup("fox", 2, &none));
  EXPECT_EQ(cart::PhonemeText(general), "f 1 AA k s");
  EXPECT_EQ(general, name);
}

TEST(CartTreeFile, RefusesWhatTheReaderCannotRead) {
  std::string error;
  EXPECT_FALSE(cart::TreeFile::Open(TempPath("missing") + "/none", {}, false, &error));
  EXPECT_NE(error.find("does not accept"), std::string::npos) << error;
  // A file that cannot be written is reported, not opened.
  EXPECT_FALSE(cart::TreeFile::Open(TempPath("missing") + "/trees", {1, 2, 3}, true, &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  // Bytes the reader refuses leave the file that was there before.
  const std::string kept = TempPath("kept");
  std::ofstream(kept) << "old";
  EXPECT_FALSE(cart::TreeFile::Open(kept, {1, 2, 3, 4, 5}, false, &error));
  EXPECT_NE(error.find("does not accept"), std::string::npos) << error;
  std::ifstream in(kept, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "old");
  EXPECT_NE(access((kept + ".part").c_str(), F_OK), 0);
  unlink(kept.c_str());
  // Too many question sets for the 8-bit index.
  cart::CartModel model;
  for (int i = 0; i < 300; ++i) model.sets.masks.push_back(uint32_t(i + 1));
  model.trees.resize(26);
  std::vector<unsigned char> bytes;
  EXPECT_FALSE(cart::SerializeModel(model, &bytes, &error));
  EXPECT_FALSE(error.empty());
}

// Rows for the c tree: s before e, i, y; else k.
cart::Rows CRows(const char* following, int sLabel, int kLabel, int copies) {
  cart::Rows rows;
  rows.window = 3;
  for (int copy = 0; copy < copies; ++copy)
    for (const char* f = following; *f; ++f) {
      const uint8_t w[3] = {cart::kSymPad, cart::kSymFirst, uint8_t(*f - 'a')};
      rows.Add(w, std::strchr("eiy", *f) ? sLabel : kLabel);
    }
  return rows;
}

TEST(CartTree, PruningCutsOnlyWhatHeldOutRowsContradict) {
  const cart::QuestionSets sets = cart::QuestionSets::Standard();
  const cart::Rows grow = CRows("eiyaoulr", 48, 53, 3);
  const struct {
    const char* name;
    cart::Rows heldOut;
    int questions;
  } cases[] = {
      {"no held-out rows", CRows("", 48, 53, 1), 1},
      {"held-out rows agree", CRows("eiao", 48, 53, 1), 1},
      {"held-out rows only on one side", CRows("ao", 48, 53, 2), 1},
      {"held-out rows say k everywhere", CRows("eiyao", 53, 53, 1), 0},
  };
  for (const auto& c : cases) {
    cart::Tree tree;
    tree.Grow(grow, sets, cart::GrowOptions());
    ASSERT_EQ(tree.QuestionCount(), 1);
    tree.Prune(c.heldOut);
    EXPECT_EQ(tree.QuestionCount(), c.questions) << c.name;
  }
}

// The growing rule on hand-made rows: the question that separates the
// labels is found at the position where the evidence is.
TEST(CartTree, SplitsOnTheInformativeNeighbour) {
  cart::Rows rows;
  rows.window = 3;
  // c: s before e, i, y; else k. Centre "+" always (first label only).
  const struct {
    char next;
    int label;
  } data[] = {{'e', 48}, {'i', 48}, {'y', 48}, {'a', 53}, {'o', 53}, {'u', 53}, {'l', 53}, {'r', 53}};
  for (int copy = 0; copy < 3; ++copy)
    for (const auto& d : data) {
      const uint8_t w[3] = {cart::kSymPad, cart::kSymFirst, uint8_t(d.next - 'a')};
      rows.Add(w, d.label);
    }
  cart::Tree tree;
  cart::QuestionSets sets = cart::QuestionSets::Standard();
  tree.Grow(rows, sets, cart::GrowOptions());
  // One question: "eiy" at position 2 separates the labels completely.
  ASSERT_EQ(tree.QuestionCount(), 1);
  EXPECT_EQ(tree.Nodes()[0].position, 2);
  EXPECT_EQ(sets.Bytes(tree.Nodes()[0].set), "eiy");
  const uint8_t before[3] = {cart::kSymPad, cart::kSymFirst, 'e' - 'a'};
  const uint8_t other[3] = {cart::kSymPad, cart::kSymFirst, 't' - 'a'};
  EXPECT_EQ(tree.Classify(before), 48);
  EXPECT_EQ(tree.Classify(other), 53);
}

// A leaf whose rows split evenly between two phonemes answers what its
// parent's rows mostly say, whichever label comes first.
TEST(CartTree, LeafTieGoesToTheParentsMajority) {
  for (const int majority : {cart::kLabelIH, cart::kLabelIX}) {
    cart::Rows rows;
    rows.window = 3;
    const struct {
      char next;
      int label;
    } data[] = {{'a', cart::kLabelIH}, {'a', cart::kLabelIX}, {'o', majority}, {'o', majority}};
    for (const auto& d : data) {
      const uint8_t w[3] = {cart::kSymPad, cart::kSymFirst, uint8_t(d.next - 'a')};
      rows.Add(w, d.label);
    }
    cart::Tree tree;
    tree.Grow(rows, cart::QuestionSets::Standard(), cart::GrowOptions());
    const uint8_t tied[3] = {cart::kSymPad, cart::kSymFirst, 'a' - 'a'};
    EXPECT_EQ(tree.Classify(tied), majority) << cart::LabelName(majority);
  }
}

// A tree stopped by its question budget has spent it where it tells most
// apart: after "is the next letter e, i or y" it asks "is it the last" (four
// rows), not "is the one before x" (one row), though depth first would.
TEST(CartTree, QuestionBudgetGoesToTheBiggestGainsFirst) {
  cart::Rows rows = CRows("eiyaoulr", 48, 53, 3);
  const uint8_t afterX[3] = {'x' - 'a', cart::kSymFirst, 'e' - 'a'};
  const uint8_t last[3] = {'a' - 'a', cart::kSymFirst, cart::kSymPad};
  rows.Add(afterX, 49);
  for (int i = 0; i < 4; ++i) rows.Add(last, cart::kLabelAX);
  const cart::QuestionSets sets = cart::QuestionSets::Standard();
  cart::GrowOptions options;
  options.maxQuestions = 2;
  cart::Tree tree;
  tree.Grow(rows, sets, options);
  EXPECT_EQ(tree.QuestionCount(), 2);
  EXPECT_EQ(tree.Classify(last), cart::kLabelAX);
  EXPECT_EQ(tree.Classify(afterX), 48);
  cart::Tree full;
  full.Grow(rows, sets, cart::GrowOptions());
  EXPECT_EQ(full.QuestionCount(), 3);
  EXPECT_EQ(full.Classify(afterX), 49);
}

}  // namespace
