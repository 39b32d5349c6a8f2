// tolvane_morphcheck — measures the English morph rules against the pronouncing
// dictionary.
//
//   tolvane_morphcheck [--dict FILE | --text FILE] [--show N] [--category NAME]
//   tolvane_morphcheck [--dict FILE | --text FILE] --word WORD...
//
// It takes the regular inflected and derived forms that the dictionary lists
// (-s, -ed, -ing, -er, -ly, -ness, -ation forms whose stem is listed too),
// hides them from the lookup path, looks each up through the main set
// [dictionary, suffix rules, flat rules] with recursion, and counts how
// often the first reading the rules give equals one of the dictionary's own
// readings, stress and syllable marks ignored ("same"; "merged" also counts a
// doubled phoneme once, "reduced" also takes IX for AX). A form counts as
// regular when its reading begins with its stem's (see SoundsLikeStem).
// Two tables are printed:
//   all hidden   every candidate is hidden at once (a dictionary without them);
//   self hidden  only the word looked up is hidden (its stem stays listed).
//
// --dict reads a prefix dictionary file (default Resources/PrefixDictionaryEng
// beside the working directory, or $TOLVANE_RESOURCES/PrefixDictionaryEng).
// --text reads lines "WORD|phoneme names|POS set|tag codes", or the merged
// lexicon (tools/lexicon, lexicon.txt: tab-separated, POS and tag names),
// built into a prefix dictionary in memory (for lexicons under construction).
// --show N prints N mismatches per category (with --loose, only those that
// differ in more than the reduced vowel and doubled phonemes). --word looks words up through
// the full main set (nothing hidden) and prints their readings.
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ObLocale.h"
#include "SLDictionaryRecursion.h"
#include "SLEncyclopedia.h"
#include "SLMorphRules.h"
#include "SLMorphRulesEng.h"
#include "SLPhonEng.h"
#include "SLPrefixDict.h"
#include "SLPrefixDictWriter.h"
#include "SLPOSEng.h"
#include "SLTag.h"
#include "SLToken.h"
#include "SLTokenBuilder.h"
#include "SLWordBuilder.h"

namespace {

typedef std::vector<unsigned char> Phonemes;

// ---- reading the dictionary -----------------------------------------------

bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool ParsePhonemes(const std::string& names, Phonemes& out) {
  std::istringstream in(names);
  std::string name;
  out.clear();
  while (in >> name) {
    unsigned code = 0;
    while (code < SLPhonEng::kCount && name != SLPhonEng::sName[code]) ++code;
    if (code == SLPhonEng::kCount) return false;
    out.push_back((unsigned char)code);
  }
  return true;
}

// A part-of-speech set written as names joined by |, or as a number.
bool ParsePOS(const std::string& text, unsigned& pos) {
  if (!text.empty() && isdigit((unsigned char)text[0])) {
    pos = (unsigned)strtoul(text.c_str(), nullptr, 0);
    return true;
  }
  pos = 0;
  std::stringstream split(text);
  std::string name;
  while (std::getline(split, name, '|')) {
    unsigned code = 0;
    while (code < SLPOSEng::kCount && (SLPOSEng::sName[code] == nullptr || name != SLPOSEng::sName[code])) ++code;
    if (code == SLPOSEng::kCount) return false;
    pos |= 1u << code;
  }
  return true;
}

// Tags written as names joined by | (or blanks), or as codes.
bool ParseTags(const std::string& text, std::vector<unsigned short>& tags) {
  std::string spaced = text;
  std::replace(spaced.begin(), spaced.end(), '|', ' ');
  std::istringstream in(spaced);
  std::string name;
  while (in >> name) {
    if (isdigit((unsigned char)name[0])) {
      tags.push_back((unsigned short)strtoul(name.c_str(), nullptr, 0));
      continue;
    }
    unsigned short code = SLTag::kFirst;
    while (code <= SLTagEng::kLast && name != SLTagEng::Name(code)) {
      code = code == SLTag::kLast ? (unsigned short)SLTagEng::kFirst : (unsigned short)(code + 1);
    }
    if (code > SLTagEng::kLast) return false;
    tags.push_back(code);
  }
  return true;
}

// Lines "WORD|phonemes|POS|tags", or the lexicon's "WORD<TAB>phonemes<TAB>POS
// names<TAB>tag names"; several lines of one word are its readings in order.
bool BuildFromText(const std::string& path, std::vector<unsigned char>& bytes) {
  std::ifstream in(path);
  if (!in) return false;
  std::map<std::string, std::vector<SLFormatHomograph>> words;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const char separator = line.find('\t') != std::string::npos ? '\t' : '|';
    std::vector<std::string> fields;
    std::stringstream split(line);
    std::string field;
    while (std::getline(split, field, separator)) fields.push_back(field);
    if (fields.size() < 3) continue;
    SLFormatHomograph h;
    bool parsed = ParsePhonemes(fields[1], h.fPhonemes) && ParsePOS(fields[2], h.fPOS) &&
                  (fields.size() < 4 || ParseTags(fields[3], h.fTags));
    if (!parsed) {
      fprintf(stderr, "tolvane_morphcheck: cannot read: %s\n", line.c_str());
      continue;
    }
    words[fields[0]].push_back(h);
  }
  SLPrefixDictWriter writer;
  for (auto const& word : words) {
    if (!writer.Add(word.first, word.second)) fprintf(stderr, "tolvane_morphcheck: %s\n", writer.Error().c_str());
  }
  return writer.Write(bytes);
}

