// The main pronunciation dictionary: a read-only file mapping each word's
// exact written form to its homographs (phonemes, part-of-speech set, tags).
//
// Words are grouped into pages under shared leading prefixes of 1-5 bytes;
// a page keeps only the rest of each word, sorted, and up to four leading
// phoneme strings shared by its entries. A lookup finds the page by the
// longest matching prefix, searches the page and decodes the entry, and
// allocates nothing. Files in either byte order are read (the magic tells
// which).
//
// Attaching the file builds a hash of the index; the leading bytes of every
// entry of a page are gathered when the page is first searched. Both let a
// lookup touch few cache lines, give exactly the answers of the file's own
// sorted index and pages, and are not used where a file breaks their
// assumptions.
//
// Every offset read from the file is checked against the file's size: the
// index and the page headers when the file is attached, a page's entries and
// their tables when the file is attached or, for a file whose checksum was
// verified, when the page is first searched. A file that fails the checks
// gives a dictionary that finds nothing; an entry that fails them is not
// found.
#pragma once

#include <cstdint>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

#include "ObBase.h"
#include "SLDictionary.h"
#include "SLMappedFileDict.h"

struct SLPDHeader {
  uint32_t fMagic;           // 0x534C5044
  uint16_t fReserved4;
  uint16_t fReserved6;
  uint8_t fImplicitPhoneme;  // added before a phoneme byte's code when its bit 6 is set
  uint8_t fReserved9[3];
  uint16_t fBound[6];        // keys of length k are index entries fBound[k-1] .. fBound[k]-1
  uint32_t fNameOffset;
  uint32_t fIndexOffset;
  uint32_t fPageOffset;
  uint32_t fPOSOffset;
  uint32_t fTagOffset;
};
static_assert(sizeof(SLPDHeader) == 44, "the file's header is 44 bytes");

class SLPrefixDict : public SLDictionary {
public:
  enum { kMagic = 0x534C5044, kSwappedMagic = 0x44504C53, kMaxKeyLength = 5 };

  SLPrefixDict() = default;
  ~SLPrefixDict() override;

  // Attaches the file's bytes (not owned). size bounds every read; a file
  // that does not check out leaves the dictionary without a header.
  void SetFileInfo(void* address, int descriptor, unsigned long size);
  // Makes the next SetFileInfo check each page's entries when the page is
  // first searched instead of all of them at once: for files whose checksum
  // was verified, so that attaching one does not read every page.
  void CheckEntriesWhenRead() { fCheckWhenRead = true; }

  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
              SLDictionary* recursion) override;

  bool IsValid() const { return fHeader != nullptr; }
  // Why the attached file gave no header ("not a prefix dictionary ..."), or null.
  const char* Defect() const { return fDefect; }
  // True when attaching the file found an entry whose readings run outside
  // it or name a missing table slot (such entries are never found). Always
  // false after CheckEntriesWhenRead, which finds them only on lookup.
  bool HasBrokenEntry() const { return fBrokenEntry; }
  // The name given to every word found ("" without a valid file).
  const char* Name() const;

  // The page of the longest index key that equals the word's leading bytes
  // (entry 0's page, prefixLength 0, when none does). The header and index
  // must have passed SetFileInfo's checks.
  static const unsigned char* SLPDFindPage(const SLPDHeader* header, const unsigned char* base,
                                           const char* word, unsigned long length,
                                           unsigned long& prefixLength);

  // Emits one entry on a builder.
  class Decoder {
  public:
    Decoder(bool swap, const char* name, unsigned char implicitPhoneme, SLWordBuilder* builder,
            const unsigned char* end)
        : fSwap(swap), fName(name), fImplicitPhoneme(implicitPhoneme), fBuilder(builder), fEnd(end) {}

    bool DecodePhoneme(unsigned char byte);  // true when the string ends
    // Decodes a phoneme string; the address after it, or none when it would
    // run past end.
    const unsigned char* DecodePhonemes(const unsigned char* bytes, const unsigned char* end);
    // Emits the word; the records are read only up to fEnd.
    bool FoundWord(const char* text, unsigned long length, const unsigned char* entry,
                   const unsigned char* stringArea, const unsigned char* page,
                   const unsigned char* posTable, const unsigned char* tagTable);

    bool fSwap;
    const char* fName;
    unsigned char fImplicitPhoneme;
    SLWordBuilder* fBuilder;
    const unsigned char* fEnd;  // the end of the file
  };

  const unsigned char* fFile = nullptr;
  const SLPDHeader* fHeader = nullptr;  // points at fHeaderCopy once the file checks out
  SLPDHeader fHeaderCopy = {};          // the header in host byte order
  bool fSwap = false;
  int fDescriptor = -1;
  unsigned long fSize = 0;
  const char* fDefect = "no file";

