// Numbers read as words: the words and source ranges of each reader.
#include <gtest/gtest.h>

#include "PronouncerTestSupport.h"
#include "SLTestTokens.h"
#include "SLBnd.h"
#include "SLDissecter.h"
#include "SLPronouncerImpl.h"

namespace {

const long kAt = 10;  // source position of every test token

// Names the entry point under test. kNumber dissects the text first and passes the record on; the
// others get the token and a range.
enum Reader { kNumber, kInteger, kDigits, kYear };

struct ReadingCase {
  const char* text;
  Reader reader;
  // SLPronouncer flags for the reader, which can be combined. The token itself is built with no
  // flags.
  unsigned long flags;
  const char* words;
  // One "location:length" pair per word. Length 0 marks a word with no characters of its own, such
  // as THOUSAND in "1234"; 0:0 marks a word with no source position.
  const char* ranges;  // nullptr: not checked
};

// The ordinal ending goes on the last word alone: "21" gives TWENTY FIRST and "100" gives ONE
// HUNDREDTH.
const unsigned long kOrd = SLPronouncer::kPronounceOrdinal;
// The plural also changes just the last word, so "1950" as a year gives NINETEEN FIFTIES.
const unsigned long kPlural = SLPronouncer::kPronouncePlural;
// Turns the OH of "05" into ZERO.
const unsigned long kNoOh = SLPronouncer::kPronounceNoOh;
// Reads a longer number with a leading zero digit by digit and starts it with OH, as "0123" shows.
const unsigned long kLeadingOh = SLPronouncer::kPronounceLeadingOh;
// Reads the value and skips leading zeros: "007" gives one word, SEVEN, placed at the 7.
const unsigned long kValue = SLPronouncer::kPronounceValue;
// Splits three digits into one and two: "401" gives FOUR OH ONE and "125" ONE TWENTY FIVE. "100"
// still ends in HUNDRED.
const unsigned long kPlusTwo = SLPronouncer::kPronounceDigitPlusTwo;
// Lets PronounceInteger take "1,234" with its comma, which then counts towards THOUSAND. Through
// kNumber the same text needs no flag.
const unsigned long kSeparators = SLPronouncer::kPronounceSeparators;
// Wraps the ordinal in THE and OF, two words that stand for no text and so have the range 0:0.
const unsigned long kTheOf = SLPronouncer::kPronounceTheOf;

// Silent zeros go to the scale word before them: in "2,000,000" MILLION covers 12 to 18. 'N' joins
// a small remainder after HUNDRED or THOUSAND, but "1,050" does without it. A zero before the
// point is dropped, so "0.5" starts at 11. "1000000" is read as words while "1000001" stays one
// literal, and the 37 digit integer is read digit by digit.
const ReadingCase kCases[] = {
    {"1234", kNumber, 0, "ONE THOUSAND TWO HUNDRED THIRTY FOUR", "10:1 11:0 11:1 12:0 12:1 13:1"},
    {"1,234", kNumber, 0, "ONE THOUSAND TWO HUNDRED THIRTY FOUR", "10:1 11:1 12:1 13:0 13:1 14:1"},
    {"1,234", kInteger, kSeparators, "ONE THOUSAND TWO HUNDRED THIRTY FOUR", "10:1 11:1 12:1 13:0 13:1 14:1"},
    {"105", kNumber, 0, "ONE HUNDRED 'N' FIVE", "10:1 11:0 11:0 12:1"},
    {"125", kNumber, 0, "ONE HUNDRED TWENTY FIVE", "10:1 11:0 11:1 12:1"},
    {"1,005", kNumber, 0, "ONE THOUSAND 'N' FIVE", "10:1 11:1 13:0 14:1"},
    {"1,050", kNumber, 0, "ONE THOUSAND FIFTY", "10:1 11:1 13:2"},
    {"105,000", kNumber, 0, "ONE HUNDRED FIVE THOUSAND", "10:1 11:0 12:1 14:3"},
    {"2,000,000", kNumber, 0, "TWO MILLION", "10:1 12:7"},
    {"1000000", kNumber, 0, "ONE MILLION", "10:1 11:6"},
    {"1000001", kNumber, 0, "1000001", "10:7"},
    {"21", kNumber, kOrd, "TWENTY FIRST", "10:1 11:1"},
    {"20", kNumber, kOrd, "TWENTIETH", "10:2"},
    {"100", kNumber, kOrd, "ONE HUNDREDTH", "10:1 11:2"},
    {"1000", kNumber, kOrd, "ONE THOUSANDTH", "10:1 11:3"},
    {"12", kNumber, kOrd, "TWELFTH", "10:2"},
    {"007", kInteger, 0, "ZERO ZERO SEVEN", "10:1 11:1 12:1"},
    {"05", kInteger, 0, "OH FIVE", "10:1 11:1"},
    {"05", kInteger, kNoOh, "ZERO FIVE", "10:1 11:1"},
    {"00", kInteger, 0, "ZERO ZERO", "10:1 11:1"},
    {"0", kInteger, 0, "ZERO", "10:1"},
    {"0123", kInteger, kLeadingOh, "OH ONE TWO THREE", "10:1 11:1 12:1 13:1"},
    {"007", kInteger, kValue, "SEVEN", "12:1"},
    {"401", kInteger, kPlusTwo, "FOUR OH ONE", "10:1 11:1 12:1"},
    {"125", kInteger, kPlusTwo, "ONE TWENTY FIVE", "10:1 11:1 12:1"},
    {"100", kInteger, kPlusTwo, "ONE HUNDRED", "10:1 11:2"},
    {"-5", kInteger, 0, "MINUS FIVE", "10:1 11:1"},
    {"-", kInteger, 0, "MINUS ZERO", "10:1 10:1"},
    {"3.14", kNumber, 0, "THREE POINT ONE FOUR", "10:1 11:1 12:1 13:1"},
    {"0.5", kNumber, 0, "POINT FIVE", "11:1 12:1"},
    {".5", kNumber, 0, "POINT FIVE", "10:1 11:1"},
    {"1e5", kNumber, 0, "ONE TIMES TEN TO THE FIFTH", "10:1 11:1 11:0 11:0 11:0 12:1"},
    {"2.5e-3", kNumber, 0, "TWO POINT FIVE TIMES TEN TO THE MINUS THIRD", "10:1 11:1 12:1 13:1 13:0 13:0 13:0 14:1 15:1"},
    {"5", kNumber, kOrd | kTheOf, "THE FIFTH OF", "0:0 10:1 0:0"},
    {"1984", kYear, 0, "NINETEEN EIGHTY FOUR", "10:2 12:1 13:1"},
    {"1900", kYear, 0, "NINETEEN HUNDRED", "10:2 12:2"},
    {"1905", kYear, 0, "NINETEEN OH FIVE", "10:2 12:1 13:1"},
    {"2000", kYear, 0, "TWO THOUSAND", "10:1 11:3"},
    {"2005", kYear, 0, "TWO THOUSAND FIVE", "10:1 11:1 13:1"},
    {"2010", kYear, 0, "TWO THOUSAND TEN", "10:1 11:1 12:2"},
    {"1950", kYear, kPlural, "NINETEEN FIFTIES", "10:2 12:2"},
    {"1960", kNumber, kPlural, "ONE THOUSAND NINE HUNDRED SIXTIES", "10:1 11:0 11:1 12:0 12:2"},
    {"555555", kDigits, 0, "FIVE FIVE FIVE FIVE FIVE FIVE", "10:1 11:1 12:1 13:1 14:1 15:1"},
    {"1", kDigits, kOrd, "FIRST", "10:1"},
    {"1234567890123456789012345678901234567", kInteger, 0,
     "ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE ZERO ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE ZERO "
     "ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE ZERO ONE TWO THREE FOUR FIVE SIX SEVEN",
     nullptr},
};

class NumberReading : public ::testing::TestWithParam<ReadingCase>, public PronouncerFixture {};

TEST_P(NumberReading, WordsAndRanges) {
  const ReadingCase& c = GetParam();
  SCOPED_TRACE(c.text);
  auto token = MakeToken(c.text, SLToken::kNumeric, 0, kAt);
  OwnedList list;
  // The range counts from the start of the token's text, not from kAt; the readers add the token's
  // position to the ranges they report.
  ObRange all = ObRangeMake(0, token->TextLength());
  switch (c.reader) {
    case kNumber: {
      SLDissecter dissecter(fPronouncer.get());
      SLDissecter::NumInfo info;
      dissecter.DissectNumber(token.get(), all, &info);
      // The final 0 is the count of extra characters after the number that the last word should
      // cover.
      fPronouncer->PronounceNumber(token.get(), list, info, c.flags, 0);
      break;
    }
    case kInteger: fPronouncer->PronounceInteger(token.get(), all, list, c.flags, 0); break;
    case kDigits: fPronouncer->PronounceDigits(token.get(), all, list, c.flags, 0); break;
    case kYear: fPronouncer->PronounceYear(token.get(), list, all, c.flags, 0); break;
  }
  EXPECT_EQ(Words(list), c.words);
  // The row with 37 digits has no ranges to compare; its point is that no digit gets lost.
  if (c.ranges) {
    EXPECT_EQ(Ranges(list), c.ranges);
  }
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, NumberReading, ::testing::ValuesIn(kCases));

// A plain fixture for tests that need their own setup or that check boundaries, emphasis and flags
// besides the words.
class NumberDetails : public ::testing::Test, public PronouncerFixture {};

TEST_F(NumberDetails, LongNumbersBecomeLiterals) {
  auto token = MakeToken("1000001", SLToken::kNumeric, SLToken::kWhiteSpaceAfter, kAt);
  SLDissecter dissecter(fPronouncer.get());
  SLDissecter::NumInfo info;
  dissecter.DissectNumber(token.get(), ObRangeMake(0, 7), &info);
  OwnedList list;
  // A boundary is set as pending beforehand to see who takes it. The literal keeps 0 and the list
  // still holds kSep1, so this path does not use it up.
  list.fBoundary = SLBndEng::kSep1;
  fPronouncer->PronounceNumber(token.get(), list, info, 0, 0);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.front()->fType, SLToken::kLTRL);
  // The literal replaces the numeral in the output, so it has to carry over the whitespace flag.
  EXPECT_TRUE(list.front()->fFlags & SLToken::kWhiteSpaceAfter);
  EXPECT_EQ(list.front()->fBoundary, 0);
  EXPECT_EQ(list.fBoundary, SLBndEng::kSep1);  // still pending
}

