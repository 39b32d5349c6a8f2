// The generated English symbol table: fixed row numbers, texts, masks and
// tags, and the sorted key index.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "SLPronouncerEng.h"
#include "SLSymbolRowsEng.h"
#include "SLTag.h"

namespace {

// Pins the generated symbol table by row number, because other code reaches rows by fixed or
// computed numbers as well as by key. The tests read the static arrays of SLPronouncerEng
// directly: a number goes straight into sSymbols, while a key first has to find its row number in
// sSymbolIndex. Literal lists hold the expected texts, masks and tags, and the emoji keys are
// built from code point lists and compared with the index in both directions. Row numbers are not
// range-checked on access, so each test must hold a valid number before it reads a row.
const SLSymbol& Row(unsigned long row) { return SLPronouncerEng::sSymbols[row]; }

// The row a key leads to, through the index; -1 when the key is missing.
long RowOfKey(const char* key) {
  // A linear scan, so a lookup here still works when the index is out of order; the order has a
  // test of its own. The row is returned as a signed value to leave -1 free for a missing key.
  for (const auto& entry : SLPronouncerEng::sSymbolIndex)
    if (std::strcmp(entry.fKey, key) == 0) return (long)entry.fSymbol;
  return -1;
}

// One expected row. A null key is a claim in itself: no index entry may lead to the row.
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
    // The trace adds the row number to each failure below, which would otherwise show only the two
    // texts.
    SCOPED_TRACE(c.row);
    // Row 1167 and a few others have no text, so a shifted table can put a null here; the test
    // stops at that row.
    ASSERT_NE(Row(c.row).fText, nullptr);
    EXPECT_STREQ(Row(c.row).fText, c.text);
    if (c.key) {
      // Checks the other direction, from key to row. Compared as long, a missing key shows up as
      // -1 instead of a huge unsigned number.
      EXPECT_EQ(RowOfKey(c.key), (long)c.row);
    } else {
      // Looking up one key could not prove that a row has none, so the whole index is searched for
      // an entry that points at it.
      for (const auto& entry : SLPronouncerEng::sSymbolIndex) {
        EXPECT_NE(entry.fSymbol, c.row);
      }
    }
  }
}

TEST(SymbolTable, EmptyRowsAndCounts) {
  // The counts are written out as numbers so that a row added or dropped by the generator fails
  // here, even if the table and its count still agree with each other.
  EXPECT_EQ((int)SLPronouncerEng::sNumSymbols, 2091);
  EXPECT_EQ((int)SLPronouncerEng::sSymbolIndexMax, 1982);
  std::set<unsigned long> empty;
  for (unsigned long row = 0; row < 2091; ++row)
    if (!Row(row).fText) empty.insert(row);
  // Comparing whole sets catches both a row that lost its text and a gap that was filled. All six
  // gaps lie above row 450, among the emoji rows, so walks over that part must allow for a null
  // text.
  EXPECT_EQ(empty, (std::set<unsigned long>{1167, 1553, 1554, 1555, 1556, 1557}));
}

