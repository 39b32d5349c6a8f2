// Trains the letter-to-sound trees from the word sets of the lexicon build.
//
//   tolvane_cart_train train --lexicon WORDSETS --proper-names WORDLIST --general OUT --names OUT [options]
//       trains both tree files on every word of their sets: the general
//       trees on the words with lower-case use, the name trees on every
//       word, the capitalised words of WORDLIST counted five times
//   tolvane_cart_train evaluate --lexicon WORDSETS --proper-names WORDLIST [--errors PREFIX] [options]
//       trains on the words outside the fixed test split (CRC-32 of the word
//       0 mod 10) and scores the test words through SLSplitCartDict over the
//       written files: the general reading on general words, the name
//       reading on the names of WORDLIST and on the dictionary's other
//       names (surnames, given and place names)
// Without a setting the window, the minimum leaf and pruning are chosen on
// two held-out slices of the training words (CRC-32 1 and 2 mod 10), a
// pruned setting pruning on each slice and scored on the other; of the
// settings within noise of the best, the richest (ChooseSetting).
// With --unlabelled WORDLIST the trees also learn the readings that a joint
// model of letters and labels (CartJointModel), trained on the same words,
// gives the list's words that the lexicon lacks: the general trees its
// lower-case words, the name trees its capitalised ones; the name trees
// learn as well what joint models learnt from nine tenths of the words read
// for each name of the other tenth. --unlabelled-names WORDLIST gives the
// name trees more words to read so (its capitalised ones, such as a list
// of first and last names). In evaluation the joint model is scored on the
// test words as well.
// Options: --window W --min-leaf N --prune (a fixed setting, no tuning),
//          --threads N, --scratch DIR (temporary files), --quiet
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "CartAligner.h"
#include "CartEvaluator.h"
#include "CartFile.h"
#include "CartJointModel.h"
#include "CartLabels.h"
#include "CartLexicon.h"
#include "CartTrainer.h"

using namespace cart;

namespace {

struct Args {
  std::string mode, lexicon, properNames, unlabelled, unlabelledNames, general, names, errors, scratch;
  TrainOptions setting;
  bool fixed = false;  // a setting was given: no tuning
  bool quiet = false;
  bool jointOnly = false;  // evaluate the joint models alone, grow no trees
};

int Usage() {
  std::fprintf(stderr,
               "usage: tolvane_cart_train train --lexicon WORDSETS --proper-names WORDLIST --general OUT --names OUT [options]\n"
               "       tolvane_cart_train evaluate --lexicon WORDSETS --proper-names WORDLIST [--errors PREFIX] [options]\n"
               "options: --unlabelled WORDLIST  --unlabelled-names WORDLIST  --window W  --min-leaf N  --prune\n"
               "         --threads N  --scratch DIR  --quiet  --joint-only (evaluate)\n");
  return 2;
}

bool ParseInt(const char* text, int low, int high, int* out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!*text || *end || v < low || v > high) return false;
  *out = int(v);
  return true;
}

