// Readings through the library's own English resources: the words the
// pronouncer speaks are in the dictionaries it ships with, and the masks of
// the symbol rows pick the reading a listener expects (the noun "minute", the
// letter O for a zero in a year, the article in "and a half").
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ObLocale.h"
#include "PronouncerTestSupport.h"
#include "SLDissecter.h"
#include "SLPronouncerEng.h"
#include "SLTestTokens.h"

namespace {

class ResourceReading : public ::testing::Test {
protected:
  void SetUp() override {
    ObLocale english = ObLocaleCreate("en_US");
    fLookup.reset(SLDictLookup::Create(english));
    ObRelease(english);
    if (!fLookup) GTEST_SKIP() << "the English resources are not built";
    fPronouncer.reset(SLCreatePronouncerEng(fLookup.get()));
  }

  bool Knows(std::string const& word) {
    SLToken probe(SLToken::kAlpha, SLToken::kCamelCase);
    return SLDictLookup::Lookup(fLookup->MainSet(), word.data(), word.size(), &probe, true);
  }

  SLPronouncerImpl& Impl() { return *static_cast<SLPronouncerImpl*>(fPronouncer.get()); }

  // The token of the list whose text is word.
  static SLToken const* Find(SLTokenList const& list, const char* word) {
    for (SLToken const* t : list)
      if (SLTestText(t) == word) return t;
    return nullptr;
  }

  std::unique_ptr<SLDictLookup> fLookup;
  std::unique_ptr<SLPronouncer> fPronouncer;
};

// The words of one symbol's text, as AppendSymbol takes them apart.
std::vector<std::string> TextWords(const char* text) {
  std::vector<std::string> words;
  if (!text) return words;
  std::string t = text[0] == '!' ? text + 1 : text;
  for (char& c : t)
    if (c == ';' || c == '|') c = ' ';
  size_t p = 0;
  while (p < t.size()) {
    size_t e = t.find(' ', p);
    if (e == std::string::npos) e = t.size();
    std::string w = t.substr(p, e - p);
    if (!w.empty() && w != "(" && w != ")") words.push_back(w);
    p = e + 1;
  }
  return words;
}

std::vector<std::string> RowWords(unsigned long row) { return TextWords(SLPronouncerEng::sSymbols[row].fText); }

// Every word of every row, emoji names and region names included: a word the
// main set lacks would be dropped from the spoken form or left to
// letter-to-sound, which does not know the dedicated "~" entries.
TEST_F(ResourceReading, EverySymbolWordIsInTheDictionary) {
  for (unsigned long row = 0; row < SLPronouncerEng::sNumSymbols; ++row) {
    const char* text = SLPronouncerEng::sSymbols[row].fText;
    // Codes read by the number handlers, not words.
    if (!text || !std::strcmp(text, ",") || !std::strcmp(text, ".") || !std::strcmp(text, "+") ||
        !std::strcmp(text, "-") || text[0] == '@')
      continue;
    for (std::string const& w : RowWords(row)) EXPECT_TRUE(Knows(w)) << "row " << row << " word " << w;
  }
  for (unsigned long i = 0; i < SLPronouncerEng::sKeyedSymbolCount; ++i)
    for (std::string const& w : TextWords(SLPronouncerEng::sKeyedSymbols[i].fText))
      EXPECT_TRUE(Knows(w)) << "keyed " << SLPronouncerEng::sKeyedSymbolIndex[i].fKey << " word " << w;
}

// Rows whose mask or tag picks one reading of a word with several, and rows
// whose "~" word selects a dedicated entry.
TEST_F(ResourceReading, RowsPickTheirReadings) {
  struct PickCase {
    unsigned long row;
    const char* word;
    const char* reading;  // the first reading kept
  };
  const PickCase cases[] = {
      {120, "GRAVE", "Word g r Stress1 AA v"},  // the accent, by its French reading
      {136, "OH~", "Word Stress1 OW"},          // the digit 0 as the letter O
      {231, "MAC~", "Word m AX k"},             // unstressed, before the stressed name
      {34, "A~", "Word Stress1 EY"},            // the letter, not the article
      // Homographs whose first noun reading is not the one the row means.
      {9, "CLOSE~", "Word k l Stress1 OW z"},     // close parenthesis: the verb's z
      {25, "CLOSE~", "Word k l Stress1 OW z"},
      {31, "CLOSE~", "Word k l Stress1 OW z"},
      {1680, "BOW~", "Word b Stress1 OW"},        // bow and arrow: the weapon
      {1124, "BOWING", "Word b Stress1 AW IX NG"},  // person bowing deeply
      {958, "TEAR~", "Word t Stress1 EH r"},      // tear-off calendar
      {1173, "RECORD~", "Word r AX k Stress1 AO r d"},  // the record button
      {2030, "JAN~", "Word y Stress1 AA n"},      // flag of Svalbard and Jan Mayen
      {1188, "SKIER", "Word s k Stress1 IY AX r"},
  };
  for (PickCase const& c : cases) {
    OwnedList list;
    fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(c.row), list, 0, 1);
    SLToken const* word = Find(list, c.word);
    ASSERT_NE(word, nullptr) << c.row << " " << Words(list);
    ASSERT_FALSE(word->fHomograph.empty()) << c.row;
    EXPECT_EQ(SLTestReadings(word).front(), c.reading) << c.row << " " << SLTestDescribe(word);
  }
}

