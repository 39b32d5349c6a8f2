// Letter-to-phoneme alignment learnt from small word lists.
#include <gtest/gtest.h>

#include "CartAligner.h"
#include "CartTestWords.h"

namespace {

using carttest::Entry;

// The alignment of one word as "letter:labels" items, "_" for no phoneme.
std::string Shown(const cart::Word& w, const std::vector<cart::LetterLabels>& a) {
  std::string out;
  for (size_t i = 0; i < a.size(); ++i) {
    if (i) out += " ";
    out += w.spelling[i];
    out += ":";
    if (a[i].first == cart::kNullLabel) {
      out += "_";
      continue;
    }
    out += cart::LabelName(a[i].first);
    if (a[i].second != cart::kNullLabel) out += "+" + cart::LabelName(a[i].second);
  }
  return out;
}

class CartAligner : public ::testing::Test {
protected:
  void SetUp() override {
    fWords = carttest::Words(carttest::ShortWords());
    cart::AlignerOptions options;
    options.minPairCount = 0.5;  // pairs seen in a single word stay
    fAligner.reset(new cart::Aligner(options));
    fAligner->Train(carttest::Pointers(fWords), &fReport);
  }

  std::string Align(const char* spelling, const char* reading) {
    std::vector<cart::Word> w = carttest::Words({{spelling, reading}});
    std::vector<cart::LetterLabels> a;
    if (!fAligner->Align(w[0], &a)) return "(none)";
    EXPECT_EQ(a.size(), w[0].spelling.size());
    return Shown(w[0], a);
  }

  std::vector<cart::Word> fWords;
  std::unique_ptr<cart::Aligner> fAligner;
  cart::AlignerReport fReport;
};

TEST_F(CartAligner, LearnsPairsFromAFlatStart) {
  const struct {
    const char* spelling;
    const char* reading;
    const char* alignment;
  } cases[] = {
      {"cat", "k Stress1 AE t", "c:k a:AE1 t:t"},
      // Silent final e.
      {"bake", "b Stress1 EY k", "b:b a:EY1 k:k e:_"},
      {"kite", "k Stress1 AY t", "k:k i:AY1 t:t e:_"},
      // One letter, two phonemes.
      {"box", "b Stress1 AA k s", "b:b o:AA1 x:k+s"},
      {"taxi", "t Stress1 AE k s IY", "t:t a:AE1 x:k+s i:IY"},
      {"ox", "Stress1 AA k s", "o:AA1 x:k+s"},
      // Doubled letters: the second is silent.
      {"bell", "b Stress1 EH l", "b:b e:EH1 l:l l:_"},
      {"kitty", "k Stress1 IH t IY", "k:k i:IH1 t:t t:_ y:IY"},
      // c before e or i is s.
      {"cent", "s Stress1 EH n t", "c:s e:EH1 n:n t:t"},
      // Unseen words made of learnt pairs.
      {"fob", "f Stress1 AA b", "f:f o:AA1 b:b"},
      {"sax", "s Stress1 AE k s", "s:s a:AE1 x:k+s"},
      // More phonemes than two a letter, or pairs never seen.
      {"ab", "Stress1 AE b AX t s", "(none)"},
      {"zzz", "Stress1 AE", "(none)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Align(c.spelling, c.reading), c.alignment) << c.spelling;
}

TEST_F(CartAligner, ReportsWhatItLearnt) {
  EXPECT_EQ(fReport.aligned, long(fWords.size()));
  EXPECT_EQ(fReport.dropped, 0);
  ASSERT_EQ(fReport.allowedPairs.size(), 26u);
  // x's two-phoneme output is among the learnt pairs.
  EXPECT_NE(fReport.allowedPairs['x' - 'a'].find("k+s"), std::string::npos) << fReport.allowedPairs['x' - 'a'];
}

TEST(CartAlignerEmpty, WithoutTrainingNothingAligns) {
  cart::Aligner aligner{cart::AlignerOptions()};
  cart::AlignerReport report;
  aligner.Train({}, &report);
  std::vector<cart::Word> w = carttest::Words({{"cat", "k Stress1 AE t"}});
  std::vector<cart::LetterLabels> a;
  EXPECT_FALSE(aligner.Align(w[0], &a));
}

}  // namespace
