/*
 * Drives the flat token functions the way a client does, first on single tokens and then on a
 * buffer folded into one token. The early tests make a token, query its text, class, selectors and
 * readings, and let a smart pointer release it. The later ones push tokens and alternative markers
 * straight into the buffer's queue, with no stage behind it, so a test decides exactly what
 * SLTokenCreateFromBuffer can consume. Readings are compared as phoneme names, in order. What a
 * Create or Copy function returns is released here, while results of Get functions are only
 * borrowed.
 */
#include "SLClient.h"

#include <gtest/gtest.h>

#include <new>

#include <cstring>
#include <string>
#include <vector>

#include "ObContainers.h"
#include "ObString.h"
#include "SLLexer.h"
#include "SLLexerBuffer.h"
#include "SLObArrayBuilder.h"
#include "SLTestTokens.h"

namespace {

using Strings = std::vector<std::string>;

std::string Utf8(ObString s) {
  char buffer[256];
  return s && ObStringGetCString(s, buffer, sizeof buffer) ? buffer : "<none>";
}

// The && stops a null number from reaching ObNumberGetFloat. The value then stays -1, which no
// caller here expects, so the caller's own comparison fails too.
float FloatValue(ObTypeRef number) {
  float value = -1;
  EXPECT_TRUE(number && ObNumberGetFloat((ObNumber)number, &value));
  return value;
}

TEST(SLClient, CreateTempAndRelease) {
  SLToken* t = SLTokenCreateTemp();
  EXPECT_EQ(t->fType, SLToken::kAlpha);
  EXPECT_EQ(t->fFlags, 0u);
  EXPECT_EQ(t->fCommand, 0u);
  EXPECT_EQ(t->fParam, 0u);
  EXPECT_EQ(t->fTupleGroup, ' ');
  EXPECT_EQ(t->fTuplePOS, 0xFF);
  EXPECT_STREQ(t->fDict, "(None)");
  EXPECT_TRUE(t->fText.empty());
  EXPECT_EQ(ObStringGetLength(SLTokenGetText(t)), 0);
  SLTokenRelease(t);
  // Releasing null has to be accepted, as callers may pass on a null result unchecked.
  SLTokenRelease(nullptr);
}

TEST(SLClient, TextIsMadeOnceOverTheTokensUnits) {
  // C3 A9 is the UTF-8 form of one character, so these five bytes become four UTF-16 units, and
  // four is the length expected below.
  SLTestTokenPtr t(SLTestMakeToken("caf\xC3\xA9"));
  ObString text = SLTokenGetText(t.get());
  EXPECT_EQ(Utf8(text), "caf\xC3\xA9");
  EXPECT_EQ(ObStringGetLength(text), 4);
  // The second call must hand back the very same handle, which the token keeps in fString. The
  // test holds no reference of its own and so does not release it.
  EXPECT_EQ(SLTokenGetText(t.get()), text);
  EXPECT_EQ(t->fString, text);
}

TEST(SLClient, AddHomographsMovesThem) {
  SLTestTokenPtr a(SLTestMakeToken("a")), b(SLTestMakeToken("b"));
  SLTestAddHomograph(a.get(), "Word AA");
  SLTestAddHomograph(b.get(), "Word b IY");
  SLTestAddHomograph(b.get(), "Word b EH");
  // The readings are pointers, so they have to leave b when they join a; otherwise two tokens
  // would refer to the same objects.
  SLTokenAddHomographs(a.get(), b.get());
  EXPECT_EQ(SLTestReadings(a.get()), (Strings{"Word AA", "Word b IY", "Word b EH"}));
  EXPECT_TRUE(b->fHomograph.empty());
  // With source and target the same, neither appending nor emptying may happen: the count stays 3,
  // not 6 or 0.
  SLTokenAddHomographs(a.get(), a.get());
  EXPECT_EQ(SLTokenCountHomographs(a.get()), 3);
}

TEST(SLClient, Class) {
  struct Case {
    unsigned char type;
    char expected;
  } cases[] = {
      {SLToken::kAlpha, ' '},  {SLToken::kNumeric, ' '}, {SLToken::kAlphaNum, ' '},
      {SLToken::kURL, ' '},    {SLToken::kPHON, ' '},    {SLToken::kIPA, ' '},
      {SLToken::kTUNE, ' '},   {SLToken::kPunct, '.'},   {SLToken::kCommand, '['},
      {SLToken::kPara, '/'},   {SLToken::kInsert, '+'},  {SLToken::kMelody, '#'},
      {SLToken::kQuote, '?'},  {SLToken::kDate, '?'},    {SLToken::kBehavior, '?'},
      {SLToken::kEndAlternatives, '?'},
  };
  for (const Case& c : cases) {
    // These tokens have no readings, so the type alone decides. Types without a class character of
    // their own give '?', and a tune without readings still counts as a word, ' '.
    SLToken t(c.type, 0);
    EXPECT_EQ(SLTokenGetClass(&t), c.expected) << SLToken::TypeName(c.type);
  }
  // A tune word whose first reading is punctuation is read as punctuation.
  SLToken tune(SLToken::kTUNE, 0);
  SLTestAddHomograph(&tune, "Period", SLPOSEng::kPunctMask);
  EXPECT_EQ(SLTokenGetClass(&tune), '.');
}

// A token that answers every selector, with a canary in the output.
class GetInfoTest : public ::testing::Test {
protected:
  // The token sits at location 7 with length 1, which "wher" must report. Its three flags are the
  // ones that make "aprn", "cfnc" and "pos!" answer true.
  void SetUp() override {
    t.reset(SLTestMakeToken(";", SLToken::kPunct, 7, 1,
                            SLToken::kWantAltPron | SLToken::kWantCitFunc | SLToken::kForcePOS));
    t->fBoundary = 5;
    t->fEmphasis = 2;
    t->fDict = "Fixture";
  }
  // T must have the width the selector writes, since the function sees only an untyped pointer and
  // a wider write would run past out. The array parameter of five accepts just four characters and
  // their terminator, so a selector of the wrong length does not compile. Bytes that still read
  // 0xAB afterwards were not written.
  template <typename T>
  T Get(const char (&selector)[5], bool expected) {
    T out;
    std::memset(&out, 0xAB, sizeof out);
    EXPECT_EQ(SLTokenGetInfo(t.get(), SLFourCharCode(selector), &out), expected) << selector;
    return out;
  }
  SLTestTokenPtr t;
};

TEST_F(GetInfoTest, Selectors) {
  EXPECT_EQ(Get<unsigned short>("aprn", true), 'H');
  EXPECT_EQ(Get<unsigned char>("bund", true), 5);
  // The capitalization is one character but is written as a four-byte value; reading it as a char
  // would leave too little room.
  EXPECT_EQ(Get<unsigned int>("cap?", true), (unsigned)'?');
  // "cfnc" and "pos!" answer through the return value alone, so the output keeps its 0xAB.
  EXPECT_EQ(Get<unsigned char>("cfnc", true), 0xAB);
  EXPECT_EQ(Get<unsigned char>("pos!", true), 0xAB);
  EXPECT_STREQ(Get<const char*>("dict", true), "Fixture");
  EXPECT_EQ(Get<unsigned char>("emph", true), 2);
  EXPECT_EQ(Get<unsigned char>("kind", true), ';');
  ObRange where = Get<ObRange>("wher", true);
  EXPECT_EQ(where.location, 7);
  EXPECT_EQ(where.length, 1);
  // An unknown selector returns false and leaves all four bytes as they were.
  EXPECT_EQ(Get<unsigned int>("zzzz", false), 0xABABABABu);
}

TEST_F(GetInfoTest, FlagsClearedAnswerFalse) {
  t->fFlags = 0;
  // False does not mean that nothing was written here: "aprn" stores 'I' without the flag and 'H'
  // with it.
  EXPECT_EQ(Get<unsigned short>("aprn", false), 'I');
  Get<unsigned char>("cfnc", false);
  Get<unsigned char>("pos!", false);
}

TEST_F(GetInfoTest, CommandFieldsOnlyForCommands) {
  EXPECT_EQ(Get<unsigned int>("ctyp", false), 0xABABABABu);
  EXPECT_EQ(Get<unsigned int>("cprm", false), 0xABABABABu);
  // Only the type and the two command fields change on the same token, so it is the type that
  // opens "ctyp" and "cprm" and closes "kind".
  t->fType = SLToken::kCommand;
  t->fCommand = SLFourCharCode("rate");
  t->fParam = 0x00C80000;
  EXPECT_EQ(Get<unsigned int>("ctyp", true), SLFourCharCode("rate"));
  EXPECT_EQ(Get<unsigned int>("cprm", true), 0x00C80000u);
  EXPECT_EQ(Get<unsigned char>("kind", false), 0xAB);  // only Punct and Insert have a kind
}

TEST(SLClient, FourCharCodePacksFirstCharacterHigh) {
  // 'a' is 0x61 and lands in the top byte, then 'p' 0x70, 'r' 0x72 and 'n' 0x6E in the lowest,
  // whatever the byte order of the machine.
  EXPECT_EQ(SLFourCharCode("aprn"), 0x6170726Eu);
}

TEST(SLClient, TupleGroup) {
  SLToken t(SLToken::kAlpha, 0);
  t.fTupleGroup = '<';
  t.fTuplePOS = 3;
  // The position output is optional; with null the group is still returned.
  EXPECT_EQ(SLTokenGetTupleGroup(&t, nullptr), '<');
  unsigned char pos = 0;
  EXPECT_EQ(SLTokenGetTupleGroup(&t, &pos), '<');
  EXPECT_EQ(pos, 3);
}

TEST(SLClient, HomographAccess) {
  SLTestTokenPtr t(SLTestMakeToken("lead"));
  SLHomograph* h = SLTestAddHomograph(t.get(), "Word l EH d", SLPOSEng::kNounMask, {SLTag::kName});
  ASSERT_EQ(SLTokenCountHomographs(t.get()), 1);
  EXPECT_EQ(SLTokenGetHomograph(t.get(), 0), h);
  // The only valid index is 0. One past the end and a negative index both give null, so the signed
  // index must be checked at both ends.
  EXPECT_EQ(SLTokenGetHomograph(t.get(), 1), nullptr);
  EXPECT_EQ(SLTokenGetHomograph(t.get(), -1), nullptr);
  EXPECT_EQ(SLHomographGetPOS(h), (unsigned)SLPOSEng::kNounMask);
  SLWordTagSet tags = SLHomographGetTags(h);
  EXPECT_EQ(tags.fCount, 1);
  EXPECT_EQ(tags.fTag[0], SLTag::kName);

  ObData phonemes = SLHomographGetPhonemes(h);
  ASSERT_NE(phonemes, nullptr);
  // "Word", "l", "EH" and "d" take one byte each, which makes 4.
  EXPECT_EQ(ObDataGetLength(phonemes), 4);
  // The data is a view of the vector's storage, so changing fPhonemes while the handle is in use
  // can leave it pointing at freed memory.
  EXPECT_EQ(ObDataGetBytePtr(phonemes), h->fPhonemes.data());  // not copied
  EXPECT_EQ(SLHomographGetPhonemes(h), phonemes);               // made once
}

TEST(SLClient, CopyTune) {
  SLHomograph h;
  // A reading without a tune gives null, not an empty array.
  EXPECT_EQ(SLHomographCopyTune(&h), nullptr);

  // The first entry gets a duration but no targets, and its dictionary must then leave the targets
  // key out: one entry against two for the second.
  h.fTune.resize(2);
  h.fTune[0].fDuration = 80;
  h.fTune[1].fDuration = 120;
  h.fTune[1].fTargets = {{200, 0.25f}, {180, 0.75f}};
  ObArray tune = SLHomographCopyTune(&h);
  ASSERT_NE(tune, nullptr);
  ASSERT_EQ(ObArrayGetCount(tune), 2);

  ObDictionary first = (ObDictionary)ObArrayGetValueAtIndex(tune, 0);
  EXPECT_EQ(ObDictionaryGetCount(first), 1);
  EXPECT_EQ(FloatValue(ObDictionaryGetValue(first, kObTuneDurationKey)), 80);

  ObDictionary second = (ObDictionary)ObArrayGetValueAtIndex(tune, 1);
  EXPECT_EQ(ObDictionaryGetCount(second), 2);
  EXPECT_EQ(FloatValue(ObDictionaryGetValue(second, kObTuneDurationKey)), 120);
  ObArray targets = (ObArray)ObDictionaryGetValue(second, kObTunePitchTargetsKey);
  ASSERT_NE(targets, nullptr);
  ASSERT_EQ(ObArrayGetCount(targets), 2);
  ObDictionary target = (ObDictionary)ObArrayGetValueAtIndex(targets, 1);
  EXPECT_EQ(FloatValue(ObDictionaryGetValue(target, kObTunePitchKey)), 180);
  EXPECT_EQ(FloatValue(ObDictionaryGetValue(target, kObTuneLocationKey)), 0.75f);
  // Only the outer array was copied for the caller. The dictionaries and numbers read from it were
  // borrowed, so they get no release.
  ObRelease(tune);
}

TEST(SLClient, TuneKeys) {
  EXPECT_EQ(Utf8(kObTuneDurationKey), "Duration");
  EXPECT_EQ(Utf8(kObTunePitchKey), "Pitch");
  EXPECT_EQ(Utf8(kObTunePitchTargetsKey), "PitchTargets");
  EXPECT_EQ(Utf8(kObTuneLocationKey), "Location");
  // Keys compare by value, so a client's own string finds the entry.
  ObString duration = ObStringCreateWithCString("Duration");
  SLObDictionaryBuilder builder;
  // The new value is handed over to the builder, which is why the test does not release it.
  builder.push_back(kObTuneDurationKey, ObStringCreateWithCString("x"));
  ObDictionary d = builder.CreateDictionary();
  EXPECT_NE(ObDictionaryGetValue(d, duration), nullptr);
  ObRelease(d);
  ObRelease(duration);
}

// The count of element runs 1 after creation, 2 after the extra retain given to the builder, 3
// once the array holds it, 2 when the builder goes out of scope and 1 when the array is released.
// A wrong step in either class shows at one of the three checks.
TEST(SLObArrayBuilder, ArrayRetainsAndBuilderReleases) {
  ObString element = ObStringCreateWithCString("e");
  ObArray array;
  {
    SLObArrayBuilder builder;
    builder.push_back(ObRetain(element));
    // A null is dropped without being stored, so the size stays 1 and a failed creation can be
    // pushed unchecked.
    builder.push_back(nullptr);
    EXPECT_EQ(builder.size(), 1);
    array = builder.CreateArray();
    EXPECT_EQ(ObGetRetainCount(element), 3);
  }
  EXPECT_EQ(ObGetRetainCount(element), 2);
  ASSERT_EQ(ObArrayGetCount(array), 1);
  EXPECT_EQ(ObArrayGetValueAtIndex(array, 0), element);
  ObRelease(array);
  EXPECT_EQ(ObGetRetainCount(element), 1);
  ObRelease(element);
}

// ---------------------------------------------------------------------------
// Building one token from buffered tokens

struct BufferFixture : ::testing::Test {
  // There is no stage to pull from, so the input ends where the queue does.
  BufferFixture() : buffer(nullptr, false) {}

