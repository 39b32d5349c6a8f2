// English plurals and possessives change a looked-up word in place.
#include <gtest/gtest.h>

#include <vector>

#include "PronouncerTestSupport.h"

namespace {

using Phonemes = std::vector<unsigned char>;

// Runs hand-made tokens through MakePlural and MakePossessive and checks the spelling, phonemes,
// part of speech and tags left in the same token. One table serves both forms, because they append
// the same sounds and differ in what they do to the spelling. Further tests cover a full tag set
// and a token without readings.
struct FormCase {
  const char* text;
  Phonemes phonemes;
  const char* plural;
  Phonemes ending;  // what both forms append
};

// In these cases the last phoneme decides the ending: after s or CH a new syllable with IX and z,
// after TH a plain s, otherwise z. Spelling goes its own way: TWENTY turns Y into IES, ZERO takes
// a bare S, and a single letter or an empty text takes 'S.
const FormCase kForms[] = {
    {"TWENTY", {SLPhonEng::kWord, SLPhonEng::kt, SLPhonEng::kIY}, "TWENTIES", {SLPhonEng::kz}},
    {"BOX", {SLPhonEng::kWord, SLPhonEng::kk, SLPhonEng::ks}, "BOXES", {SLPhonEng::kSyll, SLPhonEng::kIX, SLPhonEng::kz}},
    {"FIFTH", {SLPhonEng::kWord, SLPhonEng::kf, SLPhonEng::kTH}, "FIFTHS", {SLPhonEng::ks}},
    {"A", {SLPhonEng::kWord, SLPhonEng::kEY}, "A'S", {SLPhonEng::kz}},
    {"INCH", {SLPhonEng::kWord, SLPhonEng::kIH, SLPhonEng::kn, SLPhonEng::kCH}, "INCHES",
     {SLPhonEng::kSyll, SLPhonEng::kIX, SLPhonEng::kz}},
    {"MILE", {SLPhonEng::kWord, SLPhonEng::km, SLPhonEng::kAY, SLPhonEng::kl}, "MILES", {SLPhonEng::kz}},
    {"SIX", {SLPhonEng::kWord, SLPhonEng::ks, SLPhonEng::kIH, SLPhonEng::kk, SLPhonEng::ks}, "SIXES",
     {SLPhonEng::kSyll, SLPhonEng::kIX, SLPhonEng::kz}},
    {"ZERO", {SLPhonEng::kWord, SLPhonEng::kz, SLPhonEng::kIR, SLPhonEng::kOW}, "ZEROS", {SLPhonEng::kz}},
    {"MONTH", {SLPhonEng::kWord, SLPhonEng::km, SLPhonEng::kAH, SLPhonEng::kn, SLPhonEng::kTH}, "MONTHS",
     {SLPhonEng::ks}},
    {"", {}, "'S", {SLPhonEng::kz}},
};

// The reading starts as both noun and adjective, so that a plural which failed to narrow it would
// show.
std::unique_ptr<SLToken> Word(const FormCase& c) {
  auto token = MakeToken(c.text, SLToken::kAlpha);
  auto* reading = new SLHomograph();
  reading->fPhonemes = c.phonemes;
  reading->fPOS = SLPOSEng::kNounMask | SLPOSEng::kAdjMask;
  token->fHomograph.push_back(reading);
  return token;
}

// Joins the test base class that TEST_F needs with the shared pronouncer fixture.
class WordForms : public ::testing::Test, public PronouncerFixture {};

TEST_F(WordForms, Plurals) {
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(c.text);
    auto token = Word(c);
    fPronouncer->MakePlural(token.get());
    EXPECT_EQ(Utf8(token.get()), c.plural);
    Phonemes expected = c.phonemes;
    expected.insert(expected.end(), c.ending.begin(), c.ending.end());
    EXPECT_EQ(token->fHomograph[0]->fPhonemes, expected);
    // The adjective bit has to be gone: a plural is left as a noun only.
    EXPECT_EQ(token->fHomograph[0]->fPOS, SLPOSEng::kNounMask);
  }
}

TEST_F(WordForms, Possessives) {
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(c.text);
    auto token = Word(c);
    fPronouncer->MakePossessive(token.get());
    // A possessive changes only the reading; the text stays as it was looked up.
    EXPECT_EQ(Utf8(token.get()), c.text);
    Phonemes expected = c.phonemes;
    expected.insert(expected.end(), c.ending.begin(), c.ending.end());
    EXPECT_EQ(token->fHomograph[0]->fPhonemes, expected);
    EXPECT_TRUE(token->fHomograph[0]->fTags.find(SLTag::kPossessive));
    // A second possessive does not repeat the tag: a tag set holds each tag once.
    fPronouncer->MakePossessive(token.get());
    EXPECT_EQ(token->fHomograph[0]->fTags.fCount, 1);
  }
}

TEST_F(WordForms, FullTagSetKeepsItsTags) {
  auto token = Word(kForms[0]);
  // Tags 1024, 1026 and so on up to 1036 make seven, which fills the set.
  for (unsigned short tag = 1024; tag < 1038; tag += 2) token->fHomograph[0]->fTags.push_back(tag);
  fPronouncer->MakePossessive(token.get());
  // The possessive finds no room: it is dropped, and none of the earlier tags is pushed out for
  // it.
  EXPECT_EQ(token->fHomograph[0]->fTags.fCount, 7);
  EXPECT_FALSE(token->fHomograph[0]->fTags.find(SLTag::kPossessive));
}

// With no reading to change, the plural still respells the text and the possessive does nothing
// visible; neither may count on a first reading.
TEST_F(WordForms, TokenWithoutReadings) {
  auto token = MakeToken("MILE", SLToken::kAlpha);
  fPronouncer->MakePlural(token.get());
  EXPECT_EQ(Utf8(token.get()), "MILES");
  fPronouncer->MakePossessive(token.get());
  EXPECT_EQ(Utf8(token.get()), "MILES");
}

}  // namespace
