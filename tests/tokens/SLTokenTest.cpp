/*
 * Checks tokens through their life: text is decoded to UTF-16 with a terminator, ranges are joined
 * and cut together with the source position, and readings are narrowed by part of speech and tags.
 * Also covered are the tag set with its fixed room and the list that hands a pending boundary and
 * emphasis to its next token. A token owns its readings and cached string, whereas a list only
 * points to its tokens, so the tests keep those in smart pointers. A list tied to a pool must end
 * before the pool does.
 */
#include "SLToken.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObString.h"
#include "SLBnd.h"
#include "SLClient.h"
#include "SLTestTokens.h"
#include "SLTokenPool.h"

namespace {

using Units = std::vector<unsigned short>;

TEST(SLToken, NewTokenHasDefaults) {
  SLToken t(SLToken::kPunct, SLToken::kWhiteSpaceAfter);
  EXPECT_EQ(t.fType, SLToken::kPunct);
  EXPECT_EQ(t.fFlags, (unsigned)SLToken::kWhiteSpaceAfter);
  EXPECT_EQ(t.fBoundary, 0);
  EXPECT_EQ(t.fEmphasis, 0);
  EXPECT_EQ(t.fClassified, 0);
  EXPECT_EQ(t.fApostrophes, 0);
  EXPECT_EQ(t.fInitialCaps, 0);
  EXPECT_EQ(t.fTupleGroup, ' ');
  EXPECT_EQ(t.fTuplePOS, 0xFF);
  EXPECT_STREQ(t.fDict, "(None)");
  EXPECT_EQ(t.fLocation, 0);
  EXPECT_EQ(t.fLength, 0);
  EXPECT_EQ(t.fString, nullptr);
  EXPECT_TRUE(t.fText.empty());
  EXPECT_TRUE(t.fHomograph.empty());
  EXPECT_EQ(t.TextLength(), 0);
  // A new token has no terminator in fText, while SetText("") leaves one. Text() hides the
  // difference and still points at a 0.
  EXPECT_EQ(t.Text()[0], 0);
}

struct Utf8Case {
  const char* name;
  // In these literals a \x escape takes up all hex digits that follow, so a letter right after a
  // bad byte must not be one of a to f; the cases use z.
  const char* utf8;
  Units units;  // without the terminator
};

class SetTextTest : public ::testing::TestWithParam<Utf8Case> {};

// Two cases by hand: F0 9F 98 80 is U+1F600, above 0xFFFF, and splits into 0xD83D and 0xDE00. C3
// 28 keeps 3 from the lead byte and 0x28 from the second, 3 * 64 + 40 = 232, which is 0xE8. A cut
// sequence gives one U+FFFD for all its bytes, not one each.
TEST_P(SetTextTest, DecodesToUtf16WithTerminator) {
  SLToken t(SLToken::kAlpha, 0);
  t.SetText(GetParam().utf8);
  Units expected = GetParam().units;
  expected.push_back(0);
  EXPECT_EQ(t.fText, expected);
}

// Bad bytes and cut sequences become U+FFFD; decoding stops at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetTextTest,
    ::testing::Values(
        Utf8Case{"Empty", "", {}},
        Utf8Case{"Ascii", "abc", {'a', 'b', 'c'}},
        Utf8Case{"TwoByte", "caf\xC3\xA9", {'c', 'a', 'f', 0xE9}},
        Utf8Case{"ThreeByte", "\xE2\x80\xB2", {0x2032}},
        Utf8Case{"FourByteIsSurrogatePair", "\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},
        Utf8Case{"LoneContinuation", "a\x80z", {'a', 0xFFFD, 'z'}},
        Utf8Case{"ByteF8", "\xF8z", {0xFFFD, 'z'}},
        Utf8Case{"CutByNul", "a\xE2\x80", {'a', 0xFFFD}},
        Utf8Case{"CutFourByte", "\xF0\x9F", {0xFFFD}},
        Utf8Case{"BeyondUnicode", "\xF7\xBF\xBF\xBF", {0xFFFD}},
        // Continuation bytes are taken as they come, overlong forms included...
        Utf8Case{"UncheckedContinuation", "\xC3\x28z", {0xE8, 'z'}},
        Utf8Case{"OverlongSlash", "\xC0\xAF", {'/'}},
        // ...except that none may end the text early with a 0 inside it.
        Utf8Case{"OverlongNulTwoBytes", "a\xC0\x80z", {'a', 0xFFFD, 'z'}},
        Utf8Case{"OverlongNulFourBytes", "\xF0\x80\x80\x80z", {0xFFFD, 'z'}}),
    [](const ::testing::TestParamInfo<Utf8Case>& p) { return std::string(p.param.name); });

TEST(SLToken, SetTextReleasesCachedText) {
  SLTestTokenPtr t(SLTestMakeToken("old"));
  // SLTokenGetText caches its string in the token, and SetText releases it, so before must not be
  // used past that call.
  ObString before = SLTokenGetText(t.get());
  ASSERT_EQ(ObStringGetLength(before), 3);
  t->SetText("newer");
  EXPECT_EQ(t->fString, nullptr);
  EXPECT_EQ(ObStringGetLength(SLTokenGetText(t.get())), 5);
}

TEST(SLToken, SetTypeClearsLookupAndReadingsButKeepsText) {
  SLTestTokenPtr t(SLTestMakeToken("word", SLToken::kAlpha, 0, 4,
                                   SLToken::kHasLookup | SLToken::kAllCaps));
  SLTestAddHomograph(t.get(), "Word w ER d");
  // Readings and the lookup mark depend on the type, so both go; AllCaps describes the letters and
  // stays.
  t->SetType(SLToken::kNumeric);
  EXPECT_EQ(t->fType, SLToken::kNumeric);
  EXPECT_EQ(t->fFlags, (unsigned)SLToken::kAllCaps);
  EXPECT_TRUE(t->fHomograph.empty());
  EXPECT_EQ(SLTestText(t.get()), "word");
}

TEST(SLToken, AppendTokenExtendsAdjacentRangeOnly) {
  struct Case {
    long otherLocation;
    long expectedLength;
  } cases[] = {{3, 5}, {4, 3}, {0, 3}};
  // The first token covers 0 to 3. Only a second one starting at 3 extends it, to 3 + 2 = 5; after
  // a gap at 4 or from 0 the length stays 3, while the text is joined in each case.
  for (const Case& c : cases) {
    // WhiteSpaceAfter is set here and missing in the appended token, so it has to disappear; the
    // AllCaps of the appended token must not be taken over.
    SLTestTokenPtr t(SLTestMakeToken("abc", SLToken::kAlpha, 0, 3, SLToken::kWhiteSpaceAfter));
    SLTestTokenPtr other(SLTestMakeToken("de", SLToken::kAlpha, c.otherLocation, 2,
                                         SLToken::kHasUnits | SLToken::kAllCaps));
    t->AppendToken(other.get());
    EXPECT_EQ(SLTestText(t.get()), "abcde");
    EXPECT_EQ(t->fText.back(), 0);
    EXPECT_EQ(t->fLocation, 0);
    EXPECT_EQ(t->fLength, c.expectedLength) << "other at " << c.otherLocation;
    // WhiteSpaceAfter and HasUnits come from the appended token; other flags stay.
    EXPECT_EQ(t->fFlags, (unsigned)SLToken::kHasUnits);
  }
}

TEST(SLToken, AppendTokenToFreshToken) {
  SLToken t(SLToken::kAlpha, 0);
  SLTestTokenPtr other(SLTestMakeToken("xy", SLToken::kAlpha, 0, 2));
  t.AppendToken(other.get());
  EXPECT_EQ(t.fText, (Units{'x', 'y', 0}));
  // The new token ends at 0 + 0, where the other starts, so it counts as adjacent and takes over
  // the length 2.
  EXPECT_EQ(t.fLength, 2);
}

// A token appended to itself doubles its text (read before it grows) and,
// not starting where it ends, keeps its range.
TEST(SLToken, AppendTokenToItself) {
  struct Case {
    const char* text;
    long length;
    const char* doubled;
    long lengthAfter;
  } cases[] = {{"ab", 2, "abab", 2}, {"", 0, "", 0}, {"long enough to move the buffer", 30,
                                                       "long enough to move the bufferlong enough to move the buffer", 30}};
  for (const Case& c : cases) {
    SLTestTokenPtr t(SLTestMakeToken(c.text, SLToken::kAlpha, 5, c.length));
    // Asks for a buffer without spare room, so that growing has to move it and a pointer into the
    // old text would show.
    t->fText.shrink_to_fit();
    t->AppendToken(t.get());
    EXPECT_EQ(SLTestText(t.get()), c.doubled);
    EXPECT_EQ(t->fText.back(), 0);
    EXPECT_EQ(t->fLocation, 5);
    EXPECT_EQ(t->fLength, c.lengthAfter) << c.text;
  }
}

TEST(SLToken, TransferTokenRangeSplitsText) {
  SLTestTokenPtr source(SLTestMakeToken("abcdef", SLToken::kAlpha, 10, 6));
  SLToken part(SLToken::kAlpha, 0);
  // The range counts from the start of the source's text: start 2 at location 10 gives 12. The
  // source closes the gap, keeps location 10 and loses 3 of its length 6.
  part.TransferTokenRange(source.get(), ObRangeMake(2, 3));
  EXPECT_EQ(SLTestText(&part), "cde");
  EXPECT_EQ(part.fText.back(), 0);
  EXPECT_EQ(part.fLocation, 12);
  EXPECT_EQ(part.fLength, 3);
  EXPECT_EQ(SLTestText(source.get()), "abf");
  EXPECT_EQ(source->fText.back(), 0);
  EXPECT_EQ(source->fLocation, 10);
  EXPECT_EQ(source->fLength, 3);
}

TEST(SLToken, SetTokenRangeOfItsOwnTextAndOverALongerOne) {
  SLTestTokenPtr t(SLTestMakeToken("abcdef", SLToken::kAlpha, 10, 6));
  // Source and target are one token, so the wanted units must survive the rewriting of the text.
  t->SetTokenRange(t.get(), ObRangeMake(1, 3));
  EXPECT_EQ(SLTestText(t.get()), "bcd");
  EXPECT_EQ(t->fText.size(), 4u);
  EXPECT_EQ(t->fLocation, 11);
  SLTestTokenPtr source(SLTestMakeToken("xy", SLToken::kAlpha, 0, 2));
  t->SetTokenRange(source.get(), ObRangeMake(0, 2));  // a shorter text leaves nothing of the longer
  EXPECT_EQ(SLTestText(t.get()), "xy");
  EXPECT_EQ(t->fText.size(), 3u);
}

TEST(SLToken, RangesBeyondTheTextAreClamped) {
  SLTestTokenPtr source(SLTestMakeToken("abc", SLToken::kAlpha, 0, 3));
  SLToken part(SLToken::kAlpha, 0);
  // From 1 only two units are left of three, so the length becomes 2 and not 100. The source is
  // only read.
  part.SetTokenRange(source.get(), ObRangeMake(1, 100));
  EXPECT_EQ(SLTestText(&part), "bc");
  EXPECT_EQ(part.fLength, 2);
  // This range ends at -3, before the text, and removes nothing; the next one starts at 2 and
  // takes only c.
  source->RemoveRange(ObRangeMake(-5, 2));
  EXPECT_EQ(SLTestText(source.get()), "abc");
  source->RemoveRange(ObRangeMake(2, 9));
  EXPECT_EQ(SLTestText(source.get()), "ab");
  EXPECT_EQ(source->fLength, 2);
}

// A lone capital counts as ! even without the AllCaps flag, but an empty text with fInitialCaps 1
// gives +. Without initial capitals a lowercase first letter gives -, unless CamelCase is set;
// digits and empty text give ?.
TEST(SLToken, Capitalization) {
  struct Case {
    const char* text;
    unsigned char initialCaps;
    unsigned flags;
    char expected;
  } cases[] = {
      {"I", 1, SLToken::kAllCaps, '!'},  // as classified: a lone capital
      {"I", 1, 0, '!'},
      {"Paris", 1, 0, '+'},
      {"", 1, 0, '+'},
      {"paris", 0, 0, '-'},
      {"42", 0, 0, '?'},
      {"", 0, 0, '?'},
      {"iWidget", 0, SLToken::kCamelCase, '?'},
      {"NASA", 4, SLToken::kAllCaps, '!'},
  };
  for (const Case& c : cases) {
    SLTestTokenPtr t(SLTestMakeToken(c.text, SLToken::kAlpha, 0, -1, c.flags));
    t->fInitialCaps = c.initialCaps;
    EXPECT_EQ((char)t->Capitalization(), c.expected) << c.text;
  }
}

TEST(SLToken, SetCapitalization) {
  struct Case {
    char value;
    unsigned flags;
    unsigned char initialCaps;
  } cases[] = {{'-', 0, 0}, {'+', 0, 1}, {'!', SLToken::kAllCaps, 0}, {'?', SLToken::kCamelCase, 0}};
  for (const Case& c : cases) {
    // The token starts with CamelCase, so the cases other than ? also show that the old state is
    // cleared.
    SLToken t(SLToken::kAlpha, SLToken::kCamelCase);
    t.SetCapitalization((SLTokenCapitalization)c.value);
    EXPECT_EQ(t.fFlags, c.flags) << c.value;
    EXPECT_EQ(t.fInitialCaps, c.initialCaps) << c.value;
  }
}

TEST(SLToken, ChooseHomographKeepsOnlyTheChosen) {
  SLTestTokenPtr t(SLTestMakeToken("read"));
  SLTestAddHomograph(t.get(), "Word r IY d");
  SLHomograph* past = SLTestAddHomograph(t.get(), "Word r EH d");
  t->ChooseHomograph(past);
  ASSERT_EQ(t->fHomograph.size(), 1u);
  EXPECT_EQ(t->fHomograph[0], past);

  // The token takes ownership of this reading, so the test does not delete it; past may not be
  // used after the next call.
  SLHomograph* outside = SLTestMakeHomograph("Word r EH d");
  t->ChooseHomograph(outside);  // not in the list: it replaces all readings
  ASSERT_EQ(t->fHomograph.size(), 1u);
  EXPECT_EQ(t->fHomograph[0], outside);
}

// Readings of a fixture word "lead": noun with !Name, verb with Name, adjective.
class SelectHomographsTest : public ::testing::Test {
protected:
  // Runs before each test, so each starts from all three readings. The last two sound alike, and
  // only their parts of speech and tags tell them apart in the description.
  void SetUp() override {
    t.reset(SLTestMakeToken("lead"));
    SLTestAddHomograph(t.get(), "Word l EH d", SLPOSEng::kNounMask | SLPOSEng::kAdjMask,
                       {SLTag::kNotName});
    SLTestAddHomograph(t.get(), "Word l IY d", SLPOSEng::kVerbMask | SLPOSEng::kNounMask,
                       {SLTag::kName, SLTag::kAbbrev});
    SLTestAddHomograph(t.get(), "Word l IY d", SLPOSEng::kAdjMask);
  }
  std::string Describe() const { return SLTestDescribe(t.get()); }
  SLTestTokenPtr t;
};

TEST_F(SelectHomographsTest, EmptyPatternKeepsMatchingPOSNarrowed) {
  // An empty pattern rejects no tags. The kept readings also lose the bits outside the mask:
  // Noun|Adj and Verb|Noun both become Noun, and the Adj reading goes.
  EXPECT_TRUE(t->SelectHomographs(SLPOSEng::kNounMask, SLWordTagSet()));
  EXPECT_EQ(Describe(), "Word l EH d / Noun / !Name; Word l IY d / Noun / Name Abbrev");
}

TEST_F(SelectHomographsTest, NoPOSMatchChangesNothing) {
  const std::string before = Describe();
  EXPECT_FALSE(t->SelectHomographs(SLPOSEng::kPrepMask, SLWordTagSet()));
  EXPECT_EQ(Describe(), before);
}

TEST_F(SelectHomographsTest, OppositeTagRejects) {
  // The opposite is the tag with its lowest bit flipped, so Name, 64, rejects the reading with 65.
  // The adjective has neither; it is only a partial match and drops out because a full one exists.
  EXPECT_TRUE(t->SelectHomographs(SLPOSEng::kAllMask, SLTestTags({SLTag::kName})));
  EXPECT_EQ(Describe(), "Word l IY d / Noun|Verb / Name Abbrev");
}

TEST_F(SelectHomographsTest, PartialMatchesWhenNoFullMatch) {
  // Nobody has Possessive; the !Name reading is rejected by its opposite of Name,
  // the adjective has neither: it and the Name reading are partial.
  EXPECT_TRUE(t->SelectHomographs(SLPOSEng::kAllMask,
                                  SLTestTags({SLTag::kPossessive, SLTag::kName})));
  EXPECT_EQ(Describe(), "Word l IY d / Noun|Verb / Name Abbrev; Word l IY d / Adj /");
}

TEST(SLToken, SelectNarrowingStaysWhenNothingIsSelected) {
  // The only reading meets the mask but is opposed to the pattern.
  SLTestTokenPtr u(SLTestMakeToken("x"));
  SLTestAddHomograph(u.get(), "Word EH k s", SLPOSEng::kNounMask | SLPOSEng::kVerbMask,
                     {SLTag::kNotName});
  // False does not mean untouched here: the mask has already cut Noun|Verb to Noun when the tags
  // reject the reading.
  EXPECT_FALSE(u->SelectHomographs(SLPOSEng::kNounMask, SLTestTags({SLTag::kName})));
  ASSERT_EQ(u->fHomograph.size(), 1u);
  EXPECT_EQ(u->fHomograph[0]->fPOS, (unsigned)SLPOSEng::kNounMask);
}

TEST(SLToken, SelectFullMatchHavingBothTagsOfAPair) {
  SLTestTokenPtr u(SLTestMakeToken("x"));
  // Having all wanted tags counts before the opposite does: this reading holds Name and !Name and
  // is still a full match, which beats the untagged one.
  SLTestAddHomograph(u.get(), "Word AA", SLPOSEng::kNounMask, {SLTag::kName, SLTag::kNotName});
  SLTestAddHomograph(u.get(), "Word IY", SLPOSEng::kNounMask);
  EXPECT_TRUE(u->SelectHomographs(SLPOSEng::kAllMask, SLTestTags({SLTag::kName})));
  EXPECT_EQ(SLTestReadings(u.get()), (std::vector<std::string>{"Word AA"}));
}

TEST(SLToken, SelectHomographsOnEmptyToken) {
  SLToken t(SLToken::kAlpha, 0);
  EXPECT_FALSE(t.SelectHomographs(SLPOSEng::kAllMask, SLWordTagSet()));
}

TEST(SLToken, ExcludeHomographsMovesLastIntoFreedPlace) {
  SLTestTokenPtr t(SLTestMakeToken("x"));
  SLTestAddHomograph(t.get(), "Word AA", 0, {SLTag::kAbbrev});
  SLTestAddHomograph(t.get(), "Word EH", 0);
  SLTestAddHomograph(t.get(), "Word IH", 0, {SLTag::kSpelling});
  SLTestAddHomograph(t.get(), "Word OW", 0);
  // AA goes and OW, the last, takes place 0; then IH goes from the end. The order OW, EH shows
  // that positions of readings do not survive an exclusion.
  EXPECT_TRUE(t->ExcludeHomographs(SLTestTags({SLTag::kAbbrev, SLTag::kSpelling})));
  EXPECT_EQ(SLTestReadings(t.get()), (std::vector<std::string>{"Word OW", "Word EH"}));
  EXPECT_FALSE(t->ExcludeHomographs(SLTestTags({SLTag::kAbbrev})));
  EXPECT_EQ(t->fHomograph.size(), 2u);
}

TEST(SLToken, ExcludeHomographsExaminesTheMovedReading) {
  SLTestTokenPtr t(SLTestMakeToken("x"));
  SLTestAddHomograph(t.get(), "Word AA", 0, {SLTag::kAbbrev});
  SLTestAddHomograph(t.get(), "Word EH", 0);
  SLTestAddHomograph(t.get(), "Word IH", 0, {SLTag::kAbbrev});
  // IH moves into place 0 and must be looked at before going on: [AA, EH, IH] becomes [IH, EH] and
  // then [EH]. Advancing right after the move would leave IH in.
  EXPECT_TRUE(t->ExcludeHomographs(SLTestTags({SLTag::kAbbrev})));
  EXPECT_EQ(SLTestReadings(t.get()), (std::vector<std::string>{"Word EH"}));
}

// Removing every reading is a caller error: it is reported and, in release
// builds, the token keeps its readings.
TEST(SLToken, ExcludeHomographsNeverLeavesNoReading) {
  SLTestTokenPtr t(SLTestMakeToken("x"));
  SLTestAddHomograph(t.get(), "Word AA", 0, {SLTag::kAbbrev});
  SLTestAddHomograph(t.get(), "Word EH", 0, {SLTag::kAbbrev});
  SLToken empty(SLToken::kAlpha, 0);
#ifdef NDEBUG
  ::testing::internal::CaptureStderr();
  // Both readings must still be there in their old order, so the check for a survivor has to come
  // before the first removal.
  EXPECT_FALSE(t->ExcludeHomographs(SLTestTags({SLTag::kAbbrev})));
  EXPECT_FALSE(empty.ExcludeHomographs(SLTestTags({SLTag::kAbbrev})));
  const std::string messages = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(messages.find("Sources/SLToken"), std::string::npos);
  EXPECT_NE(messages.find("fHomograph.size() > 0"), std::string::npos);
  EXPECT_EQ(SLTestReadings(t.get()), (std::vector<std::string>{"Word AA", "Word EH"}));
  EXPECT_TRUE(empty.fHomograph.empty());
#else
  EXPECT_DEATH(t->ExcludeHomographs(SLTestTags({SLTag::kAbbrev})), "fHomograph.size\\(\\) > 0");
#endif
}

TEST(SLToken, HasTagAndHasPOS) {
  SLTestTokenPtr t(SLTestMakeToken("x"));
  SLTestAddHomograph(t.get(), "Word AA", SLPOSEng::kNounMask, {SLTag::kAbbrev});
  SLTestAddHomograph(t.get(), "Word EH", SLPOSEng::kVerbMask, {SLTag::kName});
  EXPECT_TRUE(t->HasTag(SLTag::kName));
  EXPECT_FALSE(t->HasTag(SLTag::kNotName));
  // One shared bit in one reading is enough: Verb|Adj is met by the verb alone.
  EXPECT_TRUE(t->HasPOS(SLPOSEng::kVerbMask | SLPOSEng::kAdjMask));
  EXPECT_FALSE(t->HasPOS(SLPOSEng::kAdjMask));
}

TEST(SLToken, TypeAndFlagNames) {
  EXPECT_STREQ(SLToken::TypeName(SLToken::kAlpha), "Alpha");
  EXPECT_STREQ(SLToken::TypeName(SLToken::kLTRLDotted), "L.T.R.L.");
  EXPECT_STREQ(SLToken::TypeName(SLToken::kGeoLoc), "x\xC2\xB0y\xE2\x80\xB2z\xE2\x80\xB3");
  EXPECT_STREQ(SLToken::TypeName(SLToken::kEndAlternatives), "EndAlternatives");
  // Unlike the tag and boundary lookups, which give "", an unknown type or flag gives null, so
  // callers have to test before printing.
  EXPECT_EQ(SLToken::TypeName(37), nullptr);
  EXPECT_EQ(SLToken::TypeName(200), nullptr);
  for (unsigned type = 0; type < SLToken::kTypeCount; ++type)
    EXPECT_NE(SLToken::TypeName((unsigned char)type), nullptr) << type;

  EXPECT_STREQ(SLToken::FlagName(0), "WhiteSpaceAfter");
  EXPECT_STREQ(SLToken::FlagName(6), "HasLookup");
  EXPECT_STREQ(SLToken::FlagName(24), "NumericRange");
  EXPECT_EQ(SLToken::FlagName(25), nullptr);
  EXPECT_EQ(SLToken::FlagName(31), nullptr);
  for (unsigned long bit = 0; bit < SLToken::kFlagCount; ++bit)
    EXPECT_NE(SLToken::FlagName(bit), nullptr) << bit;
}

TEST(SLHomograph, CopyCarriesReadingButNotDataObject) {
  SLHomograph h;
  h.fPOS = SLPOSEng::kNounMask;
  h.fTags = SLTestTags({SLTag::kName});
  h.fPhonemes = SLTestPhonemes("Word Stress1 AE t");
  h.fTune.resize(1);
  h.fTune[0].fDuration = 80;
  // Makes h build its data object, without which a null fData in the copy would prove nothing.
  ASSERT_NE(SLHomographGetPhonemes(&h), nullptr);
  SLHomograph copy(h);
  EXPECT_EQ(copy.fData, nullptr);
  EXPECT_EQ(copy.fPOS, h.fPOS);
  EXPECT_TRUE(copy.fTags.find(SLTag::kName));
  EXPECT_EQ(copy.fPhonemes, h.fPhonemes);
  ASSERT_EQ(copy.fTune.size(), 1u);
  EXPECT_EQ(copy.fTune[0].fDuration, 80);
  copy = h;  // assignment drops the target's data object too
  EXPECT_EQ(copy.fData, nullptr);
}

TEST(SLWordTagSet, FindEraseAndAdd) {
  SLWordTagSet set = SLTestTags({1, 2, 3});
  EXPECT_TRUE(set.find(2));
  EXPECT_FALSE(set.find(4));
  set.erase(1);  // the last tag takes its place
  ASSERT_EQ(set.fCount, 2);
  EXPECT_EQ(set.fTag[0], 3);
  EXPECT_EQ(set.fTag[1], 2);
  set.erase(9);
  EXPECT_EQ(set.fCount, 2);

  SLWordTagSet more = SLTestTags({2, 5, 6});
  // 6 goes in first, then 5, and 2 is already there, so {3, 2} becomes {3, 2, 6, 5}.
  set += more;  // taken from last to first, without duplicates
  ASSERT_EQ(set.fCount, 4);
  EXPECT_EQ(set.fTag[2], 6);
  EXPECT_EQ(set.fTag[3], 5);
}

TEST(SLWordTagSet, AddStopsAtSevenTags) {
  SLWordTagSet set = SLTestTags({1, 2, 3, 4, 5});
  // Five tags leave room for two, and since adding starts from the end, 12 and 11 get in and 10 is
  // dropped.
  set += SLTestTags({10, 11, 12});
  EXPECT_EQ(set.fCount, 7);
  EXPECT_EQ(set.fTag[5], 12);
  EXPECT_EQ(set.fTag[6], 11);
  EXPECT_FALSE(set.find(10));

  SLWordTagSet before = set;
  set += SLTestTags({20});
  EXPECT_EQ(set.fCount, 7);
  EXPECT_TRUE(std::equal(set.fTag, set.fTag + 7, before.fTag));
}

TEST(SLToken, FirstPOSInSet) {
  EXPECT_EQ(SLFirstPOSInSet(0), 0xFF);
  // 0x28 is 8 + 32, bits 3 and 5; the lower one wins.
  EXPECT_EQ(SLFirstPOSInSet(0x28), 3);
  EXPECT_EQ(SLFirstPOSInSet(1), 0);
  EXPECT_EQ(SLFirstPOSInSet(0x80000000u), 31);
}

TEST(SLTokenList, PendingBoundaryAndEmphasisGoToNextTokenOnly) {
  SLTestTokenPtr a(SLTestMakeToken("a")), b(SLTestMakeToken("b"));
  b->fBoundary = SLBnd::kExplicit;
  SLTokenList list;
  EXPECT_EQ(list.fBoundary, 0);
  EXPECT_EQ(list.fEmphasis, 0);
  // Pending values are used up by the next push_back: a gets 6 and 2, the pending boundary falls
  // back to 0, and b keeps its own Explicit, since a pending 0 does not overwrite.
  list.fBoundary = 6;
  list.fEmphasis = 2;
  list.push_back(a.get());
  list.push_back(b.get());
  EXPECT_EQ(a->fBoundary, 6);
  EXPECT_EQ(a->fEmphasis, 2);
  EXPECT_EQ(b->fBoundary, SLBnd::kExplicit);
  EXPECT_EQ(b->fEmphasis, 0);
  EXPECT_EQ(list.fBoundary, 0);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(list.front(), a.get());
}

TEST(SLTokenList, PooledListsReuseTheirNodesAndTokens) {
  SLTestTokenPtr a(SLTestMakeToken("a")), b(SLTestMakeToken("b"));
  SLTokenPool pool;
  SLTokenList::Nodes& spare = pool.SpareNodes();
  {
    SLTokenList list(&pool);
    list.push_back(a.get());
    list.push_back(b.get());
    // The copy has no pool, so its three nodes are freed and only the two of list end up in spare.
    SLTokenList copy(list);  // a copy's nodes are its own
    EXPECT_EQ(copy.Pool(), nullptr);
    copy.push_back(a.get());
  }
  ASSERT_EQ(spare.size(), 2u);
  const SLToken* const* firstNode = &spare.front();
  {
    SLTokenList list(&pool);
    list.push_back(b.get());
    EXPECT_EQ(spare.size(), 1u);
    EXPECT_EQ(&list.front(), firstNode);  // the same node, not a new one
    EXPECT_EQ(list.front(), b.get());
    // NewToken does not add the token to the list, which is why the count after this block is 2:
    // one node still spare and one given back.
    SLToken* dropped = list.NewToken(SLToken::kAlpha, 0);
    list.DropToken(dropped);
    EXPECT_EQ(list.NewToken(SLToken::kPunct, 0), dropped);  // back from the pool
    list.DropToken(dropped);
  }
  EXPECT_EQ(spare.size(), 2u);
  {
    SLTokenList list(&pool);
    // The list first uses up the two spare nodes; being one over the limit, it frees all its nodes
    // at its end, so spare drops from 2 to 0.
    for (size_t i = 0; i < SLTokenList::kMaxSpareNodes + 1; ++i) list.push_back(a.get());
  }
  EXPECT_EQ(spare.size(), 0u);  // a list too long to keep gives nothing back
}

}  // namespace
