#include "SLMMapCache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "ObBundle.h"
#include "ObString.h"

SLMMapCacheEntry* SLMMapCache::sMappedFiles = nullptr;
std::mutex SLMMapCache::sMapCacheMutex;

uint64_t SLMMapHint::MappedSize() { return fFileSize; }

SLMMapHint::~SLMMapHint() {}

uint64_t SLPrefixDictMapHint::MappedSize() { return fMappedSize; }

namespace {

SLMMapCacheEntry* FindFile(SLMMapCacheEntry* head, const struct stat& status) {
  for (SLMMapCacheEntry* e = head; e; e = e->fNext)
    if (e->fDevice == (uint32_t)status.st_dev && e->fInode == (uint64_t)status.st_ino) return e;
  return nullptr;
}

void* MapDescriptor(int descriptor, uint64_t length) {
  if (length == 0 || length > (uint64_t)SIZE_MAX) return SLMMapCache::Failed();
  return mmap(nullptr, (size_t)length, PROT_READ, MAP_SHARED, descriptor, 0);
}

}  // namespace

void* SLMMapCache::Map(const char* path, SLMMapHint* hint) {
  struct stat status;
  if (!path || stat(path, &status) != 0) return Failed();
  std::lock_guard<std::mutex> lock(sMapCacheMutex);

  if (SLMMapCacheEntry* e = FindFile(sMappedFiles, status)) {
    ++e->fRefCount;
    if (hint) {
      hint->fDescriptor = open(path, O_RDONLY | O_CLOEXEC);
      hint->fFileSize = e->fFileSize;
      hint->fMappedSize = e->fMappedLength;
    }
    return e->fAddress;
  }

  uint64_t fileSize = (uint64_t)status.st_size;
  int descriptor = open(path, O_RDONLY | O_CLOEXEC);
  uint64_t length = fileSize;
  void* address;
  if (hint) {
    hint->fDescriptor = descriptor;
    hint->fFileSize = fileSize;
    length = hint->MappedSize();
    hint->fMappedSize = length;
    address = MapDescriptor(descriptor, length);
    if (address == Failed()) {
      if (descriptor >= 0) close(descriptor);
      hint->fDescriptor = -1;
      return Failed();
    }
  } else {
    address = MapDescriptor(descriptor, length);
    if (descriptor >= 0) close(descriptor);
    if (address == Failed()) return Failed();
  }

  SLMMapCacheEntry* entry = new SLMMapCacheEntry;
  entry->fDevice = (uint32_t)status.st_dev;
  entry->fInode = (uint64_t)status.st_ino;
  entry->fAddress = address;
  entry->fFileSize = fileSize;
  entry->fMappedLength = length;
  entry->fRefCount = 1;
  entry->fNext = sMappedFiles;
  sMappedFiles = entry;
  return address;
}

void* SLMMapCache::Map(ObURL url, SLMMapHint* hint) {
  if (!url) return Failed();
  ObString path = ObURLCopyFileSystemPath(url);
  if (!path) return Failed();
  // A UTF-16 unit takes at most three bytes of UTF-8.
  std::vector<char> buffer((size_t)ObStringGetLength(path) * 3 + 1);
  bool converted = ObStringGetFileSystemRepresentation(path, buffer.data(), (long)buffer.size());
  ObRelease(path);
  if (!converted) return Failed();
  return Map(buffer.data(), hint);
}

void SLMMapCache::Unmap(void* address) {
  if (address == Failed()) return;
  std::lock_guard<std::mutex> lock(sMapCacheMutex);
  for (SLMMapCacheEntry** link = &sMappedFiles; *link; link = &(*link)->fNext) {
    SLMMapCacheEntry* e = *link;
    if (e->fAddress != address) continue;
    if (--e->fRefCount == 0) {
      munmap(e->fAddress, (size_t)e->fMappedLength);
      *link = e->fNext;
      delete e;
    }
    return;
  }
}

bool SLMMapCache::IsFileAlreadyMapped(const char* path) {
  struct stat status;
  if (!path || stat(path, &status) != 0) return false;
  std::lock_guard<std::mutex> lock(sMapCacheMutex);
  return FindFile(sMappedFiles, status) != nullptr;
}

uint64_t SLMMapCache::MappedLength(const void* address) {
  std::lock_guard<std::mutex> lock(sMapCacheMutex);
  for (SLMMapCacheEntry* e = sMappedFiles; e; e = e->fNext)
    if (e->fAddress == address) return std::min(e->fFileSize, e->fMappedLength);
  return 0;
}
