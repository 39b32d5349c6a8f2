/*
 * Models a word as a sequence of units, each a letter with its labels, and reads new spellings by
 * beam search over that model. Training numbers the units, grows a tree of histories and lets
 * Estimate turn the counts into fLogProb and the nodes' backoffs; Decode, Score and Predict then
 * only read these tables. In the tree the latest unit hangs from the root and each child adds an
 * older one, so a node's parent is the same history without its oldest unit. LabelWords and
 * HeldOutReadings turn predictions back into words with labels.
 */
#include "CartJointModel.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <set>
#include <thread>

#include "CartLabels.h"

namespace cart {

namespace {

constexpr int kBoundary = 0;  // unit 0: before the first and after the last letter

}  // namespace

// Joins the letters' labels, dropping nulls and any label equal to the last one kept. The first
// label stays even when null, so out.back() is valid from the start: (null, null), (3, null), (3,
// 5) gives null, 3, 5.
std::vector<int> CleanLabels(const std::vector<LetterLabels>& letters) {
  std::vector<int> out;
  if (letters.empty()) return out;
  out.push_back(letters[0].first);
  auto keep = [&](int label) {
    if (label != kNullLabel && label != out.back()) out.push_back(label);
  };
  keep(letters[0].second);
  for (size_t i = 1; i < letters.size(); ++i) {
    keep(letters[i].first);
    keep(letters[i].second);
  }
  return out;
}

void LabelWords(const JointModel& model, const std::vector<std::string>& spellings, int threads,
                std::vector<Word>* words, std::vector<AlignedWord>* aligned) {
  std::vector<std::vector<LetterLabels>> letters(spellings.size());
  // One char per spelling, not vector<bool>, whose packed bits the threads could not write at the
  // same time without a race. Each index is handed out once by next, so no other lock is needed.
  std::vector<char> read(spellings.size(), 0);
  std::atomic<size_t> next{0};
  auto work = [&]() {
    for (size_t i; (i = next++) < spellings.size();) read[i] = model.Predict(spellings[i], &letters[i]);
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  words->clear();
  for (size_t i = 0; i < spellings.size(); ++i)
    if (read[i]) words->push_back({spellings[i], WordClass::kNone, CleanLabels(letters[i])});
  // Pointers into words are taken only now that it has stopped growing; the caller must not resize
  // it while aligned is in use.
  aligned->clear();
  for (size_t i = 0, w = 0; i < spellings.size(); ++i)
    if (read[i]) aligned->push_back({&(*words)[w++], std::move(letters[i])});
}

void HeldOutReadings(const std::vector<AlignedWord>& words, int folds, bool (*wanted)(const Word&),
                     const JointOptions& options, int threads, Readings* readings) {
  std::vector<Readings> byFold(size_t(std::max(folds, 0)));
  for (int fold = 0; fold < folds; ++fold) {
    std::vector<AlignedWord> learnt;
    std::vector<std::string> read;
    std::set<std::string> seen;
    for (const AlignedWord& aw : words) {
      const std::string& spelling = aw.word->spelling;
      // The fold depends on the spelling alone, so all entries of one spelling fall together and
      // no model reads a word it has learnt. With 5 folds a checksum of 12347 gives 1234 % 5, fold
      // 4.
      if (int(Crc32(spelling) / 10 % unsigned(folds)) != fold) learnt.push_back(aw);
      else if (wanted(*aw.word) && seen.insert(spelling).second) read.push_back(spelling);
    }
    JointModel model(options);
    model.Train(learnt);
    LabelWords(model, read, threads, &byFold[size_t(fold)].words, &byFold[size_t(fold)].aligned);
  }
  // Every word first, then the aligned words: the pointers stay valid.
  readings->words.clear();
  readings->aligned.clear();
  for (const Readings& r : byFold) readings->words.insert(readings->words.end(), r.words.begin(), r.words.end());
  // LabelWords fills words and aligned in the same order, so one running index finds the copy of
  // each word; the old pointers lead into byFold, which ends with this function.
  size_t w = 0;
  for (Readings& r : byFold)
    for (AlignedWord& aw : r.aligned) readings->aligned.push_back({&readings->words[w++], std::move(aw.letters)});
}

int JointModel::UnitOf(int letter, const LetterLabels& labels) {
  // The map holds the index plus one, because a new entry starts at 0, which thus means not
  // numbered yet. The first unit after the boundary is stored as 2 and returned as 1.
  int& index = fUnitIndex[UnitKey(letter, labels)];
  if (index == 0) {
    index = int(fUnits.size()) + 1;
    fUnits.push_back({letter, labels});
    fStressed.push_back(IsStressedLabel(labels.first) || IsStressedLabel(labels.second));
    fByLetter[size_t(letter)].push_back(index - 1);
  }
  return index - 1;
}

int JointModel::Child(int node, int unit) const {
  const int* child = fChildren.Find(Key(node, unit));
  return child ? *child : -1;
}

int JointModel::AddChild(int node, int unit) {
  const int known = Child(node, unit);
  if (known >= 0) return known;
  const int child = int(fNodes.size());
  fNodes.push_back({node, unit, fNodes[size_t(node)].depth + 1});
  fChildren[Key(node, unit)] = child;
  return child;
}

void JointModel::Train(const std::vector<AlignedWord>& words) {
  TrainDirection(words);
  fBackward.reset();
  // The reversed model is trained through TrainDirection, and this test also keeps it from making
  // a further model of its own.
  if (!fOptions.bothDirections || fReversed) return;
  fBackward = std::make_unique<JointModel>(fOptions);
  fBackward->fReversed = true;
  fBackward->TrainDirection(words);
}

void JointModel::TrainDirection(const std::vector<AlignedWord>& words) {
  fUnits.assign(1, {-1, {kNullLabel, kNullLabel}});
  fStressed.assign(1, false);
  fUnitIndex.clear();
  fByLetter.assign(26, {});
  fNodes.assign(1, {-1, -1, 0});
  fChildren.clear();
  fLogProb.clear();
  // Raw counts of every unit after every history of up to order - 1 units.
  FlatMap<double> raw;
  std::vector<int> seq;
  for (const AlignedWord& aw : words) {
    seq.assign(1, kBoundary);
    const size_t n = aw.letters.size();
    for (size_t k = 0; k < n; ++k) {
      const size_t i = fReversed ? n - 1 - k : k;
      seq.push_back(UnitOf(aw.word->spelling[i] - 'a', aw.letters[i]));
    }
    seq.push_back(kBoundary);
    // Counts each unit after histories of growing length, the empty one included. With order 3 and
    // the sequence 0 5 7 0, unit 7 is counted at the root, after 5, and after 0 5. The opening
    // boundary is never counted as a unit to predict.
    for (size_t i = 1; i < seq.size(); ++i) {
      int node = 0;
      raw[Key(0, seq[i])] += 1;
      for (size_t k = 1; k <= i && int(k) < fOptions.order; ++k) {
        node = AddChild(node, seq[i - k]);
        raw[Key(node, seq[i])] += 1;
      }
    }
  }
  Estimate(raw);
}

// Interpolated Kneser-Ney: the longest histories and those that start at
// the word's beginning count units; shorter ones count the distinct older
// units seen before them. One discount per history length.
void JointModel::Estimate(const FlatMap<double>& raw) {
  const size_t nodes = fNodes.size();
  std::vector<char> useRaw(nodes);
  // Nothing stands before the opening boundary, so a history that starts there has no older units
  // to count.
  for (size_t n = 0; n < nodes; ++n)
    useRaw[n] = fNodes[n].depth == fOptions.order - 1 || (n > 0 && fNodes[n].oldest == kBoundary);
  FlatMap<double> continuation;
  raw.ForEach([&](uint64_t key, double) {
    const size_t node = NodeOf(key);
    // Each key of raw appears once, so this adds 1 per distinct older unit, however often it
    // occurred: unit 7 seen five times after 3 and once after 4 gets 2 at the root, not 6.
    if (node > 0) continuation[Key(fNodes[node].parent, UnitOfKey(key))] += 1;
  });
  // Each node's counts, gathered.
  std::vector<std::vector<std::pair<int, double>>> counts(nodes);
  raw.ForEach([&](uint64_t key, double count) {
    if (useRaw[NodeOf(key)]) counts[NodeOf(key)].push_back({UnitOfKey(key), count});
  });
  continuation.ForEach([&](uint64_t key, double count) {
    if (!useRaw[NodeOf(key)]) counts[NodeOf(key)].push_back({UnitOfKey(key), count});
  });
  // Modified Kneser-Ney: three discounts per history length, for units seen
  // once, twice and more often, from the counts of counts.
  std::vector<std::array<double, 5>> countOfCounts(size_t(fOptions.order), {0, 0, 0, 0, 0});
  for (size_t n = 0; n < nodes; ++n) {
    std::sort(counts[n].begin(), counts[n].end());
    for (const auto& [unit, c] : counts[n])
      if (c >= 1 && c <= 4 && c == std::floor(c)) countOfCounts[size_t(fNodes[n].depth)][size_t(c)] += 1;
  }
  std::vector<std::array<double, 4>> discount(size_t(fOptions.order), {0, 0.5, 0.5, 0.5});
  for (size_t d = 0; d < discount.size(); ++d) {
    const std::array<double, 5>& n = countOfCounts[d];
    if (n[1] <= 0 || n[2] <= 0) continue;
    const double y = n[1] / (n[1] + 2 * n[2]);
    if (!fOptions.modifiedDiscounts || n[3] <= 0 || n[4] <= 0) {
      discount[d] = {0, y, y, y};
      continue;
    }
    // With 100, 25, 10 and 5 units seen one to four times, y is 100 / 150 = 2/3 and the discounts
    // come to 0.67, 1.2 and 1.67.
    discount[d] = {0, std::max(0.0, 1 - 2 * y * n[2] / n[1]), std::max(0.0, 2 - 3 * y * n[3] / n[2]),
                   std::max(0.0, 3 - 4 * y * n[4] / n[3])};
  }
  const double uniform = -std::log(double(fUnits.size()));
  // Parents come before their children: each node's parent is ready.
  for (size_t n = 0; n < nodes; ++n) {
    double total = 0, discounted = 0;
    const std::array<double, 4>& d = discount[size_t(fNodes[n].depth)];
    auto discountOf = [&](double c) { return std::min(c, d[size_t(std::min(c, 3.0))]); };
    for (const auto& uc : counts[n]) {
      total += uc.second;
      discounted += discountOf(uc.second);
    }
    // The share taken off by the discounts goes to the shorter history: counts 3 and 1 with
    // discounts 1 and 0.5 leave 1.5 / 4 = 0.375.
    const double backoff = discounted / total;
    fNodes[n].logBackoff = std::log(backoff);
    for (const auto& [unit, c] : counts[n]) {
      const double lower = n == 0 ? uniform : LogProb(fNodes[n].parent, unit);
      const double p = (c - discountOf(c)) / total + backoff * std::exp(lower);
      fLogProb[Key(int(n), unit)] = float(std::log(p));
    }
  }
}

// A stored value already has the shorter histories mixed in, so the walk stops at the first hit.
// Until then each history that lacks the unit adds its backoff.
double JointModel::LogProb(int node, int unit) const {
  double backoff = 0;
  for (int n = node; n >= 0; n = fNodes[size_t(n)].parent) {
    const float* logProb = fLogProb.Find(Key(n, unit));
    if (logProb) return backoff + double(*logProb);
    backoff += fNodes[size_t(n)].logBackoff;
  }
  return backoff - std::log(double(fUnits.size()));
}

// Finds the longest known history that ends in unit, or the root if there is none. With order 4,
// history 4 5 6 and unit 7, it goes down through 7, 6 and 5 and stops at depth 3, so 4 drops out.
int JointModel::Next(int node, int unit) const {
  int older[64];
  int k = 0;
  for (int n = node; n > 0 && k < 64; n = fNodes[size_t(n)].parent) older[k++] = fNodes[size_t(n)].oldest;
  // older[k - 1] is the most recent unit of the old history.
  int at = Child(0, unit);
  if (at < 0) return 0;
  for (int j = k - 1; j >= 0 && fNodes[size_t(at)].depth < fOptions.order - 1; --j) {
    const int next = Child(at, older[j]);
    if (next < 0) break;
    at = next;
  }
  return at;
}

bool JointModel::Decode(const std::string& spelling, std::vector<Reading>* readings) const {
  struct Hyp {
    double score;
    int node;
    int back;  // index of the previous letter's hypothesis, -1 at the start
    int unit;
    bool stressed;  // a stressed label chosen so far
  };
  struct Expansion {
    double score;
    int hyp;
    int unit;
  };
  std::vector<Hyp> all;
  std::vector<int> beam;
  // Missing before training, and also with an order below 2, which makes no history nodes.
  const int start = Child(0, kBoundary);
  if (start < 0) return false;
  all.push_back({0, start, -1, kBoundary, false});
  beam.push_back(0);
  std::vector<Expansion> expansions;
  std::vector<int> next;
  const size_t n = spelling.size();
  for (size_t k = 0; k < n; ++k) {
    const char ch = spelling[fReversed ? n - 1 - k : k];
    if (ch < 'a' || ch > 'z') return false;
    const std::vector<int>& candidates = fByLetter[size_t(ch - 'a')];
    if (candidates.empty()) return false;
    expansions.clear();
    for (int h : beam)
      for (int u : candidates) {
        if (fOptions.oneStress && all[size_t(h)].stressed && fStressed[size_t(u)]) continue;
        expansions.push_back({all[size_t(h)].score + LogProb(all[size_t(h)].node, u), h, u});
      }
    // Ties are broken by hypothesis and unit, so equal scores give the same beam on every run.
    std::sort(expansions.begin(), expansions.end(), [](const Expansion& a, const Expansion& b) {
      if (a.score != b.score) return a.score > b.score;
      if (a.hyp != b.hyp) return a.hyp < b.hyp;
      return a.unit < b.unit;
    });
    next.clear();
    for (const Expansion& e : expansions) {
      if (int(next.size()) >= fOptions.beam) break;
      const int node = Next(all[size_t(e.hyp)].node, e.unit);
      const bool stressed = all[size_t(e.hyp)].stressed || fStressed[size_t(e.unit)];
      // The same history (and stress so far) scores every continuation
      // alike: keep the best.
      bool seen = false;
      for (int h : next) seen = seen || (all[size_t(h)].node == node && all[size_t(h)].stressed == stressed);
      if (seen) continue;
      next.push_back(int(all.size()));
      all.push_back({e.score, node, e.hyp, e.unit, stressed});
    }
    // Every continuation would stress the word twice.
    if (next.empty()) return false;
    beam.swap(next);
  }
  readings->clear();
  for (int h : beam) {
    Reading r{all[size_t(h)].score + LogProb(all[size_t(h)].node, kBoundary), {}};
    r.letters.assign(n, {kNullLabel, kNullLabel});
    // Follows the back links from the last letter read, which is letter 0 in a reversed model and
    // letter n - 1 otherwise.
    for (size_t k = n; k > 0; --k, h = all[size_t(h)].back)
      r.letters[fReversed ? n - k : k - 1] = fUnits[size_t(all[size_t(h)].unit)].labels;
    readings->push_back(std::move(r));
  }
  return true;
}

double JointModel::Score(const std::string& spelling, const std::vector<LetterLabels>& letters) const {
  const size_t n = spelling.size();
  int node = Child(0, kBoundary);
  if (node < 0 || letters.size() != n) return -INFINITY;
  double score = 0;
  for (size_t k = 0; k < n; ++k) {
    const size_t i = fReversed ? n - 1 - k : k;
    const LetterLabels& l = letters[i];
    // The two directions number their units in the order they meet them, so a reading is looked up
    // by letter and labels, not by unit number. A pair never seen in training rules the reading
    // out.
    const int* index = fUnitIndex.Find(UnitKey(spelling[i] - 'a', l));
    if (!index) return -INFINITY;
    score += LogProb(node, *index - 1);
    node = Next(node, *index - 1);
  }
  return score + LogProb(node, kBoundary);
}

bool JointModel::Predict(const std::string& spelling, std::vector<LetterLabels>* out) const {
  std::vector<Reading> readings;
  if (!Decode(spelling, &readings) || readings.empty()) return false;
  if (fBackward) {
    // Each direction's best readings, scored by both: the sum weighs what
    // the word's end says as much as what its beginning says.
    std::vector<Reading> backward;
    if (fBackward->Decode(spelling, &backward))
      readings.insert(readings.end(), backward.begin(), backward.end());
    // Replaces the score from Decode, which covers one direction only and could not be compared
    // across the two lists. A reading found by both appears twice with equal scores, which does no
    // harm.
    for (Reading& r : readings) r.logProb = Score(spelling, r.letters) + fBackward->Score(spelling, r.letters);
  }
  // Decode's list is in beam order from before the closing boundary was scored, so the first
  // reading need not be the best.
  size_t best = 0;
  for (size_t i = 1; i < readings.size(); ++i)
    if (readings[i].logProb > readings[best].logProb) best = i;
  *out = std::move(readings[best].letters);
  return true;
}

}  // namespace cart
