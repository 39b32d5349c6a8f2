/*
 * Drives the text sources through the calls a scanner makes and checks the units that come back.
 * The scanner owns a begin and an end pointer: it moves begin past what it has read, and Refill
 * drops those units, shifts the rest to the front, adds new text and returns how far it shifted.
 * In string sources the text starts with a line end and finishes with a 0 unit, and the first
 * opening delimiter is overwritten with a \x10 mark. The token source instead hands out the
 * token's own units once, unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObString.h"
#include "SLTestTokens.h"
#include "SLTextSource.h"

namespace {

std::u16string Units(const unsigned short* begin, const unsigned short* end) {
  return std::u16string(begin, end);
}

// The caller owns the result. The tests release it as soon as the source is built and read
// afterwards, so a source has to keep its own hold on the text.
ObString MakeString(const std::u16string& text) {
  return ObStringCreateWithCharacters((const UniChar*)text.data(), (long)text.size());
}

// Reads a whole source the way the scanner does when it consumes everything,
// keeping `keep` units of each buffer; returns each buffer's valid units.
std::vector<std::u16string> Buffers(SLTextSource& source, const unsigned short* delim, int rounds = 10) {
  std::vector<std::u16string> buffers;
  unsigned short* begin = nullptr;
  unsigned short* end = nullptr;
  for (int i = 0; i < rounds; ++i) {
    // On the first round begin is still null, which asks for the first fill. Afterwards begin
    // equal to end says nothing needs keeping.
    if (begin) begin = end;  // everything read
    source.Refill(begin, end, delim);
    buffers.push_back(Units(begin, end));
    // A last unit of 0 is the end mark. A full buffer has none, so the loop goes on, and rounds
    // bounds it if the mark does not come.
    if (begin < end && end[-1] == 0) break;
  }
  return buffers;
}

// The first two units open a command and the last two close it. A 0 in second place makes the
// delimiter one unit long.
const unsigned short kNoDelim[4] = {0, 0, 0, 0};
const unsigned short kBrackets[4] = {'[', '[', ']', ']'};
const unsigned short kBrace[4] = {'{', 0, '}', 0};

TEST(SLObStringTextSource, PutsALineEndBeforeTheTextAndAZeroAfterIt) {
  ObString string = MakeString(u"Hi");
  SLObStringTextSource source(string);
  ObRelease(string);
  EXPECT_EQ(Buffers(source, kNoDelim), (std::vector<std::u16string>{std::u16string(u"\nHi") + u'\0'}));
}

TEST(SLObStringTextSource, EmptyAndNullStringsGiveOnlyTheEnd) {
  ObString empty = MakeString(u"");
  SLObStringTextSource fromEmpty(empty);
  ObRelease(empty);
  EXPECT_EQ(Buffers(fromEmpty, kNoDelim), (std::vector<std::u16string>{std::u16string(u"\n") + u'\0'}));
  SLObStringTextSource fromNull(nullptr);
  EXPECT_EQ(Buffers(fromNull, kNoDelim), (std::vector<std::u16string>{std::u16string(u"\n") + u'\0'}));
}

TEST(SLObStringTextSource, ReplacesZeroAndCommandMarksInTheCallersText) {
  // Left as they are, the 0 would read as the end mark and the \x10 as a found delimiter, so both
  // come out as spaces.
  std::u16string text = u"a";
  text += u'\0';
  text += u"b\x10" u"c";
  ObString string = MakeString(text);
  SLObStringTextSource source(string);
  ObRelease(string);
  EXPECT_EQ(Buffers(source, kBrace)[0], std::u16string(u"\na b c") + u'\0');
}

// Marking keeps the length: "[[" becomes a space and \x10, while "{" becomes \x10 alone. A single
// "[" stays, even as the last unit of the text.
TEST(SLObStringTextSource, MarksOnlyTheFirstDelimiter) {
  struct Case {
    std::u16string text;
    const unsigned short* delim;
    std::u16string buffer;
  } cases[] = {
      {u"a [[b]] c", kBrackets, u"\na  \x10" u"b]] c"},
      {u"a [[b]] [[c]]", kBrackets, u"\na  \x10" u"b]] [[c]]"},
      {u"a {b} {c}", kBrace, u"\na \x10" u"b} {c}"},
      {u"a [b] [[", kBrackets, u"\na [b]  \x10"},
      {u"a [", kBrackets, u"\na ["},
  };
  for (const Case& c : cases) {
    ObString string = MakeString(c.text);
    SLObStringTextSource source(string);
    ObRelease(string);
    EXPECT_EQ(Buffers(source, c.delim)[0], c.buffer + u'\0');
  }
}

TEST(SLObStringTextSource, FillsAtMost128UnitsAndKeepsTheRestForLater) {
  const std::u16string text(300, u'x');
  ObString string = MakeString(text);
  SLObStringTextSource source(string);
  ObRelease(string);
  std::vector<std::u16string> buffers = Buffers(source, kNoDelim);
  // The line end and 300 letters make 301 units: 128, 128 and 45, with the end mark after the last
  // 45.
  ASSERT_EQ(buffers.size(), 3u);
  EXPECT_EQ(buffers[0], u"\n" + std::u16string(127, u'x'));
  EXPECT_EQ(buffers[1], std::u16string(128, u'x'));
  EXPECT_EQ(buffers[2], std::u16string(45, u'x') + u'\0');
}

TEST(SLObStringTextSource, KeepsTheUnreadTextAndTellsHowFarItMoved) {
  ObString string = MakeString(std::u16string(200, u'y'));
  SLObStringTextSource source(string);
  ObRelease(string);
  unsigned short* begin = nullptr;
  unsigned short* end = nullptr;
  EXPECT_EQ(source.Refill(begin, end, kNoDelim), 0);
  ASSERT_EQ(end - begin, 128);
  EXPECT_EQ(end[0], 0) << "the unit past a full buffer reads as 0";
  unsigned short* first = begin;
  begin += 100;  // the scanner still needs the last 28 units
  // The result is the distance the kept units moved, so a scanner can correct other pointers it
  // holds into the buffer.
  EXPECT_EQ(source.Refill(begin, end, kNoDelim), 100);
  EXPECT_EQ(begin, first);
  // The first fill took the line end and 127 letters, which leaves 200 - 127 = 73.
  EXPECT_EQ(end - begin, 28 + 73 + 1) << "kept units, the rest of the text, its end mark";
  EXPECT_EQ(end[-1], 0);
}

TEST(SLObStringTextSource, FindsADelimiterSplitAcrossTwoRefills) {
  // The first "[" is the last unit of a full buffer: it is given back and
  // marked together with the second one on the next refill.
  std::u16string text(126, u'a');
  // The line end and 126 letters take 127 units, so the first "[" lands on the 128th and last
  // place.
  text += u"[[rate 1]]";
  ObString string = MakeString(text);
  SLObStringTextSource source(string);
  ObRelease(string);
  unsigned short* begin = nullptr;
  unsigned short* end = nullptr;
  source.Refill(begin, end, kBrackets);
  ASSERT_EQ(end - begin, 127);
  EXPECT_EQ(end[-1], u'a');
  EXPECT_EQ(end[0], 0) << "nothing past the valid text is left for the scanner to read";
  begin = end;
  source.Refill(begin, end, kBrackets);
  EXPECT_EQ(Units(begin, end), std::u16string(u" \x10rate 1]]") + u'\0');
}

// A source that reads several strings one after another.
class SLTwoPartSource : public SLObStringTextSource {
public:
  SLTwoPartSource() : SLObStringTextSource(nullptr) {}
  // Each call gives a new string, "one " and then "two". The null on the third call ends the text,
  // so the end mark comes only after both parts.
  ObString CreateMoreText() override {
    if (fParts == 2) return nullptr;
    return ObStringCreateWithCString(fParts++ == 0 ? "one " : "two");
  }
  int fParts = 0;
};

TEST(SLObStringTextSource, ReadsTheTextsThatCreateMoreTextGives) {
  SLTwoPartSource source;
  EXPECT_EQ(Buffers(source, kNoDelim), (std::vector<std::u16string>{std::u16string(u"\none two") + u'\0'}));
}

TEST(SLTokenTextSource, HandsOutTheTokensTextInPlaceOnce) {
  SLTestTokenPtr token(SLTestMakeToken("ab[[c"));
  SLTokenTextSource source(token.get());
  unsigned short* begin = nullptr;
  unsigned short* end = nullptr;
  EXPECT_EQ(source.Refill(begin, end, kBrackets), 0);
  // The pointers lead into the token's own text, so the token must outlive the scan. No line end
  // is added and "[[" stays unmarked.
  EXPECT_EQ(begin, token->fText.data());
  EXPECT_EQ(Units(begin, end), std::u16string(u"ab[[c") + u'\0');
  // Later calls leave the scanner's position alone.
  unsigned short* later = begin + 3;
  unsigned short* laterEnd = end;
  EXPECT_EQ(source.Refill(later, laterEnd, kBrackets), 0);
  EXPECT_EQ(later, begin + 3);
  EXPECT_EQ(laterEnd, end);
}

}  // namespace
