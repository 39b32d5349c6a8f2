// Awkward texts through the whole pipeline with every options word and the
// reading bits of the behaviour word: each run ends, every token is final or
// of a kind passed on unchanged, and no range reaches beyond the text.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "SLEncyclopedia.h"
#include "SLPronouncerEng.h"
#include "SLTestPipeline.h"

namespace {

// Pieces that exercise the handlers and their look-ahead: abbreviations,
// initials, apostrophes and quotes, numbers of every shape, units, money,
// dates and times, letters, marks, symbols, emoji and commands.
const char* const kPieces[] = {
    "Dr.", "No.", "J.", "St.", "N.", "Main", "Smith", "'tis", "goin'", "students'", "CD's", "'Hello'", "'A'",
    "'x'", "A", "a", "I", "B", "NY", "10001", "10001-1234", "Rs.", "Fr.", "$", "5.50", "3/4/2020", "1,234",
    ",", "567", "1984", "1960s", "21st", "22st", "5kg", "kg", "in", "km/h", "9:45", "PM", "25:30", "Jan", "5",
    "Wed", "XIV", "Henry", "VIII", "mp3", "AB12CD34", "1990-95", "C#", "(c)", "(", ")", "\"", "\xE2\x80\x9C",
    "\xE2\x80\x9D", "'", "\xE2\x80\x99", ".", "?", "!", ";", ":", "-", "\xE2\x80\x94", "/", "\t", "\n", "\n\n",
    "...", "********", "http://example.com/a_b", "me@example.com", "\xE2\x98\x83", "\xF0\x9F\x98\x80",
    "\xF0\x9F\x87\xB9\xF0\x9F\x87\xBC", "\xC2\xBD", "3\xC2\xBD", "40\xC2\xB0N", "5\xE2\x80\xB2", "/h\xC9\x99\xCB\x88lo\xCA\x8A/",
    "[[emph +]]", "[[emph -]]", "[[inpt PHON]]", "[[inpt TEXT]]", "[[rate 200]]", "[[slnc 100]]", "caf\xC3\xA9",
    "\xC3\x86sop", "McDonald", "HTMLfile", "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz", "nth", "xyzzy",
    "\xEF\xBF\xBD", "\xED\xA0\x80", "\x01", "1e5", "0.5", "-3", "+7", "50%", "#1", "&", "@", "\xC2\xA0", "1.2.3.4",
    "2x4", "3-D", "B-52", "1,000-2,000", "$5M", "$5X", "million", "to", "Jan.", "5th", "IIa", "XXIst",
    "\xC4\xBE", "\xC4\xBE" "4S6", " 5/+\xC4\xBE" "4S6", "\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xE1\xBA\x9E",
};

bool PassedThrough(unsigned char type) {
  switch (type) {
    case SLToken::kCommand:
    case SLToken::kPHON:
    case SLToken::kTUNE:
    case SLToken::kInsert:
    case SLToken::kMelody:
    case SLToken::kAlternative:
    case SLToken::kBeginAlternatives:
    case SLToken::kEndAlternatives:
    case SLToken::kBehavior:
      return true;
    default:
      return false;
  }
}

long Units(const std::string& utf8) {
  ObString s = ObStringCreateWithCString(utf8.c_str());
  const long n = s ? ObStringGetLength(s) : 0;
  ObRelease(s);
  return n;
}

class PipelineRobustness : public ::testing::Test {
protected:
  static void SetUpTestSuite() { sPipeline = new SLTestPipeline; }
  static void TearDownTestSuite() {
    delete sPipeline;
    sPipeline = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(sPipeline->Ready()); }

  static void Check(const std::string& text, unsigned options, unsigned behavior) {
    SLTestRun run = sPipeline->Run(text, options, behavior, "[[", "]]");
    const long units = Units(text);
    const size_t limit = 64 + 64 * text.size();
    ASSERT_LE(run.size(), limit) << "the run does not end: \"" << text << "\" options " << options;
    for (const auto& t : run.fTokens) {
      EXPECT_GE(t->fLength, 0) << text;
      EXPECT_GE(t->fLocation, 0) << text << ": " << SLTestText(t.get());
      EXPECT_LE(t->fLocation + t->fLength, units) << text << ": " << SLTestText(t.get());
      if (!(options & kSLLexerEchoRaw) && (behavior & 0xF) == 0) {
        EXPECT_TRUE((t->fFlags & SLToken::kHasLookup) || PassedThrough(t->fType) || t->fType == SLToken::kPara)
            << "\"" << text << "\": raw " << SLToken::TypeName(t->fType) << " " << SLTestText(t.get());
      }
    }
    sTokens += run.size();
  }