  // Passing -1 lets the length follow from the text. The queue holds the token until a build
  // consumes it; the returned pointer is for changing or comparing it, not for releasing it.
  SLToken* Add(const char* text, long location, std::initializer_list<const char*> readings,
               unsigned flags = SLToken::kWhiteSpaceAfter) {
    SLToken* t = SLTestMakeToken(text, SLToken::kAlpha, location, -1, flags);
    for (const char* r : readings) SLTestAddHomograph(t, r, SLPOSEng::kNounMask, {SLTag::kName});
    buffer.fQueue.push_back(t);
    return t;
  }
  void Mark(unsigned char type) { buffer.fQueue.push_back(new SLToken(type, 0)); }

  SLTestTokenPtr Build() { return SLTestTokenPtr(SLTokenCreateFromBuffer(&buffer)); }

  SLLexerBuffer buffer;
};

TEST_F(BufferFixture, EmptyBufferGivesNothing) {
  EXPECT_EQ(Build(), nullptr);
  EXPECT_EQ(SLTokenCreateFromBuffer(nullptr), nullptr);
}

// The marker is removed even though the result is null, so a caller that keeps calling makes
// progress; the token behind it stays queued.
TEST_F(BufferFixture, LeadingAlternativeOrEndIsConsumed) {
  for (unsigned char type : {SLToken::kAlternative, SLToken::kEndAlternatives}) {
    Mark(type);
    Add("a", 0, {"Word AA"});
    EXPECT_EQ(Build(), nullptr);
    ASSERT_EQ(buffer.fQueue.size(), 1u);
    EXPECT_EQ(SLTestText(buffer.fQueue.front()), "a");
    // The queue holds raw pointers, so the leftover token is deleted by hand before the next round
    // reuses the buffer.
    delete buffer.fQueue.front();
    buffer.fQueue.clear();
  }
}

TEST_F(BufferFixture, SingleTokenKeepsDistinctPronunciationsOnly) {
  SLToken* only = Add("read", 3, {"Word r IY d", "Word r IY d", "Word r EH d"});
  // A type other than the fixture's kAlpha shows that a lone token keeps its type, while a
  // combined one is given kAlpha.
  only->fType = SLToken::kNumeric;
  SLTestTokenPtr t = Build();
  ASSERT_EQ(t.get(), only);  // the token itself is returned
  EXPECT_EQ(t->fType, SLToken::kNumeric);
  // The repeated pronunciation is dropped and the first one kept, in order.
  EXPECT_EQ(SLTestDescribe(t.get()), "Word r IY d /  /; Word r EH d /  /");
  EXPECT_TRUE(buffer.fQueue.empty());
}

TEST_F(BufferFixture, PartsCombineTextRangeAndReadings) {
  Add("New", 10, {"Word n UW"});
  Add("York", 14, {"Word y OR k", "Word y AO r k"}, 0);
  SLTestTokenPtr t = Build();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Utf8(SLTokenGetText(t.get())), "New York");
  EXPECT_EQ(t->fLocation, 10);
  // The range runs from the start of the first part to the end of the last: 14 + 4 - 10 = 8.
  EXPECT_EQ(t->fLength, 8);
  EXPECT_EQ(t->fType, SLToken::kAlpha);
  EXPECT_EQ(t->fFlags, (unsigned)SLToken::kHasLookup);  // York has no white space after
  EXPECT_STREQ(t->fDict, "(None)");
  EXPECT_EQ(SLTestDescribe(t.get()),
            "Word n UW Word y OR k /  /; Word n UW Word y AO r k /  /");
  EXPECT_TRUE(buffer.fQueue.empty());
}

