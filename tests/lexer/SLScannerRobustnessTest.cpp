/*
 * Feeds broken, cut-off and overlong texts to the scanner and checks that it stops and keeps its
 * token ranges inside the text. The first tests turn each text into 16-bit units, run it through
 * ScanUnits and inspect the collected tokens and error positions. The last test instead uses a
 * source with a tiny buffer of varying size, so that the same piece of input is cut by refills at
 * many different places and must still read the same.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SLLexerTestSupport.h"

namespace {

using Units = std::vector<unsigned short>;

// The length is counted in UTF-16 units, the measure of token locations, so a character outside
// the basic plane adds two.
Units FromUTF8(const std::string& utf8) {
  ObString string = ObStringCreateWithCString(utf8.c_str());
  Units units((size_t)ObStringGetLength(string));
  ObStringGetCharacters(string, ObRangeMake(0, (long)units.size()), units.data());
  ObRelease(string);
  return units;
}

Units Repeat(Units const& piece, size_t times) {
  Units out;
  for (size_t i = 0; i < times; ++i) out.insert(out.end(), piece.begin(), piece.end());
  return out;
}

// Keeps what one run produced. The tokens are owned here, so they outlive the scanner and its
// source.
struct Scan {
  std::vector<SLTestTokenPtr> tokens;
  std::vector<long> errors;
  bool ended = false;  // null came, and stayed
};

Scan ScanUnits(Units const& units, unsigned behavior, bool delimiters) {
  ObString string = ObStringCreateWithCharacters(units.data(), (long)units.size());
  SLObStringTextSource source(string);
  ObRelease(string);
  SLLexerImpl scanner(&source, SLCreatePhonemeParserEng());
  // The opening pair comes first, then the closing pair.
  static const unsigned short kDelim[4] = {'[', '[', ']', ']'};
  if (delimiters) scanner.SetDelim(kDelim);
  scanner.SetLexerBehavior(behavior);
  Scan scan;
  // The handler writes into the local result by reference, so it is of use just while this
  // function runs.
  scanner.SetErrorHandler([&scan](long position) { scan.errors.push_back(position); });
  // A generous limit that leaves room for empty tokens: a text of 1 unit may give 12 tokens, one
  // of 1000 units 4008.
  const size_t bound = 4 * units.size() + 8;
  // The loop may take one token beyond the bound; that extra token is how a runaway scan is told
  // from one that ended in time.
  while (scan.tokens.size() <= bound) {
    SLToken* token = scanner.NextToken();
    if (!token) break;
    scan.tokens.emplace_back(token);
  }
  // After a runaway scan the first condition fails and the scanner is not called again. Otherwise
  // two more calls must give null, so the end is seen three times in a row.
  scan.ended = scan.tokens.size() <= bound && scanner.NextToken() == nullptr && scanner.NextToken() == nullptr;
  return scan;
}

struct Nasty {
  const char* name;
  Units units;
};

// Lone surrogates and pieces of emoji are given as raw units because valid UTF-8 cannot express
// them. Repeated texts shift a construct against the buffer: "x [[rate 1]] " has 13 units, so its
// 40 copies put the delimiter at 40 offsets, 13 units apart.
std::vector<Nasty> NastyTexts() {
  return {
      {"lone high surrogate", {'a', 0xD83D, ' ', 'b'}},
      {"lone low surrogate", {0xDE00, 'a'}},
      {"high surrogate at the end", {'a', 0xD83D}},
      {"0 and U+0010 units", {'a', 0, 'b', 0x10, 'c', 0x10, 0, 0x10}},
      {"only U+0010", {0x10}},
      {"long run of letters", Units(1000, 'a')},
      {"long run of digits", Units(700, '7')},
      {"long run of spaces", Units(600, ' ')},
      {"long run of line ends", Units(400, '\n')},
      {"long run of surrogate pairs", Repeat({0xD83D, 0xDE00}, 300)},
      {"long run of apostrophes", Units(300, '\'')},
      {"long URL", Repeat(FromUTF8("ab."), 200)},
      {"long tag", Repeat(FromUTF8("<a "), 100)},
      {"unclosed command", FromUTF8("a [[rate 200; pbas")},
      {"unclosed command name", FromUTF8("[[ra")},
      {"opening delimiter at the end", FromUTF8("abc [[")},
      {"one bracket at the end", FromUTF8("abc [")},
      {"delimiter across the buffer", Repeat(FromUTF8("x [[rate 1]] "), 40)},
      {"unclosed melody", FromUTF8("[[inpt SONG]]la{60:4} lo{62:1/8 6")},
      {"unclosed melody setting", FromUTF8("[[inpt SONG]]{swing")},
      {"unclosed tune attributes", FromUTF8("[[inpt TUNE]]_ h {D 80; P 120:")},
      {"tune attributes without a symbol", FromUTF8("[[inpt TUNE]]{D 1} {w")},
      {"long tune word", FromUTF8("[[inpt TUNE]]_ " + std::string(600, 'h'))},
      {"long phoneme word", FromUTF8("[[inpt PHON]]" + std::string(600, 'h'))},
      {"long melody", FromUTF8("[[inpt SONG]]{" + std::string(300, '1'))},
      {"long tune word attribute", FromUTF8("[[inpt TUNE]]_ h {w " + std::string(300, 'x') + "}")},
      {"bare code at the end", FromUTF8("[[sync AB")},
      {"quoted code at the end", FromUTF8("[[sync 'AB")},
      {"dlim at the end", FromUTF8("[[dlim <")},
      {"comment at the end", FromUTF8("[[cmnt rate")},
      {"emoji pieces", {0x200D, 0x200D, 0xFE0F, 0x20E3, 0xD83C, 0xDFFB, 0xDB40, 0xDC7F}},
      {"regional indicator alone", {0xD83C, 0xDDFA, 'a'}},
  };
}

// Every text, in every input mode, comes to an end, and every token lies
// inside the text.
TEST(SLScannerRobustness, NastyTextsInEveryMode) {
  // With and without delimiters, these eight values make 16 scans of each text. 2, 3 and 4 are the
  // values the alignment test below uses for phoneme, tune and melody pieces.
  const unsigned behaviors[] = {0, 1, 2, 3, 4, 0x10, 0x1F0, 7};
  for (Nasty const& nasty : NastyTexts()) {
    for (unsigned behavior : behaviors) {
      for (bool delimiters : {false, true}) {
        Scan scan = ScanUnits(nasty.units, behavior, delimiters);
        const long length = (long)nasty.units.size();
        EXPECT_TRUE(scan.ended) << nasty.name << " behavior " << behavior;
        for (auto& token : scan.tokens) {
          EXPECT_GE(token->fLocation, 0) << nasty.name << " behavior " << behavior;
          // Location plus length is the position after the token, so it may equal the length of
          // the text.
          EXPECT_LE(token->fLocation + token->fLength, length) << nasty.name << " behavior " << behavior;
          // ASSERT and not EXPECT, because back() on an empty vector is undefined.
          ASSERT_FALSE(token->fText.empty());
          EXPECT_EQ(token->fText.back(), 0);
          EXPECT_LE(token->TextLength(), 2 * SLObStringTextSource::kBufferSize);
        }
        for (long at : scan.errors) {
          // -1 is the place before the first unit, allowed for an error reported before any unit
          // of the text.
          EXPECT_GE(at, -1) << nasty.name;
          EXPECT_LE(at, length) << nasty.name;
        }
      }
    }
  }
}

// In text input nothing of the text is lost: the tokens' ranges, with the
// white space between them, tile the whole text.
TEST(SLScannerRobustness, TextTokensCoverEveryUnit) {
  for (Nasty const& nasty : NastyTexts()) {
    Scan scan = ScanUnits(nasty.units, 0, false);
    long covered = 0;
    for (auto& token : scan.tokens) {
      // Empty tokens, such as the Para at the start, cover no unit.
      if (token->fLength == 0) continue;
      // Looks at the gap between two tokens. In {'a', 0, 'b'} the words lie at 0 and 2, so unit 1
      // is checked and passes because it is 0.
      for (long i = covered; i < token->fLocation; ++i) {
        const unsigned short unit = nasty.units[(size_t)i];
        EXPECT_TRUE(unit == ' ' || unit == 0 || unit == 0x10) << nasty.name << " unit " << i << " lost";
      }
      // Tokens come in text order and may not overlap.
      EXPECT_GE(token->fLocation, covered) << nasty.name;
      covered = token->fLocation + token->fLength;
    }
  }
}

TEST(SLScannerRobustness, MelodyCutByTheEndStaysInsideTheText) {
  const Units text = FromUTF8("[[inpt SONG]]la{60:4} lo{62:1/8 6");
  Scan scan = ScanUnits(text, 0, true);
  ASSERT_FALSE(scan.tokens.empty());
  SLToken* melody = scan.tokens.back().get();
  EXPECT_EQ(melody->fType, SLToken::kMelody);
  EXPECT_EQ(SLTestText(melody), "{62:1/8 6");
  // The text has 33 units and the open melody is its last 9, so it starts at 24 and ends exactly
  // where the text does.
  EXPECT_EQ(melody->fLocation + melody->fLength, (long)text.size());
  EXPECT_EQ(scan.errors.size(), 1u);
}

}  // namespace

namespace {

// Positions kept while a token is read must survive the refills that move the
// buffer's contents: the same piece of input, at every alignment to the
// buffer, reads the same.
struct AlignedCase {
  const char* name;
  const char* piece;
  const char* expected;  // the description of every token of one piece, joined by " | "
};

// Describes a run of tokens without flags and adds one bracket per tune: the duration, then the
// pitches. "(0) (80 120 130)" is a tune of duration 0 without targets, then one of 80 with two.
// The casts to int drop fractions, and where a target lies in the tune is not shown.
std::string Joined(std::vector<SLTestTokenPtr> const& tokens, size_t from, size_t count) {
  std::string out;
  for (size_t i = from; i < from + count && i < tokens.size(); ++i) {
    if (!out.empty()) out += " | ";
    out += SLTestDescribeToken(tokens[i].get(), false);
    for (SLHomograph const* h : tokens[i]->fHomograph) {
      for (SLPhonTune const& t : h->fTune) {
        out += " (" + std::to_string((int)t.fDuration);
        for (SLPitchTarget const& p : t.fTargets) out += " " + std::to_string((int)p.fPitch);
        out += ")";
      }
    }
  }
  return out;
}

// A text source with a small buffer of its own size, so that tokens cross
// its end at every alignment. Openings of embedded commands are marked in
// the text beforehand.
class SmallSource : public SLTextSource {
public:
  // The buffer has one unit more than Refill may fill, so a full buffer is still followed by a 0.
  SmallSource(Units text, size_t size) : fText(std::move(text)), fSize(size), fBuffer(size + 1, 0) {}
  // Moves the unread units to the front, tops the buffer up from the text and returns how far the
  // contents moved. A null begin marks the first call.
  long Refill(unsigned short*& begin, unsigned short*& end, unsigned short const*) override {
    unsigned short* const old = begin;
    unsigned short* const buffer = fBuffer.data();
    long keep = 0;
    if (begin) {
      keep = end - begin;
      // Source and target can overlap within the one buffer, which memmove allows and memcpy does
      // not.
      std::memmove(buffer, begin, (size_t)keep * sizeof *buffer);
      // Drops the end mark of an earlier refill, so that it is not doubled: "ab" with its 0 keeps
      // 2 units, and the mark is added again below.
      if (keep > 0 && buffer[keep - 1] == 0) --keep;
    } else {
      // A line end goes before the text, so that the scanner starts at the beginning of a line.
      buffer[0] = '\n';
      keep = 1;
    }
    begin = buffer;
    end = buffer + keep;
    while ((size_t)(end - buffer) < fSize && fNext < fText.size()) *end++ = fText[fNext++];
    // The end mark counts as part of the window. If the text fills the buffer exactly, there is no
    // room and the mark waits for the next refill.
    if ((size_t)(end - buffer) < fSize && fNext == fText.size()) *end++ = 0;
    // This 0 lies outside the window and hides old units from a look past its end.
    if ((size_t)(end - buffer) < fSize) *end = 0;
    // If the unread part began at index 20, the result is 20, the amount by which kept pointers
    // must be moved back.
    return old ? (long)(old - begin) : 0;
  }

private:
  Units fText;
  size_t fSize;
  size_t fNext = 0;
  std::vector<unsigned short> fBuffer;  // the last unit stays 0
};

TEST(SLScannerRobustness, PiecesReadTheSameAtEveryAlignment) {
  const AlignedCase cases[] = {
      {"tune word with pitch targets", "_ h {D 80; P 120:0 130:50}    ",
       "TUNE \u266b (0) (80 120 130)"},
      {"tune word with a word attribute", "_ h {w hello Verb}     ", "TUNE hello (0) (0)"},
      {"song setting", "{swing 0.5}      la ", "Command swing 0.5 | Alpha la"},
      {"melody", "la{60:4 62:1/8}  ", "Alpha la | Melody {60:4 62:1/8}"},
      {"ToBI label without a value", "\x10xtnd vorx tobi H*      ]] la ", "Command xtnd vorx tobi H* | Alpha la"},
      {"command with a bare code", "\x10sync ABCD]] la ", "Command sync ABCD | Alpha la"},
      {"phoneme words", "hEHlOW, +kAEt  ", "PHON hEHlOW  | Punct , | PHON +kAEt "},
  };
  static const unsigned short kDelim[4] = {'[', '[', ']', ']'};
  for (AlignedCase const& c : cases) {
    const std::string piece = c.piece;
    // The mode follows from how the piece begins: "_" for tunes, "{" or a second letter "a" for
    // songs, "h" for phonemes, otherwise text. A new case must fit this rule.
    const unsigned behavior = piece[0] == '_' ? 3 : piece[0] == '{' || piece[1] == 'a' ? 4 : piece[0] == 'h' ? 2 : 0;
    size_t perPiece = 1;
    // Counts one token more than there are bars, so an expected text must not hold a bar of its
    // own. The phoneme case has two bars, thus 3 tokens a piece and 27 in all.
    for (const char* p = c.expected; *p; ++p) perPiece += *p == '|';
    for (size_t size = 34; size < 80; ++size) {
      Units text = FromUTF8(" ");
      for (int i = 0; i < 9; ++i) {
        Units more = FromUTF8(piece);
        text.insert(text.end(), more.begin(), more.end());
      }
      SmallSource source(text, size);
      SLLexerImpl scanner(&source, SLCreatePhonemeParserEng());
      scanner.SetDelim(kDelim);
      scanner.SetLexerBehavior(behavior);
      size_t errors = 0;
      scanner.SetErrorHandler([&errors](long) { ++errors; });
      std::vector<SLTestTokenPtr> tokens;
      while (SLToken* token = scanner.NextToken()) {
        if (token->fType != SLToken::kPara) tokens.emplace_back(token);
        else delete token;
        // Stops a scan that fails to end; the largest case needs 27 tokens.
        ASSERT_LT(tokens.size(), 1000u);
      }
      // The slices taken below rely on this exact count, so the test stops here if it is wrong.
      ASSERT_EQ(tokens.size(), 9 * perPiece) << c.name << " buffer " << size;
      for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(Joined(tokens, i * perPiece, perPiece), c.expected) << c.name << " buffer " << size << " piece " << i;
      EXPECT_EQ(errors, 0u) << c.name << " buffer " << size;
    }
  }
}

}  // namespace
