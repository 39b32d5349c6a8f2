#include "SLPOSTagger.h"

#include <algorithm>
#include <cstring>

#include "SLPOSEng.h"
#include "SLResourceCheck.h"

namespace {

// A score for what the model cannot have: far below any stored one, but
// far from overflowing when a run of words adds them up.
const int kImpossible = -1000000;
const char kPossessive[] = "'s";

std::string Lower(const char* text, size_t length) {
  std::string lower(text, length);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
  return lower;
}

}  // namespace

SLPOSTagger::SLPOSTagger(const void* file, size_t size) : SLPOSTagger(std::unique_ptr<SLModelFile>(new SLModelFile(file, size))) {}

SLPOSTagger::SLPOSTagger(std::unique_ptr<SLModelFile> file) : fFile(std::move(file)) { fValid = Read(); }

SLPOSTagger::~SLPOSTagger() {}

SLPOSTagger* SLPOSTagger::CreateFromBundle(const char* name, std::string& error) {
  return SLCreateModelFromBundle<SLPOSTagger>(name, SLResourceCheck::kPOSTagger, error);
}

bool SLPOSTagger::Fail(const std::string& reason) {
  fError = reason;
  fTags.clear();
  return false;
}

bool SLPOSTagger::Read() {
  const SLModelFile& f = *fFile;
  if (!f.Has(0, kHeaderSize) || f.U32(0) != kMagic) return Fail("not a tagger model");
  if (f.U16(kVersionField) != kVersion) return Fail("unknown version");
  const unsigned t = f.U16(kTagCountField);
  if (t == 0 || t > kMaxTags) return Fail("bad tag count");
  fStart1 = f.U8(kStartTagsField);
  fStart2 = f.U8(kStartTagsField + 1);
  fPunctTag = f.U8(kPunctTagField);
  fNumberTag = f.U8(kNumberTagField);
  fProperTag = f.U8(kProperTagField);
  if (std::max({fStart1, fStart2, fPunctTag, fNumberTag, fProperTag}) >= t) return Fail("bad special tag");
  fTrigram = f.U32(kTrigramField);
  fBigram = f.U32(kBigramField);
  fUnigram = f.U32(kUnigramField);
  fUnknown = f.U32(kUnknownField);
  if (!f.Has(fTrigram, 2ull * t * t * t) || !f.Has(fBigram, 2ull * t * t) || !f.Has(fUnigram, 2ull * t) ||
      !f.Has(fUnknown, 4ull * t))
    return Fail("score tables outside the file");
  fTags.resize(t);
  return ReadTags(f.U32(kTagTableField)) && ReadWords();
}

bool SLPOSTagger::ReadTags(uint32_t at) {
  const SLModelFile& f = *fFile;
  if (!f.Has(at, (uint64_t)kTagRecordSize * fTags.size())) return Fail("tag table outside the file");
  for (Tag& tag : fTags) {
    const char* name = reinterpret_cast<const char*>(f.Bytes() + at);
    tag.fName.assign(name, strnlen(name, kTagNameSize));
    tag.fWant = f.U32(at + kWantField);
    tag.fAlso = f.U32(at + kAlsoField);
    tag.fAvoid = f.U32(at + kAvoidField);
    tag.fOpen = f.U8(at + kOpenField) != 0;
    at += kTagRecordSize;
  }
  return true;
}

