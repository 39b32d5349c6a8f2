// Measures the chooser stage through the library's pipeline on the
// held-out tenth of the homograph sentences: how often the reading the
// sentence calls for comes first (phonemes and primary stress), with the
// chooser and without it (the most frequent reading, as the dictionary
// orders them), over all sentences and by the data set's kind of homograph.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "HomographCorpus.h"

class PipelineRunner;

class ChooserEvaluator {
public:
  struct Tally {
    size_t fSentences = 0, fChosen = 0, fFirst = 0;  // right with the chooser, right without it
    void Add(bool chosen, bool first) {
      ++fSentences;
      fChosen += chosen;
      fFirst += first;
    }
  };

  // Runs every held-out sentence twice; a line per miss on report when given.
  void Run(const HomographCorpus& corpus, PipelineRunner& runner, FILE* report);
  // The same over a set of marked sentences (HomographCorpus::ReadMarked),
  // tallied in Marked() and by word.
  void RunMarked(const std::vector<MarkedSentence>& sentences, PipelineRunner& runner, FILE* report);
  void Print(FILE* out) const;

  const Tally& All() const { return fAll; }
  // The sentences of homographs whose readings differ in part of speech
  // (the data set's kinds that name PoS).
  const Tally& PartOfSpeech() const { return fPartOfSpeech; }
  const Tally& Marked() const { return fMarked; }
  // The figure over the marked sentences, then a line for each word missed.
  void PrintMarked(FILE* out) const;

private:
  static void PrintLine(FILE* out, const std::string& name, const Tally& t);
  // Whether the token at byte offset start of the sentence reads phonemes
  // first (word: the homograph, to find it inside a longer token).
  static bool FirstIs(const std::string& sentence, size_t start, const std::vector<unsigned char>& phonemes,
                      const std::string& word, PipelineRunner& runner, bool choose);

  Tally fAll, fPartOfSpeech, fMarked;
  std::map<std::string, Tally> fByKind, fByWord;
};