TEST_F(NumberDetails, GroupsAreJoinedWithoutPauses) {
  auto token = MakeToken("1234", SLToken::kNumeric, 0, kAt);
  OwnedList list;
  fPronouncer->PronounceInteger(token.get(), ObRangeMake(0, 4), list, 0, 0);
  // The words are ONE THOUSAND TWO HUNDRED THIRTY FOUR. The 2s sit on THOUSAND, HUNDRED and FOUR,
  // the second word of each pair.
  EXPECT_EQ(Boundaries(list), "0 2 0 2 0 2");
  OwnedList big;
  auto million = MakeToken("2300000", SLToken::kNumeric, 0, kAt);
  fPronouncer->PronounceInteger(million.get(), ObRangeMake(0, 7), big, 0, 0);
  EXPECT_EQ(Words(big), "TWO MILLION THREE HUNDRED THOUSAND");
  // A pause after the millions, the scale word bound to its number.
  EXPECT_EQ(Boundaries(big), "0 2 15 2 2");
}

TEST_F(NumberDetails, TrailingLengthGoesToTheLastWord) {
  auto token = MakeToken("21st", SLToken::kNumeric, 0, kAt);
  OwnedList list;
  // The range covers "21" and the final argument adds the two letters of "st". FIRST therefore
  // spans 1 + 2 = 3 characters from 11, while TWENTY keeps its own single digit.
  fPronouncer->PronounceInteger(token.get(), ObRangeMake(0, 2), list, SLPronouncer::kPronounceOrdinal, 2);
  EXPECT_EQ(Words(list), "TWENTY FIRST");
  EXPECT_EQ(Ranges(list), "10:1 11:3");
}

