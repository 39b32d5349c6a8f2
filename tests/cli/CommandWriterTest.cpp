// The command's table and JSON writers quote every token text alike: the
// JSON escapes for quotes, backslashes and control characters, UTF-8 for
// the rest (a character beyond the BMP as one code point), except the line
// and paragraph separators, escaped so that a record never spans two lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandRun.h"

namespace {

const char kAwkwardText[] = "a\x01\"\\ \xf0\x9f\x98\x80 \xc3\xa9\ttab \xe2\x80\xa8 \xe2\x80\xa9";
const char* const kQuotedTexts[] = {"\"a\"", "\"\\u0001\"", "\"\\\"\"", "\"\\\\\"", "\"\xf0\x9f\x98\x80\"",
                                    "\"\xc3\xa9\"", "\"\\t\"", "\"tab\"",
                                    "\"\\u2028\"", "\"\\u2029\""};

TEST(CommandWriter, TableAndJsonQuoteTextsAlike) {
  CommandSetup setup;
  setup.fInput = kAwkwardText;
  const CommandRun table = RunCommand({"--raw"}, setup);
  const CommandRun json = RunCommand({"--raw", "--json"}, setup);
  ASSERT_EQ(table.fStatus, 0) << table.fErr;
  ASSERT_EQ(json.fStatus, 0) << json.fErr;
  for (const char* quoted : kQuotedTexts) {
    EXPECT_NE(table.fOut.find(std::string("\t") + quoted + "\t"), std::string::npos) << quoted << "\n" << table.fOut;
    EXPECT_NE(json.fOut.find(std::string("\"text\":") + quoted + ","), std::string::npos) << quoted << "\n" << json.fOut;
  }
}

// Lines longer than the output's buffer, many of them, arrive whole and in order.
TEST(CommandWriter, OutputLargerThanItsBufferArrivesWhole) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "word" + std::to_string(i % 97) + " ";
  CommandSetup setup;
  setup.fInput = text;
  const CommandRun json = RunCommand({"--json", "--raw"}, setup);
  ASSERT_EQ(json.fStatus, 0) << json.fErr;
  size_t lines = 0;
  for (char c : json.fOut) lines += c == '\n';
  EXPECT_EQ(lines, 20001u);  // the line-start token, then one per word
  EXPECT_EQ(json.fOut.substr(json.fOut.size() - 2), "}\n");
}

}  // namespace
