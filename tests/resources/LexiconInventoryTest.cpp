// The lexicon merger (Python) names parts of speech, tags and phonemes in the
// merged lexicon, and sets part-of-speech bits itself; the library's tables
// define them. The two must agree name for name and code for code, or the
// compiled dictionary would carry other sets and tags than the lists say.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLTag.h"

namespace {

struct MergerInventories {
  std::map<std::string, int> fPOSBit, fTagCode;
  std::set<std::string> fVowels, fPhonemes;
};

bool ReadMergerInventories(MergerInventories& out) {
  const std::string root = TOLVANE_SOURCE_DIR;
  const std::string command = "python3 '" + root + "/tests/resources/print_lexmerge_inventories.py' '" + root + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  char line[256];
  while (std::fgets(line, sizeof line, pipe)) {
    std::istringstream fields(line);
    std::string kind, name, value;
    std::getline(fields, kind, '\t');
    std::getline(fields, name, '\t');
    std::getline(fields, value);
    if (kind == "pos") out.fPOSBit[name] = std::stoi(value);
    if (kind == "tag") out.fTagCode[name] = std::stoi(value);
    if (kind == "vowel") out.fVowels.insert(name);
    if (kind == "phoneme") out.fPhonemes.insert(name);
  }
  return pclose(pipe) == 0;
}

class LexiconInventoryTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { sRead = ReadMergerInventories(sMerger); }
  void SetUp() override { ASSERT_TRUE(sRead) << "tests/resources/print_lexmerge_inventories.py failed"; }
  static MergerInventories sMerger;
  static bool sRead;
};
MergerInventories LexiconInventoryTest::sMerger;
bool LexiconInventoryTest::sRead = false;

TEST_F(LexiconInventoryTest, PartsOfSpeechHaveTheLibrarysBits) {
  for (int code = 0; code < SLPOSEng::kCount; ++code) {
    const std::string name = SLPOSEng::sName[code];
    if (name.empty()) continue;
    ASSERT_TRUE(sMerger.fPOSBit.count(name)) << "the merger lacks the part of speech " << name;
    EXPECT_EQ(sMerger.fPOSBit[name], code) << name;
  }
  for (const auto& [name, bit] : sMerger.fPOSBit)
    EXPECT_EQ(SLPOSEng::sName[bit], name) << "the merger's bit " << bit;
}

TEST_F(LexiconInventoryTest, TagsHaveTheLibrarysCodes) {
  std::map<std::string, int> library;
  for (unsigned code = SLTag::kFirst; code <= SLTag::kLast; ++code)
    if (*SLTag::Name((unsigned short)code)) library[SLTag::Name((unsigned short)code)] = (int)code;
  for (unsigned code = SLTagEng::kFirst; code <= SLTagEng::kLast; ++code)
    if (*SLTagEng::Name((unsigned short)code)) library[SLTagEng::Name((unsigned short)code)] = (int)code;
  EXPECT_EQ(sMerger.fTagCode, library);
}

TEST_F(LexiconInventoryTest, PhonemesAreTheLibrarysAndVowelsAreSyllabic) {
  std::map<std::string, int> library;
  for (int code = 0; code < SLPhonEng::kCount; ++code) library[SLPhonEng::sName[code]] = code;
  for (const std::string& name : sMerger.fPhonemes) EXPECT_TRUE(library.count(name)) << name;
  for (const std::string& name : sMerger.fVowels) {
    ASSERT_TRUE(library.count(name)) << name;
    EXPECT_TRUE(SLPhonEng::sFlags[library[name]] & SLPhonEng::kSyllabic) << name;
  }
  // Every full vowel a stored reading may hold is known to the merger as one.
  for (const std::string& name : sMerger.fPhonemes) {
    const bool syllabic = (SLPhonEng::sFlags[library[name]] & SLPhonEng::kSyllabic) != 0;
    EXPECT_EQ(syllabic, sMerger.fVowels.count(name) == 1) << name;
  }
}

}  // namespace
