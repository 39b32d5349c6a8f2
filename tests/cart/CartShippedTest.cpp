// The shipped tree files: readable, within their size budget, and right on
// plain words whose spelling leaves no doubt.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "CartEvaluator.h"
#include "CartFile.h"
#include "SLCartDict.h"

namespace {

// The directory is a macro that the build must define for this test to compile.
std::string Resource(const char* name) { return std::string(TOLVANE_RESOURCES_DIR) + "/" + name; }

TEST(CartShipped, FilesAreReadableAndSmall) {
  for (const char* name : {"CartLiteEng", "CartNamesEng"}) {
    struct stat st;
    ASSERT_EQ(stat(Resource(name).c_str(), &st), 0) << name;
    EXPECT_LE(st.st_size, 2 * 1024 * 1024) << name;
    std::string error;
    // No bytes are passed in, so the checks below see the file as it lies in the resources.
    std::unique_ptr<cart::TreeFile> file = cart::TreeFile::Open(Resource(name), {}, false, &error);
    ASSERT_TRUE(file) << error;
    // The cast gives null if the file was opened by another kind of dictionary, so it is checked
    // before the header is read.
    SLCartDict* dict = dynamic_cast<SLCartDict*>(file->Dictionary());
    ASSERT_TRUE(dict);
    EXPECT_STREQ(dict->fLetters, "abcdefghijklmnopqrstuvwxyz") << name;
    EXPECT_EQ(dict->fHeader.fNullLabel, 56u) << name;
    // An odd window has a middle position for the letter being read, with as many neighbours
    // before it as after: a window of 5 sees two on each side.
    EXPECT_EQ(dict->fHeader.fWindow % 2, 1u) << name;
  }
}

// The expected text has 1 in front of the stressed vowel and leaves out the word marker that
// starts the phonemes.
TEST(CartShipped, PlainWordsComeOutRight) {
  const struct {
    const char* file;
    const char* word;
    const char* phonemes;
  } cases[] = {
      {"CartLiteEng", "ball", "b 1 AO l"},         // a double letter gives one phoneme
      {"CartLiteEng", "box", "b 1 AA k s"},        // x gives two
      {"CartLiteEng", "BOX", "b 1 AA k s"},        // capitals read as small letters
      {"CartLiteEng", "thing", "TH 1 IH NG"},
      {"CartLiteEng", "ship", "SH 1 IH p"},
      {"CartLiteEng", "cake", "k 1 EY k"},         // silent final e
      {"CartLiteEng", "knight", "n 1 AY t"},       // silent k and gh
      {"CartLiteEng", "quickly", "k w 1 IH k l IY"},
      {"CartLiteEng", "station", "s t 1 EY SH IX n"},  // -tion as the dictionary writes it
      {"CartLiteEng", "fox", "f 1 AA k s"},
      {"CartNamesEng", "smith", "s m 1 IH TH"},
      {"CartNamesEng", "johnson", "JH 1 AA n s AX n"},
  };
  for (const auto& c : cases) {
    std::string error;
    std::unique_ptr<cart::TreeFile> file = cart::TreeFile::Open(Resource(c.file), {}, false, &error);
    ASSERT_TRUE(file) << error;
    std::vector<unsigned char> got;
    // A word without a reading stops the test here, so the comparison below only judges real
    // readings.
    ASSERT_TRUE(cart::LookupFirst(file->Dictionary(), c.word, &got)) << c.word;
    EXPECT_EQ(cart::PhonemeText(got), c.phonemes) << c.file << " " << c.word;
  }
}

TEST(CartShipped, PairGivesTheGeneralThenTheNameReading) {
  std::string error;
  std::unique_ptr<cart::TreeFile> names = cart::TreeFile::Open(Resource("CartNamesEng"), {}, false, &error);
  std::unique_ptr<cart::TreeFile> general = cart::TreeFile::Open(Resource("CartLiteEng"), {}, false, &error);
  ASSERT_TRUE(names && general) << error;
  // The constructor takes the names file first, but index 0 answers from the general one; swapping
  // the arguments would swap the readings.
  cart::SplitLookup split(*names, *general);
  std::vector<unsigned char> first, second, alone;
  ASSERT_TRUE(split.Lookup("blorptastic", 0, &first));
  ASSERT_TRUE(split.Lookup("blorptastic", 1, &second));
  ASSERT_TRUE(cart::LookupFirst(general->Dictionary(), "blorptastic", &alone));
  EXPECT_EQ(first, alone);
  // The name reading only has to exist, since the two files may agree or differ on a made-up word.
  EXPECT_FALSE(second.empty());
}

}  // namespace
