// What the tolvane command offers a user: its output formats, its input
// from texts and files, the lookup, symbols and version subcommands, and
// its help.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "SLTestTempFolder.h"

namespace {

// Returns only lines that a '\n' ends: text after the last one is dropped, and empty lines are
// kept. "a\n\nb" gives "a" and "". The counts below therefore also show whether the command ended
// its last line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Columns count from 0. For the last column no tab follows, so the length handed to substr is huge
// and substr cuts it at the end of the row.
std::string Field(const std::string& row, size_t n) {
  size_t start = 0;
  for (size_t i = 0; i < n && start != std::string::npos; ++i) start = row.find('\t', start) + 1;
  return row.substr(start, row.find('\t', start) - start);
}

class CommandFeatures : public ::testing::Test {
protected:
  // A fatal failure here keeps the test's body from running, so no test writes files without a
  // folder.
  void SetUp() override {
    fFolder = SLTestMakeTempFolder("tolvane-command");
    ASSERT_FALSE(fFolder.empty());
  }
  // The single quotes keep a folder path with spaces one argument to the shell.
  void TearDown() override { std::system(("rm -rf '" + fFolder + "'").c_str()); }

  std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = fFolder + "/" + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a command can open it. Binary mode keeps the line ends as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::string fFolder;
};

TEST_F(CommandFeatures, TheTableHasOneRowOfNineColumnsPerToken) {
  CommandRun run = RunCommand({"Dr. Smith [[rate 200]]left."});
  ASSERT_EQ(run.fStatus, 0) << run.fErr;
  const std::vector<std::string> rows = SplitLines(run.fOut);
  ASSERT_EQ(rows.size(), 5u) << run.fOut;
  // Eight tabs part nine columns.
  for (const std::string& row : rows) EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 8) << row;
  EXPECT_EQ(Field(rows[0], 1), "\"DR.\"");
  EXPECT_EQ(Field(rows[0], 2), "0+3");
  // rfind from position 0 can match only at the start, so this tests a prefix; whatever follows
  // the first reading is left open. The same idiom serves throughout these tests.
  EXPECT_EQ(Field(rows[0], 5).rfind("Word d Stress1 AA k t AX r", 0), 0u) << rows[0];
  EXPECT_EQ(Field(rows[2], 0), "Command");  // embedded commands are on by default
  // The parameter is fixed point with 16 fraction bits: 200 is 0xC8, and shifted left by 16 it
  // reads 0x00C80000.
  EXPECT_EQ(Field(rows[2], 8), "command=rate param=0x00C80000");
  EXPECT_EQ(Field(rows[4], 3), "Decl");
}

TEST_F(CommandFeatures, AnEmptyDelimiterTurnsEmbeddedCommandsOff) {
  // No shell stands between, so the empty string reaches the command as an argument of its own.
  // With it the bracketed words are read as plain text, hence the "RATE" token.
  CommandRun run = RunCommand({"--delim", "", "a [[rate 200]] b"});
  ASSERT_EQ(run.fStatus, 0) << run.fErr;
  EXPECT_EQ(run.fOut.find("Command"), std::string::npos) << run.fOut;
  EXPECT_NE(run.fOut.find("\"RATE\""), std::string::npos) << run.fOut;
  run = RunCommand({"--delim", "<", ">", "a <rate 200> b"});
  EXPECT_NE(run.fOut.find("command=rate"), std::string::npos) << run.fOut;
}

TEST_F(CommandFeatures, PhonemeLinesReadBackAsPhonemeInputToTheSameLines) {
  const std::string text = "Hello, world.\n\nDr. Smith paid $5.50 (cash) on 3/4.\nThe end";
  CommandRun written = RunCommand({"--phonemes", text});
  ASSERT_EQ(written.fStatus, 0) << written.fErr;
  // The text holds three line ends and SplitLines counts only ended lines, so four means that the
  // empty line survived and "The end" was given a line end.
  EXPECT_EQ(SplitLines(written.fOut).size(), 4u) << written.fOut;
  EXPECT_EQ(written.fOut.rfind("_hAXl1OW, _w1AXrld.\n\n", 0), 0u) << written.fOut;
  CommandSetup setup;
  // The phoneme lines go back through standard input, since the second run has no text among its
  // arguments.
  setup.fInput = written.fOut;
  CommandRun back = RunCommand({"--behavior", "2", "--phonemes"}, setup);
  ASSERT_EQ(back.fStatus, 0) << back.fErr;
  EXPECT_EQ(back.fErr, "");
  EXPECT_EQ(back.fOut, written.fOut);
}

