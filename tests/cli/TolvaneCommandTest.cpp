// The tolvane command as a user meets it: what it reads, what it refuses,
// and how it stops when something is wrong.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "SLTestDictionaries.h"

namespace {

// The spoken texts of the plain output lines, blank-separated.
std::string Words(const std::string& out) {
  std::string words;
  size_t at = 0;
  // Only the first quoted string of each line counts: after its closing quote the search jumps to
  // the line's end, so quotes in later columns are never taken for text. An empty text ("") adds
  // neither a word nor a blank.
  while ((at = out.find('"', at)) != std::string::npos) {
    const size_t end = out.find('"', at + 1);
    if (end == std::string::npos) break;
    if (end > at + 1) words += (words.empty() ? "" : " ") + out.substr(at + 1, end - at - 1);
    at = out.find('\n', end);
    if (at == std::string::npos) break;
  }
  return words;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The search resumes one character after each match, so overlapping matches count: "aa" is found
  // twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(TolvaneCommand, ANulByteIsTextLikeAnyControlCharacter) {
  CommandSetup setup;
  // The explicit length keeps the whole text, 5 + 1 + 5 = 11 bytes; built from the bare literal,
  // the string would end at the NUL.
  setup.fInput = std::string("Hello\0world", 11);
  CommandRun run = RunCommand({}, setup);
  EXPECT_EQ(run.fStatus, 0) << run.fErr;
  EXPECT_EQ(Words(run.fOut), "HELLO WORLD");
}

TEST(TolvaneCommand, ADashStandsForStandardInputAmongTheTexts) {
  CommandSetup setup;
  setup.fInput = "middle";
  CommandRun run = RunCommand({"first", "-", "last"}, setup);
  EXPECT_EQ(run.fStatus, 0) << run.fErr;
  // The word order is the proof: standard input is spoken at the place of the dash, not before or
  // after the other texts.
  EXPECT_EQ(Words(run.fOut), "FIRST MIDDLE LAST");
}

TEST(TolvaneCommand, InvalidUTF8GivesOneWarningWithTheFirstBadOffset) {
  CommandSetup setup;
  // The literal is split after \xff because a hex escape takes every hex digit that follows, and c
  // and d are such digits. It holds three faults: a byte that never occurs in UTF-8, a lead byte
  // without its continuation, and an encoded surrogate. The first follows "ab", hence offset 2.
  setup.fInput = "ab\xff" "cd \xc3 ef \xed\xa0\x80";
  CommandRun run = RunCommand({}, setup);
  EXPECT_EQ(run.fStatus, 0);
  EXPECT_EQ(Count(run.fErr, "warning"), 1u) << run.fErr;
  EXPECT_NE(run.fErr.find("offset 2)"), std::string::npos) << run.fErr;
  EXPECT_EQ(Words(run.fOut), "AB CD EF");
}

struct ArgumentCase {
  std::vector<std::string> fArguments;
  int fStatus;
  const char* fMessage;  // in the error output, or null
};

class TolvaneArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(TolvaneArguments, AreTakenOrRefused) {
  std::vector<std::string> arguments = GetParam().fArguments;
  // The text comes last, so an option listed without its value takes "A b." as the value; that is
  // how a lone --options ends in "needs a number".
  arguments.push_back("A b.");
  CommandRun run = RunCommand(arguments);
  EXPECT_EQ(run.fStatus, GetParam().fStatus) << run.fErr;
  if (GetParam().fMessage) {
    EXPECT_NE(run.fErr.find(GetParam().fMessage), std::string::npos) << run.fErr;
  }
}

// Two kinds of refusal are told apart. 0x80000000 still reads as a number and fails for its
// undefined bit, while 4294967296, which is 2^32, is no longer accepted as a number. Decimal 010
// is ten, 0x8 + 0x2, and the message names only the 0x8.
INSTANTIATE_TEST_SUITE_P(
    Numbers, TolvaneArguments,
    ::testing::Values(
        ArgumentCase{{"--options", "3"}, 0, nullptr}, ArgumentCase{{"--options", "0x3"}, 0, nullptr},
        // Leading zeros are decimal: 016 is sixteen (literal input), never octal fourteen (no mode).
        ArgumentCase{{"--behavior", "016"}, 0, nullptr}, ArgumentCase{{"--behavior", "0x110"}, 0, nullptr},
        ArgumentCase{{"--options", "010"}, 2, "undefined bits 0x8"},
        ArgumentCase{{"--options", "0x80000000"}, 2, "undefined bits 0x80000000"},
        ArgumentCase{{"--behavior", "0x200"}, 2, "undefined bits 0x200"},
        ArgumentCase{{"--behavior", "5"}, 2, "no input mode 5"},
        ArgumentCase{{"--options", "0x"}, 2, "needs a number"}, ArgumentCase{{"--options", "-1"}, 2, "needs a number"},
        ArgumentCase{{"--options", "1e3"}, 2, "needs a number"},
        ArgumentCase{{"--options", "4294967296"}, 2, "needs a number"},
        ArgumentCase{{"--options"}, 2, "needs a number"}, ArgumentCase{{"--frobnicate"}, 2, "unknown option"}));

// Standard input is read as it arrives: what a line gives comes out before
// the next line is written (as at a terminal, where it is not yet typed).
TEST(TolvaneCommand, ALineIsReadBeforeTheNextOneIsWritten) {
  // The output callback and the feeder share seen, so both touch it only under the mutex.
  std::mutex mutex;
  std::condition_variable changed;
  std::string seen;
  bool sawFirst = false;
  CommandSetup setup;
  setup.fOnOutput = [&](const std::string& piece) {
    std::lock_guard<std::mutex> lock(mutex);
    seen += piece;
    changed.notify_all();
  };
  setup.fFeeder = [&](int input) {
    const std::string first = "Hello there, my friend.\n", second = "Goodbye now.\n";
    bool written = write(input, first.data(), first.size()) == (ssize_t)first.size();
    {
      // The lock lasts only for this block. The predicate is tested before the first wait, so
      // output that came early is not missed, and the 20 seconds turn a command that holds its
      // output back into a failure instead of a hang.
      std::unique_lock<std::mutex> lock(mutex);
      sawFirst = changed.wait_for(lock, std::chrono::seconds(20),
                                  [&] { return seen.find("HELLO") != std::string::npos; });
    }
    written = written && write(input, second.data(), second.size()) == (ssize_t)second.size();
    // Closing the descriptor is what ends the input; until then a reader of the pipe would wait
    // for more.
    close(input);
    EXPECT_TRUE(written);
  };
  CommandRun run = RunCommand({}, setup);
  EXPECT_TRUE(sawFirst) << "nothing came out before the second line: " << run.fOut;
  EXPECT_EQ(run.fStatus, 0) << run.fErr;
  CommandSetup atOnce;
  atOnce.fInput = "Hello there, my friend.\nGoodbye now.\n";
  // Reading piecemeal must not change the result, so the same two lines given in one go serve as
  // the reference.
  EXPECT_EQ(run.fOut, RunCommand({}, atOnce).fOut) << "the text read otherwise than all at once";
}

TEST(TolvaneCommand, AFullDiskIsAWriteError) {
  CommandSetup setup;
  // On Linux every write to this device fails with ENOSPC, which gives a full disk without filling
  // one.
  setup.fOutputFile = "/dev/full";
  CommandRun run = RunCommand({"Some text."}, setup);
  EXPECT_EQ(run.fStatus, 1);
  EXPECT_EQ(run.fErr, "tolvane: write error: No space left on device\n");
}

TEST(TolvaneCommand, AClosedPipeStopsTheRunWithAWriteError) {
  CommandSetup setup;
  // With SIGPIPE ignored, writing to the closed pipe returns EPIPE, which the command can report;
  // by default the signal would kill it before any message.
  setup.fIgnoreSigpipe = true;
  std::string paragraph = "The quick brown fox jumps over the lazy dog near the river bank.\n";
  for (int i = 0; i < 200000; ++i) setup.fInput += paragraph;  // 13 MB
  setup.fCloseOutputAfter = 1;
  CommandRun run = RunCommand({}, setup);
  EXPECT_EQ(run.fStatus, 1);
  EXPECT_EQ(run.fErr, "tolvane: write error: Broken pipe\n");
  // It stopped at once instead of reading the rest of the text.
  EXPECT_LT(run.fInputTaken, setup.fInput.size() / 4);
}

TEST(TolvaneCommand, AnUnreadableInputIsAReadError) {
  // A directory can be opened for reading, but read() on it fails with EISDIR, so the error comes
  // at the first read and not at the open.
  const int folder = open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  CommandSetup setup;
  setup.fInputDescriptor = folder;
  CommandRun run = RunCommand({}, setup);
  close(folder);
  EXPECT_EQ(run.fStatus, 1);
  EXPECT_EQ(run.fErr, "tolvane: read error: Is a directory\n");
}

TEST(TolvaneCommand, ResourcesThatCannotBeLoadedAreAnErrorNamingFileAndReason) {
  SLTestResourceFolder folder;
  std::vector<unsigned char> prefix = SLTestPrefixBytes({{"DOG", {{"d Stress1 AO g"}}}});
  // One flipped bit in the middle leaves the file's size unchanged, so the damage shows in the
  // checksum and not as a short file.
  prefix[prefix.size() / 2] ^= 1;
  ASSERT_TRUE(folder.WritePrefixDictionary({{"DOG", {{"d Stress1 AO g"}}}}));
  ASSERT_TRUE(folder.WriteLetterToSound());
  // The run with the intact files comes first, so the failure after the overwrite can only come
  // from the flipped bit.
  EXPECT_EQ(RunCommand({"dog"}).fStatus, 0);
  ASSERT_TRUE(folder.WriteFile("PrefixDictionaryEng", prefix));
  CommandRun damaged = RunCommand({"dog"});
  EXPECT_EQ(damaged.fStatus, 1);
  EXPECT_EQ(damaged.fErr, "tolvane: cannot load the resources in " + folder.Path() +
                              ": PrefixDictionaryEng: checksum mismatch\n");

  CommandSetup elsewhere;
  // The folder exists but "none" inside it does not. The message then names the variable with its
  // value, unlike the one for a damaged file.
  elsewhere.fEnvironment = {{"TOLVANE_RESOURCES", folder.Path() + "/none"}};
  CommandRun missing = RunCommand({"dog"}, elsewhere);
  EXPECT_EQ(missing.fStatus, 1);
  EXPECT_EQ(missing.fErr, "tolvane: cannot load the resources: TOLVANE_RESOURCES=" + folder.Path() +
                              "/none: No such file or directory\n");
}

}  // namespace