uint16_t Read16(const SLPrefixDict& dict, const unsigned char* at) {
  uint16_t v;
  memcpy(&v, at, 2);
  return dict.fSwap ? (uint16_t)(v >> 8 | v << 8) : v;
}

// Every written form the file stores: the page keys joined with the rest
// strings of their pages (and, for the page of entry 0, the rest strings
// alone). Forms the dictionary does not find are dropped.
std::set<std::string> ListWords(SLPrefixDict& dict) {
  std::set<std::string> candidates;
  const SLPDHeader* header = dict.fHeader;
  const unsigned char* file = dict.fFile;
  const unsigned char* end = file + dict.fSize;
  const unsigned char* index = file + header->fIndexOffset;
  unsigned keyLength = 0;
  for (unsigned i = 0; i < header->fBound[5]; ++i) {
    while (keyLength < 5 && i >= header->fBound[keyLength]) ++keyLength;
    const unsigned char* entry = index + 8 * (size_t)i;
    uint32_t pageNumber = (uint32_t)entry[5] << 16 | (uint32_t)entry[6] << 8 | entry[7];
    const unsigned char* page = file + header->fPageOffset + 4 * (size_t)pageNumber;
    if (page + 8 > end) continue;
    unsigned n = Read16(dict, page + 6);
    const unsigned char* strings = page + 8 + 2 * (size_t)n;
    if (strings > end) continue;
    std::string key((const char*)entry, keyLength);
    for (unsigned e = 0; e < n; ++e) {
      const unsigned char* rest = strings + Read16(dict, page + 8 + 2 * e);
      const unsigned char* nul = rest < end ? (const unsigned char*)memchr(rest, 0, end - rest) : nullptr;
      if (nul == nullptr) continue;
      std::string tail((const char*)rest, nul - rest);
      candidates.insert(key + tail);
      if (i == 0) candidates.insert(tail);
    }
  }
  std::set<std::string> words;
  SLWordBuilder sink;
  for (std::string const& word : candidates) {
    if (!word.empty() && dict.Lookup(word.data(), word.size(), &sink, nullptr)) words.insert(word);
  }
  return words;
}

// ---- regular forms ----------------------------------------------------------

struct Candidate {
  std::string fWord;
  std::string fCategory;
};

bool EndsWith(const std::string& s, const char* ending) {
  size_t n = strlen(ending);
  return s.size() > n && s.compare(s.size() - n, n, ending) == 0;
}

std::string Cut(const std::string& s, size_t n, const char* add = "") { return s.substr(0, s.size() - n) + add; }

// A stem ending in a doubled consonant whose second letter came with the suffix.
std::string Undouble(const std::string& stem) {
  if (stem.size() >= 3 && stem[stem.size() - 1] == stem[stem.size() - 2]) return stem.substr(0, stem.size() - 1);
  return "";
}

// The stems a regular form of each category may come from, with English
// spelling changes (silent e, y to i, doubled consonants).
struct Category {
  const char* fName;
  const char* fEnding;
  std::function<std::vector<std::string>(const std::string&)> fStems;
};