private:
  struct PageHeads;
  bool CheckFile();
  void BuildSearchTables();
  void PreparePageHeads();
  // What is known of index entry i's page: gathers its heads and checks its
  // entries on the first call.
  unsigned PageState(unsigned indexEntry) const;
  unsigned ReadPage(const PageHeads& heads, unsigned indexEntry) const;
  // The index entry of the longest key that equals the word's leading bytes
  // (0, prefixLength 0, when none does).
  unsigned FindIndexEntry(const char* word, unsigned long length, unsigned long& prefixLength) const;
  const unsigned char* PageOf(unsigned indexEntry) const;
  // The entry whose rest-string equals the key, or none.
  const unsigned char* SearchPage(const PageHeads* heads, const unsigned char* page, unsigned n,
                                  const unsigned char* key, size_t keyLength) const;
  bool CheckEntry(const unsigned char* entry, const unsigned char* stringArea,
                  const unsigned char* page) const;
  uint16_t Read16(const unsigned char* at) const {
    uint16_t v;
    std::memcpy(&v, at, 2);
    return fSwap ? (uint16_t)(v >> 8 | v << 8) : v;
  }
  uint32_t Read32(const unsigned char* at) const {
    uint32_t v;
    std::memcpy(&v, at, 4);
    return fSwap ? __builtin_bswap32(v) : v;
  }

  // The index as a hash table, made once when the file is attached: a slot
  // holds a key (its bytes packed most significant first, in the low 40
  // bits), its length (bits 40-42) and its entry number (bits 44-59); 0 is
  // empty. Used only when every key-length group is strictly sorted, where
  // it finds exactly what the binary search finds; otherwise lookups search
  // the file's index as it is.
  std::vector<uint64_t> fSlots;
  unsigned fSlotBits = 0;
  // The first four bytes of every rest-string of every page, packed most
  // significant first and padded with zeros after the string's end, so that
  // the page search compares numbers in one small array instead of strings
  // scattered over the page; fPageHeads[i] says where index entry i's page
  // has its slots in fHeads and how many entries it has, so that the search
  // need not wait for the page itself. A page's slots are filled when it is
  // first searched (fPageState says which are); lookups on several threads
  // may fill the same page at once, each writing the same numbers, hence
  // the atomics.
  struct PageHeads {
    uint32_t fStart;
    uint32_t fCount;
  };
  std::unique_ptr<std::atomic<uint32_t>[]> fHeads;
  std::vector<PageHeads> fPageHeads;
  std::unique_ptr<std::atomic<unsigned char>[]> fPageState;
  bool fCheckWhenRead = false;
  bool fBrokenEntry = false;
  // For each first two bytes of a word, the longest index key that begins
  // with them (1 for one-byte keys), so that the index search starts there.
  std::vector<unsigned char> fLongestKey;
};

// A prefix dictionary over a resource file, mapped through the map cache for
// the dictionary's lifetime. The file is checked first (SLMappedFileDict::
// MapResource; its checksum trailer follows the format above); Problem()
// says why a file that cannot be read gave a dictionary that finds nothing.
class SLPrefixMappedFileDict : public SLPrefixDict, public SLMappedFileDict {
public:
  explicit SLPrefixMappedFileDict(ObURL url);
};
