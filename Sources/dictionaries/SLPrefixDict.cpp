#include "SLPrefixDict.h"

#include <cstring>

#include "SLMMapCache.h"
#include "SLWordBuilder.h"

namespace {

const unsigned kWord = 2;           // every pronunciation starts with the phoneme Word
const unsigned kNoPhoneme = 63;
const size_t kIndexEntrySize = 8;
const size_t kPageHeaderSize = 8;

inline uint16_t Swap16(uint16_t v) { return (uint16_t)(v >> 8 | v << 8); }
inline uint32_t Swap32(uint32_t v) { return __builtin_bswap32(v); }

inline uint32_t PageNumber(const unsigned char* indexEntry) {
  return (uint32_t)indexEntry[5] << 16 | (uint32_t)indexEntry[6] << 8 | indexEntry[7];
}

// Where the pieces of one page lie, for the walk over an entry's records.
struct PageTables {
  const unsigned char* fEnd;
  const unsigned char* fPrefix[4];
  const unsigned char* fPOSTable;
  const unsigned char* fTagTable;
  bool fSwap;
};

inline bool ReadIndex(const unsigned char*& p, const unsigned char* end, unsigned& index) {
  if (p >= end) return false;
  unsigned char b = *p++;
  if (b < 0x80) {
    index = b;
    return true;
  }
  if (p >= end) return false;
  index = (unsigned)(b & 0x7F) << 7 | *p++;
  return true;
}

// Checks records without emitting anything.
struct CheckSink {
  void BeginHomograph() {}
  void OwnPhoneme(unsigned) {}
  bool Phoneme(unsigned char byte) { return (byte & 0x3F) == kNoPhoneme || (byte & 0x80); }
  void POS(uint32_t) {}
  void Tag(uint16_t) {}
  void EndHomograph() {}
};

// Emits records on the decoder's builder.
struct EmitSink {
  SLPrefixDict::Decoder& fDecoder;
  SLWordTagSet fTags;

  void BeginHomograph() {
    fDecoder.fBuilder->BeginHomograph();
    fDecoder.fBuilder->AddPhoneme(kWord);
    fTags = SLWordTagSet();
  }
  void OwnPhoneme(unsigned code) { fDecoder.fBuilder->AddPhoneme((unsigned char)code); }
  bool Phoneme(unsigned char byte) { return fDecoder.DecodePhoneme(byte); }
  void POS(uint32_t set) { fDecoder.fBuilder->SetPartOfSpeech(set); }
  void Tag(uint16_t tag) {
    // The first seven distinct tags are kept; the rest are read past.
    if (fTags.fCount >= SLWordTagSet::kMaxTags || fTags.find(tag)) return;
    fTags.fTag[fTags.fCount++] = tag;
  }
  void EndHomograph() {
    fDecoder.fBuilder->SetTags(fTags);
    fDecoder.fBuilder->EndHomograph();
  }
};

template <class Sink>
const unsigned char* WalkPhonemes(Sink& sink, const unsigned char* p, const unsigned char* end) {
  while (p < end)
    if (sink.Phoneme(*p++)) return p;
  return nullptr;
}

// Walks an entry's homograph records; false when they run out of the file
// or name a table slot that is not there.
template <class Sink>
bool WalkRecords(Sink& sink, const PageTables& t, const unsigned char* p) {
  for (;;) {
    if (p >= t.fEnd) return false;
    unsigned char first = *p++;
    sink.BeginHomograph();
    if (!WalkPhonemes(sink, t.fPrefix[first >> 6], t.fEnd)) return false;
    if ((first & 0x3F) != kNoPhoneme) {
      sink.OwnPhoneme(first & 0x3F);
      if (!(p = WalkPhonemes(sink, p, t.fEnd))) return false;
    }
    unsigned index;
    if (!ReadIndex(p, t.fEnd, index)) return false;
    if ((size_t)(t.fEnd - t.fPOSTable) / 4 <= index) return false;
    uint32_t set;
    std::memcpy(&set, t.fPOSTable + 4 * (size_t)index, 4);
    sink.POS(t.fSwap ? Swap32(set) : set);
    for (;;) {
      if (p >= t.fEnd) return false;
      if ((*p & 0x7F) == 0) break;
      if (!ReadIndex(p, t.fEnd, index)) return false;
      if ((size_t)(t.fEnd - t.fTagTable) / 2 <= index) return false;
      uint16_t tag;
      std::memcpy(&tag, t.fTagTable + 2 * (size_t)index, 2);
      sink.Tag(t.fSwap ? Swap16(tag) : tag);
    }
    sink.EndHomograph();
    if (*p++ == 0x80) return true;
  }
}

}  // namespace

