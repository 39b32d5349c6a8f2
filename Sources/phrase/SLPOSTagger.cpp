#include "SLPOSTagger.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "SLPOSEng.h"
#include "SLResourceCheck.h"

namespace {

// A score for what the model cannot have: far below any stored one, but
// far from overflowing when a run of words adds them up.
const int kImpossible = -1000000;
const char kPossessive[] = "'s";
// A verb class that the dictionary allows and the lexicon lacks for a word
// it lists is this much less likely than for a word the lexicon lacks.
const double kUnlistedVerbFactor = 0.1;
// The tag of a verb's third person singular (looked up by name: the file
// has no field for it).
const char kThirdPersonTagName[] = "vbz";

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
  fUnlistedVerbPenalty = (int)std::lround(-std::log(kUnlistedVerbFactor) * f.U32(kScaleField));
  fTrigram = f.U32(kTrigramField);
  fBigram = f.U32(kBigramField);
  fUnigram = f.U32(kUnigramField);
  fUnknown = f.U32(kUnknownField);
  if (!f.Has(fTrigram, 2ull * t * t * t) || !f.Has(fBigram, 2ull * t * t) || !f.Has(fUnigram, 2ull * t) ||
      !f.Has(fUnknown, 4ull * t))
    return Fail("score tables outside the file");
  fTags.resize(t);
  if (!ReadTags(f.U32(kTagTableField))) return false;
  const int thirdPerson = FindTag(kThirdPersonTagName);
  fThirdPersonTag = thirdPerson < 0 ? (unsigned)kNoTag : (unsigned)thirdPerson;
  return ReadWords();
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
  fSlotCount = f.U32(kSlotCountField);
  fSlots = f.U32(kSlotField);
  fRecordSize = f.U32(kRecordSizeField);
  fRecords = f.U32(kRecordField);
  if (fSlotCount <= fWordCount || (fSlotCount & (fSlotCount - 1)) || !f.Has(fSlots, 4ull * fSlotCount) ||
      !f.Has(fRecords, fRecordSize))
    return Fail("word tables outside the file");
  // A verified file's slots hold what the compiler wrote, and its records
  // are checked as lookups find them (FindWord): reading the whole slot
  // table here would fault in half a megabyte at start-up for nothing.
  if (f.Verified()) return true;
  uint32_t used = 0;
  for (uint32_t i = 0; i < fSlotCount; ++i) {
    const uint32_t entry = f.U32(fSlots + 4 * (size_t)i);
    used += entry != 0;
    if (entry != 0 && !RecordFits(entry - 1)) return Fail("word record outside the record area");
  }
  // More slots than words, so an empty slot ends every search.
  if (used != fWordCount) return Fail("word count mismatch");
  return true;
}

bool SLPOSTagger::RecordFits(uint32_t record) const {
  const SLModelFile& f = *fFile;
  if (record >= fRecordSize) return false;
  const void* nul = std::memchr(f.Bytes() + fRecords + record, 0, fRecordSize - record);
  if (!nul) return false;
  const size_t count = (size_t)(static_cast<const unsigned char*>(nul) - (f.Bytes() + fRecords)) + 1;
  if (count >= fRecordSize) return false;
  const size_t emissions = f.U8(fRecords + count);
  if ((uint64_t)count + 1 + emissions * kEmissionSize > fRecordSize) return false;
  for (size_t e = 0; e < emissions; ++e)
    if (f.U8(fRecords + count + 1 + e * kEmissionSize) >= fTags.size()) return false;
  return true;
}

int SLPOSTagger::FindTag(const char* name) const {
  for (size_t i = 0; i < fTags.size(); ++i)
    if (fTags[i].fName == name) return (int)i;
  return -1;
}

long SLPOSTagger::FindWord(const std::string& lower) const {
  const uint32_t mask = fSlotCount - 1;
  // At most every slot once: only an unverified file has had its count of
  // empty slots checked.
  uint32_t slot = SLFnv1a(lower.data(), lower.size()) & mask;
  for (uint32_t probes = 0; probes < fSlotCount; ++probes, slot = (slot + 1) & mask) {
    const uint32_t entry = fFile->U32(fSlots + 4 * (size_t)slot);
    if (entry == 0) return -1;
    const uint32_t record = entry - 1;
    // Compared with its NUL, and only where the record area holds that many
    // bytes: a record not checked yet cannot lead the comparison outside.
    if (record >= fRecordSize || fRecordSize - record <= lower.size()) continue;
    if (std::memcmp(lower.c_str(), fFile->Bytes() + fRecords + record, lower.size() + 1) != 0) continue;
    return fFile->Verified() && !RecordFits(record) ? -1 : (long)record;
  }
  return -1;
}

