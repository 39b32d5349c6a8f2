#include "TaggerSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "SLLexiconText.h"

namespace {

const char kNgramMagic[] = "NgramBin_2";
const size_t kNgramOrder = 3;
// Festival's tagger takes a sentence to follow these two tags.
const char kStartTag1[] = "nn";
const char kStartTag2[] = "punc";
const char kPunctTag[] = "punc";
const char kNumberTag[] = "cd";
const char kProperTags[][5] = {"nnp", "nnps"};
// A word the lexicon lacks is a proper noun far less often when written in
// lower case, and a common word far less often when capitalised inside a
// sentence, than the rare words of the lexicon are.
const double kUnlikelyCaseFactor = 0.1;
// Scores of a word the lexicon lists within this of the least one count as
// words seen once.
const double kSingletonTolerance = 1e-3;

// Words the lexicon's tags blur for what follows them. Its text splits a
// negative contraction ("do n't"), but the pipeline's tokens keep it whole:
// whole, it is tagged as its first part would be, and one that asks for a
// bare verb after it (don't, can't, won't, ...) as a modal, so that what
// follows reads as that verb. The tag set has one tag for personal and
// possessive pronouns, after which a verb is likely: a possessive that is
// never a personal pronoun is tagged as a determiner, after which a noun is.
struct Retagged {
  const char* fWord;
  const char* fFrom;  // the lexicon's word whose scores it takes
  const char* fTag;   // the one tag it takes them as; null: the word's tags
};
const char kModal[] = "md";
const char kDeterminer[] = "dt";
const Retagged kRetagged[] = {
    {"don't", "do", kModal},         {"doesn't", "does", kModal},   {"didn't", "did", kModal},
    {"can't", "ca", kModal},         {"won't", "wo", kModal},       {"wouldn't", "would", kModal},
    {"couldn't", "could", kModal},   {"shouldn't", "should", kModal}, {"mustn't", "must", kModal},
    {"mightn't", "might", kModal},   {"needn't", "need", kModal},   {"isn't", "is", nullptr},
    {"aren't", "are", nullptr},      {"wasn't", "was", nullptr},    {"weren't", "were", nullptr},
    {"haven't", "have", nullptr},    {"hasn't", "has", nullptr},    {"hadn't", "had", nullptr},
    {"my", "my", kDeterminer},       {"your", "your", kDeterminer}, {"its", "its", kDeterminer},
    {"our", "our", kDeterminer},     {"their", "their", kDeterminer},
};
// Uses of a word the news text never has, taken as if seen once there: the
// context alone tells them (the does of a herd after "the" or "two").
struct RareUse {
  const char* fWord;
  const char* fTag;
};
const RareUse kRareUses[] = {{"does", "nns"}};

bool IsProper(const std::string& tag) {
  for (const char* p : kProperTags)
    if (tag == p) return true;
  return false;
}

bool ReadFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

double BigEndianDouble(const unsigned char* p) {
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits = bits << 8 | p[i];
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// A part-of-speech set from names joined by "|", "-" for none; false for an
// unknown name.
bool ParsePOS(const std::string& text, unsigned int* mask) {
  *mask = 0;
  if (text == "-") return true;
  std::istringstream names(text);
  std::string name;
  while (std::getline(names, name, '|')) {
    const int code = SLLexiconText::POSCode(name);
    if (code < 0) return false;
    *mask |= 1u << code;
  }
  return true;
}

double Log(double p) { return p > 0 ? std::log(p) : -INFINITY; }

}  // namespace

bool TaggerSource::Fail(const std::string& path, const std::string& message) {
  fError = path + ": " + message;
  return false;
}

bool TaggerSource::ReadNgram(const std::string& bytes, std::vector<std::string>& vocabulary,
                             std::vector<double>& counts, std::string& error) {
  std::istringstream header(bytes);
  std::string magic, order, words, predicted;
  if (!std::getline(header, magic) || !std::getline(header, words) || !std::getline(header, predicted)) {
    error = "not a trigram model";
    return false;
  }
  std::istringstream first(magic);
  size_t n = 0;
  if (!(first >> magic >> n) || magic != kNgramMagic || n != kNgramOrder || words != predicted) {
    error = "not a tag trigram model in the NgramBin_2 format";
    return false;
  }
  vocabulary.clear();
  std::istringstream names(words);
  for (std::string name; names >> name;) vocabulary.push_back(name);
  const size_t v = vocabulary.size();
  size_t at = (size_t)header.tellg();
  counts.clear();
  double last = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    const double value = BigEndianDouble(reinterpret_cast<const unsigned char*>(bytes.data() + at));
    if (value >= 0) {
      counts.push_back(value);
      last = value;
    } else {
      for (double k = 1; k < -value; ++k) counts.push_back(last);
    }
    if (counts.size() > v * v * v) break;
  }
  if (v == 0 || counts.size() != v * v * v || at != bytes.size()) {
    error = "the counts do not fill the trigram table";
    return false;
  }
  return true;
}

