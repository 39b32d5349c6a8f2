// Positions past 2^31 units: the scanner counts them in 64 bits, so that a
// stream of any length keeps its words whole and its locations exact.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ObString.h"
#include "SLLexerImpl.h"
#include "SLLexerTestSupport.h"
#include "SLTextSource.h"

namespace {

const long kBlockUnits = 1L << 20;
const long kBlocks = 2048;  // 2^31 units in all
const long kTailSpaces = 500;

// Generates the text instead of holding it: kBlocks blocks of one letter
// and blanks, then a tail with one more word past 2^31.
class SLLongTextSource : public SLObStringTextSource {
public:
  SLLongTextSource() : SLObStringTextSource(nullptr) {
    std::u16string block(kBlockUnits, u' ');
    block[0] = u'w';
    fBlock = ObStringCreateWithCharacters((const UniChar*)block.data(), kBlockUnits);
    std::u16string tail = std::u16string(kTailSpaces, u' ') + u"Hello" + std::u16string(495, u' ');
    fTail = ObStringCreateWithCharacters((const UniChar*)tail.data(), (long)tail.size());
  }
  ~SLLongTextSource() override {
    ObRelease(fBlock);
    ObRelease(fTail);
  }
  ObString CreateMoreText() override {
    if (fGiven < kBlocks) {
      ++fGiven;
      return (ObString)ObRetain(fBlock);
    }
    if (fGiven++ == kBlocks) return (ObString)ObRetain(fTail);
    return nullptr;
  }

private:
  ObString fBlock;
  ObString fTail;
  long fGiven = 0;
};

TEST(SLLexerImpl, CountsPositionsPast2To31Units) {
  SLLongTextSource source;
  SLLexerImpl scanner(&source, nullptr);
  long words = 0;
  std::unique_ptr<SLToken> last;
  while (SLToken* t = scanner.NextToken()) {
    std::unique_ptr<SLToken> token(t);
    if (token->fType == SLToken::kPara) continue;
    if (SLTestText(token.get()) == "w") {
      ASSERT_EQ(token->fLocation, words * kBlockUnits) << "word " << words;
      ++words;
    } else {
      last = std::move(token);
    }
  }
  EXPECT_EQ(words, kBlocks);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(SLTestText(last.get()), "Hello");
  EXPECT_EQ(last->fLocation, (1L << 31) + kTailSpaces);
  EXPECT_EQ(last->fLength, 5);
}

}  // namespace
