// The pronouncer's frame: creation, symbol lookup, the simple language
// answers and the three append operations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ObLocale.h"
#include "PronouncerTestSupport.h"
#include "SLBnd.h"
#include "SLDissecter.h"
#include "SLPronouncerEng.h"

namespace {

class PronouncerFrame : public ::testing::Test, public PronouncerFixture {
protected:
  SLPronouncerEng& Eng() { return *static_cast<SLPronouncerEng*>(fPronouncer.get()); }
};

TEST_F(PronouncerFrame, CreateTakesEnglishOnly) {
  ObLocale english = ObLocaleCreate("en_US");
  SLPronouncer* pronouncer = SLPronouncer::Create(english, fLookup.get());
  ASSERT_NE(pronouncer, nullptr);
  EXPECT_EQ(pronouncer->SymbolCount(), 2091u);
  delete pronouncer;
  ObRelease(english);

  ObLocale french = ObLocaleCreate("fr_FR");
  testing::internal::CaptureStderr();
  EXPECT_EQ(SLPronouncer::Create(french, fLookup.get()), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "SLPronouncer::Create unable to handle this locale.\n");
  ObRelease(french);
}

TEST_F(PronouncerFrame, SymbolLookupIsCaseSensitiveAndByteWise) {
  EXPECT_EQ(fPronouncer->Symbol("#KBIT"), &SLPronouncerEng::sSymbols[299]);
  EXPECT_EQ(fPronouncer->Symbol("#kbit"), nullptr);
  EXPECT_EQ(fPronouncer->Symbol("#Kb"), &SLPronouncerEng::sSymbols[1308]);
  EXPECT_EQ(fPronouncer->Symbol(""), nullptr);
  EXPECT_EQ(fPronouncer->Symbol(nullptr), nullptr);
  EXPECT_EQ(Eng().SymbolLookup(SLPronouncerEng::sSymbolIndex, 0, "#KBIT"), nullptr);
  // Every key of the index finds its own row.
  for (const auto& entry : SLPronouncerEng::sSymbolIndex)
    EXPECT_EQ(fPronouncer->Symbol(entry.fKey), &SLPronouncerEng::sSymbols[entry.fSymbol]) << entry.fKey;
}

// Symbols reached by key only come after the numbered table: each key finds
// its own symbol, in sorted order, and none of them has a row number.
TEST_F(PronouncerFrame, KeyedSymbolsAreFoundByKeyAlone) {
  const unsigned long count = SLPronouncerEng::sKeyedSymbolCount;
  ASSERT_GT(count, 0u);
  for (unsigned long i = 0; i < count; ++i) {
    const auto& entry = SLPronouncerEng::sKeyedSymbolIndex[i];
    EXPECT_EQ(fPronouncer->Symbol(entry.fKey), &SLPronouncerEng::sKeyedSymbols[entry.fSymbol]) << entry.fKey;
    if (i > 0) {
      EXPECT_LT(std::strcmp(SLPronouncerEng::sKeyedSymbolIndex[i - 1].fKey, entry.fKey), 0) << entry.fKey;
    }
  }
  ASSERT_NE(fPronouncer->Symbol("$KRW"), nullptr);
  EXPECT_STREQ(fPronouncer->Symbol("$KRW")->fText, "WON|WON");
  EXPECT_EQ(fPronouncer->Symbol("$krw"), nullptr);
}

// A key one byte short of a listed key, or one byte longer, is found only
// when it is listed itself: the same answer as a search of both sorted
// indexes, whatever the hash makes of it.
TEST_F(PronouncerFrame, NearMissesOfListedKeysAreNotFound) {
  auto listed = [](const std::string& key) {
    for (const auto& entry : SLPronouncerEng::sSymbolIndex)
      if (key == entry.fKey) return true;
    for (unsigned long i = 0; i < SLPronouncerEng::sKeyedSymbolCount; ++i)
      if (key == SLPronouncerEng::sKeyedSymbolIndex[i].fKey) return true;
    return false;
  };
  for (const auto& entry : SLPronouncerEng::sSymbolIndex) {
    const std::string key = entry.fKey;
    for (const std::string& near : {key.substr(0, key.size() - 1), key + "X", key + "~"})
      if (!listed(near)) {
        EXPECT_EQ(fPronouncer->Symbol(near.c_str()), nullptr) << near;
      }
  }
}

TEST_F(PronouncerFrame, SymbolByKeySkipsEmptyAndMissingRows) {
  EXPECT_EQ(fPronouncer->SymbolByKey(1167), nullptr);
  EXPECT_EQ(fPronouncer->SymbolByKey(1553), nullptr);
  EXPECT_EQ(fPronouncer->SymbolByKey(2091), nullptr);
  ASSERT_NE(fPronouncer->SymbolByKey(2090), nullptr);
  EXPECT_EQ(fPronouncer->SymbolByKey(2090)->fPOS, 0x20101u);
}

TEST_F(PronouncerFrame, LanguageAnswers) {
  EXPECT_EQ(fPronouncer->NumericBoundary(false), SLBndEng::kSep5);
  EXPECT_EQ(fPronouncer->NumericBoundary(true), SLBndEng::kSep4);
  EXPECT_EQ(Eng().TimeBoundary(false), SLBndEng::kSep3);
  EXPECT_EQ(Eng().TimeBoundary(true), SLBndEng::kSep5);
  EXPECT_EQ(Eng().URLBoundary(SLPronouncerImpl::kURLBndDot), SLBndEng::kSep5);
  EXPECT_EQ(Eng().URLBoundary(SLPronouncerImpl::kURLBndAt), SLBndEng::kSep1);
  EXPECT_EQ(Eng().URLBoundary(SLPronouncerImpl::kURLBndSlash), SLBndEng::kSep4);
  EXPECT_EQ(Eng().URLBoundary(SLPronouncerImpl::kURLBndDoubleSlash), SLBndEng::kSep4);
  EXPECT_EQ(Eng().URLBoundary(SLPronouncerImpl::kURLBndShort), SLBndEng::kSep6);
  EXPECT_TRUE(fPronouncer->HasApostropheS());
  EXPECT_TRUE(fPronouncer->MonthBeforeDay());
  EXPECT_TRUE(Eng().ExponentIsOrdinal());
  EXPECT_EQ(Eng().Month(1), &SLPronouncerEng::sSymbols[355]);
  EXPECT_EQ(Eng().Month(12), &SLPronouncerEng::sSymbols[366]);
  EXPECT_EQ(Eng().Month(0), nullptr);
  EXPECT_EQ(Eng().Month(13), nullptr);
}

TEST_F(PronouncerFrame, AppendSymbolSpeaksTheMainForm) {
  OwnedList dollar;
  fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(330), dollar, 7, 1);
  EXPECT_EQ(Words(dollar), "DOLLAR");

