// The choice among tried settings: the best on the held-out words unless a
// richer setting scores within noise of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CartTrainer.h"

namespace {

struct Tried {
  int window, minLeaf;
  bool prune;
  const char* right;  // one digit per held-out word, 1 where it reads right
};

cart::TuningResult Result(const Tried& t) {
  cart::TuningResult r;
  r.options.window = t.window;
  r.options.grow.minLeaf = t.minLeaf;
  r.options.prune = t.prune;
  for (const char* c = t.right; *c; ++c) {
    r.right.push_back(*c == '1');
    r.heldOut.words++;
    r.heldOut.exactNoStress += *c == '1';
  }
  return r;
}

struct ChoiceCase {
  const char* name;
  std::vector<Tried> tried;
  size_t chosen;
};

class CartChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(CartChoice, PicksTheRichestWithinNoiseOfTheBest) {
  std::vector<cart::TuningResult> results;
  for (const Tried& t : GetParam().tried) results.push_back(Result(t));
  EXPECT_EQ(cart::ChooseSetting(results), GetParam().chosen);
}

const ChoiceCase kChoices[] = {
    {"OnlyOne", {{9, 1, false, "1010"}}, 0},
    // Ten words lost, none gained: far beyond one standard error (sqrt 10).
    {"ClearlyBetterNarrowWindowStays",
     {{7, 1, true, "11111111111111111111"}, {11, 1, true, "00000000001111111111"}}, 0},
    // One word short over three that differ: within noise, the wider wins.
    {"WiderWindowWithinNoiseWins", {{7, 1, true, "1111110000"}, {11, 1, true, "0011111000"}}, 1},
    // Three short over three that differ (shortfall 3 > sqrt 3).
    {"WiderWindowBeyondNoiseLoses", {{7, 1, true, "1111110000"}, {11, 1, true, "0001110000"}}, 0},
    {"SameWordsRightTakeTheUnpruned", {{11, 1, true, "1100"}, {11, 1, false, "1100"}}, 1},
    {"WindowBeforeMinimumLeaf", {{9, 1, false, "110"}, {11, 4, true, "101"}, {9, 1, true, "011"}}, 1},
    {"MinimumLeafBeforePruning", {{9, 2, false, "1101"}, {9, 1, true, "1110"}}, 1},
    {"RichestAlreadyBest", {{7, 4, true, "1000"}, {11, 1, false, "1111"}}, 1},
    // Noise is measured against the best, not against the setting chosen so
    // far: window 11 is within noise of window 9 (two short over sixteen
    // that differ) but three short of the best over three.
    {"NoiseAgainstTheBestOnly",
     {{7, 1, true, "11111111110000000000"},
      {9, 1, true, "00000000011111111100"},
      {11, 1, true, "11111110000000000000"}},
     1},
    {"EqualSettingsKeepTheFirst", {{9, 1, false, "10"}, {9, 1, false, "01"}}, 0},
};

INSTANTIATE_TEST_SUITE_P(Tuning, CartChoice, ::testing::ValuesIn(kChoices),
                         [](const ::testing::TestParamInfo<ChoiceCase>& p) { return p.param.name; });

}  // namespace
