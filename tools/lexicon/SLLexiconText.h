// The intermediate lexicon that merge_lexicon.py writes (format in
// tools/lexicon/README.md), read into the form the prefix dictionary writer
// takes. Names are resolved against the library's own inventories, so a
// name the library does not know stops the build instead of being dropped.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "SLFormatHomograph.h"

class SLLexiconText {
public:
  typedef std::map<std::string, std::vector<SLFormatHomograph>> Entries;

  // Parses the whole text; false with a message naming the line on the
  // first malformed line (wrong field count, unknown name, a key whose
  // readings are not consecutive).
  bool Parse(const std::string& text);
  bool ReadFile(const std::string& path);

  const Entries& Words() const { return fWords; }
  const std::string& Error() const { return fError; }

  // Codes of the names of SLPhonEng::sName, SLPOSEng::sName and
  // SLTagEng::Name; -1 for an unknown name.
  static int PhonemeCode(const std::string& name);
  static int POSCode(const std::string& name);
  static int TagCode(const std::string& name);

private:
  bool ParseLine(const std::string& line, size_t number, std::string& lastKey);
  bool Fail(size_t line, const std::string& message);

  Entries fWords;
  std::string fError;
};