  OwnedList half;
  fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(58), half, 4, 1);
  EXPECT_EQ(Words(half), "ONE HALF");
  EXPECT_EQ(Ranges(half), "4:1 4:0");
  ASSERT_EQ(half.size(), 2u);
  EXPECT_TRUE(half.front()->fFlags & SLToken::kWhiteSpaceAfter);
  EXPECT_FALSE(half.back()->fFlags & SLToken::kWhiteSpaceAfter);
  EXPECT_TRUE(half.front()->fFlags & SLToken::kCamelCase);
  EXPECT_TRUE(half.front()->fClassified);
  // The fraction rows narrow the readings to noun, adjective and determiner.
  EXPECT_EQ(half.front()->fHomograph.at(0)->fPOS, SLPOSEng::kNounMask | SLPOSEng::kAdjMask);

  OwnedList inch;
  fPronouncer->AppendSymbol(fPronouncer->Symbol("#IN"), inch, 0, 2);
  EXPECT_EQ(Words(inch), "INCH");  // the leading ! is not spoken

  OwnedList none;
  fPronouncer->AppendSymbol(nullptr, none, 0, 0);
  EXPECT_TRUE(none.empty());
}

TEST_F(PronouncerFrame, AppendSymbolMakesParentheses) {
  OwnedList list;
  fPronouncer->AppendSymbol(fPronouncer->Symbol("\u2122"), list, 3, 1);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(Words(list), "( TRADE MARK )");
  EXPECT_EQ(list.front()->fType, SLToken::kParen);
  EXPECT_TRUE(list.front()->fFlags & SLToken::kStart);
  EXPECT_EQ(list.back()->fType, SLToken::kParen);
  EXPECT_TRUE(list.back()->fFlags & SLToken::kEnd);
  // The parenthesis covers nothing; the first word keeps the length.
  EXPECT_EQ(Ranges(list), "3:0 3:1 3:0 3:0");
}