bool SLPOSTagger::ReadWords() {
  const SLModelFile& f = *fFile;
  fWordCount = f.U32(kWordCountField);
  fWordIndex = f.U32(kWordIndexField);
  fEmissionCount = f.U32(kEmissionCountField);
  fEmissions = f.U32(kEmissionField);
  fPoolSize = f.U32(kPoolSizeField);
  fPool = f.U32(kPoolField);
  if (!f.Has(fWordIndex, ((uint64_t)fWordCount + 1) * kWordRecordSize) ||
      !f.Has(fEmissions, (uint64_t)fEmissionCount * kEmissionSize) || !f.Has(fPool, fPoolSize))
    return Fail("word tables outside the file");
  if (fPoolSize == 0 || f.U8(fPool + fPoolSize - 1) != 0) return Fail("string pool not terminated");
  uint32_t previous = 0;
  const char* lastKey = nullptr;
  for (uint32_t i = 0; i <= fWordCount; ++i) {
    const size_t record = fWordIndex + (size_t)i * kWordRecordSize;
    const uint32_t first = f.U32(record + 4);
    if (first < previous || first > fEmissionCount) return Fail("emission index out of order");
    previous = first;
    if (i == fWordCount) break;
    const uint32_t key = f.U32(record);
    if (key >= fPoolSize) return Fail("word outside the string pool");
    const char* text = reinterpret_cast<const char*>(f.Bytes() + fPool + key);
    if (lastKey && std::strcmp(lastKey, text) >= 0) return Fail("words not in byte order");
    lastKey = text;
  }
  if (previous != fEmissionCount) return Fail("emission count mismatch");
  for (uint32_t e = 0; e < fEmissionCount; ++e)
    if (f.U8(fEmissions + (size_t)e * kEmissionSize) >= fTags.size()) return Fail("emission of an unknown tag");
  return true;
}

int SLPOSTagger::FindTag(const char* name) const {
  for (size_t i = 0; i < fTags.size(); ++i)
    if (fTags[i].fName == name) return (int)i;
  return -1;
}

int SLPOSTagger::Trigram(unsigned t1, unsigned t2, unsigned t3) const {
  const size_t n = fTags.size();
  return fFile->S16(fTrigram + 2 * ((t1 * n + t2) * n + t3));
}

int SLPOSTagger::Bigram(unsigned t1, unsigned t2) const { return fFile->S16(fBigram + 2 * (t1 * fTags.size() + t2)); }

int SLPOSTagger::Unigram(unsigned t) const { return fFile->S16(fUnigram + 2 * t); }

long SLPOSTagger::FindWord(const std::string& lower) const {
  uint32_t lo = 0, hi = fWordCount;
  while (lo < hi) {
    const uint32_t mid = lo + (hi - lo) / 2;
    const char* key = reinterpret_cast<const char*>(fFile->Bytes() + fPool + fFile->U32(fWordIndex + (size_t)mid * kWordRecordSize));
    const int order = std::strcmp(lower.c_str(), key);
    if (order == 0) return (long)mid;
    if (order < 0)
      hi = mid;
    else
      lo = mid + 1;
  }
  return -1;
}

bool SLPOSTagger::LookupWord(const char* text, size_t length, std::vector<std::pair<unsigned char, int>>& out) const {
  out.clear();
  if (!fValid) return false;
  const std::string lower = Lower(text, length);
  if (lower.find('\0') != std::string::npos) return false;
  const long word = FindWord(lower);
  if (word < 0) return false;
  const size_t record = fWordIndex + (size_t)word * kWordRecordSize;
  for (uint32_t e = fFile->U32(record + 4); e < fFile->U32(record + kWordRecordSize + 4); ++e) {
    const size_t at = fEmissions + (size_t)e * kEmissionSize;
    out.push_back({fFile->U8(at), fFile->S16(at + 2)});
  }
  return true;
}