const std::vector<Category>& Categories() {
  static const std::vector<Category> categories = {
    {"-ness", "NESS", [](const std::string& w) {
       return std::vector<std::string>{Cut(w, 4), EndsWith(w, "INESS") ? Cut(w, 5, "Y") : ""};
     }},
    {"-ation", "ATION", [](const std::string& w) {
       return std::vector<std::string>{Cut(w, 5, "ATE"), Cut(w, 5), Cut(w, 5, "E"),
                                       EndsWith(w, "ICATION") ? Cut(w, 7, "Y") : "",
                                       EndsWith(w, "IZATION") ? Cut(w, 7, "IZE") : ""};
     }},
    {"-ing", "ING", [](const std::string& w) {
       return std::vector<std::string>{Cut(w, 3), Cut(w, 3, "E"), Undouble(Cut(w, 3))};
     }},
    {"-ed", "ED", [](const std::string& w) {
       return std::vector<std::string>{Cut(w, 2), Cut(w, 1), Undouble(Cut(w, 2)),
                                       EndsWith(w, "IED") ? Cut(w, 3, "Y") : ""};
     }},
    {"-er", "ER", [](const std::string& w) {
       return std::vector<std::string>{Cut(w, 2), Cut(w, 1), Undouble(Cut(w, 2)),
                                       EndsWith(w, "IER") ? Cut(w, 3, "Y") : ""};
     }},
    {"-ly", "LY", [](const std::string& w) {
       return std::vector<std::string>{Cut(w, 2), EndsWith(w, "ILY") ? Cut(w, 3, "Y") : "",
                                       EndsWith(w, "BLY") ? Cut(w, 1, "E") : ""};
     }},
    {"-s", "S", [](const std::string& w) {
       if (EndsWith(w, "SS") || EndsWith(w, "'S")) return std::vector<std::string>{};
       return std::vector<std::string>{Cut(w, 1), EndsWith(w, "ES") ? Cut(w, 2) : "",
                                       EndsWith(w, "IES") ? Cut(w, 3, "Y") : ""};
     }},
  };
  return categories;
}

bool LettersOnly(const std::string& w) {
  return std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

Phonemes Plain(const std::vector<unsigned char>& phonemes);
std::vector<Phonemes> Readings(SLPrefixDict& dict, const std::string& word);

// A form is regular when one of its readings begins with one of its stem's
// readings, less the stem's last two phonemes (which spelling and suffix may
// change: create/creation, possible/possibly), but at least its first two.
// This keeps out words that only look like stem + ending (alter, abbas,
// cater, cover).
bool SoundsLikeStem(const std::vector<Phonemes>& form, const std::vector<Phonemes>& stem) {
  for (Phonemes const& s : stem) {
    size_t keep = std::max(s.size() > 2 ? s.size() - 2 : 0, std::min<size_t>(s.size(), 2));
    if (keep == 0) continue;
    for (Phonemes const& f : form) {
      if (f.size() >= keep && std::equal(s.begin(), s.begin() + keep, f.begin())) return true;
    }
  }
  return false;
}

// A word with a reading that is neither a name nor an abbreviation. The rules
// refuse such stems by design, and a name ending in -er or -s (Garner, Agnes)
// is not an inflected form.
bool CommonWord(SLPrefixDict& dict, const std::string& word);

std::vector<Candidate> FindCandidates(SLPrefixDict& dict, const std::set<std::string>& words) {
  std::vector<Candidate> found;
  for (std::string const& word : words) {
    if (!LettersOnly(word) || !CommonWord(dict, word)) continue;
    for (Category const& category : Categories()) {
      if (!EndsWith(word, category.fEnding)) continue;
      std::vector<std::string> stems = category.fStems(word);
      std::vector<Phonemes> form = Readings(dict, word);
      bool regular = std::any_of(stems.begin(), stems.end(), [&](const std::string& stem) {
        return stem.size() >= 2 && stem != word && words.count(stem) && CommonWord(dict, stem) &&
               SoundsLikeStem(form, Readings(dict, stem));
      });
      if (regular) {
        found.push_back({word, category.fName});
        break;
      }
    }
  }
  return found;
}

// ---- the lookup path without the hidden words ------------------------------

// The dictionary with some of its words taken out.
class HidingDict : public SLDictionary {
public:
  explicit HidingDict(SLDictionary* dictionary) : fDictionary(dictionary) {}
  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary* recursion) override {
    if (fHideAll ? fHidden.count(std::string(text, length)) != 0
                 : fHideOne.size() == length && fHideOne.compare(0, length, text, length) == 0) {
      return false;
    }
    return fDictionary->Lookup(text, length, builder, recursion);
  }
  SLDictionary* fDictionary;  // not owned
  std::set<std::string> fHidden;
  std::string fHideOne;
  bool fHideAll = true;
};

