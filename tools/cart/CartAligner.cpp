/*
 * Learns how likely each letter is to give each output, then shares a word's labels out among its
 * letters. Train has to run before Align: it starts flat and repeats Step, where Expect collects
 * fractional pair counts from every word and fProb is rebuilt from them. Align walks the same
 * lattice but keeps only the best path into each cell. Spellings must be lower-case a to z, since
 * each letter picks its row of fProb unchecked.
 */
#include "CartAligner.h"

#include <cmath>
#include <sstream>
#include <string>

#include "CartLabels.h"

namespace cart {

namespace {

// Alignment works on labels without stress.
std::vector<int> Symbols(const Word& w) {
  // The result has one entry per label, so an index into it is also an index into w.labels; Align
  // relies on this to give back labels with their stress.
  std::vector<int> s;
  for (int label : w.labels) s.push_back(Unstressed(label));
  return s;
}

}  // namespace

Aligner::Aligner(const AlignerOptions& options)
    : fOptions(options), fProb(26 * kOutputs, 0.0) {}

void Aligner::Start() {
  for (int c = 0; c < 26; ++c) {
    for (int o = 0; o < kOutputs; ++o) Prob(c, o) = 0;
    // Each row sums to 1. Pairs of phonemes stay at 0, and a zero probability never earns a count,
    // so Step cannot bring them in before AllowDoubles.
    for (int s = 0; s < kLabelCount - 1; ++s) Prob(c, Single(s)) = 1.0 / kLabelCount;
    Prob(c, 0) = 1.0 / kLabelCount;
  }
}

void Aligner::AllowDoubles() {
  for (int c = 0; c < 26; ++c) {
    double total = 0;
    for (int s = 0; s < kLabelCount - 1; ++s)
      for (int t = 0; t < kLabelCount - 1; ++t)
        Prob(c, Double(s, t)) = fOptions.doubleStart / (kLabelCount * kLabelCount);
    for (int o = 0; o < kOutputs; ++o) total += Prob(c, o);
    for (int o = 0; o < kOutputs; ++o) Prob(c, o) /= total;
  }
}

// Forward-backward over the word's letter x phoneme lattice; adds the
// expected pair counts and returns the word's likelihood (0 when no path).
double Aligner::Expect(const Word& word, std::vector<double>* counts) const {
  const std::vector<int> sym = Symbols(word);
  const int n = word.spelling.size(), m = sym.size();
  const int stride = m + 1;
  // Cell (i, j) stands for i letters read and j phonemes given: alpha sums the paths from the
  // start to it, beta the paths from it to the end.
  std::vector<double> alpha((n + 1) * stride, 0.0), beta((n + 1) * stride, 0.0);
  alpha[0] = 1.0;
  for (int i = 0; i < n; ++i) {
    int c = word.spelling[i] - 'a';
    for (int j = 0; j <= m; ++j) {
      double a = alpha[i * stride + j];
      if (a == 0) continue;
      alpha[(i + 1) * stride + j] += a * Prob(c, 0);
      if (j < m) alpha[(i + 1) * stride + j + 1] += a * Prob(c, Single(sym[j]));
      if (j + 1 < m) alpha[(i + 1) * stride + j + 2] += a * Prob(c, Double(sym[j], sym[j + 1]));
    }
  }
  const double z = alpha[n * stride + m];
  if (z == 0 || !counts) return z;
  beta[n * stride + m] = 1.0;
  for (int i = n - 1; i >= 0; --i) {
    int c = word.spelling[i] - 'a';
    for (int j = 0; j <= m; ++j) {
      double b = Prob(c, 0) * beta[(i + 1) * stride + j];
      if (j < m) b += Prob(c, Single(sym[j])) * beta[(i + 1) * stride + j + 1];
      if (j + 1 < m) b += Prob(c, Double(sym[j], sym[j + 1])) * beta[(i + 1) * stride + j + 2];
      beta[i * stride + j] = b;
    }
  }
  for (int i = 0; i < n; ++i) {
    int c = word.spelling[i] - 'a';
    double* row = &(*counts)[c * kOutputs];
    for (int j = 0; j <= m; ++j) {
      // Dividing by z turns path weights into shares, so each letter of a word adds 1 in total:
      // two paths of 0.03 and 0.01 count as 0.75 and 0.25.
      double a = alpha[i * stride + j] / z;
      if (a == 0) continue;
      row[0] += a * Prob(c, 0) * beta[(i + 1) * stride + j];
      if (j < m) {
        int o = Single(sym[j]);
        row[o] += a * Prob(c, o) * beta[(i + 1) * stride + j + 1];
      }
      if (j + 1 < m) {
        int o = Double(sym[j], sym[j + 1]);
        row[o] += a * Prob(c, o) * beta[(i + 1) * stride + j + 2];
      }
    }
  }
  return z;
}

double Aligner::Step(const std::vector<const Word*>& words, bool prune) {
  std::vector<double> counts(26 * kOutputs, 0.0);
  double ll = 0;
  for (const Word* w : words) {
    double z = Expect(*w, &counts);
    // A word without a path has added nothing to counts either, and log(0) would swamp the sum.
    if (z > 0) ll += std::log(z);
  }
  for (int c = 0; c < 26; ++c) {
    double total = 0;
    for (int o = 0; o < kOutputs; ++o) {
      double& k = counts[c * kOutputs + o];
      // k refers into counts, so the zero also holds in the division below: with a minimum of 3,
      // counts 6, 3 and 1 become 2/3, 1/3 and 0.
      if (prune && k < fOptions.minPairCount) k = 0;
      total += k;
    }
    for (int o = 0; o < kOutputs; ++o)
      Prob(c, o) = total > 0 ? counts[c * kOutputs + o] / total : 0;
  }
  return ll;
}

void Aligner::Train(const std::vector<const Word*>& words, AlignerReport* report) {
  Start();
  for (int it = 0; it < fOptions.singleIterations; ++it)
    report->logLikelihood.push_back(Step(words, false));
  AllowDoubles();
  double previous = -INFINITY;
  for (int it = 0; it < fOptions.iterations; ++it) {
    // Rare pairs are first allowed to compete, then dropped for good.
    double ll = Step(words, it >= 1);
    report->logLikelihood.push_back(ll);
    // ll is measured before its step updates fProb, so iteration 2 is the first to show the effect
    // of pruning. At ll = -50000 a gain under 0.5 stops the loop, and so does a loss.
    if (it >= 2 && ll - previous < 1e-5 * std::fabs(ll)) break;
    previous = ll;
  }
  for (const Word* w : words) {
    if (Expect(*w, nullptr) > 0) ++report->aligned;
    else ++report->dropped;
  }
  ListAllowed(report);
}

void Aligner::ListAllowed(AlignerReport* report) const {
  auto name = [](int s) { return LabelName(s); };
  for (int c = 0; c < 26; ++c) {
    std::ostringstream line;
    line << char('a' + c) << ":";
    for (int o = 0; o < kOutputs; ++o) {
      double p = Prob(c, o);
      if (p <= 0) continue;
      line << " ";
      // Undoes Double: output 234 is 58 + 57 * 3 + 5, hence labels 3 and 5.
      if (o == 0) line << "-";
      else if (o < 1 + 57) line << name(o - 1);
      else line << name((o - 58) / 57) << "+" << name((o - 58) % 57);
      line << "(" << int(p * 1000 + 0.5) << ")";
    }
    report->allowedPairs.push_back(line.str());
  }
}

bool Aligner::Align(const Word& word, std::vector<LetterLabels>* out) const {
  const std::vector<int> sym = Symbols(word);
  const int n = word.spelling.size(), m = sym.size();
  const int stride = m + 1;
  std::vector<double> best((n + 1) * stride, 0.0);
  std::vector<signed char> step((n + 1) * stride, -1);  // phonemes taken
  best[0] = 1.0;
  for (int i = 0; i < n; ++i) {
    int c = word.spelling[i] - 'a';
    for (int j = 0; j <= m; ++j) {
      double b = best[i * stride + j];
      if (b == 0) continue;
      // Candidates reach a cell in the order two, one, no phoneme; a later
      // one wins a tie (up to rounding), so that of equally likely
      // alignments the one whose phonemes come earliest is taken: the first
      // letter of a double letter gives the sound, the second none.
      auto relax = [&](int k, double p) {
        double v = b * p;
        int cell = (i + 1) * stride + j + k;
        if (v > 0 && v >= best[cell] * (1 - 1e-9)) { best[cell] = v; step[cell] = k; }
      };
      relax(0, Prob(c, 0));
      if (j < m) relax(1, Prob(c, Single(sym[j])));
      if (j + 1 < m) relax(2, Prob(c, Double(sym[j], sym[j + 1])));
    }
  }
  if (best[n * stride + m] == 0) return false;
  out->assign(n, {kNullLabel, kNullLabel});
  int j = m;
  // Walks back from the last cell: step says how many labels the letter took, and j then points at
  // the first of them.
  for (int i = n; i > 0; --i) {
    int k = step[i * stride + j];
    j -= k;
    if (k >= 1) (*out)[i - 1].first = word.labels[j];
    if (k == 2) (*out)[i - 1].second = word.labels[j + 1];
  }
  return true;
}

}  // namespace cart