void SLPOSTagger::Candidates(const Word& word, std::vector<Candidate>& out) const {
  out.clear();
  if (word.fKind == kPunctuation) {
    out.push_back({fPunctTag, 0});
    return;
  }
  if (word.fKind == kNumber) {
    out.push_back({fNumberTag, 0});
    return;
  }
  const size_t unknown = fUnknown + (word.fCapitalised ? 2 * fTags.size() : 0);
  std::vector<std::pair<unsigned char, int>> listed;
  bool nounOnly = false;
  if (!LookupWord(word.fText, word.fLength, listed) && word.fLength > 2 &&
      Lower(word.fText + word.fLength - 2, 2) == kPossessive) {
    // A possessive is tagged as the noun it is made of.
    LookupWord(word.fText, word.fLength - 2, listed);
    nounOnly = true;
  }
  bool proper = false;
  for (const auto& entry : listed) {
    const Tag& tag = fTags[entry.first];
    if (nounOnly && !(tag.fWant & SLPOSEng::kNounMask)) continue;
    out.push_back({entry.first, entry.second});
    proper = proper || entry.first == fProperTag;
  }
  if (!out.empty()) {
    if (word.fCapitalised && !proper) out.push_back({fProperTag, fFile->S16(unknown + 2 * fProperTag)});
    return;
  }
  // Not listed: the open classes that the dictionary's parts of speech allow
  // (all of them when it gives none that fits).
  for (int pass = 0; pass < 2 && out.empty(); ++pass)
    for (unsigned t = 0; t < fTags.size(); ++t) {
      const Tag& tag = fTags[t];
      const unsigned int fits = (tag.fWant | tag.fAlso) & (nounOnly ? (unsigned int)SLPOSEng::kNounMask : word.fPOS);
      if (tag.fOpen && (pass == 1 || fits)) out.push_back({(unsigned char)t, fFile->S16(unknown + 2 * t)});
    }
}

void SLPOSTagger::TagWords(const Word* words, size_t count, bool atSentenceStart, unsigned char* tags) const {
  if (!fValid) {
    std::fill(tags, tags + count, (unsigned char)kNoTag);
    return;
  }
  // Positions of the decoded run: the two start tags (at a sentence start),
  // then the words. Position 0 is scored by the unigram, 1 by the bigram,
  // every later one by the trigram of the two before it.
  const size_t lead = atSentenceStart ? 2 : 0;
  const size_t n = lead + count;
  if (count == 0) return;
  std::vector<std::vector<Candidate>> cands(n);
  if (atSentenceStart) {
    cands[0].push_back({fStart1, 0});
    cands[1].push_back({fStart2, 0});
  }
  for (size_t i = 0; i < count; ++i) Candidates(words[i], cands[lead + i]);

  // delta[a * |C(p)| + b]: best score of a path ending in candidate a at p - 1
  // and b at p; back[p] holds the candidate at p - 2 of that path.
  std::vector<int> delta(cands[0].size());
  for (size_t b = 0; b < cands[0].size(); ++b) delta[b] = Unigram(cands[0][b].fTag) + cands[0][b].fScore;
  std::vector<std::vector<unsigned char>> back(n);
  for (size_t p = 1; p < n; ++p) {
    const std::vector<Candidate>& prev = cands[p - 1];
    const std::vector<Candidate>& cur = cands[p];
    std::vector<int> next(prev.size() * cur.size(), kImpossible);
    back[p].assign(next.size(), 0);
    for (size_t b = 0; b < prev.size(); ++b)
      for (size_t c = 0; c < cur.size(); ++c) {
        int best = kImpossible;
        unsigned char from = 0;
        if (p == 1) {
          best = delta[b] + Bigram(prev[b].fTag, cur[c].fTag);
        } else {
          const std::vector<Candidate>& prev2 = cands[p - 2];
          for (size_t a = 0; a < prev2.size(); ++a) {
            const int score = delta[a * prev.size() + b] + Trigram(prev2[a].fTag, prev[b].fTag, cur[c].fTag);
            if (score > best) {
              best = score;
              from = (unsigned char)a;
            }
          }
        }
        next[b * cur.size() + c] = best + cur[c].fScore;
        back[p][b * cur.size() + c] = from;
      }
    delta.swap(next);
  }

  // The best final pair, then back through the pointers.
  std::vector<size_t> path(n, 0);
  if (n == 1) {
    path[0] = (size_t)(std::max_element(delta.begin(), delta.end()) - delta.begin());
  } else {
    const size_t width = cands[n - 1].size();
    const size_t best = (size_t)(std::max_element(delta.begin(), delta.end()) - delta.begin());
    path[n - 2] = best / width;
    path[n - 1] = best % width;
    for (size_t p = n - 1; p >= 2; --p) path[p - 2] = back[p][path[p - 1] * cands[p].size() + path[p]];
  }
  for (size_t i = 0; i < count; ++i) tags[i] = cands[lead + i][path[lead + i]].fTag;
}
