#include <gtest/gtest.h>

#include <string>

#include "ObLocale.h"
#include "ObString.h"
#include "SLLexer.h"
#include "SLLexerBuffer.h"
#include "SLLexerChain.h"
#include "SLLexerImpl.h"
#include "SLClient.h"
#include "SLLexerTestSupport.h"
#include "SLTestTokens.h"
#include "SLTextSource.h"

namespace {

// Exposes the scanning state so that the token constructors can be driven by hand.
class SLProbeInstance : public SLLexerInstance {
public:
  // The offset starts at -1 because the buffer has a line end in front of the text: buffer index 1
  // is text position 0.
  explicit SLProbeInstance(SLTextSource* source) : SLLexerInstance(source, -1) {}
  SLToken* NextToken() override { return nullptr; }
  unsigned int LexerBehavior() override { return 0; }
  void SetLexerBehavior(unsigned int) override {}
  void SetDelim(unsigned short const*) override {}
  unsigned short const* Delim() override { return sNoDelim; }
  void SetErrorHandler(SLLexerErrorHandler) override {}

  void Start() { fTokenStart = fCursor; }
  void Advance(int n) { fCursor += n; }
  void Mark() { fMarker = fCursor; }
  // Positions are given relative to the buffer start, since a refill moves the text and absolute
  // pointers would say nothing.
  long CursorIndex() const { return fCursor - fBufferStart; }
  long MarkerIndex() const { return fMarker - fBufferStart; }
  int Offset() const { return fOffset; }
  void SetEmphasis(unsigned char e) { fPendingEmphasis = e; }
  bool WhiteSpaceBefore() const { return fWhiteSpaceBefore != 0; }
  unsigned short PreviousChar() const { return fPreviousChar; }
};

struct Probe {
  explicit Probe(const char* text) {
    ObString string = ObStringCreateWithCString(text);
    source.reset(new SLObStringTextSource(string));
    // The source goes on being used after this release, so it has to hold the string itself.
    ObRelease(string);
    instance.reset(new SLProbeInstance(source.get()));
    // The first refill brings the text into the buffer; the tests move the cursor over it straight
    // away.
    instance->Refill(22);
  }
  // The source is declared first so that it is destroyed last: the instance keeps reading from it
  // through a plain pointer.
  std::unique_ptr<SLObStringTextSource> source;
  std::unique_ptr<SLProbeInstance> instance;
};

TEST(SLLexerInstance, TokenTextsRangesAndWhiteSpaceAfter) {
  Probe p("ab cd");
  // The first token starts at the line end put in front of the text: the
  // line end is neither in its text nor in its range.
  p.instance->Start();
  // Three units are the line end, a and b. The cursor now rests on the blank, and that is what
  // sets the white space flag of the token.
  p.instance->Advance(3);
  SLTestTokenPtr first(p.instance->CreateToken(SLToken::kAlpha, 0));
  EXPECT_EQ(SLTestText(first.get()), "ab");
  EXPECT_EQ(first->fLocation, 0);
  EXPECT_EQ(first->fLength, 2);
  EXPECT_EQ(first->fFlags, (unsigned)SLToken::kWhiteSpaceAfter);
  EXPECT_TRUE(p.instance->WhiteSpaceBefore());
  // With white space behind the token the blank is remembered as the previous character; the next
  // token has none behind it, and its own last unit, c, is remembered instead.
  EXPECT_EQ(p.instance->PreviousChar(), u' ');

  // Steps over the blank before the new start is set, so the second token begins at buffer index
  // 4, which is text position 3.
  p.instance->Advance(1);
  p.instance->Start();
  p.instance->Advance(1);
  // Emphasis is held back until a token is made, and the next one created takes it.
  p.instance->SetEmphasis(4);
  SLTestTokenPtr fixed(p.instance->CreateToken(SLToken::kPunct, SLToken::kEnd, "x\xE9"));
  EXPECT_EQ(fixed->fText, (std::vector<unsigned short>{'x', 0xE9, 0})) << "bytes are widened, not sign-extended";
  EXPECT_EQ(fixed->fLocation, 3);
  EXPECT_EQ(fixed->fLength, 1) << "the range is the source scanned, whatever the text";
  EXPECT_EQ(fixed->fFlags, (unsigned)SLToken::kEnd);
  EXPECT_EQ(fixed->fEmphasis, 4);
  EXPECT_FALSE(p.instance->WhiteSpaceBefore());
  EXPECT_EQ(p.instance->PreviousChar(), u'c');

  p.instance->Start();
  p.instance->Advance(1);
  SLTestTokenPtr unit(p.instance->CreateToken(SLToken::kPunct, 0, (unsigned short)0x2026));
  EXPECT_EQ(unit->fText, (std::vector<unsigned short>{0x2026, 0}));
  EXPECT_EQ(unit->fEmphasis, 0) << "the pending emphasis goes to one token only";
  EXPECT_EQ(unit->fFlags, (unsigned)SLToken::kWhiteSpaceAfter) << "the end of the text counts as white space";

  SLTestTokenPtr command(p.instance->CreateCommandToken(SLFourCharCode("rate"), 0x00C80000));
  EXPECT_EQ(command->fType, SLToken::kCommand);
  EXPECT_EQ(command->fCommand, SLFourCharCode("rate"));
  EXPECT_EQ(command->fParam, 0x00C80000u);
}

TEST(SLLexerInstance, RefillMovesCursorMarkersAndOffsetWithTheText) {
  std::string text(200, 'z');
  Probe p(text.c_str());
  p.instance->Advance(120);
  // The token start is what a refill keeps: the 120 units before it are discarded and the rest
  // moves to the front of the buffer.
  p.instance->Start();
  p.instance->Advance(5);
  p.instance->Mark();
  p.instance->Refill(22);
  // The offset grows by the units discarded, from -1 to 119. The cursor and the marker were both 5
  // units past the token start and stay so.
  EXPECT_EQ(p.instance->Offset(), -1 + 120);
  EXPECT_EQ(p.instance->CursorIndex(), 5);
  EXPECT_EQ(p.instance->MarkerIndex(), 5);
  p.instance->Advance(2);
  SLTestTokenPtr token(p.instance->CreateToken(SLToken::kAlpha, 0));
  EXPECT_EQ(token->fLocation, 119);
  // The token spans the refill: 5 units were scanned before it and 2 after, and the location is
  // still counted from the start of the text.
  EXPECT_EQ(token->fLength, 7);
}

TEST(SLLexerImpl, FrameDefaultsDelimiterErrorsAndBehaviorTokens) {
  SLTestScanner scanner("ab");
  EXPECT_EQ(scanner->LexerBehavior(), 0u);
  EXPECT_EQ(scanner->Delim(), SLLexerInstance::sNoDelim);
  const unsigned short delim[4] = {'<', '<', '>', '>'};
  scanner->SetDelim(delim);
  // The pointer must differ, because the caller's array may go away or change while the scanner
  // still uses the delimiter.
  EXPECT_NE(scanner->Delim(), delim) << "the delimiter is copied";
  EXPECT_EQ(std::u16string(scanner->Delim(), scanner->Delim() + 4), u"<<>>");
  scanner->SetLexerBehavior(0x20);
  EXPECT_EQ(scanner->LexerBehavior(), 0x20u);

  SLTestTokenPtr behavior(scanner->CreateBehaviorToken());
  EXPECT_EQ(behavior->fType, SLToken::kBehavior);
  // The token carries the whole behavior value as its parameter, and before any scanning its range
  // is empty.
  EXPECT_EQ(behavior->fParam, 0x20u);
  EXPECT_EQ(behavior->fLocation, 0);
  EXPECT_EQ(behavior->fLength, 0);

  delete scanner->NextToken();  // the line-start token: the cursor is on "a"
  // Reads the word ab, which leaves b at position 1 as the last unit read for the error below.
  delete scanner->NextToken();
  scanner->Error();
  EXPECT_EQ(scanner.fErrors, (std::vector<long>{1})) << "the position of the last unit read";
  // Without a handler an error is dropped quietly, so the list keeps its single entry.
  scanner->SetErrorHandler(nullptr);
  scanner->Error();
  EXPECT_EQ(scanner.fErrors.size(), 1u);
}

TEST(SLLexerImpl, EndsOnceAndStaysEnded) {
  SLTestScanner empty("");
  // Empty input does not even yield a line-start token, whereas the one-letter text below gives
  // two tokens: the line start and the word.
  EXPECT_EQ(empty->NextToken(), nullptr);
  EXPECT_EQ(empty->NextToken(), nullptr);
  SLTestScanner word("a");
  EXPECT_EQ(word.All().size(), 2u);
  EXPECT_EQ(word->NextToken(), nullptr);
  EXPECT_EQ(word->NextToken(), nullptr);
  // A scanner with no source has to behave like one at its end.
  SLLexerImpl noSource(nullptr, nullptr);
  EXPECT_EQ(noSource.NextToken(), nullptr);
}

// A stage that hands out a fixed number of tokens, then nothing.
class SLCountingStage : public SLLexer {
public:
  explicit SLCountingStage(int count, bool* deleted = nullptr) : fLeft(count), fDeleted(deleted) {}
  ~SLCountingStage() override { if (fDeleted) *fDeleted = true; }
  // The counter goes on falling below zero after the last token, so further calls keep returning
  // null.
  SLToken* NextToken() override { return fLeft-- > 0 ? new SLToken(SLToken::kAlpha, 0) : nullptr; }
  unsigned int LexerBehavior() override { return fBehavior; }
  void SetLexerBehavior(unsigned int b) override { fBehavior = b; }
  void SetDelim(unsigned short const* d) override { fDelim = d; }
  unsigned short const* Delim() override { return fDelim; }
  void SetErrorHandler(SLLexerErrorHandler h) override { fHandler = h; }
  int fLeft;
  bool* fDeleted;
  unsigned int fBehavior = 0;
  unsigned short const* fDelim = SLLexerInstance::sNoDelim;
  SLLexerErrorHandler fHandler;
};

TEST(SLLexerBuffer, MarksTheEndOnlyWhereItIsAskedFor) {
  SLLexerBuffer buffer(new SLCountingStage(3), true);
  // Asking far ahead pulls in all three tokens and then finds the end, but index 5 lies beyond the
  // first free place, so no end mark is queued.
  EXPECT_EQ(buffer[5], nullptr);
  EXPECT_EQ(buffer.fQueue.size(), 3u);
  // Index 3 is exactly the place after the last token; here the end is stored as a null entry and
  // the queue grows to 4.
  EXPECT_EQ(buffer[3], nullptr);
  ASSERT_EQ(buffer.fQueue.size(), 4u);
  EXPECT_EQ(buffer.fQueue.back(), nullptr);
  EXPECT_NE(buffer[2], nullptr);
}

TEST(SLLexerChain, ForwardsEveryCallAndOwnsOneStage) {
  bool ownedDeleted = false;
  SLCountingStage served(1);
  {
    // The first stage is owned and has no tokens, while the second is merely served and has one. A
    // token that comes out must therefore be from the served stage. The inner scope destroys the
    // chain before the deletion flag is checked.
    SLLexerChain chain(new SLCountingStage(0, &ownedDeleted), &served);
    chain.SetLexerBehavior(0x30);
    EXPECT_EQ(served.fBehavior, 0x30u);
    EXPECT_EQ(chain.LexerBehavior(), 0x30u);
    const unsigned short delim[4] = {'{', 0, '}', 0};
    chain.SetDelim(delim);
    EXPECT_EQ(chain.Delim(), delim);
    int calls = 0;
    chain.SetErrorHandler([&calls](long) { ++calls; });
    // Calls the handler from the served stage's side, as a scanner would on an error, to show that
    // the chain passed it on.
    served.fHandler(7);
    EXPECT_EQ(calls, 1);
    SLTestTokenPtr token(chain.NextToken());
    EXPECT_NE(token, nullptr);
    EXPECT_EQ(chain.NextToken(), nullptr);
  }
  EXPECT_TRUE(ownedDeleted);
}

TEST(SLLexerCreate, BuildsAPipelineOverTheSource) {
  ObString string = ObStringCreateWithCString("Hello world.");
  SLObStringTextSource source(string);
  // The string here and the locale below are released while the pipeline is still to run, so
  // whoever needs them must hold them. The source is declared before the lexer and therefore
  // outlives it.
  ObRelease(string);
  ObLocale locale = ObLocaleCreate("en_US");
  std::unique_ptr<SLLexer> lexer(SLLexer::Create(&source, nullptr, nullptr, locale, 0));
  ObRelease(locale);
  ASSERT_NE(lexer, nullptr);
  int count = 0;
  while (SLToken* token = lexer->NextToken()) {
    delete token;
    ++count;
  }
  EXPECT_GT(count, 0);
  // With no source there is nothing to build on, and the result is null.
  EXPECT_EQ(SLLexer::Create(nullptr, nullptr, nullptr, nullptr, 0), nullptr);
}

TEST(SLPhonemeParser, CreateWantsAnEnglishLocale) {
  ObLocale english = ObLocaleCreate("en_GB");
  ObLocale french = ObLocaleCreate("fr_FR");
  std::unique_ptr<SLPhonemeParser> parser(SLPhonemeParser::Create(english));
  // The region does not matter: en_GB is accepted as English.
  EXPECT_NE(parser, nullptr);
  // Capturing has to start before the failing call, because that call writes its message to
  // standard error; fetching the text ends the capture.
  testing::internal::CaptureStderr();
  EXPECT_EQ(SLPhonemeParser::Create(french), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "SLPhonemeParser::Create unable to handle this locale.\n");
  ObRelease(english);
  ObRelease(french);
}

}  // namespace
