// A text that arrives in pieces, with the source pausing after each (a
// terminal, a slow pipe), gives exactly the tokens of the whole text: the
// scanner waits where it must read further and never takes a pause for
// the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SLLexer.h"
#include "SLLexerTestSupport.h"

namespace {

struct PausedCase {
  const char* fText;
  const char* fOpen;   // command delimiters, or null
  const char* fClose;
  unsigned fBehavior;
};

// Every token with its range and flags, and every reported error.
std::vector<std::string> Scan(const PausedCase& c, size_t piece) {
  SLTestScanner scanner(c.fText, c.fOpen, c.fClose, c.fBehavior, piece);
  std::vector<std::string> out;
  for (auto& token : scanner.All())
    out.push_back(SLTestDescribeToken(token.get(), true, 0) + " @" + std::to_string(token->fLocation) + "+" +
                  std::to_string(token->fLength));
  for (long error : scanner.fErrors) out.push_back("error @" + std::to_string(error));
  return out;
}

const PausedCase kCases[] = {
    {"Hello world.\nSecond line, with a comma.\n\nA paragraph.", nullptr, nullptr, 0},
    // Tokens that end without a look at the next unit, which still decides WhiteSpaceAfter.
    {"a,b x!y (z)w 3+4 $5 âqâr", nullptr, nullptr, 0},
    {"Dr. Smith paid $5.50 on 3/4/2020 at 10:30am -- or 10:30:15.25 -- call 555-123-4567.", nullptr, nullptr, 0},
    {"See www.example.org/a_b?x=1, mail a.b@example.com or /usr/local/bin ... ok", nullptr, nullptr, 0},
    {"40\xc2\xb0N 12\xc2\xb0 98.6\xc2\xb0""F 5'10\" 6\xe2\x80\xb2 2 \xc2\xbd XIV's 3x4x5 1e-3 A.B.C. AT&T", nullptr, nullptr, 0},
    {"Emoji \xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd and \xf0\x9f\x87\xab\xf0\x9f\x87\xb7 flags, caf\xc3\xa9, \xe2\x80\x9cquotes\xe2\x80\x9d", nullptr, nullptr, 0},
    {"\r\n\r\n  - a bullet\n 1. first\n2) second\ttab - dash a-b", nullptr, nullptr, 0},
    {"Say [[rate 200]]this[[emph +]] now [[inpt PHON]]hEHlOW[[inpt TEXT]] and [[slnc 300]] stop[[", "[[", "]]", 0},
    {"{rate 100}single {bad command} [x] {", "{", "}", 0},
    {"hEHlOW wERld , AA1 ~", nullptr, nullptr, 2},
    {"Literal 123 and \xf0\x9f\x98\x80 spelled", nullptr, nullptr, 0x10},
};

TEST(SLPausedSource, GivesTheTokensOfTheWholeText) {
  for (const PausedCase& c : kCases) {
    const std::vector<std::string> whole = Scan(c, 0);
    for (size_t piece : {1, 2, 3, 5, 17})
      EXPECT_EQ(Scan(c, piece), whole) << c.fText << " in pieces of " << piece;
  }
}

TEST(SLPausedSource, LongTokensStillEndAtTheBufferSize) {
  const std::string run(300, 'a');
  const PausedCase c{run.c_str(), nullptr, nullptr, 0};
  EXPECT_EQ(Scan(c, 7), Scan(c, 0));
}

}  // namespace
