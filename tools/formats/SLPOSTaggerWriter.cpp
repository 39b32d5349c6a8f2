/*
 * Turns a part-of-speech tagger model into one big-endian image with a checksum trailer, and on
 * request puts it in a file. After the model passes its checks, the header is reserved as zeros,
 * and the tag table, the score tables, the hash slots and the word records follow, each patching
 * its position into the header when it is reached. The word records are built in a buffer of their
 * own first, because the slots that precede them in the file hold their offsets. The caller's
 * output vector is replaced only on success.
 */
#include "SLPOSTaggerWriter.h"

#include <cmath>

#include "SLFormatBytes.h"
#include "SLResourceCheck.h"

namespace {

typedef SLPOSTagger L;  // the layout constants

// Rounds to the nearest step of 1/scale and holds the result within -32767 to 32767. At scale
// 1000, -3.2 becomes -3200, while -40 would be -40000 and is stored as -32767.
int Quantize(double logProbability, unsigned scale) {
  const double scaled = std::floor(logProbability * scale + 0.5);
  if (!(scaled > -32767.0)) return -32767;  // also for -inf and NaN
  return scaled > 32767.0 ? 32767 : (int)scaled;
}

void PutScores(SLFormatBytes& bytes, const std::vector<double>& scores, unsigned scale) {
  for (double s : scores) bytes.Put16((unsigned)(Quantize(s, scale) & 0xFFFF));
}

bool Check(const SLPOSTaggerModel& m, std::string& error) {
  const size_t t = m.fTags.size();
  if (t == 0 || t > L::kMaxTags) return (error = "a model needs 1 to 64 tags"), false;
  for (const SLPOSTagger::Tag& tag : m.fTags)
    if (tag.fName.empty() || tag.fName.size() > L::kTagNameSize) return (error = "bad tag name " + tag.fName), false;
  // Tag numbers are stored in single bytes, which the limit on the tag count makes sufficient.
  for (unsigned special : {m.fStart1, m.fStart2, m.fPunctTag, m.fNumberTag, m.fProperTag})
    if (special >= t) return (error = "a special tag does not exist"), false;
  if (m.fTrigram.size() != t * t * t || m.fBigram.size() != t * t || m.fUnigram.size() != t ||
      m.fUnknownLower.size() != t || m.fUnknownCapital.size() != t)
    return (error = "score tables do not fit the tag count"), false;
  if (m.fScale == 0 || m.fScale > 30000) return (error = "bad scale"), false;
  for (const auto& word : m.fWords) {
    for (char c : word.first)
      if (c == 0 || (c >= 'A' && c <= 'Z')) return (error = "word not in lower case: " + word.first), false;
    if (word.second.size() > 255) return (error = "more than 255 tags for " + word.first), false;
    for (const auto& emission : word.second)
      if (emission.first >= t) return (error = "emission of an unknown tag: " + word.first), false;
  }
  return true;
}

// The hash slots of the words: at most two in three of them in use, each
// word (1 + the offset of its record) in the first free slot from its hash on.
std::vector<uint32_t> WordSlots(const SLPOSTaggerModel& m, const std::vector<uint32_t>& offsets) {
  // A power of two lets a mask replace the modulo. Five words ask for at least 9 slots and get 16;
  // no words give one empty slot. Some slot stays free in every case, so the probing below ends.
  size_t count = 1;
  while (count < 3 * (m.fWords.size() + 1) / 2) count *= 2;
  // Zero marks a free slot, which is why the record at offset 0 has to be entered as 1.
  std::vector<uint32_t> slots(count, 0);
  size_t index = 0;
  for (const auto& word : m.fWords) {
    size_t slot = SLFnv1a(word.first.data(), word.first.size()) & (count - 1);
    while (slots[slot]) slot = (slot + 1) & (count - 1);
    // The offsets were collected in the same map order, so a running index pairs each word with
    // its record.
    slots[slot] = offsets[index++] + 1;
  }
  return slots;
}

}  // namespace

