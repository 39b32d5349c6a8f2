// The committed homograph choosers and tagger: read through the pipeline,
// the held-out tenth of the homograph sentences comes out with the reading
// each sentence calls for first, as often as the choosers promise; and the
// tagger model is what its compiler makes of festival's data.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "ChooserEvaluator.h"
#include "HomographCorpus.h"
#include "PipelineRunner.h"
#include "SLTestDictionaries.h"
#include "SLTestEnglishDictionary.h"
#include "TaggerSource.h"

namespace {

const std::string kRoot = TOLVANE_SOURCE_DIR;

// What the everyday sentences must at least read right (89.1% when they
// were written, 94.1% since whole contractions, possessives, one-reading
// words, plurals and the does of a herd follow the context; raise it as the
// choosers improve).
const double kEverydayFloor = 93.5;

double Percent(size_t part, size_t whole) { return whole ? 100.0 * (double)part / (double)whole : 0; }

TEST(HomographChoice, TheHeldOutTenthReadsRight) {
  HomographCorpus corpus;
  ASSERT_TRUE(corpus.Read(kRoot + "/data/homographs")) << corpus.Error();
  PipelineRunner runner;
  ASSERT_TRUE(runner.IsReady()) << runner.Error();
  ChooserEvaluator evaluator;
  evaluator.Run(corpus, runner, nullptr);
  const ChooserEvaluator::Tally& all = evaluator.All();
  const ChooserEvaluator::Tally& pos = evaluator.PartOfSpeech();
  evaluator.Print(stdout);
  ASSERT_GT(all.fSentences, 1000u);
  EXPECT_GE(Percent(all.fChosen, all.fSentences), 95.0);
  EXPECT_GE(Percent(pos.fChosen, pos.fSentences), 97.0);
  // and far better than the commonest reading of each word alone
  EXPECT_GE(all.fChosen, all.fFirst + all.fSentences / 20);
}

// Short everyday sentences, written to measure and never trained on: each
// homograph in its common senses and frames (after a determiner, after to,
// a modal or don't, a command, after have, in a question, plural and past
// forms). Prints the figure and the words missed.
TEST(HomographChoice, EverydaySentencesReadRight) {
  HomographCorpus corpus;
  std::vector<MarkedSentence> sentences;
  ASSERT_TRUE(corpus.Read(kRoot + "/data/homographs")) << corpus.Error();
  ASSERT_TRUE(corpus.ReadMarked(kRoot + "/tests/resources/everyday-homographs.tsv", sentences)) << corpus.Error();
  PipelineRunner runner;
  ASSERT_TRUE(runner.IsReady()) << runner.Error();
  ChooserEvaluator evaluator;
  evaluator.RunMarked(sentences, runner, nullptr);
  evaluator.PrintMarked(stdout);
  const ChooserEvaluator::Tally& all = evaluator.Marked();
  ASSERT_GT(all.fSentences, 400u);
  EXPECT_GE(Percent(all.fChosen, all.fSentences), kEverydayFloor);
}

TEST(HomographChoice, MarkedSentencesAreCheckedAsTheyAreRead) {
  HomographCorpus corpus;
  ASSERT_TRUE(corpus.Read(kRoot + "/data/homographs")) << corpus.Error();
  const std::string path = testing::TempDir() + "marked.tsv";
  const struct {
    const char* fLine;
    const char* fError;  // empty: read
  } kCases[] = {
      {"tear_nou\tA [tear] fell.", ""},
      {"d Stress1 OW z\tTwo [does] grazed.", ""},
      {"tear_nou\tA tear fell.", "no homograph marked"},
      {"tear_nou\tThe [tear]s fell.", "no homograph marked"},
      {"tear_nou\tThe [wind] blew.", "is a reading of TEAR, not of WIND"},
      {"d Stress1 QQ z\tTwo [does] grazed.", "unknown phoneme QQ"},
      {"no tab here", "expected a reading"},
  };
  for (const auto& c : kCases) {
    const std::string text = std::string("# comment\n") + c.fLine + "\n";
    ASSERT_TRUE(SLTestWriteFile(path, std::vector<unsigned char>(text.begin(), text.end())));
    std::vector<MarkedSentence> out;
    const bool read = corpus.ReadMarked(path, out);
    EXPECT_EQ(read, !*c.fError) << c.fLine;
    if (read) {
      ASSERT_EQ(out.size(), 1u);
      EXPECT_EQ(out[0].fSentence.substr(out[0].fStart, out[0].fEnd - out[0].fStart).size(), out[0].fWord.size());
      EXPECT_FALSE(out[0].fPhonemes.empty());
    } else {
      EXPECT_NE(corpus.Error().find(c.fError), std::string::npos) << corpus.Error();
      EXPECT_NE(corpus.Error().find("marked.tsv:2"), std::string::npos) << corpus.Error();
    }
  }
}

TEST(HomographChoice, TheTaggerIsRebuiltFromFestivalsData) {
  const std::string lexicon = "/usr/share/festival/dicts/wsj.wp39.poslexR";
  const std::string ngram = "/usr/share/festival/dicts/wsj.wp39.tri.ngrambin";
  if (access(lexicon.c_str(), R_OK) != 0 || access(ngram.c_str(), R_OK) != 0)
    GTEST_SKIP() << "festlex-poslex is not installed here";
  TaggerSource source;
  ASSERT_TRUE(source.Read(lexicon, ngram, kRoot + "/data/chooser/tags.tsv")) << source.Error();
  std::vector<unsigned char> built, committed;
  std::string error;
  ASSERT_TRUE(SLWritePOSTagger(source.Model(), built, error)) << error;
  ASSERT_TRUE(SLTestReadBytes(SLTestResourcePath("POSTaggerEng"), committed));
  EXPECT_TRUE(built == committed) << "the rebuilt tagger differs from Resources/POSTaggerEng: run make resources";
}

}  // namespace
