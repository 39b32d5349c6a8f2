// The main pronunciation dictionary: a read-only file mapping each word's
// exact written form to its homographs (phonemes, part-of-speech set, tags).
//
// Words are grouped into pages under shared leading prefixes of 1-5 bytes;
// a page keeps only the rest of each word, sorted, and up to four leading
// phoneme strings shared by its entries. A lookup is two binary searches and
// a decode, and allocates nothing. Files in either byte order are read (the
// magic tells which).
//
// Every offset read from the file is checked against the file's size: the
// index and the pages when the file is attached, entries and tables on each
// lookup. A file that fails the checks gives a dictionary that finds nothing;
// an entry that fails them is not found.
#pragma once

#include <cstdint>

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

  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
              SLDictionary* recursion) override;

  bool IsValid() const { return fHeader != nullptr; }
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

private:
  bool CheckFile();
  bool CheckEntry(const unsigned char* entry, const unsigned char* stringArea,
                  const unsigned char* page) const;
  uint16_t Read16(const unsigned char* at) const;
  uint32_t Read32(const unsigned char* at) const;
};

// A prefix dictionary over a resource file, mapped through the map cache for
// the dictionary's lifetime.
class SLPrefixMappedFileDict : public SLPrefixDict, public SLMappedFileDict {
public:
  explicit SLPrefixMappedFileDict(ObURL url);
};
