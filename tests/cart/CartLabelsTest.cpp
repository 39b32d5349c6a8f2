// Rewriting dictionary readings into the labels the trees can answer, and
// the phonemes a lookup gives for a label string.
#include <gtest/gtest.h>

#include "CartLabels.h"
#include "CartTestWords.h"
#include "SLCartDict.h"
#include "SLPhonEng.h"

namespace {

using carttest::Names;

struct RewriteCase {
  const char* reading;
  const char* labels;  // names, "1" on stressed labels; nullptr: refused
};

const RewriteCase kRewrites[] = {
    // Plain readings keep their phonemes; the stressed vowel takes the
    // stressed range.
    {"k Stress1 AE t", "k AE1 t"},
    {"Word k Stress1 AE t", "k AE1 t"},
    {"h Stress1 AW s", "h AW1 s"},
    // AH exists only stressed; unstressed or secondary it is AX.
    {"Stress1 AH b AX v", "AH1 b AX v"},
    {"Stress2 AH n d Stress1 ER", "AX n d AX1 r"},
    // r-coloured and compound vowels are spelled as their parts.
    {"b Stress1 ER d", "b AX1 r d"},
    {"k Stress1 YU t", "k y UW1 t"},
    {"Stress1 AR t", "AA1 r t"},
    {"f Stress1 IR s", "f IY1 r s"},
    {"k Stress1 XR", "k EH1 r"},
    {"d Stress1 OR", "d AO1 r"},
    {"p Stress1 UR", "p UH1 r"},
    {"l Stress1 IH t EL", "l IH1 t AX l"},
    {"b Stress1 AH t EN", "b AH1 t IX n"},
    {"Stress1 EH RX", "EH1 r"},
    {"b Stress1 AE DX IY", "b AE1 t IY"},
    // UH keeps its phoneme in both ranges.
    {"p Stress1 UH t", "p UH1 t"},
    {"Stress1 AE UH", "AE1 UH"},
    // One primary stress: the first; later ones count as secondary.
    {"Stress1 AE b Stress1 EH", "AE1 b EH"},
    // Without a primary stress, the first secondary one is promoted...
    {"Stress2 EH k s Stress2 IH t", "EH1 k s IH t"},
    // ... else the first full vowel is stressed, as the lookup does...
    {"s IX t IH", "s IX t IH1"},
    // ... and a word with only reduced vowels has its first turn full.
    {"DH AX", "DH AH1"},
    {"m IX l AX", "m IH1 l AX"},
    {"s t", "s t"},
    // Adjacent equal labels collapse, as the lookup's cleanup does.
    {"b Stress1 UH k k IY p ER", "b UH1 k IY p AX r"},
    {"Stress1 AA r ER", "AA1 r AX r"},
    // Names that are not phonemes, or phonemes that no label spells.
    {"k Stress1 AE XX", nullptr},
    {"Comma", nullptr},
};

TEST(CartLabels, RewritesReadingsIntoLabels) {
  for (const RewriteCase& c : kRewrites) {
    std::vector<int> labels;
    const bool ok = cart::RewritePronunciation(c.reading, &labels);
    if (!c.labels) {
      EXPECT_FALSE(ok) << c.reading;
      continue;
    }
    ASSERT_TRUE(ok) << c.reading;
    EXPECT_EQ(Names(labels), c.labels) << c.reading;
    for (int l : labels) {
      EXPECT_GE(l, 0) << c.reading;
      EXPECT_LT(l, cart::kNullLabel) << c.reading;
    }
  }
}

TEST(CartLabels, OneStressedLabelPerWordWithVowels) {
  for (const RewriteCase& c : kRewrites) {
    std::vector<int> labels;
    if (!c.labels || !cart::RewritePronunciation(c.reading, &labels)) continue;
    int stressed = 0, vowels = 0;
    for (int l : labels) {
      stressed += cart::IsStressedLabel(l);
      vowels += l < 32;
    }
    EXPECT_EQ(stressed, vowels ? 1 : 0) << c.reading;
  }
}

TEST(CartLabels, LabelTableQuirks) {
  // Label 5 is UH, not AH: AH is only reachable stressed (21).
  EXPECT_EQ(SLCartDictEng::sPhon[5], SLPhonEng::kUH);
  EXPECT_EQ(SLCartDictEng::sPhon[cart::kLabelStressedAH], SLPhonEng::kAH);
  EXPECT_EQ(cart::Unstressed(cart::kLabelStressedAH), cart::kLabelStressedAH);
  EXPECT_EQ(cart::Unstressed(16 + cart::kLabelAX), cart::kLabelAX);
  EXPECT_EQ(cart::Unstressed(cart::kNullLabel), cart::kNullLabel);
  EXPECT_EQ(SLCartDictEng::sPhon[cart::kNullLabel], SLPhonEng::kSIL);
  EXPECT_EQ(cart::LabelName(cart::kNullLabel), "_");
  EXPECT_EQ(cart::LabelName(20), "AE1");
  EXPECT_EQ(cart::LabelName(57), "?");
}

TEST(CartLabels, TargetPhonemesAreWhatTheLookupGives) {
  std::vector<int> labels;
  ASSERT_TRUE(cart::RewritePronunciation("b Stress1 ER d", &labels));
  const std::vector<unsigned char> expected = {SLPhonEng::kWord, SLPhonEng::kb, SLPhonEng::kStress1,
                                               SLPhonEng::kAX, SLPhonEng::kr, SLPhonEng::kd};
  EXPECT_EQ(cart::TargetPhonemes(labels), expected);
  EXPECT_EQ(cart::TargetPhonemes({}), std::vector<unsigned char>{SLPhonEng::kWord});
}

// Labels by name, as LabelName writes them.
std::vector<int> Labels(const std::string& names) {
  std::vector<int> out;
  size_t start = 0;
  while (start < names.size()) {
    size_t end = names.find(' ', start);
    if (end == std::string::npos) end = names.size();
    const std::string name = names.substr(start, end - start);
    int found = -1;
    for (int l = 0; l < cart::kLabelCount && found < 0; ++l)
      if (cart::LabelName(l) == name) found = l;
    EXPECT_GE(found, 0) << name;
    out.push_back(found);
    start = end + 1;
  }
  return out;
}

TEST(CartLabels, StressLeftToTheLookupWhereItLandsTheSame) {
  const struct {
    const char* labels;
    int implicitAt;  // -1: the stress needs its label
  } cases[] = {
      {"k AE1 t", 1},
      {"AX b AE1 t", 2},  // the first full vowel, after a schwa
      {"AE1 b AX", 0},
      {"IX s IH1", 2},
      {"AE b EH1", -1},   // the lookup would stress AE
      {"DH AH1", -1},     // AH stays stressed: its plain form is the schwa
      {"b AX1 r d", -1},  // a plain AX would come out as AH
      {"s t", -1},        // no stress at all
  };
  for (const auto& c : cases) {
    const std::vector<int> labels = Labels(c.labels);
    size_t at = 99;
    const bool implicit = cart::StressIsImplicit(labels, &at);
    EXPECT_EQ(implicit, c.implicitAt >= 0) << c.labels;
    if (!implicit) continue;
    EXPECT_EQ(int(at), c.implicitAt) << c.labels;
    std::vector<int> plain(labels);
    plain[at] = cart::PlainLabel(plain[at]);
    EXPECT_EQ(cart::LookupPhonemes(plain), cart::TargetPhonemes(labels)) << c.labels;
  }
}

TEST(CartLabels, LookupPlacesTheStressItsLabelsLack) {
  using P = SLPhonEng;
  const struct {
    const char* labels;
    std::vector<unsigned char> phonemes;
  } cases[] = {
      {"k AE t", {P::kWord, P::kk, P::kStress1, P::kAE, P::kt}},
      {"AX b AX", {P::kWord, P::kStress1, P::kAH, P::kb, P::kAX}},
      {"IX t", {P::kWord, P::kStress1, P::kIH, P::kt}},
      {"s t", {P::kWord, P::ks, P::kt}},
      {"AE b EH1", {P::kWord, P::kAE, P::kb, P::kStress1, P::kEH}},
      {"AE1 b EH1", {P::kWord, P::kStress1, P::kAE, P::kb, P::kStress1, P::kEH}},
  };
  for (const auto& c : cases) EXPECT_EQ(cart::LookupPhonemes(Labels(c.labels)), c.phonemes) << c.labels;
}

}  // namespace
