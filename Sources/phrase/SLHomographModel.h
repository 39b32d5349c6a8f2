// The per-word homograph choosers: for each homograph a small multinomial
// logistic regression over the features of SLHomographFeatures, whose
// classes are the word's readings (phonemes), the most frequent first. A
// chooser shared by all words (key "*VERBAL") votes between verb readings
// and noun or adjective readings; a word that has both kinds starts from
// that vote, half its margin for each side, and its own weights correct it.
//
// The model is a read-only file (resource "Homographs", format below), used
// in place; its offsets and counts are checked when it is read, and a file
// that does not check out gives a model that knows no word.
//
// File format, every number most significant byte first, sections 4-byte
// aligned (the writer is tools/formats/SLHomographModelWriter):
//
//   header (64 bytes)
//     0  "SLHC"   4 version 1 (16 bits)   6 weight unit: weights are stored
//        times this (16 bits)
//     8  reach: context words behind, ahead, bag distance (8 bits each), 0
//     12 word count W     16 word table: W records of 16 bytes, in byte order
//        of the words: the word's offset in the string pool; its first class
//        (16 bits) and class count C (8 bits), 0; the offset of its features
//        in the feature area; its feature count F
//     20 class count      24 class table: records of 8 bytes: offset of the
//        reading in the phoneme pool, its length (16 bits), its kind (16
//        bits: 0 other, 1 a verb's reading, 2 a noun's or adjective's)
//     28 feature area size 32 feature area: per word, F records of
//        4 + 2(C - 1) bytes, the feature's 32-bit hash and, for each class
//        but the first, its weight less the first class's (signed 16 bits;
//        only the differences decide), ascending by hash, so that a lookup
//        reads one record
//     36 string pool size 40 string pool: the words, upper case UTF-8,
//        NUL-terminated, the last byte NUL
//     44 phoneme pool size 48 phoneme pool: the readings' phoneme codes,
//        without the leading Word
//     52 zero
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "SLHomographFeatures.h"
#include "SLModelFile.h"

class SLHomographModel {
public:
  enum Layout : uint32_t {
    kMagic = 0x534C4843,  // "SLHC"
    kVersion = 1,
    kHeaderSize = 64,
    kWordRecordSize = 16,
    kClassRecordSize = 8,
    kMaxClasses = 255,
    // header fields
    kVersionField = 4, kWeightUnitField = 6, kReachField = 8, kWordCountField = 12, kWordTableField = 16,
    kClassCountField = 20, kClassTableField = 24, kFeatureSizeField = 28, kFeatureField = 32,
    kPoolSizeField = 36, kPoolField = 40, kPhonemePoolSizeField = 44, kPhonemePoolField = 48
  };

  // What a class is to the shared chooser.
  enum Kind : uint16_t { kOther = 0, kVerbal = 1, kNominal = 2 };
  static constexpr const char* kSharedKey = "*VERBAL";

  // One word's chooser, as found in the file.
  struct Word {
    uint32_t fFirstClass = 0, fClassCount = 0;
    uint32_t fFeatures = 0, fFeatureCount = 0;  // offset in the feature area, count
    // A feature's record: its hash, then its weight for each class but the
    // first, as the difference from the first's (only differences decide).
    uint32_t RecordSize() const { return 4 + 2 * (fClassCount - 1); }
  };

  // Reads and checks the file; the bytes must outlive the model.
  SLHomographModel(const void* file, size_t size);
  explicit SLHomographModel(std::unique_ptr<SLModelFile> file);
  // The model of a resource of the library's bundle ("Homographs" for
  // HomographsEng); none when it is missing or bad, with the reason in error.
  static SLHomographModel* CreateFromBundle(const char* name, std::string& error);
  SLHomographModel(SLHomographModel const&) = delete;
  SLHomographModel& operator=(SLHomographModel const&) = delete;
  virtual ~SLHomographModel();

  bool IsValid() const { return fValid; }
  const std::string& Error() const { return fError; }
  const SLHomographFeatures::Reach& Reach() const { return fReach; }
  uint32_t WordCount() const { return fWordCount; }

  // The chooser of a word (upper case UTF-8); false when it has none.
  bool Find(const std::string& word, Word& out) const;
  bool Find(const char* word, Word& out) const;  // NUL-terminated
  // False when no word whose text has this FNV-1a hash has a chooser
  // (true may still be a word without one).
  bool MayHave(uint32_t hash) const { return fKeyFilter.test(hash % kKeyFilterBits); }
  // The reading of class c of a word (phoneme codes without Word).
  std::vector<unsigned char> ClassPhonemes(const Word& word, uint32_t c) const;
  Kind ClassKind(const Word& word, uint32_t c) const;
  // The class the features vote for: the one with the highest sum of
  // weights and shared vote (the first on a tie, so the most frequent
  // reading by default). The shared chooser hears only the first
  // sharedCount features.
  uint32_t Choose(const Word& word, const std::vector<uint32_t>& features, size_t sharedCount = SIZE_MAX) const;

private:
  bool Read();
  bool ReadWords();
  bool Fail(const std::string& reason);
  Word WordAt(uint32_t i) const;
  uint32_t FeatureHash(const Word& word, uint32_t k) const {
    return fFile->U32(fFeatures + (size_t)word.fFeatures + (size_t)k * word.RecordSize());
  }
  // Defined here so that Sums inlines it (see SLPOSTagger::Trigram).
  long FindFeature(const Word& word, uint32_t hash) const {
    if (word.fFeatureCount == 0) return -1;
    uint32_t lo = 0, hi = word.fFeatureCount;  // the hash, if there, is in [lo, hi)
    uint64_t first = FeatureHash(word, lo), last = FeatureHash(word, hi - 1);
    while (lo < hi) {
      if (hash < first || hash > last) return -1;
      // The hashes are spread evenly, so the search guesses where a hash
      // stands from its value and needs a few probes, each a likely cache miss.
      const uint32_t probe =
          last > first ? lo + (uint32_t)((uint64_t)(hash - first) * (hi - 1 - lo) / (last - first)) : lo;
      const uint32_t h = FeatureHash(word, probe);
      if (h == hash) return (long)probe;
      if (h < hash) {
        lo = probe + 1;
        if (lo < hi) first = FeatureHash(word, lo);
      } else {
        hi = probe;
        if (lo < hi) last = FeatureHash(word, hi - 1);
      }
    }
    return -1;
  }
  std::vector<long> Sums(const Word& word, const std::vector<uint32_t>& features, size_t count) const;

  std::unique_ptr<SLModelFile> fFile;
  bool fValid = false;
  std::string fError;
  SLHomographFeatures::Reach fReach;
  Word fShared;
  bool fHasShared = false;
  // Most words asked for have no chooser: a bit for each key's hash turns
  // them away before the search.
  enum { kKeyFilterBits = 4096 };
  std::bitset<kKeyFilterBits> fKeyFilter;
  uint32_t fWordCount = 0, fWordTable = 0, fClassCount = 0, fClassTable = 0, fFeatureSize = 0, fFeatures = 0;
  uint32_t fPoolSize = 0, fPool = 0, fPhonemePoolSize = 0, fPhonemePool = 0;
};
