// tolvane_wordcheck — how the dictionary sets read the words of word lists.
//
//   tolvane_wordcheck [--show N] [--only KIND] [--reference LEXICON] LIST...
//
// Each LIST holds one word a line (a word list such as wamerican, or the
// first field of a curated list: text up to a tab or " |"); lines that are
// not plain ASCII letters, apostrophes and hyphens are skipped. Every word is
// looked up in upper case as the word path does: the prefix dictionary, then
// the main set with recursion (the morph rules), then the compound splitter
// (two parts), else the letter-to-sound trees. The tool prints how many
// words each way reads, and checks that every reading the morph rules and
// the splitter give has exactly one primary stress.
//
// --show N prints N words of each way but the dictionary (with their
// readings), and every stress fault; --only KIND limits that to one way
// (morph, split, trees).
//
// --reference LEXICON (the merged lexicon text of tools/lexicon,
// "KEY<TAB>phoneme names<TAB>..." lines) gives reference readings: a word
// read another way than by the dictionary counts as read right when its
// reading (the parts' first readings joined) equals one of the key's
// reference readings, stress and syllable marks ignored, IX taken for AX
// (the two reduced vowels a listener does not tell apart) and AO for AA
// (merged by many American speakers: cot, caught). Run over a
// dictionary that lacks the listed words (TOLVANE_RESOURCES naming another
// resource folder), it tells how many of the words the morph rules, the
// splitter and the trees would read acceptably.
//
// The resources are those the library finds (TOLVANE_RESOURCES, or the
// build tree's Resources folder).
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ObLocale.h"
#include "SLAgglomerate.h"
#include "SLDictLookup.h"
#include "SLEncyclopedia.h"
#include "SLPhonEng.h"
#include "SLToken.h"

namespace {

enum Way { kDictionary, kMorph, kSplit, kTrees, kWays };
const char* const kWayNames[kWays] = {"dictionary", "morph", "split", "trees"};

bool PlainWord(const std::string& w) {
  if (w.size() < 2) return false;
  for (char c : w)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '-')) return false;
  return true;
}

std::string Upper(std::string w) {
  for (char& c : w)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return w;
}

// The words of a list file, upper case, in file order without repeats.
bool ReadList(const char* path, std::vector<std::string>& words, std::set<std::string>& seen) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    size_t end = std::min(line.find('\t'), line.find(" |"));
    std::string w = line.substr(0, end);
    while (!w.empty() && w.back() == ' ') w.pop_back();
    if (!PlainWord(w)) continue;
    w = Upper(w);
    if (seen.insert(w).second) words.push_back(w);
  }
  return true;
}

typedef std::vector<unsigned char> Phonemes;

// The phonemes a listener hears: no Word, stress or syllable marks, IX as
// AX, AO as AA.
Phonemes Heard(const Phonemes& phonemes) {
  Phonemes out;
  for (unsigned char c : phonemes) {
    if (c == SLPhonEng::kWord || c == SLPhonEng::kStress1 || c == SLPhonEng::kStress2 || c == SLPhonEng::kSyll) continue;
    if (c == SLPhonEng::kIX) c = SLPhonEng::kAX;
    if (c == SLPhonEng::kAO) c = SLPhonEng::kAA;
    out.push_back(c);
  }
  return out;
}

// KEY -> the reference readings, heard.
bool ReadReference(const char* path, std::map<std::string, std::vector<Phonemes>>& reference) {
  std::ifstream in(path);
  if (!in) return false;
  std::map<std::string, unsigned char> codes;
  for (int c = 0; c < SLPhonEng::kCount; ++c) codes[SLPhonEng::sName[c]] = (unsigned char)c;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t'), end = line.find('\t', tab + 1);
    if (tab == std::string::npos) continue;
    std::istringstream names(line.substr(tab + 1, end == std::string::npos ? std::string::npos : end - tab - 1));
    Phonemes phonemes;
    for (std::string name; names >> name;)
      if (codes.count(name)) phonemes.push_back(codes[name]);
    reference[line.substr(0, tab)].push_back(Heard(phonemes));
  }
  return true;
}

std::string Names(const std::vector<unsigned char>& phonemes) {
  std::string out;
  for (unsigned char c : phonemes) {
    if (c == SLPhonEng::kWord) continue;
    if (!out.empty()) out += ' ';
    out += c < SLPhonEng::kCount ? SLPhonEng::sName[c] : "?";
  }
  return out;
}

std::string Text(const SLToken& token) {
  std::string out;
  for (long i = 0; i < token.TextLength(); ++i) out += char(token.Char(i));
  return out;
}

// A reading with no vowel (a lone consonant) carries no stress; any other
// needs exactly one primary stress.
bool OnePrimaryStress(const std::vector<unsigned char>& phonemes) {
  int primary = 0, vowels = 0;
  for (unsigned char c : phonemes) {
    if (c == SLPhonEng::kStress1) ++primary;
    else if (c < SLPhonEng::kCount && (SLPhonEng::sFlags[c] & SLPhonEng::kSyllabic)) ++vowels;
  }
  return vowels == 0 ? primary == 0 : primary == 1;
}

