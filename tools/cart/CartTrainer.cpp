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
                Score* score, std::string* error) {
  std::vector<unsigned char> bytes;
  if (!SerializeModel(model, &bytes, error)) return false;
  std::unique_ptr<TreeFile> file = TreeFile::Open(scratch, bytes, true, error);
  if (!file) return false;
  SLDictionary* dict = file->Dictionary();
  *score += Evaluate(words, [dict](const std::string& w, std::vector<unsigned char>* p) {
    return LookupFirst(dict, w, p);
  });
  return true;
}

}  // namespace

std::vector<TuningResult> Tune(const Slices& slices, const std::vector<TrainOptions>& grid,
                               const std::string& scratch, TrainOptions* best, std::string* error) {
  std::vector<TuningResult> results;
  std::vector<const Word*> both(slices.scoredPrune);
  both.insert(both.end(), slices.scored.begin(), slices.scored.end());
  int window = -1;
  std::vector<Rows> rows, pruneRows, tuneRows;
  for (const TrainOptions& options : grid) {
    if (options.window != window) {
      window = options.window;
      BuildRows(slices.grow, window, &rows);
      BuildRows(slices.prune, window, &pruneRows);
      BuildRows(slices.score, window, &tuneRows);
    }
    Score s;
    if (options.prune) {
      // Each slice prunes once and is scored once, on the other's pruning.
      if (!ScoreModel(TrainModel(rows, &pruneRows, options), slices.scored, scratch, &s, error) ||
          !ScoreModel(TrainModel(rows, &tuneRows, options), slices.scoredPrune, scratch, &s, error))
        return {};
    } else if (!ScoreModel(TrainModel(rows, nullptr, options), both, scratch, &s, error)) {
      return {};
    }
    results.push_back({options, s});
  }
  if (results.empty()) {
    *error = "no setting to try";
    return {};
  }
  size_t bestAt = 0;
  for (size_t i = 1; i < results.size(); ++i)
    if (results[i].heldOut.exactNoStress > results[bestAt].heldOut.exactNoStress) bestAt = i;
  *best = results[bestAt].options;
  return results;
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