// The readers compute these row numbers (digit + 126, ordinal = cardinal +
// 41 or 40, scale + 155, month + 354, diacritic kind + 118), so every row of
// the runs must hold its word.
TEST(SymbolTable, NumberMonthAndDiacriticRunsAreComplete) {
  // The literals join into one string, so every piece but the last must end in a space or two
  // words would fuse. The order is the row order: ZERO at 126 and ZEROTH at 167 are 41 apart, but
  // TEN at 137 and TENTH at 177 only 40, because OH~ at 136 has no ordinal.
  const char* kRun =
      "ZERO ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE OH~ TEN ELEVEN TWELVE THIRTEEN FOURTEEN FIFTEEN "
      "SIXTEEN SEVENTEEN EIGHTEEN NINETEEN TWENTY THIRTY FORTY FIFTY SIXTY SEVENTY EIGHTY NINETY HUNDRED "
      "THOUSAND MILLION BILLION TRILLION QUADRILLION QUINTILLION SEXTILLION SEPTILLION OCTILLION NONILLION "
      "DECILLION ZEROTH FIRST SECOND THIRD FOURTH FIFTH SIXTH SEVENTH EIGHTH NINTH TENTH ELEVENTH TWELFTH "
      "THIRTEENTH FOURTEENTH FIFTEENTH SIXTEENTH SEVENTEENTH EIGHTEENTH NINETEENTH TWENTIETH THIRTIETH "
      "FORTIETH FIFTIETH SIXTIETH SEVENTIETH EIGHTIETH NINETIETH HUNDREDTH THOUSANDTH MILLIONTH BILLIONTH "
      "TRILLIONTH QUADRILLIONTH QUINTILLIONTH SEXTILLIONTH SEPTILLIONTH OCTILLIONTH NONILLIONTH DECILLIONTH";
  unsigned long row = 126;
  for (const char* p = kRun; *p; ++row) {
    // Null at the last word, which has no space after it; the rest of the string is then the word.
    const char* end = std::strchr(p, ' ');
    std::string word = end ? std::string(p, end) : std::string(p);
    ASSERT_NE(Row(row).fText, nullptr) << row;
    EXPECT_EQ(Row(row).fText, word) << row;
    // Steps over the space, or after the last word lands on the terminating zero, which ends the
    // loop. The row number advances in the loop header, once for each word.
    p = end ? end + 1 : p + word.size();
  }
  // 81 words starting at row 126 end just before row 207, so a word lost from the list itself is
  // noticed too.
  EXPECT_EQ(row, 207u);
  const char* kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                           "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  // Months count from 1: January is 354 + 1 = 355 and December 366. These are the rows with the
  // short keys such as >JAN; the rows keyed by full names start at 367 and repeat the same texts.
  for (unsigned long m = 1; m <= 12; ++m) EXPECT_STREQ(Row(354 + m).fText, kMonths[m - 1]);
  const char* kDiacritics[] = {"UMLAUT", "GRAVE", "ACUTE", "CIRCUMFLEX", "CEDILLA", "TILDE", "RING"};
  // Kinds also count from 1, so ACUTE, the third, is row 121. Row 118 itself holds 'N' and belongs
  // to no kind.
  for (unsigned long k = 1; k <= 7; ++k) EXPECT_STREQ(Row(118 + k).fText, kDiacritics[k - 1]);
}

// The names the readers use for rows, generated from the same data, stand at
// the rows that say their words: a name left behind when rows move shows here.
TEST(SymbolTable, NamedRowsSayTheirWords) {
  // Many entries add an offset to reach into or to the end of a run, for example kRowTeen + 9 for
  // NINETEEN. That checks the start of the run and its order together.
  const struct {
    unsigned long row;
    const char* text;
  } kNamed[] = {
      {kRowDot, "DOT"},           {kRowAmpersandN, "'N'"},      {kRowUmlaut + 6, "RING"},
      {kRowDigit + 7, "SEVEN"},   {kRowOh, "OH~"},              {kRowTeen + 9, "NINETEEN"},
      {kRowTens + 7, "NINETY"},   {kRowHundred + 2, "MILLION"}, {kRowThousand, "THOUSAND"},
      {kRowOrdinalDigit + 3, "THIRD"}, {kRowOrdinalTeen, "TENTH"}, {kRowOrdinalTens, "TWENTIETH"},
      {kRowHundredth + 1, "THOUSANDTH"}, {kRowThousandsSeparator, ","}, {kRowPoint, "POINT"},
      {kRowMinus, "MINUS"},       {kRowTo, "TO"},               {kRowPer, "PER"},
      {kRowInch, "INCH|INCHES"},  {kRowUnitAnd, "AND"},         {kRowJanuary + 11, "DECEMBER"},
  };
  for (const auto& c : kNamed) {
    ASSERT_NE(Row(c.row).fText, nullptr) << c.row;
    EXPECT_STREQ(Row(c.row).fText, c.text) << c.row;
  }
  // A text can stand in more than one row, as 'N' does in rows 118 and 211, so matching words do
  // not prove the right row. The key $. settles it for this one.
  EXPECT_EQ(RowOfKey("$."), (long)kRowUnitAnd);
}

