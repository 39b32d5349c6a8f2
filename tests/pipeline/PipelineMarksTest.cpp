// Quotation marks, brackets, paragraphs and quoted characters through the
// whole pipeline: which marks open and close, which disappear, and where the
// line breaks of tabular text survive.
#include <gtest/gtest.h>

#include <string>

#include "SLTestPipeline.h"

namespace {

// "Type:TEXT" for every token; inserts keep their one-character text.
std::string Outline(const SLTestRun& run) {
  std::string out;
  for (const auto& t : run.fTokens) {
    if (!out.empty()) out += ' ';
    std::string text = SLTestText(t.get());
    const size_t bar = text.find('|');
    if (bar != std::string::npos) text.resize(bar);
    if (t->fType == SLToken::kPunct)
      while (!text.empty() && text.back() == ' ') text.pop_back();  // the reading's blank
    if (text == "\n" || text == "\n\n") text = "\\n";
    if (text == "\t") text = "\\t";
    out += std::string(SLToken::TypeName(t->fType)) + ":" + text;
  }
  return out;
}

struct MarksCase {
  const char* fText;
  const char* fOutline;
};

class PipelineMarks : public ::testing::TestWithParam<MarksCase> {
protected:
  static void SetUpTestSuite() { sPipeline = new SLTestPipeline; }
  static void TearDownTestSuite() {
    delete sPipeline;
    sPipeline = nullptr;
  }
  static SLTestPipeline* sPipeline;
};

SLTestPipeline* PipelineMarks::sPipeline = nullptr;

TEST_P(PipelineMarks, Structure) {
  ASSERT_TRUE(sPipeline->Ready());
  EXPECT_EQ(Outline(sPipeline->Run(GetParam().fText)), GetParam().fOutline) << GetParam().fText;
}

INSTANTIATE_TEST_SUITE_P(
    QuotesAndBrackets, PipelineMarks,
    ::testing::Values(
        // Brackets open and close; their inserts carry ( and ).
        MarksCase{"He said (yes)", "Alpha:HE Alpha:SAID Insert:( Alpha:YES Insert:)"},
        // A quote opened inside brackets and never closed is closed with them.
        MarksCase{"(yes \"no) ok", "Insert:( Alpha:YES Insert:` Alpha:NO Insert:' Insert:) Alpha:OK"},
        // Straight and curly double quotes.
        MarksCase{"\"Hello\" and \xE2\x80\x9C" "bye\xE2\x80\x9D",
                  "Insert:` Alpha:HELLO Insert:' Alpha:AND Insert:` Alpha:BYE Insert:'"},
        // An apostrophe before two digits is an abbreviated year, not a quote.
        MarksCase{"'99 was", "Alpha:NINETY Alpha:NINE Alpha:WAS"},
        // A quoted character: quote, the letter, quote.
        MarksCase{"'x'", "Insert:` Alpha:X Insert:'"},
        // (c) alone is a letter in brackets; before a year the copyright sign.
        MarksCase{"(c)", "Insert:( Alpha:C Insert:)"},
        MarksCase{"(c) 2020", "Alpha:COPYRIGHT Alpha:TWO Alpha:THOUSAND Alpha:TWENTY"},
        // A closing mark with nothing open keeps its kind without End.
        MarksCase{"long' and", "Alpha:LONG Quote:' Alpha:AND"}));

INSTANTIATE_TEST_SUITE_P(
    Paragraphs, PipelineMarks,
    ::testing::Values(
        // A soft line break in running text is no paragraph.
        MarksCase{"a b\nc", "Alpha:A Alpha:B Alpha:C"},
        // A blank line is.
        MarksCase{"a\n\nb", "Alpha:A Para:\\n Alpha:B"},
        // Rows of tab-separated text keep their line breaks.
        MarksCase{"a\tb\nc\td", "Alpha:A Punct:\\t Alpha:B Para:\\n Alpha:C Punct:\\t Alpha:D"},
        // A tab at the very start is dropped.
        MarksCase{"\ta", "Alpha:A"}));

TEST_F(PipelineMarks, InsertsAreFinalAndSayWhetherTheyOpenOrClose) {
  ASSERT_TRUE(sPipeline->Ready());
  SLTestRun run = sPipeline->Run("a (b) c");
  ASSERT_EQ(run.size(), 5u);
  const unsigned kept = SLToken::kStart | SLToken::kEnd | SLToken::kHasLookup;
  EXPECT_EQ(run[1]->fFlags & kept, (unsigned)(SLToken::kStart | SLToken::kHasLookup));
  EXPECT_EQ(run[3]->fFlags & kept, (unsigned)(SLToken::kEnd | SLToken::kHasLookup));
  EXPECT_EQ(run[1]->fLocation, 2);
  EXPECT_EQ(run[3]->fLocation, 4);
}

}  // namespace