  static SLTestPipeline* sPipeline;
  static size_t sTokens;
};

SLTestPipeline* PipelineRobustness::sPipeline = nullptr;
size_t PipelineRobustness::sTokens = 0;

TEST_F(PipelineRobustness, EveryPieceAloneAndInPairs) {
  const size_t n = sizeof kPieces / sizeof kPieces[0];
  for (size_t i = 0; i < n; ++i) {
    Check(kPieces[i], 0, 0);
    Check(std::string(kPieces[i]) + kPieces[(i * 7 + 3) % n], 0, 0);
    Check(std::string(kPieces[i]) + " " + kPieces[(i * 11 + 5) % n] + ".", 0, 0);
  }
}

TEST_F(PipelineRobustness, RandomSentencesWithEveryOptionAndReadingBit) {
  std::mt19937 random(20261224);
  const size_t n = sizeof kPieces / sizeof kPieces[0];
  const unsigned readingBits[] = {0, 0x20, 0x40, 0x80, 0x100, 0x1E0};
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int pieces = 1 + (int)(random() % 12);
    for (int p = 0; p < pieces; ++p) {
      text += kPieces[random() % n];
      if (random() % 3) text += ' ';
    }
    Check(text, random() % 4, readingBits[random() % 6]);
  }
  EXPECT_GT(sTokens, 1000u) << "the texts were read";
}

TEST_F(PipelineRobustness, LongRunsOfOneKind) {
  Check(std::string(3000, 'a'), 0, 0);
  Check(std::string(3000, '.'), 0, 0);
  Check(std::string(3000, '\''), 0, 0);
  Check(std::string(2000, '9'), 0, 0);
  std::string letters;
  for (int i = 0; i < 400; ++i) letters += "A ";
  Check(letters, kSLLexerSpelledAlternative, 0);
  std::string initials;
  for (int i = 0; i < 300; ++i) initials += "J. ";
  Check(initials + "Smith", 0, 0);
}

}  // namespace

namespace {

// A dictionary that has run out of memory.
class SLTestExhaustedDictionary : public SLDictionary {
public:
  bool Lookup(const char*, unsigned long, SLWordBuilder*, SLDictionary*) override { throw std::bad_alloc(); }
};

// Running out of memory inside a pipeline ends its text: NextToken returns
// null without throwing, and Failed tells the caller that the text was cut.
TEST(PipelineBoundary, OutOfMemoryEndsTheTextAndIsReported) {
#if defined(__SANITIZE_ADDRESS__)
  // A token a handler held when the exception came is lost with the text;
  // the leak checker need not count it.
  __lsan::ScopedDisabler lostWithTheText;
#endif
  for (unsigned options : {0u, (unsigned)kSLLexerEchoRaw}) {
    auto* dictionary = new SLTestExhaustedDictionary();
    auto* main = new SLEncyclopedia();
    main->PushBack(dictionary);
    SLDictLookup lookup(main, new SLEncyclopedia(), dictionary, nullptr);
    std::unique_ptr<SLPronouncer> pronouncer(SLCreatePronouncerEng(&lookup));
    ObString text = ObStringCreateWithCString("Hello world.");
    SLObStringTextSource source(text);
    ObLocale locale = ObLocaleCreate("en_US");
    std::unique_ptr<SLLexer> lexer(SLLexer::Create(&source, &lookup, pronouncer.get(), locale, options));
    ObRelease(locale);
    ObRelease(text);
    ASSERT_TRUE(lexer);
    EXPECT_FALSE(lexer->Failed());
    std::vector<std::unique_ptr<SLToken>> tokens;
    EXPECT_NO_THROW(while (SLToken* t = lexer->NextToken()) tokens.emplace_back(t));
    EXPECT_TRUE(lexer->Failed()) << "options " << options;
    EXPECT_EQ(lexer->NextToken(), nullptr);
  }
}

}  // namespace
