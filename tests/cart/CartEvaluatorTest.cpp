// Scoring lookups against the rewritten targets.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "CartEvaluator.h"
#include "CartTestWords.h"
#include "SLPhonEng.h"

namespace {

using P = SLPhonEng;

// The lookup returns canned phonemes, so each row isolates one way of differing from the target.
// The words are scored singly, then together.
TEST(CartEvaluator, CountsWordsPhonemesAndStress) {
  // Target of every word: k AE1 t ("Word k Stress1 AE t").
  const struct {
    // The spelling is only a key for finding the row; every word gets the same target.
    const char* spelling;
    bool found;
    std::vector<unsigned char> got;
    bool exact, exactNoStress, stressRight;
    // Phonemes to change, add or remove. A failed lookup costs the whole target, 3.
    long errors;
  } cases[] = {
      {"right", true, {P::kWord, P::kk, P::kStress1, P::kAE, P::kt}, true, true, true, 0},
      {"stressmoved", true, {P::kWord, P::kStress1, P::kk, P::kAE, P::kt}, false, true, true, 0},
      {"twostresses", true, {P::kWord, P::kk, P::kStress1, P::kAE, P::kStress1, P::kt}, false, true, false, 0},
      {"nostress", true, {P::kWord, P::kk, P::kAE, P::kt}, false, true, false, 0},
      {"onemissing", true, {P::kWord, P::kk, P::kStress1, P::kAE}, false, false, true, 1},
      {"onewrong", true, {P::kWord, P::kk, P::kStress1, P::kEH, P::kt}, false, false, true, 1},
      {"oneextra", true, {P::kWord, P::kk, P::kStress1, P::kAE, P::kt, P::ks}, false, false, true, 1},
      {"failed", false, {}, false, false, false, 3},
  };
  std::vector<cart::Word> words;
  std::map<std::string, size_t> index;
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
    words.push_back(carttest::Words({{cases[i].spelling, "k Stress1 AE t"}})[0]);
    index[cases[i].spelling] = i;
  }
  // Captures cases and index by reference, so index has to be complete before the first Evaluate.
  auto lookup = [&](const std::string& w, std::vector<unsigned char>* p) {
    *p = cases[index[w]].got;
    return cases[index[w]].found;
  };
  // With a single word each count is 0 or 1, which is why it can be compared with a bool.
  for (size_t i = 0; i < words.size(); ++i) {
    cart::Score s = cart::Evaluate({&words[i]}, lookup);
    EXPECT_EQ(s.words, 1) << cases[i].spelling;
    EXPECT_EQ(s.failed, cases[i].found ? 0 : 1) << cases[i].spelling;
    EXPECT_EQ(s.exact, cases[i].exact) << cases[i].spelling;
    EXPECT_EQ(s.exactNoStress, cases[i].exactNoStress) << cases[i].spelling;
    EXPECT_EQ(s.stressRight, cases[i].stressRight) << cases[i].spelling;
    EXPECT_EQ(s.phonemeErrors, cases[i].errors) << cases[i].spelling;
    // Only k, AE and t count; the word and stress marks do not.
    EXPECT_EQ(s.phonemeReference, 3) << cases[i].spelling;
  }
  // Over all of them, with the wrong words listed.
  std::ostringstream errors;
  cart::Score all = cart::Evaluate(carttest::Pointers(words), lookup, &errors);
  // The first four rows differ at most in stress. The others add 1 + 1 + 1 + 3 = 6 errors against
  // 8 × 3 = 24 reference phonemes, an accuracy of 0.75.
  EXPECT_EQ(all.words, 8);
  EXPECT_EQ(all.exactNoStress, 4);
  EXPECT_EQ(all.phonemeErrors, 6);
  EXPECT_DOUBLE_EQ(all.PhonemeAccuracy(), 1.0 - 6.0 / 24.0);
  // A listed line holds the spelling, the target and the result, separated by tabs.
  EXPECT_NE(errors.str().find("onewrong\tk 1 AE t\tk 1 EH t\n"), std::string::npos) << errors.str();
  // A word whose stress mark merely sits elsewhere is not listed.
  EXPECT_EQ(errors.str().find("stressmoved"), std::string::npos);
  cart::Score sum;
  // Adding the same score twice must double the counts: 8 to 16 words, 6 to 12 errors.
  sum += all;
  sum += all;
  EXPECT_EQ(sum.words, 16);
  EXPECT_EQ(sum.phonemeErrors, 12);
}

TEST(CartEvaluator, PhonemeTextNamesEveryPhoneme) {
  // The word mark yields no text, so a reading of nothing else gives an empty string.
  EXPECT_EQ(cart::PhonemeText({P::kWord, P::kSH, P::kStress1, P::kIY, P::kZH, P::kAH}), "SH 1 IY ZH AH");
  EXPECT_EQ(cart::PhonemeText({P::kWord}), "");
  EXPECT_EQ(cart::PhonemeText({200}), "?");
}

}  // namespace
