// Characters without a symbol row are read by their Unicode names; the
// words of the names in the common blocks are listed, so that they are not
// left to letter-to-sound.
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <set>
#include <sstream>
#include <string>

#include "SLTestEnglishDictionary.h"

namespace {

// The name as the post-lexer reads it: the corrected (alias) name first.
std::string CharacterName(UChar32 c) {
  char name[128];
  UErrorCode status = U_ZERO_ERROR;
  int32_t n = u_charName(c, U_CHAR_NAME_ALIAS, name, sizeof name, &status);
  if (U_FAILURE(status) || n <= 0) {
    status = U_ZERO_ERROR;
    n = u_charName(c, U_UNICODE_CHAR_NAME, name, sizeof name, &status);
  }
  return U_SUCCESS(status) && n > 0 && n < (int32_t)sizeof name ? std::string(name, (size_t)n) : "";
}

TEST(CharacterNameCoverage, WordsOfTheCommonBlocksAreListed) {
  const struct { UChar32 fFirst, fEnd; const char* fBlock; } blocks[] = {
      {0xA1, 0x100, "Latin-1 Supplement"},   {0x100, 0x180, "Latin Extended-A"},
      {0x391, 0x3CA, "Greek letters"},       {0x400, 0x460, "Cyrillic letters"},
      {0x2010, 0x2028, "punctuation"},       {0x2030, 0x205F, "punctuation"},
      {0x20A0, 0x20C0, "currency signs"},    {0x2190, 0x21A0, "arrows"},
      {0x2200, 0x2270, "mathematical operators"},
  };
  std::set<std::string> missing;
  for (const auto& b : blocks) {
    for (UChar32 c = b.fFirst; c < b.fEnd; ++c) {
      std::istringstream words(CharacterName(c));
      std::string word;
      while (words >> word)
        if (!SLTestEnglishWord(word)) missing.insert(word + " (" + b.fBlock + ")");
    }
  }
  std::string list;
  for (const std::string& w : missing) list += "\n  " + w;
  EXPECT_TRUE(missing.empty()) << missing.size() << " words of character names are not listed:" << list;
}

}  // namespace
