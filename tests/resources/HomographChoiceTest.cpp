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
#include "SLTestEnglishDictionary.h"
#include "TaggerSource.h"

namespace {

const std::string kRoot = TOLVANE_SOURCE_DIR;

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
  ASSERT_GT(all.fSentences, 1000u);
  EXPECT_GE(Percent(all.fChosen, all.fSentences), 95.0);
  EXPECT_GE(Percent(pos.fChosen, pos.fSentences), 97.0);
  // and far better than the commonest reading of each word alone
  EXPECT_GE(all.fChosen, all.fFirst + all.fSentences / 20);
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
