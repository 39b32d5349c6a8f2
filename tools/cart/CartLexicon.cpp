/*
 * Turns text word lists into training words and sorts them into sets. Dictionary lines become Word
 * records with labels, while plain lists give either a set of lowered names or spellings still
 * lacking a pronunciation. MarkProperNames must run on the records before the name predicates mean
 * anything, since they read the flag it sets. The test, prune and tune slices depend on the
 * spelling alone, so they stay the same between runs and need no stored list.
 */
#include "CartLexicon.h"

#include <fstream>
#include <sstream>

#include "CartLabels.h"

namespace cart {

namespace {

bool ParseClass(const std::string& s, WordClass* cls) {
  if (s == "general") *cls = WordClass::kGeneral;
  else if (s == "name") *cls = WordClass::kName;
  else if (s == "none") *cls = WordClass::kNone;
  else if (s == "both") *cls = WordClass::kBoth;
  else return false;
  return true;
}

bool PlainSpelling(const std::string& s) {
  if (s.size() < 2 || s.size() > 63) return false;  // the lookup's work area
  for (char c : s)
    if (c < 'a' || c > 'z') return false;
  return true;
}

}  // namespace

bool ReadLexicon(const std::string& path, std::vector<Word>* words,
                 LexiconStats* stats, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  std::string line;
  long lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string f; std::getline(split, f, '\t');) fields.push_back(f);
    Word w;
    // A tab right after the phonemes still gives three fields, because getline yields no empty
    // last field. A malformed line ends the read, but words from earlier lines stay in the output.
    if (fields.size() < 3 || fields.size() > 4 || !ParseClass(fields[1], &w.cls)) {
      *error = path + ":" + std::to_string(lineNo) + ": expected word, set, phonemes and flags";
      return false;
    }
    ++stats->read;
    // The skip checks run in this order and each leaves the loop, so a rejected line is counted
    // under one reason only.
    if (fields.size() == 4 && !fields[3].empty()) {
      ++stats->skippedFlags;
      continue;
    }
    w.spelling = fields[0];
    if (!PlainSpelling(w.spelling)) {
      ++stats->skippedSpelling;
      continue;
    }
    // A pronunciation with only stress or boundary marks rewrites successfully to no labels, hence
    // the check for empty.
    if (!RewritePronunciation(fields[2], &w.labels) || w.labels.empty()) {
      ++stats->skippedPhones;
      continue;
    }
    words->push_back(std::move(w));
  }
  return true;
}

bool ReadProperNames(const std::string& path, std::set<std::string>* names, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] < 'A' || line[0] > 'Z') continue;
    std::string lower;
    for (char c : line) lower.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
    names->insert(lower);
  }
  return true;
}

bool ReadUnlabelledWords(const std::string& path, const std::set<std::string>& known, Written written,
                         std::vector<std::string>* words, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  std::set<std::string> seen;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // lists written with CR LF
    const bool capital = !line.empty() && line[0] >= 'A' && line[0] <= 'Z';
    if (capital != (written == Written::kCapitalised)) continue;
    if (capital) line[0] = char(line[0] - 'A' + 'a');
    // Only the first letter was lowered, so "McDonald" becomes "mcDonald" and is rejected here, as
    // is an empty line. The insert comes last so that only accepted words enter seen.
    if (PlainSpelling(line) && !known.count(line) && seen.insert(line).second) words->push_back(line);
  }
  return true;
}

void MarkProperNames(const std::set<std::string>& names, std::vector<Word>* words) {
  for (Word& w : *words) w.properName = names.count(w.spelling) > 0;
}

uint32_t Crc32(const std::string& bytes) {
  static uint32_t table[256];
  static bool ready = false;
  if (!ready) {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[i] = c;
    }
    ready = true;
  }
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Entries sharing a spelling always fall into the same slice, so a word listed twice cannot be
// both trained on and tested.
bool IsTestWord(const std::string& spelling) { return Crc32(spelling) % 10 == 0; }
bool IsPruneWord(const std::string& spelling) { return Crc32(spelling) % 10 == 1; }
bool IsTuneWord(const std::string& spelling) { return Crc32(spelling) % 10 == 2; }

bool InGeneralSet(const Word& w) { return w.cls == WordClass::kGeneral || w.cls == WordClass::kBoth; }
bool InNameSet(const Word& w) { return w.properName; }
int NameTreeCopies(const Word& w) { return w.properName ? kListNameCopies : 1; }
bool InDictionaryNameSet(const Word& w) {
  // Testing the flag first keeps this set disjoint from InNameSet.
  return !w.properName && (w.cls == WordClass::kName || w.cls == WordClass::kNone);
}

bool IsName(const Word& w) { return InNameSet(w) || InDictionaryNameSet(w); }

}  // namespace cart
