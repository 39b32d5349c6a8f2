// The dissecter's records for the number-like shapes the scanner hands on.
#include <gtest/gtest.h>

#include <memory>

#include "SLDissecter.h"
#include "SLToken.h"

namespace {

// Ranges expected in this file are offsets into this token's own text, counted in characters and
// not in UTF-8 bytes. The tests hand the dissecter a raw pointer, so the returned owner has to
// stay in scope for the call.
std::unique_ptr<SLToken> Token(const char* utf8, unsigned int flags = 0) {
  auto token = std::make_unique<SLToken>(SLToken::kNumeric, flags);
  token->SetText(utf8);
  return token;
}

// Both checks are EXPECT, so a wrong location still lets the length be compared and shown.
void ExpectRange(ObRange range, long location, long length) {
  EXPECT_EQ(range.location, location);
  EXPECT_EQ(range.length, length);
}

class DissecterTest : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture for each test, so no dissecter state passes from one test to
  // the next.
  SLDissecter fDissecter{nullptr};  // the English separators and order
};

TEST_F(DissecterTest, NumberWithSeparatorsAndFraction) {
  auto t = Token("1,234.50");
  SLDissecter::NumInfo info;
  fDissecter.DissectNumber(t.get(), ObRangeMake(0, 8), &info);
  EXPECT_TRUE(info.fHasThousandsSeparators);
  // The integer range includes the comma, 0 to 4 in "1,234.50", while the value skips it and gives
  // 1234. The fraction starts at 6, just past the point.
  ExpectRange(info.fIntegerPart, 0, 5);
  EXPECT_EQ(info.fIntegerValue, 1234u);
  ExpectRange(info.fFractionPart, 6, 2);
  EXPECT_TRUE(info.fFractionNonZero);
  EXPECT_FALSE(info.fFractionIsOne);
  EXPECT_FALSE(info.fIsOne);
  // A part that is missing comes back as the empty range 0, 0.
  ExpectRange(info.fExponentPart, 0, 0);
}

struct NumberCase {
  const char* text;
  // True when the whole number equals one: "1.0" and the unfinished "1e" qualify, "1.5" and "1e5"
  // do not.
  bool isOne;
  // Looks at the fraction digits as a plain number, so both ".1" and "0.01" count as one.
  bool fractionIsOne;
  // Holds at most seven digits' worth in these cases: "12345678" gives 1234567, with the eighth
  // digit left out.
  unsigned long value;
  // Counts zeros in the integer part. A lone "0" counts as one, "007" as two, and ".1" has none.
  int leadingZeros;
};

TEST_F(DissecterTest, NumberValues) {
  const NumberCase cases[] = {
      {"1.0", true, false, 1, 0},   {"1.5", false, false, 1, 0},       {"1e5", false, false, 1, 0},
      {"0", false, false, 0, 1},    {"1e", true, false, 1, 0},         {"0.01", false, true, 0, 1},
      {".1", false, true, 0, 0},    {"12345678", false, false, 1234567, 0}, {"007", false, false, 7, 2},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto t = Token(c.text);
    SLDissecter::NumInfo info;
    fDissecter.DissectNumber(t.get(), ObRangeMake(0, t->TextLength()), &info);
    EXPECT_EQ(info.fIsOne, c.isOne);
    EXPECT_EQ(info.fFractionIsOne, c.fractionIsOne);
    EXPECT_EQ(info.fIntegerValue, c.value);
    EXPECT_EQ(info.fLeadingZeros, c.leadingZeros);
  }
}

TEST_F(DissecterTest, ExponentAndSubrange) {
  auto t = Token("$2.5e-3");
  SLDissecter::NumInfo info;
  // The range leaves out the "$", yet the results are still offsets into the whole token: the
  // integer part is at 1, not 0. The exponent part takes in the minus sign but not the "e", hence
  // 5, 2.
  fDissecter.DissectNumber(t.get(), ObRangeMake(1, 6), &info);
  ExpectRange(info.fIntegerPart, 1, 1);
  ExpectRange(info.fFractionPart, 3, 1);
  ExpectRange(info.fExponentPart, 5, 2);
}

