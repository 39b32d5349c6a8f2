// The phoneme-symbol resource: one record per typeable phoneme, built from
// data/phonemes/symbols.txt, read back through the library.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ObContainers.h"
#include "ObLocale.h"
#include "ObString.h"
#include "SLDictLookup.h"
#include "SLPhonEng.h"
#include "SLLexiconText.h"
#include "SLPhonemeSymbolTable.h"
#include "SLTestEnglishDictionary.h"

namespace {

// Checks the phoneme symbols from both ends: the text table is parsed, compiled and compared with
// the committed resource bytes, while the records a caller would receive come from SLDictLookup.
// ReadThroughLibrary turns that list into a map by opcode, which the example and coverage tests
// query with phoneme codes. The refusal test hands short texts straight to the parser and needs
// neither the table file nor the resource. Nothing is changed between tests, so their order does
// not matter.
const std::string kTable = std::string(TOLVANE_SOURCE_DIR) + "/data/phonemes/symbols.txt";

std::string Text(ObTypeRef value) {
  char buffer[64] = {};
  ObStringGetCString((ObString)value, buffer, sizeof buffer);
  return buffer;
}

// The -1 stays when the call writes no number, so a failed conversion does not look like a real 0,
// which is a valid highlight start.
long Number(ObTypeRef value) {
  long n = -1;
  ObNumberGetLong((ObNumber)value, &n);
  return n;
}

TEST(PhonemeSymbols, CommittedFileIsTheCompiledTable) {
  std::vector<SLPhonemeSymbolRecord> records;
  std::string error;
  ASSERT_TRUE(SLReadPhonemeSymbolTable(kTable, records, error)) << error;
  std::vector<unsigned char> built, committed;
  ASSERT_TRUE(SLWritePhonemeSymbols(records, built, error)) << error;
  ASSERT_TRUE(SLTestReadBytes(SLTestResourcePath("PhonemeSymbolsEng"), committed));
  EXPECT_TRUE(built == committed) << "Resources/PhonemeSymbolsEng is stale: run make resources";
}

struct Row {
  std::string fSymbol, fExample;
  long fStart, fEnd;
};

// Gives an empty map when the library returns no list. If two records had the same opcode, the
// later one would replace the earlier.
std::map<long, Row> ReadThroughLibrary() {
  std::map<long, Row> rows;
  ObLocale en = ObLocaleCreate("en_US");
  ObArray list = SLDictLookup::CreatePhonemeSymbols(en);
  ObRelease(en);
  if (!list) return rows;
  for (long i = 0; i < ObArrayGetCount(list); ++i) {
    ObDictionary d = (ObDictionary)ObArrayGetValueAtIndex(list, i);
    rows[Number(ObDictionaryGetValue(d, kSLPhonemeInfoOpcodeKey))] = {
        Text(ObDictionaryGetValue(d, kSLPhonemeInfoSymbolKey)),
        Text(ObDictionaryGetValue(d, kSLPhonemeInfoExampleKey)),
        Number(ObDictionaryGetValue(d, kSLPhonemeInfoHiliteStartKey)),
        Number(ObDictionaryGetValue(d, kSLPhonemeInfoHiliteEndKey))};
  }
  // The rows hold their own string copies by now, so the list can go. The dictionaries were only
  // borrowed from it and are not released one by one.
  ObRelease(list);
  return rows;
}

TEST(PhonemeSymbols, ExamplesAndHighlights) {
  std::map<long, Row> rows = ReadThroughLibrary();
  ASSERT_FALSE(rows.empty());
  struct Case { unsigned char fCode; const char* fSymbol; const char* fExample; long fStart, fEnd; };
  // Highlights count from 0 and exclude the end: in "sing", 2 4 marks "ng". The typed symbol need
  // not be the phoneme's name, as kAH is typed UX.
  const Case cases[] = {
      {SLPhonEng::kAE, "AE", "bat", 1, 2},     {SLPhonEng::kIY, "IY", "beet", 1, 3},
      {SLPhonEng::kSH, "S", "shin", 0, 2},     {SLPhonEng::kNG, "N", "sing", 2, 4},
      {SLPhonEng::kDH, "D", "then", 0, 2},     {SLPhonEng::kZH, "Z", "measure", 3, 4},
      {SLPhonEng::kAH, "UX", "but", 1, 2},     {SLPhonEng::kER, "AXr", "bird", 1, 3},
  };
  for (const Case& c : cases) {
    // Must end the test when the code is absent, because the operator[] below would insert an
    // empty row and hide the real cause.
    ASSERT_TRUE(rows.count(c.fCode)) << SLPhonEng::sName[c.fCode];
    const Row& r = rows[c.fCode];
    EXPECT_EQ(r.fSymbol, c.fSymbol);
    EXPECT_EQ(r.fExample, c.fExample);
    EXPECT_EQ(r.fStart, c.fStart) << c.fExample;
    EXPECT_EQ(r.fEnd, c.fEnd) << c.fExample;
  }
}

TEST(PhonemeSymbols, EveryVowelAndConsonantIsTypeableAsListed) {
  std::map<long, Row> rows = ReadThroughLibrary();
  const char* phones[] = {"IY", "IH", "EH", "AE", "AA", "AH", "AO", "UH", "AX", "IX", "EY", "AY",
                          "OY", "AW", "OW", "UW", "w",  "y",  "r",  "l",  "h",  "m",  "n",  "NG",
                          "f",  "v",  "TH", "DH", "s",  "z",  "SH", "ZH", "p",  "b",  "t",  "d",
                          "k",  "g",  "CH", "JH"};
  for (const char* name : phones) {
    int code = SLLexiconText::PhonemeCode(name);
    ASSERT_TRUE(rows.count(code)) << name << " has no record";
    const Row& r = rows[code];
    // Phoneme input reads the symbol back as the phoneme.
    EXPECT_EQ(SLPhonEng::Find(r.fSymbol[0], r.fSymbol.size() > 1 ? r.fSymbol[1] : 0), code) << name;
    // With the next check this keeps the highlight non-empty and inside the example: "measure"
    // with 3 4 passes as 3 < 4 and 4 <= 7.
    EXPECT_LT(r.fStart, r.fEnd) << name;
    EXPECT_LE(r.fEnd, (long)r.fExample.size()) << name;
  }
}

TEST(PhonemeSymbols, TableMistakesAreRefused) {
  struct Case { const char* fText; const char* fError; };
  // Lines count from 1, and a duplicate is reported at its second place. "bat" has three letters,
  // so an end of 9 lies outside it, and 2 1 runs backwards.
  const Case cases[] = {
      {"QQ | bat | 1 2\n", "line 1: unknown phoneme QQ"},
      {"TX | butter | 2 4\n", "line 1: TX cannot be typed"},
      {"AE | bat | 1 2\nAE | cat | 1 2\n", "line 2: AE is listed twice"},
      {"AE | bat | 1 9\n", "line 1: highlight 1 9 does not fit \"bat\""},
      {"AE | bat | 2 1\n", "line 1: highlight 2 1 does not fit \"bat\""},
      {"AE | bat\n", "line 1: expected NAME | EXAMPLE | START END"},
  };
  for (const Case& c : cases) {
    std::vector<SLPhonemeSymbolRecord> records;
    std::string error;
    EXPECT_FALSE(SLParsePhonemeSymbolTable(c.fText, records, error)) << c.fText;
    EXPECT_EQ(error, c.fError);
  }
}

}  // namespace