// The repeated AA goes first, leaving 2 x 2 x 1 = 4 readings. The last ambiguous part varies
// fastest, so both endings of AA come before those of AE.
TEST_F(BufferFixture, ProductOfAmbiguousParts) {
  Add("a", 0, {"AA", "AE", "AA"});
  Add("b", 2, {"b", "p"});
  Add("c", 4, {"k"});
  SLTestTokenPtr t = Build();
  EXPECT_EQ(SLTestReadings(t.get()), (Strings{"AA b k", "AA p k", "AE b k", "AE p k"}));
  EXPECT_EQ(t->fFlags, SLToken::kHasLookup | SLToken::kWhiteSpaceAfter);
}

TEST_F(BufferFixture, PartWithoutReadingsLeavesNone) {
  Add("a", 0, {"AA"});
  Add("b", 2, {});
  Add("c", 4, {"k", "g"});  // readings start afresh once none are left
  SLTestTokenPtr t = Build();
  EXPECT_EQ(SLTestReadings(t.get()), (Strings{"k", "g"}));
  // The part without readings still counts in the text.
  EXPECT_EQ(Utf8(SLTokenGetText(t.get())), "a b c");
}

// Inside a group the readings add up, 1 + 2 = 3, in the order of the alternatives, where parts in
// sequence would multiply.
TEST_F(BufferFixture, AlternativesUniteTheirReadings) {
  Mark(SLToken::kBeginAlternatives);
  Add("a", 0, {"AA"});
  Mark(SLToken::kAlternative);
  Add("b", 2, {"b IY", "b EH"});
  Mark(SLToken::kEndAlternatives);
  SLTestTokenPtr t = Build();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(SLTestReadings(t.get()), (Strings{"AA", "b IY", "b EH"}));
  EXPECT_TRUE(buffer.fQueue.empty());
}

