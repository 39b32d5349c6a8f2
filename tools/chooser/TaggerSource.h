// The tagger model built from festival's part-of-speech data (Debian package
// festlex-poslex): the WSJ word/tag lexicon (log P(word | tag) per word) and
// the binary tag trigram model, with the project's table of tags
// (data/chooser/tags.tsv) for what each tag means to the dictionary's readings.
#pragma once

#include <string>
#include <vector>

#include "SLPOSTaggerWriter.h"

class TaggerSource {
public:
  // Reads the three files into a model; false with a message naming the file.
  bool Read(const std::string& lexicon, const std::string& ngram, const std::string& tags);
  const SLPOSTaggerModel& Model() const { return fModel; }
  const std::string& Error() const { return fError; }

  // The counts of a trigram model in festival's "NgramBin_2" format: the
  // vocabulary, then T x T x T counts, run-length coded (a negative value
  // -n repeats the value before it until it has been seen n times).
  static bool ReadNgram(const std::string& bytes, std::vector<std::string>& vocabulary,
                        std::vector<double>& counts, std::string& error);

private:
  bool ReadTagTable(const std::string& path, const std::vector<std::string>& vocabulary);
  bool ReadLexicon(const std::string& path);
  // Gives negative contractions, whole, the tags of their first part (a
  // modal's where a bare verb follows) and possessives a determiner's;
  // false when the lexicon lacks one of them.
  bool Retag();
  void EstimateTransitions(const std::vector<double>& counts);
  void EstimateUnknownWords();
  bool Fail(const std::string& path, const std::string& message);

  SLPOSTaggerModel fModel;
  std::string fError;
};
