// The command's --phonemes and --ipa lines (LineWriter): one output line per
// input line; phoneme-input lines that read back, as phoneme input, to the
// phonemes of the first readings they were written from; IPA lines made of
// the IPA table's symbols. Checked on tricky lines and on a few thousand
// lines of real text.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "LineWriter.h"
#include "ObString.h"
#include "PipelineResources.h"
#include "SLIPATableEng.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLPhonemeParser.h"
#include "SLTextSource.h"
#include "SLToken.h"
#include "SampleText.h"
#include "TextWindow.h"

namespace {

typedef std::vector<unsigned char> Codes;

const unsigned int kPhonemeMode = 2;

// What one text gave: the writer's lines and, for each input line, the
// phonemes of its words' first readings end to end.
struct LineRun {
  std::string fOut;
  std::vector<Codes> fLines;
  long fErrors = 0;
};

bool IsWord(SLToken const& token) {
  switch (token.fType) {
    case SLToken::kPunct: case SLToken::kInsert: case SLToken::kQuote: case SLToken::kParen:
    case SLToken::kMelody: case SLToken::kCommand: case SLToken::kBehavior: case SLToken::kPara:
      return false;
    default:
      break;
  }
  if (token.fHomograph.empty() || token.fHomograph[0]->fPhonemes.empty()) return false;
  return !(token.fType == SLToken::kTUNE && (token.fHomograph[0]->fPOS & SLPOSEng::kPunctMask));
}

// Phoneme input's view of one code: the codes its spelling reads as (ER is
// AX r), none when the notation cannot type it.
Codes Typed(unsigned char code) {
  const char* text = SLPhonEng::sText[code];
  Codes codes;
  for (size_t i = 0; text[i];) {
    if (!SLPhonemeParserEng::WordPhoneme((unsigned char)text[i])) return {};
    unsigned char one = SLPhonEng::Find(text[i], 0);
    if (one != 255) {
      codes.push_back(one);
      ++i;
    } else if (text[i + 1] && (one = SLPhonEng::Find(text[i], text[i + 1])) != 255) {
      codes.push_back(one);
      i += 2;
    } else {
      return {};
    }
  }
  return codes;
}

// A word as phoneme input gives it back: typed codes, after the default
// word marker when they do not start with a marker of their own.
Codes AsTyped(Codes const& reading) {
  Codes typed;
  for (unsigned char code : reading)
    for (unsigned char c : Typed(code)) typed.push_back(c);
  const bool marked = !typed.empty() && (typed[0] == SLPhonEng::kWord || typed[0] == SLPhonEng::kEmphWord ||
                                         typed[0] == SLPhonEng::kFuncWord);
  if (!typed.empty() && !marked) typed.insert(typed.begin(), SLPhonEng::kFuncWord);
  return typed;
}

class LineWriterTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    sResources = new PipelineResources();
    std::string error;
    ASSERT_TRUE(sResources->Load("en_US", error)) << error;
  }
  static void TearDownTestSuite() {
    delete sResources;
    sResources = nullptr;
  }

  // Reads text with the whole pipeline, the words' phonemes as phoneme input
  // gives them back when typed is set.
  static LineRun Read(const std::string& text, LineWriter::Notation notation, unsigned int behavior, bool typed) {
    LineRun run;
    PipelineSettings settings;
    settings.fBehavior = behavior;
    settings.fErrorHandler = [&run](long) { ++run.fErrors; };
    ObString string = ObStringCreateWithCString(text.c_str());
    TextWindow window;
    std::vector<UniChar> units((size_t)ObStringGetLength(string));
    ObStringGetCharacters(string, ObRangeMake(0, (long)units.size()), units.data());
    window.Append(units.data(), units.size());
    SLObStringTextSource source(string);
    ObRelease(string);
    std::unique_ptr<SLLexer> lexer = sResources->CreatePipeline(source, settings);
    LineWriter writer(notation, window);
    std::vector<long> lineStarts = {0};
    for (size_t i = 0; i < units.size(); ++i)
      if (units[i] == '\n') lineStarts.push_back((long)i + 1);
    run.fLines.resize(lineStarts.size());
    while (std::unique_ptr<SLToken> token{lexer->NextToken()}) {
      writer.Add(*token, run.fOut);
      if (!IsWord(*token)) continue;
      const size_t line = (size_t)(std::upper_bound(lineStarts.begin(), lineStarts.end(), token->fLocation) -
                                   lineStarts.begin() - 1);
      const Codes& reading = token->fHomograph[0]->fPhonemes;
      const Codes codes = typed ? AsTyped(reading) : reading;
      run.fLines[line].insert(run.fLines[line].end(), codes.begin(), codes.end());
    }
    writer.Finish(run.fOut);
    return run;
  }

  static size_t Lines(const std::string& text) {
    return (size_t)std::count(text.begin(), text.end(), '\n') + (!text.empty() && text.back() != '\n');
  }

  static std::string Line(const std::string& text, size_t n) {
    size_t start = 0;
    for (size_t i = 0; i < n && start != std::string::npos; ++i) start = text.find('\n', start) + 1;
    return text.substr(start, text.find('\n', start) - start);
  }

  // The phoneme lines of text read back as phoneme input: the same phonemes
  // line by line, no malformed input, and the same lines written again.
  static void ExpectRoundTrip(const std::string& text) {
    const LineRun written = Read(text, LineWriter::kPhonemeInput, 0, true);
    ASSERT_EQ(Lines(written.fOut), Lines(text)) << text;
    const LineRun back = Read(written.fOut, LineWriter::kPhonemeInput, kPhonemeMode, false);
    EXPECT_EQ(back.fErrors, 0) << written.fOut;
    ASSERT_EQ(back.fLines.size(), written.fLines.size() + (text.empty() || text.back() == '\n' ? 0 : 1));
    for (size_t line = 0; line < written.fLines.size(); ++line)
      ASSERT_EQ(back.fLines[line], written.fLines[line])
          << "line " << line + 1 << ": " << Line(text, line) << "\nwritten: " << Line(written.fOut, line);
    EXPECT_EQ(back.fOut, written.fOut);
  }

  // Every character of the IPA lines is a symbol of the IPA table, a blank,
  // or punctuation of the source.
  static void ExpectIPASymbols(const std::string& text) {
    static const std::set<std::string> symbols = IPASymbols();
    const std::string out = Read(text, LineWriter::kIPA, 0, false).fOut;
    ASSERT_EQ(Lines(out), Lines(text));
    for (size_t at = 0; at < out.size();) {
      size_t length = 1;
      while (at + length < out.size() && ((unsigned char)out[at + length] & 0xC0) == 0x80) ++length;
      const std::string character = out.substr(at, length);
      const unsigned char c = (unsigned char)character[0];
      const bool plain = c == ' ' || c == '\n' || (c < 0x80 && !std::isalnum(c));
      EXPECT_TRUE(plain || symbols.count(character) || (c >= 0x80 && text.find(character) != std::string::npos))
          << "'" << character << "' in: " << out.substr(at < 40 ? 0 : at - 40, 80);
      at += length;
    }
  }

  static std::set<std::string> IPASymbols() {
    std::set<std::string> symbols;
    auto add = [&symbols](const char* text) {
      for (size_t at = 0; text[at];) {
        size_t length = 1;
        while (((unsigned char)text[at + length] & 0xC0) == 0x80) ++length;
        symbols.insert(std::string(text + at, length));
        at += length;
      }
    };
    for (const char* symbol : SLIPATableEng::sSymbol) add(symbol);
    for (const char* symbol : {SLIPATableEng::sRhoticSchwa, SLIPATableEng::sStressedRhoticSchwa,
                               SLIPATableEng::sPrimaryStress, SLIPATableEng::sSecondaryStress,
                               SLIPATableEng::sSyllableBreak})
      add(symbol);
    return symbols;
  }

  static PipelineResources* sResources;
};

