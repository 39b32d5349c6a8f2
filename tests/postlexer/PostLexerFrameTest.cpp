// The post-lexer frame on prepared token streams: letter classification,
// transcription into keys, the small predicates, the symbol ring, the main
// loop's pass-through, echo and behaviour rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include "SLBnd.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLTag.h"
#include "SLPostLexerEng.h"
#include "SLTestPipeline.h"
#include "SLTestTokenStage.h"
#include "SLTestTokens.h"

namespace {

// Drives the post-lexer with hand-made tokens, so that each rule can be checked apart from the
// lexer and the dictionaries. Some tests call a single member directly on a token from Word;
// others queue tokens in the stage's fTokens and pull the results with NextToken until it returns
// null. Tokens made or delivered on the heap belong to the test, which holds them in a unique_ptr
// or deletes them, unless it has queued them in the stage. Several tests also build a plain
// SLPostLexerImpl, to show which rules come from the English SLPostLexerEng and what the neutral
// base answers instead.
SLToken* Word(const char* text, long location, unsigned flags = SLToken::kWhiteSpaceAfter,
              unsigned char type = SLToken::kAlpha) {
  return SLTestMakeToken(text, type, location, -1, flags);
}

// A post-lexer over prepared tokens, without dictionaries or pronouncer.
struct FrameFixture {
  // Must stay declared before fPostLexer: members are initialised in declaration order, and the
  // post-lexer's constructor is given this pointer.
  SLTestTokenStage* fStage = new SLTestTokenStage;
  std::unique_ptr<SLPostLexerEng> fPostLexer{new SLPostLexerEng(fStage, nullptr, nullptr, 0)};
};

// One word with the flags and counts that Classify should leave on its token.
struct ClassifyCase {
  const char* fText;
  unsigned fFlags;  // of CamelCase, AllCaps, ProhibitLetterToSound, Diacritics
  // Counts capitals at the start of the word, not all of them: McDonald gives 1, HTMLfile gives 4.
  int fInitialCaps;
  int fApostrophes;
};

// The table fixes the borderline cases. BBC and nth have no vowel letter and so may not go to
// letter-to-sound, while fly may, its y being enough. O'Neil is not camel case although a capital
// follows the apostrophe. A lone "a" and the digits "42" get none of the four flags.
TEST(PostLexerFrame, ClassifyCountsLetterCase) {
  const unsigned kCamel = SLToken::kCamelCase, kCaps = SLToken::kAllCaps, kNoLTS = SLToken::kProhibitLetterToSound,
                 kDia = SLToken::kDiacritics;
  const ClassifyCase cases[] = {
      {"McDonald", kCamel, 1, 0}, {"USA", kCaps, 3, 0},    {"HTMLfile", kCamel, 4, 0}, {"BBC", kCaps | kNoLTS, 3, 0},
      {"nth", kNoLTS, 0, 0},      {"O'Neil", 0, 1, 1},     {"fly", 0, 0, 0},           {"café", kDia, 0, 0},
      {"'tis'", 0, 0, 2},         {"ÉCOLE", kCaps | kDia, 5, 0}, {"42", 0, 0, 0},     {"a", 0, 0, 0},
  };
  FrameFixture f;
  // Only these four flags are compared, so other bits that Classify may set do not disturb the
  // test.
  const unsigned watched = kCamel | kCaps | kNoLTS | kDia;
  for (const ClassifyCase& c : cases) {
    // The token starts with no flags, so every watched bit found afterwards was set by Classify.
    std::unique_ptr<SLToken> t(Word(c.fText, 0, 0));
    f.fPostLexer->Classify(t.get());
    EXPECT_EQ(t->fFlags & watched, c.fFlags) << c.fText;
    EXPECT_EQ(t->fInitialCaps, c.fInitialCaps) << c.fText;
    EXPECT_EQ(t->fApostrophes, c.fApostrophes) << c.fText;
    EXPECT_EQ(t->fClassified, 1) << c.fText;
  }
  // An assembled word is neither camel case nor capitals, classified or not.
  std::unique_ptr<SLToken> assembled(Word("USA", 0, SLToken::kAssembled));
  f.fPostLexer->Classify(assembled.get());
  // The letter-to-sound flag is masked out here, so the check says nothing about it for assembled
  // words.
  EXPECT_EQ(assembled->fFlags & watched & ~kNoLTS, 0u);
  // The second call meets a token that is already classified and must not bring the capitals flag
  // back.
  f.fPostLexer->Classify(assembled.get());
  EXPECT_EQ(assembled->fFlags & (kCamel | kCaps), 0u);
}

// The three folds differ in how much they change: kFoldNone keeps case but still drops soft
// hyphens, kFoldUpper raises case and keeps accents, and kFoldAll removes accents as well. One
// character can become two, as the fi ligature and Æ do, so a key may have more letters than its
// token.
TEST(PostLexerFrame, TranscribeFolds) {
  struct Case {
    // Some literals are split after an escape because a hex escape takes in every hex digit that
    // follows: without the split, \x9E before "e" would be read as one longer escape.
    const char* fText;
    SLPostLexerImpl::Fold fFold;
    const char* fKey;
  } cases[] = {
      {"don\xE2\x80\x99t", SLPostLexerImpl::kFoldUpper, "DON'T"},   // U+2019 becomes '
      {"co\xC2\xADop", SLPostLexerImpl::kFoldNone, "coop"},         // soft hyphen dropped
      {"caf\xC3\xA9", SLPostLexerImpl::kFoldUpper, "CAF\xC3\x89"},  // upper case keeps the accent
      {"caf\xC3\xA9", SLPostLexerImpl::kFoldAll, "CAFE"},           // the full fold drops it
      {"\xEF\xAC\x81ne", SLPostLexerImpl::kFoldUpper, "FINE"},      // the fi ligature
      {"\xC3\x86sop", SLPostLexerImpl::kFoldAll, "AESOP"},
      {"Stra\xE1\xBA\x9E" "e", SLPostLexerImpl::kFoldAll, "STRASSE"},
      {"McDonald", SLPostLexerImpl::kFoldNone, "McDonald"},
      {"it's", SLPostLexerImpl::kFoldAll, "IT'S"},
      {"na\xC3\xAFve", SLPostLexerImpl::kFoldUpper, "NA\xC3\x8FVE"},      // ASCII again after a letter that is not
      {"ab\xF0\x9F\x98\x80" "cd", SLPostLexerImpl::kFoldUpper, "AB\xF0\x9F\x98\x80" "CD"},  // a surrogate pair whole
      {"x\xC2\xADy\xC2\xAD", SLPostLexerImpl::kFoldAll, "XY"},
  };
  FrameFixture f;
  for (const Case& c : cases) {
    std::unique_ptr<SLToken> t(Word(c.fText, 0, 0));
    EXPECT_EQ(f.fPostLexer->Transcribe(t.get(), c.fFold), c.fKey) << c.fText;
  }
  std::unique_ptr<SLToken> t(Word("hello", 0, 0));
  // The last two arguments are a half-open range of characters: 1 to 3 of "hello" takes e and l.
  EXPECT_EQ(f.fPostLexer->Transcribe(t.get(), SLPostLexerImpl::kFoldUpper, 1, 3), "EL");
  EXPECT_EQ(f.fPostLexer->Transcribe(t.get(), SLPostLexerImpl::kFoldUpper, 3, 3), "");
  // A start beyond the end gives an empty key, just as an empty range does.
  EXPECT_EQ(f.fPostLexer->Transcribe(t.get(), SLPostLexerImpl::kFoldUpper, 4, 2), "");
  EXPECT_EQ(f.fPostLexer->Transcribe(t.get(), SLPostLexerImpl::kFoldUpper, 2, 99), "LLO") << "cut at the end";
}

// Both checks are about spelling only. A direction must be in capitals and in compass order, so NE
// passes while EN, WE and "n" fail.
TEST(PostLexerFrame, CompassDirectionsAndNames) {
  FrameFixture f;
  const char* directions[] = {"N", "S", "E", "W", "NE", "SW", "NNE", "WSW", "ESE"};
  const char* others[] = {"NW1", "EN", "X", "NEE", "n", "", "NNNE", "WE"};
  for (const char* d : directions) {
    std::unique_ptr<SLToken> t(Word(d, 0));
    EXPECT_TRUE(f.fPostLexer->IsCompassDirection(t.get())) << d;
  }
  for (const char* d : others) {
    std::unique_ptr<SLToken> t(Word(d, 0));
    EXPECT_FALSE(f.fPostLexer->IsCompassDirection(t.get())) << d;
  }
  // The neutral stage knows no compass letters, so even a plain N is refused.
  SLPostLexerImpl neutral(nullptr, nullptr, nullptr, 0);
  std::unique_ptr<SLToken> north(Word("N", 0));
  EXPECT_FALSE(neutral.IsCompassDirection(north.get()));

  struct NameCase {
    const char* fText;
    // fLenient is the answer when the second argument is true, fStrict when it is false. The
    // lenient form also takes smith and SMITH; the strict one wants a capital followed by small
    // letters. O'neil fails both for the small letter after its apostrophe, and a single letter is
    // too short for either.
    bool fLenient, fStrict;
  } names[] = {{"Smith", true, true}, {"smith", true, false}, {"O'Neil", true, true}, {"O'neil", false, false},
               {"SMITH", true, false}, {"S", false, false},    {"S.", false, false},    {"x2", false, false}};
  for (const NameCase& c : names) {
    std::unique_ptr<SLToken> t(Word(c.fText, 0));
    EXPECT_EQ(SLPostLexerImpl::LooksLikeName(t.get(), true), c.fLenient) << c.fText;
    EXPECT_EQ(SLPostLexerImpl::LooksLikeName(t.get(), false), c.fStrict) << c.fText;
  }
  std::unique_ptr<SLToken> number(Word("Ab", 0, 0, SLToken::kNumeric));
  EXPECT_FALSE(SLPostLexerImpl::LooksLikeName(number.get(), true)) << "only Alpha tokens look like names";
}

// Order counts for brackets, so ")" does not open "(", yet the guillemets pair in both directions.
// The straight quotes close themselves, but 0x2018 does not, and the pair of a's shows that being
// equal is not enough.
TEST(PostLexerFrame, MatchingMarks) {
  FrameFixture f;
  struct Case {
    unsigned short fOpen, fClose;
    bool fMatch;
  } cases[] = {{'"', '"', true},       {'\'', '\'', true},      {'\'', 0xB4, true},   {'`', '\'', true},
               {'(', ')', true},       {'[', ']', true},        {'{', '}', true},     {0xAB, 0xBB, true},
               {0xBB, 0xAB, true},     {0x2018, 0x2019, true},  {0x201C, 0x201E, true}, {0x2035, 0x2032, true},
               {0x2039, 0x203A, true}, {'(', ']', false},       {')', '(', false},    {'"', 0x201D, false},
               {0x2018, 0x2018, false}, {'a', 'a', false}};
  for (const Case& c : cases)
    EXPECT_EQ(f.fPostLexer->MatchingParenQuote(c.fOpen, c.fClose), c.fMatch) << c.fOpen << " " << c.fClose;
}

TEST(PostLexerFrame, SymbolRingReusesItsFourRecords) {
  FrameFixture f;
  // The symbol belongs to the post-lexer's ring, so the test never deletes it, and its text lasts
  // only until the record is reused.
  const SLSymbol* first = f.fPostLexer->GenerateSymbol("ONE", 1, 64, 0);
  EXPECT_STREQ(first->fText, "ONE");
  EXPECT_EQ(first->fPOS, 1u);
  EXPECT_EQ(first->fTag1, 64);
  const SLSymbol* second = f.fPostLexer->GenerateSymbol("TWO", 2, 0, 0);
  f.fPostLexer->GenerateSymbol("THREE", 0, 0, 0);
  f.fPostLexer->GenerateSymbol("FOUR", 0, 0, 0);
  EXPECT_STREQ(first->fText, "ONE") << "valid until four more are made";
  const SLSymbol* fifth = f.fPostLexer->GenerateSymbol("FIVE", 0, 0, 0);
  // Comparing the pointers proves that the first record was reused and no fifth one made.
  EXPECT_EQ(fifth, first);
  EXPECT_STREQ(fifth->fText, "FIVE");
  // Only the oldest record is overwritten; the second still holds its text.
  EXPECT_STREQ(second->fText, "TWO");
}

// English drops the suffix's e after a word that ends in E, whatever the case of that e: NINE and
// "er" give NINEr, so it is the word's own E that stays. The neutral stage simply joins the two.
TEST(PostLexerFrame, AppendMorphJoinsSuffixes) {
  FrameFixture f;
  SLPostLexerImpl neutral(nullptr, nullptr, nullptr, 0);
  struct Case {
    const char* fWord;
    const char* fSuffix;
    const char* fEnglish;
    const char* fNeutral;
  } cases[] = {{"FIVE", "ER", "FIVER", "FIVEER"}, {"TEN", "ISH", "TENISH", "TENISH"},
               {"NINE", "er", "NINEr", "NINEer"}, {"TWO", "", "TWO", "TWO"}};
  for (const Case& c : cases) {
    // AppendMorph changes the token it is given, so each stage gets its own copy of the word.
    std::unique_ptr<SLToken> english(Word(c.fWord, 0)), plain(Word(c.fWord, 0));
    std::unique_ptr<SLToken> suffix(Word(c.fSuffix, 0));
    // The suffix is passed as a pair of pointers into its token's text, the second one past the
    // last character, so the suffix token must outlive both calls.
    const unsigned short* from = suffix->Text();
    f.fPostLexer->AppendMorph(english.get(), from, from + suffix->TextLength());
    neutral.AppendMorph(plain.get(), from, from + suffix->TextLength());
    EXPECT_EQ(SLTestText(english.get()), c.fEnglish);
    EXPECT_EQ(SLTestText(plain.get()), c.fNeutral);
  }
}

// Each reading starts with Word, and a stress mark is moved to stand directly before the next
// vowel. In "b IX Stress2 g IH n" the Stress2 waits for IH; as there is no Stress1, the first
// vowel takes it, and IX, now stressed, turns into AH.
TEST(PostLexerFrame, PhoneticReadingsPlaceTheirStress) {
  FrameFixture f;
  struct Case {
    const char* fCodes;    // phoneme names as the translator gives them
    const char* fReading;  // the homograph's phonemes
  } cases[] = {
      {"h AX Stress1 l OW", "Word h AX l Stress1 OW"},        // the mark waits for its vowel
      {"Stress1 AX b AW t", "Word Stress1 AH b AW t"},        // a stressed schwa is AH
      {"k AE t", "Word k Stress1 AE t"},                      // no mark: the first vowel
      {"b IX Stress2 g IH n", "Word b Stress1 AH g Stress2 IH n"},
      {"s t", "Word s t"},                                    // no vowel, no stress
      {"", "Word"},
  };
  for (const Case& c : cases) {
    const std::vector<unsigned char> codes = SLTestPhonemes(c.fCodes);
    std::unique_ptr<SLHomograph> h(f.fPostLexer->CreateIPAHomograph(codes.data(), codes.size()));
    ASSERT_TRUE(h);
    EXPECT_EQ(SLTestPhonemeNames(h->fPhonemes), c.fReading) << c.fCodes;
    // The codes say nothing about the part of speech, so the reading is offered as both noun and
    // verb.
    EXPECT_EQ(h->fPOS, (unsigned)(SLPOSEng::kNounMask | SLPOSEng::kVerbMask));
  }
  SLPostLexerImpl neutral(nullptr, nullptr, nullptr, 0);
  EXPECT_EQ(neutral.CreateIPAHomograph(nullptr, 0), nullptr);
}

// The call gives two results: whether the period ends the sentence, and, through kHasLookup on the
// probe token, whether the abbreviation's reading survives. For "No" before 5 the answer is false
// and the reading stays; before 5.5 the period ends the sentence and the reading is withdrawn. The
// two are independent: "Inc" before The ends the sentence and still keeps its reading.
TEST(PostLexerFrame, EndOfSentenceAfterAbbreviations) {
  FrameFixture f;
  struct Case {
    const char* fText;      // the abbreviation with its period
    const char* fWord;      // the word as written
    bool fTitular;          // the probe's reading is a title
    const char* fNext;      // the token after the period, or null
    unsigned char fNextType;
    bool fEnds;
    // Checked as kHasLookup still being set on the probe token after the call.
    bool fKeepsReading;
  } cases[] = {
      {"NO.", "No", false, "5", SLToken::kNumeric, false, true},
      {"NO.", "No", false, "5.5", SLToken::kNumeric, true, false},
      {"NO.", "No", false, "1e5", SLToken::kNumeric, true, false},
      {"NO.", "No", false, nullptr, 0, true, false},
      {"NO.", "No", false, "Smith", SLToken::kAlpha, true, false},
      {"DR.", "Dr", true, "Smith", SLToken::kAlpha, false, true},
      {"DR.", "Dr", true, nullptr, 0, true, true},
      {"DR.", "dr", true, "Smith", SLToken::kAlpha, true, false},  // no title, no other reading
      {"ETC.", "etc", false, "and", SLToken::kAlpha, false, true},  // lower case goes on
      {"ETC.", "etc", false, "(", SLToken::kParen, false, true},
      {"VS.", "vs", false, "Smith", SLToken::kAlpha, false, true},
      {"INC.", "Inc", false, "The", SLToken::kAlpha, true, true},
  };
  for (const Case& c : cases) {
    std::unique_ptr<SLToken> t(Word(c.fWord, 0, 0));
    // Classify fills in the capital counts, by which Dr and dr differ.
    f.fPostLexer->Classify(t.get());
    // Stands for the dictionary probe of the word with its period: it starts as found, and the
    // call may clear that flag.
    std::unique_ptr<SLToken> a(Word(c.fText, 0, SLToken::kHasLookup));
    SLHomograph* h = new SLHomograph;
    h->fPhonemes = {SLPhonEng::kWord};
    h->fTags.push_back(SLTag::kAbbrev);
    if (c.fTitular) h->fTags.push_back(SLTagEng::kTitular);
    // The homograph is handed to the token here, and the test does not delete it itself.
    a->fHomograph.push_back(h);
    // A null next token stands for the end of the input.
    std::unique_ptr<SLToken> n(c.fNext ? Word(c.fNext, 4, 0, c.fNextType) : nullptr);
    EXPECT_EQ(f.fPostLexer->PeriodIsEndOfSentence(c.fText, t.get(), a.get(), n.get()), c.fEnds)
        << c.fText << " before " << (c.fNext ? c.fNext : "nothing");
    EXPECT_EQ((a->fFlags & SLToken::kHasLookup) != 0, c.fKeepsReading) << c.fText << " " << c.fWord;
  }
}

TEST(PostLexerFrame, HooksOfTheNeutralAndEnglishStages) {
  FrameFixture f;
  SLPostLexerImpl neutral(nullptr, nullptr, nullptr, 0);
  EXPECT_TRUE(f.fPostLexer->SingleLetterWordAtEnd('I'));
  EXPECT_FALSE(f.fPostLexer->SingleLetterWordAtEnd('a'));
  EXPECT_FALSE(neutral.SingleLetterWordAtEnd('I'));
  EXPECT_TRUE(f.fPostLexer->SingleLetterWordAsPrefix('a', false));
  // The same capital A is refused as a prefix but accepted as an infix on the next line.
  EXPECT_FALSE(f.fPostLexer->SingleLetterWordAsPrefix('A', true));
  EXPECT_TRUE(f.fPostLexer->SingleLetterWordAsInfix('A', true));
  EXPECT_FALSE(neutral.SingleLetterWordAsInfix('A', true));
  std::unique_ptr<SLToken> t(Word("NO", 0));
  // The neutral stage ends the sentence even after "NO.", since it has no abbreviation rules.
  EXPECT_TRUE(neutral.PeriodIsEndOfSentence("NO.", t.get(), t.get(), nullptr));
}

TEST(PostLexerFrame, PassThroughKindsAreDeliveredUnchanged) {
  FrameFixture f;
  const unsigned char kinds[] = {SLToken::kCommand, SLToken::kPHON, SLToken::kTUNE, SLToken::kInsert,
                                 SLToken::kMelody, SLToken::kAlternative, SLToken::kBeginAlternatives,
                                 SLToken::kEndAlternatives};
  long location = 0;
  // Each token gets its own location, and the order of kinds is the order in which they must come
  // out.
  for (unsigned char kind : kinds) f.fStage->fTokens.push_back(Word("x", location++, 0, kind));
  for (unsigned char kind : kinds) {
    std::unique_ptr<SLToken> t(f.fPostLexer->NextToken());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->fType, kind);
    EXPECT_EQ(SLTestText(t.get()), "x");
    // These kinds go round the word path, so no lookup mark may appear on them.
    EXPECT_FALSE(t->fFlags & SLToken::kHasLookup);
  }
  EXPECT_EQ(f.fPostLexer->NextToken(), nullptr);
  // Asking again after the end must go on giving null.
  EXPECT_EQ(f.fPostLexer->NextToken(), nullptr);
}