TEST_F(ResourceReading, ZeroInAYearIsTheLetterO) {
  auto year = MakeToken("1905", SLToken::kNumeric, 0, 0);
  OwnedList list;
  fPronouncer->PronounceYear(year.get(), list, ObRangeMake(0, 4), 0, 0);
  EXPECT_EQ(Words(list), "NINETEEN OH FIVE");
  SLToken const* oh = Find(list, "OH~");
  ASSERT_NE(oh, nullptr);
  EXPECT_EQ(SLTestReadings(oh), std::vector<std::string>{"Word Stress1 OW"});
}

TEST_F(ResourceReading, TimeUnitsAreNouns) {
  // "minute" the unit, never the adjective meaning tiny.
  for (unsigned long row : {223ul, 278ul, 1168ul}) {
    OwnedList list;
    fPronouncer->AppendUnit(fPronouncer->SymbolByKey(row), list, false, ObRangeMake(0, 1));
    ASSERT_EQ(list.size(), 1u) << row;
    ASSERT_FALSE(list.front()->fHomograph.empty()) << row;
    for (SLHomograph const* h : list.front()->fHomograph) {
      EXPECT_EQ(h->fPOS, SLPOSEng::kNounMask) << row;
      EXPECT_EQ(SLTestPhonemeNames(h->fPhonemes).find("AY"), std::string::npos) << row;
    }
  }
}

TEST_F(ResourceReading, EmojiNamesTakeTheNounReadings) {
  OwnedList list;
  fPronouncer->AppendSymbol(fPronouncer->Symbol("\xF0\x9F\x8C\xAC"), list, 0, 1);  // wind blowing face
  SLToken const* wind = Find(list, "WIND");
  ASSERT_NE(wind, nullptr);
  ASSERT_FALSE(wind->fHomograph.empty());
  for (SLHomograph const* h : wind->fHomograph)
    EXPECT_NE(SLTestPhonemeNames(h->fPhonemes).find("IH n d"), std::string::npos) << SLTestDescribe(wind);
}

TEST_F(ResourceReading, LetterEmojiSayTheLetterName) {
  OwnedList list;
  fPronouncer->AppendSymbol(fPronouncer->Symbol("\xF0\x9F\x85\xB0"), list, 0, 1);  // negative squared A
  SLToken const* letter = Find(list, "A~");
  ASSERT_NE(letter, nullptr) << Words(list);
  ASSERT_FALSE(letter->fHomograph.empty());
  EXPECT_EQ(SLTestReadings(letter).front(), "Word Stress1 EY");
}