SLPrefixDict::~SLPrefixDict() {}

uint16_t SLPrefixDict::Read16(const unsigned char* at) const {
  uint16_t v;
  std::memcpy(&v, at, 2);
  return fSwap ? Swap16(v) : v;
}

uint32_t SLPrefixDict::Read32(const unsigned char* at) const {
  uint32_t v;
  std::memcpy(&v, at, 4);
  return fSwap ? Swap32(v) : v;
}

void SLPrefixDict::SetFileInfo(void* address, int descriptor, unsigned long size) {
  fFile = (const unsigned char*)address;
  fDescriptor = descriptor;
  fSize = size;
  fHeader = nullptr;
  fSwap = false;
  if (!fFile || address == SLMMapCache::Failed() || size < sizeof(SLPDHeader)) return;
  uint32_t magic;
  std::memcpy(&magic, fFile, 4);
  if (magic != kMagic && magic != kSwappedMagic) return;
  fSwap = magic == kSwappedMagic;
  // Bytes 0-3 and 8-11 are copied as they are.
  std::memcpy(&fHeaderCopy, fFile, sizeof(SLPDHeader));
  fHeaderCopy.fReserved4 = Read16(fFile + 4);
  fHeaderCopy.fReserved6 = Read16(fFile + 6);
  for (int i = 0; i < 6; ++i) fHeaderCopy.fBound[i] = Read16(fFile + 12 + 2 * i);
  uint32_t* offsets[] = {&fHeaderCopy.fNameOffset, &fHeaderCopy.fIndexOffset, &fHeaderCopy.fPageOffset,
                         &fHeaderCopy.fPOSOffset, &fHeaderCopy.fTagOffset};
  for (int i = 0; i < 5; ++i) *offsets[i] = Read32(fFile + 24 + 4 * i);
  if (CheckFile()) fHeader = &fHeaderCopy;
}

// Checks what every lookup relies on: the name, the index, and each page's
// header, entry offsets and prefix offsets lie inside the file.
bool SLPrefixDict::CheckFile() {
  const SLPDHeader& h = fHeaderCopy;
  for (int i = 0; i < 5; ++i)
    if (h.fBound[i] > h.fBound[i + 1]) return false;
  if (h.fBound[5] == 0) return false;  // entry 0 must exist
  if (h.fNameOffset >= fSize || !std::memchr(fFile + h.fNameOffset, 0, fSize - h.fNameOffset)) return false;
  if (h.fIndexOffset > fSize || (fSize - h.fIndexOffset) / kIndexEntrySize < h.fBound[5]) return false;
  if (h.fPageOffset > fSize || h.fPOSOffset > fSize || h.fTagOffset > fSize) return false;
  const unsigned char* index = fFile + h.fIndexOffset;
  for (unsigned i = 0; i < h.fBound[5]; ++i) {
    uint64_t page = h.fPageOffset + 4 * (uint64_t)PageNumber(index + kIndexEntrySize * i);
    if (page + kPageHeaderSize > fSize) return false;
    uint64_t n = Read16(fFile + page + 6);
    uint64_t strings = page + kPageHeaderSize + 2 * n;
    if (strings > fSize) return false;
    if (n == 0) continue;  // an empty page is never read further
    if (strings >= fSize) return false;
    for (int p = 0; p < 3; ++p)
      if (strings + Read16(fFile + page + 2 * p) >= fSize) return false;
  }
  return true;
}

bool SLPrefixDict::CheckEntry(const unsigned char* entry, const unsigned char* stringArea,
                              const unsigned char* page) const {
  PageTables t{fFile + fSize,
               {stringArea, stringArea + Read16(page), stringArea + Read16(page + 2), stringArea + Read16(page + 4)},
               fFile + fHeader->fPOSOffset,
               fFile + fHeader->fTagOffset,
               fSwap};
  CheckSink sink;
  return WalkRecords(sink, t, entry);
}

const char* SLPrefixDict::Name() const {
  return fHeader ? (const char*)fFile + fHeader->fNameOffset : "";
}

