/*
 * Turns a homograph model in memory into one big-endian image with a checksum trailer, and on
 * request puts it in a file. The model is checked first, because the later steps index and narrow
 * its values without further tests. One pass over the words then fills five sections side by side,
 * whose records refer to each other by byte offset or class index. Last, a zeroed header is laid
 * down and each section's count and position are patched into it as the section is appended.
 */
#include "SLHomographModelWriter.h"

#include <cmath>

#include "SLFormatBytes.h"
#include "SLResourceCheck.h"

namespace {

typedef SLHomographModel L;  // the layout constants

// Rounds to the nearest step and returns the low 16 bits in two's complement: -3.0 at unit 1024 is
// -3072, returned as 0xF400. The negated comparison also catches NaN, which becomes -32767 instead
// of reaching the cast to int.
unsigned Quantize(double weight, unsigned unit) {
  double scaled = std::floor(weight * unit + 0.5);
  if (!(scaled > -32767.0)) scaled = -32767.0;
  if (scaled > 32767.0) scaled = 32767.0;
  return (unsigned)((int)scaled & 0xFFFF);
}

bool Check(const SLHomographModelData& m, std::string& error) {
  // These limits follow from the field widths: the unit and reading lengths take 16 bits, each
  // reach and the class count one byte.
  if (m.fWeightUnit == 0 || m.fWeightUnit > 0xFFFF) return (error = "bad weight unit"), false;
  if (m.fReach.fBehind > 255 || m.fReach.fAhead > 255 || m.fReach.fBag > 255) return (error = "reach too far"), false;
  for (const auto& word : m.fWords) {
    for (char c : word.first)
      if (c == 0 || (c >= 'a' && c <= 'z')) return (error = "word not in upper case: " + word.first), false;
    const size_t classes = word.second.fClasses.size();
    if (classes == 0 || classes > L::kMaxClasses) return (error = word.first + ": 1 to 255 classes"), false;
    for (const auto& reading : word.second.fClasses)
      if (reading.size() > 0xFFFF) return (error = word.first + ": reading too long"), false;
    for (const auto& feature : word.second.fWeights)
      if (feature.second.size() != classes) return (error = word.first + ": one weight per class"), false;
    if (!word.second.fKinds.empty() && word.second.fKinds.size() != classes)
      return (error = word.first + ": one kind per class"), false;
  }
  return true;
}

}  // namespace

bool SLWriteHomographModel(const SLHomographModelData& m, std::vector<unsigned char>& out, std::string& error) {
  if (!Check(m, error)) return false;
  std::string pool;
  std::vector<unsigned char> phonemes;
  SLFormatBytes words, classes, features;
  uint32_t classCount = 0;
  for (const auto& entry : m.fWords) {
    const SLHomographModelData::Word& w = entry.second;
    words.Put32((uint32_t)pool.size());
    // Index of the word's first class in the shared class table. It fits 16 bits because the total
    // was checked at the end of the previous round.
    words.Put16(classCount);
    words.Put8((unsigned)w.fClasses.size());
    words.Put8(0);
    words.Put32((uint32_t)features.Size());
    words.Put32((uint32_t)w.fWeights.size());
    pool += entry.first;
    pool += '\0';
    for (size_t c = 0; c < w.fClasses.size(); ++c) {
      const std::vector<unsigned char>& reading = w.fClasses[c];
      classes.Put32((uint32_t)phonemes.size());
      classes.Put16((unsigned)reading.size());
      classes.Put16(w.fKinds.empty() ? SLHomographModel::kOther : w.fKinds[c]);
      phonemes.insert(phonemes.end(), reading.begin(), reading.end());
    }
    for (const auto& feature : w.fWeights) {  // ascending hashes
      features.Put32(feature.first);
      // Only differences from class 0 are stored, so its own column is left out. The weights
      // {-1.5, 1.5} at unit 1024 give the single value 3072, and a word with one class stores bare
      // hashes.
      for (size_t c = 1; c < feature.second.size(); ++c)
        features.Put16(Quantize(feature.second[c] - feature.second[0], m.fWeightUnit));
    }
    classCount += (uint32_t)w.fClasses.size();
    if (classCount > 0xFFFF) return (error = "more than 65535 classes"), false;
  }
  if (pool.empty()) pool += '\0';

  SLFormatBytes bytes;
  bytes.PutZeros(L::kHeaderSize);
  bytes.Patch32(0, L::kMagic);
  bytes.Patch16(L::kVersionField, L::kVersion);
  bytes.Patch16(L::kWeightUnitField, m.fWeightUnit);
  bytes.Bytes()[L::kReachField] = (unsigned char)m.fReach.fBehind;
  bytes.Bytes()[L::kReachField + 1] = (unsigned char)m.fReach.fAhead;
  bytes.Bytes()[L::kReachField + 2] = (unsigned char)m.fReach.fBag;
  // The count is in entries for the words and classes but in bytes for the other three sections.
  // The temporary vector made from the pool lives as long as the array, since brace initialization
  // binds it directly to the reference member.
  const struct {
    unsigned fCountField, fOffsetField;
    uint32_t fCount;
    const std::vector<unsigned char>& fBytes;
  } sections[] = {
      {L::kWordCountField, L::kWordTableField, (uint32_t)m.fWords.size(), words.Bytes()},
      {L::kClassCountField, L::kClassTableField, classCount, classes.Bytes()},
      {L::kFeatureSizeField, L::kFeatureField, (uint32_t)features.Size(), features.Bytes()},
      {L::kPoolSizeField, L::kPoolField, (uint32_t)pool.size(),
       std::vector<unsigned char>(pool.begin(), pool.end())},
      {L::kPhonemePoolSizeField, L::kPhonemePoolField, (uint32_t)phonemes.size(), phonemes},
  };
  for (const auto& section : sections) {
    // Padding comes before the offset is taken, or the header would point at the padding.
    bytes.Align(4);
    bytes.Patch32(section.fCountField, section.fCount);
    bytes.Patch32(section.fOffsetField, (uint32_t)bytes.Size());
    bytes.PutBytes(section.fBytes.data(), section.fBytes.size());
  }
  bytes.Align(4);
  bytes.PutChecksumTrailer(SLResourceCheck::kHomographModel);
  out.swap(bytes.Bytes());
  return true;
}

bool SLWriteHomographModelFile(const SLHomographModelData& model, const std::string& path, std::string& error) {
  std::vector<unsigned char> bytes;
  return SLWriteHomographModel(model, bytes, error) && SLWriteBytesToFile(bytes, path, error);
}
