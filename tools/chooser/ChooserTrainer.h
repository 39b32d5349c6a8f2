// Trains one word's homograph chooser: a multinomial logistic regression
// over binary features, fitted by stochastic gradient descent with AdaGrad
// steps and an L2 penalty, over the examples in a fixed order, so that the
// same examples always give the same weights.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "ChooserExamples.h"

class ChooserTrainer {
public:
  struct Settings {
    unsigned fEpochs = 30;
    double fRate = 0.1;      // AdaGrad's base step
    double fPenalty = 1e-3;  // L2, per example and feature
    double fSparsity = 0;    // L1, per example and feature: drives weak weights to 0
  };

  typedef std::map<uint32_t, std::vector<double>> Weights;  // by feature hash, one per class

  // Which of an example's features a chooser hears: all, or only those
  // before the nearby words (the shared chooser).
  enum Heard { kAllFeatures, kContextFeatures };

  // Weights from the examples (each of a class below classCount), given the
  // score each class of each example starts from (offsets[k][c]; none: 0);
  // features whose weights all stay below minWeight in size are dropped.
  static Weights Train(const std::vector<const ChooserExample*>& examples, const std::vector<int>& classes,
                       unsigned classCount, const std::vector<std::vector<double>>& offsets,
                       const Settings& settings, double minWeight, Heard heard = kAllFeatures);

  // The scores of the classes (offset plus the weights of the features).
  static std::vector<double> Scores(const Weights& weights, const ChooserExample& example, unsigned classCount,
                                    const std::vector<double>& offset, Heard heard = kAllFeatures);
  // The class with the highest score (the first on a tie), as the chooser
  // stage computes it.
  static unsigned Best(const std::vector<double>& scores);
};
