// The modern vocabulary list (data/lexicon/modern.tsv) through the whole
// pipeline over the committed resources: every word comes from the
// dictionary itself, as one token (never split into listed parts, never
// read by the letter-to-sound trees), and each of its readings has exactly
// one primary stress.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SLPhonEng.h"
#include "SLTestPipeline.h"

namespace {

struct ModernWord {
  std::string key, field;
};

std::vector<ModernWord> ReadModernList() {
  std::vector<ModernWord> words;
  std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/data/lexicon/modern.tsv");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string f; std::getline(split, f, '\t');) fields.push_back(f);
    if (fields.size() == 6) words.push_back({fields[0], fields[4]});
  }
  return words;
}

// As a writer would put it: names capitalised, other words in lower case.
std::string Written(const ModernWord& w) {
  std::string out;
  for (char c : w.key) out += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (w.field == "person" || w.field == "place") out[0] = char(out[0] - 'a' + 'A');
  return out;
}

int PrimaryStresses(const std::vector<unsigned char>& phonemes) {
  int n = 0;
  for (unsigned char p : phonemes) n += p == SLPhonEng::kStress1;
  return n;
}

TEST(ModernVocabulary, EveryWordIsReadFromTheDictionaryWithOnePrimaryStress) {
  const std::vector<ModernWord> words = ReadModernList();
  ASSERT_FALSE(words.empty()) << "data/lexicon/modern.tsv has no words";
  SLTestPipeline pipeline;
  ASSERT_TRUE(pipeline.Ready());
  for (const ModernWord& w : words) {
    const std::string text = Written(w);
    SLTestRun run = pipeline.Run(text);
    if (run.size() != 1) {
      ADD_FAILURE() << text << " gave " << run.Spoken();
      continue;
    }
    const SLToken* token = run[0];
    EXPECT_STREQ("Dictionary", token->fDict) << text;
    EXPECT_EQ(w.key, SLTestText(token)) << text;
    EXPECT_FALSE(token->fHomograph.empty()) << text;
    for (const SLHomograph* h : token->fHomograph) EXPECT_EQ(1, PrimaryStresses(h->fPhonemes)) << text;
  }
}

}  // namespace