TEST_F(CommandFeatures, IPALinesKeepThePunctuation) {
  CommandRun run = RunCommand({"--ipa", "Hello, world!"});
  ASSERT_EQ(run.fStatus, 0) << run.fErr;
  EXPECT_EQ(run.fOut, "həˈloʊ, ˈwɝld!\n");
}

TEST_F(CommandFeatures, FilesAreReadInOrderWithTheTexts) {
  // A file or standard input without a last line end is given one; a TEXT
  // is followed by a space.
  const std::string first = WriteFile("first.txt", "one\ntwo");
  const std::string second = WriteFile("second.txt", "three\n");
  CommandSetup setup;
  setup.fInput = "four";
  // The pieces join in argument order as "six ", "one\ntwo\n", "three\n", "four\n" and "five ".
  // That makes five lines, the first of them "six one"; "-" stands for standard input.
  CommandRun run = RunCommand({"--phonemes", "six", "-f", first, "-f", second, "-f", "-", "five"}, setup);
  ASSERT_EQ(run.fStatus, 0) << run.fErr;
  const std::vector<std::string> lines = SplitLines(run.fOut);
  ASSERT_EQ(lines.size(), 5u) << run.fOut;
  EXPECT_EQ(lines[0], "_s1IHks _w1UXn");
  EXPECT_EQ(lines[2], "_Tr1IY");
  EXPECT_EQ(lines[3], "_f1AOr");
  EXPECT_EQ(lines[4], "_f1AYv");
}

TEST_F(CommandFeatures, AMissingFileFailsBeforeAnyOutput) {
  // The readable text after the missing file would give output if the command wrote anything
  // before opening its files.
  CommandRun run = RunCommand({"-f", fFolder + "/none.txt", "text"});
  EXPECT_EQ(run.fStatus, 1);
  EXPECT_EQ(run.fOut, "");
  EXPECT_EQ(run.fErr, "tolvane: cannot read " + fFolder + "/none.txt: No such file or directory\n");
  // A directory can be opened for reading and fails only at the first read, hence the other
  // message.
  run = RunCommand({"-f", fFolder});
  EXPECT_EQ(run.fStatus, 1);
  EXPECT_EQ(run.fErr, "tolvane: read error: " + fFolder + ": Is a directory\n");
}

TEST_F(CommandFeatures, NoProgressMeterIntoAPipe) {
  // Over 9 MiB, so that the run is long enough for a meter to matter; RunCommand collects standard
  // error through a pipe, not a terminal.
  std::string big;
  while (big.size() < (9u << 20)) big += "A line of text with a few words in it.\n";
  const std::string path = WriteFile("big.txt", big);
  CommandRun run = RunCommand({"--raw", "-f", path});
  EXPECT_EQ(run.fStatus, 0);
  EXPECT_EQ(run.fErr, "");
}

TEST_F(CommandFeatures, RawTokensAreTheScannersOnly) {
  CommandRun run = RunCommand({"--raw", "--json", "Dr. 5"});
  ASSERT_EQ(run.fStatus, 0) << run.fErr;
  // The scanner leaves "Dr" without its period and in its own case, where the full table above has
  // "DR.".
  EXPECT_NE(run.fOut.find("\"type\":\"Alpha\",\"text\":\"Dr\""), std::string::npos) << run.fOut;
  EXPECT_NE(run.fOut.find("\"type\":\"Numeric\",\"text\":\"5\""), std::string::npos) << run.fOut;
  EXPECT_EQ(run.fOut.find("\"phonemes\""), std::string::npos) << run.fOut;
}

TEST_F(CommandFeatures, LookupGivesTheMainSetThenTheFallback) {
  CommandRun run = RunCommand({"lookup", "record"});
  ASSERT_EQ(run.fStatus, 0) << run.fErr;
  const std::vector<std::string> rows = SplitLines(run.fOut);
  // Only the ends of the list are pinned: the first row comes from the main set and the last from
  // the fallback.
  ASSERT_GE(rows.size(), 3u) << run.fOut;
  EXPECT_EQ(Field(rows.front(), 0), "record");
  EXPECT_EQ(Field(rows.front(), 1), "main");
  EXPECT_EQ(Field(rows.back(), 1), "fallback");
  EXPECT_EQ(Field(rows.back(), 2), "CART");
  run = RunCommand({"lookup", "--json", "read"});
  // The prefix stops right after "dict": so that the main dictionary's name stays open.
  EXPECT_EQ(run.fOut.rfind("{\"word\":\"read\",\"answers\":[{\"set\":\"main\",\"dict\":", 0), 0u) << run.fOut;
  EXPECT_NE(run.fOut.find("{\"set\":\"fallback\",\"dict\":\"CART\",\"readings\":[{\"phonemes\":[\"Word\""),
            std::string::npos)
      << run.fOut;
  // A lookup without a word ends with status 2, as the refused arguments below do.
  EXPECT_EQ(RunCommand({"lookup"}).fStatus, 2);
}

