// Words written in IPA or respelling inside running text, through the whole
// pipeline: split at blanks and commas, read by the translator, stressed,
// and never a failure on hostile text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SLBndEng.h"
#include "SLPostLexerEng.h"
#include "SLTestPipeline.h"
#include "SLTestTokens.h"

namespace {

std::string FirstReading(const SLToken* t) {
  return t->fHomograph.empty() ? "" : SLTestPhonemeNames(t->fHomograph[0]->fPhonemes);
}

TEST(IPAInput, WordsAroundACommaAreReadWithTheirStress) {
  SLTestPipeline pipeline;
  ASSERT_TRUE(pipeline.Ready());
  SLTestRun run = pipeline.Run("say /həˈloʊ, ˈwɝld/ now");
  ASSERT_EQ(run.Types(), "Alpha IPA Punct IPA Alpha");
  EXPECT_EQ(FirstReading(run[1]), "Word h AX l Stress1 OW");
  EXPECT_EQ(FirstReading(run[3]), "Word w Stress1 AH r l d");  // ɝ read as a stressed ɚ
  EXPECT_EQ(run[2]->fBoundary, SLBndEng::kPause);
  // Each word covers its own letters, without the delimiters.
  EXPECT_EQ(run[1]->fLocation, 5);
  EXPECT_EQ(run[1]->fLength, 6);
  EXPECT_EQ(run[3]->fLocation, 13);
  EXPECT_EQ(run[3]->fLength, 5);
  for (size_t i : {1, 3}) {
    EXPECT_TRUE(run[i]->fFlags & SLToken::kHasLookup);
    EXPECT_EQ(run[i]->fHomograph[0]->fPOS, (unsigned)(SLPOSEng::kNounMask | SLPOSEng::kVerbMask));
  }
}

TEST(IPAInput, ReadingsOfSingleWords) {
  SLTestPipeline pipeline;
  ASSERT_TRUE(pipeline.Ready());
  struct Case {
    const char* fText;
    const char* fReading;
  } cases[] = {
      {"[hɛ]", "Word h Stress1 EH"},           // no stress mark: the first vowel
      {"/ˈhɛloʊ/", "Word h Stress1 EH l OW"},  // the mark moves from its syllable to the vowel
      {"/əˈbaʊt/", "Word AX b Stress1 AW t"},  {"/ˈɡʊd/", "Word g Stress1 UH d"},  // the IPA letter ɡ
      {"/ˈt͡ʃɛɹi/", "Word CH Stress1 EH r IY"},                                     // a tie bar
      {"/ˈkɔːl/", "Word k Stress1 AO l"},                                          // a length mark drops out
      {"/ˈbʌtɚ/", "Word b Stress1 AH t AX r"}, {"/ə/", "Word Stress1 AH"},         // a lone stressed schwa is AH
      {"/ˈkæt/", "Word k Stress1 AE t"},  // plain letters only, told by the stress mark
  };
  for (const Case& c : cases) {
    SLTestRun run = pipeline.Run(c.fText);
    ASSERT_EQ(run.Types(), "IPA") << c.fText;
    EXPECT_EQ(FirstReading(run[0]), c.fReading) << c.fText;
  }
}

// The respelling is read when the token asks for the other notation; a
// language without translators drops the word.
TEST(IPAInput, RespellingAndLanguagesWithoutTranslators) {
  SLPostLexerEng english(nullptr, nullptr, nullptr, 0);
  SLTokenList list;
  english.HandleIPA(SLTestMakeToken("/ˈfōn/", SLToken::kIPA, 0, -1, SLToken::kWantAltPron), list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(FirstReading(list.front()), "Word f Stress1 OW n");
  EXPECT_EQ(list.front()->fLocation, 1);
  EXPECT_EQ(list.front()->fLength, 4);
  for (SLToken* t : list) delete t;
  list.clear();

  SLPostLexerImpl neutral(nullptr, nullptr, nullptr, 0);
  neutral.HandleIPA(SLTestMakeToken("/hɛ/", SLToken::kIPA), list);
  EXPECT_TRUE(list.empty());
}

TEST(IPAInput, HostileTextGivesReadingsOrDropsOut) {
  SLTestPipeline pipeline;
  ASSERT_TRUE(pipeline.Ready());
  std::string every = "/";
  for (unsigned cp = 0x250; cp <= 0x2FF; ++cp) SLChar::PushUTF8(every, (unsigned short)cp);
  every += "/";
  const std::string word = "ˈhɛloʊ";
  std::string big = "/";
  while (big.size() < 65536) big += word;
  big += "/";
  const std::string texts[] = {
      every,                     // every code point of the IPA blocks in one word
      big,                       // 64 KB of IPA: longer than a token can be, so read piece by piece
      "/\u0308\u0308ɐ\u0329/",   // lone combining marks
      "/hɛ\xff\xfe/ /\xc9/ [ɐ",  // invalid and cut-off UTF-8, an unclosed bracket
      "/ɐ, , ,/ [ɐ ,]",          // separators only
  };
  for (const std::string& text : texts) {
    SLTestRun run = pipeline.Run(text);
    EXPECT_FALSE(run.fTokens.empty()) << text.substr(0, 40);
    for (size_t i = 0; i < run.size(); ++i) {
      if (run[i]->fType != SLToken::kIPA) continue;
      ASSERT_FALSE(run[i]->fHomograph.empty()) << text.substr(0, 40);
      EXPECT_EQ(run[i]->fHomograph[0]->fPhonemes[0], SLPhonEng::kWord);
      EXPECT_GE(run[i]->fLength, 0);
    }
  }

  // An upstream stage may hand over a token of any size: 64 KB of IPA in
  // one token is read whole.
  SLPostLexerEng english(nullptr, nullptr, nullptr, 0);
  SLTokenList list;
  english.HandleIPA(SLTestMakeToken(big.c_str(), SLToken::kIPA), list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.front()->fHomograph[0]->fPhonemes.size(), 1 + 5 * ((big.size() - 2) / word.size()));
  delete list.front();
  list.clear();

  // Lone surrogates inside a word, as UTF-16 can carry them.
  const unsigned short units[] = {'/', 0x0250, 0xD800, 'h', 0xDC00, '/'};
  SLToken* t = new SLToken(SLToken::kIPA, 0);
  t->SetText(units, 6);
  t->fLength = 6;
  english.HandleIPA(t, list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(FirstReading(list.front()), "Word h");
  delete list.front();
}

}  // namespace
