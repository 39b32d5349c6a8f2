// The whole pipeline over the shipped English resources: what a listener
// hears for the sentences and edge cases of the word path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SLBnd.h"
#include "SLPhonEng.h"
#include "SLTag.h"
#include "SLTestHeard.h"
#include "SLTestPipeline.h"

namespace {

// Feeds short English texts to a shared test pipeline and checks the tokens that come out. The
// table cases compare only the joined words from Spoken(); the single tests also look at token
// type, location, length, emphasis, flags and phonemes. A run holds its tokens in fTokens, and
// run[i] and Find() hand out plain pointers to them, so the run is kept in a local variable while
// they are read. Option flags are the second argument of Run and behaviour flags the third. The
// recycling and end-of-input tests instead build an SLLexer by hand and pull tokens until
// NextToken() gives null.
class Pipeline : public SLTestReadingSuite {};

// One homograph with phonemes is enough, so this tells that the token can be spoken and not that
// each of its readings is filled. A token without homographs gives false.
bool HasPhonemes(const SLToken* t) {
  for (const SLHomograph* h : t->fHomograph)
    if (!h->fPhonemes.empty()) return true;
  return false;
}

TEST_F(Pipeline, TypicalSentence) {
  SLTestRun run = Run("Dr. Smith paid $5.50 on 3/4/2020.");
  // The closing period is a token of its own and so stands apart after TWENTY, while the period of
  // DR. belongs to the word.
  EXPECT_EQ(run.Spoken(), "DR. SMITH PAID FIVE DOLLARS AND FIFTY CENTS ON MARCH FOURTH TWO THOUSAND TWENTY .");
  // ASSERT leaves the test on failure, which keeps run[0], run[1] and run[run.size() - 1] below
  // within bounds.
  ASSERT_GE(run.size(), 3u);
  SLToken* dr = run[0];
  EXPECT_EQ(SLTestText(dr), "DR.");
  EXPECT_EQ(dr->fLocation, 0);
  EXPECT_EQ(dr->fLength, 3) << "the abbreviation covers its period";
  EXPECT_TRUE(dr->HasTag(SLTag::kAbbrev));
  EXPECT_EQ(SLTestText(run[1]), "SMITH") << "no sentence end between the title and the name";
  SLToken* period = run[run.size() - 1];
  EXPECT_EQ(period->fType, SLToken::kPunct);
  // Counted from zero in the source text: the date takes characters 24 to 31, so the period is at
  // 32, however many words the amount and the date became.
  EXPECT_EQ(period->fLocation, 32);
  EXPECT_EQ(period->fBoundary, SLBndEng::kDecl);
  ASSERT_EQ(period->fHomograph.size(), 1u);
  // The whole vector is compared, so a period with its own phoneme plus anything else fails too.
  EXPECT_EQ(period->fHomograph[0]->fPhonemes, std::vector<unsigned char>{SLPhonEng::kPeriod});
  // Stops before the last token, the period, whose single phoneme was checked above. Writing i + 1
  // < size() rather than i < size() - 1 keeps the unsigned arithmetic from wrapping on an empty
  // run.
  for (size_t i = 0; i + 1 < run.size(); ++i) {
    EXPECT_TRUE(run[i]->fFlags & SLToken::kHasLookup) << SLTestText(run[i]);
    EXPECT_TRUE(HasPhonemes(run[i])) << SLTestText(run[i]) << " has a reading";
  }
}

// Texts and what is spoken, as Spoken() writes it.
struct SpokenCase {
  const char* fText;
  const char* fSpoken;
};

// Takes Run from Pipeline and GetParam from the gtest interface, so each row of the tables below
// becomes a test of its own.
class PipelineSpoken : public Pipeline, public ::testing::WithParamInterface<SpokenCase> {};

TEST_P(PipelineSpoken, Reads) {
  // Spoken() gives a std::string, so the comparison with the C string is by content. The source
  // text is added because the spoken form alone may not show which row failed.
  EXPECT_EQ(Run(GetParam().fText).Spoken(), GetParam().fSpoken) << GetParam().fText;
}

// Several rows are pairs that differ only in what follows: "No. 5" keeps its period inside NO.,
// while "no. Then" gives NO and a separate period. Likewise an apostrophe stays in 'TIS and GOIN',
// but a pair around Hello becomes two <Insert> tokens. gtest numbers the rows by position, so one
// added in the middle renames the tests after it.
INSTANTIATE_TEST_SUITE_P(
    WordsAbbreviationsAndNames, PipelineSpoken,
    ::testing::Values(
        // Abbreviations with a period: titles keep it, No. keeps it before a number.
        SpokenCase{"Dr. Smith came.", "DR. SMITH CAME ."}, SpokenCase{"No. 5 won.", "NO. FIVE WON ."},
        SpokenCase{"He said no. Then he left.", "HE SAID NO . THEN HE LEFT ."},
        // Initials: the period goes with the letter.
        SpokenCase{"J. Smith", "J SMITH"}, SpokenCase{"J. R. Smith", "J R SMITH"},
        // Apostrophes at the edges of words.
        SpokenCase{"'tis late", "'TIS LATE"}, SpokenCase{"goin' home", "GOIN' HOME"},
        SpokenCase{"'Hello' he said", "<Insert> HELLO <Insert> HE SAID"},
        // Single letters.
        SpokenCase{"A B C", "A B C"}, SpokenCase{"I", "I"}, SpokenCase{"a", "A"},
        // Punctuation readings.
        SpokenCase{"yes, no; maybe? sure!", "YES , NO ; MAYBE ? SURE !"},
        // State code before a postal code: name, then the digits one by one.
        SpokenCase{"NY 10001", "NEW YORK ONE ZERO ZERO ZERO ONE"}));

// 1984 splits into two pairs of digits, but 2100 is read by thousands and hundreds. A unit follows
// its amount in number, ONE KILOGRAM against FIVE KILOGRAMS, and the currency moves behind the
// scale word in "$5 million".
INSTANTIATE_TEST_SUITE_P(
    NumbersAndAmounts, PipelineSpoken,
    ::testing::Values(SpokenCase{"1984", "NINETEEN EIGHTY FOUR"}, SpokenCase{"2100", "TWO THOUSAND ONE HUNDRED"},
                      SpokenCase{"1960s", "NINETEEN SIXTIES"}, SpokenCase{"21st", "TWENTY FIRST"},
                      SpokenCase{"5 kg", "FIVE KILOGRAMS"}, SpokenCase{"1 kg", "ONE KILOGRAM"},
                      SpokenCase{"$5 million", "FIVE MILLION DOLLARS"},
                      SpokenCase{"9:45 PM", "NINE FORTY FIVE P.M."}));

INSTANTIATE_TEST_SUITE_P(
    NumbersInContext, PipelineSpoken,
    ::testing::Values(SpokenCase{"5 in the box", "FIVE IN THE BOX"}, SpokenCase{"5 in.", "FIVE INCHES ."},
                      SpokenCase{"5 km/h", "FIVE KILOMETERS PER HOUR"}, SpokenCase{"50ish", "FIFTYISH"},
                      SpokenCase{"1,000-2,000", "ONE THOUSAND TO TWO THOUSAND"},
                      SpokenCase{"1,23,456", "ONE , TWENTY THREE , FOUR HUNDRED FIFTY SIX"},
                      SpokenCase{"2h 30min", "TWO HOURS THIRTY MINUTES"}, SpokenCase{"1y 2m", "ONE YEAR TWO MONTHS"},
                      SpokenCase{"Wed, 5 Jan", "WEDNESDAY , THE FIFTH OF JANUARY"},
                      SpokenCase{"we wed them", "WE WED THEM"}, SpokenCase{"33 Jan", "THIRTY THREE JANUARY"},
                      SpokenCase{"Henry VIII", "HENRY THE EIGHTH"}, SpokenCase{"Louis XIVth", "LOUIS THE FOURTEENTH"},
                      SpokenCase{"section IIa", "SECTION TWO A"}, SpokenCase{"(c) 2020", "COPYRIGHT TWO THOUSAND TWENTY"},
                      SpokenCase{"(c) MMXX", "COPYRIGHT TWO THOUSAND TWENTY"},
                      SpokenCase{"Copyright MM", "COPYRIGHT TWO THOUSAND"}, SpokenCase{"copyright MD", "COPYRIGHT MD"},
                      SpokenCase{"********", "ASTERISK ASTERISK ASTERISK"},
                      SpokenCase{"\xC2\xBD in.", "ONE HALF INCH ."}, SpokenCase{"\xC2\xBDkg", "ONE HALF KILOGRAM"},
                      SpokenCase{"3\xC2\xBD cups", "THREE AND A HALF CUPS"}));

// In 1990-95 the short second year takes its century from the first and is read as 1995. 5mm-10mm
// says the unit on both sides because it is written on both. AB12CD34 is spelled sign by sign,
// whereas the 52 of B-52 is read as one number.
INSTANTIATE_TEST_SUITE_P(
    MixedLettersAndDigits, PipelineSpoken,
    ::testing::Values(SpokenCase{"xq3", "X Q THREE"}, SpokenCase{"B-52", "B FIFTY TWO"},
                      SpokenCase{"5mm-10mm", "FIVE MILLIMETERS TO TEN MILLIMETERS"},
                      SpokenCase{"1990-95", "NINETEEN NINETY TO NINETEEN NINETY FIVE"},
                      SpokenCase{"AB12CD34", "<Insert> A B ONE TWO C D THREE FOUR <Insert>"}));

// Edge behaviours that are about token structure rather than words.
TEST_F(Pipeline, InitialIsOneLiteralWithoutSentenceEnd) {
  SLTestRun run = Run("J. Smith");
  for (size_t i = 0; i < run.size(); ++i) EXPECT_NE(run[i]->fType, SLToken::kPunct) << "no period is delivered";
  // Find() gives null when no token has that text, and the lines below dereference its result.
  ASSERT_NE(run.Find("J"), nullptr);
  EXPECT_TRUE(HasPhonemes(run.Find("J"))) << "the initial is spoken as its letter";
  EXPECT_EQ(run.Find("J")->fLocation, 0);
  // The token's text is J alone, yet its range takes in character 1, the period; otherwise that
  // character would belong to no token.
  EXPECT_EQ(run.Find("J")->fLength, 2) << "the initial covers its period";
}

TEST_F(Pipeline, NoBeforeCapitalisedWordEndsTheSentence) {
  SLTestRun run = Run("He was No. One");
  ASSERT_NE(run.Find("NO"), nullptr) << run.Spoken();
  EXPECT_FALSE(run.Find("NO")->HasTag(SLTag::kAbbrev)) << "the abbreviation reading is dropped";
  // The space matters: "NO ." means a word and then a period token, while the abbreviation would
  // be written "NO." and not match.
  EXPECT_NE(run.Spoken().find("NO ."), std::string::npos) << run.Spoken();
}

TEST_F(Pipeline, RepeatedLetterGetsEqualEmphasis) {
  SLTestRun run = Run("A A");
  ASSERT_EQ(run.size(), 2u) << run.Spoken();
  EXPECT_EQ(run[0]->fEmphasis, 0);
  // Only the second A is marked; the first, with nothing before it to repeat, stays at 0.
  EXPECT_EQ(run[1]->fEmphasis, SLEmph::kEqual);
}

TEST_F(Pipeline, LettersOfARunAreSpelled) {
  SLTestRun run = Run("A B C");
  ASSERT_EQ(run.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // Each letter is followed by one space, so the letters start at 0, 2 and 4.
    EXPECT_EQ(run[i]->fLocation, (long)(2 * i));
    EXPECT_TRUE(HasPhonemes(run[i]));
  }
  // The letter A is spoken as its name, not as the article.
  EXPECT_EQ(SLTestPhonemeNames(run[0]->fHomograph[0]->fPhonemes), "Word Stress1 EY");
}

TEST_F(Pipeline, PossessiveOfAcronymIsOneWordWithPossessiveEnding) {
  SLTestRun run = Run("the CD's cover");
  ASSERT_EQ(run.size(), 3u) << run.Spoken();
  SLToken* cd = run[1];
  EXPECT_EQ(cd->fLocation, 4);
  // The four characters C, D, the apostrophe and s are all covered by one token, which is why the
  // run has three tokens and not four.
  EXPECT_EQ(cd->fLength, 4);
  ASSERT_FALSE(cd->fHomograph.empty());
  const std::string reading = SLTestPhonemeNames(cd->fHomograph[0]->fPhonemes);
  // Only the last character of the phoneme names is compared, so the reading of the letters
  // themselves may change without failing this test.
  EXPECT_EQ(reading.substr(reading.size() - 1), "z") << reading;
}

TEST_F(Pipeline, TrailingApostropheOfPluralStaysWithTheWordOrClosesAQuote) {
  SLTestRun run = Run("the students' books");
  ASSERT_GE(run.size(), 3u) << run.Spoken();
  SLToken* students = run[1];
  EXPECT_EQ(students->fLocation, 4);
  EXPECT_TRUE(HasPhonemes(students));
  const std::string spoken = run.Spoken();
  // Any of the three forms passes, since the apostrophe may be taken for a possessive or for a
  // closing quote. A lost or altered word still fails.
  EXPECT_TRUE(spoken == "THE STUDENTS' BOOKS" || spoken == "THE STUDENTS <Quote> BOOKS" ||
              spoken == "THE STUDENTS <Insert> BOOKS")
      << spoken;
}

TEST_F(Pipeline, UnknownWordsAlwaysGetAReading) {
  const char* texts[] = {"blorfing", "Xqzvbn", "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz",
                         "qwrtyp", "Ærøskøbing", "ñandú", "WXYZQ", "snarfblatt's"};
  for (const char* text : texts) {
    SLTestRun run = Run(text);
    // Without this, a text that gave no tokens would pass, as the loop below would check nothing.
    ASSERT_FALSE(run.fTokens.empty()) << text;
    for (const auto& t : run.fTokens) {
      EXPECT_TRUE(t->fFlags & SLToken::kHasLookup) << text;
      EXPECT_TRUE(HasPhonemes(t.get())) << text << ": " << SLTestText(t.get());
    }
  }
}

TEST_F(Pipeline, BehaviourSpellsAbbreviations) {
  SLTestRun run = Run("Dr. Smith", 0, kSLBehaviorSpellAbbrev);
  ASSERT_GE(run.size(), 3u) << run.Spoken();
  // The same text is DR. SMITH without the flag. Here the abbreviation becomes one token per
  // letter and its period is not spoken.
  EXPECT_EQ(run.Spoken(), "D R SMITH");
}

// A dotted abbreviation read out of the text (A.M. from "8:30A", a.m.) is
// spelled as letters, and its letters stay inside the characters it stands for.
TEST_F(Pipeline, BehaviourSpellsDottedAbbreviationsAsLettersInPlace) {
  // Declaring text as std::string converts the literals, which gives text.size() for the range
  // check below.
  for (const std::string text : {"at 8:30A", "at 8:30 a.m."}) {
    SLTestRun run = Run(text, 0, kSLBehaviorSpellAbbrev);
    // The prefix of 19 characters is exactly "AT EIGHT THIRTY A M", so whatever follows the
    // letters is left open.
    EXPECT_EQ(run.Spoken().substr(0, 19), "AT EIGHT THIRTY A M") << text;
    // "at 8:30A" has 8 characters and no M, yet an M is spoken; its token must still end at 8 or
    // before.
    for (const auto& t : run.fTokens) EXPECT_LE(t->fLocation + t->fLength, (long)text.size()) << text;
  }
}

TEST_F(Pipeline, BehaviourReadsNumbersDigitByDigit) {
  EXPECT_EQ(Run("1984", 0, kSLBehaviorDigits).Spoken(), "ONE NINE EIGHT FOUR");
}

TEST_F(Pipeline, EchoDeliversEachRawTokenBeforeItsReading) {
  SLTestRun run = Run("Dr. Smith", kSLLexerEchoRaw);
  // Raw: the line start, Alpha Dr, Alpha Smith, each before what it becomes.
  ASSERT_GE(run.size(), 4u) << run.Spoken();
  EXPECT_EQ(run[0]->fType, SLToken::kPara);
  EXPECT_EQ(SLTestText(run[1]), "Dr");
  // A raw token has not been through lookup, so the missing flag tells it from the DR. that
  // follows.
  EXPECT_FALSE(run[1]->fFlags & SLToken::kHasLookup);
  EXPECT_EQ(SLTestText(run[2]), "DR.");
  bool sawRawSmith = false, sawSmith = false;
  for (size_t i = 0; i < run.size(); ++i) {
    // The source's own case marks the raw token: Smith is the echo and SMITH the word read from
    // it.
    if (SLTestText(run[i]) == "Smith") sawRawSmith = true;
    if (SLTestText(run[i]) == "SMITH") {
      EXPECT_TRUE(sawRawSmith) << "the raw token comes first";
      sawSmith = true;
    }
  }
  // The order check inside the loop runs only if SMITH turns up, so its presence is checked
  // separately.
  EXPECT_TRUE(sawSmith);
}

TEST_F(Pipeline, WithoutEchoNoRawWordIsDelivered) {
  SLTestRun run = Run("Dr. Smith paid $5.50 on 3/4/2020.");
  for (const auto& t : run.fTokens) EXPECT_TRUE(t->fFlags & SLToken::kHasLookup) << SLTestText(t.get());
}

TEST_F(Pipeline, AlternativesForUnknownWords) {
  SLTestRun run = Run("blorfing", kSLLexerSpelledAlternative);
  // BeginAlternatives, the letter-to-sound word, Alternative, the spelled
  // copy (one word per letter), EndAlternatives.
  ASSERT_EQ(run.size(), 4u + 8u) << run.Types();
  EXPECT_EQ(run[0]->fType, SLToken::kBeginAlternatives);
  EXPECT_EQ(run[1]->fType, SLToken::kAlpha);
  EXPECT_STREQ(run[1]->fDict, "CART");
  EXPECT_EQ(run[2]->fType, SLToken::kAlternative);
  EXPECT_EQ(run.fTokens.back()->fType, SLToken::kEndAlternatives);
  for (size_t i = 3; i < 11; ++i) {
    // Tokens 3 to 10 are the letters, so token 3 is the b at 0 and token 10 the g at 7. The
    // spelled copy points back into the same word.
    EXPECT_EQ(run[i]->fLocation, (long)(i - 3)) << "letter " << i - 3;
    EXPECT_TRUE(HasPhonemes(run[i]));
  }
}

TEST_F(Pipeline, KnownWordsComeWithoutAlternatives) {
  SLTestRun run = Run("the cat", kSLLexerSpelledAlternative);
  EXPECT_EQ(run.Types(), "Alpha Alpha");
}

TEST_F(Pipeline, EmphasisRunEndsAtPunctuation) {
  // Goes to sPipeline directly to pass the command delimiters, so that [[emph +]] is taken as a
  // command and not read aloud.
  SLTestRun run = sPipeline->Run("[[emph +]]big red dog. cat", 0, 0, "[[", "]]");
  std::vector<int> emphasis;
  for (const auto& t : run.fTokens)
    if (t->fType == SLToken::kAlpha || t->fType == SLToken::kPunct) emphasis.push_back(t->fEmphasis);
  // In order: big is raised, red and dog are lowered, then the period and cat are back at 0.
  EXPECT_EQ(emphasis, (std::vector<int>{SLEmph::kPlus, SLEmph::kMinus, SLEmph::kMinus, 0, 0})) << run.Spoken();
}

// A delivered token, every field a caller reads, as one line.
std::string Delivered(const SLToken* t) {
  // Builds a string of its own, so the line stays valid after the token is recycled and filled
  // again.
  return std::string(SLToken::TypeName(t->fType)) + " " + SLTestText(t) + " " + std::to_string(t->fFlags) + " " +
         std::to_string(t->fBoundary) + " " + std::to_string(t->fEmphasis) + " " + t->fDict + " " +
         std::to_string(t->fLocation) + "+" + std::to_string(t->fLength) + " " + t->fTupleGroup +
         std::to_string(t->fTuplePOS) + " " + std::to_string(t->fCommand) + "/" + std::to_string(t->fParam) +
         " [" + SLTestDescribe(t) + "]";
}

// Tokens given back to the pipeline are filled again for later ones: what is
// delivered must not depend on it (nothing of an earlier token shows).
TEST_F(Pipeline, RecycledTokensDeliverWhatNewOnesDo) {
  const char* const texts[] = {
      "Dr. Smith paid $5.50 on 3/4/2020. I read the book; they read it too.",
      "[[emph +]]Big RED dog's 12th bark at 10:30pm, https://example.org/a?b=1 \"quoted\" (aside) ...",
      "blorfing NASA'S c.o.d. 1,234.5 km/h XIV 555-1234 \u00e9t\u00e9 :-) \u2192 \U0001F600"};
  const unsigned optionSets[] = {0, kSLLexerEchoRaw, kSLLexerSpelledAlternative, kSLLexerChooseInContext};
  ObLocale locale = ObLocaleCreate("en_US");
  for (const char* text : texts) {
    for (unsigned options : optionSets) {
      std::vector<std::string> kept;
      // The tokens of this run all stay alive until the loop ends, so none of them is reused;
      // their lines are the reference. The loop keeps the temporary run alive through its fTokens
      // member.
      for (const auto& t : sPipeline->Run(text, options, 0, "[[", "]]").fTokens) kept.push_back(Delivered(t.get()));
      ObString string = ObStringCreateWithCString(text);
      // Declared before the lexer, which is given its address, and so destroyed after it.
      SLObStringTextSource source(string);
      ObRelease(string);
      std::unique_ptr<SLLexer> lexer(
          SLLexer::Create(&source, sPipeline->Lookup(), sPipeline->Pronouncer(), locale, options));
      // Two opening characters and then two closing ones, matching the "[[" and "]]" given to the
      // reference run. They are set before the first NextToken(), since the text may begin with a
      // command.
      static const unsigned short delim[4] = {'[', '[', ']', ']'};
      lexer->SetDelim(delim);
      std::vector<std::string> recycled;
      while (SLToken* t = lexer->NextToken()) {
        recycled.push_back(Delivered(t));
        // The token is described first, because after this call the lexer may fill it for a later
        // one.
        lexer->Recycle(t);
      }
      // Comparing the vectors checks the number and order of tokens as well as their fields.
      EXPECT_EQ(recycled, kept) << text << " with options " << options;
    }
  }
  ObRelease(locale);
}

TEST_F(Pipeline, EndOfInputIsRepeatable) {
  ObString string = ObStringCreateWithCString("one");
  SLObStringTextSource source(string);
  ObRelease(string);
  ObLocale locale = ObLocaleCreate("en_US");
  std::unique_ptr<SLLexer> lexer(
      SLLexer::Create(&source, sPipeline->Lookup(), sPipeline->Pronouncer(), locale, 0));
  ObRelease(locale);
  // This token is owned and deleted by the test instead of being given back with Recycle().
  std::unique_ptr<SLToken> one(lexer->NextToken());
  ASSERT_TRUE(one);
  EXPECT_EQ(SLTestText(one.get()), "ONE");
  // Null has to come back on each further call, so a caller may ask again after the end.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lexer->NextToken(), nullptr);
}

TEST_F(Pipeline, NonEnglishLocaleUsesTheNeutralPostLexer) {
  // Needs a pipeline of its own, as the locale is fixed when it is constructed and sPipeline
  // serves the English tests.
  SLTestPipeline french("fr_FR");
  ASSERT_TRUE(french.Ready());
  // No end-of-sentence rules and no punctuation readings: the period stays
  // after the abbreviation and is spelled; every word is still read.
  SLTestRun run = french.Run("Dr. Smith");
  EXPECT_EQ(run.Spoken(), "DR. PERIOD SMITH");
}

}  // namespace
