// A sorted word list with plain keys, kept for hosts that attach their own
// word lists to a dictionary set. Words found are named "Dictionary".
//
// Numbers in the file are stored most significant byte first. With the
// sized constructor every offset is checked against the size (a bad file
// finds nothing); the one-argument form trusts the host's bytes.
#pragma once

#include <cstdint>

#include "SLDictionary.h"

class SLUncompressedDict : public SLDictionary {
public:
  enum { kHeaderSize = 1156, kPOSTableOffset = 124, kTableOffsetField = 1152 };

  explicit SLUncompressedDict(const char* bytes);             // not owned, not checked
  SLUncompressedDict(const char* bytes, unsigned long size);  // not owned, checked

  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
              SLDictionary* recursion) override;
  ~SLUncompressedDict() override;
  // < 0: the entry's key sorts before the text; 0: equal; > 0: after.
  virtual int CompareEntry(const char* text, unsigned long length, const unsigned char* entry);
  // The bytes of the entry's key.
  virtual unsigned EntryLength(const unsigned char* entry);
  virtual const unsigned char* FindEntry(const char* text, unsigned long length);
  // Emits one homograph; returns the bytes after it.
  virtual const unsigned char* ExtractHomograph(const unsigned char* bytes, SLWordBuilder* builder);
  virtual void ExtractPOS(unsigned index, SLWordBuilder* builder);
  // The bytes a key takes, from its first byte alone.
  virtual unsigned KeyBytes(const unsigned char* entry) const;

  bool IsValid() const { return fValid; }

  const unsigned char* fBytes;
  unsigned long fSize;  // 0: not known

protected:
  int CompareKey(const unsigned char* key, unsigned keyLength, const char* text, unsigned long length) const;
  bool Fits(const unsigned char* at, unsigned long count) const;
  uint32_t Read32(unsigned long offset) const;

private:
  bool CheckHomographs(const unsigned char* body) const;
  bool fValid;
};