TEST(PostLexerFrame, BehaviourTokensUpdateTheStageAndPass) {
  FrameFixture f;
  SLToken* behavior = Word("", 0, 0, SLToken::kBehavior);
  // The value travels in the token's fParam and must reach fBehavior by the time the token is
  // delivered.
  behavior->fParam = 0x120;
  f.fStage->fTokens.push_back(behavior);
  std::unique_ptr<SLToken> t(f.fPostLexer->NextToken());
  ASSERT_TRUE(t);
  EXPECT_EQ(t->fType, SLToken::kBehavior);
  EXPECT_EQ(f.fPostLexer->fBehavior, 0x120u);
  // The behaviour word itself lives upstream.
  f.fPostLexer->SetLexerBehavior(0x40);
  // One call must show in three places: the upstream stage, the getter and the post-lexer's own
  // copy.
  EXPECT_EQ(f.fStage->fBehavior, 0x40u);
  EXPECT_EQ(f.fPostLexer->LexerBehavior(), 0x40u);
  EXPECT_EQ(f.fPostLexer->fBehavior, 0x40u);
}

// An emph+ word lowers the plain words after it to emph- until punctuation ends the run. So RED
// and DOG become emph-, while the period and CAT stay at 0.
TEST(PostLexerFrame, FinalTokensGetEmphasisRuns) {
  // Final words: an emph+ word, two plain words, a period, a plain word.
  FrameFixture f;
  const char* texts[] = {"BIG", "RED", "DOG", ".", "CAT"};
  const unsigned char emphasis[] = {SLEmph::kPlus, 0, 0, 0, 0};
  for (int i = 0; i < 5; ++i) {
    // kHasLookup marks the words as already looked up, so they pass as final and no dictionary is
    // needed.
    SLToken* t = Word(texts[i], i * 4, SLToken::kWhiteSpaceAfter | SLToken::kHasLookup,
                      i == 3 ? SLToken::kPunct : SLToken::kAlpha);
    t->fEmphasis = emphasis[i];
    f.fStage->fTokens.push_back(t);
  }
  std::vector<int> got;
  while (SLToken* t = f.fPostLexer->NextToken()) {
    got.push_back(t->fEmphasis);
    delete t;
  }
  EXPECT_EQ(got, (std::vector<int>{SLEmph::kPlus, SLEmph::kMinus, SLEmph::kMinus, 0, 0}));

  // "!emph+" gives emph+ to its own word only.
  FrameFixture g;
  SLToken* own = Word("BIG", 0, SLToken::kWhiteSpaceAfter | SLToken::kHasLookup);
  // Compare the first half: DOG after this word stays at 0, where after a plain emph+ it would
  // become emph-.
  own->fEmphasis = SLEmph::kNotPlus;
  g.fStage->fTokens.push_back(own);
  g.fStage->fTokens.push_back(Word("DOG", 4, SLToken::kWhiteSpaceAfter | SLToken::kHasLookup));
  // The two declarators are initialised from left to right, so a is surely BIG and b is DOG.
  std::unique_ptr<SLToken> a(g.fPostLexer->NextToken()), b(g.fPostLexer->NextToken());
  EXPECT_EQ(a->fEmphasis, SLEmph::kPlus);
  EXPECT_EQ(b->fEmphasis, 0);
}

