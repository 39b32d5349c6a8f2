/*
 * Checks a big-endian model file once, then scores a word's classes straight from its bytes. The
 * constructors run Read, which validates the header, the tables and each word record, and only
 * then looks up the shared chooser. Callers pass the Word filled by Find to ClassPhonemes,
 * ClassKind and Choose. These index the file without further checks, so the Word must come from
 * the same model and a class number must be below its fClassCount.
 */
#include "SLHomographModel.h"

#include <algorithm>
#include <cstring>

#include "SLResourceCheck.h"

SLHomographModel::SLHomographModel(const void* file, size_t size) : SLHomographModel(std::unique_ptr<SLModelFile>(new SLModelFile(file, size))) {}

SLHomographModel::SLHomographModel(std::unique_ptr<SLModelFile> file) : fFile(std::move(file)) { fValid = Read(); }

SLHomographModel::~SLHomographModel() {}

SLHomographModel* SLHomographModel::CreateFromBundle(const char* name, std::string& error) {
  return SLCreateModelFromBundle<SLHomographModel>(name, SLResourceCheck::kHomographModel, error);
}

// Also undoes partial work: ReadWords sets filter bits as it goes, so a bad later record would
// otherwise leave earlier words passing MayHave.
bool SLHomographModel::Fail(const std::string& reason) {
  fError = reason;
  fWordCount = 0;
  fKeyFilter.reset();
  return false;
}

bool SLHomographModel::Read() {
  const SLModelFile& f = *fFile;
  // The size test must come first, because U32 and its siblings read without a bounds check; it
  // covers the header fields read below.
  if (!f.Has(0, kHeaderSize) || f.U32(0) != kMagic) return Fail("not a homograph model");
  if (f.U16(kVersionField) != kVersion) return Fail("unknown version");
  if (f.U16(kWeightUnitField) == 0) return Fail("no weight unit");
  fReach.fBehind = f.U8(kReachField);
  fReach.fAhead = f.U8(kReachField + 1);
  fReach.fBag = f.U8(kReachField + 2);
  fWordCount = f.U32(kWordCountField);
  fWordTable = f.U32(kWordTableField);
  fClassCount = f.U32(kClassCountField);
  fClassTable = f.U32(kClassTableField);
  fFeatureSize = f.U32(kFeatureSizeField);
  fFeatures = f.U32(kFeatureField);
  fPoolSize = f.U32(kPoolSizeField);
  fPool = f.U32(kPoolField);
  fPhonemePoolSize = f.U32(kPhonemePoolSizeField);
  fPhonemePool = f.U32(kPhonemePoolField);
  // The products are widened to 64 bits because a 32-bit one could wrap: 0x10000000 words of 16
  // bytes would come out as 0 and pass.
  if (!f.Has(fWordTable, (uint64_t)fWordCount * kWordRecordSize) ||
      !f.Has(fClassTable, (uint64_t)fClassCount * kClassRecordSize) || !f.Has(fFeatures, fFeatureSize) ||
      !f.Has(fPool, fPoolSize) || !f.Has(fPhonemePool, fPhonemePoolSize))
    return Fail("tables outside the file");
  // With a NUL as its last byte, a string starting anywhere in the pool also ends there, so
  // ReadWords need only check where each key starts.
  if (fPoolSize == 0 || f.U8(fPool + fPoolSize - 1) != 0) return Fail("string pool not terminated");
  for (uint32_t c = 0; c < fClassCount; ++c) {
    const size_t at = fClassTable + (size_t)c * kClassRecordSize;
    if ((uint64_t)f.U32(at) + f.U16(at + 4) > fPhonemePoolSize) return Fail("reading outside the phoneme pool");
    if (f.U16(at + 6) > kNominal) return Fail("unknown kind of reading");
  }
  if (!ReadWords()) return false;
  // Must follow ReadWords, since Find relies on the filter and the order established there. The
  // class order matters too: Choose takes class 1 minus class 0 as the margin towards the verb.
  fHasShared = Find(kSharedKey, fShared) && fShared.fClassCount == 2 && ClassKind(fShared, 0) == kNominal &&
               ClassKind(fShared, 1) == kVerbal;
  return true;
}

bool SLHomographModel::ReadWords() {
  const SLModelFile& f = *fFile;
  const char* lastKey = nullptr;
  const bool checkFeatures = !f.Verified();
  for (uint32_t i = 0; i < fWordCount; ++i) {
    const Word w = WordAt(i);
    const uint32_t key = f.U32(fWordTable + (size_t)i * kWordRecordSize);
    if (key >= fPoolSize) return Fail("word outside the string pool");
    const char* text = reinterpret_cast<const char*>(f.Bytes() + fPool + key);
    // Strictly ascending, so duplicates are refused as well; the binary search in Find depends on
    // this order.
    if (lastKey && std::strcmp(lastKey, text) >= 0) return Fail("words not in byte order");
    lastKey = text;
    fKeyFilter.set(SLFnv1a(text, std::strlen(text)) % kKeyFilterBits);
    // A class count of 0 is refused because RecordSize subtracts one from it and Choose always
    // returns some class.
    if (w.fClassCount == 0 || (uint64_t)w.fFirstClass + w.fClassCount > fClassCount)
      return Fail("classes outside the class table");
    if ((uint64_t)w.fFeatures + (uint64_t)w.fFeatureCount * w.RecordSize() > fFeatureSize)
      return Fail("features outside the feature area");
    // A verified file's features are as the compiler sorted them; reading
    // them all here would fault in the whole feature area at start-up. Out
    // of order they could only mislead a search (FindFeature stays inside
    // the word's features), never lead it outside.
    if (checkFeatures)
      for (uint32_t k = 1; k < w.fFeatureCount; ++k)
        if (FeatureHash(w, k - 1) >= FeatureHash(w, k)) return Fail("features not ascending");
  }
  return true;
}

