/*
 * Collects words with their homographs and serialises them as one sorted word-list file. Add tests
 * words against the layout's limits and stores nothing of a refused word; the number of
 * part-of-speech sets is left to Write, since it is known only once the words are in. Write lays
 * down a header with gaps, the part-of-speech table and an offset table, then appends the entries
 * in byte order of their keys and patches offsets and letter buckets as they become known.
 */
#include "SLSortedDictWriter.h"

#include <cstring>

#include "SLFormatBytes.h"

namespace {

const size_t kBucketsAt = 16;
const size_t kPOSRows = 128;
const size_t kTableOffsetAt = 1152;
const unsigned kStress1 = 1;
const unsigned kUnusedPOS = 0x00FF;
const char kPackedAlphabet[] = "-.'ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]";

// A code is the character's place in the alphabet: '-' is 0, 'A' is 3, ']' is 31, so it fits five
// bits. strchr also finds the terminating NUL, hence the test of c.
int PackedCode(char c) {
  const char* at = std::strchr(kPackedAlphabet, c);
  return (c && at) ? (int)(at - kPackedAlphabet) : -1;
}

// The four values of a part-of-speech row; codes whose plain value the
// reader skips (27, 28) are written 32 higher, which names the same code.
std::vector<unsigned> POSRow(unsigned set) {
  std::vector<unsigned> row;
  for (unsigned code = 0; code < 32; ++code)
    if (set & (1u << code)) row.push_back(code == 27 || code == 28 ? code + 32 : code);
  while (row.size() < 4) row.push_back(kUnusedPOS);
  return row;
}

int CountBits(unsigned set) {
  int n = 0;
  for (; set; set &= set - 1) ++n;
  return n;
}

}  // namespace

SLSortedDictWriter::SLSortedDictWriter(bool packed) : fPacked(packed) {}

bool SLSortedDictWriter::Fail(const std::string& message) {
  fError = message;
  return false;
}

bool SLSortedDictWriter::Add(const std::string& word, const std::vector<SLFormatHomograph>& homographs) {
  if (word.empty()) return Fail("empty word");
  if ((unsigned char)word[0] >= 0x80) return Fail("word begins with a byte above 0x7F: " + word);
  if (fWords.count(word)) return Fail("word added twice: " + word);
  if (homographs.empty() || homographs.size() > 2) return Fail("a word takes one or two homographs: " + word);
  if (fPacked) {
    if (word.size() > 31) return Fail("packed keys take at most 31 characters: " + word);
    for (char c : word)
      if (PackedCode(c) < 0) return Fail("character not in the packed alphabet: " + word);
  } else if (word.size() > 255) {
    return Fail("keys take at most 255 bytes: " + word);
  }
  for (const SLFormatHomograph& h : homographs) {
    if (!h.fTags.empty()) return Fail("sorted word lists keep no tags: " + word);
    if (CountBits(h.fPOS) > 4) return Fail("more than four parts of speech: " + word);
    // Codes up to 63 leave bits 0x40 and 0x80 of the byte free for the marks Write sets.
    for (unsigned char p : h.fPhonemes)
      if (p > 63) return Fail("phoneme code above 63 in " + word);
  }
  fWords[word] = homographs;
  return true;
}

void SLSortedDictWriter::PutKey(std::vector<unsigned char>& out, const std::string& word) const {
  if (!fPacked) {
    out.push_back((unsigned char)word.size());
    out.insert(out.end(), word.begin(), word.end());
    return;
  }
  // The length goes first as a five-bit code, hence Add's limit of 31 characters. "AB" gives codes
  // 2, 3, 4, or 00010 00011 00100, written as 0x10 0xC8 with a zero bit of padding.
  std::vector<int> codes{(int)word.size()};
  for (char c : word) codes.push_back(PackedCode(c));
  unsigned bits = 0, pending = 0;
  for (int code : codes) {
    bits = (bits << 5) | (unsigned)code;
    pending += 5;
    while (pending >= 8) {
      pending -= 8;
      out.push_back((unsigned char)(bits >> pending));
    }
  }
  if (pending) out.push_back((unsigned char)(bits << (8 - pending)));
}