TEST_F(CommandFeatures, SymbolsListEveryTypablePhonemeWithAnExample) {
  CommandRun run = RunCommand({"symbols"});
  ASSERT_EQ(run.fStatus, 0) << run.fErr;
  // The brackets in the example mark the letters that spell the sound.
  EXPECT_NE(run.fOut.find("3\tIY\tIY\tb[ee]t\n"), std::string::npos) << run.fOut;
  EXPECT_GE(SplitLines(run.fOut).size(), 40u);
}

TEST_F(CommandFeatures, VersionNamesTheResourcesAsTheBuildRecordDoes) {
  CommandRun run = RunCommand({"version"});
  ASSERT_EQ(run.fStatus, 0) << run.fErr;
  EXPECT_EQ(run.fOut.rfind("tolvane ", 0), 0u) << run.fOut;
  // The leading line end requires "Unicode " to begin a line.
  EXPECT_NE(run.fOut.find("\nUnicode "), std::string::npos) << run.fOut;
  // Each committed resource's checksum is the one its build recorded.
  std::ifstream record(TOLVANE_SOURCE_DIR "/tools/lexicon/build-record.txt");
  size_t checked = 0;
  for (std::string line; std::getline(record, line);) {
    // The record is tab-separated; only rows whose first column is "output" carry a digest in
    // column 1 and a path in column 2.
    if (line.rfind("output\t", 0) != 0) continue;
    const std::string digest = Field(line, 1);
    // For a path without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string name = Field(line, 2).substr(Field(line, 2).rfind('/') + 1);
    EXPECT_NE(run.fOut.find(digest + "  " + name + "\n"), std::string::npos) << name << "\n" << run.fOut;
    ++checked;
  }
  // Without this the test would pass when the record can't be opened or has no output rows, as the
  // loop would check nothing.
  EXPECT_GT(checked, 0u);
}

TEST_F(CommandFeatures, HelpListsEveryOptionAndEndsWithALineEnd) {
  CommandRun run = RunCommand({"--help"});
  ASSERT_EQ(run.fStatus, 0);
  // Must stop the test here, because back() on an empty string is undefined.
  ASSERT_FALSE(run.fOut.empty());
  EXPECT_EQ(run.fOut.back(), '\n');
  for (const char* option : {"-f FILE", "--json", "--phonemes", "--ipa", "--raw", "--options", "--behavior",
                             "--no-context", "--delim", "default [[ and ]]", "--locale", "lookup", "symbols",
                             "version", "--help"})
    EXPECT_NE(run.fOut.find(option), std::string::npos) << option;
}

struct RefusedCase {
  // One refused command line; fMessage need only occur somewhere in the error output, so the rest
  // of the wording may change.
  std::vector<std::string> fArguments;
  const char* fMessage;
};

class CommandRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CommandRefuses, WithStatusTwoAndOneLine) {
  CommandRun run = RunCommand(GetParam().fArguments);
  EXPECT_EQ(run.fStatus, 2) << run.fErr;
  EXPECT_EQ(run.fErr.rfind("tolvane: ", 0), 0u) << run.fErr;
  EXPECT_NE(run.fErr.find(GetParam().fMessage), std::string::npos) << run.fErr;
  // A refusal leaves standard output empty, so a pipe's reader never takes an error for data.
  EXPECT_EQ(run.fOut, "");
}

// The cases have no names, so gtest numbers them from 0 in this order; add new ones at the end to
// keep the numbers of the others.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandRefuses,
    ::testing::Values(RefusedCase{{"--json", "--ipa", "x"}, "cannot be combined"},
                      RefusedCase{{"--raw", "--phonemes", "x"}, "--raw"},
                      RefusedCase{{"-f"}, "-f needs a value"},
                      RefusedCase{{"--locale", "fr_FR", "x"}, "no rules for the locale fr_FR"},
                      RefusedCase{{"symbols", "extra"}, "takes no argument"},
                      RefusedCase{{"version", "--json"}, "unknown option --json"},
                      RefusedCase{{"--delim", "[[[", "]]", "x"}, "--delim needs"}));

}  // namespace
