// The memo of finished lookups: a repeat is answered without the dictionary
// and gives the token exactly what the lookup gave; whatever the lookup
// reads from the token (case flags, the text it leaves alone) keeps answers
// apart; the ring bounds the memory and forgets what it wrote over.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SLDictLookup.h"
#include "SLEncyclopedia.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLReadingMemo.h"
#include "SLTag.h"
#include "SLTestTokens.h"
#include "SLTokenBuilder.h"

namespace {

// Counts its lookups. Its reading depends on the case flags of the token
// being built (as derived words and the letter-to-sound pair pass them
// on); it gives the found form in upper case unless told to leave the text,
// and a word starting with 'X' fails after naming itself on the token, as a
// rule that tried and gave up may.
class CaseDictionary : public SLDictionary {
public:
  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary*) override {
    ++fCalls;
    SLTokenBuilder tb(builder, true);
    SLToken* token = tb.WrappedToken();
    if (length && text[0] == 'X') {
      token->fDict = "Tried";
      return false;
    }
    const bool allCaps = (token->fFlags & SLToken::kAllCaps) != 0;
    tb.BeginWord();
    tb.SetDictionary("Case");
    if (fGiveText) tb.SetText(text, length);
    tb.BeginHomograph();
    tb.AddPhoneme(SLPhonEng::kWord);
    tb.AddPhoneme(allCaps ? SLPhonEng::kEY : SLPhonEng::kAH);
    tb.SetPartOfSpeech(allCaps ? SLPOSEng::kNounMask : SLPOSEng::kVerbMask);
    SLWordTagSet tags;
    tags.push_back(SLTag::kName);
    tb.SetTags(tags);
    tb.EndHomograph();
    tb.Forward();
    if (allCaps) token->fFlags &= ~(unsigned)SLToken::kAllCaps;  // a derived word may settle the case
    return true;
  }
  int fCalls = 0;
  bool fGiveText = true;
};

std::unique_ptr<SLToken> Word(const char* text, unsigned flags) {
  std::unique_ptr<SLToken> token(new SLToken(SLToken::kAlpha, flags));
  token->SetText(text);
  return token;
}

// Everything a lookup may leave on a token.
std::string Outcome(bool found, SLToken const* token) {
  return std::string(found ? "found " : "missed ") + SLTestText(token) + " [" + token->fDict + "] flags " +
         std::to_string(token->fFlags) + " " + SLTestDescribe(token);
}

// Looks text up into a fresh token both through the memo and directly.
struct Pair {
  std::string fMemo, fDirect;
};
Pair Both(SLReadingMemo& memo, SLDictionary* dictionary, const char* tokenText, const char* key, unsigned flags) {
  auto viaMemo = Word(tokenText, flags);
  auto direct = Word(tokenText, flags);
  const bool memoFound = memo.Lookup(dictionary, key, std::strlen(key), viaMemo.get(), true);
  const bool directFound = SLDictLookup::Lookup(dictionary, key, std::strlen(key), direct.get(), true);
  return {Outcome(memoFound, viaMemo.get()), Outcome(directFound, direct.get())};
}

TEST(SLReadingMemo, ARepeatIsAnsweredWithoutTheDictionaryAndGivesTheSameToken) {
  CaseDictionary dictionary;
  SLReadingMemo memo;
  const Pair first = Both(memo, &dictionary, "dog", "DOG", SLToken::kWhiteSpaceAfter);
  const int callsAfterFirst = dictionary.fCalls;
  const Pair again = Both(memo, &dictionary, "dog", "DOG", SLToken::kWhiteSpaceAfter);
  EXPECT_EQ(first.fMemo, first.fDirect);
  EXPECT_EQ(again.fMemo, again.fDirect);
  EXPECT_EQ(again.fMemo, first.fMemo);
  EXPECT_EQ(dictionary.fCalls, callsAfterFirst + 1);  // only the direct lookup asked it again
  EXPECT_EQ(memo.Hits(), 1u);
  EXPECT_EQ(memo.Misses(), 1u);
}