// The phonemes without stress and syllable marks.
Phonemes Plain(const std::vector<unsigned char>& phonemes) {
  Phonemes out;
  for (unsigned char p : phonemes) {
    if (p == SLPhonEng::kWord || p == SLPhonEng::kStress1 || p == SLPhonEng::kStress2 ||
        p == SLPhonEng::kEmphStress || p == SLPhonEng::kSyll) {
      continue;
    }
    out.push_back(p);
  }
  return out;
}

std::string Names(const std::vector<unsigned char>& phonemes) {
  std::string out;
  for (unsigned char p : phonemes) {
    if (p == SLPhonEng::kWord) continue;
    if (!out.empty()) out += ' ';
    out += p < SLPhonEng::kCount ? SLPhonEng::sName[p] : "?";
  }
  return out;
}

struct Tally {
  size_t fWords = 0, fFound = 0, fExact = 0, fMerged = 0, fReduced = 0;
};

struct Outcome {
  bool fFound = false, fExact = false, fMerged = false, fReduced = false;
  bool fPrefix = false;        // a prefix rule read the word (de-fined)
  bool fLaterReading = false;  // a later reading of the rules matches
  std::string fMorph, fDictionary;
};

// The reading begins with the phonemes of one of the prefix rules.
bool BeginsWithPrefix(const std::vector<unsigned char>& phonemes) {
  for (SLMorphRowEng const& row : SLMorphRulesEng::Rows()) {
    if (row.fClass != kSLMorphClassPrefix) continue;
    const unsigned char* p = row.fPhonemes.fPhoneme;
    size_t n = row.fPhonemes.fCount;
    if (phonemes.size() > n && std::equal(p, p + n, phonemes.begin() + 1)) return true;
  }
  return false;
}

// Why a word was not read as the dictionary reads it, in order of precedence.
const char* Cause(Outcome const& o) {
  if (o.fExact) return "same";
  if (o.fMerged) return "doubled phoneme";
  if (o.fReduced) return "reduced vowel";
  if (!o.fFound) return "not found";
  if (o.fPrefix) return "prefix rule";
  if (o.fLaterReading) return "later reading";
  return "other";
}

const char* const kCauses[] = {"same", "doubled phoneme", "reduced vowel", "not found",
                               "prefix rule", "later reading", "other"};

// As the library's lookup entry point does: into a token, with recursion
// through the dictionary itself at most 10 levels deep.
bool LookUp(SLDictionary* dictionary, const std::string& word, SLToken* token, bool recurse) {
  SLTokenBuilder builder(token);
  SLDictionaryRecursion recursion(dictionary, 10);
  bool found = dictionary->Lookup(word.data(), word.size(), &builder, recurse ? &recursion : nullptr);
  if (found) builder.Build();
  return found;
}

std::vector<Phonemes> Readings(SLPrefixDict& dict, const std::string& word) {
  SLToken token(SLToken::kAlpha, 0);
  std::vector<Phonemes> readings;
  if (LookUp(&dict, word, &token, false)) {
    for (SLHomograph* h : token.fHomograph) readings.push_back(Plain(h->fPhonemes));
  }
  return readings;
}

bool CommonWord(SLPrefixDict& dict, const std::string& word) {
  SLToken token(SLToken::kAlpha, 0);
  if (!LookUp(&dict, word, &token, false)) return false;
  return std::any_of(token.fHomograph.begin(), token.fHomograph.end(), [](SLHomograph* h) {
    return !h->fTags.find(SLTag::kName) && !h->fTags.find(SLTag::kAbbrev);
  });
}

// Looser comparisons, reported beside the exact one: a doubled phoneme
// counts once (the l l of -al + -ly), and IX counts as AX (the two reduced
// vowels the rules and the dictionary choose between).
Phonemes Merged(Phonemes p) {
  p.erase(std::unique(p.begin(), p.end()), p.end());
  return p;
}