TEST_F(BufferFixture, GroupIsOnePartOfTheToken) {
  Add("x", 0, {"k s"});
  Mark(SLToken::kBeginAlternatives);
  Add("a", 2, {"AA"});
  Mark(SLToken::kAlternative);
  Add("b", 4, {"b IY"});
  Mark(SLToken::kAlternative);
  Add("c", 6, {"s IY"});
  Mark(SLToken::kEndAlternatives);
  Add("z", 8, {"z"});
  SLTestTokenPtr t = Build();
  // The group acts as one part with three readings, giving 1 x 3 x 1 = 3, and the parts before and
  // after it surround each alternative.
  EXPECT_EQ(SLTestReadings(t.get()), (Strings{"k s AA z", "k s b IY z", "k s s IY z"}));
  EXPECT_EQ(t->fLocation, 0);
  // The last part starts at 8 and is one unit long, so the range is 9.
  EXPECT_EQ(t->fLength, 9);
}

TEST_F(BufferFixture, RunsOutInsideAGroup) {
  Mark(SLToken::kBeginAlternatives);
  Add("a", 0, {"AA"});
  Mark(SLToken::kAlternative);
  Add("b", 2, {"b IY"});
  // The end of input closes the open group, and both alternatives count as if the end marker had
  // been there.
  SLTestTokenPtr t = Build();
  EXPECT_EQ(SLTestReadings(t.get()), (Strings{"AA", "b IY"}));
}

