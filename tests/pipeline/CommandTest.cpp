// The tolvane command: JSON Lines of the pipeline's tokens, plain lines, and
// its exit statuses. The command is the one built beside this test.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Finds the program in the directory of the running test, starts it through a shell pipe and
// checks its output line by line and its exit status. CommandPath gets that directory from the
// link /proc/self/exe, which ties the tests to Linux, and returns an empty string when the link
// cannot be read. The fixture skips a test when no executable is found there; otherwise the test
// hands its arguments to RunCommand and inspects the Result.
std::string CommandPath() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  std::string self(path, (size_t)n);
  return self.substr(0, self.rfind('/') + 1) + "tolvane";
}

struct Result {
  // Stays -1 when the command could not be started or did not exit normally, a value that no test
  // expects.
  int fStatus = -1;
  std::vector<std::string> fLines;
};

// Runs the command with the arguments (each quoted for the shell), standard
// error discarded, standard input empty.
Result RunCommand(const std::vector<std::string>& arguments) {
  std::string command = "'" + CommandPath() + "'";
  for (const std::string& a : arguments) {
    std::string quoted;
    // Between single quotes the shell gives meaning to nothing but the quote itself, so a quote
    // closes the string, adds an escaped one and reopens it: it's becomes 'it'\''s'.
    for (char c : a) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += " '" + quoted + "'";
  }
  command += " 2>/dev/null </dev/null";
  Result result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::string line;
  // An int keeps EOF distinct from a byte 0xFF. A line is stored when its newline arrives.
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c == '\n') {
      result.fLines.push_back(line);
      line.clear();
    } else {
      line += (char)c;
    }
  }
  const int status = pclose(pipe);
  result.fStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

class Command : public ::testing::Test {
protected:
  void SetUp() override {
    if (access(CommandPath().c_str(), X_OK) != 0) GTEST_SKIP() << "the command was not built: " << CommandPath();
  }
};

TEST_F(Command, JsonLinesDescribeEveryToken) {
  Result r = RunCommand({"--json", "Dr. Smith paid $5.50 on 3/4/2020."});
  ASSERT_EQ(r.fStatus, 0);
  ASSERT_GE(r.fLines.size(), 10u);
  const char* keys[] = {"\"type\":", "\"text\":", "\"location\":", "\"length\":", "\"flags\":[", "\"boundary\":",
                        "\"emphasis\":", "\"dict\":", "\"tuple\":", "\"homographs\":["};
  for (const std::string& line : r.fLines) {
    EXPECT_EQ(line.front(), '{') << line;
    EXPECT_EQ(line.back(), '}') << line;
    for (const char* key : keys) EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;
  }
  EXPECT_NE(r.fLines.front().find("\"text\":\"DR.\""), std::string::npos) << r.fLines.front();
  EXPECT_NE(r.fLines.front().find("\"phonemes\":[\"Word\""), std::string::npos) << r.fLines.front();
  const std::string& last = r.fLines.back();
  EXPECT_NE(last.find("\"type\":\"Punct\""), std::string::npos) << last;
  EXPECT_NE(last.find("\"boundary\":\"Decl\""), std::string::npos) << last;
  EXPECT_NE(last.find("\"pos\":[\"Punct\"]"), std::string::npos) << last;
}

TEST_F(Command, PlainLinesAndOptions) {
  Result plain = RunCommand({"hello", "world"});
  ASSERT_EQ(plain.fStatus, 0);
  ASSERT_EQ(plain.fLines.size(), 2u);
  // Into a pipe the table's columns are separated by tabs.
  EXPECT_EQ(plain.fLines[0].rfind("Alpha\t\"HELLO\"\t0+5\t", 0), 0u) << plain.fLines[0];
  // Locations count through the joined arguments: "hello" and one space make six characters, so
  // the second word starts at 6.
  EXPECT_EQ(plain.fLines[1].rfind("Alpha\t\"WORLD\"\t6+5\t", 0), 0u) << plain.fLines[1];
  // Echo shows the raw tokens as well.
  Result echo = RunCommand({"--options", "1", "hello"});
  ASSERT_EQ(echo.fStatus, 0);
  EXPECT_GT(echo.fLines.size(), 2u);
}

TEST_F(Command, BadArgumentsExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--options"}, {"--options", "x"}, {"--behavior", "-1"}, {"--delim", "[["}, {"--no-such-option"}};
  for (const auto& arguments : cases) EXPECT_EQ(RunCommand(arguments).fStatus, 2) << arguments[0];
}

}  // namespace
