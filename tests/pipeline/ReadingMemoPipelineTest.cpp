// The post-lexer's memo of lookups changes no token: a text full of repeats
// (in other cases, with apostrophes, as stems the tracker remembers, as
// names only the letter-to-sound pair knows) gives the same tokens, field
// for field, with the memo and without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SLTestPipeline.h"

namespace {

std::string DescribeRun(SLTestRun const& run) {
  std::string out;
  for (size_t i = 0; i < run.size(); ++i) {
    SLToken const* t = run[i];
    out += std::string(SLToken::TypeName(t->fType)) + " " + SLTestText(t) + " @" + std::to_string(t->fLocation) + "+" +
           std::to_string(t->fLength) + " flags " + std::to_string(t->fFlags) + " emph " +
           std::to_string(t->fEmphasis) + " bnd " + std::to_string(t->fBoundary) + " [" + (t->fDict ? t->fDict : "") +
           "] " + SLTestDescribe(t) + "\n";
  }
  return out;
}

SLTestRun RunWithMemo(SLTestPipeline const& pipeline, std::string const& text, bool memo) {
  if (memo) unsetenv("TOLVANE_READING_MEMO");
  else setenv("TOLVANE_READING_MEMO", "off", 1);
  SLTestRun run = pipeline.Run(text);
  unsetenv("TOLVANE_READING_MEMO");
  return run;
}

TEST(ReadingMemoPipeline, RepeatedWordsReadTheSameWithTheMemoAndWithout) {
  SLTestPipeline pipeline;
  ASSERT_TRUE(pipeline.Ready());
  const std::string text =
      "The dog's bowl. THE DOG barked; the dogs barked again. Dogs bark, dog barks.\n\n"
      "Gnomovision reads Gnomovision. GNOMOVISION! Frobnicated frobnicates frobnicating.\n"
      "Dr. Smith lives on Smith St. and reads 3 dogs' books at 4:30 pm. the THE The tHe.\n\n"
      "I'd read it, you'd read it, they'd've read it. Read, read, reads, reading.";
  const SLTestRun with = RunWithMemo(pipeline, text, true);
  const SLTestRun without = RunWithMemo(pipeline, text, false);
  ASSERT_GT(with.size(), 40u);
  EXPECT_EQ(DescribeRun(with), DescribeRun(without));
  // The tracker still hears the repeated stem, memo or not.
  bool quieter = false;
  for (size_t i = 0; i < with.size(); ++i)
    if (SLTestText(with[i]) == "DOGS" && with[i]->fEmphasis != 0) quieter = true;
  EXPECT_TRUE(quieter);
}

}  // namespace