// The expected part-of-speech mask and first tag of one row.
struct MaskCase {
  unsigned long row;
  unsigned int pos;
  unsigned short tag;
};

TEST(SymbolTable, PartOfSpeechMasksAndTags) {
  // Many rows are picked in pairs on both sides of a change, such as 57 and 58, 72 and 73, or 280
  // and 281, so a block of masks that slips by one row fails. Row 120, GRAVE, is the one case here
  // with a language tag.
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
    // The whole mask is compared, so a bit too many fails just like a missing one.
    EXPECT_EQ(Row(c.row).fPOS, c.pos);
    EXPECT_EQ(Row(c.row).fTag1, c.tag);
  }
  // No row uses the second tag, and the rows without text are held to that as well.
  for (unsigned long row = 0; row < 2091; ++row) {
    EXPECT_EQ(Row(row).fTag2, 0) << row;
  }
}

TEST(SymbolTable, IndexIsSortedByteWiseWithoutRepeats) {
  std::set<unsigned long> rows;
  for (int i = 0; i < SLPronouncerEng::sSymbolIndexMax; ++i) {
    const auto& entry = SLPronouncerEng::sSymbolIndex[i];
    // Must come before the row is read, since the number is used as an array subscript without a
    // check.
    ASSERT_LT(entry.fSymbol, 2091u);
    ASSERT_NE(Row(entry.fSymbol).fText, nullptr);
    // The insert reports false when the row was seen before. This keeps the relation one to one: a
    // row has at most one key.
    EXPECT_TRUE(rows.insert(entry.fSymbol).second) << "row with two keys: " << entry.fSymbol;
    if (i > 0) {
      // Strictly less, so equal keys fail as well as misplaced ones. strcmp compares bytes as
      // unsigned values: UTF-8 keys sort after ASCII ones, and a key sorts before its own
      // extensions, as "0" does before "0" with a keycap mark.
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
    // The mask decides what counts as emoji, not the position: unit rows such as 1168 (#m) and
    // 1308 (#Kb) lie in between and are passed over, as are the rows without text.
    if (!s.fText || s.fPOS != 0x20101) continue;
    ++emoji;
    std::string text = s.fText;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(text.rfind("( ", 0), 0u) << row;
    EXPECT_EQ(text.substr(text.size() - 2), " )") << row;
    // Upper-case words, one dictionary key each: no hyphens, no lower case; a
    // "~" only ends a word (a letter name).
    for (size_t i = 0; i < text.size(); ++i) {
      // In "LETTER A~ )" the tilde follows a letter and precedes a space, so it passes; a tilde at
      // either end of the text or inside a word does not. Digits fail too, so numbers have to be
      // spelled out.
      char c = text[i];
      bool tilde = c == '~' && i + 1 < text.size() && text[i + 1] == ' ' && i > 0 && text[i - 1] != ' ';
      EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == ' ' || c == '(' || c == ')' || tilde) << row << text;
    }
  }
  // Rows 450 to 2090 are 1641; less the 6 empty ones and the 3 unit rows 1168, 1308 and 1309, that
  // leaves 1632.
  EXPECT_EQ(emoji, 1632);
  long family = RowOfKey("\U0001F468\u200D\U0001F468\u200D\U0001F466");
  // Has to stop the test on -1, which the cast below would turn into an enormous row number.
  ASSERT_GE(family, 0);
  EXPECT_STREQ(Row((unsigned long)family).fText, "( FAMILY WITH TWO FATHERS AND SON )");
}

