#include "SLPrefixDict.h"

#include <algorithm>
#include <cstring>

#include "SLMMapCache.h"
#include "SLResourceCheck.h"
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

// One phoneme byte on a builder; true when it ends its string. Kept here,
// inline, because it runs for every phoneme of every word found.
inline bool EmitPhonemeByte(SLWordBuilder* builder, unsigned char implicitPhoneme, unsigned char byte) {
  if (byte & 0x40) builder->AddPhoneme(implicitPhoneme);
  if ((byte & 0x3F) == kNoPhoneme) return true;
  builder->AddPhoneme(byte & 0x3F);
  return (byte & 0x80) != 0;
}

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
  bool Phoneme(unsigned char byte) { return EmitPhonemeByte(fDecoder.fBuilder, fDecoder.fImplicitPhoneme, byte); }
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

void SLPrefixDict::SetFileInfo(void* address, int descriptor, unsigned long size) {
  fFile = (const unsigned char*)address;
  fDescriptor = descriptor;
  fSize = size;
  fHeader = nullptr;
  fSwap = false;
  fDefect = "no file";
  if (!fFile || address == SLMMapCache::Failed()) return;
  fDefect = "shorter than its header";
  if (size < sizeof(SLPDHeader)) return;
  uint32_t magic;
  std::memcpy(&magic, fFile, 4);
  fDefect = "not a prefix dictionary (no SLPD magic)";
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
  fDefect = "damaged (its index or pages lie outside the file)";
  if (!CheckFile()) return;
  fDefect = nullptr;
  fHeader = &fHeaderCopy;
  BuildSearchTables();
}

namespace {

const unsigned kSlotLengthShift = 40;
const unsigned kSlotEntryShift = 44;
const uint64_t kSlotTagMask = (1ull << kSlotEntryShift) - 1;

inline uint64_t SlotTag(uint64_t key, unsigned long length) { return key | (uint64_t)length << kSlotLengthShift; }
inline size_t SlotHash(uint64_t tag, unsigned bits) { return (size_t)((tag * 0x9E3779B97F4A7C15ull) >> (64 - bits)); }

}  // namespace

namespace {

// What is known of a page (fPageState).
enum PageStateCode : unsigned char {
  kUnread,     // not searched yet
  kWhole,      // heads gathered, every entry checked
  kHeadsOnly,  // heads gathered, an entry broken: entries are checked on each lookup
  kDirect,     // searched without heads, entries checked on each lookup
};

}  // namespace

void SLPrefixDict::BuildSearchTables() {
  PreparePageHeads();
  if (!fCheckWhenRead)
    for (unsigned i = 0; i < fHeaderCopy.fBound[5]; ++i)
      if (PageState(i) == kHeadsOnly) fBrokenEntry = true;
  const SLPDHeader& h = fHeaderCopy;
  fSlots.clear();
  fSlotBits = 0;
  fLongestKey.clear();
  const unsigned char* index = fFile + h.fIndexOffset;
  std::vector<uint64_t> keys(h.fBound[5], 0);
  for (unsigned k = 1; k <= kMaxKeyLength; ++k) {
    for (unsigned i = h.fBound[k - 1]; i < h.fBound[k]; ++i) {
      uint64_t key = 0;
      for (unsigned b = 0; b < k; ++b) key = key << 8 | index[kIndexEntrySize * i + b];
      if (i > h.fBound[k - 1] && key <= keys[i - 1]) return;  // not sorted: search the file's index
      keys[i] = key;
    }
  }
  unsigned bits = 4;
  while ((1ull << bits) < 2ull * h.fBound[5]) ++bits;
  fSlots.assign((size_t)1 << bits, 0);
  fSlotBits = bits;
  fLongestKey.assign(1 << 16, 0);
  for (unsigned k = 1; k <= kMaxKeyLength; ++k) {
    for (unsigned i = h.fBound[k - 1]; i < h.fBound[k]; ++i) {
      const unsigned char* key = index + kIndexEntrySize * i;
      if (k == 1) {
        // Any second byte: a one-byte key serves every word it begins.
        for (unsigned second = 0; second < 256; ++second) {
          unsigned char& longest = fLongestKey[(unsigned)key[0] << 8 | second];
          if (longest < 1) longest = 1;
        }
      } else {
        fLongestKey[(unsigned)key[0] << 8 | key[1]] = (unsigned char)k;  // k rises with i
      }
    }
  }
  size_t mask = fSlots.size() - 1;
  for (unsigned k = 1; k <= kMaxKeyLength; ++k) {
    for (unsigned i = h.fBound[k - 1]; i < h.fBound[k]; ++i) {
      uint64_t tag = SlotTag(keys[i], k);
      size_t at = SlotHash(tag, bits);
      while (fSlots[at]) at = (at + 1) & mask;
      fSlots[at] = tag | (uint64_t)i << kSlotEntryShift;
    }
  }
}

