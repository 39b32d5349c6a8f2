/*
 * Checks how spent tokens and their readings are recycled. Give empties a token, keeps it for the
 * next Take and stores its readings separately for TakeHomograph; what is taken belongs to the
 * caller again. The tests follow objects by address to prove reuse and look at capacities to prove
 * that buffers survive, except very large ones. The number of spares is limited, and what exceeds
 * it is deleted.
 */
#include "SLTokenPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObContainers.h"
#include "ObString.h"
#include "SLTestTokens.h"
#include "SLToken.h"

namespace {

// Every field of a token as text, to compare a recycled token with a new one.
std::string Fields(const SLToken& t) {
  // fString is reduced to present or absent and the readings to their number, because addresses
  // differ between tokens. A field added to SLToken must be added here and in MakeFinishedWord, or
  // a stale value goes unnoticed.
  std::string out = std::to_string(t.fType) + " " + std::to_string(t.fBoundary) + " " +
                    std::to_string(t.fEmphasis) + " " + std::to_string(t.fClassified) + " " +
                    std::to_string(t.fApostrophes) + " " + std::to_string(t.fInitialCaps) + " " +
                    t.fTupleGroup + " " + std::to_string(t.fCommand) + " " + std::to_string(t.fParam) + " " +
                    std::to_string(t.fFlags) + " " + std::to_string(t.fTuplePOS) + " " + t.fDict + " " +
                    std::to_string(t.fLocation) + " " + std::to_string(t.fLength) + " " +
                    (t.fString ? "string" : "-") + " " + SLTestText(&t) + " " +
                    std::to_string(t.fHomograph.size());
  return out;
}

// A token with every field away from its default, as a finished word is.
SLToken* MakeFinishedWord() {
  SLToken* t = new SLToken(SLToken::kAlpha, SLToken::kHasLookup | SLToken::kAllCaps);
  t->SetText("Reading");
  t->fBoundary = 3;
  t->fEmphasis = 2;
  t->fClassified = 1;
  t->fApostrophes = 1;
  t->fInitialCaps = 1;
  t->fTupleGroup = '<';
  t->fCommand = 7;
  t->fParam = 9;
  t->fTuplePOS = 4;
  t->fDict = "Main";
  t->fLocation = 10;
  t->fLength = 7;
  // Set after SetText, which releases a cached string.
  t->fString = ObStringCreateWithCString("Reading");
  t->fHomograph.push_back(new SLHomograph);
  // Five phonemes give the buffer the room that the test of recycled readings measures.
  t->fHomograph.back()->fPhonemes.assign(5, 1);
  return t;
}

TEST(SLTokenPool, GivenTokenComesBackAsNewKeepingItsRoom) {
  SLTokenPool pool;
  SLToken* word = MakeFinishedWord();
  const size_t room = word->fText.capacity();
  pool.Give(word);
  SLToken* again = pool.Take(SLToken::kPunct, SLToken::kWhiteSpaceAfter);
  EXPECT_EQ(again, word);
  const SLToken fresh(SLToken::kPunct, SLToken::kWhiteSpaceAfter);
  EXPECT_EQ(Fields(*again), Fields(fresh));
  EXPECT_GE(again->fText.capacity(), room);
  EXPECT_GE(again->fHomograph.capacity(), 1u);
  delete again;  // a token taken is an ordinary token
  SLTestTokenPtr made(pool.Take(SLToken::kAlpha, 0));  // empty pool: a new one
  EXPECT_EQ(made->fType, SLToken::kAlpha);
}

TEST(SLTokenPool, ReadingsOfAGivenTokenComeBackEmpty) {
  SLTokenPool pool;
  SLToken* word = MakeFinishedWord();
  SLHomograph* reading = word->fHomograph[0];
  reading->fPOS = 3;
  reading->fTags.push_back(5);
  reading->fTune.resize(2);
  // A data object made from these phonemes would be stale in a recycled reading, so fData has to
  // come back null.
  reading->fData = ObDataCreate(reading->fPhonemes.data(), (long)reading->fPhonemes.size());
  pool.Give(word);
  SLHomograph* again = pool.TakeHomograph();
  EXPECT_EQ(again, reading);
  EXPECT_EQ(again->fPOS, 0u);
  EXPECT_EQ(again->fTags.fCount, 0);
  EXPECT_EQ(again->fData, nullptr);
  EXPECT_TRUE(again->fPhonemes.empty());
  EXPECT_GE(again->fPhonemes.capacity(), 5u);  // room kept for the next word's phonemes
  EXPECT_TRUE(again->fTune.empty());
  delete again;
  // The token was given with a reading but is taken without one, since readings are kept apart
  // from it.
  SLTestTokenPtr token(pool.Take(SLToken::kAlpha, 0));
  EXPECT_TRUE(token->fHomograph.empty());
}

TEST(SLTokenPool, ReadingsASelectionDropsGoToThePool) {
  SLTokenPool pool;
  SLTestTokenPtr word(SLTestMakeToken("read"));
  SLTestAddHomograph(word.get(), "r IY d", 1u << 2);
  SLHomograph* dropped = SLTestAddHomograph(word.get(), "r EH d", 1u << 5);
  // The empty tag set leaves the part of speech to decide: mask 1 << 2 meets the first reading,
  // not the second with 1 << 5.
  ASSERT_TRUE(word->SelectHomographsToPool(1u << 2, SLWordTagSet(), &pool));
  EXPECT_EQ(SLTestReadings(word.get()), (std::vector<std::string>{"r IY d"}));
  SLHomograph* again = pool.TakeHomograph();
  EXPECT_EQ(again, dropped);
  EXPECT_TRUE(again->fPhonemes.empty());
  delete again;
}

TEST(SLTokenPool, KeepsABoundedNumberWithoutLongTexts) {
  SLTokenPool pool;
  SLToken* longText = new SLToken(SLToken::kAlpha, 0);
  longText->SetText(std::string(10000, 'a').c_str());
  pool.Give(longText);
  SLToken* taken = pool.Take(SLToken::kAlpha, 0);
  // Holds whether the pool trimmed the given token or deleted it and made a new one, so the
  // address is not compared.
  EXPECT_LT(taken->fText.capacity(), 10000u);  // a long text's room is not kept
  delete taken;
  // Beyond the bound tokens are deleted (the sanitizer build sees no leak).
  for (size_t i = 0; i < 2 * SLTokenPool::kMaxSpareTokens; ++i) pool.Give(MakeFinishedWord());
  SLToken many(SLToken::kAlpha, 0);
  for (size_t i = 0; i < 2 * SLTokenPool::kMaxSpareHomographs; ++i) many.fHomograph.push_back(new SLHomograph);
  // Takes the readings only; the token itself is on the stack and must not be passed to Give. The
  // list is emptied even though it holds more than the pool keeps.
  pool.GiveReadings(&many);
  EXPECT_TRUE(many.fHomograph.empty());
  pool.Give(nullptr);
}

}  // namespace
