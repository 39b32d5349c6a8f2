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
//     12 word count W     16 word table: W records of 20 bytes, in byte order
//        of the words: the word's offset in the string pool; its first class
//        (16 bits) and class count C (8 bits), 0; its first feature; its
//        feature count F; its first weight. Its F x C weights follow those of
//        the words before it, C for each feature in turn.
//     20 class count      24 class table: records of 8 bytes: offset of the
//        reading in the phoneme pool, its length (16 bits), its kind (16
//        bits: 0 other, 1 a verb's reading, 2 a noun's or adjective's)
//     28 feature count    32 features: 32-bit hashes, ascending within a word
//     36 weight count     40 weights: signed 16 bits
//     44 string pool size 48 string pool: the words, upper case UTF-8,
//        NUL-terminated, the last byte NUL
//     52 phoneme pool size 56 phoneme pool: the readings' phoneme codes,
//        without the leading Word
//     60 zero
#pragma once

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
    kWordRecordSize = 20,
    kClassRecordSize = 8,
    kMaxClasses = 255,
    // header fields
    kVersionField = 4, kWeightUnitField = 6, kReachField = 8, kWordCountField = 12, kWordTableField = 16,
    kClassCountField = 20, kClassTableField = 24, kFeatureCountField = 28, kFeatureField = 32,
    kWeightCountField = 36, kWeightField = 40, kPoolSizeField = 44, kPoolField = 48,
    kPhonemePoolSizeField = 52, kPhonemePoolField = 56
  };

  // What a class is to the shared chooser.
  enum Kind : uint16_t { kOther = 0, kVerbal = 1, kNominal = 2 };
  static constexpr const char* kSharedKey = "*VERBAL";

  // One word's chooser, as found in the file.
  struct Word {
    uint32_t fFirstClass = 0, fClassCount = 0;
    uint32_t fFirstFeature = 0, fFeatureCount = 0;
    uint32_t fFirstWeight = 0;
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
  // The reading of class c of a word (phoneme codes without Word).
  std::vector<unsigned char> ClassPhonemes(const Word& word, uint32_t c) const;
  Kind ClassKind(const Word& word, uint32_t c) const;
  // The class the features vote for: the one with the highest sum of
  // weights and shared vote (the first on a tie, so the most frequent
  // reading by default).
  uint32_t Choose(const Word& word, const std::vector<uint32_t>& features) const;

private:
  bool Read();
  bool ReadWords();
  bool Fail(const std::string& reason);
  long FindFeature(const Word& word, uint32_t hash) const;
  std::vector<long> Sums(const Word& word, const std::vector<uint32_t>& features) const;

  std::unique_ptr<SLModelFile> fFile;
  bool fValid = false;
  std::string fError;
  SLHomographFeatures::Reach fReach;
  Word fShared;
  bool fHasShared = false;
  uint32_t fWordCount = 0, fWordTable = 0, fClassCount = 0, fClassTable = 0, fFeatureCount = 0, fFeatures = 0;
  uint32_t fWeightCount = 0, fWeights = 0, fPoolSize = 0, fPool = 0, fPhonemePoolSize = 0, fPhonemePool = 0;
};