// kAssembled is an inner mark: on delivery it is exchanged for kCamelCase, so callers see only the
// latter.
TEST(PostLexerFrame, AssembledFinalWordBecomesCamelCase) {
  FrameFixture f;
  f.fStage->fTokens.push_back(Word("FIFTYISH", 0, SLToken::kHasLookup | SLToken::kAssembled));
  std::unique_ptr<SLToken> t(f.fPostLexer->NextToken());
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->fFlags & SLToken::kCamelCase);
  EXPECT_FALSE(t->fFlags & SLToken::kAssembled);
}

TEST(PostLexerFrame, InitialTakesItsPeriod) {
  FrameFixture f;
  // No white space follows the J, so the period directly adjoins it and can be taken as its own.
  f.fStage->fTokens.push_back(Word("J", 0, 0));
  f.fStage->fTokens.push_back(Word(".", 1, SLToken::kWhiteSpaceAfter, SLToken::kPunct));
  f.fStage->fTokens.push_back(Word("Smith", 3));
  // Without a pronouncer the literal is delivered as it is.
  std::unique_ptr<SLToken> j(f.fPostLexer->NextToken());
  ASSERT_TRUE(j);
  EXPECT_EQ(j->fType, SLToken::kLTRL);
  EXPECT_EQ(j->fLocation, 0);
  EXPECT_EQ(j->fLength, 2) << "the literal covers the letter and its period";
  std::unique_ptr<SLToken> next(f.fPostLexer->NextToken());
  ASSERT_TRUE(next);
  // The period was absorbed into the literal and must not come out a second time.
  EXPECT_NE(next->fType, SLToken::kPunct);
}