TEST_F(DissecterTest, Units) {
  // One record serves both units, so the second call has to clear the dash flag that "5-foot" set.
  SLDissecter::UnitInfo info;
  auto foot = Token("5-foot");
  fDissecter.DissectUnit(foot.get(), &info);
  // The dash at offset 1 belongs to neither the number nor the unit.
  ExpectRange(info.fUnitPart, 2, 4);
  EXPECT_TRUE(info.fDashBeforeUnit);
  ExpectRange(info.fNumberPart, 0, 1);

  auto square = Token("5m\u00B2");
  fDissecter.DissectUnit(square.get(), &info);
  ExpectRange(info.fUnitPart, 1, 2);
  EXPECT_FALSE(info.fDashBeforeUnit);
  ExpectRange(info.fNumberPart, 0, 1);
}

TEST_F(DissecterTest, RomanNumerals) {
  auto t = Token("XIVth");
  // The dash flag starts as true to show that DissectRoman leaves this field alone; a caller must
  // set it beforehand.
  SLDissecter::UnitInfo info = {true, {0, 0}, {0, 0}};
  fDissecter.DissectRoman(t.get(), &info);
  ExpectRange(info.fNumberPart, 0, 3);
  ExpectRange(info.fUnitPart, 3, 2);
  EXPECT_TRUE(info.fDashBeforeUnit);  // left as the caller had it

  // XIV is 10 - 1 + 5 = 14 and MCMXCIX is 1000 + 900 + 90 + 9 = 1999. The purely additive IIII is
  // accepted as 4, case does not matter, and an empty text is zero.
  const std::pair<const char*, unsigned> values[] = {{"XIV", 14}, {"MCMXCIX", 1999}, {"IIII", 4}, {"xiv", 14}, {"", 0}};
  for (const auto& [text, value] : values) {
    auto r = Token(text);
    EXPECT_EQ(fDissecter.EvaluateRoman(r.get(), ObRangeMake(0, r->TextLength())), value) << text;
  }
}

TEST_F(DissecterTest, Times) {
  SLDissecter::TimeInfo info;
  auto full = Token("12:30:15.5pm");
  fDissecter.DissectTime(full.get(), &info);
  EXPECT_EQ(info.fHour, 12);
  EXPECT_EQ(info.fMinute, 30);
  EXPECT_EQ(info.fSecond, 15);
  ExpectRange(info.fFractionPart, 9, 1);
  EXPECT_EQ(info.fMeridiem, 'P');
  ExpectRange(info.fMeridiemPart, 10, 2);

  auto bare = Token("9AM");
  // The record still holds the minutes of the previous text at 3, 2, so the empty minute range
  // shows that each field is reset.
  fDissecter.DissectTime(bare.get(), &info);
  EXPECT_EQ(info.fHour, 9);
  EXPECT_EQ(info.fMeridiem, 'A');
  ExpectRange(info.fMeridiemPart, 1, 2);
  ExpectRange(info.fMinutePart, 0, 0);

  // One meridiem letter at the end covers that letter only.
  auto letter = Token("9:45A");
  fDissecter.DissectTime(letter.get(), &info);
  EXPECT_EQ(info.fMeridiem, 'A');
  ExpectRange(info.fMeridiemPart, 4, 1);

  // A point also separates hour from minutes. With no meridiem the field holds a blank, not a zero
  // character.
  auto dotted = Token("9.05");
  fDissecter.DissectTime(dotted.get(), &info);
  EXPECT_EQ(info.fMinute, 5);
  EXPECT_EQ(info.fMeridiem, ' ');

  // A text cut short stops at its end instead of reading past it.
  auto cut = Token("9:");
  // The previous text left minute 5 in the record, so 0 here also proves the reset.
  fDissecter.DissectTime(cut.get(), &info);
  EXPECT_EQ(info.fMinute, 0);
}