bool SLWritePOSTagger(const SLPOSTaggerModel& m, std::vector<unsigned char>& out, std::string& error) {
  if (!Check(m, error)) return false;
  SLFormatBytes bytes;
  bytes.PutZeros(L::kHeaderSize);
  bytes.Patch32(0, L::kMagic);
  bytes.Patch16(L::kVersionField, L::kVersion);
  bytes.Patch16(L::kTagCountField, (unsigned)m.fTags.size());
  bytes.Bytes()[L::kStartTagsField] = (unsigned char)m.fStart1;
  bytes.Bytes()[L::kStartTagsField + 1] = (unsigned char)m.fStart2;
  bytes.Bytes()[L::kPunctTagField] = (unsigned char)m.fPunctTag;
  bytes.Bytes()[L::kNumberTagField] = (unsigned char)m.fNumberTag;
  bytes.Bytes()[L::kProperTagField] = (unsigned char)m.fProperTag;
  bytes.Patch32(L::kScaleField, m.fScale);

  bytes.Patch32(L::kTagTableField, (uint32_t)bytes.Size());
  for (const SLPOSTagger::Tag& tag : m.fTags) {
    bytes.PutString(tag.fName);
    // Names are padded with zeros to a fixed width; one that fills the field has no terminator.
    // Check has made sure that this subtraction cannot wrap.
    bytes.PutZeros(L::kTagNameSize - tag.fName.size());
    bytes.Put32(tag.fWant);
    bytes.Put32(tag.fAlso);
    bytes.Put32(tag.fAvoid);
    bytes.Put8(tag.fOpen ? 1 : 0);
    bytes.PutZeros(3);
  }
  const std::pair<unsigned, const std::vector<double>*> tables[] = {
      {L::kTrigramField, &m.fTrigram}, {L::kBigramField, &m.fBigram}, {L::kUnigramField, &m.fUnigram}};
  for (const auto& table : tables) {
    // A table of 16-bit scores can end off a 4-byte boundary: with 3 tags the trigrams take 54
    // bytes, so 2 bytes of padding follow.
    bytes.Align(4);
    bytes.Patch32(table.first, (uint32_t)bytes.Size());
    PutScores(bytes, *table.second, m.fScale);
  }
  bytes.Align(4);
  // One offset serves both unknown-word tables; the capitalized one starts right after the T
  // scores of the other.
  bytes.Patch32(L::kUnknownField, (uint32_t)bytes.Size());
  PutScores(bytes, m.fUnknownLower, m.fScale);
  PutScores(bytes, m.fUnknownCapital, m.fScale);

  // The records of the words, then the slots that point at them.
  std::vector<unsigned char> records;
  std::vector<uint32_t> offsets;
  // A record is the word, a NUL, the number of emissions and three bytes for each: tag, then score
  // with the high byte first. "dog" with {0, -3.2} at scale 1000 gives 64 6F 67 00 01 00 F3 80.
  for (const auto& word : m.fWords) {
    offsets.push_back((uint32_t)records.size());
    records.insert(records.end(), word.first.begin(), word.first.end());
    records.push_back(0);
    records.push_back((unsigned char)word.second.size());
    for (const auto& emission : word.second) {
      const unsigned score = (unsigned)(Quantize(emission.second, m.fScale) & 0xFFFF);
      records.push_back((unsigned char)emission.first);
      records.push_back((unsigned char)(score >> 8));
      records.push_back((unsigned char)score);
    }
  }
  const std::vector<uint32_t> slots = WordSlots(m, offsets);
  bytes.Align(4);
  bytes.Patch32(L::kWordCountField, (uint32_t)m.fWords.size());
  bytes.Patch32(L::kSlotCountField, (uint32_t)slots.size());
  bytes.Patch32(L::kSlotField, (uint32_t)bytes.Size());
  for (uint32_t entry : slots) bytes.Put32(entry);
  bytes.Patch32(L::kRecordSizeField, (uint32_t)records.size());
  // Offsets in the slots count from this position, not from the start of the file.
  bytes.Patch32(L::kRecordField, (uint32_t)bytes.Size());
  bytes.PutBytes(records.data(), records.size());
  bytes.Align(4);
  bytes.PutChecksumTrailer(SLResourceCheck::kPOSTagger);
  out.swap(bytes.Bytes());
  return true;
}

bool SLWritePOSTaggerFile(const SLPOSTaggerModel& model, const std::string& path, std::string& error) {
  std::vector<unsigned char> bytes;
  return SLWritePOSTagger(model, bytes, error) && SLWriteBytesToFile(bytes, path, error);
}
