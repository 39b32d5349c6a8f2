// Small lexicons for the trainer's tests: words with readings written as in
// the lexicon build's word sets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CartAligner.h"
#include "CartLabels.h"
#include "CartLexicon.h"
#include "CartTrainer.h"

namespace carttest {

struct Entry {
  const char* spelling;
  const char* phonemes;
};

// Every entry rewritten into labels; a reading the labels cannot express
// fails the test.
inline std::vector<cart::Word> Words(const std::vector<Entry>& entries) {
  std::vector<cart::Word> out;
  for (const Entry& e : entries) {
    cart::Word w;
    w.spelling = e.spelling;
    w.cls = cart::WordClass::kGeneral;
    EXPECT_TRUE(cart::RewritePronunciation(e.phonemes, &w.labels)) << e.spelling;
    out.push_back(w);
  }
  return out;
}

inline std::vector<const cart::Word*> Pointers(const std::vector<cart::Word>& words) {
  std::vector<const cart::Word*> out;
  for (const cart::Word& w : words) out.push_back(&w);
  return out;
}

// The words aligned as the trainer aligns them (pairs seen in a single word
// stay), with the stress that the lookup puts back left implicit; a word
// that cannot be aligned fails the test.
inline std::vector<cart::AlignedWord> Aligned(const std::vector<cart::Word>& words) {
  cart::AlignerOptions options;
  options.minPairCount = 0.5;
  cart::Aligner aligner(options);
  cart::AlignerReport report;
  aligner.Train(Pointers(words), &report);
  std::vector<cart::AlignedWord> out;
  for (const cart::Word& w : words) {
    cart::AlignedWord aw{&w, {}};
    EXPECT_TRUE(aligner.Align(w, &aw.letters)) << w.spelling;
    cart::LeaveStressImplicit(&aw);
    out.push_back(aw);
  }
  return out;
}

inline std::string Names(const std::vector<int>& labels) {
  std::string out;
  for (int l : labels) out += (out.empty() ? "" : " ") + cart::LabelName(l);
  return out;
}

// Short words with silent letters, a letter giving two phonemes (x) and
// letters with two sounds.
inline const std::vector<Entry>& ShortWords() {
  static const std::vector<Entry> words = {
      {"cat", "k Stress1 AE t"},    {"cab", "k Stress1 AE b"},    {"tab", "t Stress1 AE b"},
      {"bat", "b Stress1 AE t"},    {"sat", "s Stress1 AE t"},    {"tax", "t Stress1 AE k s"},
      {"box", "b Stress1 AA k s"},  {"fox", "f Stress1 AA k s"},  {"six", "s Stress1 IH k s"},
      {"sit", "s Stress1 IH t"},    {"bit", "b Stress1 IH t"},    {"fit", "f Stress1 IH t"},
      {"tin", "t Stress1 IH n"},    {"bin", "b Stress1 IH n"},    {"kit", "k Stress1 IH t"},
      {"bake", "b Stress1 EY k"},   {"take", "t Stress1 EY k"},   {"cake", "k Stress1 EY k"},
      {"site", "s Stress1 AY t"},   {"bite", "b Stress1 AY t"},   {"kite", "k Stress1 AY t"},
      {"fix", "f Stress1 IH k s"},  {"taxi", "t Stress1 AE k s IY"}, {"nab", "n Stress1 AE b"},
      {"not", "n Stress1 AA t"},    {"bob", "b Stress1 AA b"},    {"sob", "s Stress1 AA b"},
      {"ox", "Stress1 AA k s"},     {"fax", "f Stress1 AE k s"},  {"fine", "f Stress1 AY n"},
      {"nine", "n Stress1 AY n"},   {"tine", "t Stress1 AY n"},   {"cent", "s Stress1 EH n t"},
      {"cell", "s Stress1 EH l"},   {"tell", "t Stress1 EH l"},   {"bell", "b Stress1 EH l"},
      {"city", "s Stress1 IH t IY"}, {"kitty", "k Stress1 IH t IY"}, {"cot", "k Stress1 AA t"},
      {"cite", "s Stress1 AY t"},   {"cyst", "s Stress1 IH s t"},  {"lobby", "l Stress1 AA b IY"},
      {"bet", "b Stress1 EH t"},    {"net", "n Stress1 EH t"},    {"set", "s Stress1 EH t"},
      {"ten", "t Stress1 EH n"},    {"let", "l Stress1 EH t"},    {"lot", "l Stress1 AA t"},
      {"lit", "l Stress1 IH t"},    {"lab", "l Stress1 AE b"},    {"slab", "s l Stress1 AE b"},
      {"maxi", "m Stress1 AE k s IY"}, {"mini", "m Stress1 IH n IY"}, {"nasty", "n Stress1 AE s t IY"},
  };
  return words;
}

}  // namespace carttest