// Every ambiguous part multiplies the readings; the product is capped.
TEST_F(BufferFixture, ProductIsBounded) {
  // Forty parts with two readings each would give 2 to the power 40, so the limit has to hold
  // while the product grows, not once it is complete.
  for (int i = 0; i < 40; ++i) Add("w", 2 * i, {"b", "p"});
  SLTestTokenPtr t = Build();
  EXPECT_EQ(t->fHomograph.size(), 32u);
  EXPECT_EQ(SLTestPhonemeNames(t->fHomograph[0]->fPhonemes).substr(0, 6), "b b b ");
}

// A stage that gives two tokens and then runs out of memory.
class SLFailingStage : public SLLexer {
public:
  SLToken* NextToken() override {
    // fGiven is raised before the location is computed, so the two tokens start at 2 and 4 and the
    // third call throws.
    if (fGiven++ < 2) return SLTestMakeToken("a", SLToken::kAlpha, 2 * fGiven, 1);
    throw std::bad_alloc();
  }
  unsigned int LexerBehavior() override { return 0; }
  void SetLexerBehavior(unsigned int) override {}
  void SetDelim(unsigned short const*) override {}
  unsigned short const* Delim() override { return nullptr; }
  void SetErrorHandler(SLLexerErrorHandler) override {}
  int fGiven = 0;
};

