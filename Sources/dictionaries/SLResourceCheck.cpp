#include "SLResourceCheck.h"

#include <isa-l/crc.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

uint32_t ReadBE32(const unsigned char* p) {
  return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

std::string FormatName(uint32_t format) {
  switch (format) {
    case SLResourceCheck::kPrefixDictionary: return "a prefix dictionary";
    case SLResourceCheck::kCart: return "a letter-to-sound tree file";
    case SLResourceCheck::kPhonemeSymbols: return "a phoneme-symbol file";
    default: return "a resource of an unknown format";
  }
}

}  // namespace

uint32_t SLResourceCheck::Checksum(const void* bytes, size_t size) {
  // The CRC-32 of zlib and gzip, from the storage-acceleration library: it
  // folds with carry-less multiplication where the processor has it, ten
  // times the speed of zlib's tables, and every resource is checked this
  // way at start-up.
  return crc32_gzip_refl(0, static_cast<const unsigned char*>(bytes), (uint64_t)size);
}

// True when a trailer of the format starts near the end but not where it
// belongs: the file was cut inside its trailer, or something was added after it.
bool TrailerMisplaced(const unsigned char* bytes, uint64_t size, uint32_t format) {
  const uint64_t from = size > 2 * SLResourceCheck::kTrailerSize ? size - 2 * SLResourceCheck::kTrailerSize : 0;
  for (uint64_t at = from; at + SLResourceCheck::kFormatField + 4 <= size; ++at)
    if (ReadBE32(bytes + at) == SLResourceCheck::kTrailerMark &&
        ReadBE32(bytes + at + SLResourceCheck::kFormatField) == format)
      return true;
  return false;
}

SLResourceCheck::Result SLResourceCheck::Verify(const unsigned char* bytes, uint64_t size, uint32_t format) {
  Result result;
  result.fContentSize = size;
  if (!bytes) return result;
  if (size < kTrailerSize || ReadBE32(bytes + size - kTrailerSize) != kTrailerMark) {
    if (TrailerMisplaced(bytes, size, format))
      result.fProblem = "damaged (its checksum trailer is not at its end: the file was cut or added to)";
    return result;
  }
  const unsigned char* trailer = bytes + size - kTrailerSize;
  const uint32_t found = ReadBE32(trailer + kFormatField);
  const unsigned version = (unsigned)trailer[kVersionField] << 8 | trailer[kVersionField + 1];
  if (found != format) {
    result.fProblem = "not " + FormatName(format) + " (it is " + FormatName(found) + ")";
  } else if (version != kVersion) {
    result.fProblem = "format version " + std::to_string(version) + ", but this library reads version " +
                      std::to_string(kVersion);
  } else if (Checksum(bytes, (size_t)(size - kTrailerSize + kChecksumField)) != ReadBE32(trailer + kChecksumField)) {
    result.fProblem = "checksum mismatch";
  }
  result.fContentSize = size - kTrailerSize;
  result.fVerified = result.fProblem.empty();
  return result;
}

std::string SLResourceCheck::CheckPath(const char* path) {
  struct stat status;
  if (!path) return "no path";
  if (stat(path, &status) != 0) return std::strerror(errno);
  if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(status.st_mode)) return "not a regular file";
  if (status.st_size == 0) return "empty file";
  return "";
}

std::string SLResourceCheck::FileName(const char* path) {
  if (!path) return "";
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}