bool SLSortedDictWriter::Write(std::vector<unsigned char>& out) {
  std::map<unsigned, unsigned> rows;
  for (auto& w : fWords)
    for (auto& h : w.second)
      if (!rows.count(h.fPOS)) {
        unsigned row = (unsigned)rows.size();
        rows[h.fPOS] = row;
      }
  if (rows.size() > kPOSRows) return Fail("more than 128 part-of-speech sets");

  SLFormatBytes file(true);
  file.PutZeros(12);
  file.Put32((uint32_t)fWords.size());
  file.PutZeros(4 * 27);
  std::vector<unsigned> table(kPOSRows * 4, kUnusedPOS);
  for (auto& r : rows) {
    std::vector<unsigned> values = POSRow(r.first);
    for (size_t i = 0; i < 4; ++i) table[r.second * 4 + i] = values[i];
  }
  for (unsigned v : table) file.Put16(v);
  file.Put32(0);
  // 12 + 4 + 108 + 1024 + 4 bytes precede this field, which puts it at 1152; it holds 1156, where
  // the offset table starts.
  file.Put32((uint32_t)(kTableOffsetAt + 4));
  size_t tableAt = file.Size();
  file.PutZeros(4 * fWords.size());

  // buckets[n] is the index of the first word whose first byte is at least 'A' + n. For 1ST, BAT,
  // CAT the first two are 1, the third is 2 and the rest are 3, the word count.
  uint32_t buckets[27];
  size_t index = 0;
  unsigned letter = 0;
  size_t previousHomographs = 0;
  for (auto& w : fWords) {
    unsigned char first = (unsigned char)w.first[0];
    while (letter < 27 && first >= 'A' + letter) buckets[letter++] = (uint32_t)index;
    file.Patch32(tableAt + 4 * index, (uint32_t)file.Size());
    std::vector<unsigned char> entry;
    PutKey(entry, w.first);
    // Readers take a 0xFF after a word's only homograph for the mark of a
    // second one, so a key that begins with 0xFF (a 255-byte plain key, a
    // long packed one) must not follow one directly.
    if (entry[0] == 0xFF && index > 0 && previousHomographs == 1) {
      file.Put8(0);
      file.Patch32(tableAt + 4 * index, (uint32_t)file.Size());
    }
    for (size_t k = 0; k < w.second.size(); ++k) {
      if (k) entry.push_back(0xFF);
      const auto& phonemes = w.second[k].fPhonemes;
      for (size_t i = 0; i < phonemes.size(); ++i) {
        // Codes 20, 1, 30 become 20, 0x5E. A Stress1 at the very end has nothing to fold into and
        // is written as itself.
        if (phonemes[i] == kStress1 && i + 1 < phonemes.size()) {
          entry.push_back(0x40 | phonemes[++i]);
        } else {
          entry.push_back(phonemes[i]);
        }
      }
      // The high bit ends the phoneme list and the low seven bits hold the row, which is why 128
      // sets are the limit.
      entry.push_back(0x80 | rows[w.second[k].fPOS]);
    }
    file.PutBytes(entry.data(), entry.size());
    previousHomographs = w.second.size();
    ++index;
  }
  while (letter < 27) buckets[letter++] = (uint32_t)index;
  for (size_t k = 0; k < 27; ++k) file.Patch32(kBucketsAt + 4 * k, buckets[k]);
  out = std::move(file.Bytes());
  return true;
}

bool SLSortedDictWriter::WriteFile(const std::string& path) {
  std::vector<unsigned char> bytes;
  return Write(bytes) && SLWriteBytesToFile(bytes, path, fError);
}
