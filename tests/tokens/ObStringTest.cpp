/*
 * Pins down how strings are built from UTF-8, UTF-16 units, Pascal strings, formats and appends,
 * and how they read back. Most checks look at a string from both sides, once as UTF-16 units and
 * once as UTF-8 bytes, because lengths and indexes count units while C strings count bytes.
 * Objects are mostly kept in a small holder that releases them at the end of the scope. The
 * remaining tests cover ordering, borrowed buffers, the shared empty string and reference counting
 * across threads.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ObString.h"

namespace {

// Owns one reference, so that a failing assertion does not leak.
struct Held {
  ObTypeRef fObject;
  // Takes over the caller's reference without retaining, so it must be given the result of a
  // Create or Retain call, not a borrowed object. The conversion is implicit.
  Held(ObTypeRef object) : fObject(object) {}
  ~Held() { ObRelease(fObject); }
  // A copied holder would release the same reference a second time.
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  // The result is borrowed and is valid only as long as the holder, unless it is retained.
  ObString str() const { return static_cast<ObString>(fObject); }
};

// The target is sized from the length first, since ObStringGetCharacters fills exactly the range
// asked for. The cast relies on UniChar being a 16-bit unit like char16_t.
std::u16string Units(ObString s) {
  std::u16string units((size_t)ObStringGetLength(s), u'\0');
  ObStringGetCharacters(s, ObRangeMake(0, ObStringGetLength(s)), reinterpret_cast<UniChar*>(&units[0]));
  return units;
}

std::string UTF8(ObString s) {
  char buffer[256];
  EXPECT_TRUE(ObStringGetCString(s, buffer, sizeof buffer));
  return buffer;
}

// The last case lies beyond U+FFFF, so its four bytes become two units, D83D and DE00, and must
// join into the same four bytes again.
TEST(ObStringTest, UTF8RoundTripsThroughUTF16) {
  struct Case {
    const char* utf8;
    std::u16string units;
  } cases[] = {
      {"", u""},
      {"abc", u"abc"},
      {"caf\xC3\xA9", u"caf\u00E9"},
      {"\xE2\x82\xAC 5", u"\u20AC 5"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
  };
  for (const Case& c : cases) {
    Held s(ObStringCreateWithCString(c.utf8));
    EXPECT_EQ(Units(s.str()), c.units) << c.utf8;
    EXPECT_EQ(UTF8(s.str()), c.utf8);
    // A string made from valid UTF-8 keeps it.
    ASSERT_NE(ObStringGetCStringPtr(s.str()), nullptr);
    EXPECT_STREQ(ObStringGetCStringPtr(s.str()), c.utf8);
  }
}

// How many replacements appear depends on how far a sequence could still be valid. E2 82 is a
// proper start, so it yields one; after ED the byte A0 is not allowed, so all three bytes yield
// one each. The literal "a\xFF" "b" is split because b would otherwise be read as another hex
// digit.
TEST(ObStringTest, IllFormedUTF8BecomesReplacementCharacters) {
  struct Case {
    const char* utf8;
    std::u16string units;
  } cases[] = {
      {"a\xFF" "b", u"a\uFFFDb"},
      {"\xC3", u"\uFFFD"},                   // truncated
      {"\xE2\x82" "x", u"\uFFFDx"},          // one replacement for the maximal bad prefix
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
      {"\xC0\xAF", u"\uFFFD\uFFFD"},         // overlong
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    Held s(ObStringCreateWithCString(c.utf8));
    EXPECT_EQ(Units(s.str()), c.units);
    // The original bytes no longer match the repaired text, so no direct pointer to them is
    // offered.
    EXPECT_EQ(ObStringGetCStringPtr(s.str()), nullptr);
  }
}

TEST(ObStringTest, GetCStringFailsWhenTheBufferIsTooSmall) {
  Held s(ObStringCreateWithCString("caf\xC3\xA9"));  // 5 bytes + NUL
  char buffer[8] = "zzzzzzz";
  EXPECT_FALSE(ObStringGetCString(s.str(), buffer, 5));
  // On failure the buffer becomes an empty string, so a caller that ignores the result does not
  // read stale or cut-off text.
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_TRUE(ObStringGetCString(s.str(), buffer, 6));
  EXPECT_STREQ(buffer, "caf\xC3\xA9");
  EXPECT_FALSE(ObStringGetCString(nullptr, buffer, 6));
}

// 0xD83D is the first half of a pair with no second half. It is kept as a unit, but UTF-8 cannot
// express it, so the conversion writes U+FFFD (EF BF BD) and does not give the original back.
TEST(ObStringTest, CharacterStringsAndLoneSurrogates) {
  const UniChar units[] = {'h', 0xD83D, 'i'};
  Held s(ObStringCreateWithCharacters(units, 3));
  EXPECT_EQ(ObStringGetLength(s.str()), 3);
  EXPECT_EQ(ObStringGetCharacterAtIndex(s.str(), 1), 0xD83D);
  EXPECT_EQ(ObStringGetCharacterAtIndex(s.str(), 3), 0);
  EXPECT_EQ(ObStringGetCStringPtr(s.str()), nullptr);
  EXPECT_EQ(UTF8(s.str()), "h\xEF\xBF\xBDi");
  // Units outside the string read as 0.
  UniChar out[4] = {1, 1, 1, 1};
  // The range covers indexes 1 to 4 of a string of length 3, so two units are real and two lie
  // past the end. The array starts as ones to prove that the zeros are written.
  ObStringGetCharacters(s.str(), ObRangeMake(1, 4), out);
  EXPECT_EQ(out[0], 0xD83D);
  EXPECT_EQ(out[1], 'i');
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(out[3], 0);
  EXPECT_EQ(ObStringCreateWithCharacters(nullptr, 2), nullptr);
  EXPECT_EQ(ObStringCreateWithCharacters(units, -1), nullptr);
  EXPECT_EQ(ObStringCreateWithCString(nullptr), nullptr);
}

// The buffer is declared before the strings, so it is destroyed after them; a no-copy string must
// not outlive its characters.
TEST(ObStringTest, NoCopyStringsReadTheCallersBufferAndCopiesDoNot) {
  UniChar buffer[] = {'a', 'b', 'c'};
  Held view(ObStringCreateWithCharactersNoCopy(buffer, 3));
  EXPECT_EQ(ObStringGetCharactersPtr(view.str()), buffer);
  // Taken before the buffer changes, since copying a borrowed string is what detaches it from the
  // caller's memory.
  Held copy(ObStringCreateCopy(view.str()));
  buffer[0] = 'x';
  EXPECT_EQ(Units(view.str()), u"xbc");
  EXPECT_EQ(Units(copy.str()), u"abc");
  // An owned immutable string is its own copy.
  Held again(ObStringCreateCopy(copy.str()));
  EXPECT_EQ(again.str(), copy.str());
  // Copying only added a reference: one is held by each of the two holders.
  EXPECT_EQ(ObGetRetainCount(copy.str()), 2);
}

// The first byte counts bytes, not characters: 3 covers 'a' and the two bytes of é, which makes
// two units. The trailing z's lie outside the string.
TEST(ObStringTest, PascalStringsAreLengthPrefixedUTF8) {
  const unsigned char pascal[] = {3, 'a', 0xC3, 0xA9, 'z', 'z'};
  Held s(ObStringCreateWithPascalString(pascal));
  EXPECT_EQ(Units(s.str()), u"a\u00E9");
  const unsigned char empty[] = {0};
  Held e(ObStringCreateWithPascalString(empty));
  EXPECT_EQ(ObStringGetLength(e.str()), 0);
}

// Case matters, and "EN" comes before "en" because 'E' is 0x45 and 'e' is 0x65. When one string is
// the start of the other, the shorter comes first.
TEST(ObStringTest, CompareIsUnitByUnit) {
  struct Case {
    const char* a;
    const char* b;
    ObComparisonResult result;
  } cases[] = {
      {"en", "en", kObCompareEqualTo},   {"en", "fr", kObCompareLessThan}, {"fr", "en", kObCompareGreaterThan},
      {"e", "en", kObCompareLessThan},   {"en", "e", kObCompareGreaterThan}, {"EN", "en", kObCompareLessThan},
      {"", "", kObCompareEqualTo},
  };
  for (const Case& c : cases) {
    Held a(ObStringCreateWithCString(c.a));
    Held b(ObStringCreateWithCString(c.b));
    EXPECT_EQ(ObStringCompare(a.str(), b.str(), 0), c.result) << c.a << " vs " << c.b;
    EXPECT_EQ(ObEqual(a.str(), b.str()), c.result == kObCompareEqualTo);
    if (c.result == kObCompareEqualTo) {
      EXPECT_EQ(ObHash(a.str()), ObHash(b.str()));
    }
  }
  Held en(ObStringCreateWithCString("en"));
  // Null sorts before a real string and equals another null.
  EXPECT_EQ(ObStringCompare(nullptr, en.str(), 0), kObCompareLessThan);
  EXPECT_EQ(ObStringCompare(nullptr, nullptr, 0), kObCompareEqualTo);
}

TEST(ObStringTest, FormatHandlesObjectsAndPrintfConversions) {
  Held name(ObStringCreateWithCString("PrefixDictionary"));
  Held formed(ObStringCreateWithFormat("%@Eng", name.fObject));
  EXPECT_EQ(UTF8(formed.str()), "PrefixDictionaryEng");

  // "%*d" uses two arguments, the width 4 and the value 9, giving three spaces and a 9. The
  // arguments must keep matching the conversions in order and type, as with printf.
  Held mixed(ObStringCreateWithFormat("%d|%5.2f|%s|%x|%ld|%%|%c|%-3s|%03d|%*d|%@", -42, 3.14159, "caf\xC3\xA9",
                                      255u, 123456789012L, 'Q', "a", 7, 4, 9, (ObTypeRef) nullptr));
  EXPECT_EQ(UTF8(mixed.str()), "-42| 3.14|caf\xC3\xA9|ff|123456789012|%|Q|a  |007|   9|(null)");

  // The format text itself is decoded as UTF-8, not byte by byte.
  Held unicode(ObStringCreateWithFormat("\xE2\x82\xAC%@", name.fObject));
  EXPECT_EQ(Units(unicode.str()), u"\u20ACPrefixDictionary");

  int stored = 5;
  Held n(ObStringCreateWithFormat("ab%ncd", &stored));
  EXPECT_EQ(UTF8(n.str()), "abcd");
  EXPECT_EQ(stored, 5);  // %n writes nothing

  // A percent sign with nothing after it is kept as text.
  Held dangling(ObStringCreateWithFormat("100%"));
  EXPECT_EQ(UTF8(dangling.str()), "100%");
  EXPECT_EQ(ObStringCreateWithFormat(nullptr), nullptr);
}

TEST(ObStringTest, MutableStringsGrowByAppending) {
  // The holder, m and s all refer to one object with one reference, so s shows each append.
  ObMutableString m = ObStringCreateMutable(0);
  Held hold(m);
  ObString s = (ObString)m;
  const UniChar chars[] = {'a', 'b'};
  ObStringAppendCharacters(m, chars, 2);
  ObStringAppendCString(m, "\xC3\xA9");
  Held tail(ObStringCreateWithCString("-tail"));
  ObStringAppend(m, tail.str());
  EXPECT_EQ(Units(s), u"ab\u00E9-tail");
  // The source is the very text that is growing, so its length must be fixed and its units must
  // stay readable while the storage is extended.
  ObStringAppend(m, s);  // appending a string to itself
  EXPECT_EQ(Units(s), u"ab\u00E9-tailab\u00E9-tail");
  for (int i = 0; i < 1000; ++i) ObStringAppendCharacters(m, chars, 1);
  // 8 units doubled by the self-append make 16, plus 1000 single ones.
  EXPECT_EQ(ObStringGetLength(s), 1016);
  EXPECT_EQ(ObStringGetCStringPtr(s), nullptr);
  // A copy is frozen.
  Held copy(ObStringCreateCopy(s));
  ObStringAppendCString(m, "x");
  EXPECT_EQ(ObStringGetLength(copy.str()), 1016);
  // Appending to an immutable string is ignored.
  ObStringAppendCString(reinterpret_cast<ObMutableString>(const_cast<void*>(tail.fObject)), "x");
  EXPECT_EQ(UTF8(tail.str()), "-tail");
}

TEST(ObStringTest, EmptyConstantAndNullAreHarmless) {
  ObString empty = ObStringGetEmpty();
  EXPECT_EQ(ObStringGetLength(empty), 0);
  // The constant is not owned by the caller, so this release is one too many on purpose; the
  // string must still be usable in the checks that follow.
  ObRelease(empty);
  ObRelease(ObRetain(empty));
  EXPECT_EQ(ObStringGetLength(ObStringGetEmpty()), 0);
  ObRelease(nullptr);
  EXPECT_EQ(ObRetain(nullptr), nullptr);
  EXPECT_EQ(ObStringGetLength(nullptr), 0);
  EXPECT_EQ(ObGetTypeID(empty), ObStringGetTypeID());
}

TEST(ObStringTest, FileSystemRepresentationRejectsEmbeddedNul) {
  char buffer[32];
  Held path(ObStringCreateWithCString("/tmp/x"));
  EXPECT_TRUE(ObStringGetFileSystemRepresentation(path.str(), buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "/tmp/x");
  // As a C path this would end at the NUL and name "/t", a different file, so the conversion must
  // fail and not shorten it.
  const UniChar withNul[] = {'/', 't', 0, 'x'};
  Held bad(ObStringCreateWithCharacters(withNul, 4));
  EXPECT_FALSE(ObStringGetFileSystemRepresentation(bad.str(), buffer, sizeof buffer));
}

TEST(ObStringTest, RefcountsSurviveConcurrentRetainAndRelease) {
  ObString s = ObStringCreateWithCString("shared");
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // Each retain is paired with a release, so 8 times 20000 rounds must leave the count
    // unchanged; a counter that is not atomic could lose updates. The lambda captures the bare
    // pointer, and the reference held by the test keeps the string alive until the threads are
    // joined.
    threads.emplace_back([s] {
      for (int i = 0; i < 20000; ++i) ObRelease(ObRetain(s));
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(ObGetRetainCount(s), 1);
  ObRelease(s);
}

}  // namespace