TEST(PostLexerFrame, EchoGivesTheCallerItsOwnCopyOfEachRawToken) {
  SLTestTokenStage* stage = new SLTestTokenStage;
  // Built by hand because the fixture passes 0 as options, and echo needs kSLLexerEchoRaw.
  SLPostLexerEng postLexer(stage, nullptr, nullptr, kSLLexerEchoRaw);
  stage->fTokens.push_back(Word("(", 0, 0, SLToken::kParen));
  stage->fTokens.push_back(Word(")", 1, 0, SLToken::kParen));
  std::vector<std::string> got;
  while (SLToken* t = postLexer.NextToken()) {
    // The plus sign marks tokens with kHasLookup. Each parenthesis gives two tokens, the raw copy
    // without the mark and then the Insert with it, so two tokens in make four out.
    got.push_back(std::string(SLToken::TypeName(t->fType)) + (t->fFlags & SLToken::kHasLookup ? "+" : ""));
    delete t;  // every delivered token belongs to the caller
  }
  EXPECT_EQ(got, (std::vector<std::string>{"Paren", "Insert+", "Paren", "Insert+"}));
}

// An upstream stage that makes a run of one symbol as it is asked for it,
// and notes the largest lookahead the post-lexer over it holds meanwhile.
class SLTestRunStage : public SLTestTokenStage {
public:
  // Only the pointer to the symbol is kept, so the text must outlive the stage; the test passes
  // string literals.
  SLTestRunStage(const char* symbol, unsigned char type, unsigned flags, long count)
      : fSymbol(symbol), fType(type), fFlags(flags), fLeft(count) {}
  SLToken* NextToken() override {
    // The queue is measured on every request, before the new token is made, and so also on the
    // requests that find the run finished.
    if (fPostLexer) fPeak = std::max(fPeak, fPostLexer->fQueue.size());
    if (fLeft == 0) return nullptr;
    // Tokens are made one by one on request, so a long run takes no memory in the stage, and only
    // the post-lexer's queue could grow.
    --fLeft;
    return Word(fSymbol, fLocation++, fFlags, fType);
  }
  const char* fSymbol;
  unsigned char fType;
  unsigned fFlags;
  long fLeft;
  long fLocation = 0;
  // Stays null until the test sets it, as the stage has to exist before the post-lexer built over
  // it.
  SLPostLexerImpl* fPostLexer = nullptr;
  size_t fPeak = 0;
};