TEST_F(NumberDetails, DigitGroupsRepeatWithoutAccent) {
  auto token = MakeToken("555555", SLToken::kNumeric, 0, kAt);
  OwnedList list;
  fPronouncer->PronounceDigits(token.get(), ObRangeMake(0, 6), list, 0, 0);
  // Six digits form two groups of three, and the 15 on the fourth digit is the pause between them.
  // The second group repeats the first, so its emphasis drops from 3 to 2.
  EXPECT_EQ(Boundaries(list), "0 0 0 15 0 0");
  EXPECT_EQ(Emphases(list), "3 3 3 2 2 2");
  OwnedList lone;
  auto four = MakeToken("1231", SLToken::kNumeric, 0, kAt);
  fPronouncer->PronounceDigits(four.get(), ObRangeMake(0, 4), lone, 0, 0);
  // A lone last digit starts no group and is never de-accented.
  EXPECT_EQ(Boundaries(lone), "0 0 0 0");
  EXPECT_EQ(Emphases(lone), "3 3 3 3");
}

TEST_F(NumberDetails, RomanNumerals) {
  auto token = MakeToken("VIIIth", SLToken::kRoman, SLToken::kDynasticOrdinal, kAt);
  OwnedList list;
  // The caller supplies both the numeral's range and its value, 8. The four letters of VIII and
  // the two of "th" give EIGHTH the range 10:6, and THE has no text behind it.
  fPronouncer->PronounceRoman(token.get(), ObRangeMake(0, 4), 8, list, SLPronouncer::kPronounceOrdinal, 2);
  EXPECT_EQ(Words(list), "THE EIGHTH");
  EXPECT_EQ(Ranges(list), "0:0 10:6");
  // The spoken word keeps a mark that its source was written in capitals.
  EXPECT_TRUE(list.back()->fFlags & SLToken::kAllCaps);

  auto fourteen = MakeToken("XIV", SLToken::kRoman, 0, kAt);
  OwnedList plain;
  fPronouncer->PronounceRoman(fourteen.get(), ObRangeMake(0, 3), 14, plain, 0, 0);
  EXPECT_EQ(Words(plain), "FOURTEEN");
  EXPECT_EQ(Ranges(plain), "10:3");
  // The numeral keeps its own text and range: callers still read them.
  EXPECT_EQ(SLTestText(fourteen.get()), "XIV");
  EXPECT_EQ(SLTestText(token.get()), "VIIIth");
  EXPECT_EQ(fourteen->fLocation, kAt);
  EXPECT_EQ(fourteen->fLength, 3);
}

