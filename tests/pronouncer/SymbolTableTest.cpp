// The generated English symbol table: fixed row numbers, texts, masks and
// tags, and the sorted key index.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "SLPronouncerEng.h"
#include "SLTag.h"

namespace {

const SLSymbol& Row(unsigned long row) { return SLPronouncerEng::sSymbols[row]; }

// The row a key leads to, through the index; -1 when the key is missing.
long RowOfKey(const char* key) {
  for (const auto& entry : SLPronouncerEng::sSymbolIndex)
    if (std::strcmp(entry.fKey, key) == 0) return (long)entry.fSymbol;
  return -1;
}

struct RowCase {
  unsigned long row;
  const char* key;  // nullptr: the row has no key
  const char* text;
};

// Rows that the readers fetch by number, and rows that show each key prefix.
const RowCase kRows[] = {
    {0, " ", "SPACE"},
    {12, ",", "COMMA"},
    {32, "~", "TILDE"},
    {33, "W", "DOUBLE U"},
    {52, "\u2122", "( TRADE MARK )"},
    {58, "\u00BD", "ONE HALF;A HALF"},
    {72, "\u215E", "SEVEN EIGHTHS"},
    {81, "/.", "DOT"},
    {99, "//802.11", "EIGHT OH~ TWO DOT~ ELEVEN"},
    {117, "//911", "NINE ONE ONE"},
    {118, nullptr, "'N'"},
    {121, nullptr, "ACUTE"},
    {125, nullptr, "RING"},
    {126, "0", "ZERO"},
    {135, "9", "NINE"},
    {136, nullptr, "OH~"},
    {137, nullptr, "TEN"},
    {147, nullptr, "TWENTY"},
    {155, nullptr, "HUNDRED"},
    {156, nullptr, "THOUSAND"},
    {166, nullptr, "DECILLION"},
    {167, nullptr, "ZEROTH"},
    {168, nullptr, "FIRST"},
    {179, nullptr, "TWELFTH"},
    {187, nullptr, "TWENTIETH"},
    {195, nullptr, "HUNDREDTH"},
    {206, nullptr, "DECILLIONTH"},
    {207, nullptr, ","},
    {208, nullptr, "."},
    {209, nullptr, "POINT"},
    {211, nullptr, "'N'"},
    {213, nullptr, "TIMES TEN TO THE"},
    {217, "##", "POUND"},
    {218, nullptr, "COUNTRY CODE"},
    {220, nullptr, "A.M."},
    {225, nullptr, "FOOT|FEET"},
    {228, nullptr, "PER"},
    {231, nullptr, "MAC~"},
    {232, "#S", "+"},
    {233, "#s", "+"},
    {237, "#TH", "@"},
    {244, "#RDS", "@3+"},
    {246, "#IN", "!INCH"},
    {255, "|m", "METER~|METERS~"},
    {290, "#MB", "MEGABYTE"},
    {299, "#KBIT", "KILOBIT"},
    {328, "#\u00B0F", "DEGREE FAHRENHEIT|DEGREES FAHRENHEIT"},
    {330, "$$", "DOLLAR;CENT"},
    {331, "$\u00A3", "POUND;PENNY|PENCE"},
    {339, "$.", "AND"},
    {340, "+K", "THOUSAND|THOUSAND"},
    {347, "*TRILLION", "TRILLION|TRILLION"},
    {348, "<MON", "MONDAY"},
    {355, ">JAN", "JANUARY"},
    {359, ">MAY", "MAY"},
    {366, ">DEC", "DECEMBER"},
    {367, ">JANUARY", "JANUARY"},
    {377, ">DECEMBER", "DECEMBER"},
    {378, "^N", "NORTH"},
    {393, "^NNW", "NORTH NORTHWEST"},
    {394, ":AL", "ALABAMA"},
    {402, ":DC", "DISTRICT OF COLUMBIA"},
    {423, ":NH", "NEW HAMPSHIRE"},
    {449, ":VI", "VIRGIN ISLANDS"},
    {450, "#\u20E3", "( HASH KEY )"},
    {451, "0\u20E3", "( KEYCAP ZERO )"},
    {462, "\u2049", "( EXCLAMATION MARK AND QUESTION MARK )"},
    {517, "\u26A0", "( HAZARD SIGN )"},
    {592, "\U0001F1E8\U0001F1F3", "( FLAG OF CHINA )"},
    {1168, "#m", "MINUTE"},
    {1308, "#Kb", "KILOBIT"},
    {1309, "#Mb", "MEGABIT"},
    {1310, "\u261D\U0001F3FB", "( HAND WITH LIGHT SKIN TONE WITH INDEX FINGER POINTING UP )"},
    {2066, "\U0001F918\U0001F3FB", "( HAND WITH LIGHT SKIN TONE MAKING THE SIGN OF THE HORNS )"},
    {2080, "\U0001F596\U0001F3FB",
     "( HAND WITH LIGHT SKIN TONE AND FINGERS SPLIT BETWEEN MIDDLE AND RING FINGERS )"},
    {2085, "\U0001F1EA\U0001F1FA", "( FLAG OF EUROPEAN UNION )"},
};

TEST(SymbolTable, RowsHaveTheirKeysAndTexts) {
  for (const RowCase& c : kRows) {
    SCOPED_TRACE(c.row);
    ASSERT_NE(Row(c.row).fText, nullptr);
    EXPECT_STREQ(Row(c.row).fText, c.text);
    if (c.key) {
      EXPECT_EQ(RowOfKey(c.key), (long)c.row);
    } else {
      for (const auto& entry : SLPronouncerEng::sSymbolIndex) {
        EXPECT_NE(entry.fSymbol, c.row);
      }
    }
  }
}

TEST(SymbolTable, EmptyRowsAndCounts) {
  EXPECT_EQ((int)SLPronouncerEng::sNumSymbols, 2091);
  EXPECT_EQ((int)SLPronouncerEng::sSymbolIndexMax, 1982);
  std::set<unsigned long> empty;
  for (unsigned long row = 0; row < 2091; ++row)
    if (!Row(row).fText) empty.insert(row);
  EXPECT_EQ(empty, (std::set<unsigned long>{1167, 1553, 1554, 1555, 1556, 1557}));
}

struct MaskCase {
  unsigned long row;
  unsigned int pos;
  unsigned short tag;
};

TEST(SymbolTable, PartOfSpeechMasksAndTags) {
  const MaskCase cases[] = {
      {0, 0x1, SLTag::kNotName},       {57, 0x1, SLTag::kNotName},   {58, 0x2041, SLTag::kNotName},
      {72, 0x2041, SLTag::kNotName},   {73, 0x1, SLTag::kNotName},   {119, 0x1, SLTag::kNotName},
      {120, 0x40, SLTag::kLangFrench}, {126, 0x40, SLTag::kNotName}, {206, 0x40, SLTag::kNotName},
      {207, 0x1, SLTag::kNotName},     {217, 0x41, SLTag::kNotName}, {227, 0x80, SLTag::kNotName},
      {230, 0x80, SLTag::kNotName},    {231, 0x1, SLTag::kNotName},  {247, 0x41, SLTag::kNotName},
      {277, 0x1, SLTag::kNotName},     {280, 0x1, SLTag::kNotName},  {281, 0x41, SLTag::kNotName},
      {1168, 0x1, SLTag::kNotName},    {1308, 0x41, SLTag::kNotName}, {450, 0x20101, SLTag::kNotName},
      {2090, 0x20101, SLTag::kNotName},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Row(c.row).fPOS, c.pos);
    EXPECT_EQ(Row(c.row).fTag1, c.tag);
  }
  for (unsigned long row = 0; row < 2091; ++row) {
    EXPECT_EQ(Row(row).fTag2, 0) << row;
  }
}

