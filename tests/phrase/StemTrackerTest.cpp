// The stem tracker over a fixture dictionary: repeated stems are
// de-accented, the window forgets the least recently seen stem, and a
// paragraph starts afresh.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ObLocale.h"
#include "SLDictLookup.h"
#include "SLEmph.h"
#include "SLPOSEng.h"
#include "SLStemTrackerImpl.h"
#include "SLTestDictionaries.h"
#include "SLTestTokenStage.h"
#include "SLTestTokens.h"

namespace {

// A dictionary set over a few words, built once.
class StemTracker : public testing::Test {
protected:
  static void SetUpTestSuite() {
    sFolder = new SLTestResourceFolder;
    const std::vector<SLTestWord> words = {
        {"WALK", {{"w Stress1 AO k", SLPOSEng::kNounMask | SLPOSEng::kVerbMask}}},
        {"TALK", {{"t Stress1 AO k", SLPOSEng::kNounMask | SLPOSEng::kVerbMask}}},
        {"PARIS", {{"p Stress1 AE r IX s", SLPOSEng::kNounMask}}},
    };
    ASSERT_TRUE(sFolder->WritePrefixDictionary(words));
    ASSERT_TRUE(sFolder->WriteLetterToSound());
    ObLocale english = ObLocaleCreate("en_US");
    sLookup = SLDictLookup::Create(english);
    ObRelease(english);
    ASSERT_NE(sLookup, nullptr);
  }
  static void TearDownTestSuite() {
    delete sLookup;
    delete sFolder;
  }

  // A tracker with the window over words given as "WORD" or, with a mark,
  // "WORD+" (emph+), "WORD=" (emph=), "WORD-" (emph-), "WORD!" (AllCaps),
  // "|" (a paragraph).
  std::unique_ptr<SLStemTracker> Tracker(const std::vector<std::string>& words, unsigned long window = 30) {
    SLTestTokenStage* source = new SLTestTokenStage;
    for (std::string w : words) {
      if (w == "|") {
        source->Add("", SLToken::kPara);
        continue;
      }
      const char mark = w.back();
      unsigned flags = SLToken::kWhiteSpaceAfter | SLToken::kHasLookup;
      unsigned char emphasis = SLEmph::kNone;
      if (mark == '+') emphasis = SLEmph::kPlus;
      if (mark == '=') emphasis = SLEmph::kEqual;
      if (mark == '-') emphasis = SLEmph::kMinus;
      if (mark == '!') flags |= SLToken::kAllCaps;
      if (std::string("+=-!").find(mark) != std::string::npos) w.pop_back();
      source->Add(w.c_str(), SLToken::kAlpha, flags)->fEmphasis = emphasis;
    }
    ObLocale english = ObLocaleCreate("en_US");
    std::unique_ptr<SLStemTracker> tracker(SLStemTracker::Create(english, sLookup, window, source));
    ObRelease(english);
    return tracker;
  }

  // Each word's emphasis after the tracker: "." none, "-" emph-, "+" emph+,
  // "=" emph=; paragraphs as "|".
  static std::string Emphases(SLStemTracker* tracker) {
    std::string out;
    while (SLToken* t = tracker->NextToken()) {
      static const char sMarks[] = ".+-=";
      out += t->fType == SLToken::kPara ? '|' : t->fEmphasis < 4 ? sMarks[t->fEmphasis] : '?';
      delete t;
    }
    return out;
  }

  std::string Run(const std::vector<std::string>& words, unsigned long window = 30) {
    return Emphases(Tracker(words, window).get());
  }