struct FractionCase {
  const char* text;
  // Set when a whole number comes before the fraction. The test turns it into kWantAltPron, which
  // changes ONE HALF into AND A HALF.
  bool afterNumber;
  const char* words;
};

TEST_F(NumberDetails, Fractions) {
  // A character that is no fraction, such as "x", adds nothing to the list, so a caller gets an
  // empty result and not a literal.
  const FractionCase cases[] = {
      {"\u00BD", false, "ONE HALF"},
      {"\u00BD", true, "AND A HALF"},
      {"\u00BE", true, "AND THREE QUARTERS"},
      {"x", false, ""},
  };
  for (const FractionCase& c : cases) {
    // The cast gives both branches of the conditional the same unsigned type.
    auto token = MakeToken(c.text, SLToken::kFraction, c.afterNumber ? (unsigned)SLToken::kWantAltPron : 0u, kAt);
    OwnedList list;
    fPronouncer->PronounceFraction(token.get(), list);
    EXPECT_EQ(Words(list), c.words) << c.text;
  }
}

struct MoneyCase {
  // Key for the Symbol lookup, not the sign as written; the sign token in the test is "$" for each
  // currency.
  const char* currency;  // key
  const char* amount;
  // When set, the last character of the amount is the magnitude letter and is kept out of the
  // number.
  const char* magnitude;  // key or nullptr
  const char* words;
};