// A C caller cannot catch an exception: a failure deep in the pipeline
// comes out of the flat function as its failure value.
TEST(SLClient, NoExceptionLeavesTheFlatFunctions) {
  // The stage is declared before the buffer that points to it, so it is destroyed after it.
  SLFailingStage stage;
  SLLexerBuffer failing(&stage, false);
  EXPECT_EQ(SLTokenCreateFromBuffer(&failing), nullptr);
}

// Input nesting cannot exhaust the call stack.
TEST_F(BufferFixture, DeepNestingIsHandled) {
  // One stack frame for each open group would overflow at this depth, so open groups must be
  // tracked outside the call stack.
  const int depth = 200000;
  for (int i = 0; i < depth; ++i) Mark(SLToken::kBeginAlternatives);
  Add("a", 0, {"AA"});
  for (int i = 0; i < depth; ++i) Mark(SLToken::kAlternative);
  Add("b", 2, {"b IY"});
  // This build may leave markers in the queue. The loop at the end keeps building until it is
  // empty, relying on stray markers being consumed and on null being accepted for release.
  SLTestTokenPtr t = Build();
  ASSERT_NE(t, nullptr);
  ASSERT_FALSE(t->fHomograph.empty());
  EXPECT_EQ(SLTestPhonemeNames(t->fHomograph[0]->fPhonemes).substr(0, 2), "AA");
  while (!buffer.fQueue.empty()) SLTokenRelease(SLTokenCreateFromBuffer(&buffer));
}

}  // namespace
