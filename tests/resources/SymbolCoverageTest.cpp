// Every word the pronouncer's symbol table speaks is listed in the English
// dictionary: a missing word would fall to letter-to-sound, and a "~" key
// would be read letter by letter as a word.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include "SLPronouncerEng.h"
#include "SLTestEnglishDictionary.h"

namespace {

// A word of a symbol text is a blank-, ";"- or "|"-separated piece holding a
// letter; a leading "!" marks a unit and is not part of it. Pieces without
// letters ("(", ",", "+", "@2") are codes for the readers.
std::set<std::string> SymbolWords(const char* text) {
  std::set<std::string> words;
  std::string piece;
  std::string s(text);
  for (char& c : s)
    if (c == ';' || c == '|') c = ' ';
  std::istringstream in(s);
  while (in >> piece) {
    if (piece[0] == '!') piece.erase(0, 1);
    bool letters = false;
    for (char c : piece) letters = letters || std::isalpha((unsigned char)c);
    if (letters) words.insert(piece);
  }
  return words;
}

TEST(SymbolCoverage, SplittingASymbolText) {
  EXPECT_EQ(SymbolWords("( SQUARED CL )"), (std::set<std::string>{"SQUARED", "CL"}));
  EXPECT_EQ(SymbolWords("!METER~|METERS~;CENT"), (std::set<std::string>{"METER~", "METERS~", "CENT"}));
  EXPECT_EQ(SymbolWords("@2+ ,"), std::set<std::string>{});
}

TEST(SymbolCoverage, EveryWordOfEverySymbolTextIsListed) {
  std::set<std::string> missing;
  for (const SLSymbol& row : SLPronouncerEng::sSymbols) {
    if (!row.fText) continue;
    for (const std::string& word : SymbolWords(row.fText))
      if (!SLTestEnglishWord(word)) missing.insert(word);
  }
  std::string list;
  for (const std::string& w : missing) list += " " + w;
  EXPECT_TRUE(missing.empty()) << missing.size() << " symbol words are not listed:" << list;
}

TEST(SymbolCoverage, TildeKeysAreNotNames) {
  for (const SLSymbol& row : SLPronouncerEng::sSymbols) {
    if (!row.fText) continue;
    for (const std::string& word : SymbolWords(row.fText)) {
      if (word.back() != '~') continue;
      SLTestTokenPtr t = SLTestEnglishWord(word);
      if (!t) continue;  // reported above
      EXPECT_LT(SLTestFindTag(t.get(), SLTag::kName), 0) << word << ": " << SLTestDescribe(t.get());
      EXPECT_TRUE(t->fHomograph[0]->fPOS & SLPOSEng::kNounMask) << word;
    }
  }
}

}  // namespace