Phonemes Reduced(Phonemes p) {
  for (unsigned char& c : p) {
    if (c == SLPhonEng::kIX) c = SLPhonEng::kAX;
  }
  return Merged(p);
}

Outcome Check(SLDictionary* mainSet, SLPrefixDict& dict, const std::string& word) {
  Outcome outcome;
  SLToken own(SLToken::kAlpha, 0);
  LookUp(&dict, word, &own, false);
  SLToken token(SLToken::kAlpha, SLToken::kAllCaps);
  outcome.fFound = LookUp(mainSet, word, &token, true) &&
                   !token.fHomograph.empty();
  if (!own.fHomograph.empty()) outcome.fDictionary = Names(own.fHomograph[0]->fPhonemes);
  if (!outcome.fFound) return outcome;
  Phonemes morph = Plain(token.fHomograph[0]->fPhonemes);
  outcome.fMorph = Names(token.fHomograph[0]->fPhonemes);
  for (SLHomograph* h : own.fHomograph) {
    Phonemes listed = Plain(h->fPhonemes);
    outcome.fExact |= listed == morph;
    outcome.fMerged |= Merged(listed) == Merged(morph);
    outcome.fReduced |= Reduced(listed) == Reduced(morph);
    for (size_t i = 1; i < token.fHomograph.size(); ++i) {
      outcome.fLaterReading |= Reduced(listed) == Reduced(Plain(token.fHomograph[i]->fPhonemes));
    }
  }
  outcome.fPrefix = BeginsWithPrefix(token.fHomograph[0]->fPhonemes);
  return outcome;
}

double Percent(size_t part, size_t whole) { return 100.0 * part / std::max<size_t>(whole, 1); }

void PrintRow(const char* name, Tally const& t) {
  printf("  %-8s %7zu %7zu %7.1f%% %7.1f%% %7.1f%%\n", name, t.fWords, t.fFound, Percent(t.fExact, t.fWords),
         Percent(t.fMerged, t.fWords), Percent(t.fReduced, t.fWords));
}

void Report(const char* title, const std::map<std::string, Tally>& tallies) {
  Tally total;
  printf("\n%s\n", title);
  printf("  %-8s %7s %7s %8s %8s %8s\n", "ending", "words", "found", "same", "merged", "reduced");
  for (auto const& entry : tallies) {
    Tally const& t = entry.second;
    PrintRow(entry.first.c_str(), t);
    total.fWords += t.fWords;
    total.fFound += t.fFound;
    total.fExact += t.fExact;
    total.fMerged += t.fMerged;
    total.fReduced += t.fReduced;
  }
  PrintRow("all", total);
}

// Words per cause and ending, as percentages of the ending's words.
void ReportCauses(const std::map<std::string, std::map<std::string, size_t>>& causes) {
  printf("\nby cause (self hidden), %% of the ending's words:\n  %-16s", "cause");
  std::map<std::string, size_t> words, all;
  size_t total = 0;
  for (auto const& ending : causes) {
    printf(" %7s", ending.first.c_str());
    for (auto const& cause : ending.second) {
      words[ending.first] += cause.second;
      all[cause.first] += cause.second;
      total += cause.second;
    }
  }
  printf(" %7s\n", "all");
  for (const char* cause : kCauses) {
    printf("  %-16s", cause);
    for (auto const& ending : causes) {
      auto found = ending.second.find(cause);
      printf(" %6.1f%%", Percent(found == ending.second.end() ? 0 : found->second, words[ending.first]));
    }
    printf(" %6.1f%%\n", Percent(all[cause], total));
  }
}

// The readings of each word through [dictionary, suffix rules, flat rules].
int PrintReadings(SLPrefixDict& dict, const std::vector<std::string>& lookups) {
  ObLocale locale = ObLocaleCreate("en_US");
  HidingDict* plain = new HidingDict(&dict);
  plain->fHideAll = false;
  SLEncyclopedia mainSet;
  mainSet.PushBack(plain);
  mainSet.PushBack(SLMorphRules::Create(locale, false));
  mainSet.PushBack(SLMorphRules::CreateFlat(locale, plain, false));
  for (std::string const& word : lookups) {
    SLToken token(SLToken::kAlpha, 0);
    if (!LookUp(&mainSet, word, &token, true)) {
      printf("%s: not found\n", word.c_str());
      continue;
    }
    std::string text;
    for (long i = 0; i < token.TextLength(); ++i) text += (char)token.Char(i);
    printf("%s: %s (%s)\n", word.c_str(), text.c_str(), token.fDict);
    for (SLHomograph* h : token.fHomograph) printf("  %-40s POS 0x%x\n", Names(h->fPhonemes).c_str(), h->fPOS);
  }
  ObRelease(locale);
  return 0;
}

