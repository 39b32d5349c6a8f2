// Gathers tuple rows from WordNet's lexicographer files (Debian package
// wordnet-base, /usr/share/wordnet):
//   - capitalised nouns of several words among groups, places and people
//     (lexicographer files 14, 15, 18) as names (NEW YORK, LOS ANGELES), those
//     starting with a listed abbreviation as abbreviation pairs (ST. LOUIS);
//   - lower-case nouns of two words whose first word is a noun and not an
//     adjective as compounds (POST OFFICE); other lower-case nouns of two to
//     four words as collocations (PRIME MINISTER);
//   - verbs of a verb and a particle as particle rows (PICK UP);
//   - adverbs of two to four words as phrases (OF COURSE).
// Only words the dictionary lists, written with letters and apostrophes,
// become rows.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SLTupleRow.h"

class SLWordNetTuples {
public:
  // Answers for an upper-case word: is it listed, and with which parts of
  // speech (a mask; 0 when not listed)?
  using WordPOS = std::function<unsigned int(const std::string&)>;

  SLWordNetTuples(std::string folder, WordPOS pos) : fFolder(std::move(folder)), fPOS(std::move(pos)) {}

  // False with the reason in Error() when a file cannot be read.
  bool Read();

  const std::vector<SLTupleRow>& Rows() const { return fRows; }
  // The irregular forms of verb.exc: base (upper case) to its forms.
  const std::map<std::string, std::vector<std::string>>& IrregularVerbs() const { return fIrregular; }
  const std::string& Error() const { return fError; }

  // The files read, for the record of the build.
  static std::vector<std::string> Files();

private:
  bool ReadIndex(const char* name, std::set<std::string>& lemmas);
  bool ReadNouns();
  bool ReadVerbs();
  bool ReadAdverbs();
  bool ReadIrregularVerbs();
  // The upper-case words of a lemma ("post_office"), or none when a word
  // is not letters and apostrophes (a leading abbreviation may end in ".")
  // or is not listed.
  std::vector<std::string> Words(const std::string& lemma, bool abbreviationFirst) const;
  void AddNoun(const std::string& lemma, int lexicographerFile);

  std::string fFolder;
  WordPOS fPOS;
  std::set<std::string> fNouns, fAdjectives;  // lower-case lemmas of the indexes
  std::set<std::string> fSeen;                // nouns already taken
  std::map<std::string, std::vector<std::string>> fIrregular;
  std::vector<SLTupleRow> fRows;
  std::string fError;
};
