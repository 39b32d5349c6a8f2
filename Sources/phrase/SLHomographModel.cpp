#include "SLHomographModel.h"

#include <cstring>

#include "SLResourceCheck.h"

SLHomographModel::SLHomographModel(const void* file, size_t size) : SLHomographModel(std::unique_ptr<SLModelFile>(new SLModelFile(file, size))) {}

SLHomographModel::SLHomographModel(std::unique_ptr<SLModelFile> file) : fFile(std::move(file)) { fValid = Read(); }

SLHomographModel::~SLHomographModel() {}

SLHomographModel* SLHomographModel::CreateFromBundle(const char* name, std::string& error) {
  return SLCreateModelFromBundle<SLHomographModel>(name, SLResourceCheck::kHomographModel, error);
}

bool SLHomographModel::Fail(const std::string& reason) {
  fError = reason;
  fWordCount = 0;
  return false;
}

bool SLHomographModel::Read() {
  const SLModelFile& f = *fFile;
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
  fFeatureCount = f.U32(kFeatureCountField);
  fFeatures = f.U32(kFeatureField);
  fWeightCount = f.U32(kWeightCountField);
  fWeights = f.U32(kWeightField);
  fPoolSize = f.U32(kPoolSizeField);
  fPool = f.U32(kPoolField);
  fPhonemePoolSize = f.U32(kPhonemePoolSizeField);
  fPhonemePool = f.U32(kPhonemePoolField);
  if (!f.Has(fWordTable, (uint64_t)fWordCount * kWordRecordSize) ||
      !f.Has(fClassTable, (uint64_t)fClassCount * kClassRecordSize) || !f.Has(fFeatures, 4ull * fFeatureCount) ||
      !f.Has(fWeights, 2ull * fWeightCount) || !f.Has(fPool, fPoolSize) || !f.Has(fPhonemePool, fPhonemePoolSize))
    return Fail("tables outside the file");
  if (fPoolSize == 0 || f.U8(fPool + fPoolSize - 1) != 0) return Fail("string pool not terminated");
  for (uint32_t c = 0; c < fClassCount; ++c) {
    const size_t at = fClassTable + (size_t)c * kClassRecordSize;
    if ((uint64_t)f.U32(at) + f.U16(at + 4) > fPhonemePoolSize) return Fail("reading outside the phoneme pool");
    if (f.U16(at + 6) > kNominal) return Fail("unknown kind of reading");
  }
  if (!ReadWords()) return false;
  fHasShared = Find(kSharedKey, fShared) && fShared.fClassCount == 2 && ClassKind(fShared, 0) == kNominal &&
               ClassKind(fShared, 1) == kVerbal;
  return true;
}

bool SLHomographModel::ReadWords() {
  const SLModelFile& f = *fFile;
  uint64_t weights = 0;
  const char* lastKey = nullptr;
  for (uint32_t i = 0; i < fWordCount; ++i) {
    const size_t at = fWordTable + (size_t)i * kWordRecordSize;
    const uint32_t key = f.U32(at);
    const uint64_t firstClass = f.U16(at + 4), classes = f.U8(at + 6);
    const uint64_t firstFeature = f.U32(at + 8), features = f.U32(at + 12);
    if (key >= fPoolSize) return Fail("word outside the string pool");
    const char* text = reinterpret_cast<const char*>(f.Bytes() + fPool + key);
    if (lastKey && std::strcmp(lastKey, text) >= 0) return Fail("words not in byte order");
    lastKey = text;
    if (classes == 0 || firstClass + classes > fClassCount) return Fail("classes outside the class table");
    if (firstFeature + features > fFeatureCount) return Fail("features outside the feature table");
    if (f.U32(at + 16) != weights) return Fail("weights out of order");
    for (uint64_t k = 1; k < features; ++k)
      if (f.U32(fFeatures + 4 * (size_t)(firstFeature + k - 1)) >= f.U32(fFeatures + 4 * (size_t)(firstFeature + k)))
        return Fail("features not ascending");
    weights += features * classes;
  }
  if (weights != fWeightCount) return Fail("weight count mismatch");
  return true;
}

