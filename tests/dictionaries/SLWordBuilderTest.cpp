// The word-builder family: what each builder records, the shortcut rules
// of nested token builders, and the replay of a word into another builder.
#include <gtest/gtest.h>

#include "SLTestDictionaries.h"
#include "SLTokenBuilder.h"
#include "SLWordBuilderPhonemeProxy.h"
#include "SLWordBuilderProxy.h"

namespace {

// The word marker comes first and the three sounds follow, so a count of 4 passes the whole word,
// 3 stops after AO and 2 after d; the tests below rely on these shorter counts.
const unsigned char kPhonemes[] = {SLPhonEng::kWord, SLPhonEng::kd, SLPhonEng::kAO, SLPhonEng::kg};

// Reports one two-homograph word in the order dictionaries use.
void ReportDog(SLWordBuilder* b) {
  b->BeginWord();
  b->SetDictionary("Test");
  // The length decides, not the terminator: 3 of the four letters are passed, so a builder that
  // keeps text must end up with DOG.
  b->SetText("DOGS", 3);
  b->SetBoundary(4);
  b->SetEmphasis(2);
  b->SetPosition(10, 3);
  b->BeginHomograph();
  b->AddPhonemes(kPhonemes, 4);
  b->SetPartOfSpeech(SLPOSEng::kNounMask);
  b->SetTags(SLTestTags({SLTag::kName}));
  b->EndHomograph();
  // The second homograph sets no tags and collects its part of speech code by code. A builder that
  // carried state over from the first would show Noun or Name here as well as Verb|Adj.
  b->BeginHomograph();
  b->BeginSyllable();
  b->AddPhoneme(SLPhonEng::kWord);
  b->AddPartOfSpeech(SLPOSEng::kVerb);
  b->AddPartOfSpeech(SLPOSEng::kAdj + 32);  // codes wrap at 32
  b->EndHomograph();
  b->EndWord();
}

TEST(SLWordBuilder, TheBaseKeepsOnlyTheSyllableFlagAndThePartOfSpeech) {
  SLWordBuilder b;
  b.BeginSyllable();
  // A code is a bit number taken modulo 32: 33 becomes bit 1, and 1 << 1 gives the mask 2 expected
  // below.
  b.AddPartOfSpeech(33);
  EXPECT_EQ(b.fSyllable, 1);
  EXPECT_EQ(b.PartOfSpeech(), 2u);
  // Starting a homograph clears both the syllable flag and the mask, so neither can pass from one
  // reading to the next.
  b.BeginHomograph();
  EXPECT_EQ(b.fSyllable, 0);
  EXPECT_EQ(b.PartOfSpeech(), 0u);
  ReportDog(&b);
  EXPECT_EQ(b.WrappedToken(), nullptr);
  EXPECT_FALSE(b.AllowShortcut());
}

TEST(SLWordBuilder, AddPhonemesIsOneAddPhonemePerByte) {
  SLTestRecordingBuilder b;
  b.AddPhonemes(kPhonemes, 2);
  // A count of zero or less must add nothing, so the expected list holds just the two calls made
  // for the first line.
  b.AddPhonemes(kPhonemes, 0);
  b.AddPhonemes(kPhonemes, -3);
  EXPECT_EQ(b.fCalls, (std::vector<std::string>{"AddPhoneme Word", "AddPhoneme d"}));
}

TEST(SLWordBuilderProxy, ForwardsEveryCallAndHandsOnThePartOfSpeech) {
  SLTestRecordingBuilder direct, target;
  SLWordBuilderProxy proxy(&target);
  // The same word goes once straight into a recorder and once through the proxy. Comparing the two
  // recordings checks order and arguments without listing the calls here.
  ReportDog(&direct);
  ReportDog(&proxy);
  EXPECT_EQ(target.fCalls, direct.fCalls);
  EXPECT_EQ(proxy.fSyllable, 0);  // the syllable call went on to the target
  EXPECT_EQ(target.fSyllable, 1);
  EXPECT_EQ(proxy.WrappedToken(), nullptr);
  EXPECT_FALSE(proxy.AllowShortcut());
}

TEST(SLWordBuilderPhonemeProxy, ForwardsOnlyPhonemesAndRemembersTheLast) {
  SLTestRecordingBuilder target;
  SLWordBuilderPhonemeProxy proxy(&target);
  ReportDog(&proxy);
  // Four phonemes come from the first homograph and the fifth is the word marker of the second.
  // The word, text, tag and homograph calls leave no trace in the target.
  EXPECT_EQ(target.fCalls, (std::vector<std::string>{"AddPhoneme Word", "AddPhoneme d", "AddPhoneme AO",
                                                    "AddPhoneme g", "AddPhoneme Word"}));
  EXPECT_EQ(proxy.LastPhoneme(), SLPhonEng::kWord);
  // With a count of 0 the byte pointed to, d, must not be taken as the last phoneme; the marker
  // from the word before stays.
  proxy.AddPhonemes(kPhonemes + 1, 0);
  EXPECT_EQ(proxy.LastPhoneme(), SLPhonEng::kWord);
  proxy.AddPhonemes(kPhonemes, 3);
  EXPECT_EQ(proxy.LastPhoneme(), SLPhonEng::kAO);
}

TEST(SLTokenBuilder, WritesTheWordIntoItsToken) {
  SLTestTokenPtr t(SLTestMakeToken("dogs"));
  // The token starts with a reading of its own. It is absent from the description below, so
  // reporting a new word replaces the old readings instead of adding to them.
  SLTestAddHomograph(t.get(), "Word k AE t");
  SLTokenBuilder b(t.get());
  ReportDog(&b);
  EXPECT_EQ(SLTestDescribe(t.get()), "Word d AO g / Noun / Name; Word / Verb|Adj /");
  EXPECT_STREQ(t->fDict, "Test");
  EXPECT_EQ(t->fBoundary, 4);
  EXPECT_EQ(t->fEmphasis, 2);
  EXPECT_EQ(t->fLocation, 10);
  EXPECT_EQ(t->fLength, 3);
  EXPECT_EQ(b.fText, "DOG");
  EXPECT_EQ(SLTestText(t.get()), "dogs");  // the text changes when built
  EXPECT_FALSE(t->fFlags & SLToken::kHasLookup);
  // Readings, dictionary and position go into the token as they are reported, but the text waits
  // in fText and the lookup flag is unset until this call.
  b.Build();
  EXPECT_EQ(SLTestText(t.get()), "DOG");
  EXPECT_TRUE(t->fFlags & SLToken::kHasLookup);
  EXPECT_EQ(b.WrappedToken(), t.get());
  EXPECT_TRUE(b.AllowShortcut());
}

TEST(SLTokenBuilder, BuildWithoutTextKeepsTheTokensText) {
  SLTestTokenPtr t(SLTestMakeToken("keep"));
  SLTokenBuilder b(t.get());
  // No text was reported, so the token's own must survive, yet the token still counts as looked
  // up.
  b.Build();
  EXPECT_EQ(SLTestText(t.get()), "keep");
  EXPECT_TRUE(t->fFlags & SLToken::kHasLookup);
}

TEST(SLTokenBuilder, AHomographNeverEndedIsNotAdded) {
  SLTestTokenPtr t(new SLToken(SLToken::kAlpha, 0));
  SLTokenBuilder b(t.get());
  b.BeginWord();
  b.BeginHomograph();
  b.AddPhoneme(SLPhonEng::kWord);
  // This second start drops the open homograph with its word marker. The one opened before EndWord
  // is lost in the same way, which leaves the single reading d.
  b.BeginHomograph();
  b.AddPhoneme(SLPhonEng::kd);
  b.EndHomograph();
  b.BeginHomograph();
  b.EndWord();
  EXPECT_EQ(SLTestReadings(t.get()), (std::vector<std::string>{"d"}));
}

TEST(SLTokenBuilder, NestedBuildersWriteThroughOnlyWhereAllowed) {
  const unsigned caseFlags = SLToken::kCamelCase | SLToken::kAllCaps;
  // The outer token carries a case flag and a flag that is not about case, so the checks can tell
  // that a scratch token inherits the first and not the second.
  SLTestTokenPtr outer(new SLToken(SLToken::kAlpha, SLToken::kAllCaps | SLToken::kWhiteSpaceAfter));
  SLTokenBuilder direct(outer.get());
  SLTokenBuilder scratch(&direct, false);  // a scratch builder does not allow shortcuts itself
  SLWordBuilder plain;
  struct Case {
    const char* fWhat;
    SLWordBuilder* fOuter;
    bool fShortcut;
    bool fWritesThrough;
    // Flags expected on the scratch token; they are compared just in the cases that do not write
    // through.
    unsigned fScratchFlags;
  };
  Case cases[] = {
      {"shortcut into a direct builder", &direct, true, true, 0},
      {"no shortcut asked", &direct, false, false, SLToken::kAllCaps},
      {"outer builder without a token", &plain, true, false, 0},
      {"outer builder that refuses shortcuts", &scratch, true, false, SLToken::kAllCaps},
      {"no outer builder", nullptr, true, false, 0},
  };
  for (const Case& c : cases) {
    // Writing through needs both sides to agree: the inner builder must ask for the shortcut, and
    // the outer one must have a token and allow it. Otherwise the inner builder works on an
    // alphabetic token of its own, with the case flags of the outer token if there is one.
    SLTokenBuilder b(c.fOuter, c.fShortcut);
    EXPECT_EQ(b.WrappedToken() == outer.get(), c.fWritesThrough) << c.fWhat;
    EXPECT_EQ(b.AllowShortcut(), c.fWritesThrough) << c.fWhat;
    if (!c.fWritesThrough) {
      EXPECT_EQ(b.WrappedToken()->fType, SLToken::kAlpha) << c.fWhat;
      EXPECT_EQ(b.WrappedToken()->fFlags, c.fScratchFlags & caseFlags) << c.fWhat;
    }
  }
  EXPECT_EQ(scratch.WrappedToken()->fFlags, (unsigned)SLToken::kAllCaps);
}

TEST(SLTokenBuilder, ForwardReplaysTheWordThroughAProxy) {
  SLTestTokenPtr second(SLTestMakeToken("old"));
  second->fFlags |= SLToken::kCamelCase | SLToken::kWhiteSpaceAfter;
  SLTokenBuilder secondBuilder(second.get());
  SLWordBuilderProxy proxy(&secondBuilder);
  SLTokenBuilder first(&proxy, true);  // the proxy has no token: a scratch token
  ReportDog(&first);
  // This marks the scratch token so that the flag check further down can show whether case flags
  // travelled through the proxy.
  first.WrappedToken()->fFlags |= SLToken::kAllCaps;
  first.Forward();
  EXPECT_EQ(secondBuilder.fText, "DOG");
  // The replay must rebuild both homographs, with parts of speech and tags, and replace the
  // reading the second token had from the start.
  EXPECT_EQ(SLTestDescribe(second.get()), SLTestDescribe(first.WrappedToken()));
  EXPECT_EQ(SLTestDescribe(second.get()), "Word d AO g / Noun / Name; Word / Verb|Adj /");
  EXPECT_STREQ(second->fDict, "Test");
  EXPECT_EQ(second->fBoundary, 4);
  EXPECT_EQ(second->fEmphasis, 2);
  EXPECT_EQ(second->fLocation, 10);
  EXPECT_EQ(second->fLength, 3);
  EXPECT_EQ(SLTestText(second.get()), "old");
  // The proxy wraps no token, so the case flags are not handed on here.
  EXPECT_EQ(second->fFlags, (unsigned)(SLToken::kCamelCase | SLToken::kWhiteSpaceAfter));
  secondBuilder.Build();
  EXPECT_EQ(SLTestText(second.get()), "DOG");
}

TEST(SLTokenBuilder, ForwardGivesTheOuterTokenTheScratchCaseFlags) {
  SLTestTokenPtr outer(new SLToken(SLToken::kAlpha, SLToken::kCamelCase | SLToken::kWhiteSpaceAfter));
  SLTokenBuilder outerBuilder(outer.get());
  SLTokenBuilder inner(&outerBuilder, false);
  EXPECT_EQ(inner.WrappedToken()->fFlags, (unsigned)SLToken::kCamelCase);
  ReportDog(&inner);
  // The scratch token had inherited CamelCase and now has AllCaps in its place. After Forward the
  // outer token must show the swap, not both flags, and must keep its white space flag.
  inner.WrappedToken()->fFlags = SLToken::kAllCaps;
  inner.Forward();
  EXPECT_EQ(outer->fFlags, (unsigned)(SLToken::kAllCaps | SLToken::kWhiteSpaceAfter));
  EXPECT_EQ(outer->fHomograph.size(), 2u);
}

TEST(SLTokenBuilder, ForwardLeavesOutUnsetBoundaryEmphasisAndPosition) {
  SLTestRecordingBuilder target;
  SLTokenBuilder b(&target, false);
  b.BeginWord();
  b.SetDictionary("Test");
  b.BeginHomograph();
  b.AddPhoneme(SLPhonEng::kWord);
  b.SetPartOfSpeech(SLPOSEng::kNounMask);
  b.EndHomograph();
  b.EndWord();
  b.Forward();
  // Boundary, emphasis and position were not set and are left out, while SetText and SetTags are
  // replayed although the word did not set them. The part of speech shows up in the recorder's
  // EndHomograph entry.
  EXPECT_EQ(target.fCalls, (std::vector<std::string>{"BeginWord", "SetDictionary Test", "SetText ",
                                                    "BeginHomograph", "AddPhoneme Word", "SetTags",
                                                    "EndHomograph Noun", "EndWord"}));
}

}  // namespace
