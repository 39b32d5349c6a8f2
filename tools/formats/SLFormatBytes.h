// A growable byte buffer that writes multi-byte numbers in a chosen byte
// order, shared by the resource writers. Every resource file ends with a
// checksum trailer (PutChecksumTrailer).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SLFormatBytes {
public:
  explicit SLFormatBytes(bool bigEndian = true) : fBigEndian(bigEndian) {}

  size_t Size() const { return fBytes.size(); }
  std::vector<unsigned char>& Bytes() { return fBytes; }
  const std::vector<unsigned char>& Bytes() const { return fBytes; }

  void Put8(unsigned value) { fBytes.push_back((unsigned char)value); }
  void Put16(unsigned value) { Patch16(Grow(2), value); }
  void Put32(uint32_t value) { Patch32(Grow(4), value); }
  void PutBytes(const void* bytes, size_t count) {
    const unsigned char* b = (const unsigned char*)bytes;
    fBytes.insert(fBytes.end(), b, b + count);
  }
  void PutString(const std::string& s) { PutBytes(s.data(), s.size()); }
  void PutZeros(size_t count) { fBytes.insert(fBytes.end(), count, 0); }
  void Align(size_t alignment) {
    while (fBytes.size() % alignment) fBytes.push_back(0);
  }
  // Ends the file with the checksum trailer of SLResourceCheck (format,
  // version, CRC-32 of everything before), always most significant byte first.
  void PutChecksumTrailer(uint32_t format);

  void Patch16(size_t at, unsigned value) {
    if (fBigEndian) {
      fBytes[at] = (unsigned char)(value >> 8);
      fBytes[at + 1] = (unsigned char)value;
    } else {
      fBytes[at] = (unsigned char)value;
      fBytes[at + 1] = (unsigned char)(value >> 8);
    }
  }
  void Patch32(size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      int shift = fBigEndian ? 24 - 8 * i : 8 * i;
      fBytes[at + i] = (unsigned char)(value >> shift);
    }
  }

private:
  size_t Grow(size_t count) {
    size_t at = fBytes.size();
    fBytes.resize(at + count);
    return at;
  }

  bool fBigEndian;
  std::vector<unsigned char> fBytes;
};

// Writes bytes to a file; false (with a message) when that fails.
bool SLWriteBytesToFile(const std::vector<unsigned char>& bytes, const std::string& path,
                        std::string& error);