bool SLPOSTagger::LookupWord(const char* text, size_t length, std::vector<std::pair<unsigned char, int>>& out) const {
  out.clear();
  std::vector<Candidate> found;
  if (!AppendListed(text, length, false, found)) return false;
  for (const Candidate& c : found) out.push_back({c.fTag, c.fScore});
  return true;
}

bool SLPOSTagger::AppendListed(const char* text, size_t length, bool nounOnly, std::vector<Candidate>& out) const {
  if (!fValid) return false;
  const std::string lower = Lower(text, length);
  if (lower.find('\0') != std::string::npos) return false;
  const long record = FindWord(lower);
  if (record < 0) return false;
  const size_t count = fRecords + (size_t)record + lower.size() + 1;
  const size_t before = out.size();
  for (size_t e = 0, n = fFile->U8(count); e < n; ++e) {
    const size_t at = count + 1 + e * kEmissionSize;
    const unsigned char tag = fFile->U8(at);
    if (nounOnly && !(fTags[tag].fWant & SLPOSEng::kNounMask)) continue;
    out.push_back({tag, fFile->S16(at + 1)});
  }
  return out.size() > before;
}

void SLPOSTagger::AppendCandidates(const Word& word, std::vector<Candidate>& out) const {
  if (word.fKind == kPunctuation) {
    out.push_back({fPunctTag, 0});
    return;
  }
  if (word.fKind == kNumber) {
    out.push_back({fNumberTag, 0});
    return;
  }
  const size_t first = out.size();
  const size_t unknown = fUnknown + (word.fCapitalised ? 2 * fTags.size() : 0);
  // A possessive is tagged as the noun it is made of.
  const bool possessive = word.fLength > 2 && Lower(word.fText + word.fLength - 2, 2) == kPossessive;
  const bool nounOnly = !AppendListed(word.fText, word.fLength, false, out) && possessive;
  if (nounOnly) AppendListed(word.fText, word.fLength - 2, true, out);
  if (out.size() > first) {
    AppendUnlisted(word, unknown, first, out);
    return;
  }
  // Not listed: the open classes that the dictionary's parts of speech allow,
  // else all open classes, else (a model without any) every tag: a word
  // always has one.
  const unsigned int allowed = nounOnly ? (unsigned int)SLPOSEng::kNounMask : word.fPOS;
  for (int pass = 0; pass < 3 && out.size() == first; ++pass)
    for (unsigned t = 0; t < fTags.size(); ++t) {
      const Tag& tag = fTags[t];
      if (pass == 2 || (tag.fOpen && (pass == 1 || ((tag.fWant | tag.fAlso) & allowed))))
        out.push_back({(unsigned char)t, fFile->S16(unknown + 2 * t)});
    }
}

void SLPOSTagger::AppendUnlisted(const Word& word, size_t unknown, size_t first, std::vector<Candidate>& out) const {
  const size_t listed = out.size();
  auto has = [&](unsigned t) {
    for (size_t i = first; i < listed; ++i)
      if (out[i].fTag == t) return true;
    return false;
  };
  if (word.fCapitalised && !has(fProperTag)) out.push_back({fProperTag, fFile->S16(unknown + 2 * fProperTag)});
  // The lexicon's news text never has some words as the verbs the
  // dictionary knows them to be (desert, misuse, row): those verb classes
  // may be taken, as less likely than for a word seen once.
  // The third person's tag only for a word that ends in s, the others only
  // for one that does not.
  if (!(word.fPOS & SLPOSEng::kVerbMask)) return;
  const bool endsInS = word.fLength > 1 && (word.fText[word.fLength - 1] | 0x20) == 's';
  for (unsigned t = 0; t < fTags.size(); ++t)
    if (fTags[t].fOpen && (fTags[t].fWant & SLPOSEng::kVerbMask) && (t == fThirdPersonTag) == endsInS && !has(t))
      out.push_back({(unsigned char)t, fFile->S16(unknown + 2 * t) - fUnlistedVerbPenalty});
}

