/*
 * Turns WordNet's files into tuple rows in two stages. The noun and adjective indexes and the
 * irregular verbs are loaded first; then nouns, verbs and adverbs are split at underscores,
 * checked word by word through the fPOS callback and appended to fRows in that order. A lemma with
 * even one word the callback does not list gives no row. Each reader returns false and sets fError
 * when its file cannot be opened.
 */
#include "SLWordNetTuples.h"

#include <fstream>
#include <sstream>

#include "SLPOSEng.h"
#include "SLTuplesEng.h"

namespace {

// Lexicographer files of the nouns that are names.
const int kGroups = 14;
const int kPlaces = 15;
const int kPeople = 18;

const size_t kMaxCollocationWords = 4;

// Particles of verb-particle pairs.
const char* const sParticles[] = {"about", "across", "ahead", "along", "apart", "around", "aside", "away",  "back",
                                  "by",    "down",   "forward", "in",  "off",   "on",     "out",   "over",  "through",
                                  "up"};

const unsigned int kNounPOS = SLPOSEng::kNounMask;
const unsigned int kAdjPOS = SLPOSEng::kAdjMask;

std::vector<std::string> SplitLemma(const std::string& lemma) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(lemma);
  while (std::getline(in, part, '_')) parts.push_back(part);
  return parts;
}

// Changes ASCII letters only; any other byte stays as it is and later fails the letter test in
// Words.
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
  return s;
}

bool IsParticle(const std::string& word) {
  for (const char* p : sParticles)
    if (word == p) return true;
  return false;
}

// Header lines of WordNet's files (the licence) begin with blanks.
bool IsHeader(const std::string& line) { return line.empty() || line[0] == ' '; }

}  // namespace

std::vector<std::string> SLWordNetTuples::Files() {
  return {"index.noun", "data.noun", "index.verb", "index.adj", "index.adv", "verb.exc"};
}

bool SLWordNetTuples::Read() {
  fRows.clear();
  fSeen.clear();
  // Both indexes must be loaded before ReadNouns, since AddNoun consults them to tell compounds
  // from collocations. The chain stops at the first failure, which leaves that file's message in
  // fError.
  return ReadIndex("index.noun", fNouns) && ReadIndex("index.adj", fAdjectives) && ReadIrregularVerbs() &&
         ReadNouns() && ReadVerbs() && ReadAdverbs();
}

bool SLWordNetTuples::ReadIndex(const char* name, std::set<std::string>& lemmas) {
  std::ifstream in(fFolder + "/" + name);
  if (!in) {
    fError = fFolder + "/" + name + ": cannot be read";
    return false;
  }
  std::string line;
  while (std::getline(in, line))
    if (!IsHeader(line)) lemmas.insert(line.substr(0, line.find(' ')));
  return true;
}

bool SLWordNetTuples::ReadIrregularVerbs() {
  std::ifstream in(fFolder + "/verb.exc");
  if (!in) {
    fError = fFolder + "/verb.exc: cannot be read";
    return false;
  }
  std::string form, base;
  while (in >> form >> base) {
    fIrregular[Upper(base)].push_back(Upper(form));
    in.ignore(1 << 16, '\n');  // a form may have further bases
  }
  return true;
}

std::vector<std::string> SLWordNetTuples::Words(const std::string& lemma, bool abbreviationFirst) const {
  std::vector<std::string> words = SplitLemma(Upper(lemma));
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    bool letters = !w.empty() && w[0] >= 'A' && w[0] <= 'Z';
    for (size_t k = 0; k < w.size() && letters; ++k) {
      const char c = w[k];
      // A period passes only as the last character of the first word: ST. in "St._Louis" is
      // accepted, while U.S. fails at its inner period.
      const bool period = c == '.' && k + 1 == w.size() && i == 0 && abbreviationFirst;
      letters = (c >= 'A' && c <= 'Z') || c == '\'' || period;
    }
    // One bad word rejects the whole lemma, so callers take an empty result as "skip".
    if (!letters || !fPOS(w)) return {};
  }
  return words;
}