struct Reading {
  Way way = kTrees;
  SLTokenList parts;  // one token, or the splitter's parts
  ~Reading() {
    for (SLToken* t : parts) delete t;
  }
};

void Read(SLDictLookup& lookup, const std::string& word, Reading& r) {
  auto* token = new SLToken(SLToken::kAlpha, 0);
  if (SLDictLookup::Lookup(lookup.PrefixDictionary(), word.data(), word.size(), token, false)) {
    r.way = kDictionary;
  } else if (SLDictLookup::Lookup(lookup.MainSet(), word.data(), word.size(), token, true)) {
    r.way = kMorph;
  } else if (lookup.Agglomerate() && lookup.Agglomerate()->Lookup(word.data(), word.size(), 2, false, r.parts)) {
    r.way = kSplit;
    delete token;
    return;
  } else {
    r.way = kTrees;
    SLDictLookup::Lookup(lookup.FallbackSet(), word.data(), word.size(), token, false);
  }
  r.parts.push_back(token);
}

void Print(const std::string& word, const Reading& r, const char* note) {
  printf("  %-10s %-24s", kWayNames[r.way], word.c_str());
  const char* joint = " ";
  for (const SLToken* part : r.parts) {
    printf("%s%s [%s]", joint, Text(*part).c_str(),
           part->fHomograph.empty() ? "" : Names(part->fHomograph[0]->fPhonemes).c_str());
    joint = " + ";
  }
  printf("%s\n", note);
}

}  // namespace

int main(int argc, char** argv) {
  size_t show = 0;
  std::string only;
  std::map<std::string, std::vector<Phonemes>> reference;
  std::vector<std::string> words;
  std::set<std::string> seen;
  for (int i = 1; i < argc; ++i) {
    if (!strcmp(argv[i], "--show") && i + 1 < argc) {
      show = strtoul(argv[++i], nullptr, 10);
    } else if (!strcmp(argv[i], "--only") && i + 1 < argc) {
      only = argv[++i];
    } else if (!strcmp(argv[i], "--reference") && i + 1 < argc) {
      if (!ReadReference(argv[++i], reference)) {
        fprintf(stderr, "tolvane_wordcheck: cannot read %s\n", argv[i]);
        return 1;
      }
    } else if (argv[i][0] == '-') {
      fprintf(stderr, "usage: tolvane_wordcheck [--show N] [--only morph|split|trees] [--reference LEXICON] LIST...\n");
      return 2;
    } else if (!ReadList(argv[i], words, seen)) {
      fprintf(stderr, "tolvane_wordcheck: cannot read %s\n", argv[i]);
      return 1;
    }
  }
  ObLocale locale = ObLocaleCreate("en_US");
  std::unique_ptr<SLDictLookup> lookup(SLDictLookup::Create(locale));
  ObRelease(locale);
  if (!lookup) {
    fprintf(stderr, "tolvane_wordcheck: cannot load the dictionary resources\n");
    return 1;
  }

  size_t counts[kWays] = {0}, shown[kWays] = {0}, right[kWays] = {0}, faults = 0;
  std::map<Way, size_t> faultsByWay;
  for (const std::string& word : words) {
    Reading r;
    Read(*lookup, word, r);
    ++counts[r.way];
    bool fault = false;
    if (r.way == kMorph || r.way == kSplit)
      for (const SLToken* part : r.parts)
        for (const SLHomograph* h : part->fHomograph) fault |= !OnePrimaryStress(h->fPhonemes);
    if (fault) {
      ++faults;
      ++faultsByWay[r.way];
    }
    const char* verdict = "";
    auto ref = reference.find(word);
    if (ref != reference.end() && r.way != kDictionary) {
      Phonemes joined;
      for (const SLToken* part : r.parts)
        if (!part->fHomograph.empty()) {
          Phonemes heard = Heard(part->fHomograph[0]->fPhonemes);
          joined.insert(joined.end(), heard.begin(), heard.end());
        }
      const bool ok = std::find(ref->second.begin(), ref->second.end(), joined) != ref->second.end();
      right[r.way] += ok;
      verdict = ok ? "  (right)" : "  (wrong)";
    }
    const bool listed = only.empty() || only == kWayNames[r.way];
    if (listed && r.way != kDictionary && (fault || shown[r.way]++ < show))
      Print(word, r, fault ? "  <- not one primary stress" : verdict);
  }
  printf("%zu words:", words.size());
  for (int w = 0; w < kWays; ++w) printf(" %s %zu (%.1f%%)", kWayNames[w], counts[w], 100.0 * counts[w] / std::max<size_t>(1, words.size()));
  if (!reference.empty()) {
    printf("\nread right (against the reference):");
    for (int w = kMorph; w < kWays; ++w) printf(" %s %zu of %zu", kWayNames[w], right[w], counts[w]);
  }
  printf("\nreadings without exactly one primary stress: %zu (morph %zu, split %zu)\n", faults, faultsByWay[kMorph],
         faultsByWay[kSplit]);
  return 0;
}