PipelineResources* LineWriterTest::sResources = nullptr;

// Lines that try the writer: punctuation next to words and notation
// symbols, numbers and amounts read as several words, quotes and brackets,
// phoneme input and embedded commands, empty lines, a CR LF line end and a
// last line without a line end.
const char* const kTrickyText =
    "Hello, world. \"Quoted\" (maybe) -- said O'Brien; it's 5:30 p.m.!\n"
    "\n"
    "Dr. Smith paid $5.50 on 3/4/2020 for 12.5% of 1,000 items @ home & work, and/or less.\n"
    "x_y = 2 + 3 * 4 / 5 ~ 6 \\ 7 > 8 < 9 # 10 [brackets] {braces} email@example.org\r\n"
    "A mis-spelt ACRONYM like NASA, the 1990s, and 'single quotes' \xe2\x80\x94 dashes\xe2\x80\xa6\n"
    "Emoji \xf0\x9f\x98\x80 and caf\xc3\xa9 na\xc3\xafve [[inpt PHON]]h1EHlOW[[inpt TEXT]] back to text.\n"
    "Numbers 1st 2nd 3rd, XIV, 10:30am, 40\xc2\xb0N, 555-123-4567, www.example.org/a_b?x=1\n"
    "last line without an end";

TEST_F(LineWriterTest, PhonemeLinesReadBackToTheSamePhonemes) { ExpectRoundTrip(kTrickyText); }

TEST_F(LineWriterTest, IPALinesHoldOnlyTheTablesSymbols) { ExpectIPASymbols(kTrickyText); }

TEST_F(LineWriterTest, PunctuationStaysWhereTheSourceHasIt) {
  EXPECT_EQ(Read("Hi, \"you\" (there).\n", LineWriter::kIPA, 0, false).fOut, "ˈhaɪ, \"ˈju\" (ˈðɛɹ).\n");
}

TEST_F(LineWriterTest, OneLinePerInputLine) {
  for (const char* text : {"", "\n", "\n\n", "one", "one\n", "one\n\ntwo", "[[rate 200]]\n", "1\r\n2\r\n"}) {
    const std::string out = Read(text, LineWriter::kPhonemeInput, 0, false).fOut;
    EXPECT_EQ(Lines(out), Lines(text)) << "'" << text << "' gave '" << out << "'";
    EXPECT_TRUE(out.empty() || out.back() == '\n') << out;
  }
}

TEST_F(LineWriterTest, RealTextRoundTripsLineByLine) {
  const std::string sample = SampleText(6000);
  if (sample.empty()) GTEST_SKIP() << "no licence texts or changelogs on this machine";
  ExpectRoundTrip(sample);
  ExpectIPASymbols(sample);
}

}  // namespace
