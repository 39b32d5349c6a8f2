// Table-driven reading tests through the whole pipeline over the shipped
// resources: a suite shares one pipeline, and a case says what a listener
// hears for a text.
//
//   class Heard : public SLTestReadingSuite, public ::testing::WithParamInterface<SLTestHeardCase> {};
//   TEST_P(Heard, AsWordsWithReadings) { SLTestExpectHeard(Run(GetParam().fText), GetParam()); }
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "SLTestPipeline.h"

struct SLTestHeardCase {
  const char* fText;
  const char* fSpoken;
};

inline std::ostream& operator<<(std::ostream& out, SLTestHeardCase const& c) { return out << c.fText; }

// One pipeline for all the tests of a suite.
class SLTestReadingSuite : public ::testing::Test {
protected:
  static void SetUpTestSuite() { sPipeline = new SLTestPipeline; }
  static void TearDownTestSuite() {
    delete sPipeline;
    sPipeline = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(sPipeline->Ready()) << "the shipped resources could not be loaded"; }

  static SLTestRun Run(const std::string& text, unsigned options = 0, unsigned behavior = 0) {
    return sPipeline->Run(text, options, behavior);
  }

  static inline SLTestPipeline* sPipeline = nullptr;
};

// The words come out in speaking order, and every one of them has a reading:
// a word the dictionaries lack would be silently dropped or left to
// letter-to-sound, which does not know the dedicated number and letter entries.
inline void SLTestExpectHeard(const SLTestRun& run, const SLTestHeardCase& c) {
  EXPECT_EQ(run.Spoken(), c.fSpoken);
  for (size_t i = 0; i < run.size(); ++i) {
    SLToken* t = run[i];
    if (t->fType != SLToken::kAlpha) continue;
    bool reading = false;
    for (SLHomograph const* h : t->fHomograph) reading |= !h->fPhonemes.empty();
    EXPECT_TRUE(reading) << SLTestText(t) << " in " << c.fText;
  }
}