TEST_F(NumberDetails, Money) {
  // Two fraction digits are read as the sub-unit, but the single one in "5.5" gives POINT FIVE. A
  // zero part is left out: "0.50" has no dollars and "5.00" no cents. Each unit agrees with its
  // own amount, so "1.01" has both in the singular.
  const MoneyCase cases[] = {
      {"$$", "5.25", nullptr, "FIVE DOLLARS AND TWENTY FIVE CENTS"},
      {"$$", "1,000.05", nullptr, "ONE THOUSAND DOLLARS AND FIVE CENTS"},
      {"$$", "1.01", nullptr, "ONE DOLLAR AND ONE CENT"},
      {"$$", "0.50", nullptr, "FIFTY CENTS"},
      {"$$", "5.00", nullptr, "FIVE DOLLARS"},
      {"$$", "1.00", nullptr, "ONE DOLLAR"},
      {"$$", "5.5", nullptr, "FIVE POINT FIVE DOLLARS"},
      {"$$", "5M", "+M", "FIVE MILLION DOLLARS"},
      {"$\u00A3", "3.50", nullptr, "THREE POUNDS AND FIFTY PENCE"},
      {"$\u00A5", "1000", nullptr, "ONE THOUSAND YEN"},
  };
  for (const MoneyCase& c : cases) {
    SCOPED_TRACE(c.amount);
    // The sign sits at 9, directly before the amount at kAt.
    auto sign = MakeToken("$", SLToken::kPunct, 0, 9);
    auto amount = MakeToken(c.amount, SLToken::kNumeric, 0, kAt);
    SLDissecter dissecter(fPronouncer.get());
    SLDissecter::NumInfo info;
    // For "5M" this is 2 - 1 = 1, so the dissecter sees just the "5".
    long numberLength = c.magnitude ? amount->TextLength() - 1 : amount->TextLength();
    dissecter.DissectNumber(amount.get(), ObRangeMake(0, numberLength), &info);
    OwnedList list;
    // The magnitude range is a source position, kAt + 1 = 11 for "5M", unlike the token offsets
    // given to DissectNumber.
    fPronouncer->PronounceMoney(fPronouncer->Symbol(c.currency), sign.get(), amount.get(), info,
                                c.magnitude ? fPronouncer->Symbol(c.magnitude) : nullptr,
                                ObRangeMake(kAt + numberLength, 1), kSLCapMixed, list);
    EXPECT_EQ(Words(list), c.words);
  }
}

TEST_F(NumberDetails, MoneyRanges) {
  auto sign = MakeToken("$", SLToken::kPunct, 0, 9);
  auto amount = MakeToken("5.25", SLToken::kNumeric, 0, kAt);
  SLDissecter dissecter(fPronouncer.get());
  SLDissecter::NumInfo info;
  dissecter.DissectNumber(amount.get(), ObRangeMake(0, 4), &info);
  OwnedList list;
  fPronouncer->PronounceMoney(fPronouncer->Symbol("$$"), sign.get(), amount.get(), info, nullptr, ObRangeMake(0, 0),
                              kSLCapMixed, list);
  // The unit stands at the sign; the sub-unit, after a main unit, at no characters.
  EXPECT_EQ(Ranges(list), "10:1 9:1 11:1 12:1 13:1 0:0");
  // The token holds a plural and a singular form. Words shows the first one, which is why the
  // Money cases expect CENTS.
  EXPECT_EQ(Utf8(list.back()), "CENTS|CENT");
}

struct RangeCase {
  const char* text;
  Reader reader;
  // An offset into the token's text, which may be negative or past the end.
  long location;
  long length;
  const char* words;
};

// Ranges that reach outside the text are cut to it, never read past it.
TEST_F(NumberDetails, RangesAreClippedToTheText) {
  // Clipping keeps the overlap: -3 with length 4 ends at offset 0 and leaves "1", and 2 with
  // length 4 in "1950" leaves "50". When nothing is left, PronounceInteger says ZERO but
  // PronounceDigits says nothing. A year cut to three digits is read as an ordinary number.
  const RangeCase cases[] = {
      {"12", kInteger, 1, 5, "TWO"},        {"12", kInteger, -3, 4, "ONE"},
      {"12", kInteger, 7, 2, "ZERO"},       {"12", kDigits, 0, 0, ""},
      {"12", kDigits, 1, 9, "TWO"},         {"195", kYear, 0, 4, "ONE HUNDRED NINETY FIVE"},
      {"1950", kYear, 2, 4, "FIFTY"},
  };
  for (const RangeCase& c : cases) {
    // Several rows share the text "12", so the trace adds the location to tell them apart.
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.location));
    auto token = MakeToken(c.text, SLToken::kNumeric, 0, kAt);
    OwnedList list;
    ObRange range = ObRangeMake(c.location, c.length);
    // There is no branch for kNumber, so a row with that reader would leave the list empty.
    if (c.reader == kInteger) fPronouncer->PronounceInteger(token.get(), range, list, 0, 0);
    if (c.reader == kDigits) fPronouncer->PronounceDigits(token.get(), range, list, 0, 0);
    if (c.reader == kYear) fPronouncer->PronounceYear(token.get(), list, range, 0, 0);
    EXPECT_EQ(Words(list), c.words);
  }
}

}  // namespace
