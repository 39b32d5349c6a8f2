// The checks every resource file gets before a dictionary reads it, and the
// checksum trailer that the resource writers put at the end of each file.
//
// Trailer: the last 16 bytes of the file, all numbers most significant byte
// first, whatever the byte order of the rest:
//
// | Offset | Size | Field |
// |---|---|---|
// | 0 | 4 | the mark "SLCK" |
// | 4 | 4 | the format, four letters: "SLPD" prefix dictionary, "CART" letter-to-sound trees, "PHSY" phoneme symbols, "SLPT" part-of-speech tagger, "SLHC" homograph choosers |
// | 8 | 2 | the format's version (1) |
// | 10 | 2 | 0 |
// | 12 | 4 | CRC-32 (the polynomial of zlib and PNG) of every byte before this field |
//
// The file's content is everything before the trailer; offsets inside the
// content are unchanged by it. A file without the mark (written before
// files had trailers) is still read, unverified, with a warning. A file
// that is replaced while mapped is not detected: resources are replaced by
// writing a new file and renaming it over the old one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "SLClient.h"

class SLResourceCheck {
public:
  static const size_t kTrailerSize = 16;
  static const size_t kFormatField = 4;
  static const size_t kVersionField = 8;
  static const size_t kChecksumField = 12;
  static constexpr uint32_t kTrailerMark = SLFourCharCode("SLCK");
  static constexpr uint32_t kPrefixDictionary = SLFourCharCode("SLPD");
  static constexpr uint32_t kCart = SLFourCharCode("CART");
  static constexpr uint32_t kPhonemeSymbols = SLFourCharCode("PHSY");
  static constexpr uint32_t kPOSTagger = SLFourCharCode("SLPT");
  static constexpr uint32_t kHomographModel = SLFourCharCode("SLHC");
  static const uint16_t kVersion = 1;  // the version of every format this library writes and reads

  // CRC-32 of size bytes.
  static uint32_t Checksum(const void* bytes, size_t size);

  // What a check found.
  struct Result {
    std::string fProblem;     // "" when the file may be read; else why not ("checksum mismatch")
    uint64_t fContentSize = 0;  // the bytes before the trailer (the whole file without one)
    bool fVerified = false;   // a trailer was there and matched
  };

  // Checks the trailer of a file's bytes against the expected format.
  static Result Verify(const unsigned char* bytes, uint64_t size, uint32_t format);

  // Why the file at path cannot be a resource, found without opening it:
  // missing, unreadable, not a regular file (a FIFO would make the open
  // wait), empty. "" when it may be mapped.
  static std::string CheckPath(const char* path);

  // The last component of a path, which names a resource in messages.
  static std::string FileName(const char* path);
};