void SLWordNetTuples::AddNoun(const std::string& lemma, int lexicographerFile) {
  // data.noun repeats a lemma for each of its senses; fSeen lets it through once.
  if (lemma.find('_') == std::string::npos || !fSeen.insert(lemma).second) return;
  const bool capitalised = lemma[0] >= 'A' && lemma[0] <= 'Z';
  if (capitalised) {
    if (lexicographerFile != kGroups && lexicographerFile != kPlaces && lexicographerFile != kPeople) return;
    // True when the first underscore directly follows a period. "St._Louis" has "._" at 2 and "_"
    // at 3; in "Mount_St._Helens" the first underscore comes earlier, so it is a plain name.
    const bool abbreviation = lemma.find("._") != std::string::npos && lemma.find("._") < lemma.find('_');
    std::vector<std::string> words = Words(lemma, abbreviation);
    if (words.size() < 2 || words.size() > 8) return;
    fRows.push_back(SLMakeTupleRow(abbreviation ? SLTupleKind::kAbbreviation : SLTupleKind::kName, words, "WordNet"));
    return;
  }
  std::vector<std::string> words = Words(lemma, false);
  if (words.size() < 2 || words.size() > kMaxCollocationWords) return;
  // The index sets hold lower-case lemmas, so they are searched with the lemma's own parts, while
  // fPOS needs the upper-case words.
  const std::vector<std::string> parts = SplitLemma(lemma);
  // A noun first stresses the first word (POST OFFICE); an adjective first
  // (PRIME MINISTER) or more words keep the usual stress.
  const bool nounFirst = words.size() == 2 && fNouns.count(parts[0]) && !fAdjectives.count(parts[0]) &&
                         (fPOS(words[0]) & kNounPOS) && !(fPOS(words[0]) & kAdjPOS) && (fPOS(words[1]) & kNounPOS);
  fRows.push_back(SLMakeTupleRow(nounFirst ? SLTupleKind::kCompound : SLTupleKind::kCollocation, words, "WordNet"));
}

bool SLWordNetTuples::ReadNouns() {
  std::ifstream in(fFolder + "/data.noun");
  if (!in) {
    fError = fFolder + "/data.noun: cannot be read";
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (IsHeader(line)) continue;
    std::istringstream fields(line);
    std::string offset, type, countHex;
    int file = 0;
    fields >> offset >> file >> type >> countHex;
    // The word count is hexadecimal: "0b" means 11 pairs of lemma and id. The rest of the line is
    // left unread.
    const unsigned long count = std::strtoul(countHex.c_str(), nullptr, 16);
    for (unsigned long i = 0; i < count; ++i) {
      std::string lemma, lexId;
      fields >> lemma >> lexId;
      AddNoun(lemma, file);
    }
  }
  return true;
}

bool SLWordNetTuples::ReadVerbs() {
  std::set<std::string> verbs;
  if (!ReadIndex("index.verb", verbs)) return false;
  for (const std::string& lemma : verbs) {
    const std::vector<std::string> parts = SplitLemma(lemma);
    // "pick_up" passes; "get_along_with" has three parts and is skipped. The particle list is
    // lower case, so the test runs before Words changes the case.
    if (parts.size() != 2 || !IsParticle(parts[1])) continue;
    std::vector<std::string> words = Words(lemma, false);
    if (words.empty() || !(fPOS(words[0]) & SLPOSEng::kVerbMask)) continue;
    fRows.push_back(SLMakeTupleRow(SLTupleKind::kParticle, words, "WordNet"));
  }
  return true;
}

bool SLWordNetTuples::ReadAdverbs() {
  std::set<std::string> adverbs;
  if (!ReadIndex("index.adv", adverbs)) return false;
  for (const std::string& lemma : adverbs) {
    std::vector<std::string> words = Words(lemma, false);
    // The lower bound drops single-word adverbs as well as the empty result of a rejected lemma.
    if (words.size() < 2 || words.size() > kMaxCollocationWords) continue;
    SLTupleRow row = SLMakeTupleRow(SLTupleKind::kPhrase, words, "WordNet");
    // This is the row's own field, not the dictionary callback of the same name.
    row.fPOS = SLTuplesEng::kTupleAdv;
    fRows.push_back(row);
  }
  return true;
}