TEST_F(ResourceReading, AHalfTakesTheArticleAndSpellingTakesTheLetter) {
  auto half = MakeToken("\u00BD", SLToken::kFraction, SLToken::kWantAltPron, 0);
  OwnedList list;
  fPronouncer->PronounceFraction(half.get(), list);
  EXPECT_EQ(Words(list), "AND A HALF");
  SLToken const* a = Find(list, "A");
  ASSERT_NE(a, nullptr);
  ASSERT_FALSE(a->fHomograph.empty());
  EXPECT_FALSE(a->HasTag(SLTag::kSpelling)) << SLTestDescribe(a);
  EXPECT_EQ(SLTestReadings(a).front(), "Word AX");

  OwnedList letter;
  Impl().AppendCharacterSpelling('a', letter, 0, 1, false);
  ASSERT_EQ(letter.size(), 1u);
  for (SLHomograph const* h : letter.front()->fHomograph) EXPECT_TRUE(h->fTags.find(SLTag::kSpelling));
  EXPECT_EQ(SLTestReadings(letter.front()), std::vector<std::string>{"Word Stress1 EY"});
}

TEST_F(ResourceReading, PluralUnitsEndInTheRightSound) {
  struct UnitCase {
    unsigned long row;
    const char* text;
    const char* nounEnding;  // the end of the plural noun reading
  };
  const UnitCase cases[] = {
      {290, "MEGABYTES|MEGABYTE", "AY t s"},  // by rule, after a voiceless sound
      {249, "MILES|MILE", "AY l z"},          // by rule, after a voiced sound
      {226, "INCHES|INCH", "z"},              // spelled out, no rule
      {225, "FEET|FOOT", "IY t"},
  };
  for (UnitCase const& c : cases) {
    OwnedList list;
    fPronouncer->AppendUnit(fPronouncer->SymbolByKey(c.row), list, true, ObRangeMake(0, 1));
    ASSERT_EQ(list.size(), 1u) << c.row;
    SLToken const* unit = list.front();
    EXPECT_EQ(SLTestText(unit), c.text);
    ASSERT_GE(unit->fHomograph.size(), 2u) << SLTestDescribe(unit);
    std::string noun = SLTestPhonemeNames(unit->fHomograph.front()->fPhonemes);
    EXPECT_EQ(noun.substr(noun.size() - std::strlen(c.nounEnding)), c.nounEnding) << SLTestDescribe(unit);
    EXPECT_EQ(unit->fHomograph.front()->fPOS, SLPOSEng::kNounMask);
    EXPECT_EQ(unit->fHomograph.back()->fPOS, SLPOSEng::kAdjMask);  // the singular, as in a 5-foot pole
  }
}

TEST_F(ResourceReading, MoneyAndDatesSpeakKnownWords) {
  auto sign = MakeToken("$", SLToken::kPunct, 0, 0);
  auto amount = MakeToken("5.50", SLToken::kNumeric, 0, 1);
  SLDissecter dissecter(fPronouncer.get());
  SLDissecter::NumInfo info;
  dissecter.DissectNumber(amount.get(), ObRangeMake(0, 4), &info);
  OwnedList money;
  fPronouncer->PronounceMoney(fPronouncer->Symbol("$$"), sign.get(), amount.get(), info, nullptr, ObRangeMake(0, 0),
                              kSLCapMixed, money);
  EXPECT_EQ(Words(money), "FIVE DOLLARS AND FIFTY CENTS");
  for (SLToken const* t : money) EXPECT_FALSE(t->fHomograph.empty()) << SLTestText(t);

  auto date = MakeToken("3/4/2020", SLToken::kDate, SLToken::kWantAltPron, 0);
  SLDissecter::DateInfo day;
  dissecter.DissectDate(date.get(), &day);
  OwnedList spoken;
  fPronouncer->PronounceDate(date.get(), spoken, day);
  EXPECT_EQ(Words(spoken), "MARCH FOURTH TWO THOUSAND TWENTY");
  for (SLToken const* t : spoken) EXPECT_FALSE(t->fHomograph.empty()) << SLTestText(t);
}

}  // namespace
