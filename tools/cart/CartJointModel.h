// A joint model of letters and their labels: each letter with the labels it
// gives (its alignment) is one unit, and a word is a sequence of units
// scored by an n-gram model over units (interpolated Kneser-Ney), one
// reading from the word's start and one from its end. Unlike a
// tree, which sees letters only, it sees the labels chosen before, so its
// readings hang together: one stress, reduced vowels around it. It cannot
// be stored in a tree file; it labels words for the trees to learn from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CartAligner.h"
#include "CartFlatMap.h"
#include "CartTrainer.h"

namespace cart {

struct JointOptions {
  int order = 8;  // units of history + 1
  int beam = 8;  // partial readings kept per letter
  // At most one stressed label a reading: a word has one primary stress
  // (none written means the lookup's rule places it).
  bool oneStress = true;
  // Discounts for units seen once, twice and more often (modified
  // Kneser-Ney) instead of one for all.
  bool modifiedDiscounts = true;
  // A second model reads the words from their end; each direction's best
  // readings are scored by both and the best sum wins.
  bool bothDirections = true;
};

class JointModel {
public:
  explicit JointModel(const JointOptions& options) : fOptions(options) {}

  // Learns from aligned words (a word listed twice counts twice).
  void Train(const std::vector<AlignedWord>& words);

  // The most likely labels per letter of a spelling (a-z), by both
  // directions' models together; false when a letter never occurred in
  // training or no reading keeps to one stressed label.
  bool Predict(const std::string& spelling, std::vector<LetterLabels>* out) const;

  size_t UnitCount() const { return fUnits.size(); }
  size_t HistoryCount() const { return fNodes.size(); }

private:
  struct Reading {
    double logProb;
    std::vector<LetterLabels> letters;  // in spelling order
  };
  // This direction's model alone: the readings left in the beam at the
  // word's end, and the log probability of one reading.
  bool Decode(const std::string& spelling, std::vector<Reading>* readings) const;
  double Score(const std::string& spelling, const std::vector<LetterLabels>& letters) const;
  void TrainDirection(const std::vector<AlignedWord>& words);
  static uint64_t UnitKey(int letter, const LetterLabels& labels) {
    return (uint64_t(letter) << 16) | (uint64_t(labels.first) << 8) | uint64_t(labels.second);
  }

  struct Unit {
    int letter;  // 0-25; -1 for the word boundary
    LetterLabels labels;
  };
  // A history: the units before a position, most recent first; its parent
  // drops the oldest unit.
  struct Node {
    int parent;
    int oldest;       // the unit this node adds to its parent
    int depth;
    double logBackoff = 0;  // weight of the parent's distribution
  };

  int UnitOf(int letter, const LetterLabels& labels);
  int Child(int node, int unit) const;  // -1 when unseen
  int AddChild(int node, int unit);
  double LogProb(int node, int unit) const;
  // The history after unit follows the history node.
  int Next(int node, int unit) const;
  void Estimate(const FlatMap<double>& raw);

  static uint64_t Key(int node, int unit) { return (uint64_t(node) << kUnitBits) | uint64_t(unit); }
  static size_t NodeOf(uint64_t key) { return size_t(key >> kUnitBits); }
  static int UnitOfKey(uint64_t key) { return int(key & ((uint64_t(1) << kUnitBits) - 1)); }
  static constexpr int kUnitBits = 20;

  JointOptions fOptions;
  std::vector<Unit> fUnits;                       // unit 0: the word boundary
  std::vector<char> fStressed;                    // per unit: gives a stressed label
  FlatMap<int> fUnitIndex;                  // (letter, labels) -> unit + 1
  std::vector<std::vector<int>> fByLetter;  // units of each letter
  std::vector<Node> fNodes;                 // node 0: no history
  FlatMap<int> fChildren;                   // (node, older unit) -> node
  FlatMap<float> fLogProb;                  // (node, unit) -> log P, seen pairs
  bool fReversed = false;                   // reads a word from its end
  std::unique_ptr<JointModel> fBackward;    // the model reading from the end
};

// The joint model's readings of words it has not learnt, as aligned words
// for the trees: one Word per spelling (words gets them all first, so that
// the aligned words can point at them), read on threads side by side.
// Spellings it cannot read are left out.
void LabelWords(const JointModel& model, const std::vector<std::string>& spellings, int threads,
                std::vector<Word>* words, std::vector<AlignedWord>* aligned);

// The joint model's readings of the aligned words themselves, each word read
// by a model that never learnt it: the words fall into folds by the CRC-32
// of their spelling (its tens, so that the folds cut across the test and
// tuning slices), and the words of each fold that wanted selects are read
// by a model learnt from the other folds. What such a model reads for a
// word it has not seen is what it reads for new words of the same kind,
// right or wrong: trees learning it learn to follow the model where their
// own words leave them guessing. Each spelling is read once (words listed
// twice count twice in learning); readings->words holds them, the aligned
// words point at them.
struct Readings {
  std::vector<Word> words;
  std::vector<AlignedWord> aligned;
};
void HeldOutReadings(const std::vector<AlignedWord>& words, int folds, bool (*wanted)(const Word&),
                     const JointOptions& options, int threads, Readings* readings);

// The labels a lookup keeps of each letter's pair, after its cleanup: the
// first label, then every later one that is neither the null label nor the
// same as the one before.
std::vector<int> CleanLabels(const std::vector<LetterLabels>& letters);

}  // namespace cart