const unsigned char* SLPrefixDict::SLPDFindPage(const SLPDHeader* header, const unsigned char* base,
                                                const char* word, unsigned long length,
                                                unsigned long& prefixLength) {
  const unsigned char* index = base + header->fIndexOffset;
  const unsigned char* key = (const unsigned char*)word;
  const unsigned char* found = index;
  prefixLength = 0;
  for (unsigned long k = length < (unsigned long)kMaxKeyLength ? length : (unsigned long)kMaxKeyLength; k >= 1; --k) {
    unsigned lo = header->fBound[k - 1], hi = header->fBound[k];
    while (lo < hi) {
      unsigned mid = (lo + hi) / 2;
      int order = std::memcmp(key, index + kIndexEntrySize * mid, k);
      if (order < 0) {
        hi = mid;
      } else if (order > 0) {
        lo = mid + 1;
      } else {
        found = index + kIndexEntrySize * mid;
        prefixLength = k;
        goto page;
      }
    }
  }
page:
  return base + header->fPageOffset + 4 * (size_t)PageNumber(found);
}

bool SLPrefixDict::Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary*) {
  if (!fHeader || !builder || (length && !text)) return false;
  // Entries end at a NUL byte, so no word with one can be listed.
  if (length && std::memchr(text, 0, length)) return false;
  unsigned long prefixLength;
  const unsigned char* page = SLPDFindPage(fHeader, fFile, text, length, prefixLength);
  unsigned n = Read16(page + 6);
  if (n == 0) return false;
  const unsigned char* offsets = page + kPageHeaderSize;
  const unsigned char* strings = offsets + 2 * (size_t)n;
  const unsigned char* end = fFile + fSize;
  const unsigned char* key = (const unsigned char*)text + prefixLength;
  size_t keyLength = length - prefixLength;
  unsigned lo = 0, hi = n;
  while (lo < hi) {
    unsigned mid = (lo + hi) / 2;
    const unsigned char* candidate = strings + Read16(offsets + 2 * (size_t)mid);
    if (candidate >= end || (size_t)(end - candidate) <= keyLength) return false;
    int order = std::memcmp(key, candidate, keyLength);
    if (order > 0) {
      lo = mid + 1;
    } else if (order < 0 || candidate[keyLength] != 0) {
      hi = mid;
    } else {
      const unsigned char* entry = candidate + keyLength + 1;
      if (!CheckEntry(entry, strings, page)) return false;
      Decoder decoder(fSwap, Name(), fHeader->fImplicitPhoneme, builder, end);
      return decoder.FoundWord(text, length, entry, strings, page, fFile + fHeader->fPOSOffset,
                               fFile + fHeader->fTagOffset);
    }
  }
  return false;
}

bool SLPrefixDict::Decoder::DecodePhoneme(unsigned char byte) {
  if (byte & 0x40) fBuilder->AddPhoneme(fImplicitPhoneme);
  if ((byte & 0x3F) == kNoPhoneme) return true;
  fBuilder->AddPhoneme(byte & 0x3F);
  return (byte & 0x80) != 0;
}

const unsigned char* SLPrefixDict::Decoder::DecodePhonemes(const unsigned char* bytes,
                                                           const unsigned char* end) {
  while (bytes < end)
    if (DecodePhoneme(*bytes++)) return bytes;
  return nullptr;
}

bool SLPrefixDict::Decoder::FoundWord(const char* text, unsigned long length, const unsigned char* entry,
                                      const unsigned char* stringArea, const unsigned char* page,
                                      const unsigned char* posTable, const unsigned char* tagTable) {
  auto read16 = [this](const unsigned char* at) {
    uint16_t v;
    std::memcpy(&v, at, 2);
    return fSwap ? Swap16(v) : v;
  };
  PageTables t{fEnd,
               {stringArea, stringArea + read16(page), stringArea + read16(page + 2), stringArea + read16(page + 4)},
               posTable,
               tagTable,
               fSwap};
  fBuilder->BeginWord();
  fBuilder->SetDictionary(fName);
  fBuilder->SetText(text, length);
  EmitSink sink{*this, SLWordTagSet()};
  WalkRecords(sink, t, entry);
  fBuilder->EndWord();
  return true;
}

SLPrefixMappedFileDict::SLPrefixMappedFileDict(ObURL url) {
  void* address = SetMappedFile(url);
  if (address != SLMMapCache::Failed()) SetFileInfo(address, 0, MappedLength());
}