bool TaggerSource::ReadTagTable(const std::string& path, const std::vector<std::string>& vocabulary) {
  std::ifstream in(path);
  if (!in) return Fail(path, "cannot be read");
  std::map<std::string, SLPOSTagger::Tag> rows;
  std::string line;
  for (size_t number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    SLPOSTagger::Tag tag;
    std::string want, also, avoid;
    int open = -1;
    if (!(fields >> tag.fName >> want >> also >> avoid >> open) || (open != 0 && open != 1) ||
        !ParsePOS(want, &tag.fWant) || !ParsePOS(also, &tag.fAlso) || !ParsePOS(avoid, &tag.fAvoid))
      return Fail(path + ":" + std::to_string(number), "expected tag, want, also, avoid, open");
    tag.fOpen = open == 1;
    rows[tag.fName] = tag;
  }
  fModel.fTags.clear();
  for (const std::string& name : vocabulary) {
    auto row = rows.find(name);
    if (row == rows.end()) return Fail(path, "tag " + name + " of the trigram model is not listed");
    fModel.fTags.push_back(row->second);
  }
  return true;
}

bool TaggerSource::ReadLexicon(const std::string& path) {
  std::ifstream in(path);
  if (!in) return Fail(path, "cannot be read");
  std::map<std::string, unsigned> index;
  for (unsigned t = 0; t < fModel.fTags.size(); ++t) index[fModel.fTags[t].fName] = t;
  std::string line;
  for (size_t number = 1; std::getline(in, line); ++number) {
    // ("word" ((tag logp) (tag logp) ) () )
    if (line.compare(0, 2, "(\"") != 0) continue;
    const size_t close = line.find("\" ((", 2);
    if (close == std::string::npos) return Fail(path + ":" + std::to_string(number), "malformed entry");
    std::string word = line.substr(2, close - 2);
    for (char& c : word)
      if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    std::vector<std::pair<unsigned, double>>& emissions = fModel.fWords[word];
    for (size_t at = close + 2; (at = line.find('(', at + 1)) != std::string::npos;) {
      std::istringstream pair(line.substr(at + 1, line.find(')', at) - at - 1));
      std::string tag;
      double score;
      if (!(pair >> tag >> score)) break;  // the empty list after the tags
      auto known = index.find(tag);
      if (known == index.end()) return Fail(path + ":" + std::to_string(number), "unknown tag " + tag);
      emissions.push_back({known->second, score});
    }
  }
  return true;
}

bool TaggerSource::Retag() {
  std::map<std::string, unsigned> index;
  for (unsigned t = 0; t < fModel.fTags.size(); ++t) index[fModel.fTags[t].fName] = t;
  for (const Retagged& r : kRetagged) {
    auto from = fModel.fWords.find(r.fFrom);
    if (from == fModel.fWords.end() || from->second.empty()) return false;
    std::vector<std::pair<unsigned, double>> emissions = from->second;
    if (r.fTag) {
      auto tag = index.find(r.fTag);
      if (tag == index.end()) return false;
      double best = emissions[0].second;
      for (const auto& e : emissions) best = std::max(best, e.second);
      emissions = {{tag->second, best}};
    }
    fModel.fWords[r.fWord] = emissions;
  }
  for (const RareUse& r : kRareUses) {
    auto tag = index.find(r.fTag);
    auto word = fModel.fWords.find(r.fWord);
    if (tag == index.end() || word == fModel.fWords.end()) return false;
    double least = 0;
    for (const auto& w : fModel.fWords)
      for (const auto& e : w.second)
        if (e.first == tag->second) least = std::min(least, e.second);
    word->second.push_back({tag->second, least});
  }
  return true;
}