// The lexicon is read only now and then, so its slots and records are
// rarely in the cache: ask for those of every word of the run first (slots,
// then the records they point at), so that the reads overlap.
void SLPOSTagger::Prefetch(const Word* words, size_t count) const {
  const uint32_t mask = fSlotCount - 1;
  uint32_t slots[kPrefetchWords];
  count = std::min(count, (size_t)kPrefetchWords);
  for (size_t i = 0; i < count; ++i) {
    const std::string lower = Lower(words[i].fText, words[i].fLength);
    slots[i] = SLFnv1a(lower.data(), lower.size()) & mask;
    __builtin_prefetch(fFile->Bytes() + fSlots + 4 * (size_t)slots[i]);
  }
  for (size_t i = 0; i < count; ++i) {
    const uint32_t entry = fFile->U32(fSlots + 4 * (size_t)slots[i]);
    if (entry) __builtin_prefetch(fFile->Bytes() + fRecords + entry - 1);
  }
}

void SLPOSTagger::TagWords(const Word* words, size_t count, bool atSentenceStart, unsigned char* tags) const {
  Work work;
  TagWords(words, count, atSentenceStart, tags, work);
}

void SLPOSTagger::TagWords(const Word* words, size_t count, bool atSentenceStart, unsigned char* tags,
                           Work& work) const {
  if (!fValid) {
    std::fill(tags, tags + count, (unsigned char)kNoTag);
    return;
  }
  if (count == 0) return;
  // Positions of the decoded run: the two start tags (at a sentence start),
  // then the words. Position 0 is scored by the unigram, 1 by the bigram,
  // every later one by the trigram of the two before it. The candidates of
  // position p are cands[start[p]] up to cands[start[p + 1]].
  const size_t lead = atSentenceStart ? 2 : 0;
  const size_t n = lead + count;
  std::vector<Candidate>& cands = work.fCandidates;
  std::vector<size_t>& start = work.fStart;
  cands.clear();
  start.assign(n + 1, 0);
  if (atSentenceStart) {
    cands.push_back({fStart1, 0});
    start[1] = cands.size();
    cands.push_back({fStart2, 0});
  }
  Prefetch(words, count);
  for (size_t i = 0; i < count; ++i) {
    start[lead + i] = cands.size();
    AppendCandidates(words[i], cands);
  }
  start[n] = cands.size();
  auto size = [&](size_t p) { return start[p + 1] - start[p]; };
  auto cand = [&](size_t p, size_t k) -> const Candidate& { return cands[start[p] + k]; };

  // delta[b * |C(p)| + c]: best score of a path ending in candidate b at
  // p - 1 and c at p; back holds, for each position from 2 on, the
  // candidate at p - 2 of that path, at backStart[p].
  std::vector<int>& delta = work.fDelta;
  std::vector<int>& next = work.fNext;
  delta.resize(size(0));
  for (size_t c = 0; c < size(0); ++c) delta[c] = Unigram(cand(0, c).fTag) + cand(0, c).fScore;
  std::vector<unsigned char>& back = work.fBack;
  std::vector<size_t>& backStart = work.fBackStart;
  back.clear();
  backStart.assign(n + 1, 0);
  for (size_t p = 1; p < n; ++p) {
    next.assign(size(p - 1) * size(p), kImpossible);
    backStart[p] = back.size();
    back.resize(back.size() + next.size(), 0);
    for (size_t b = 0; b < size(p - 1); ++b)
      for (size_t c = 0; c < size(p); ++c) {
        const unsigned tb = cand(p - 1, b).fTag, tc = cand(p, c).fTag;
        int best = kImpossible;
        unsigned char from = 0;
        if (p == 1) {
          best = delta[b] + Bigram(tb, tc);
        } else {
          for (size_t a = 0; a < size(p - 2); ++a) {
            const int score = delta[a * size(p - 1) + b] + Trigram(cand(p - 2, a).fTag, tb, tc);
            if (score > best) {
              best = score;
              from = (unsigned char)a;
            }
          }
        }
        next[b * size(p) + c] = best + cand(p, c).fScore;
        back[backStart[p] + b * size(p) + c] = from;
      }
    delta.swap(next);
  }

  // The best final pair, then back through the pointers.
  std::vector<size_t>& path = work.fPath;
  path.assign(n, 0);
  const size_t best = (size_t)(std::max_element(delta.begin(), delta.end()) - delta.begin());
  if (n == 1) {
    path[0] = best;
  } else {
    path[n - 2] = best / size(n - 1);
    path[n - 1] = best % size(n - 1);
    for (size_t p = n - 1; p >= 2; --p) path[p - 2] = back[backStart[p] + path[p - 1] * size(p) + path[p]];
  }
  for (size_t i = 0; i < count; ++i) tags[i] = cand(lead + i, path[lead + i]).fTag;
}
