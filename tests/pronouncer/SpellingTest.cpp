// Characters, spelled tokens, joined identifiers and URLs.
#include <gtest/gtest.h>

#include "PronouncerTestSupport.h"
#include "SLBnd.h"
#include "SLPronouncerImpl.h"

namespace {

// A non-zero start makes each expected range show whether the token's offset was added: the third
// pair of "U.S.A." starts 4 characters in, so it must report 14.
const long kAt = 10;

class Spelling : public ::testing::Test, public PronouncerFixture {
protected:
  // The cast is unchecked, so it holds only while the fixture's factory returns a pronouncer
  // derived from SLPronouncerImpl.
  SLPronouncerImpl& Impl() { return *static_cast<SLPronouncerImpl*>(fPronouncer.get()); }

  // Each call uses its own list, whose tokens are deleted on return, so only the text outlives it.
  // The caps mark is shown for one-token results alone; spellings of several words need their
  // flags checked directly. The argument is one 16-bit unit, so an emoji has to be tested through
  // PronounceCharByChar.
  std::string Spell(unsigned short c, bool lower = false) {
    OwnedList list;
    Impl().AppendCharacterSpelling(c, list, kAt, 1, lower);
    return Words(list) + (list.size() == 1 && (list.front()->fFlags & SLToken::kAllCaps) ? " [caps]" : "");
  }
};

TEST_F(Spelling, Characters) {
  EXPECT_EQ(Spell('&'), "AND");
  EXPECT_EQ(Spell('w'), "DOUBLE U");
  EXPECT_EQ(Spell('b'), "B");
  EXPECT_EQ(Spell('B'), "B [caps]");
  // Asking for lower case drops the caps mark from a capital but leaves the spoken letter the
  // same.
  EXPECT_EQ(Spell('B', true), "B");
  EXPECT_EQ(Spell(0x00BD), "ONE HALF");
  EXPECT_EQ(Spell(0x4E00), "");  // no name: nothing is said
}

TEST_F(Spelling, AccentedLetters) {
  OwnedList list;
  Impl().AppendCharacterSpelling(0x00E9, list, kAt, 1, false);  // e with acute
  EXPECT_EQ(Words(list), "E ACUTE");
  // Only the letter covers the source character; the accent's name carries an empty range.
  EXPECT_EQ(Ranges(list), "10:1 0:0");
  EXPECT_FALSE(list.front()->fFlags & SLToken::kAllCaps);

  OwnedList upper;
  Impl().AppendCharacterSpelling(0x00D1, upper, kAt, 1, false);  // N with tilde
  EXPECT_EQ(Words(upper), "N TILDE");
  EXPECT_TRUE(upper.front()->fFlags & SLToken::kAllCaps);
}

TEST_F(Spelling, CharByChar) {
  auto usa = MakeToken("USA", SLToken::kLTRL, SLToken::kWhiteSpaceAfter, kAt);
  // A boundary of its own lets the test see where the token's mark goes: it shows up as the 12 on
  // the first letter, while white space after the token moves to the last.
  usa->fBoundary = SLBndEng::kSep2;
  OwnedList list;
  fPronouncer->PronounceCharByChar(usa.get(), list, 0);
  EXPECT_EQ(Words(list), "U S A");
  // Of three letters the middle one loses its accent, and the first and last keep theirs.
  EXPECT_EQ(Emphases(list), "0 4 0");
  EXPECT_EQ(Boundaries(list), "12 1 1");
  EXPECT_TRUE(list.back()->fFlags & SLToken::kWhiteSpaceAfter);
  EXPECT_FALSE(list.front()->fFlags & SLToken::kWhiteSpaceAfter);

  auto dotted = MakeToken("U.S.A.", SLToken::kLTRLDotted, 0, kAt);
  OwnedList pairs;
  fPronouncer->PronounceCharByChar(dotted.get(), pairs, SLPronouncer::kSpellPairs);
  EXPECT_EQ(Words(pairs), "U S A");
  // Each letter also covers the dot after it, so three ranges of 2 account for all six characters.
  EXPECT_EQ(Ranges(pairs), "10:2 12:2 14:2");

  auto plural = MakeToken("CDs", SLToken::kLTRL, SLToken::kForcePlural, kAt);
  OwnedList cds;
  fPronouncer->PronounceCharByChar(plural.get(), cds, 0);
  // The plural joins the last letter's token; the "s" is not spelled as a letter of its own.
  EXPECT_EQ(Words(cds), "C D'S");

  auto ampersand = MakeToken("R&B", SLToken::kLTRL, 0, kAt);
  OwnedList rnb;
  fPronouncer->PronounceCharByChar(ampersand.get(), rnb, SLPronouncer::kSpellAmpersandN);
  // The option replaces the AND that a lone ampersand gives.
  EXPECT_EQ(Words(rnb), "R 'N' B");

  // Two letters keep both accents, unless more letters follow in the phrase.
  auto tv = MakeToken("TV", SLToken::kLTRL, 0, kAt);
  OwnedList two;
  fPronouncer->PronounceCharByChar(tv.get(), two, 0);
  EXPECT_EQ(Emphases(two), "0 0");
  auto part = MakeToken("TV", SLToken::kLTRL, SLToken::kNonFinal, kAt);
  OwnedList first;
  fPronouncer->PronounceCharByChar(part.get(), first, 0);
  EXPECT_EQ(Emphases(first), "0 4");

  // An emoji inside a spelled token is one character with a name.
  auto face = MakeToken("A\U0001F600B", SLToken::kLTRL, 0, kAt);
  OwnedList grin;
  fPronouncer->PronounceCharByChar(face.get(), grin, 0);
  EXPECT_EQ(Words(grin), "A ( GRINNING FACE ) B");
  // The emoji fills two UTF-16 units, so B starts at 10 + 1 + 2 = 13. The opening parenthesis is
  // empty and GRINNING, the first real word, holds both units.
  EXPECT_EQ(Ranges(grin), "10:1 11:0 11:2 11:0 11:0 13:1");

  auto control = MakeToken("A\tB", SLToken::kLTRL, 0, kAt);
  OwnedList skipped;
  fPronouncer->PronounceCharByChar(control.get(), skipped, 0);
  EXPECT_EQ(Words(skipped), "A B");
}

// The types string has one letter for each piece, so it also checks how many tokens were made.
struct PieceCase {
  const char* text;
  const char* words;
  const char* types;  // A Alpha, L LTRL
};

TEST_F(Spelling, WordByWord) {
  // In a run of capitals followed by lower case, the last capital starts the next word, as in
  // "HTML Parser". A lone "s" after the run stays with it as a plural, even when another word
  // follows, as in "PDFs And Docs".
  const PieceCase cases[] = {
      {"HTMLParser", "HTML Parser", "LA"},
      {"McTavish", "MAC Tavish", "AA"},
      {"CDs", "CDs", "L"},
      {"camelCaseWord", "camel Case Word", "AAA"},
      {"iWidget", "i Widget", "AA"},
      {"XMLHttpRequest", "XML Http Request", "LAA"},
      {"ABC", "ABC", "L"},
      {"rock'n'roll", "rock 'n' roll", "AAA"},
      {"John's", "John's", "A"},
      {"BBQ's", "BBQ's", "L"},
      {"PDFsAndDocs", "PDFs And Docs", "LAA"},
      {"eZone", "e Zone", "AA"},
      {"MySQLServer", "My SQL Server", "ALA"},
      {"B", "B", "L"},
      {"", "", ""},
  };
  for (const PieceCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Every case goes in as kAlpha, so an L in the result comes from the split itself.
    auto token = MakeToken(c.text, SLToken::kAlpha, 0, kAt);
    OwnedList list;
    fPronouncer->PronounceWordByWord(token.get(), list);
    EXPECT_EQ(Words(list), c.words);
    std::string types;
    for (SLToken* t : list) types += t->fType == SLToken::kLTRL ? 'L' : 'A';
    EXPECT_EQ(types, c.types);
  }
}

TEST_F(Spelling, WordByWordFlags) {
  auto parser = MakeToken("HTMLParser", SLToken::kAlpha, SLToken::kWhiteSpaceAfter, kAt);
  OwnedList list;
  fPronouncer->PronounceWordByWord(parser.get(), list);
  ASSERT_EQ(list.size(), 2u);
  // This flag makes a later letter-by-letter reading take the accent off the last letter too, as
  // the second "TV" case in CharByChar shows.
  EXPECT_TRUE(list.front()->fFlags & SLToken::kNonFinal);
  EXPECT_EQ(Ranges(list), "10:4 14:6");
  EXPECT_TRUE(list.back()->fFlags & SLToken::kWhiteSpaceAfter);
  EXPECT_EQ(list.back()->fBoundary, SLBnd::kAgglomerated);

  auto cds = MakeToken("CDs", SLToken::kAlpha, 0, kAt);
  OwnedList plural;
  fPronouncer->PronounceWordByWord(cds.get(), plural);
  ASSERT_EQ(plural.size(), 1u);
  // PronounceCharByChar needs this flag to say "C D'S".
  EXPECT_TRUE(plural.front()->fFlags & SLToken::kForcePlural);
  EXPECT_FALSE(plural.front()->fFlags & SLToken::kNonFinal);

  auto mac = MakeToken("McDonald", SLToken::kAlpha, 0, kAt);
  OwnedList mc;
  fPronouncer->PronounceWordByWord(mac.get(), mc);
  ASSERT_EQ(mc.size(), 2u);
  EXPECT_FALSE(mc.front()->fFlags & SLToken::kCamelCase);
  EXPECT_EQ(mc.front()->fInitialCaps, 1);
  // The ranges follow the source, not the speech: MAC covers just the two characters of "Mc".
  EXPECT_EQ(Ranges(mc), "10:2 12:6");
  // After one capitalised word the next is not accented.
  EXPECT_EQ(mc.back()->fEmphasis, 4);
}

TEST_F(Spelling, URLs) {
  auto web = MakeToken("www.example.com", SLToken::kURL, 0, kAt);
  OwnedList list;
  fPronouncer->PronounceURL(web.get(), list);
  EXPECT_EQ(Words(list), "< www DOT example DOT com >");
  // The 15 is the English dot boundary, kSep5, and it sits on each DOT, not on the component after
  // it.
  EXPECT_EQ(Boundaries(list), "0 0 15 0 15 0 0");
  EXPECT_EQ(Emphases(list), "0 0 4 0 4 0 0");
  EXPECT_EQ(list.front()->fType, SLToken::kInsert);
  EXPECT_FALSE(list.front()->fFlags & SLToken::kWantAltPron);

  auto co = MakeToken("bbc.co.uk", SLToken::kURL, 0, kAt);
  OwnedList couk;
  fPronouncer->PronounceURL(co.get(), couk);
  EXPECT_EQ(Words(couk), "< bbc DOT co DOT uk >");
  std::string types;
  for (SLToken* t : couk) types += t->fType == SLToken::kLTRL ? 'L' : t->fType == SLToken::kInsert ? 'I' : 'A';
  // "co" and "uk" are spelled as letters, while "bbc" stays an ordinary word at this stage.
  EXPECT_EQ(types, "IAAL" "AL" "I");

  auto gov = MakeToken("tax.gov.uk", SLToken::kURL, 0, kAt);
  OwnedList govuk;
  fPronouncer->PronounceURL(gov.get(), govuk);
  // GOV is in capitals because its text comes from a domain symbol; "uk" has no symbol and keeps
  // its source spelling.
  EXPECT_EQ(Words(govuk), "< tax DOT GOV DOT uk >");

  auto mail = MakeToken("jo@example.com", SLToken::kURL, 0, kAt);
  OwnedList at;
  fPronouncer->PronounceURL(mail.get(), at);
  EXPECT_EQ(Words(at), "< jo AT example DOT com >");

  auto path = MakeToken("http://a.org/x_y", SLToken::kURL, 0, kAt);
  OwnedList slash;
  fPronouncer->PronounceURL(path.get(), slash);
  EXPECT_EQ(Words(slash), "< http COLON SLASH SLASH a DOT org SLASH x UNDERSCORE y >");
}

TEST_F(Spelling, URLComponentsWithUnspokenSymbolsAreKept) {
  // A newsgroup or domain word whose dedicated entry is missing is read as an
  // ordinary component instead of vanishing.
  fDict->fUnknown = {"COMP~", "BIZ~"};
  auto group = MakeToken("comp.lang.c", SLToken::kURL, 0, kAt);
  OwnedList list;
  fPronouncer->PronounceURL(group.get(), list);
  EXPECT_EQ(Words(list), "< comp DOT lang DOT c >");
  // The brackets are empty and sit at the two ends, 10 and 10 + 11 = 21. The 10:4 shows that the
  // first component still covers its own text.
  EXPECT_EQ(Ranges(list), "10:0 10:4 14:1 15:4 19:1 20:1 21:0");

  auto shop = MakeToken("news.biz", SLToken::kURL, 0, kAt);
  OwnedList biz;
  fPronouncer->PronounceURL(shop.get(), biz);
  EXPECT_EQ(Words(biz), "< news DOT biz >");
  EXPECT_EQ(biz.back()->fFlags & SLToken::kWantAltPron, (unsigned)SLToken::kWantAltPron);  // five tokens: short
}

TEST_F(Spelling, ShortURLs) {
  auto tiny = MakeToken("a.b", SLToken::kURL, 0, kAt);
  OwnedList list;
  fPronouncer->PronounceURL(tiny.get(), list);
  EXPECT_EQ(Words(list), "< a DOT b >");
  ASSERT_EQ(list.size(), 5u);
  EXPECT_TRUE(list.front()->fFlags & SLToken::kWantAltPron);
  EXPECT_TRUE(list.back()->fFlags & SLToken::kWantAltPron);
  // A short URL gives its dot the kURLBndShort boundary, 16, where the longer ones above have 15.
  EXPECT_EQ(Boundaries(list), "0 0 16 0 0");
}

TEST_F(Spelling, URLDomains) {
  SLSymbol const* symbol = nullptr;
  EXPECT_TRUE(Impl().IsURLDomain("ALT", 0, '.', &symbol));
  ASSERT_NE(symbol, nullptr);
  EXPECT_STREQ(symbol->fText, "ALT~");
  // True with a null symbol means a domain that has no word of its own, such as the spelled "uk".
  // The variable still holds the ALT symbol here, so the null check also proves that the call
  // clears it.
  EXPECT_TRUE(Impl().IsURLDomain("UK", '.', 0, &symbol));
  EXPECT_EQ(symbol, nullptr);
  // "COM" is no special domain, which is why "com" is read as an ordinary component in the URLs
  // above.
  EXPECT_FALSE(Impl().IsURLDomain("COM", '.', 0, &symbol));
  EXPECT_TRUE(Impl().IsURLDomain("GOV", '.', 0, &symbol));
  EXPECT_STREQ(symbol->fText, "GOV~");
  EXPECT_FALSE(Impl().IsURLDomain("WORD", 'x', '.', &symbol));
}

}  // namespace
