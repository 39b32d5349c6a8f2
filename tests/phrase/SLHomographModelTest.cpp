// The per-word homograph choosers as read from their file: classes, votes,
// the shared verb/noun vote, and damaged files.
#include <gtest/gtest.h>

#include "SLHomographModel.h"
#include "SLTestContextModels.h"

namespace {

std::vector<uint32_t> Features(std::initializer_list<const char*> names) {
  std::vector<uint32_t> out;
  // The fixture keys its weights by the same hash. A name without a weight, such as bag=GUITAR,
  // adds nothing to any class.
  for (const char* n : names) out.push_back(SLHomographFeatures::Hash(n));
  return out;
}

TEST(SLHomographModel, TheFeaturesVoteForAClassAndTheCommonestWinsATie) {
  // Kept in a variable because the model is given a pointer to the bytes, which must stay valid
  // while it is used.
  const std::vector<unsigned char> bytes = SLTestHomographBytes();
  SLHomographModel model(bytes.data(), bytes.size());
  ASSERT_TRUE(model.IsValid()) << model.Error();
  EXPECT_EQ(model.Reach().fBehind, 2u);
  SLHomographModel::Word bass;
  ASSERT_TRUE(model.Find("BASS", bass));
  EXPECT_EQ(bass.fClassCount, 2u);
  EXPECT_EQ(SLTestPhonemeNames(model.ClassPhonemes(bass, 1)), "b Stress1 AE s");
  // FISH scores -1 for class 0 and 1 for class 1, and w-1=A has no weight. The next two calls
  // leave both classes at 0, so class 0 wins the tie.
  EXPECT_EQ(model.Choose(bass, Features({"bag=FISH", "w-1=A"})), 1u);
  EXPECT_EQ(model.Choose(bass, Features({"bag=GUITAR"})), 0u);
  EXPECT_EQ(model.Choose(bass, {}), 0u);
  SLHomographModel::Word none;
  EXPECT_FALSE(model.Find("LEAD", none));
  // The explicit length keeps the zero byte and the X in the key. A lookup that stopped at the
  // zero would wrongly find BASS.
  EXPECT_FALSE(model.Find(std::string("BASS\0X", 6), none));
}

TEST(SLHomographModel, AWordWithVerbAndNounReadingsStartsFromTheSharedVote) {
  const std::vector<unsigned char> bytes = SLTestHomographBytes();
  SLHomographModel model(bytes.data(), bytes.size());
  SLHomographModel::Word record;
  ASSERT_TRUE(model.Find("RECORD", record));
  // The bias b gives the noun 0.5 against 0, and w-1=THE has no weight in either vote.
  EXPECT_EQ(model.Choose(record, Features({"b", "w-1=THE"})), 0u);
  // The shared margin (2 - -2) outweighs the word's own bias for the noun.
  EXPECT_EQ(model.Choose(record, Features({"b", "w-1=TO"})), 1u);
  // A word without both kinds ignores the shared vote.
  SLHomographModel::Word bass;
  ASSERT_TRUE(model.Find("BASS", bass));
  // BASS has no verbal or nominal kinds, so the shared weights for w-1=TO are not applied and the
  // 0 to 0 tie goes to class 0.
  EXPECT_EQ(model.Choose(bass, Features({"w-1=TO"})), 0u);
}

TEST(SLHomographModel, ADamagedFileKnowsNoWord) {
  const std::vector<unsigned char> good = SLTestHomographBytes();
  // Reads the low two bytes of the big-endian offset of the word table, enough for a fixture under
  // 64 KB.
  const size_t words = (size_t)good[SLHomographModel::kWordTableField + 3] |
                       (size_t)good[SLHomographModel::kWordTableField + 2] << 8;
  const struct {
    const char* fWhat;
    size_t fAt;
    unsigned char fValue;
  } damages[] = {
      {"magic", 0, 'X'},
      {"version", SLHomographModel::kVersionField + 1, 7},
      {"weight unit 0", SLHomographModel::kWeightUnitField + 1, 0},
      {"class table beyond the end", SLHomographModel::kClassTableField, 0x7F},
      {"a word's classes beyond the table", words + 4 + 1, 0xFF},
      {"a word's features beyond the area", words + 8 + 1, 0xFF},
      {"a word's feature count beyond the area", words + 12 + 1, 0xFF},
  };
  for (const auto& d : damages) {
    // Starts from a fresh copy, so each case has only its own damage.
    std::vector<unsigned char> bad = good;
    bad[d.fAt] = d.fValue;
    // The unit takes two bytes; the high one must be cleared as well for the value to be 0.
    if (d.fAt == SLHomographModel::kWeightUnitField + 1) bad[d.fAt - 1] = 0;
    SLHomographModel model(bad.data(), bad.size());
    EXPECT_FALSE(model.IsValid()) << d.fWhat;
    SLHomographModel::Word w;
    // The undamaged file does list BASS, so a failed lookup shows that an invalid model answers
    // for no word.
    EXPECT_FALSE(model.Find("BASS", w)) << d.fWhat;
  }
  // Half the file is gone, so what its header describes no longer fits in the given size.
  std::vector<unsigned char> cut(good.begin(), good.begin() + (long)good.size() / 2);
  EXPECT_FALSE(SLHomographModel(cut.data(), cut.size()).IsValid());
}

}  // namespace
