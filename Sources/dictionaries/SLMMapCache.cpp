/*
 * Keeps one linked list of read-only file mappings, guarded by a single mutex and counted by
 * reference. Map stats the path, then either raises the count of the entry with the same device
 * and inode, or opens, maps and lists the file. Unmap finds the entry by its start address and
 * removes it when the count reaches zero, so each successful Map needs one matching Unmap.
 */
#include "SLMMapCache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
  // An empty file or a zero size from a hint ends here with EINVAL; a length too large for size_t
  // is refused rather than cut short by the cast below.
  if (length == 0 || length > (uint64_t)SIZE_MAX) {
    errno = EINVAL;
    return SLMMapCache::Failed();
  }
  return mmap(nullptr, (size_t)length, PROT_READ, MAP_SHARED, descriptor, 0);
}

}  // namespace

void* SLMMapCache::Map(const char* path, SLMMapHint* hint) {
  struct stat status;
  if (!path || stat(path, &status) != 0) return Failed();
  // Only a regular file can be mapped; opening a FIFO would wait for a writer.
  if (!S_ISREG(status.st_mode)) {
    errno = S_ISDIR(status.st_mode) ? EISDIR : ENODEV;
    return Failed();
  }
  // Held through the open and the mapping, so two threads asking for the same new file cannot both
  // map it.
  std::lock_guard<std::mutex> lock(sMapCacheMutex);

  if (SLMMapCacheEntry* e = FindFile(sMappedFiles, status)) {
    ++e->fRefCount;
    if (hint) {
      hint->fDescriptor = open(path, O_RDONLY | O_CLOEXEC);
      hint->fFileSize = e->fFileSize;
      // On a hit MappedSize() is not asked: the length already mapped replaces whatever the hint
      // had preset.
      hint->fMappedSize = e->fMappedLength;
    }
    return e->fAddress;
  }

  uint64_t fileSize = (uint64_t)status.st_size;
  int descriptor = open(path, O_RDONLY | O_CLOEXEC);
  // Failing here keeps the open's errno ("Permission denied") for the caller.
  if (descriptor < 0) {
    if (hint) hint->fDescriptor = -1;
    return Failed();
  }
  uint64_t length = fileSize;
  void* address;
  if (hint) {
    hint->fDescriptor = descriptor;
    // Must come before MappedSize(), whose base version returns this field.
    hint->fFileSize = fileSize;
    length = hint->MappedSize();
    hint->fMappedSize = length;
    address = MapDescriptor(descriptor, length);
    if (address == Failed()) {
      // close may change errno, so the mapping's own error is saved across it.
      const int error = errno;
      close(descriptor);
      hint->fDescriptor = -1;
      errno = error;
      return Failed();
    }
  } else {
    address = MapDescriptor(descriptor, length);
    const int error = errno;
    // A mapping outlives its descriptor, and without a hint nobody else would close this one.
    close(descriptor);
    errno = error;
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

bool SLMMapCache::FileSystemPath(ObURL url, std::string& out) {
  if (!url) return false;
  ObString path = ObURLCopyFileSystemPath(url);
  if (!path) return false;
  // A UTF-16 unit takes at most three bytes of UTF-8.
  std::vector<char> buffer((size_t)ObStringGetLength(path) * 3 + 1);
  bool converted = ObStringGetFileSystemRepresentation(path, buffer.data(), (long)buffer.size());
  ObRelease(path);
  if (converted) out = buffer.data();
  return converted;
}

void* SLMMapCache::Map(ObURL url, SLMMapHint* hint) {
  std::string path;
  if (!FileSystemPath(url, path)) {
    errno = EINVAL;
    return Failed();
  }
  return Map(path.c_str(), hint);
}

void SLMMapCache::Unmap(void* address) {
  // Lets a caller hand back a failed Map result unchecked, as SLMappedFileDict does.
  if (address == Failed()) return;
  std::lock_guard<std::mutex> lock(sMapCacheMutex);
  // link addresses the pointer that leads to the entry, so removing the head needs no special
  // case.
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

// Takes no reference, so the answer may be out of date once the lock is released.
bool SLMMapCache::IsFileAlreadyMapped(const char* path) {
  struct stat status;
  if (!path || stat(path, &status) != 0) return false;
  std::lock_guard<std::mutex> lock(sMapCacheMutex);
  return FindFile(sMappedFiles, status) != nullptr;
}

// A 10000-byte file mapped with a 4096-byte prefix gives 4096; a 5000-byte file mapped with a hint
// of 20000 gives 5000, since touching a page wholly past the file's end would fault.
uint64_t SLMMapCache::MappedLength(const void* address) {
  std::lock_guard<std::mutex> lock(sMapCacheMutex);
  for (SLMMapCacheEntry* e = sMappedFiles; e; e = e->fNext)
    if (e->fAddress == address) return std::min(e->fFileSize, e->fMappedLength);
  return 0;
}