bool SLHomographModel::Find(const std::string& word, Word& out) const {
  uint32_t lo = 0, hi = fWordCount;
  while (lo < hi) {
    const uint32_t mid = lo + (hi - lo) / 2;
    const size_t at = fWordTable + (size_t)mid * kWordRecordSize;
    const int order = std::strcmp(word.c_str(), reinterpret_cast<const char*>(fFile->Bytes() + fPool + fFile->U32(at)));
    if (order < 0) {
      hi = mid;
    } else if (order > 0) {
      lo = mid + 1;
    } else {
      out.fFirstClass = fFile->U16(at + 4);
      out.fClassCount = fFile->U8(at + 6);
      out.fFirstFeature = fFile->U32(at + 8);
      out.fFeatureCount = fFile->U32(at + 12);
      out.fFirstWeight = fFile->U32(at + 16);
      return word.find('\0') == std::string::npos;
    }
  }
  return false;
}

std::vector<unsigned char> SLHomographModel::ClassPhonemes(const Word& word, uint32_t c) const {
  const size_t at = fClassTable + (size_t)(word.fFirstClass + c) * kClassRecordSize;
  const unsigned char* p = fFile->Bytes() + fPhonemePool + fFile->U32(at);
  return std::vector<unsigned char>(p, p + fFile->U16(at + 4));
}

long SLHomographModel::FindFeature(const Word& word, uint32_t hash) const {
  uint32_t lo = 0, hi = word.fFeatureCount;
  while (lo < hi) {
    const uint32_t mid = lo + (hi - lo) / 2;
    const uint32_t h = fFile->U32(fFeatures + 4 * (size_t)(word.fFirstFeature + mid));
    if (h == hash) return (long)mid;
    if (h < hash)
      lo = mid + 1;
    else
      hi = mid;
  }
  return -1;
}

SLHomographModel::Kind SLHomographModel::ClassKind(const Word& word, uint32_t c) const {
  return (Kind)fFile->U16(fClassTable + (size_t)(word.fFirstClass + c) * kClassRecordSize + 6);
}

std::vector<long> SLHomographModel::Sums(const Word& word, const std::vector<uint32_t>& features) const {
  std::vector<long> sum(word.fClassCount, 0);
  for (uint32_t hash : features) {
    const long f = FindFeature(word, hash);
    if (f < 0) continue;
    const size_t at = fWeights + 2 * ((size_t)word.fFirstWeight + (size_t)f * word.fClassCount);
    for (uint32_t c = 0; c < word.fClassCount; ++c) sum[c] += fFile->S16(at + 2 * c);
  }
  return sum;
}

uint32_t SLHomographModel::Choose(const Word& word, const std::vector<uint32_t>& features) const {
  // Twice the sums, so that half the shared margin stays a whole number.
  std::vector<long> score = Sums(word, features);
  bool verbal = false, nominal = false;
  for (uint32_t c = 0; c < word.fClassCount; ++c) {
    score[c] *= 2;
    verbal = verbal || ClassKind(word, c) == kVerbal;
    nominal = nominal || ClassKind(word, c) == kNominal;
  }
  if (fHasShared && verbal && nominal) {
    const std::vector<long> vote = Sums(fShared, features);
    const long margin = vote[1] - vote[0];
    for (uint32_t c = 0; c < word.fClassCount; ++c)
      score[c] += ClassKind(word, c) == kVerbal ? margin : ClassKind(word, c) == kNominal ? -margin : 0;
  }
  uint32_t best = 0;
  for (uint32_t c = 1; c < word.fClassCount; ++c)
    if (score[c] > score[best]) best = c;
  return best;
}
