// The training words: reading the prepared word list, rewriting the
// pronunciations into labels and the fixed test split.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace cart {

// The lexicon's evidence: lower-case use, proper-name use, both, or none
// (mostly surnames).
enum class WordClass { kGeneral, kName, kBoth, kNone };

struct Word {
  std::string spelling;     // lower case a-z, 2 to 63 letters
  WordClass cls;
  std::vector<int> labels;  // rewritten pronunciation
  bool properName = false;  // written capitalised in the word list of names
};

struct LexiconStats {
  long read = 0;
  long skippedFlags = 0;     // acronyms, spelled, guessed stress, one letter
  long skippedSpelling = 0;  // characters other than a-z, more than 63 letters
  long skippedPhones = 0;    // a phoneme without a label
};

// Reads the word sets of the lexicon build: "word<TAB>set<TAB>phonemes
// <TAB>flags" lines, set one of general, name, both or none, phonemes
// written with phoneme names. Lines starting
// with "#" are comments. Words with flags (not plain letters, one letter,
// written in capitals, said as letter names, stress guessed) are left out.
// Returns false with a message in *error when the file cannot be read or a
// line is malformed.
bool ReadLexicon(const std::string& path, std::vector<Word>* words,
                 LexiconStats* stats, std::string* error);

// The capitalised words of a word list (one word a line, such as the
// system's American English list), lowered: the proper names.
bool ReadProperNames(const std::string& path, std::set<std::string>* names, std::string* error);
void MarkProperNames(const std::set<std::string>& names, std::vector<Word>* words);

// How the words taken from a word list are written there: all in small
// letters (common words) or with a capital first letter (names).
enum class Written { kLowerCase, kCapitalised };

// The words of a word list (one a line) that have no reading to learn from:
// written as asked, of 2 to 63 letters a-z, lowered, not in known.
// Possessives and words with other characters are left out; each word is
// kept once, in the list's order.
bool ReadUnlabelledWords(const std::string& path, const std::set<std::string>& known, Written written,
                         std::vector<std::string>* words, std::string* error);

uint32_t Crc32(const std::string& bytes);

// The fixed split by the CRC-32 of the spelling: 0 mod 10 is a test word,
// never trained on in evaluation; of the rest, 1 mod 10 is the pruning
// slice and 2 mod 10 the tuning slice.
bool IsTestWord(const std::string& spelling);
bool IsPruneWord(const std::string& spelling);
bool IsTuneWord(const std::string& spelling);

// General trees learn from the words with lower-case use (general and
// both). Name trees learn from every word, the proper names of the word
// list counted kListNameCopies times: common words teach the letters'
// usual sounds, and where they and the names disagree the names win.
bool InGeneralSet(const Word& w);
bool InNameSet(const Word& w);
// Five: beside the many unlabelled names (first and last names) the list's
// names, places and peoples among them, keep their weight.
constexpr int kListNameCopies = 5;
int NameTreeCopies(const Word& w);
// The dictionary's own names outside the word list: words with name use
// only or no evidence either way (surnames, given and place names). The
// second held-out set of names is drawn from them.
bool InDictionaryNameSet(const Word& w);
// A name of either kind: the list's or the dictionary's own.
bool IsName(const Word& w);

}  // namespace cart
