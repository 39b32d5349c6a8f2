// Dates, times and measures: the words and pieces each reader appends.
#include <gtest/gtest.h>

#include "PronouncerTestSupport.h"
#include "SLBnd.h"
#include "SLDissecter.h"
#include "SLPronouncerImpl.h"

namespace {

// Every test token starts here and not at zero, so a reader that reports token offsets instead of
// source positions fails the range checks.
const long kAt = 10;

// Picks the dissecter and reader pair that Read runs. The token type plays no part in the choice.
enum Kind { kDate, kTime, kElapsed, kPair, kDimensions, kLegal, kGeo, kDotted, kPhone };

struct MeasureCase {
  Kind kind;
  const char* text;
  unsigned int flags;
  const char* words;
  // One "location:length" pair per word, in spoken order. Length 0 marks a further word for
  // characters that an earlier word already covers, as CODE in "+44".
  const char* ranges;  // nullptr: not checked
};

const unsigned kAlt = SLToken::kWantAltPron;

// Spoken order can differ from text order: "2004-12-25" starts at 15 with the month and returns to
// 10 for the year. Zero minutes are dropped before a meridiem ("5:00pm") but spoken when seconds
// follow ("12:00:30pm") or no meridiem does ("17:00"). A large field turns DOT into POINT even
// with kAlt, as in "10.1.1000".
const MeasureCase kCases[] = {
    {kDate, "12/25/2004", kAlt, "DECEMBER TWENTY FIFTH TWO THOUSAND FOUR", "10:2 13:1 14:1 16:1 17:1 19:1"},
    {kDate, "2004-12-25", 0, "DECEMBER TWENTY FIFTH TWO THOUSAND FOUR", "15:2 18:1 19:1 10:1 11:1 13:1"},
    {kDate, "05/06/2004", kAlt, "MAY SIXTH TWO THOUSAND FOUR", "10:2 14:1 16:1 17:1 19:1"},
    {kDate, "05/06/04", kAlt, "MAY SIXTH OH FOUR", "10:2 14:1 16:1 17:1"},
    {kTime, "5pm", 0, "FIVE P.M.", "10:1 11:2"},
    {kTime, "5:00pm", 0, "FIVE P.M.", "10:1 14:2"},
    {kTime, "5:30pm", 0, "FIVE THIRTY P.M.", "10:1 12:2 14:2"},
    {kTime, "5:05", 0, "FIVE OH FIVE", "10:1 12:1 13:1"},
    {kTime, "17:00", 0, "SEVENTEEN ZERO ZERO", "10:2 13:1 14:1"},
    {kTime, "09:15", 0, "ZERO NINE FIFTEEN", "10:1 11:1 13:2"},
    {kTime, "12:00am", 0, "TWELVE A.M.", "10:2 15:2"},
    {kTime, "12:00:30pm", 0, "TWELVE ZERO ZERO THIRTY P.M.", "10:2 13:1 14:1 16:2 18:2"},
    {kTime, "7:45:00pm", 0, "SEVEN FORTY FIVE P.M.", "10:1 12:1 13:1 17:2"},
    {kElapsed, "1:05:30.25", 0, "ONE OH FIVE THIRTY POINT TWO FIVE", "10:1 12:1 13:1 15:2 17:1 18:1 19:1"},
    {kElapsed, "0:30", 0, "ZERO THIRTY", "10:1 12:2"},
    {kPair, "3:2", 0, "THREE TWO", "10:1 12:1"},
    {kDimensions, "3x4x5", 0, "3 BY 4 BY 5", "10:1 11:1 12:1 13:1 14:1"},
    {kDimensions, "", 0, "", ""},
    {kLegal, "401(k)", 0, "401 k", "10:3 14:1"},
    {kLegal, "501(c)(3)", 0, "501 c 3", "10:3 14:1 17:1"},
    {kLegal, "12(b", 0, "12 b", "10:2 13:1"},
    {kGeo, "40\u00B026\u203246\u2033", 0, "40 DEGREES 26 MINUTES 46 SECONDS", "10:2 12:1 13:2 15:1 16:2 18:1"},
    {kGeo, "1\u00B01\u20321\u2033", 0, "1 DEGREE 1 MINUTE 1 SECOND", "10:1 11:1 12:1 13:1 14:1 15:1"},
    {kGeo, "0\u00B030\u2032", 0, "0 DEGREES 30 MINUTES", "10:1 11:1 12:2 14:1"},
    {kGeo, "1\u00B030\u2032", 0, "1 DEGREE 30 MINUTES", "10:1 11:1 12:2 14:1"},
    {kGeo, "5\u20321\u2033", kAlt | SLToken::kHasApostrophes, "5 FEET 1 INCH", "10:1 11:1 12:1 13:1"},
    {kDotted, "192.168.1.1", kAlt, "192 DOT 168 DOT 1 DOT 1", "10:3 13:1 14:3 17:1 18:1 19:1 20:1"},
    {kDotted, "1.2.3", 0, "1 POINT 2 POINT 3", "10:1 11:1 12:1 13:1 14:1"},
    {kDotted, "10.1.1000", kAlt, "10 POINT 1 POINT 1000", "10:2 12:1 13:1 14:1 15:4"},
    {kPhone, "1-800-555-1212", 0, "ONE EIGHT HUNDRED FIVE FIVE FIVE ONE TWO ONE TWO",
     "10:1 12:1 13:2 16:1 17:1 18:1 20:1 21:1 22:1 23:1"},
    {kPhone, "800-555-1212", 0, "EIGHT HUNDRED FIVE FIVE FIVE ONE TWO ONE TWO", "10:1 11:2 14:1 15:1 16:1 18:1 19:1 20:1 21:1"},
    {kPhone, "18005551212", 0, "ONE EIGHT HUNDRED FIVE FIVE FIVE ONE TWO ONE TWO", "10:1 11:1 12:2 14:1 15:1 16:1 17:1 18:1 19:1 20:1"},
    {kPhone, "555-8000", 0, "FIVE FIVE FIVE EIGHT ZERO ZERO ZERO", "10:1 11:1 12:1 14:1 15:1 16:1 17:1"},
    {kPhone, "+44", 0, "COUNTRY CODE FOUR FOUR", "10:1 10:0 11:1 12:1"},
    {kPhone, "1-800-FLOWERS", 0, "ONE EIGHT HUNDRED F L O DOUBLE U E R S", "10:1 12:1 13:2 16:1 17:1 18:1 19:1 19:0 20:1 21:1 22:1"},
    {kPhone, "", 0, "", ""},
};

class MeasureReading : public ::testing::TestWithParam<MeasureCase>, public PronouncerFixture {
protected:
  // Dissects the text where the reader needs a record, then lets the reader append to the list.
  // The source token is local and gone when the list is checked, so the appended tokens must not
  // depend on it.
  void Read(const MeasureCase& c, OwnedList& list) {
    auto token = MakeToken(c.text, SLToken::kNumeric, c.flags, kAt);
    SLDissecter dissecter(fPronouncer.get());
    switch (c.kind) {
      case kDate: {
        SLDissecter::DateInfo info;
        dissecter.DissectDate(token.get(), &info);
        fPronouncer->PronounceDate(token.get(), list, info);
        break;
      }
      case kTime:
      // Clock and elapsed times share one dissection and differ only in the reader that gets the
      // record.
      case kElapsed: {
        SLDissecter::TimeInfo info;
        dissecter.DissectTime(token.get(), &info);
        if (c.kind == kTime)
          fPronouncer->PronounceTime(token.get(), list, info);
        else
          fPronouncer->PronounceElapsedTime(token.get(), list, info);
        break;
      }
      // Pairs, dimensions, legal sections and phone numbers go to their readers as raw tokens,
      // with no record filled first.
      case kPair: fPronouncer->PronounceNumericPair(token.get(), list); break;
      case kDimensions: fPronouncer->PronounceDimensions(token.get(), list); break;
      case kLegal: fPronouncer->PronounceLegalSection(token.get(), list); break;
      case kGeo: {
        SLDissecter::GeoLocInfo info;
        dissecter.DissectGeoLoc(token.get(), &info);
        fPronouncer->PronounceGeoLoc(token.get(), list, info);
        break;
      }
      case kDotted: {
        SLDissecter::DottedNumberInfo info;
        dissecter.DissectDottedNumber(token.get(), &info);
        fPronouncer->PronounceDottedNumber(token.get(), list, info);
        break;
      }
      case kPhone: fPronouncer->PronouncePhoneNumber(token.get(), list); break;
    }
  }
};

TEST_P(MeasureReading, WordsAndRanges) {
  const MeasureCase& c = GetParam();
  SCOPED_TRACE(c.text);
  OwnedList list;
  Read(c, list);
  EXPECT_EQ(Words(list), c.words);
  if (c.ranges) {
    EXPECT_EQ(Ranges(list), c.ranges);
  }
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, MeasureReading, ::testing::ValuesIn(kCases));

// Derives from the parameterized fixture to reuse Read. The TEST_F tests below have no parameter,
// so they must not call GetParam.
class MeasureDetails : public MeasureReading {};

TEST_F(MeasureDetails, TimeBoundaries) {
  OwnedList list;
  // Read uses only the kind, text and flags, so the empty words and null ranges are placeholders.
  Read({kTime, "5:30pm", 0, "", nullptr}, list);
  // A clause break before the hour, a light one between the parts.
  EXPECT_EQ(Boundaries(list), "13 15 15");
  // The list keeps a boundary pending for whatever is appended next; after a time it is again the
  // clause break.
  EXPECT_EQ(list.fBoundary, 13);
}

TEST_F(MeasureDetails, PiecesCarryTheirFlags) {
  OwnedList legal;
  // The reader splits the text into typed pieces and does not spell it out: the number stays
  // numeric, the letter in brackets becomes a literal, and the brackets themselves yield no token.
  Read({kLegal, "401(k)", 0, "", nullptr}, legal);
  ASSERT_EQ(legal.size(), 2u);
  EXPECT_EQ(legal.front()->fType, SLToken::kNumeric);
  EXPECT_TRUE(legal.front()->fFlags & SLToken::kWantAltPron);
  EXPECT_EQ(legal.back()->fType, SLToken::kLTRL);

  OwnedList dotted;
  Read({kDotted, "192.168.1.1", kAlt, "", nullptr}, dotted);
  // Four fields and three DOT words make seven. ASSERT guards the iterator and back() uses that
  // follow.
  ASSERT_EQ(dotted.size(), 7u);
  auto it = dotted.begin();
  EXPECT_TRUE((*it)->fFlags & SLToken::kWantAltPron);  // three characters
  EXPECT_TRUE((*it)->fFlags & SLToken::kPartOfURL);
  ++it;
  EXPECT_EQ((*it)->fEmphasis, 2);  // DOT is de-accented
  EXPECT_EQ((*it)->fBoundary, SLBndEng::kSep5);
  EXPECT_EQ(dotted.back()->fEmphasis, 3);
  // The last field, "1", has a single character and so goes without the flag that "192" carries.
  EXPECT_FALSE(dotted.back()->fFlags & SLToken::kWantAltPron);
}

TEST_F(MeasureDetails, PhoneNumberBoundaries) {
  OwnedList list;
  Read({kPhone, "1-800-555-1212", 0, "", nullptr}, list);
  // Digits are joined; the dashes make light pauses.
  EXPECT_EQ(Boundaries(list), "14 15 1 15 1 1 15 1 1 1");
  EXPECT_EQ(list.fBoundary, SLBndEng::kSep4);
}

TEST_F(MeasureDetails, MonthOutOfRangeSaysNoMonth) {
  // Month 13 has no name, so the reader leaves that word out and still says the day and the year.
  auto token = MakeToken("2004-13-05", SLToken::kDate, 0, kAt);
  SLDissecter dissecter(fPronouncer.get());
  SLDissecter::DateInfo info;
  dissecter.DissectDate(token.get(), &info);
  OwnedList list;
  fPronouncer->PronounceDate(token.get(), list, info);
  EXPECT_EQ(Words(list), "FIFTH TWO THOUSAND FOUR");
}

TEST_F(MeasureDetails, MakePluralUnitMergesReadings) {
  OwnedList feet;
  // The plural request yields one token with two readings, not two tokens: the plural for use as a
  // noun, then the singular for use as an adjective, as in "a six foot wall".
  fPronouncer->AppendUnit(fPronouncer->SymbolByKey(225), feet, true, ObRangeMake(0, 1));
  ASSERT_EQ(feet.size(), 1u);
  SLToken* t = feet.front();
  EXPECT_EQ(Utf8(t), "FEET|FOOT");
  // ASSERT protects the two indexed accesses below.
  ASSERT_EQ(t->fHomograph.size(), 2u);
  EXPECT_EQ(t->fHomograph[0]->fPOS, SLPOSEng::kNounMask);
  EXPECT_EQ(t->fHomograph[1]->fPOS, SLPOSEng::kAdjMask);
  for (SLHomograph* h : t->fHomograph) EXPECT_TRUE(h->fTags.find(SLTag::kCommonCountable));

  OwnedList hertz;
  fPronouncer->AppendUnit(fPronouncer->Symbol("#HZ"), hertz, true, ObRangeMake(0, 2));
  // No bar and no second form appear here, as the plural of this unit reads the same as its
  // singular.
  EXPECT_EQ(Utf8(hertz.front()), "HERTZ");
}

}  // namespace