// Encodes code points as UTF-8, one to four bytes each by size, and joins them into one key.
// Surrogates and values above 0x10FFFF are not rejected, so callers must pass valid code points.
std::string Utf8Of(std::vector<unsigned> const& codePoints) {
  std::string out;
  for (unsigned c : codePoints) {
    if (c < 0x80) {
      out += (char)c;
    } else if (c < 0x800) {
      out += (char)(0xC0 | (c >> 6));
      out += (char)(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // 0x20E3, for example, becomes E2 83 A3: the top four bits go into the lead byte and two
      // groups of six bits follow.
      out += (char)(0xE0 | (c >> 12));
      out += (char)(0x80 | ((c >> 6) & 0x3F));
      out += (char)(0x80 | (c & 0x3F));
    } else {
      // 0x1F468 becomes F0 9F 91 A8; its top three bits are zero, so the lead byte is the bare F0.
      out += (char)(0xF0 | (c >> 18));
      out += (char)(0x80 | ((c >> 12) & 0x3F));
      out += (char)(0x80 | ((c >> 6) & 0x3F));
      out += (char)(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The covered emoji, written as the published list gives them: single
// pictographs by ranges, skin-tone bases, flag regions, keycaps, variation
// sequences and joined sequences.
std::set<std::string> ExpectedEmojiKeys() {
  // Both ends of a range are included, and a single character is written with equal ends. Gaps
  // matter: 0x1F322 and 0x1F323 are left out on purpose of the list, and closing a gap would
  // demand keys that the table does not have.
  const unsigned kRanges[][2] = {
      {0x203C, 0x203C},   {0x2049, 0x2049},   {0x2139, 0x2139},   {0x2194, 0x2199},   {0x21A9, 0x21AA},
      {0x231A, 0x231B},   {0x2328, 0x2328},   {0x23E9, 0x23F3},   {0x23F8, 0x23FA},   {0x24C2, 0x24C2},
      {0x25AA, 0x25AB},   {0x25B6, 0x25B6},   {0x25BC, 0x25BC},   {0x25C0, 0x25C0},   {0x25C2, 0x25C2},
      {0x25FB, 0x25FE},   {0x2600, 0x2604},   {0x260E, 0x260E},   {0x2611, 0x2611},   {0x2614, 0x2615},
      {0x2618, 0x2618},   {0x261D, 0x261D},   {0x261F, 0x2620},   {0x2622, 0x2623},   {0x2626, 0x2626},
      {0x262A, 0x262A},   {0x262E, 0x262F},   {0x2638, 0x263B},   {0x2648, 0x2653},   {0x2660, 0x2660},
      {0x2663, 0x2663},   {0x2665, 0x2666},   {0x2668, 0x2668},   {0x267B, 0x267B},   {0x267F, 0x267F},
      {0x2692, 0x2694},   {0x2696, 0x2697},   {0x2699, 0x2699},   {0x269B, 0x269C},   {0x26A0, 0x26A1},
      {0x26AA, 0x26AB},   {0x26B0, 0x26B1},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26C8, 0x26C8},
      {0x26CE, 0x26CF},   {0x26D1, 0x26D1},   {0x26D3, 0x26D4},   {0x26E9, 0x26EA},   {0x26F0, 0x26F5},
      {0x26F7, 0x26FA},   {0x26FD, 0x26FD},   {0x2702, 0x2702},   {0x2705, 0x2705},   {0x2708, 0x270D},
      {0x270F, 0x270F},   {0x2712, 0x2712},   {0x2714, 0x2714},   {0x2716, 0x2716},   {0x271D, 0x271D},
      {0x2721, 0x2721},   {0x2728, 0x2728},   {0x2733, 0x2734},   {0x2744, 0x2744},   {0x2747, 0x2747},
      {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2763, 0x2764},
      {0x2795, 0x2797},   {0x27A1, 0x27A1},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2934, 0x2935},
      {0x2B05, 0x2B07},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x3030, 0x3030},
      {0x303D, 0x303D},   {0x3297, 0x3297},   {0x3299, 0x3299},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
      {0x1F170, 0x1F171}, {0x1F17E, 0x1F17F}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F201, 0x1F202},
      {0x1F21A, 0x1F21A}, {0x1F22F, 0x1F22F}, {0x1F232, 0x1F23A}, {0x1F250, 0x1F251}, {0x1F300, 0x1F321},
      {0x1F324, 0x1F393}, {0x1F396, 0x1F397}, {0x1F399, 0x1F39B}, {0x1F39E, 0x1F3F0}, {0x1F3F3, 0x1F3F5},
      {0x1F3F7, 0x1F3FA}, {0x1F400, 0x1F4FD}, {0x1F4FF, 0x1F53D}, {0x1F549, 0x1F54E}, {0x1F550, 0x1F567},
      {0x1F56F, 0x1F570}, {0x1F573, 0x1F579}, {0x1F587, 0x1F587}, {0x1F58A, 0x1F58D}, {0x1F590, 0x1F590},
      {0x1F595, 0x1F596}, {0x1F5A5, 0x1F5A5}, {0x1F5A8, 0x1F5A8}, {0x1F5B1, 0x1F5B2}, {0x1F5BC, 0x1F5BC},
      {0x1F5C2, 0x1F5C4}, {0x1F5D1, 0x1F5D3}, {0x1F5DC, 0x1F5DE}, {0x1F5E1, 0x1F5E1}, {0x1F5E3, 0x1F5E3},
      {0x1F5E8, 0x1F5E8}, {0x1F5EF, 0x1F5EF}, {0x1F5F3, 0x1F5F3}, {0x1F5FA, 0x1F64F}, {0x1F680, 0x1F6C5},
      {0x1F6CB, 0x1F6D0}, {0x1F6E0, 0x1F6E5}, {0x1F6E9, 0x1F6E9}, {0x1F6EB, 0x1F6EC}, {0x1F6F0, 0x1F6F0},
      {0x1F6F3, 0x1F6F3}, {0x1F910, 0x1F918}, {0x1F980, 0x1F984}, {0x1F9C0, 0x1F9C0},
  };
  // Each base is also in the ranges above, which supply its plain key; this list adds only the
  // pairs with a tone, 64 bases times 5 tones, or 320 keys.
  const unsigned kToneBases[] = {
      0x261D,  0x26F9,  0x270A,  0x270B,  0x270C,  0x270D,  0x1F385, 0x1F3C3, 0x1F3C4, 0x1F3CA, 0x1F3CB,
      0x1F442, 0x1F443, 0x1F446, 0x1F447, 0x1F448, 0x1F449, 0x1F44A, 0x1F44B, 0x1F44C, 0x1F44D, 0x1F44E,
      0x1F44F, 0x1F450, 0x1F466, 0x1F467, 0x1F468, 0x1F469, 0x1F46E, 0x1F470, 0x1F471, 0x1F472, 0x1F473,
      0x1F474, 0x1F475, 0x1F476, 0x1F477, 0x1F478, 0x1F47C, 0x1F481, 0x1F482, 0x1F483, 0x1F485, 0x1F486,
      0x1F487, 0x1F4AA, 0x1F575, 0x1F590, 0x1F595, 0x1F596, 0x1F645, 0x1F646, 0x1F647, 0x1F64B, 0x1F64C,
      0x1F64D, 0x1F64E, 0x1F64F, 0x1F6A3, 0x1F6B4, 0x1F6B5, 0x1F6B6, 0x1F6C0, 0x1F918,
  };
  // Two-letter codes separated by exactly one space, also across the joined literals; the loop
  // that reads them steps by fixed widths.
  const char* kFlags =
      "AC AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ BR BS BT BV "
      "BW BY BZ CA CC CD CF CG CH CI CK CL CM CN CO CP CR CU CV CW CX CY CZ DE DG DJ DK DM DO DZ EA EC EE EG EH "
      "ER ES ET EU FI FJ FK FM FO FR GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM HN HR HT HU "
      "IC ID IE IL IM IN IO IQ IR IS IT JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT LU "
      "LV LY MA MC MD ME MF MG MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF NG NI NL NO NP NR "
      "NU NZ OM PA PE PF PG PH PK PL PM PN PR PS PT PW PY QA RE RO RS RU RW SA SB SC SD SE SG SH SI SJ SK SL SM "
      "SN SO SR SS ST SV SX SY SZ TA TC TD TF TG TH TJ TK TL TM TN TO TR TT TV TW TZ UA UG UM US UY UZ VA VC VE "
      "VG VI VN VU WF WS XK YE YT ZA ZM ZW";
  const unsigned kZwj = 0x200D, kMan = 0x1F468, kWoman = 0x1F469, kBoy = 0x1F466, kGirl = 0x1F467;
  const unsigned kHeart = 0x2764, kVs16 = 0xFE0F, kKiss = 0x1F48B;

  // A set, so a key produced by two of the lists below would count once.
  std::set<std::string> keys;
  keys.insert(Utf8Of({0xF8FF}));  // the logo glyph of the private-use area
  for (auto const& r : kRanges)
    for (unsigned c = r[0]; c <= r[1]; ++c) keys.insert(Utf8Of({c}));
  // The five tone modifiers appear only after a base. On their own they fall between the ranges
  // ending at 0x1F3FA and starting at 0x1F400, so no key is expected for them.
  for (unsigned base : kToneBases)
    for (unsigned tone = 0x1F3FB; tone <= 0x1F3FF; ++tone) keys.insert(Utf8Of({base, tone}));
  // Each letter becomes a regional indicator, counted from 0x1F1E6 for A: CN gives 0x1F1E8 and
  // 0x1F1F3. The step is 3 past a code and its space, but 2 after the last code, so that the loop
  // meets the terminating zero instead of jumping over it.
  for (const char* p = kFlags; *p; p += p[2] ? 3 : 2)
    keys.insert(Utf8Of({0x1F1E6u + (unsigned)(p[0] - 'A'), 0x1F1E6u + (unsigned)(p[1] - 'A')}));
  // Keycaps are expected with and without the variation selector, 22 keys in all; the asterisk
  // below has only the plain form.
  for (unsigned c : {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '#'}) {
    keys.insert(Utf8Of({c, 0x20E3}));
    keys.insert(Utf8Of({c, kVs16, 0x20E3}));
  }
  keys.insert(Utf8Of({'*', 0x20E3}));
  for (unsigned c : {0x203Cu, 0x2049u, 0x2764u}) keys.insert(Utf8Of({c, kVs16}));
  // The order inside a sequence is part of the key. A mixed couple is listed only with the man
  // first, and a girl and boy only with the girl first.
  const std::vector<unsigned> kParents[] = {{kMan, kZwj, kMan}, {kMan, kZwj, kWoman}, {kWoman, kZwj, kWoman}};
  const std::vector<unsigned> kChildren[] = {{kBoy}, {kBoy, kZwj, kBoy}, {kGirl}, {kGirl, kZwj, kBoy}, {kGirl, kZwj, kGirl}};
  for (auto const& parents : kParents)
    for (auto const& children : kChildren) {
      std::vector<unsigned> family = parents;
      // The lists hold the joiners inside each group only, so the one between parents and children
      // is added here. Three couples times five groups of children give 15 keys.
      family.push_back(kZwj);
      family.insert(family.end(), children.begin(), children.end());
      keys.insert(Utf8Of(family));
    }
  // Only couples of the same sex are joined sequences here, each with a heart alone and with a
  // heart and a kiss.
  for (unsigned person : {kMan, kWoman}) {
    keys.insert(Utf8Of({person, kZwj, kHeart, kVs16, kZwj, person}));
    keys.insert(Utf8Of({person, kZwj, kHeart, kVs16, kZwj, kKiss, kZwj, person}));
  }
  keys.insert(Utf8Of({0x1F441, kZwj, 0x1F5E8}));
  return keys;
}

TEST(SymbolTable, EmojiKeysAreExactlyTheCoveredSet) {
  std::set<std::string> expected = ExpectedEmojiKeys();
  EXPECT_EQ(expected.size(), 1632u);  // the list above, checked against itself
  // Collected by mask over the whole index, so any other row that was given the emoji mask turns
  // up as an extra key.
  std::set<std::string> actual;
  for (const auto& entry : SLPronouncerEng::sSymbolIndex)
    if (Row(entry.fSymbol).fPOS == 0x20101) actual.insert(entry.fKey);
  // Two one-way differences instead of one comparison of the sets: the message can then say which
  // side is wrong and name a key, the first in byte order.
  std::vector<std::string> missing, extra;
  for (auto const& k : expected)
    if (!actual.count(k)) missing.push_back(k);
  for (auto const& k : actual)
    if (!expected.count(k)) extra.push_back(k);
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << (missing.empty() ? "" : missing[0]);
  EXPECT_TRUE(extra.empty()) << extra.size() << " extra, first " << (extra.empty() ? "" : extra[0]);
  // Every emoji row lies between the fixed rows and the end of the table.
  for (const auto& entry : SLPronouncerEng::sSymbolIndex) {
    if (Row(entry.fSymbol).fPOS == 0x20101) {
      EXPECT_GE(entry.fSymbol, 450u) << entry.fKey;
    }
  }
}

// A key as code points and its full name. With a null text only the dark skin tone wording is
// looked for.
struct NameCase {
  std::vector<unsigned> key;
  const char* text;
};

// Names that show each wording rule: skin tones after the first noun, flags by
// region, keycaps, joined sequences, variation sequences named like their base.
TEST(SymbolTable, EmojiNamesFollowTheWordingRules) {
  const NameCase cases[] = {
      {{0x1F44D, 0x1F3FF}, nullptr},
      // "Thumbs up" names one thing: the tone follows the whole of it.
      {{0x1F44D, 0x1F3FD}, "( THUMBS UP WITH MEDIUM SKIN TONE )"},
      {{0x1F44E, 0x1F3FB}, "( THUMBS DOWN WITH LIGHT SKIN TONE )"},
      {{0x1F44D}, "( THUMBS UP )"},
      // A filled or outlined glyph is no colour: the heart is red, the star a star.
      {{0x2764}, "( RED HEART )"},
      {{0x2764, 0xFE0F}, "( RED HEART )"},
      {{0x2B50}, "( STAR )"},
      {{0x263A}, "( SMILING FACE )"},
      {{0x2665}, "( HEART SUIT )"},
      {{0x1F1FA, 0x1F1F8}, "( FLAG OF UNITED STATES )"},
      {{0x1F1EC, 0x1F1E7}, "( FLAG OF UNITED KINGDOM )"},
      {{0x2A, 0x20E3}, "( ASTERISK KEY )"},
      {{0x23, 0xFE0F, 0x20E3}, "( HASH KEY )"},
      {{0x2049, 0xFE0F}, "( EXCLAMATION MARK AND QUESTION MARK )"},
      {{0x1F170}, "( NEGATIVE SQUARED LATIN CAPITAL LETTER A~ )"},
      {{0x1F191}, "( SQUARED C L )"},
      {{0x1F469, 0x200D, 0x1F469, 0x200D, 0x1F467, 0x200D, 0x1F467}, "( FAMILY WITH TWO MOTHERS AND TWO DAUGHTERS )"},
  };
  for (const NameCase& c : cases) {
    // The temporary string lives until the call returns, which is as long as its pointer is
    // needed.
    long row = RowOfKey(Utf8Of(c.key).c_str());
    ASSERT_GE(row, 0) << Utf8Of(c.key);
    std::string text = Row((unsigned long)row).fText;
    if (c.text) {
      EXPECT_EQ(text, c.text);
    } else {
      // The phrase is fixed, so a case without a text must have a key that ends in 0x1F3FF, the
      // dark tone.
      EXPECT_NE(text.find(" WITH DARK SKIN TONE"), std::string::npos) << text;
    }
  }
}

}  // namespace
