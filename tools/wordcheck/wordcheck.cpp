// wordcheck — how the dictionary sets read the words of word lists.
//
//   wordcheck [--show N] [--only KIND] LIST...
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
// The resources are those the library finds (TOLVANE_RESOURCES, or the
// build tree's Resources folder).
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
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
  std::vector<std::string> words;
  std::set<std::string> seen;
  for (int i = 1; i < argc; ++i) {
    if (!strcmp(argv[i], "--show") && i + 1 < argc) {
      show = strtoul(argv[++i], nullptr, 10);
    } else if (!strcmp(argv[i], "--only") && i + 1 < argc) {
      only = argv[++i];
    } else if (argv[i][0] == '-') {
      fprintf(stderr, "usage: wordcheck [--show N] [--only morph|split|trees] LIST...\n");
      return 2;
    } else if (!ReadList(argv[i], words, seen)) {
      fprintf(stderr, "wordcheck: cannot read %s\n", argv[i]);
      return 1;
    }
  }
  ObLocale locale = ObLocaleCreate("en_US");
  std::unique_ptr<SLDictLookup> lookup(SLDictLookup::Create(locale));
  ObRelease(locale);
  if (!lookup) {
    fprintf(stderr, "wordcheck: cannot load the dictionary resources\n");
    return 1;
  }

  size_t counts[kWays] = {0}, shown[kWays] = {0}, faults = 0;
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
    const bool listed = only.empty() || only == kWayNames[r.way];
    if (listed && r.way != kDictionary && (fault || shown[r.way]++ < show))
      Print(word, r, fault ? "  <- not one primary stress" : "");
  }
  printf("%zu words:", words.size());
  for (int w = 0; w < kWays; ++w) printf(" %s %zu (%.1f%%)", kWayNames[w], counts[w], 100.0 * counts[w] / std::max<size_t>(1, words.size()));
  printf("\nreadings without exactly one primary stress: %zu (morph %zu, split %zu)\n", faults, faultsByWay[kMorph],
         faultsByWay[kSplit]);
  return 0;
}
