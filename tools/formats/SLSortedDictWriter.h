// Writes the sorted word-list files read by SLUncompressedDict (plain keys)
// and SLCompressedDict (keys packed five bits to a letter). Numbers are
// written most significant byte first.
//
// Each word has one or two homographs. A homograph stores phoneme codes 0-63
// (without the leading Word, which the reader adds; Stress1 directly before a
// phoneme is folded into that phoneme's byte) and a part-of-speech set of at
// most four codes; these formats keep no tags, so a homograph with tags is
// refused. At most 128 distinct part-of-speech sets fit the file's table.
//
// Keys: plain keys up to 255 bytes, packed keys up to 31 characters of
// - . ' A-Z [ \ ]. A key must not begin with a byte of 0x80 or above (the
// reader searches those among the keys below "A", where they cannot sort).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "SLFormatHomograph.h"

class SLSortedDictWriter {
public:
  explicit SLSortedDictWriter(bool packed);

  bool Add(const std::string& word, const std::vector<SLFormatHomograph>& homographs);
  bool Write(std::vector<unsigned char>& out);
  bool WriteFile(const std::string& path);
  const std::string& Error() const { return fError; }

private:
  bool Fail(const std::string& message);
  void PutKey(std::vector<unsigned char>& out, const std::string& word) const;

  bool fPacked;
  std::map<std::string, std::vector<SLFormatHomograph>> fWords;
  std::string fError;
};
