/*
 * Finds a word by binary search in a big-endian table of entry offsets and reports its one or two
 * readings to a word builder. FindEntry narrows the search by first letter, and Lookup then
 * decodes the bytes behind the matching key. When the size is known, bounds are checked before
 * bytes are decoded, because the Extract methods check nothing themselves.
 */
#include "SLUncompressedDict.h"

#include <cstring>

#include "SLPhonEng.h"
#include "SLWordBuilder.h"

namespace {

const unsigned kEntryCountOffset = 12;
const unsigned kBucketsOffset = 16;
const unsigned char kSecondHomograph = 0xFF;
const unsigned kStressBit = 0x40;

inline uint32_t ReadBE32(const unsigned char* p) {
  return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

// Part-of-speech values that add nothing.
inline bool IsUnusedPOS(unsigned low) { return low == 0xFF || low == 27 || low == 28 || low == 32; }

}  // namespace

SLUncompressedDict::SLUncompressedDict(const char* bytes)
    : fBytes((const unsigned char*)bytes), fSize(0), fValid(bytes != nullptr) {}

SLUncompressedDict::SLUncompressedDict(const char* bytes, unsigned long size)
    : fBytes((const unsigned char*)bytes), fSize(size), fValid(false) {
  if (!bytes || size < kHeaderSize) return;
  uint32_t count = Read32(kEntryCountOffset);
  uint32_t table = Read32(kTableOffsetField);
  // Dividing the room left, rather than multiplying count by 4, cannot overflow: with size 2000
  // and table 1200, up to 200 entries pass.
  fValid = table <= size && (size - table) / 4 >= count;
}

SLUncompressedDict::~SLUncompressedDict() {}

bool SLUncompressedDict::Fits(const unsigned char* at, unsigned long count) const {
  // Size 0 means unchecked bytes. The sized constructor cannot end up here with 0, since such a
  // file is not valid.
  if (fSize == 0) return true;
  unsigned long offset = (unsigned long)(at - fBytes);
  return offset <= fSize && fSize - offset >= count;
}

uint32_t SLUncompressedDict::Read32(unsigned long offset) const { return ReadBE32(fBytes + offset); }

// An entry starts with its key's length, so a three-letter key takes 4 bytes.
unsigned SLUncompressedDict::KeyBytes(const unsigned char* entry) const { return 1u + entry[0]; }

int SLUncompressedDict::CompareKey(const unsigned char* key, unsigned keyLength, const char* text,
                                   unsigned long length) const {
  unsigned long common = keyLength < length ? keyLength : length;
  int order = common ? std::memcmp(key, text, common) : 0;
  if (order) return order;
  // When one is a prefix of the other, the shorter sorts first: key CAT against text CATS gives
  // -1.
  return keyLength < length ? -1 : keyLength > length ? 1 : 0;
}

int SLUncompressedDict::CompareEntry(const char* text, unsigned long length, const unsigned char* entry) {
  return CompareKey(entry + 1, entry[0], text, length);
}

unsigned SLUncompressedDict::EntryLength(const unsigned char* entry) { return 1u + entry[0]; }

const unsigned char* SLUncompressedDict::FindEntry(const char* text, unsigned long length) {
  // Empty text must stop here because text[0] is read below; Lookup lets a null text through when
  // length is 0.
  if (!fValid || length == 0) return nullptr;
  uint32_t count = Read32(kEntryCountOffset);
  // Clamping to count keeps a bad bucket value from sending the search past the offset table.
  auto bucket = [&](unsigned k) {
    uint32_t b = Read32(kBucketsOffset + 4 * k);
    return b < count ? b : count;
  };
  signed char first = (signed char)text[0];  // bytes from 0x80 up count as below "A"
  uint32_t lo, hi;
  if (first >= 'A' && first <= 'Z') {
    const unsigned letter = static_cast<unsigned>(first - 'A');
    lo = bucket(letter);
    hi = bucket(letter + 1);
  } else if (first < 'A') {
    lo = 0;
    hi = bucket(0);
  } else {
    // Text starting above Z has no bucket of its own, so the search runs from the first Z entry to
    // the end.
    lo = bucket(25);
    hi = count;
  }
  const unsigned char* table = fBytes + Read32(kTableOffsetField);
  while (lo < hi) {
    uint32_t mid = lo + (hi - lo) / 2;
    uint32_t offset = ReadBE32(table + 4 * (size_t)mid);
    const unsigned char* entry = fBytes + offset;
    // The offset is tested first because KeyBytes already reads the entry's first byte.
    if (fSize && (offset >= fSize || !Fits(entry, KeyBytes(entry)))) return nullptr;
    int order = CompareEntry(text, length, entry);
    // A negative order means the entry sorts before the text, so the search moves up.
    if (order < 0) lo = mid + 1;
    else if (order > 0) hi = mid;
    else return entry;
  }
  return nullptr;
}

// The entry's homographs must end inside the file: phoneme bytes, an end
// byte, and optionally 0xFF and a second homograph.
bool SLUncompressedDict::CheckHomographs(const unsigned char* body) const {
  // Two rounds suffice, as Lookup extracts at most two homographs.
  for (int h = 0; h < 2; ++h) {
    while (Fits(body, 1) && *body < 0x80) ++body;
    if (!Fits(body, 1)) return false;
    ++body;
    if (!Fits(body, 1) || *body != kSecondHomograph) return true;
    ++body;
  }
  return true;
}

bool SLUncompressedDict::Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary*) {
  if (!builder || (length && !text)) return false;
  const unsigned char* entry = FindEntry(text, length);
  if (!entry) return false;
  const unsigned char* body = entry + EntryLength(entry);
  // Checked before the first builder call, so a damaged entry leaves the builder untouched.
  if (fSize && !CheckHomographs(body)) return false;
  builder->SetDictionary("Dictionary");
  builder->BeginWord();
  builder->SetText(text, length);
  body = ExtractHomograph(body, builder);
  // A second homograph follows a 0xFF; nothing is read past a file's end.
  if (Fits(body, 1) && *body == kSecondHomograph) ExtractHomograph(body + 1, builder);
  builder->EndWord();
  return true;
}

const unsigned char* SLUncompressedDict::ExtractHomograph(const unsigned char* bytes, SLWordBuilder* builder) {
  builder->BeginHomograph();
  builder->AddPhoneme(SLPhonEng::kWord);
  for (; *bytes < 0x80; ++bytes) {
    // The stress mark goes out before its phoneme: 0x52 gives kStress1, then 0x12.
    if (*bytes & kStressBit) builder->AddPhoneme(SLPhonEng::kStress1);
    builder->AddPhoneme(*bytes & 0x3F);
  }
  // The end byte's low seven bits pick the part-of-speech row: 0x85 selects row 5, at offset 164.
  ExtractPOS(*bytes++ & 0x7F, builder);
  builder->EndHomograph();
  return bytes;
}

void SLUncompressedDict::ExtractPOS(unsigned index, SLWordBuilder* builder) {
  const unsigned char* row = fBytes + kPOSTableOffset + 8 * (size_t)(index & 0x7F);
  for (int i = 0; i < 4; ++i) {
    unsigned low = row[2 * i + 1];
    // The test uses the value before reduction: 0 sets bit 0, while 32 is skipped although it also
    // reduces to 0.
    if (!IsUnusedPOS(low)) builder->AddPartOfSpeech((unsigned char)(low % 32));
  }
}
