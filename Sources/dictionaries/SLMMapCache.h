// The process-wide cache of read-only file mappings. A file is mapped once,
// however many dictionaries use it; files are identified by device and inode
// number, so two paths naming one file share one mapping.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "ObBase.h"

// How much of a file to map. The caller owns the hint; after a Map with a
// hint, fDescriptor is the open read-only descriptor of the file (the hint's
// owner closes it), or -1 after a failed mapping.
class SLMMapHint {
public:
  int fDescriptor = -1;
  uint64_t fFileSize = 0;
  uint64_t fMappedSize = 0;

  virtual uint64_t MappedSize();  // the whole file
  virtual ~SLMMapHint();          // does not close the descriptor
};

// Maps only the leading part of a file that its owner preset in fMappedSize.
class SLPrefixDictMapHint : public SLMMapHint {
public:
  uint64_t MappedSize() override;
};

struct SLMMapCacheEntry {
  SLMMapCacheEntry* fNext;
  uint32_t fDevice;
  uint64_t fInode;
  void* fAddress;
  uint64_t fFileSize;
  uint64_t fMappedLength;  // what was mapped, and what is unmapped
  uint32_t fRefCount;
};

class SLMMapCache {
public:
  // The failure address: all ones, as the platform's mapping call reports it.
  static void* Failed() { return (void*)(intptr_t)-1; }

  // A file that is not a regular file is refused before it is opened. On
  // failure errno says why.
  static void* Map(const char* path, SLMMapHint* hint);
  static void* Map(ObURL url, SLMMapHint* hint);
  // The POSIX path of a file URL; false when it has none.
  static bool FileSystemPath(ObURL url, std::string& path);
  // Drops one reference to the mapping that starts at address.
  static void Unmap(void* address);
  static bool IsFileAlreadyMapped(const char* path);
  // The bytes that may be read at a mapping's start address (the smaller of
  // the mapped length and the file size), or 0 when no mapping starts there.
  static uint64_t MappedLength(const void* address);

private:
  static SLMMapCacheEntry* sMappedFiles;
  static std::mutex sMapCacheMutex;
};
