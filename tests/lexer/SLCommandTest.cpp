/*
 * Checks how commands embedded in text between delimiters become tokens, and what happens when
 * they are malformed. Each table row is scanned by a fresh scanner, flattened into strings by one
 * helper, and compared together with the number of errors reported. Since the strings hold the
 * command code and its raw parameter, the tables also fix how numbers and names are encoded. The
 * later tests look at token ranges, error positions and delimiters directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SLClient.h"
#include "SLLexerTestSupport.h"

namespace {

// "Command code 0xPARAM text", "Behavior 0xPARAM" or the usual description;
// the line-start token is left out.
std::vector<std::string> Commands(SLTestScanner& scanner) {
  std::vector<std::string> out;
  for (auto& token : scanner.All()) {
    // Both conditions matter: a paragraph token further on in the text is still listed.
    if (token->fType == SLToken::kPara && token->fLocation == 0) continue;
    char param[16];
    snprintf(param, sizeof param, "0x%08X", token->fParam);
    if (token->fType == SLToken::kCommand) {
      std::string code;
      // The code packs four characters with the first in the highest byte, so shifts of 24, 16, 8
      // and 0 spell rate in reading order.
      for (int shift = 24; shift >= 0; shift -= 8) code += (char)(token->fCommand >> shift);
      out.push_back("Command " + code + " " + param + " " + SLTestText(token.get()));
    } else if (token->fType == SLToken::kBehavior) {
      out.push_back(std::string("Behavior ") + param);
    } else {
      std::string d = SLTestDescribeToken(token.get());
      // Emphasis is added just when it is nonzero, so an expected string without the suffix also
      // asserts that the token has none.
      if (token->fEmphasis) d += " emphasis " + std::to_string(token->fEmphasis);
      out.push_back(d);
    }
  }
  return out;
}

struct CommandCase {
  const char* text;
  std::vector<std::string> tokens;
  size_t errors;
};

TEST(SLCommands, VocabularyArgumentsAndState) {
  // Most numbers are 16.16 fixed point, cut off rather than rounded: 0.1 * 65536 = 6553.6 gives
  // 0x1999. Values too large wrap, so 70000 (0x11170) shifted by 16 leaves 0x11700000. A sign on
  // rate, volm's neighbours pbas or pmod selects the relative code, such as ratr, whereas rset and
  // slnc keep plain integers. Emphasis skips a following command and goes to the next word alone.
  // Several behavior settings in one command block yield one token with the combined bits.
  const CommandCase cases[] = {
      {"a [[rate 200]] b", {"Alpha a", "Command rate 0x00C80000 rate 200", "Alpha b"}, 0},
      {"[[rate +20]]", {"Command ratr 0x00140000 rate +20"}, 0},
      {"[[rate -20]]", {"Command ratr 0xFFEC0000 rate -20"}, 0},
      {"[[volm 0.1]] [[volm 0.333]]", {"Command volm 0x00001999 volm 0.1", "Command volm 0x0000553F volm 0.333"}, 0},
      {"[[RATE 70000]]", {"Command rate 0x11700000 RATE 70000"}, 0},
      {"[[pbas +1; pmod -2.5]]", {"Command pbar 0x00010000 pbas +1", "Command pmor 0xFFFD8000 pmod -2.5"}, 0},
      {"[[rate 200; pbas 50]] z",
       {"Command rate 0x00C80000 rate 200", "Command pbas 0x00320000 pbas 50", "Alpha z"}, 0},
      {"[[emph -]] a b", {"Alpha a emphasis 4", "Alpha b"}, 0},
      {"[[emph +; rate 1]] a", {"Command rate 0x00010000 rate 1", "Alpha a emphasis 1"}, 0},
      {"[[char LTRL]] abc [[char NORM]] def", {"Behavior 0x00000010", "LTRL abc", "Behavior 0x00000000", "Alpha def"}, 0},
      {"[[nmbr LTRL]]1[[nmbr norm]]", {"Behavior 0x00000020", "Numeric 1", "Behavior 0x00000000"}, 0},
      {"[[xtnd vorx time nmbr; xtnd vorx romn spll; xtnd vorx abbr spll]]", {"Behavior 0x000001C0"}, 0},
      {"[[inpt PHON]]", {}, 0},
      {"[[sync 'ABCD']] [[sync ABCD]] [[sync 0x41424344]] [[sync 12]] [[vers 'AB']]",
       {"Command sync 0x41424344 sync 'ABCD'", "Command sync 0x41424344 sync ABCD",
        "Command sync 0x41424344 sync 0x41424344", "Command sync 0x0000000C sync 12",
        "Command vers 0x00004142 vers 'AB'"}, 0},
      {"[[rset 3; slnc +5]]", {"Command rset 0x00000003 rset 3", "Command slnc 0x00000005 slnc +5"}, 0},
      {"[[ctxt wskp]]", {"Command ctxt 0x57534B50 ctxt wskp"}, 0},
      {"[[xtnd meow over 1.5 3]]", {"Command movr 0x80010003 xtnd meow over 1.5 3"}, 0},
      {"[[xtnd meow forc 2 7; xtnd meow veto 1 1]]",
       {"Command mfor 0x00020007 xtnd meow forc 2 7", "Command mvet 0x00010001 xtnd meow veto 1 1"}, 0},
      {"[[xtnd vorx tobi L+H* 0.5]]", {"Command tobi 0x08008000 xtnd vorx tobi L+H* 0.5"}, 0},
      {"[[xtnd vorx tobi -4]]", {"Command tobi 0x04040000 xtnd vorx tobi -4"}, 0},
      {"[[xtnd vorx tobi h%; xtnd vorx tobi l*+h]]",
       {"Command tobi 0x06000000 xtnd vorx tobi h%", "Command tobi 0x09000000 xtnd vorx tobi l*+h"}, 0},
      {"[[]] [[ ]] x", {"Alpha x"}, 0},
      {"[[dlim << >> ]] a <<rate 10>> b [[rate 1]]",
       {"Alpha a", "Command rate 0x000A0000 rate 10", "Alpha b", "Paren [ Start", "Paren [ Start", "Alpha rate",
        "Numeric 1", "Paren ] End", "Paren ] End"}, 0},
      {"[[cmnt rate 100 ; pbas 10]]", {}, 0},
  };
  for (CommandCase const& c : cases) {
    // The delimiters given here are the starting ones; the dlim row replaces them in mid-text,
    // after which [[rate 1]] is read as ordinary brackets, a word and a number.
    SLTestScanner scanner(c.text, "[[", "]]");
    EXPECT_EQ(Commands(scanner), c.tokens) << "input: " << c.text;
    EXPECT_EQ(scanner.fErrors.size(), c.errors) << "input: " << c.text;
  }
}

TEST(SLCommands, ErrorsAreReportedOnceAndScanningGoesOn) {
  // An error ends one command, not the block: after foo 1 or rate fast, scanning resumes behind
  // the semicolon. A value already read is kept, so slnc 1.5 still gives 1, and rate 1 2 3 reports
  // its surplus once. An unquoted sync code takes four units whatever they are, so AB]] becomes
  // 0x41425D5D and the closing delimiter is used up. Text that ends inside a command closes it
  // without an error.
  const CommandCase cases[] = {
      {"[[foo 1; rate 100]]", {"Command rate 0x00640000 rate 100"}, 1},
      {"[[slnc 1.5]]", {"Command slnc 0x00000001 slnc 1"}, 1},
      {"[[slnc -1]] a", {"Alpha a"}, 1},
      {"[[rate fast; volm 2]]", {"Command volm 0x00020000 volm 2"}, 1},
      {"[[emph x]] a", {"Alpha a"}, 1},
      {"[[inpt FOO]] a", {"Alpha a"}, 1},
      {"[[xtnd meow over]] a", {"Alpha a"}, 1},
      {"[[rate 1 2 3]] a", {"Command rate 0x00010000 rate 1", "Alpha a"}, 1},
      {"[[sync AB]] c", {"Command sync 0x41425D5D sync AB]]"}, 1},
      {"a [[rate 1", {"Alpha a", "Command rate 0x00010000 rate 1"}, 0},
  };
  for (CommandCase const& c : cases) {
    SLTestScanner scanner(c.text, "[[", "]]");
    EXPECT_EQ(Commands(scanner), c.tokens) << "input: " << c.text;
    EXPECT_EQ(scanner.fErrors.size(), c.errors) << "input: " << c.text;
  }
}

TEST(SLCommands, ErrorsNameThePositionOfTheLastUnitRead) {
  SLTestScanner unknown("[[foo 1]]", "[[", "]]");
  unknown.All();
  // Counting from 0 with the brackets included, 4 is the last letter of foo: the name is read
  // whole before it is rejected.
  EXPECT_EQ(unknown.fErrors, (std::vector<long>{4}));
  SLTestScanner junk("[[slnc 1.5]]", "[[", "]]");
  junk.All();
  // The integer 1 at position 7 is accepted, and the point at 8 is the unit that does not fit.
  EXPECT_EQ(junk.fErrors, (std::vector<long>{8}));
}

TEST(SLCommands, RangesAndOneUnitDelimiters) {
  SLTestScanner scanner("ab {rate 5} cd", "{", "}");
  auto tokens = scanner.All();
  // The four are the line start, ab, the command and cd; the checks below index into them, so the
  // count has to hold first.
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[2]->fType, SLToken::kCommand);
  EXPECT_EQ(SLTestText(tokens[2].get()), "rate 5");
  // The range leaves out the braces: the opening one is at 3, rate 5 fills 4 to 9, and the closing
  // one is at 10.
  EXPECT_EQ(tokens[2]->fLocation, 4);
  EXPECT_EQ(tokens[2]->fLength, 6);
  EXPECT_EQ(tokens[3]->fLocation, 12);
}

// The blank that the opening delimiter leaves is no part of the line start.
TEST(SLCommands, ATextThatOpensWithACommandStartsWithAnEmptyLineStart) {
  SLTestScanner scanner("[[rate 1]] a", "[[", "]]");
  auto tokens = scanner.All();
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0]->fType, SLToken::kPara);
  EXPECT_EQ(tokens[0]->TextLength(), 0);
  EXPECT_EQ(tokens[0]->fLocation, 0);
  EXPECT_EQ(tokens[0]->fLength, 0);
  EXPECT_EQ(tokens[1]->fType, SLToken::kCommand);
  // The opening delimiter takes positions 0 and 1, so the command starts at 2. The closing one
  // takes 8 and 9 and a blank follows, which puts the word at 11.
  EXPECT_EQ(tokens[1]->fLocation, 2);
  EXPECT_EQ(tokens[2]->fLocation, 11);
}

TEST(SLCommands, NoCommandsUntilDelimitersAreSet) {
  SLTestScanner scanner("[[rate 1]]");
  // What the brackets turn into is left open here; the test just rules out command tokens.
  for (auto& token : scanner.All()) EXPECT_NE(token->fType, SLToken::kCommand);
}

}  // namespace