  static SLTestResourceFolder* sFolder;
  static SLDictLookup* sLookup;
};

SLTestResourceFolder* StemTracker::sFolder = nullptr;
SLDictLookup* StemTracker::sLookup = nullptr;

TEST_F(StemTracker, FormsOfOneStemAreDeaccentedAfterTheFirst) {
  EXPECT_EQ(Run({"WALK", "WALKED", "TALKING", "WALKS", "TALK"}), ".-.--");
  // an unlisted word is its own stem
  EXPECT_EQ(Run({"BLICK", "BLICKS", "BLICK"}), "..-");
}

TEST_F(StemTracker, CapitalsKeepStemsApart) {
  EXPECT_EQ(Run({"PARIS", "PARIS!", "PARIS", "PARIS!"}), "..--");
}

TEST_F(StemTracker, TheWindowForgetsTheLeastRecentlySeen) {
  std::vector<std::string> words = {"WALK"};
  for (int i = 0; i < 30; ++i) words.push_back("W" + std::string(1, (char)('A' + i % 26)) + std::to_string(i));
  words.push_back("WALK");
  EXPECT_EQ(Run(words).back(), '.');  // 30 other stems came between
  words.erase(words.begin() + 30);      // 29 others: still seen
  EXPECT_EQ(Run(words).back(), '-');
  // seen again every few words, a stem stays seen however long the text
  std::vector<std::string> repeated;
  for (int i = 0; i < 100; ++i) repeated.push_back(i % 5 == 0 ? "WALK" : "X" + std::to_string(i));
  const std::string marks = Run(repeated);
  for (size_t i = 5; i < marks.size(); i += 5) EXPECT_EQ(marks[i], '-') << i;
  EXPECT_EQ(Run({"WALK", "TALK", "WALK"}, 1), "...");
  EXPECT_EQ(Run({"WALK", "WALKS"}, 0), ".-");  // a window holds at least one stem
}

TEST_F(StemTracker, AParagraphStartsAfresh) { EXPECT_EQ(Run({"WALK", "WALK", "|", "WALK", "WALKS"}), ".-|.-"); }

TEST_F(StemTracker, OnlyWordsWithoutEmphasisAreMarked) {
  // emph+ is remembered and kept; emph- and emph= are neither remembered
  // nor changed
  EXPECT_EQ(Run({"WALK+", "WALK", "WALK+"}), "+-+");
  EXPECT_EQ(Run({"TALK=", "TALK", "TALK-", "WALK-", "WALK"}), "=.--.");
}

TEST_F(StemTracker, OtherTokensPassUntouched) {
  SLTestTokenStage* source = new SLTestTokenStage;
  source->Add("WALK");
  source->Add("WALK", SLToken::kLTRL);
  source->Add(std::string(70, 'W').c_str());  // too long to track
  source->Add(std::string(70, 'W').c_str());
  ObLocale english = ObLocaleCreate("en_US");
  std::unique_ptr<SLStemTracker> tracker(SLStemTracker::Create(english, sLookup, 30, source));
  ObRelease(english);
  EXPECT_EQ(Emphases(tracker.get()), "....");
}

TEST_F(StemTracker, SeenRecentlyWithoutADictionary) {
  ObLocale english = ObLocaleCreate("en_US");
  std::unique_ptr<SLStemTracker> tracker(SLStemTracker::Create(english, nullptr, 2, nullptr));
  ObRelease(english);
  EXPECT_FALSE(tracker->SeenRecently("WALK", 4, false));
  EXPECT_FALSE(tracker->SeenRecently("WALKS", 5, false));
  EXPECT_TRUE(tracker->SeenRecently("WALK", 4, false));
  tracker->Reset();
  EXPECT_FALSE(tracker->SeenRecently("WALK", 4, false));
  EXPECT_EQ(tracker->NextToken(), nullptr);
}

TEST_F(StemTracker, TraceNamesTheWordTheStemAndWhenItWasSeen) {
  ObLocale english = ObLocaleCreate("en_US");
  std::unique_ptr<SLStemTracker> tracker(SLStemTracker::Create(english, sLookup, 30, nullptr));
  ObRelease(english);
  static_cast<SLStemTrackerImpl*>(tracker.get())->SetTrace(true);
  testing::internal::CaptureStderr();
  tracker->SeenRecently("WALKED", 6, false);
  tracker->SeenRecently("TALK", 4, true);
  tracker->SeenRecently("WALKS", 5, false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Word WALKED -> Stem WALK is new\n"
            "Word TALK -> Stem TALK [AllCaps] is new\n"
            "Word WALKS -> Stem WALK was last seen 2 stems ago\n");
}

}  // namespace
