#include "CartTrainer.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "CartLabels.h"

namespace cart {

void LeaveStressImplicit(AlignedWord* word) {
  size_t at;
  if (!StressIsImplicit(word->word->labels, &at)) return;
  // The aligned labels are the word's labels in order, null labels between.
  size_t k = 0;
  for (LetterLabels& l : word->letters)
    for (int* label : {&l.first, &l.second}) {
      if (*label == kNullLabel) continue;
      if (k++ == at) *label = PlainLabel(*label);
    }
}

void BuildRows(const std::vector<AlignedWord>& words, int window, std::vector<Rows>* rows) {
  rows->assign(26, Rows());
  for (Rows& r : *rows) r.window = window;
  const int h = (window - 1) / 2;
  std::vector<uint8_t> buffer;
  for (const AlignedWord& aw : words) {
    const std::string& s = aw.word->spelling;
    buffer.assign(h, kSymPad);
    for (char c : s) buffer.push_back(uint8_t(c - 'a'));
    buffer.insert(buffer.end(), h, kSymPad);
    for (size_t i = 0; i < s.size(); ++i) {
      Rows& r = (*rows)[s[i] - 'a'];
      uint8_t letter = buffer[h + i];
      buffer[h + i] = kSymFirst;
      r.Add(&buffer[i], aw.letters[i].first);
      buffer[h + i] = kSymSecond;
      r.Add(&buffer[i], aw.letters[i].second);
      buffer[h + i] = letter;
    }
  }
}

CartModel TrainModel(const std::vector<Rows>& rows, const std::vector<Rows>* heldOut,
                     const TrainOptions& options) {
  CartModel model;
  model.window = options.window;
  model.sets = QuestionSets::Standard();
  model.trees.resize(26);
  // The trees are independent: growing them side by side gives the same
  // trees as growing them one after the other.
  std::atomic<int> next{0};
  auto work = [&]() {
    for (int t; (t = next++) < 26;) {
      model.trees[t].Grow(rows[t], model.sets, options.grow);
      if (heldOut) model.trees[t].Prune((*heldOut)[t]);
    }
  };
  std::vector<std::thread> pool;
  for (int i = 0; i < std::max(1, options.threads); ++i) pool.emplace_back(work);
  for (std::thread& th : pool) th.join();
  return model;
}

namespace {

// Writes the model to the scratch file and scores words through the reader.
bool ScoreModel(const CartModel& model, const std::vector<const Word*>& words, const std::string& scratch,
                Score* score, std::vector<char>* right, std::string* error) {
  std::vector<unsigned char> bytes;
  if (!SerializeModel(model, &bytes, error)) return false;
  std::unique_ptr<TreeFile> file = TreeFile::Open(scratch, bytes, true, error);
  if (!file) return false;
  SLDictionary* dict = file->Dictionary();
  *score = Evaluate(
      words, [dict](const std::string& w, std::vector<unsigned char>* p) { return LookupFirst(dict, w, p); },
      nullptr, right);
  return true;
}

}  // namespace

std::vector<TuningResult> Tune(const Slices& slices, const std::vector<TrainOptions>& grid,
                               const std::string& scratch, TrainOptions* best, std::string* error) {
  std::vector<TuningResult> results;
  int window = -1;
  std::vector<Rows> rows, pruneRows, tuneRows;
  for (const TrainOptions& options : grid) {
    if (options.window != window) {
      window = options.window;
      BuildRows(slices.grow, window, &rows);
      BuildRows(slices.prune, window, &pruneRows);
      BuildRows(slices.score, window, &tuneRows);
    }
    TuningResult r{options, {}, {}, {}};
    bool ok;
    if (options.prune) {
      // Each slice prunes once and is scored once, on the other's pruning.
      ok = ScoreModel(TrainModel(rows, &tuneRows, options), slices.scoredPrune, scratch, &r.slice[0], &r.right,
                      error) &&
           ScoreModel(TrainModel(rows, &pruneRows, options), slices.scored, scratch, &r.slice[1], &r.right, error);
    } else {
      const CartModel model = TrainModel(rows, nullptr, options);
      ok = ScoreModel(model, slices.scoredPrune, scratch, &r.slice[0], &r.right, error) &&
           ScoreModel(model, slices.scored, scratch, &r.slice[1], &r.right, error);
    }
    if (!ok) return {};
    r.heldOut = r.slice[0];
    r.heldOut += r.slice[1];
    results.push_back(std::move(r));
  }
  if (results.empty()) {
    *error = "no setting to try";
    return {};
  }
  *best = results[ChooseSetting(results)].options;
  return results;
}

namespace {

// Whether a is a richer setting than b: a wider window sees more context,
// a smaller minimum leaf and no pruning let the trees grow further.
bool Richer(const TrainOptions& a, const TrainOptions& b) {
  if (a.window != b.window) return a.window > b.window;
  if (a.grow.minLeaf != b.grow.minLeaf) return a.grow.minLeaf < b.grow.minLeaf;
  return !a.prune && b.prune;
}

// Whether a scores within noise of the best: its shortfall of words right
// is at most one standard error of the paired difference, the square root
// of the words that exactly one of the two gets right.
bool WithinNoise(const TuningResult& a, const TuningResult& best) {
  if (a.right.size() != best.right.size()) return false;
  long gained = 0, lost = 0;
  for (size_t k = 0; k < a.right.size(); ++k) {
    gained += a.right[k] && !best.right[k];
    lost += !a.right[k] && best.right[k];
  }
  const long shortfall = lost - gained;
  return shortfall * shortfall <= gained + lost;
}

}  // namespace

size_t ChooseSetting(const std::vector<TuningResult>& results) {
  if (results.empty()) return 0;
  size_t best = 0;
  for (size_t i = 1; i < results.size(); ++i)
    if (results[i].heldOut.exactNoStress > results[best].heldOut.exactNoStress) best = i;
  size_t chosen = best;
  for (size_t i = 0; i < results.size(); ++i)
    if (Richer(results[i].options, results[chosen].options) && WithinNoise(results[i], results[best])) chosen = i;
  return chosen;
}

CartModel TrainFinal(const Slices& slices, const TrainOptions& options) {
  std::vector<AlignedWord> all(slices.grow);
  all.insert(all.end(), slices.score.begin(), slices.score.end());
  std::vector<Rows> rows, pruneRows;
  if (options.prune) {
    BuildRows(all, options.window, &rows);
    BuildRows(slices.prune, options.window, &pruneRows);
    return TrainModel(rows, &pruneRows, options);
  }
  all.insert(all.end(), slices.prune.begin(), slices.prune.end());
  BuildRows(all, options.window, &rows);
  return TrainModel(rows, nullptr, options);
}

}  // namespace cart