// SLPDFindPage through the hash table: the longest key first.
unsigned SLPrefixDict::FindIndexEntry(const char* word, unsigned long length, unsigned long& prefixLength) const {
  const unsigned char* bytes = (const unsigned char*)word;
  unsigned long most = length < (unsigned long)kMaxKeyLength ? length : (unsigned long)kMaxKeyLength;
  prefixLength = 0;
  if (fSlots.empty()) {
    const unsigned char* index = fFile + fHeader->fIndexOffset;
    for (unsigned long k = most; k >= 1; --k) {
      unsigned lo = fHeader->fBound[k - 1], hi = fHeader->fBound[k];
      while (lo < hi) {
        unsigned mid = (lo + hi) / 2;
        int order = std::memcmp(bytes, index + kIndexEntrySize * mid, k);
        if (order < 0) {
          hi = mid;
        } else if (order > 0) {
          lo = mid + 1;
        } else {
          prefixLength = k;
          return mid;
        }
      }
    }
    return 0;
  }
  // No key is longer than the longest one that begins with the word's first
  // two bytes (a one-byte word: the one-byte keys).
  if (most >= 2) {
    unsigned longest = fLongestKey[(unsigned)bytes[0] << 8 | bytes[1]];
    if (longest < most) most = longest;
  }
  uint64_t packed = 0;
  for (unsigned long b = 0; b < most; ++b) packed = packed << 8 | bytes[b];
  size_t mask = fSlots.size() - 1;
  for (unsigned long k = most; k >= 1; --k, packed >>= 8) {
    uint64_t tag = SlotTag(packed, k);
    for (size_t at = SlotHash(tag, fSlotBits); fSlots[at]; at = (at + 1) & mask) {
      if ((fSlots[at] & kSlotTagMask) == tag) {
        prefixLength = k;
        return (unsigned)(fSlots[at] >> kSlotEntryShift);
      }
    }
  }
  return 0;
}

const unsigned char* SLPrefixDict::PageOf(unsigned indexEntry) const {
  const unsigned char* entry = fFile + fHeader->fIndexOffset + kIndexEntrySize * (size_t)indexEntry;
  return fFile + fHeader->fPageOffset + 4 * (size_t)PageNumber(entry);
}

namespace {

const uint32_t kNoHeads = 0xFFFFFFFFu;
const size_t kHeadBytes = 4;
const size_t kLongestRest = 256;  // a rest-string longer than this leaves its page unindexed

// The first four bytes of a string (NUL-terminated) or of a key (its length
// given), zero-padded.
inline uint32_t HeadOfString(const unsigned char* s) {
  uint32_t head = 0;
  size_t i = 0;
  for (; i < kHeadBytes && s[i]; ++i) head = head << 8 | s[i];
  // Widened, since an empty string would otherwise shift by the full width.
  return (uint32_t)((uint64_t)head << (8 * (kHeadBytes - i)));
}
inline uint32_t HeadOfKey(const unsigned char* key, size_t length) {
  uint32_t head = 0;
  size_t i = 0;
  for (; i < kHeadBytes && i < length; ++i) head = head << 8 | key[i];
  // Widened, since an empty string would otherwise shift by the full width.
  return (uint32_t)((uint64_t)head << (8 * (kHeadBytes - i)));
}

}  // namespace

void SLPrefixDict::PreparePageHeads() {
  const unsigned count = fHeaderCopy.fBound[5];
  fHeads.reset();
  fPageHeads.clear();
  fBrokenEntry = false;
  fPageState.reset(new std::atomic<unsigned char>[count]);
  for (unsigned i = 0; i < count; ++i) fPageState[i].store(kUnread, std::memory_order_relaxed);
  // A well-formed file has its pages side by side, two bytes of offset per
  // entry; more entries than that means overlapping pages, not worth the memory.
  const uint64_t mostHeads = fSize / 2;
  std::vector<PageHeads> pageHeads(count);
  uint64_t total = 0;
  for (unsigned i = 0; i < count; ++i) {
    unsigned n = Read16(PageOf(i) + 6);  // CheckFile: the page's header lies inside
    pageHeads[i] = PageHeads{(uint32_t)total, n};
    total += n;
    if (total > mostHeads) return;
  }
  // Left unwritten: a page's slots are filled before they are read.
  fHeads.reset(new std::atomic<uint32_t>[total]);
  fPageHeads.swap(pageHeads);
}

unsigned SLPrefixDict::PageState(unsigned indexEntry) const {
  if (fPageHeads.empty()) return kDirect;
  unsigned state = fPageState[indexEntry].load(std::memory_order_acquire);
  if (state != kUnread) return state;
  state = ReadPage(fPageHeads[indexEntry], indexEntry);
  fPageState[indexEntry].store((unsigned char)state, std::memory_order_release);
  return state;
}

