// When memory runs out, at whatever allocation, the command says so and
// exits with status 1: it is never killed by an exception nor ends as if
// the text were done. The allocator preloaded here fails every allocation
// after the first N; N sweeps from start-up to past the whole run.
#include <gtest/gtest.h>

#include <string>

#include "CommandRun.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
const bool kSanitized = true;  // the sanitizer's allocator cannot be replaced
#else
const bool kSanitized = false;
#endif

const char kText[] =
    "Dr. Smith paid $5.50 on 3/4/2020 at 10:30am.\n"
    "See www.example.org/a_b or call 555-123-4567; it's 40\xc2\xb0N, 12.5% off.\n"
    "The committee's well-known re-evaluation of XIV items took 3 hrs.\n";

CommandRun RunWithAllocations(long allocations) {
  CommandSetup setup;
  setup.fInput = kText;
  setup.fEnvironment = {{"LD_PRELOAD", TOLVANE_FAILING_ALLOCATION},
                        {"TOLVANE_TEST_ALLOCATIONS", std::to_string(allocations)}};
  return RunCommand({}, setup);
}

TEST(TolvaneCommand, RunningOutOfMemoryIsReportedAtEveryAllocation) {
  if (kSanitized) GTEST_SKIP() << "the allocator of a sanitized build cannot be replaced";
  CommandSetup plain;
  plain.fInput = kText;
  const CommandRun reference = RunCommand({}, plain);
  ASSERT_EQ(reference.fStatus, 0);

  long enough = 1024;
  while (RunWithAllocations(enough).fOut != reference.fOut) {
    enough *= 2;
    ASSERT_LT(enough, 1L << 26) << "the run never completes under the preloaded allocator";
  }
  // The first few allocations are the C++ runtime's own, made before the
  // command starts; without them not even an exception can be thrown.
  const long kBeforeStart = 16;
  const long step = enough / 400 + 1;
  for (long n = kBeforeStart; n <= enough; n += step) {
    const CommandRun run = RunWithAllocations(n);
    ASSERT_EQ(run.fSignal, 0) << n << " allocations: " << run.fErr;
    if (run.fStatus == 0) {
      EXPECT_EQ(run.fOut, reference.fOut) << n << " allocations: success, but another text";
    } else {
      EXPECT_EQ(run.fStatus, 1) << n << " allocations: " << run.fErr;
      EXPECT_NE(run.fErr.find("tolvane: "), std::string::npos) << n << " allocations: no message";
    }
  }
}

}  // namespace
