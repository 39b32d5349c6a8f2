/*
 * Fits and applies sparse linear choosers over hashed binary features. Train numbers the features
 * densely, runs shuffled gradient steps on a flat weight table, and returns only the features with
 * a weight large enough to matter. Scores adds up those weights for one example, and Best picks
 * the class. The offsets and the set of features heard must be the same in training and in
 * scoring.
 */
#include "ChooserTrainer.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the divisor above 0 even when a weight's first gradient is 0.
const double kAdaGradStart = 1e-8;
const uint64_t kShuffleSeed = 0x9E3779B97F4A7C15ull;

// A small, fully specified generator, so that the order of the examples is
// the same with every standard library.
uint64_t NextRandom(uint64_t& state) {
  // The low bits of such a generator repeat after short periods, so only the upper 31 bits are
  // returned.
  state = state * 6364136223846793005ull + 1442695040888963407ull;
  return state >> 33;
}

const std::vector<uint32_t>& Features(const ChooserExample& e, ChooserTrainer::Heard heard) {
  return heard == ChooserTrainer::kContextFeatures ? e.fContext : e.fFeatures;
}

}  // namespace

ChooserTrainer::Weights ChooserTrainer::Train(const std::vector<const ChooserExample*>& examples,
                                              const std::vector<int>& classes, unsigned classCount,
                                              const std::vector<std::vector<double>>& offsets,
                                              const Settings& settings, double minWeight, Heard heard) {
  // Maps each feature hash to a dense row number, so that the weight of feature row f and class c
  // lies at f * classCount + c.
  std::map<uint32_t, size_t> index;
  for (const ChooserExample* e : examples)
    for (uint32_t f : Features(*e, heard)) index.emplace(f, 0);
  size_t next = 0;
  for (auto& entry : index) entry.second = next++;
  std::vector<double> w(next * classCount, 0.0), g2(next * classCount, kAdaGradStart);
  std::vector<std::vector<size_t>> rows;
  for (const ChooserExample* e : examples) {
    rows.emplace_back();
    for (uint32_t f : Features(*e, heard)) rows.back().push_back(index[f]);
  }

  std::vector<size_t> order(examples.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  uint64_t state = kShuffleSeed;
  std::vector<double> p(classCount);
  for (unsigned epoch = 0; epoch < settings.fEpochs; ++epoch) {
    // A Fisher-Yates shuffle of the previous epoch's order. The fixed seed makes the whole
    // sequence of orders repeatable.
    for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[NextRandom(state) % i]);
    for (size_t k : order) {
      const std::vector<size_t>& row = rows[k];
      const unsigned y = (unsigned)classes[k];
      // Subtracting the top score keeps exp from overflowing: scores of 1000 and 998 become exp(0)
      // = 1 and exp(-2) = 0.135. The sum is then at least 1.
      double top = -INFINITY;
      for (unsigned c = 0; c < classCount; ++c) {
        // The offset counts towards the probabilities but is never adjusted, so the weights learn
        // only the correction to it.
        p[c] = offsets.empty() ? 0 : offsets[k][c];
        for (size_t f : row) p[c] += w[f * classCount + c];
        top = std::max(top, p[c]);
      }
      double sum = 0;
      for (unsigned c = 0; c < classCount; ++c) sum += (p[c] = std::exp(p[c] - top));
      for (size_t f : row)
        for (unsigned c = 0; c < classCount; ++c) {
          const size_t at = f * classCount + c;
          // For two classes at equal scores p / sum is 0.5, which gives -0.5 for the right class
          // and 0.5 for the other. At a rate of 0.1 the first step moves each weight by about 0.1.
          // The probabilities stay fixed while the example's features are updated.
          const double gradient = p[c] / sum - (c == y ? 1.0 : 0.0) + settings.fPenalty * w[at];
          g2[at] += gradient * gradient;
          const double step = settings.fRate / std::sqrt(g2[at]);
          w[at] -= step * gradient;
          // The L1 step (soft threshold), which leaves weights of features
          // that do not help at 0, so that they leave the file.
          const double cut = step * settings.fSparsity;
          // With a step of 0.2 and fSparsity 0.003 the cut is 0.0006: a weight of 0.1 shrinks to
          // 0.0994, one of 0.0004 becomes 0.
          w[at] = w[at] > cut ? w[at] - cut : w[at] < -cut ? w[at] + cut : 0.0;
        }
    }
  }

  Weights out;
  for (const auto& entry : index) {
    std::vector<double> weights(w.begin() + (long)(entry.second * classCount),
                                w.begin() + (long)((entry.second + 1) * classCount));
    // A feature is kept or dropped as a whole. At minWeight 0.12, weights of {0.05, -0.15} both
    // stay, while {0.1, -0.1} go.
    double largest = 0;
    for (double v : weights) largest = std::max(largest, std::fabs(v));
    if (largest >= minWeight) out[entry.first] = weights;
  }
  return out;
}

// Features without weights add nothing. An offset that is not empty replaces the zero scores, so
// it needs one entry per class.
std::vector<double> ChooserTrainer::Scores(const Weights& weights, const ChooserExample& example, unsigned classCount,
                                           const std::vector<double>& offset, Heard heard) {
  std::vector<double> score(classCount, 0.0);
  if (!offset.empty()) score = offset;
  for (uint32_t f : Features(example, heard)) {
    auto found = weights.find(f);
    if (found == weights.end()) continue;
    for (unsigned c = 0; c < classCount; ++c) score[c] += found->second[c];
  }
  return score;
}

// The strict comparison leaves a tie with the lower index, which is the commoner reading in a
// word's classes. An empty list gives 0.
unsigned ChooserTrainer::Best(const std::vector<double>& scores) {
  unsigned best = 0;
  for (unsigned c = 1; c < scores.size(); ++c)
    if (scores[c] > scores[best]) best = c;
  return best;
}