// A run of one symbol is spelled three times at most; the rest of the run
// passes through the lookahead one token at a time, so that the post-lexer's
// memory stays flat however long the run is.
TEST(PostLexerFrame, ARunOfOneSymbolKeepsTheLookaheadSmall) {
  const struct {
    const char* fSymbol;
    unsigned char fType;
    unsigned fFlags;
  } runs[] = {{"$", SLToken::kPunct, SLToken::kCurrencySymbol},
              {"*", SLToken::kPunct, 0},
              {"=", SLToken::kLTRL, SLToken::kWhiteSpaceAfter}};
  for (const auto& run : runs) {
    SLTestRunStage* stage = new SLTestRunStage(run.fSymbol, run.fType, run.fFlags, 100000);
    SLPostLexerEng postLexer(stage, nullptr, nullptr, 0);
    // Must be set before the first NextToken, or the early requests go unmeasured.
    stage->fPostLexer = &postLexer;
    long delivered = 0;
    while (SLToken* t = postLexer.NextToken()) {
      ++delivered;
      delete t;
    }
    // Of 100000 symbols only three come out; the other 99997 are consumed without being delivered.
    EXPECT_EQ(delivered, 3) << run.fSymbol;
    // The bound does not depend on the length of the run: a lookahead that gathered the whole run
    // first would peak near 100000.
    EXPECT_LE(stage->fPeak, 4u) << run.fSymbol;
  }
}

}  // namespace