TEST_F(PronouncerFrame, AppendSymbolDropsUnknownWords) {
  fDict->fUnknown = {"ONE"};
  OwnedList list;
  fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(58), list, 4, 1);
  // The rest is still spoken, and only the first word would have covered the text.
  EXPECT_EQ(Words(list), "HALF");
  EXPECT_EQ(Ranges(list), "4:0");
}

// Empty words (an empty text, doubled or edge blanks) say nothing, are never
// looked up, and leave the source range to the first real word.
TEST_F(PronouncerFrame, AppendSymbolSkipsEmptyWords) {
  const char* const texts[] = {"", " ", "ONE  HALF", " ONE HALF", "ONE HALF "};
  const char* const words[] = {"", "", "ONE HALF", "ONE HALF", "ONE HALF"};
  const char* const ranges[] = {"", "", "4:1 4:0", "4:1 4:0", "4:1 4:0"};
  for (size_t i = 0; i < sizeof texts / sizeof texts[0]; ++i) {
    SCOPED_TRACE(std::string("\"") + texts[i] + "\"");
    SLSymbol symbol = *fPronouncer->SymbolByKey(58);
    symbol.fText = texts[i];
    fDict->fEmptyLookups = 0;
    OwnedList list;
    fPronouncer->AppendSymbol(&symbol, list, 4, 1);
    EXPECT_EQ(Words(list), words[i]);
    EXPECT_EQ(Ranges(list), ranges[i]);
    EXPECT_EQ(fDict->fEmptyLookups, 0u);
  }
}

TEST_F(PronouncerFrame, AppendSymbolGivesPendingMarksToTheFirstWord) {
  OwnedList list;
  list.fBoundary = SLBnd::kProhibited;
  fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(213), list, 0, 1);
  EXPECT_EQ(Words(list), "TIMES TEN TO THE");
  EXPECT_EQ(Boundaries(list), "2 0 0 0");
}

TEST_F(PronouncerFrame, AppendUnitPluralForms) {
  OwnedList feet;
  fPronouncer->AppendUnit(fPronouncer->SymbolByKey(247), feet, true, ObRangeMake(2, 2));
  ASSERT_EQ(feet.size(), 1u);
  EXPECT_EQ(Utf8(feet.front()), "FEET|FOOT");  // FEET spoken, FOOT merged in as the adjective
  EXPECT_EQ(Ranges(feet), "2:2");
  EXPECT_EQ(feet.front()->fBoundary, SLBnd::kProhibited);
  ASSERT_EQ(feet.front()->fHomograph.size(), 2u);
  EXPECT_EQ(feet.front()->fHomograph[0]->fPOS, SLPOSEng::kNounMask);
  EXPECT_EQ(feet.front()->fHomograph[1]->fPOS, SLPOSEng::kAdjMask);

  OwnedList megabytes;
  fPronouncer->AppendUnit(fPronouncer->SymbolByKey(290), megabytes, true, ObRangeMake(1, 2));
  EXPECT_EQ(Utf8(megabytes.front()), "MEGABYTES|MEGABYTE");

  OwnedList megabyte;
  fPronouncer->AppendUnit(fPronouncer->SymbolByKey(290), megabyte, false, ObRangeMake(1, 2));
  EXPECT_EQ(Utf8(megabyte.front()), "MEGABYTE");
  EXPECT_EQ(megabyte.front()->fHomograph.size(), 1u);

  // The first separator is ";": the main form is made plural by rule.
  OwnedList pounds;
  fPronouncer->AppendUnit(fPronouncer->Symbol("$\u00A3"), pounds, true, ObRangeMake(0, 1));
  EXPECT_EQ(Words(pounds), "POUNDS");
}