std::string DefaultDictionary() {
  const char* resources = getenv("TOLVANE_RESOURCES");
  return std::string(resources && *resources ? resources : "Resources") + "/PrefixDictionaryEng";
}

}  // namespace

int main(int argc, char** argv) {
  std::string dictPath = DefaultDictionary(), textPath, onlyCategory;
  std::vector<std::string> lookups;
  size_t show = 0;
  bool loose = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--dict" && i + 1 < argc) {
      dictPath = argv[++i];
    } else if (arg == "--text" && i + 1 < argc) {
      textPath = argv[++i];
    } else if (arg == "--show" && i + 1 < argc) {
      show = strtoul(argv[++i], nullptr, 10);
    } else if (arg == "--word" && i + 1 < argc) {
      lookups.push_back(argv[++i]);
    } else if (arg == "--loose") {
      loose = true;
    } else if (arg == "--category" && i + 1 < argc) {
      onlyCategory = argv[++i];
    } else {
      fprintf(stderr, "usage: tolvane_morphcheck [--dict FILE | --text FILE] [--show N [--loose]] [--category NAME] [--word WORD]\n");
      return 2;
    }
  }

  std::vector<unsigned char> bytes;
  bool loaded = textPath.empty() ? ReadFile(dictPath, bytes) : BuildFromText(textPath, bytes);
  SLPrefixDict dict;
  if (loaded) dict.SetFileInfo(bytes.data(), 0, bytes.size());
  if (!loaded || !dict.IsValid()) {
    fprintf(stderr, "tolvane_morphcheck: cannot read a prefix dictionary from %s\n",
            textPath.empty() ? dictPath.c_str() : textPath.c_str());
    return 1;
  }

  if (!lookups.empty()) return PrintReadings(dict, lookups);

  std::set<std::string> words = ListWords(dict);
  std::vector<Candidate> candidates = FindCandidates(dict, words);
  printf("dictionary: %zu words, %zu regular inflected or derived forms with a listed stem\n", words.size(),
         candidates.size());

  ObLocale locale = ObLocaleCreate("en_US");
  HidingDict* hiding = new HidingDict(&dict);
  for (Candidate const& c : candidates) hiding->fHidden.insert(c.fWord);
  SLEncyclopedia mainSet;
  mainSet.PushBack(hiding);
  mainSet.PushBack(SLMorphRules::Create(locale, false));
  mainSet.PushBack(SLMorphRules::CreateFlat(locale, hiding, false));

  for (bool hideAll : {true, false}) {
    hiding->fHideAll = hideAll;
    std::map<std::string, Tally> tallies;
    std::map<std::string, size_t> shown;
    std::map<std::string, std::map<std::string, size_t>> causes;  // category -> cause -> words
    for (Candidate const& c : candidates) {
      if (!onlyCategory.empty() && c.fCategory != onlyCategory) continue;
      hiding->fHideOne = c.fWord;
      Outcome outcome = Check(&mainSet, dict, c.fWord);
      Tally& t = tallies[c.fCategory];
      ++t.fWords;
      t.fFound += outcome.fFound;
      t.fExact += outcome.fExact;
      t.fMerged += outcome.fMerged;
      t.fReduced += outcome.fReduced;
      ++causes[c.fCategory][Cause(outcome)];
      if (!hideAll && !(loose ? outcome.fReduced : outcome.fExact) && shown[c.fCategory]++ < show) {
        printf("  %-6s %-18s morph: %-34s dict: %s\n", c.fCategory.c_str(), c.fWord.c_str(),
               outcome.fFound ? outcome.fMorph.c_str() : "(not found)", outcome.fDictionary.c_str());
      }
    }
    Report(hideAll ? "all hidden (a dictionary without the candidates):"
                   : "self hidden (only the word looked up is taken out):",
           tallies);
    if (!hideAll) ReportCauses(causes);
  }
  ObRelease(locale);
  return 0;
}
