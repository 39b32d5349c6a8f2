// From aligned words to the trees of one tree file, with the stopping and
// pruning rule chosen on held-out slices of the training words.
#pragma once

#include <string>
#include <vector>

#include "CartAligner.h"
#include "CartEvaluator.h"
#include "CartFile.h"
#include "CartLexicon.h"

namespace cart {

struct TrainOptions {
  int window = 9;
  GrowOptions grow;
  bool prune = false;  // reduced-error pruning on a held-out slice
  int threads = 2;
};

// A word with its alignment.
struct AlignedWord {
  const Word* word;
  std::vector<LetterLabels> letters;
};

// Makes the word's stressed label plain where the lookup puts the stress on
// that vowel anyway, so that the trees only learn the stress the lookup's
// rule misses.
void LeaveStressImplicit(AlignedWord* word);

// Two rows per letter occurrence: the "+" window with the first label and
// the "-" window with the second. rows gets one entry per letter a-z.
void BuildRows(const std::vector<AlignedWord>& words, int window, std::vector<Rows>* rows);

// Grows the 26 trees; with held-out rows, prunes each on them.
CartModel TrainModel(const std::vector<Rows>& rows, const std::vector<Rows>* heldOut,
                     const TrainOptions& options);

// The training words of one tree file in three parts: the words that grow
// the trees and two held-out slices, the pruning slice (CRC-32 1 mod 10)
// and the tuning slice (CRC-32 2 mod 10). A setting is scored on both
// slices; a pruned one is pruned on each and scored on the other, which
// keeps its score honest.
struct Slices {
  std::vector<AlignedWord> grow, prune, score;
  // The words of each slice that settings are scored on (all of it, unless
  // the trees learn from more kinds of words than they serve).
  std::vector<const Word*> scoredPrune, scored;
};

// One tried setting and its score on the held-out slices.
struct TuningResult {
  TrainOptions options;
  Score heldOut;   // both slices
  Score slice[2];  // the pruning slice's words, the tuning slice's
  // One entry per scored word, the pruning slice's first: 1 where the
  // phonemes are right (stress ignored).
  std::vector<char> right;
};

// The setting the final trees take, as an index into results. The most
// words right (stress ignored) marks the best; settings within noise of it
// (a shortfall of words right of at most one standard error of the paired
// difference, over the words that exactly one of the two reads right) count
// as equally good, and of those the richest wins: the widest window, then
// the smallest minimum leaf, then no pruning. The tuning grows on four
// fifths of the words, and the final trees learn from them all, which a
// richer setting can use; where the slices cannot tell settings apart this
// leans towards the one that gains from the words added. Ties of equal
// settings keep the earlier result.
size_t ChooseSetting(const std::vector<TuningResult>& results);

// Tries every setting of the grid: grows on the grow words (pruning where
// the setting asks for it) and scores the held-out slices through the
// library's lookup of the written file. Returns the results in grid order;
// *best is the setting ChooseSetting picks.
std::vector<TuningResult> Tune(const Slices& slices, const std::vector<TrainOptions>& grid,
                               const std::string& scratch, TrainOptions* best, std::string* error);

// The final trees for a setting: grown on every word unless the setting
// prunes, which holds the pruning slice out to prune on.
CartModel TrainFinal(const Slices& slices, const TrainOptions& options);

}  // namespace cart
