/*
 * Runs the scanner in its phoneme, tune, song and literal input modes and compares the tokens with
 * readable descriptions. A mode is chosen either through the behavior value given to the scanner
 * or by a command inside the text, and some rows switch in mid-text. One shared loop scans each
 * row, drops the line-start token, describes the rest and checks the error count. The helpers
 * above it turn tunes and melodies into text, so the tables can show durations, pitch targets and
 * note bytes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SLLexerTestSupport.h"

namespace {

// The first three are values of one mode number, not separate flags (3 would otherwise mean 2 and
// 1), while the literal setting is a bit of its own.
constexpr unsigned kPhon = 2, kTune = 3, kSong = 4, kLiteral = 0x10;

// The tune of a reading: "(duration targets...)" per phoneme, targets as pitch:position.
std::string TuneOf(SLHomograph const* h) {
  std::string out;
  for (SLPhonTune const& entry : h->fTune) {
    char buffer[64];
    // An entry without pitch targets prints as its duration alone, such as (0), and %g drops
    // trailing zeros, so 100 and 1.5 appear as typed.
    snprintf(buffer, sizeof buffer, "(%g", entry.fDuration);
    out += buffer;
    for (SLPitchTarget const& t : entry.fTargets) {
      snprintf(buffer, sizeof buffer, " %g:%g", t.fPitch, t.fPosition);
      out += buffer;
    }
    out += ")";
  }
  return out;
}

std::string MelodyOf(SLHomograph const* h) {
  std::string out;
  // A melody keeps its notes in the phoneme bytes, three to a note: pitch, numerator and
  // denominator. 60:4 is a quarter and gives 60 1 4, and 64:3/16 gives 64 3 16.
  for (unsigned char b : h->fPhonemes) {
    if (!out.empty()) out += ' ';
    out += std::to_string(b);
  }
  return out;
}

// "Type text" for plain tokens; readings for phoneme and tune words, note
// bytes for melodies, code and parameter for commands.
std::string Describe(SLToken const* token) {
  std::string out = SLTestDescribeToken(token, false);
  if (token->fType == SLToken::kPHON || token->fType == SLToken::kTUNE) {
    out += " = " + SLTestDescribe(token);
    // The tune has one entry for each phoneme byte, the word marker included, which is why the
    // expected tunes begin with a (0) that nobody typed.
    if (token->fType == SLToken::kTUNE) out += " " + TuneOf(token->fHomograph[0]);
  } else if (token->fType == SLToken::kMelody && !token->fHomograph.empty()) {
    out += " = " + MelodyOf(token->fHomograph[0]);
  } else if (token->fType == SLToken::kCommand) {
    char param[16];
    snprintf(param, sizeof param, " 0x%08X", token->fParam);
    // The blank is added before the first character alone; the comma then appends the character
    // itself in each round, highest byte first.
    for (int shift = 24; shift >= 0; shift -= 8) out += shift == 24 ? " " : "", out += (char)(token->fCommand >> shift);
    out += param;
  }
  return out;
}

struct ModeCase {
  const char* text;
  unsigned behavior;
  std::vector<std::string> tokens;
  size_t errors;
};

void ExpectModes(std::vector<ModeCase> const& cases) {
  for (ModeCase const& c : cases) {
    // The bracket delimiters are set in each mode, so a row can leave its mode with an inpt or
    // char command.
    SLTestScanner scanner(c.text, "[[", "]]", c.behavior);
    std::vector<std::string> got;
    for (auto& token : scanner.All()) {
      // The line-start token (it holds the blank left where an opening delimiter was).
      if (token->fType == SLToken::kPara && token->fLocation == 0) continue;
      got.push_back(Describe(token.get()));
    }
    EXPECT_EQ(got, c.tokens) << "input: " << c.text;
    EXPECT_EQ(scanner.fErrors.size(), c.errors) << "input: " << c.text;
  }
}

// Words typed as phonemes or tunes get this set when they name no part of speech of their own.
const char kContent[] = "Noun|Verb|Adj|Adv";

// The text argument carries a trailing blank in the rows below because the token's text ends in
// one, even where the typed word is followed by a comma or the end.
std::string Phon(const char* text, const char* phonemes) {
  return std::string("PHON ") + text + " = " + phonemes + " / " + kContent + " /";
}

TEST(SLPhonemeInput, WordsMarkersStressAndSyllables) {
  // A word without a mark is a FuncWord, _ makes it Word and + EmphWord. Stress digits and = stay
  // where they were typed among the phonemes. The single letter T stands for TH, so in wIXTH the H
  // is left over and reported, though the word is kept. A hyphen is no symbol either: it is
  // reported and splits the input into two words.
  ExpectModes({
      {"hEHlOW", kPhon, {Phon("hEHlOW ", "FuncWord h EH l OW")}, 0},
      {"_hEHlOW", kPhon, {Phon("_hEHlOW ", "Word h EH l OW")}, 0},
      {"+kAEt", kPhon, {Phon("+kAEt ", "EmphWord k AE t")}, 0},
      {"h1EHlOW", kPhon, {Phon("h1EHlOW ", "FuncWord h Stress1 EH l OW")}, 0},
      {"2hEH", kPhon, {Phon("2hEH ", "FuncWord Stress2 h EH")}, 0},
      {"hEH=lOW", kPhon, {Phon("hEH=lOW ", "FuncWord h EH Syll l OW")}, 0},
      {"wIXT", kPhon, {Phon("wIXT ", "FuncWord w IX TH")}, 0},
      {"wIXTH", kPhon, {Phon("wIXT ", "FuncWord w IX TH")}, 1},
      {"AX, bIY?", kPhon, {Phon("AX ", "FuncWord AX"), "Punct ,", Phon("bIY ", "FuncWord b IY"), "Punct ?"}, 0},
      {"hEH-lOW", kPhon, {Phon("hEH ", "FuncWord h EH"), Phon("lOW ", "FuncWord l OW")}, 1},
      {"hEHlOW [[inpt TEXT]]x", kPhon, {Phon("hEHlOW ", "FuncWord h EH l OW"), "Alpha x"}, 0},
      {"[[inpt PHON]]kAEt [[inpt TEXT]] cat", 0, {Phon("kAEt ", "FuncWord k AE t"), "Alpha cat"}, 0},
      {"  \n kAEt\t dAOg  ", kPhon, {Phon("kAEt ", "FuncWord k AE t"), Phon("dAOg ", "FuncWord d AO g")}, 0},
  });
}

TEST(SLPhonemeInput, RangesCoverTheTypedSymbols) {
  SLTestScanner scanner("AX, bIY", "[[", "]]", kPhon);
  auto tokens = scanner.All();
  // Three tokens are the whole input, so unlike plain text there is no line-start token ahead of
  // them.
  ASSERT_EQ(tokens.size(), 3u);
  // Pairs of location and length. AX has length 2 although its text has a blank at the end: the
  // range covers what was typed.
  const long expected[][2] = {{0, 2}, {2, 1}, {4, 3}};
  for (size_t i = 0; i < tokens.size(); ++i) {
    EXPECT_EQ(tokens[i]->fLocation, expected[i][0]) << i;
    EXPECT_EQ(tokens[i]->fLength, expected[i][1]) << i;
  }
  EXPECT_STREQ(tokens[0]->fDict, "PhonemeInput");
  EXPECT_TRUE(tokens[0]->fFlags & SLToken::kHasLookup);
}

TEST(SLTuneInput, DurationsPitchTargetsAndWords) {
  // A phoneme with no braces gets duration 0. ~ ends a word, and the next one is a FuncWord unless
  // it has its own mark. Inside w, the first item is the text and the others are parts of speech
  // or tags; an unknown one such as Xyz is dropped without an error. A bad entry costs just
  // itself: after D x the duration stays 0 and the pitch target is still read.
  ExpectModes({
      {"h {D 100; P 120:0 130:50}", kTune,
       {"TUNE \u266b = FuncWord h / Noun|Verb|Adj|Adv / (0)(100 120:0 130:50)"}, 0},
      {"_ h {D 80} EH {D 120; P 200:0}", kTune,
       {"TUNE \u266b = Word h EH / Noun|Verb|Adj|Adv / (0)(80)(120 200:0)"}, 0},
      {"_ h {D 80} ~ EH {D 120}", kTune,
       {"TUNE \u266b = Word h / Noun|Verb|Adj|Adv / (0)(80)",
        "TUNE \u266b = FuncWord EH / Noun|Verb|Adj|Adv / (0)(120)"}, 0},
      {"_ h {D 80}. ~ EH", kTune,
       {"TUNE \u266b = Word h / Noun|Verb|Adj|Adv / (0)(80)", "TUNE .  = Period / Punct / ",
        "TUNE \u266b = FuncWord EH / Noun|Verb|Adj|Adv / (0)(0)"}, 0},
      {"_ h {w hello Verb Name Abbrev}", kTune, {"TUNE hello = Word h / Verb / Name Abbrev (0)(0)"}, 0},
      {"_ h {w hello Xyz}", kTune, {"TUNE hello = Word h / Noun|Verb|Adj|Adv / (0)(0)"}, 0},
      {"_ h {D 80; Q 5}", kTune, {"TUNE \u266b = Word h / Noun|Verb|Adj|Adv / (0)(80)"}, 1},
      {"_ h {D x; P 1:2}", kTune, {"TUNE \u266b = Word h / Noun|Verb|Adj|Adv / (0)(0 1:2)"}, 1},
      {"_ h {D 1.5} [[inpt TEXT]] a", kTune, {"TUNE \u266b = Word h / Noun|Verb|Adj|Adv / (0)(1.5)", "Alpha a"}, 0},
  });
}

TEST(SLSongInput, MelodiesAndSettings) {
  // After a bad note, reading resumes at the next semicolon, so 60:x; 62:2 keeps the second note.
  // Without a semicolon the rest up to the brace is skipped and the melody is empty. A melody with
  // no closing brace keeps its notes, reports one error and swallows the text behind it. Setting
  // values are 16.16 fixed point: 0.5 becomes 0x8000.
  ExpectModes({
      {"la{60:4} lo{62:1/8 64:3/16}", kSong,
       {"Alpha la", "Melody {60:4} = 60 1 4", "Alpha lo", "Melody {62:1/8 64:3/16} = 62 1 8 64 3 16"}, 0},
      {"{swing 0.5} la", kSong, {"Command swing 0.5 swng 0x00008000", "Alpha la"}, 0},
      {"{trans 2}", kSong, {"Command trans 2 trsp 0x00020000"}, 0},
      {"{TRANS -2} la", kSong, {"Alpha la"}, 1},
      {"la{60:4; 62:2}", kSong, {"Alpha la", "Melody {60:4; 62:2} = 60 1 4 62 1 2"}, 0},
      {"la{60:x; 62:2}", kSong, {"Alpha la", "Melody {60:x; 62:2} = 62 1 2"}, 1},
      {"la{60:x 62:2} lo", kSong, {"Alpha la", "Melody {60:x 62:2} = ", "Alpha lo"}, 1},
      {"la{60:4 lo", kSong, {"Alpha la", "Melody {60:4 lo = 60 1 4"}, 1},
  });
}

TEST(SLLiteralInput, RunsOfLettersDigitsAndSingleMarks) {
  // Behavior tokens show no value here because the description has no case for them. The last row
  // proves that the mode really ends: a.b is split in three, but c.d is one URL afterwards.
  ExpectModes({
      {"abc def, 12!", kLiteral, {"LTRL abc", "LTRL def", "LTRL ,", "LTRL 12", "LTRL !"}, 0},
      {"ab12cd", kLiteral, {"LTRL ab", "LTRL 12", "LTRL cd"}, 0},
      {"[[char LTRL]]a.b[[char NORM]] c.d", 0,
       {"Behavior ", "LTRL a", "LTRL .", "LTRL b", "Behavior ", "URL c.d"}, 0},
  });
}

// Settings in braces are commands: their text and range are those of the setting.
TEST(SLSongInput, SettingRange) {
  SLTestScanner scanner("la {swing 0.5}", "[[", "]]", kSong);
  auto tokens = scanner.All();
  ASSERT_GE(tokens.size(), 2u);
  // The setting ends the input, so its command is the last token. The pointer is borrowed; the
  // vector goes on owning the token.
  SLToken* command = tokens.back().get();
  EXPECT_EQ(command->fType, SLToken::kCommand);
  // The opening brace is at 3 and the text is 14 units long, so the bounds hold whether or not the
  // braces belong to the range.
  EXPECT_GE(command->fLocation, 3);
  EXPECT_LE(command->fLocation + command->fLength, 14);
}

}  // namespace

namespace {

// Each error names the position of the unit that did not fit.
TEST(SLInputModes, ErrorsNameTheUnitThatDidNotFit) {
  struct Case {
    const char* text;
    unsigned behavior;
    std::vector<long> errors;
  } cases[] = {
      {"hEH-lOW", kPhon, {3}},
      {"wIXTH", kPhon, {4}},
      {"bIY 3 kAEt", kPhon, {4}},
      {"_ h {D 80; Q 5}", kTune, {11}},
      {"la{60:x; 62:2}", kSong, {6}},
  };
  for (Case const& c : cases) {
    SLTestScanner scanner(c.text, "[[", "]]", c.behavior);
    // The tokens are discarded; reading to the end is what makes the scanner report its errors.
    scanner.All();
    EXPECT_EQ(scanner.fErrors, c.errors) << c.text;
  }
}

}  // namespace