TEST_F(DissecterTest, Dates) {
  SLDissecter::DateInfo info;
  auto iso = Token("2004-05-06");
  fDissecter.DissectDate(iso.get(), &info);
  EXPECT_TRUE(info.fYearValid);
  EXPECT_EQ(info.fYear, 2004);
  EXPECT_EQ(info.fMonth, 5);
  EXPECT_EQ(info.fDay, 6);

  // Month-first texts are passed with kWantAltPron, the year-first one above without it.
  auto us = Token("05/06/2004", SLToken::kWantAltPron);
  fDissecter.DissectDate(us.get(), &info);
  EXPECT_EQ(info.fMonth, 5);
  EXPECT_EQ(info.fDay, 6);
  EXPECT_EQ(info.fYear, 2004);
  ExpectRange(info.fYearPart, 6, 4);
  ExpectRange(info.fMonthPart, 0, 2);

  // A year this far off is reported through fYearValid, so callers must check that flag before
  // they use fYear.
  auto far = Token("05/06/3004", SLToken::kWantAltPron);
  fDissecter.DissectDate(far.get(), &info);
  EXPECT_FALSE(info.fYearValid);
}

TEST_F(DissecterTest, GeoLocations) {
  SLDissecter::GeoLocInfo info;
  auto geo = Token("40\u00B026\u203246\u2033N");
  fDissecter.DissectGeoLoc(geo.get(), &info);
  ExpectRange(info.fDegrees, 0, 2);
  ExpectRange(info.fDegreesSymbol, 2, 1);
  ExpectRange(info.fMinutes, 3, 2);
  ExpectRange(info.fSeconds, 6, 2);
  // The range covers two characters, the seconds sign at 8 and the compass letter N at 9.
  ExpectRange(info.fSecondsSymbol, 8, 2);
  EXPECT_FALSE(info.fDegreesIsOne);

  auto feet = Token("5\u2032 1\u2033", SLToken::kWantAltPron | SLToken::kHasApostrophes);
  fDissecter.DissectGeoLoc(feet.get(), &info);
  // The text opens with minutes, so the degrees stay empty instead of taking the 5.
  ExpectRange(info.fDegrees, 0, 0);
  ExpectRange(info.fMinutes, 0, 1);
  ExpectRange(info.fMinutesSymbol, 1, 1);  // the blank is not counted
  ExpectRange(info.fSeconds, 3, 1);
  EXPECT_TRUE(info.fSecondsIsOne);

  auto degreesOnly = Token("1\u00B0");
  fDissecter.DissectGeoLoc(degreesOnly.get(), &info);
  EXPECT_TRUE(info.fDegreesIsOne);
  ExpectRange(info.fMinutes, 0, 0);
}

TEST_F(DissecterTest, DottedNumbers) {
  // One large field anywhere marks the whole number. 192 is not large and 300 is, so the limit
  // lies between them.
  const std::pair<const char*, bool> cases[] = {{"192.168.1.1", false}, {"1.2.300", true}, {"1.2.1000", true}};
  for (const auto& [text, large] : cases) {
    auto t = Token(text);
    SLDissecter::DottedNumberInfo info;
    fDissecter.DissectDottedNumber(t.get(), &info);
    EXPECT_EQ(info.fHasLargeField, large) << text;
  }
  auto address = Token("192.168.1.1");
  SLDissecter::DottedNumberInfo info;
  fDissecter.DissectDottedNumber(address.get(), &info);
  // ASSERT stops the test here, since the lines below index into the vector.
  ASSERT_EQ(info.fFields.size(), 4u);
  ExpectRange(info.fFields[1], 4, 3);
  ExpectRange(info.fFields[3], 10, 1);
}

TEST_F(DissecterTest, NumericBullets) {
  SLDissecter::NumericBulletInfo info;
  auto bullet = Token("  \u2022 3. Word");
  fDissecter.DissectNumericBullet(bullet.get(), &info);
  ExpectRange(info.fIndent, 0, 2);
  ExpectRange(info.fSymbol, 2, 1);
  ExpectRange(info.fNumber, 4, 1);
  // The rest starts at the point after the 3 and runs to the end: ". Word" is six characters.
  ExpectRange(info.fRest, 5, 6);
  EXPECT_FALSE(info.fHasDecimal);

  auto decimal = Token("1.5 next");
  fDissecter.DissectNumericBullet(decimal.get(), &info);
  ExpectRange(info.fNumber, 0, 3);
  // The point counts as a decimal here because a digit follows it; in "3. Word" a blank does.
  EXPECT_TRUE(info.fHasDecimal);
}

}  // namespace
