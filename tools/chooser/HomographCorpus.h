// The homograph sentences of data/homographs/ (format in its README): the
// readings every label stands for, and the labelled sentences, each marked
// as training or as the fixed held-out tenth.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// One label of the data set: a reading of one homograph.
struct HomographLabel {
  std::string fWordId;     // "bass_corp"
  std::string fWord;       // the homograph in upper case, as the dictionary keys it
  std::string fFineType;   // "PoS", "NSO", "PSI", "M", ... of wordids.tsv
  std::vector<unsigned char> fPhonemes;  // the reading, without Word
};

struct HomographSentence {
  std::string fWordId;
  std::string fSentence;   // UTF-8
  size_t fStart = 0;       // byte offsets of the homograph in fSentence
  size_t fEnd = 0;
  bool fHeldOut = false;
  unsigned fFold = 0;      // CRC-32 of the sentence mod 10; the held-out tenth is fold 0
  bool fCurated = false;   // written for the project (curated.tsv): always trained on
};

// A sentence of a set written to measure the choosers (never trained on):
// the homograph marked in it and the reading it calls for.
struct MarkedSentence {
  std::string fReading;    // as written: a label of wordids.tsv or phoneme names
  std::string fWord;       // the homograph in upper case
  std::vector<unsigned char> fPhonemes;  // the reading, without Word
  std::string fSentence;   // UTF-8, without the brackets
  size_t fStart = 0;       // byte offsets of the homograph in fSentence
  size_t fEnd = 0;
};

class HomographCorpus {
public:
  // Reads wordids.tsv, readings.tsv, every train/*.tsv and curated.tsv of
  // the folder; false with a message that names the file and line.
  bool Read(const std::string& folder);
  const std::string& Error() const { return fError; }

  // Appends the sentences of a file of lines "READING<TAB>SENTENCE", the
  // homograph of each sentence in brackets, READING a label of the corpus
  // (read first) or, for a word the corpus lacks, the reading in the
  // system's phoneme names; "#" starts a comment line. False with a message
  // that names the file and line.
  bool ReadMarked(const std::string& path, std::vector<MarkedSentence>& out);

  const std::vector<HomographLabel>& Labels() const { return fLabels; }
  const HomographLabel* Label(const std::string& wordId) const;
  // The homographs in upper case, in byte order.
  std::vector<std::string> Words() const;
  // The sentences of one homograph (upper case), in file order.
  const std::vector<HomographSentence>& Sentences(const std::string& word) const;
  // How often each label occurs in the Wikipedia sentences (held-out ones
  // included, curated ones not: the counts order the dictionary's readings).
  std::map<std::string, size_t> LabelCounts() const;

  // The fold of a sentence: CRC-32 of its bytes mod 10. The fixed held-out
  // tenth is fold 0; the others serve to compare settings.
  static unsigned Fold(const std::string& sentence);
  static bool IsHeldOut(const std::string& sentence) { return Fold(sentence) == kHeldOutFold; }
  enum { kFolds = 10, kHeldOutFold = 0, kCuratedFold = kFolds };

private:
  // Calls row for every line but the header, empty lines and comments; stops
  // (false) when row does, or when the file cannot be read.
  bool ReadLines(const std::string& path, bool header, const std::function<bool(const std::string&, size_t)>& row);
  bool ReadLabels(const std::string& folder);
  bool ReadReadings(const std::string& path);
  bool ReadSentences(const std::string& path);
  bool ReadCurated(const std::string& path);
  // Takes the brackets out of a sentence that marks one whole word
  // [like this]: its byte offsets and the word in upper case.
  static bool Unmark(std::string& sentence, size_t* start, size_t* end, std::string* word);
  // Phoneme names separated by spaces; false with the reason in bad.
  static bool ParsePhonemes(const std::string& names, std::vector<unsigned char>& out, std::string* bad);
  bool Fail(const std::string& path, size_t line, const std::string& message);

  std::vector<HomographLabel> fLabels;
  std::map<std::string, size_t> fLabelIndex;
  std::map<std::string, std::vector<HomographSentence>> fSentences;
  std::string fError;
};