TEST(SymbolTable, IndexIsSortedByteWiseWithoutRepeats) {
  std::set<unsigned long> rows;
  for (int i = 0; i < SLPronouncerEng::sSymbolIndexMax; ++i) {
    const auto& entry = SLPronouncerEng::sSymbolIndex[i];
    ASSERT_LT(entry.fSymbol, 2091u);
    ASSERT_NE(Row(entry.fSymbol).fText, nullptr);
    EXPECT_TRUE(rows.insert(entry.fSymbol).second) << "row with two keys: " << entry.fSymbol;
    if (i > 0) {
      EXPECT_LT(std::strcmp(SLPronouncerEng::sSymbolIndex[i - 1].fKey, entry.fKey), 0) << entry.fKey;
    }
  }
  // 2091 rows, 6 of them empty and 103 reachable only by number.
  EXPECT_EQ(rows.size(), 1982u);
}

TEST(SymbolTable, EmojiRowsAreParentheticalNames) {
  int emoji = 0;
  for (unsigned long row = 450; row < 2091; ++row) {
    const SLSymbol& s = Row(row);
    if (!s.fText || s.fPOS != 0x20101) continue;
    ++emoji;
    std::string text = s.fText;
    EXPECT_EQ(text.rfind("( ", 0), 0u) << row;
    EXPECT_EQ(text.substr(text.size() - 2), " )") << row;
    // Upper-case words, one dictionary key each: no hyphens, no lower case.
    for (char c : text) {
      EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == ' ' || c == '(' || c == ')') << row << text;
    }
  }
  EXPECT_EQ(emoji, 1632);
  long family = RowOfKey("\U0001F468\u200D\U0001F468\u200D\U0001F466");
  ASSERT_GE(family, 0);
  EXPECT_STREQ(Row((unsigned long)family).fText, "( FAMILY WITH TWO FATHERS AND SON )");
}

}  // namespace
