// The training and held-out examples of the homograph choosers: every
// labelled sentence run through the library's pipeline, the homograph's
// token found by its position, and the features the chooser stage would
// compute for it there.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "HomographCorpus.h"
#include "SLHomographFeatures.h"

class PipelineRunner;
class SLPOSTagger;

struct ChooserExample {
  std::string fWordId;
  std::string fSentence;            // for reports
  int fClass = -1;                  // index in the word's classes; -1: a label the training part lacks
  std::vector<uint32_t> fFeatures;  // sorted, without repeats
  std::vector<uint32_t> fContext;   // those of them the shared chooser hears
  bool fHeldOut = false;
  unsigned fFold = 0;
  bool fFound = false;              // the sentence has a token at the homograph with its readings
  bool fFirstIsLabel = false;       // the pipeline's first reading is the labelled one
  int fVerbal = 0;                  // its reading: 1 a verb's, -1 a noun's or adjective's, 0 both or neither
};

struct ChooserWordExamples {
  std::vector<std::string> fClasses;  // labels with training sentences, commonest first
  std::vector<int> fVerbal;           // for each class, as ChooserExample::fVerbal
  std::vector<ChooserExample> fExamples;
};

class ChooserExamples {
public:
  // Runs every sentence of the corpus; false with a message when the
  // pipeline cannot run.
  bool Build(const HomographCorpus& corpus, PipelineRunner& runner, const SLPOSTagger& tagger,
             const SLHomographFeatures::Reach& reach);
  const std::map<std::string, ChooserWordExamples>& Words() const { return fWords; }
  const std::string& Error() const { return fError; }

  // The classes of a word's labels: those with training sentences, the
  // commonest first (ties in the order of wordids.tsv).
  static std::vector<std::string> Classes(const HomographCorpus& corpus, const std::string& word);

private:
  ChooserExample Example(const HomographCorpus& corpus, const HomographSentence& sentence, PipelineRunner& runner,
                         const SLPOSTagger& tagger, const SLHomographFeatures::Reach& reach) const;

  std::map<std::string, ChooserWordExamples> fWords;
  std::string fError;
};
