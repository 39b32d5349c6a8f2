// Letter-to-phoneme alignment: each letter gives no phoneme, one or two.
// The allowed pairs are learnt by expectation maximisation from a flat
// start: first with at most one phoneme per letter, so that the common
// pairs settle, then with pairs of two phonemes as well; pairs the data
// hardly uses are dropped for good along the way.
#pragma once

#include <string>
#include <vector>

#include "CartLexicon.h"

namespace cart {

// What one letter produces: two labels, the second (or both) possibly the
// null label.
struct LetterLabels {
  int first;
  int second;
};

struct AlignerOptions {
  int singleIterations = 4;  // one phoneme at most per letter
  int iterations = 8;        // then two phonemes as well
  // Pairs whose expected count falls below this are no longer allowed.
  double minPairCount = 3.0;
  // Starting weight of every two-phoneme output against a one-phoneme
  // output's learnt weight: small, so that two phonemes only explain what
  // one cannot.
  double doubleStart = 1e-3;
};

struct AlignerReport {
  std::vector<double> logLikelihood;  // per iteration
  long aligned = 0;
  long dropped = 0;
  std::vector<std::string> allowedPairs;  // "x: k s", learnt and kept
};

class Aligner {
public:
  explicit Aligner(const AlignerOptions& options);

  // Learns the pair probabilities from the words.
  void Train(const std::vector<const Word*>& words, AlignerReport* report);

  // The best alignment of one word; false when no allowed pairs explain it.
  bool Align(const Word& word, std::vector<LetterLabels>* out) const;

private:
  // Output index: 0 no phoneme, 1 + s one phoneme, 1 + 57 + 57 * s1 + s2 two.
  static constexpr int kOutputs = 1 + 57 + 57 * 57;
  static int Single(int s) { return 1 + s; }
  static int Double(int s1, int s2) { return 1 + 57 + 57 * s1 + s2; }

  double& Prob(int letter, int output) { return fProb[letter * kOutputs + output]; }
  double Prob(int letter, int output) const { return fProb[letter * kOutputs + output]; }
  void Start();
  void AllowDoubles();
  // One EM step; pairs below the minimum count are dropped when prune is set.
  double Step(const std::vector<const Word*>& words, bool prune);
  double Expect(const Word& word, std::vector<double>* counts) const;
  void ListAllowed(AlignerReport* report) const;

  AlignerOptions fOptions;
  std::vector<double> fProb;  // 26 letters x kOutputs
};

}  // namespace cart