bool ParseArgs(int argc, char** argv, Args* a) {
  if (argc < 2) return false;
  a->mode = argv[1];
  if (a->mode != "train" && a->mode != "evaluate") return false;
  const char* tmp = std::getenv("TMPDIR");
  a->scratch = tmp && *tmp ? tmp : "/tmp";
  for (int i = 2; i < argc; ++i) {
    std::string k = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    auto text = [&](std::string* out) {
      if (!v) return false;
      *out = v;
      ++i;
      return true;
    };
    auto number = [&](int low, int high, int* out) {
      if (!v || !ParseInt(v, low, high, out)) return false;
      ++i;
      return true;
    };
    bool ok = true;
    if (k == "--lexicon") ok = text(&a->lexicon);
    else if (k == "--proper-names") ok = text(&a->properNames);
    else if (k == "--unlabelled") ok = text(&a->unlabelled);
    else if (k == "--unlabelled-names") ok = text(&a->unlabelledNames);
    else if (k == "--general") ok = text(&a->general);
    else if (k == "--names") ok = text(&a->names);
    else if (k == "--errors") ok = text(&a->errors);
    else if (k == "--scratch") ok = text(&a->scratch);
    else if (k == "--window") ok = number(1, 31, &a->setting.window) && a->setting.window % 2 == 1 && (a->fixed = true);
    else if (k == "--min-leaf") ok = number(1, 1000, &a->setting.grow.minLeaf) && (a->fixed = true);
    else if (k == "--prune") a->setting.prune = a->fixed = true;
    else if (k == "--threads") ok = number(1, 256, &a->setting.threads);
    else if (k == "--quiet") a->quiet = true;
    else if (k == "--joint-only") a->jointOnly = true;
    else ok = false;
    if (!ok) return false;
  }
  if (a->lexicon.empty() || a->properNames.empty()) return false;
  if (a->mode == "train" && (a->general.empty() || a->names.empty() || a->jointOnly)) return false;
  return true;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::vector<TrainOptions> Grid(int threads) {
  std::vector<TrainOptions> grid;
  for (int window : {7, 9, 11})
    for (int minLeaf : {1, 2, 4})
      for (bool prune : {false, true}) {
        TrainOptions o;
        o.window = window;
        o.grow.minLeaf = minLeaf;
        o.prune = prune;
        o.threads = threads;
        grid.push_back(o);
      }
  return grid;
}

std::string Describe(const TrainOptions& o) {
  return "window " + std::to_string(o.window) + ", min leaf " + std::to_string(o.grow.minLeaf) +
         (o.prune ? ", pruned" : ", not pruned");
}

void PrintScore(const char* set, const char* part, const Score& s) {
  std::printf("%-8s %-5s %6ld words: words correct %5.2f%% (with stress %5.2f%%), "
              "phonemes correct %5.2f%%, stress correct %5.2f%%, failed %ld\n",
              set, part, s.words, 100 * s.WordAccuracyNoStress(), 100 * s.WordAccuracy(),
              100 * s.PhonemeAccuracy(), 100 * s.StressAccuracy(), s.failed);
}

void PrintModel(const char* set, const CartModel& model, size_t bytes) {
  std::printf("%-8s %zu bytes, %zu question sets; question nodes:", set, bytes, model.sets.masks.size());
  for (size_t t = 0; t < model.trees.size(); ++t)
    std::printf(" %c %d", char('a' + t), model.trees[t].QuestionCount());
  std::printf("\n");
}

// The words of one tree file: how often each word is learnt from (0: not
// at all), those its settings are tuned on, and the unlabelled words whose
// joint readings it learns too: common words for the general trees, names
// (capitalised) for the name trees.
// With --unlabelled, the words whose held-out joint readings the trees learn
// as well (none for the general trees).
struct TreeSet {
  const char* name;
  int (*copies)(const Word&);
  bool (*member)(const Word&);
  Written unlabelled;
  bool (*heldOutReadings)(const Word&);
};

int GeneralTreeCopies(const Word& w) { return InGeneralSet(w) ? 1 : 0; }

const TreeSet kSets[] = {{"general", GeneralTreeCopies, InGeneralSet, Written::kLowerCase, nullptr},
                         {"names", NameTreeCopies, IsName, Written::kCapitalised, IsName}};

// Folds of the held-out joint readings: each is read by a model learnt from
// nine tenths of the words.
constexpr int kHeldOutFolds = 10;

// The held-out test sets: which tree file's reading (the homograph of the
// pair) is scored on which words.
struct TestSet {
  const char* name;
  int homograph;
  bool (*member)(const Word&);
};

const TestSet kTests[] = {
    {"general", 0, InGeneralSet}, {"names", 1, InNameSet}, {"dictnames", 1, InDictionaryNameSet}};

std::vector<const Word*> TestWords(const std::vector<Word>& lexicon, const TestSet& t) {
  std::vector<const Word*> test;
  for (const Word& w : lexicon)
    if (IsTestWord(w.spelling) && t.member(w)) test.push_back(&w);
  return test;
}

int Fail(const std::string& error) {
  std::fprintf(stderr, "tolvane_cart_train: %s\n", error.c_str());
  return 1;
}

// The aligned words of a tree set (each as often as it counts) in the
// growing, pruning and tuning slices.
Slices SliceWords(const TreeSet& set, const std::vector<const Word*>& training, const Aligner& aligner) {
  Slices slices;
  for (const Word* w : training) {
    const int copies = set.copies(*w);
    if (copies == 0) continue;
    AlignedWord aw{w, {}};
    if (!aligner.Align(*w, &aw.letters)) continue;
    LeaveStressImplicit(&aw);
    if (IsTuneWord(w->spelling) && set.member(*w)) slices.scored.push_back(w);
    if (IsPruneWord(w->spelling) && set.member(*w)) slices.scoredPrune.push_back(w);
    std::vector<AlignedWord>& slice =
        IsPruneWord(w->spelling) ? slices.prune : IsTuneWord(w->spelling) ? slices.score : slices.grow;
    slice.insert(slice.end(), size_t(copies), aw);
  }
  return slices;
}

void PrintTuning(const char* set, const std::vector<TuningResult>& results) {
  for (const TuningResult& r : results)
    std::printf("%-8s tune  %-36s held-out words correct %5.2f%% (slices %5.2f%% %5.2f%%; with stress "
                "%5.2f%%), phonemes correct %5.2f%%\n",
                set, Describe(r.options).c_str(), 100 * r.heldOut.WordAccuracyNoStress(),
                100 * r.slice[0].WordAccuracyNoStress(), 100 * r.slice[1].WordAccuracyNoStress(),
                100 * r.heldOut.WordAccuracy(), 100 * r.heldOut.PhonemeAccuracy());
}

// The joint model's readings, which the trees learn besides the
// dictionary's: of the unlabelled words and, for the name trees, the
// held-out readings of the names.
struct JointReadings {
  Readings unlabelled, heldOut;
};

std::vector<AlignedWord> AllSlices(const Slices& slices) {
  std::vector<AlignedWord> all(slices.grow);
  all.insert(all.end(), slices.score.begin(), slices.score.end());
  all.insert(all.end(), slices.prune.begin(), slices.prune.end());
  return all;
}

// Scores the joint model on the test sets of one tree file's reading; with
// an errors prefix the wrong words go to PREFIXjoint-SET.tsv.
void ScoreJointModel(const JointModel& model, int homograph, const std::vector<Word>& lexicon,
                     const std::string& errorsPrefix) {
  for (const TestSet& t : kTests) {
    if (t.homograph != homograph) continue;
    std::ofstream errors;
    if (!errorsPrefix.empty()) errors.open(errorsPrefix + "joint-" + t.name + ".tsv");
    Score score = Evaluate(
        TestWords(lexicon, t),
        [&](const std::string& w, std::vector<unsigned char>* p) {
          std::vector<LetterLabels> letters;
          if (!model.Predict(w, &letters)) return false;
          *p = LookupPhonemes(CleanLabels(letters));
          return true;
        },
        errors.is_open() ? &errors : nullptr);
    PrintScore(t.name, "joint", score);
  }
}

// Trains the joint model on the tree set's words and reads the unlabelled
// words with it; in evaluation it is scored on the test sets of the tree
// file first (the words it reads take no part in the lexicon).
void LearnJointReadings(const Slices& slices, const TreeSet& set, int homograph,
                        const std::vector<std::string>& unlabelled, const std::vector<Word>& lexicon,
                        bool evaluating, const std::string& errorsPrefix, int threads,
                        JointReadings* readings) {
  const std::vector<AlignedWord> all = AllSlices(slices);
  JointModel model{JointOptions()};
  model.Train(all);
  if (evaluating) ScoreJointModel(model, homograph, lexicon, errorsPrefix);
  LabelWords(model, unlabelled, threads, &readings->unlabelled.words, &readings->unlabelled.aligned);
  if (set.heldOutReadings)
    HeldOutReadings(all, kHeldOutFolds, set.heldOutReadings, JointOptions(), threads, &readings->heldOut);
}

// The unlabelled words of each tree set that the lexicon lacks: the
// general trees' from --unlabelled, the name trees' from it and from
// --unlabelled-names, each word once.
bool ReadAllUnlabelled(const Args& args, const std::vector<Word>& lexicon, std::vector<std::string> unlabelled[2],
                       std::string* error) {
  std::set<std::string> known;
  for (const Word& w : lexicon) known.insert(w.spelling);
  for (int s = 0; s < 2; ++s) {
    if (!args.unlabelled.empty() &&
        !ReadUnlabelledWords(args.unlabelled, known, kSets[s].unlabelled, &unlabelled[s], error))
      return false;
    if (kSets[s].unlabelled == Written::kCapitalised && !args.unlabelledNames.empty()) {
      std::set<std::string> read(known);
      read.insert(unlabelled[s].begin(), unlabelled[s].end());
      if (!ReadUnlabelledWords(args.unlabelledNames, read, Written::kCapitalised, &unlabelled[s], error))
        return false;
    }
    if (!unlabelled[s].empty())
      std::printf("unlabelled: %zu words for the %s trees that the lexicon lacks\n", unlabelled[s].size(),
                  kSets[s].name);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  if (!ParseArgs(argc, argv, &args)) return Usage();
  const auto start = std::chrono::steady_clock::now();
  const bool evaluating = args.mode == "evaluate";

  std::vector<Word> lexicon;
  LexiconStats lstats;
  std::string error;
  if (!ReadLexicon(args.lexicon, &lexicon, &lstats, &error)) return Fail(error);
  std::set<std::string> properNames;
  if (!ReadProperNames(args.properNames, &properNames, &error)) return Fail(error);
  MarkProperNames(properNames, &lexicon);
  std::printf("lexicon: %ld words read, %zu kept; left out: %ld flagged, %ld not a-z or too long, "
              "%ld with phonemes the labels lack\n",
              lstats.read, lexicon.size(), lstats.skippedFlags, lstats.skippedSpelling, lstats.skippedPhones);
  std::vector<std::string> unlabelled[2];
  if (!ReadAllUnlabelled(args, lexicon, unlabelled, &error)) return Fail(error);

  // In evaluation the test words take no part in training, alignment included.
  std::vector<const Word*> training;
  for (const Word& w : lexicon)
    if (!evaluating || !IsTestWord(w.spelling)) training.push_back(&w);

  Aligner aligner{AlignerOptions()};
  AlignerReport areport;
  aligner.Train(training, &areport);
  std::printf("alignment: %ld words aligned, %ld dropped, %zu iterations (%.1f s)\n", areport.aligned,
              areport.dropped, areport.logLikelihood.size(), Seconds(start));
  if (!args.quiet)
    for (const std::string& line : areport.allowedPairs) std::printf("  %s\n", line.c_str());

  const std::string scratchBase = args.scratch + "/tolvane_cart_train." + std::to_string(getpid());
  std::unique_ptr<TreeFile> files[2];
  for (int s = 0; s < 2; ++s) {
    const TreeSet& set = kSets[s];
    Slices slices = SliceWords(set, training, aligner);
    // Trees from no words would answer nothing but silence.
    if (slices.grow.empty()) return Fail(std::string("no words to train the ") + set.name + " trees on");
    if (args.jointOnly) {
      JointModel joint{JointOptions()};
      joint.Train(AllSlices(slices));
      ScoreJointModel(joint, s, lexicon, args.errors);
      continue;
    }
    TrainOptions setting = args.setting;
    if (!args.fixed) {
      std::vector<TuningResult> results =
          Tune(slices, Grid(args.setting.threads), scratchBase + ".tune", &setting, &error);
      if (results.empty()) return Fail(error);
      if (!args.quiet) PrintTuning(set.name, results);
    }
    // The setting is chosen on the dictionary's words alone; the joint
    // readings only add words to grow on.
    JointReadings joint;
    if (!unlabelled[s].empty()) {
      LearnJointReadings(slices, set, s, unlabelled[s], lexicon, evaluating, args.errors, args.setting.threads,
                         &joint);
      for (const Readings* r : {&joint.unlabelled, &joint.heldOut})
        slices.grow.insert(slices.grow.end(), r->aligned.begin(), r->aligned.end());
      std::printf("%-8s joint readings of %zu unlabelled words and %zu held-out words (%.1f s)\n", set.name,
                  joint.unlabelled.aligned.size(), joint.heldOut.aligned.size(), Seconds(start));
    }
    CartModel model = TrainFinal(slices, setting);
    std::vector<unsigned char> bytes;
    if (!SerializeModel(model, &bytes, &error)) return Fail(error);
    std::printf("%-8s %s; %zu words (%zu pruning, %zu tuning) (%.1f s)\n", set.name,
                Describe(setting).c_str(), slices.grow.size() + slices.prune.size() + slices.score.size(),
                slices.prune.size(), slices.score.size(), Seconds(start));
    PrintModel(set.name, model, bytes.size());
    const std::string path = evaluating ? scratchBase + "." + set.name : (s == 0 ? args.general : args.names);
    files[s] = TreeFile::Open(path, bytes, evaluating, &error);
    if (!files[s]) return Fail(error);
  }

  if (evaluating && !args.jointOnly) {
    SplitLookup split(*files[1], *files[0]);
    for (const TestSet& t : kTests) {
      std::ofstream errors;
      if (!args.errors.empty()) errors.open(args.errors + t.name + ".tsv");
      Score score = Evaluate(
          TestWords(lexicon, t),
          [&](const std::string& w, std::vector<unsigned char>* p) { return split.Lookup(w, t.homograph, p); },
          errors.is_open() ? &errors : nullptr);
      PrintScore(t.name, "test", score);
    }
  }
  std::printf("total %.1f s\n", Seconds(start));
  return 0;
}
