// A byte stream read in pieces gives the same text as the whole string.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "ObString.h"
#include "SLStreamTextSource.h"

namespace {

// Hands out its bytes in pieces of a given size, then fails with an error
// when one is given.
class SLPiecesSource : public SLStreamTextSource {
public:
  SLPiecesSource(std::string bytes, size_t piece, int error = 0)
      : fBytes(std::move(bytes)), fPiece(piece), fError(error) {}
  long ReadBytes(char* bytes, unsigned long capacity) override {
    size_t n = std::min<size_t>({fPiece, capacity, fBytes.size() - fAt});
    if (n == 0 && fError) {
      errno = fError;
      return -1;
    }
    fBytes.copy(bytes, n, fAt);
    fAt += n;
    return (long)n;
  }

private:
  std::string fBytes;
  size_t fPiece;
  int fError;
  size_t fAt = 0;
};

// Every unit the source hands out, the line end in front and the end mark included.
std::u16string ReadAll(SLTextSource& source) {
  std::u16string text;
  unsigned short* begin = nullptr;
  unsigned short* end = nullptr;
  const unsigned short noDelim[4] = {};
  do {
    if (begin) begin = end;
    source.Refill(begin, end, noDelim);
    text.append(begin, end);
  } while (begin == end || end[-1] != 0);
  return text;
}

TEST(SLStreamTextSource, CharactersSplitBetweenPiecesAreDecodedWhole) {
  // Two-, three- and four-byte characters, ill-formed bytes and sequences
  // cut short, a NUL: in pieces of every size they read as in one piece.
  const std::string bytes = std::string("a\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xff\xe2\x82 x\xf0\x9f y") +
                            std::string(1, '\0') + "\xed\xa0\x80z\xc3";
  SLPiecesSource whole(bytes, bytes.size());
  const std::u16string expected = ReadAll(whole);
  EXPECT_EQ(expected.substr(0, 4), u"\na\u00e9 ");
  EXPECT_EQ(whole.FirstInvalidByte(), 13);
  for (size_t piece = 1; piece <= 5; ++piece) {
    SLPiecesSource source(bytes, piece);
    EXPECT_EQ(ReadAll(source), expected) << "pieces of " << piece;
    EXPECT_EQ(source.FirstInvalidByte(), 13) << "pieces of " << piece;
    EXPECT_EQ(source.BytesRead(), (long long)bytes.size());
  }
}

TEST(SLStreamTextSource, WellFormedTextHasNoInvalidByte) {
  SLPiecesSource source("plain \xc3\xa9t\xc3\xa9", 3);
  EXPECT_EQ(ReadAll(source), std::u16string(u"\nplain \u00e9t\u00e9") + u'\0');
  EXPECT_EQ(source.FirstInvalidByte(), -1);
}

TEST(SLStreamTextSource, AFailedReadEndsTheTextAndIsKept) {
  SLPiecesSource source("some text", 4, EIO);
  EXPECT_EQ(ReadAll(source), std::u16string(u"\nsome text") + u'\0');
  EXPECT_EQ(source.ReadError(), EIO);
}

}  // namespace