unsigned SLPrefixDict::ReadPage(const PageHeads& heads, unsigned indexEntry) const {
  const unsigned char* page = PageOf(indexEntry);
  const unsigned char* strings = page + kPageHeaderSize + 2 * (size_t)heads.fCount;
  const unsigned char* end = fFile + fSize;
  bool whole = true;
  for (unsigned e = 0; e < heads.fCount; ++e) {
    const unsigned char* rest = strings + Read16(page + kPageHeaderSize + 2 * (size_t)e);
    size_t room = rest < end ? (size_t)(end - rest) : 0;
    const void* nul = std::memchr(rest, 0, room < kLongestRest ? room : kLongestRest);
    if (!nul) return kDirect;
    fHeads[heads.fStart + e].store(HeadOfString(rest), std::memory_order_relaxed);
    if (whole) whole = CheckEntry((const unsigned char*)nul + 1, strings, page);
  }
  return whole ? kWhole : kHeadsOnly;
}

const unsigned char* SLPrefixDict::SearchPage(const PageHeads* heads, const unsigned char* page, unsigned n,
                                              const unsigned char* key, size_t keyLength) const {
  const unsigned char* offsets = page + kPageHeaderSize;
  const unsigned char* strings = offsets + 2 * (size_t)n;
  const unsigned char* end = fFile + fSize;
  uint32_t start = heads ? heads->fStart : kNoHeads;
  uint32_t keyHead = HeadOfKey(key, keyLength);
  unsigned lo = 0, hi = n;
  while (lo < hi) {
    unsigned mid = (lo + hi) / 2;
    const unsigned char* candidate;
    size_t from = 0;
    if (start != kNoHeads) {
      // Every rest-string ends inside the file (ReadPage), and the key has
      // no NUL, so the comparison below stops at the string's end.
      uint32_t head = fHeads[start + mid].load(std::memory_order_relaxed);
      if (keyHead < head) {
        hi = mid;
        continue;
      }
      if (keyHead > head) {
        lo = mid + 1;
        continue;
      }
      candidate = strings + Read16(offsets + 2 * (size_t)mid);
      from = keyLength < kHeadBytes ? keyLength : kHeadBytes;
    } else {
      candidate = strings + Read16(offsets + 2 * (size_t)mid);
      if (candidate >= end || (size_t)(end - candidate) <= keyLength) return nullptr;
    }
    // Keys are short and usually differ early: a plain loop beats memcmp.
    int order = 0;
    for (size_t i = from; i < keyLength; ++i) {
      if (key[i] != candidate[i]) {
        order = key[i] < candidate[i] ? -1 : 1;
        break;
      }
    }
    if (order > 0) {
      lo = mid + 1;
    } else if (order < 0 || candidate[keyLength] != 0) {
      hi = mid;
    } else {
      return candidate;
    }
  }
  return nullptr;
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
  unsigned indexEntry = FindIndexEntry(text, length, prefixLength);
  const unsigned char* page = PageOf(indexEntry);
  const unsigned state = PageState(indexEntry);
  const PageHeads* heads = state == kDirect ? nullptr : &fPageHeads[indexEntry];
  unsigned n;
  if (heads) {
    __builtin_prefetch(page);  // needed once the heads have found the entry
    n = heads->fCount;
  } else {
    n = Read16(page + 6);
  }
  if (n == 0) return false;
  size_t keyLength = length - prefixLength;
  const unsigned char* candidate = SearchPage(heads, page, n, (const unsigned char*)text + prefixLength, keyLength);
  if (!candidate) return false;
  const unsigned char* strings = page + kPageHeaderSize + 2 * (size_t)n;
  const unsigned char* entry = candidate + keyLength + 1;
  if (state != kWhole && !CheckEntry(entry, strings, page)) return false;
  Decoder decoder(fSwap, Name(), fHeader->fImplicitPhoneme, builder, fFile + fSize);
  return decoder.FoundWord(text, length, entry, strings, page, fFile + fHeader->fPOSOffset,
                           fFile + fHeader->fTagOffset);
}

bool SLPrefixDict::Decoder::DecodePhoneme(unsigned char byte) {
  return EmitPhonemeByte(fBuilder, fImplicitPhoneme, byte);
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
  if (!MapResource(url, SLResourceCheck::kPrefixDictionary)) return;
  // The checksum vouches for the whole file: its entries need only be
  // checked as they are read. A file without one is checked through.
  if (!Unverified()) CheckEntriesWhenRead();
  SetFileInfo(fMappedFile, 0, MappedLength());
  if (Defect()) SetProblem(Defect());
  // A resource file (unlike bytes a host attaches) is all or nothing: one
  // entry running out of the file means the file was cut or damaged.
  else if (HasBrokenEntry()) SetProblem("damaged (an entry runs outside the file)");
}