TEST(SLReadingMemo, WhatTheLookupReadsFromTheTokenKeepsAnswersApart) {
  CaseDictionary dictionary;
  SLReadingMemo memo;
  struct Case {
    const char* fTokenText;
    const char* fKey;
    unsigned fFlags;
  } cases[] = {
      {"dog", "DOG", 0},
      {"DOG", "DOG", SLToken::kAllCaps},  // the case flags change the reading
      {"Dog", "DOG", SLToken::kCamelCase},
      {"dog", "DOG", 0},    // served again, not the all-caps reading
      {"Xeno", "XENO", 0},  // a failure that left a mark on the token
      {"Xeno", "XENO", 0},
  };
  for (const Case& c : cases) {
    const Pair pair = Both(memo, &dictionary, c.fTokenText, c.fKey, c.fFlags);
    EXPECT_EQ(pair.fMemo, pair.fDirect) << c.fTokenText;
  }
  EXPECT_EQ(memo.Hits(), 2u);
}

TEST(SLReadingMemo, ALookupThatLeftTheTextAloneIsNotReplayedOntoAnotherText) {
  CaseDictionary dictionary;
  dictionary.fGiveText = false;
  SLReadingMemo memo;
  for (const char* text : {"dog", "dog", "Dog", "dOG"}) {
    const Pair pair = Both(memo, &dictionary, text, "DOG", 0);
    EXPECT_EQ(pair.fMemo, pair.fDirect) << text;
  }
  EXPECT_EQ(memo.Hits(), 1u);  // only the second "dog"
}

TEST(SLReadingMemo, ATokenWithReadingsOfItsOwnBypassesTheMemo) {
  CaseDictionary dictionary;
  SLReadingMemo memo;
  for (int round = 0; round < 2; ++round) {
    auto token = Word("dog", 0);
    token->fHomograph.push_back(new SLHomograph);
    auto direct = Word("dog", 0);
    direct->fHomograph.push_back(new SLHomograph);
    EXPECT_EQ(Outcome(memo.Lookup(&dictionary, "DOG", 3, token.get(), false), token.get()),
              Outcome(SLDictLookup::Lookup(&dictionary, "DOG", 3, direct.get(), false), direct.get()));
  }
  EXPECT_EQ(memo.Hits() + memo.Misses(), 0u);
}

// A host that puts a dictionary of its own in front of the set between two
// texts hears that dictionary's reading, not the one remembered from before.
TEST(SLReadingMemo, ANewMemberOfTheSetIsAskedRatherThanTheOldAnswerReplayed) {
  SLEncyclopedia set;
  auto* shipped = new CaseDictionary;
  set.PushBack(shipped);
  SLReadingMemo memo;
  memo.Follow(set.Membership());
  const Pair before = Both(memo, &set, "dog", "DOG", 0);
  auto* host = new CaseDictionary;
  host->fGiveText = false;  // answers with the token's own text: a reading that differs
  set.PushFront(host);
  memo.Follow(set.Membership());
  const Pair after = Both(memo, &set, "dog", "DOG", 0);
  EXPECT_EQ(after.fMemo, after.fDirect);
  EXPECT_EQ(host->fCalls, 2);  // through the memo and directly
  set.Remove(host);
  delete host;
  memo.Follow(set.Membership());
  const Pair again = Both(memo, &set, "dog", "DOG", 0);
  EXPECT_EQ(again.fMemo, before.fMemo);
  EXPECT_EQ(memo.Hits(), 0u);
}

TEST(SLReadingMemo, TheRingBoundsTheMemoryAndForgetsWhatItWroteOver) {
  CaseDictionary dictionary;
  SLReadingMemo memo(64, 256);  // room for a few answers only
  size_t footprint = 0;
  for (int round = 0; round < 3; ++round) {
    if (round == 1) footprint = memo.Footprint();  // once its scratch space has grown to an answer
    for (int i = 0; i < 40; ++i) {
      const std::string key = "WORD" + std::to_string(i);
      const Pair pair = Both(memo, &dictionary, key.c_str(), key.c_str(), 0);
      ASSERT_EQ(pair.fMemo, pair.fDirect) << key;
    }
  }
  EXPECT_EQ(memo.Hits(), 0u);  // each word was written over before it came again
  EXPECT_EQ(memo.Footprint(), footprint);
  memo.Clear();
  const Pair afterClear = Both(memo, &dictionary, "DOG", "DOG", 0);
  EXPECT_EQ(afterClear.fMemo, afterClear.fDirect);
  SLReadingMemo none(1, 0);  // a ring too small for any answer only passes lookups on
  const Pair passed = Both(none, &dictionary, "DOG", "DOG", 0);
  EXPECT_EQ(passed.fMemo, passed.fDirect);
  EXPECT_EQ(none.Hits(), 0u);
}

}  // namespace