TEST_F(PronouncerFrame, AppendUnitNeverTouchesEarlierTokens) {
  fDict->fUnknown = {"MEGABYTE"};
  OwnedList list;
  list.push_back(new SLToken(SLToken::kAlpha, 0));
  list.back()->SetText("FIVE");
  fPronouncer->AppendUnit(fPronouncer->SymbolByKey(290), list, true, ObRangeMake(1, 2));
  EXPECT_EQ(Words(list), "FIVE");
}

TEST_F(PronouncerFrame, AppendUnitModifier) {
  OwnedList per;
  fPronouncer->AppendUnitModifier(nullptr, '/', false, per, ObRangeMake(5, 1));
  EXPECT_EQ(Words(per), "PER");
  EXPECT_EQ(Ranges(per), "4:1");

  OwnedList perHour;
  fPronouncer->AppendUnitModifier(fPronouncer->Symbol("|h"), '/', false, perHour, ObRangeMake(5, 1));
  EXPECT_EQ(Words(perHour), "PER HOUR");
  EXPECT_EQ(Boundaries(perHour), "0 2");

  OwnedList squared;
  fPronouncer->AppendUnitModifier(nullptr, '2', false, squared, ObRangeMake(3, 1));
  EXPECT_EQ(Words(squared), "SQUARED");
  EXPECT_EQ(Ranges(squared), "3:1");

  OwnedList unitOnly;
  fPronouncer->AppendUnitModifier(fPronouncer->Symbol("|s"), 'x', false, unitOnly, ObRangeMake(3, 1));
  EXPECT_EQ(Words(unitOnly), "SECOND");
}

// A language that adds only a subclass: the neutral frame over the English
// table, with none of the English word forms.
class NeutralPronouncer : public SLPronouncerImpl {
public:
  using SLPronouncerImpl::SLPronouncerImpl;
  unsigned char NumericBoundary(bool) override { return SLBndEng::kSep5; }
  SLSymbol const* Symbol(char const* key) const override {
    return SymbolLookup(SLPronouncerEng::sSymbolIndex, SLPronouncerEng::sSymbolIndexMax, key);
  }
  SLSymbol const* SymbolByKey(unsigned long row) const override {
    return row < SymbolCount() && SLPronouncerEng::sSymbols[row].fText ? &SLPronouncerEng::sSymbols[row] : nullptr;
  }
  unsigned long SymbolCount() const override { return SLPronouncerEng::sNumSymbols; }
  unsigned char URLBoundary(URLBndType) override { return SLBndEng::kSep5; }
  unsigned char TimeBoundary(bool) override { return SLBndEng::kSep3; }
  SLSymbol const* Month(unsigned long) override { return nullptr; }
};

TEST_F(PronouncerFrame, TheNeutralFrameHasNoWordForms) {
  NeutralPronouncer neutral(fLookup.get());
  // Spelled plural forms are still used; plurals by rule and merges are not made.
  OwnedList feet;
  neutral.AppendUnit(neutral.SymbolByKey(247), feet, true, ObRangeMake(2, 2));
  EXPECT_EQ(Utf8(feet.front()), "FEET");
  EXPECT_EQ(feet.front()->fHomograph.size(), 1u);
  OwnedList megabytes;
  neutral.AppendUnit(neutral.SymbolByKey(290), megabytes, true, ObRangeMake(1, 2));
  EXPECT_EQ(Utf8(megabytes.front()), "MEGABYTE");
  std::vector<unsigned char> before = megabytes.front()->fHomograph.at(0)->fPhonemes;
  neutral.MakePossessive(megabytes.front());
  EXPECT_EQ(megabytes.front()->fHomograph.at(0)->fPhonemes, before);
  EXPECT_TRUE(neutral.HasApostropheS());
  EXPECT_TRUE(neutral.MonthBeforeDay());
  EXPECT_TRUE(neutral.ExponentIsOrdinal());
  // The readers reach the language only through the hooks: no month word here.
  auto date = MakeToken("2004-05-06", SLToken::kDate, 0, 0);
  SLDissecter dissecter(&neutral);
  SLDissecter::DateInfo info;
  dissecter.DissectDate(date.get(), &info);
  OwnedList spoken;
  neutral.PronounceDate(date.get(), spoken, info);
  EXPECT_EQ(Words(spoken), "SIXTH TWO THOUSAND FOUR");
}

}  // namespace
