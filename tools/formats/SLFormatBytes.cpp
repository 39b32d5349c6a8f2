/*
 * Finishes resource files: it appends the checksum trailer to a byte buffer and puts a finished
 * buffer on disk. The trailer has to go on last.
 */
#include "SLFormatBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "SLResourceCheck.h"

namespace {

void PutBE32(std::vector<unsigned char>& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back((unsigned char)(value >> shift));
}

}  // namespace

void SLFormatBytes::PutChecksumTrailer(uint32_t format) {
  PutBE32(fBytes, SLResourceCheck::kTrailerMark);
  PutBE32(fBytes, format);
  fBytes.push_back((unsigned char)(SLResourceCheck::kVersion >> 8));
  fBytes.push_back((unsigned char)SLResourceCheck::kVersion);
  fBytes.push_back(0);
  fBytes.push_back(0);
  // The checksum also covers the 12 trailer bytes just appended, so it must be computed after
  // them.
  PutBE32(fBytes, SLResourceCheck::Checksum(fBytes.data(), fBytes.size()));
}

bool SLWriteBytesToFile(const std::vector<unsigned char>& bytes, const std::string& path,
                        std::string& error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose writes out what is still buffered, so a full disk may show only here.
  if (std::fclose(file) != 0) ok = false;
  if (!ok) error = "cannot write " + path + ": " + std::strerror(errno);
  return ok;
}