void TaggerSource::EstimateTransitions(const std::vector<double>& counts) {
  const size_t t = fModel.fTags.size();
  fModel.fTrigram.assign(t * t * t, 0);
  fModel.fBigram.assign(t * t, 0);
  fModel.fUnigram.assign(t, 0);
  std::vector<double> pair(t * t, 0), single(t, 0);
  for (size_t a = 0; a < t; ++a)
    for (size_t b = 0; b < t; ++b)
      for (size_t c = 0; c < t; ++c) {
        const double n = counts[(a * t + b) * t + c];
        pair[b * t + c] += n;
        single[c] += n;
      }
  // Each distribution over the last tag, from its context's counts (an
  // unseen context gives every tag the same chance).
  auto normalise = [t](const double* n, double* out) {
    double sum = 0;
    for (size_t c = 0; c < t; ++c) sum += n[c];
    for (size_t c = 0; c < t; ++c) out[c] = sum > 0 ? Log(n[c] / sum) : -std::log((double)t);
  };
  for (size_t ab = 0; ab < t * t; ++ab) normalise(&counts[ab * t], &fModel.fTrigram[ab * t]);
  for (size_t a = 0; a < t; ++a) normalise(&pair[a * t], &fModel.fBigram[a * t]);
  normalise(single.data(), fModel.fUnigram.data());
}

// A word the lexicon lacks is scored like a word seen once under each tag,
// weighted by how many of that tag's words are seen once (Good-Turing).
void TaggerSource::EstimateUnknownWords() {
  const size_t t = fModel.fTags.size();
  std::vector<double> least(t, 0), singletons(t, 0);
  for (const auto& word : fModel.fWords)
    for (const auto& e : word.second) least[e.first] = std::min(least[e.first], e.second);
  for (const auto& word : fModel.fWords)
    for (const auto& e : word.second)
      if (e.second - least[e.first] < kSingletonTolerance) ++singletons[e.first];
  double allSingletons = 0;
  for (size_t c = 0; c < t; ++c)
    if (fModel.fTags[c].fOpen) allSingletons += singletons[c];
  fModel.fUnknownLower.assign(t, -INFINITY);
  fModel.fUnknownCapital.assign(t, -INFINITY);
  for (size_t c = 0; c < t; ++c) {
    if (!fModel.fTags[c].fOpen || singletons[c] == 0) continue;
    // least = log(1 / N): the share of singletons among the tag's tokens.
    const double unseen = Log(singletons[c]) + least[c] - Log(allSingletons);
    const bool proper = IsProper(fModel.fTags[c].fName);
    fModel.fUnknownLower[c] = unseen + (proper ? Log(kUnlikelyCaseFactor) : 0);
    fModel.fUnknownCapital[c] = unseen + (proper ? 0 : Log(kUnlikelyCaseFactor));
  }
}

bool TaggerSource::Read(const std::string& lexicon, const std::string& ngram, const std::string& tags) {
  fModel = SLPOSTaggerModel();
  std::string bytes;
  std::vector<std::string> vocabulary;
  std::vector<double> counts;
  if (!ReadFile(ngram, bytes)) return Fail(ngram, "cannot be read");
  if (!ReadNgram(bytes, vocabulary, counts, fError)) return Fail(ngram, fError);
  if (!ReadTagTable(tags, vocabulary) || !ReadLexicon(lexicon)) return false;
  if (!Retag()) return Fail(lexicon, "lacks a word of the retagged contractions and possessives");
  auto find = [&](const char* name) {
    for (unsigned i = 0; i < vocabulary.size(); ++i)
      if (vocabulary[i] == name) return i;
    return (unsigned)vocabulary.size();
  };
  fModel.fStart1 = find(kStartTag1);
  fModel.fStart2 = find(kStartTag2);
  fModel.fPunctTag = find(kPunctTag);
  fModel.fNumberTag = find(kNumberTag);
  fModel.fProperTag = find(kProperTags[0]);
  for (unsigned special : {fModel.fStart1, fModel.fStart2, fModel.fPunctTag, fModel.fNumberTag, fModel.fProperTag})
    if (special >= vocabulary.size()) return Fail(ngram, "the model lacks a tag the tagger needs");
  EstimateTransitions(counts);
  EstimateUnknownWords();
  return true;
}