SLHomographModel::Word SLHomographModel::WordAt(uint32_t i) const {
  const size_t at = fWordTable + (size_t)i * kWordRecordSize;
  Word w;
  w.fFirstClass = fFile->U16(at + 4);
  w.fClassCount = fFile->U8(at + 6);
  w.fFeatures = fFile->U32(at + 8);
  w.fFeatureCount = fFile->U32(at + 12);
  return w;
}

bool SLHomographModel::Find(const std::string& word, Word& out) const {
  // A key with a NUL inside would be compared only up to it, so "READ", NUL, "X" would wrongly
  // match READ.
  return word.find('\0') == std::string::npos && Find(word.c_str(), out);
}

bool SLHomographModel::Find(const char* word, Word& out) const {
  if (!fKeyFilter.test(SLFnv1a(word, std::strlen(word)) % kKeyFilterBits)) return false;
  uint32_t lo = 0, hi = fWordCount;
  while (lo < hi) {
    const uint32_t mid = lo + (hi - lo) / 2;
    const size_t at = fWordTable + (size_t)mid * kWordRecordSize;
    const int order = std::strcmp(word, reinterpret_cast<const char*>(fFile->Bytes() + fPool + fFile->U32(at)));
    if (order < 0) {
      hi = mid;
    } else if (order > 0) {
      lo = mid + 1;
    } else {
      out = WordAt(mid);
      return true;
    }
  }
  return false;
}

std::vector<unsigned char> SLHomographModel::ClassPhonemes(const Word& word, uint32_t c) const {
  const size_t at = fClassTable + (size_t)(word.fFirstClass + c) * kClassRecordSize;
  const unsigned char* p = fFile->Bytes() + fPhonemePool + fFile->U32(at);
  return std::vector<unsigned char>(p, p + fFile->U16(at + 4));
}

// Adds up, per class, the weights of the first count features that the word knows. sum[0] stays 0,
// because the stored weights are differences from the first class.
std::vector<long> SLHomographModel::Sums(const Word& word, const std::vector<uint32_t>& features, size_t count) const {
  std::vector<long> sum(word.fClassCount, 0);
  count = std::min(count, features.size());
  // Without records there is no first or last hash to read; fFeatureCount - 1 would wrap.
  if (word.fFeatureCount == 0) return sum;
  // The file is touched only now and then, so its records are rarely in the
  // cache: ask for the record where each feature likely stands first, so that
  // the memory reads overlap instead of following one another.
  const unsigned char* table = fFile->Bytes() + fFeatures + word.fFeatures;
  const uint64_t first = FeatureHash(word, 0), last = FeatureHash(word, word.fFeatureCount - 1);
  // Equal ends, as with a single record, would divide by zero below.
  if (last > first)
    for (size_t k = 0; k < count; ++k) {
      const uint64_t h = features[k];
      if (h < first || h > last) continue;
      // Linear interpolation, as in the first probe of FindFeature: with 5 records from hash 1000
      // to 5000, hash 3000 gives 2000 * 4 / 4000 = record 2.
      const uint64_t guess = (h - first) * (word.fFeatureCount - 1) / (last - first);
      __builtin_prefetch(table + guess * word.RecordSize());
    }
  for (size_t k = 0; k < count; ++k) {
    const long f = FindFeature(word, features[k]);
    if (f < 0) continue;
    // The 4 skips the record's hash. With three classes a record has 8 bytes, so record 3 starts
    // at 24 and its weights for classes 1 and 2 lie at 28 and 30.
    const size_t at = fFeatures + (size_t)word.fFeatures + (size_t)f * word.RecordSize() + 4;
    for (uint32_t c = 1; c < word.fClassCount; ++c) sum[c] += fFile->S16(at + 2 * (c - 1));
  }
  return sum;
}

SLHomographModel::Kind SLHomographModel::ClassKind(const Word& word, uint32_t c) const {
  return (Kind)fFile->U16(fClassTable + (size_t)(word.fFirstClass + c) * kClassRecordSize + 6);
}

// Example with a noun class 0 and a verb class 1: sums 0 and 30 double to 0 and 60; a shared
// margin of -80 makes them 80 and -20, so class 0 wins although the word's own weights favoured
// the verb.
uint32_t SLHomographModel::Choose(const Word& word, const std::vector<uint32_t>& features, size_t sharedCount) const {
  // Twice the sums, so that half the shared margin stays a whole number.
  std::vector<long> score = Sums(word, features, features.size());
  bool verbal = false, nominal = false;
  for (uint32_t c = 0; c < word.fClassCount; ++c) {
    score[c] *= 2;
    verbal = verbal || ClassKind(word, c) == kVerbal;
    nominal = nominal || ClassKind(word, c) == kNominal;
  }
  // A word with readings of only one of the two kinds is decided by its own weights alone.
  if (fHasShared && verbal && nominal) {
    const std::vector<long> vote = Sums(fShared, features, sharedCount);
    const long margin = vote[1] - vote[0];
    for (uint32_t c = 0; c < word.fClassCount; ++c)
      score[c] += ClassKind(word, c) == kVerbal ? margin : ClassKind(word, c) == kNominal ? -margin : 0;
  }
  uint32_t best = 0;
  for (uint32_t c = 1; c < word.fClassCount; ++c)
    if (score[c] > score[best]) best = c;
  return best;
}
