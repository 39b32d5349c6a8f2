// Builds the homograph model from the examples: one chooser per word with
// two readings or more in the training sentences (a word with one keeps it
// first), trained on every fold but the held-out one, and a chooser shared
// by all words between verb readings and noun or adjective readings ("will
// X", "to X", "the X of"), whose vote every word that has both kinds of
// readings starts from. Settings are compared by cross-validation over the
// training folds, without looking at the held-out tenth.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ChooserExamples.h"
#include "ChooserTrainer.h"
#include "HomographCorpus.h"
#include "SLHomographModelWriter.h"

class ChooserModelBuilder {
public:
  struct Settings {
    ChooserTrainer::Settings fTrainer = {30, 0.1, 1e-3, 3e-3};
    ChooserTrainer::Settings fShared = {30, 0.05, 1e-3, 3e-3};
    SLHomographFeatures::Reach fReach = {6, 6, 6};
    // Features whose weights all stay smaller are left out: they change few
    // choices (by cross-validation) and would double the file.
    double fMinWeight = 0.12;
    bool fUseShared = true;
  };
  struct Score {
    size_t fSentences = 0, fRight = 0;
    double Percent() const { return fSentences ? 100.0 * (double)fRight / (double)fSentences : 0; }
  };

  ChooserModelBuilder(const HomographCorpus& corpus, const ChooserExamples& examples, const Settings& settings);

  SLHomographModelData Build() const;
  // How the model's choosers do on the held-out sentences (as the features
  // give them; the evaluator measures through the pipeline), with a line
  // per miss on report when given.
  Score HeldOut(const SLHomographModelData& model, FILE* report) const;
  // Trained on eight of the nine training folds, tested on the ninth, each in turn.
  Score CrossValidate() const;

private:
  typedef ChooserTrainer::Weights Weights;
  // The shared chooser trained without the held-out fold and leftOutFold.
  Weights TrainShared(unsigned leftOutFold) const;
  // What a word's classes start from for an example: the shared vote, for
  // a word with both kinds of readings (else no offset).
  std::vector<double> Offset(const ChooserWordExamples& word, const ChooserExample& e, const Weights& shared) const;
  Weights TrainWord(const ChooserWordExamples& word, unsigned leftOutFold) const;
  unsigned Predict(const ChooserWordExamples& word, const Weights& weights, const ChooserExample& e,
                   const Weights& shared) const;

  const HomographCorpus& fCorpus;
  const ChooserExamples& fExamples;
  Settings fSettings;
  Weights fShared;                        // without the held-out fold only
  std::map<unsigned, Weights> fSharedWithout;  // without the held-out fold and the fold of the key
};
