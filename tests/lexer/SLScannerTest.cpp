/*
 * Pins down how plain text is split into tokens, with which types, flags and source ranges. The
 * first tests are tables of a text and its expected descriptions, run through SLTestScan, which
 * reads in mode 0 without delimiters and drops the empty Para at the start. The later tests drive
 * a scanner themselves, because they check what those tables leave out: that first Para, locations
 * and lengths, the mark for following white space, reported errors and texts taken from a token.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SLLexerTestSupport.h"

namespace {

using Tokens = std::vector<std::string>;

// One input and its whole token sequence; a missing or extra token fails the case as well as a
// wrong one.
struct ScanCase {
  const char* text;
  Tokens tokens;  // "Type text Flags", WhiteSpaceAfter left out
};

// EXPECT lets the remaining cases run after a failure, and the message names the input at fault.
void ExpectScans(std::vector<ScanCase> const& cases) {
  for (ScanCase const& c : cases) EXPECT_EQ(SLTestScan(c.text), c.tokens) << "input: " << c.text;
}

// RomanNumeral needs capitals in a well-formed numeral: XIV has it, IIII, VV, IC and XM do not. A
// numeral may also carry a short ending of small letters, which adds HasUnits. This takes in
// ordinary words: Cats reads as C with "ats" and Mix as M with "ix", while Civil and Catsup have
// too many letters after the C. An apostrophe ending keeps the numeral too. The flag is thus a
// possibility, not a verdict that the word is a number.
TEST(SLScanner, WordsAndRomanNumerals) {
  ExpectScans({
      {"Hello", {"Alpha Hello"}},
      {"don't 'tis students'", {"Alpha don't", "Alpha 'tis", "Alpha students'"}},
      {"it\u2019s \u2018quoted\u2019", {"Alpha it\u2019s", "Alpha \u2018quoted\u2019"}},
      {"na\u00efve \u00c6sop \u00b0C \u00b5s", {"Alpha na\u00efve", "Alpha \u00c6sop", "Alpha \u00b0C", "Alpha \u00b5s"}},
      {"MCMLXXXIV XIV IV CD C", {"Alpha MCMLXXXIV RomanNumeral", "Alpha XIV RomanNumeral", "Alpha IV RomanNumeral",
                                 "Alpha CD RomanNumeral", "Alpha C RomanNumeral"}},
      {"IIII VV IC XM", {"Alpha IIII", "Alpha VV", "Alpha IC", "Alpha XM"}},
      {"XIVth IInd Mrs Cats Dr Mix",
       {"Alpha XIVth HasUnits|RomanNumeral", "Alpha IInd HasUnits|RomanNumeral", "Alpha Mrs HasUnits|RomanNumeral",
        "Alpha Cats HasUnits|RomanNumeral", "Alpha Dr HasUnits|RomanNumeral", "Alpha Mix HasUnits|RomanNumeral"}},
      {"Catsup xivth Civil", {"Alpha Catsup", "Alpha xivth", "Alpha Civil"}},
      {"XIV's", {"Alpha XIV's HasApostrophes|RomanNumeral"}},
  });
}

// Letters and digits in one run make an AlphaNum, also when joined by a hyphen, en dash or
// underscore. So 5-10 is one token and neither a subtraction nor a pair. 12h30 belongs here
// because digits follow the letters; a number with letters just at its end is Numeric, as the next
// test shows. Periods after single letters stay inside the token, as in U.S. and a.m.
TEST(SLScanner, LettersMixedWithDigitsAndJoinedWords) {
  ExpectScans({
      {"A4 MP3 0x1F 12h30", {"AlphaNum A4", "AlphaNum MP3", "AlphaNum 0x1F", "AlphaNum 12h30"}},
      {"co-op 20-year-old 5-10 1980\u201390 3-4-5 foo_bar",
       {"AlphaNum co-op", "AlphaNum 20-year-old", "AlphaNum 5-10", "AlphaNum 1980\u201390", "AlphaNum 3-4-5",
        "AlphaNum foo_bar"}},
      {"U.S. e.g. a.m.", {"AlphaNum U.S.", "AlphaNum e.g.", "AlphaNum a.m."}},
  });
}

// A sign, a decimal point and an exponent belong to the number, but commas split it: 1,234,567
// gives five tokens. Letters or a degree or cent sign right after the digits stay in the token and
// set HasUnits. ElapsedSymbol comes on top for certain small-letter endings after a plain whole
// number: 2d and 10hr have it, while 2H, 1.5h, -2h and 3days show that a capital, a fraction, a
// sign or another ending leaves it out.
TEST(SLScanner, Numbers) {
  ExpectScans({
      {"12 -5 +7 007 3.14 .5 1e10 1.5e-3 1e+5",
       {"Numeric 12", "Numeric -5", "Numeric +7", "Numeric 007", "Numeric 3.14", "Numeric .5", "Numeric 1e10",
        "Numeric 1.5e-3", "Numeric 1e+5"}},
      {"1,234,567", {"Numeric 1", "Punct ,", "Numeric 234", "Punct ,", "Numeric 567"}},
      {"1st 21st 5kg 3.5GHz 6x 12\u00b0 98.6\u00b0F 5\u00a2 5\u00b5s 3D 1A",
       {"Numeric 1st HasUnits", "Numeric 21st HasUnits", "Numeric 5kg HasUnits", "Numeric 3.5GHz HasUnits",
        "Numeric 6x HasUnits", "Numeric 12\u00b0 HasUnits", "Numeric 98.6\u00b0F HasUnits", "Numeric 5\u00a2 HasUnits",
        "Numeric 5\u00b5s HasUnits", "Numeric 3D HasUnits", "Numeric 1A HasUnits"}},
      {"1990s 45s 2d 30m 1h 7w 1y 2yrs 3mo 2wk 10hr 20min 5mns 5secs",
       {"Numeric 1990s HasUnits|ElapsedSymbol", "Numeric 45s HasUnits|ElapsedSymbol",
        "Numeric 2d HasUnits|ElapsedSymbol", "Numeric 30m HasUnits|ElapsedSymbol",
        "Numeric 1h HasUnits|ElapsedSymbol", "Numeric 7w HasUnits|ElapsedSymbol",
        "Numeric 1y HasUnits|ElapsedSymbol", "Numeric 2yrs HasUnits|ElapsedSymbol",
        "Numeric 3mo HasUnits|ElapsedSymbol", "Numeric 2wk HasUnits|ElapsedSymbol",
        "Numeric 10hr HasUnits|ElapsedSymbol", "Numeric 20min HasUnits|ElapsedSymbol",
        "Numeric 5mns HasUnits|ElapsedSymbol", "Numeric 5secs HasUnits|ElapsedSymbol"}},
      {"3days 2H 5MIN 1.5h -2h 5ms 2ys",
       {"Numeric 3days HasUnits", "Numeric 2H HasUnits", "Numeric 5MIN HasUnits", "Numeric 1.5h HasUnits",
        "Numeric -2h HasUnits", "Numeric 5ms HasUnits", "Numeric 2ys HasUnits"}},
      {"'90s", {"Quote '", "Numeric 90s HasUnits|ElapsedSymbol"}},
  });
}

// The shape decides, not the value: 25:61 is a Time, because two digits follow the colon, while
// 12:3 is a NumericPair. A fraction of a second turns a time into Elapsed. Dates ask for an
// alternative reading when the year comes last, not when it comes first. The longest match wins
// even inside a run of digits: 1/2/345 gives the date 1/2/34 and then 5. Blanks are allowed within
// phone numbers and angles but not within dimensions, so 10 x 20 is three tokens.
TEST(SLScanner, TimesDatesAndOtherNumberShapes) {
  ExpectScans({
      {"12:30 12:30:45 0:30 25:61", {"Time 12:30", "Time 12:30:45", "Time 0:30", "Time 25:61"}},
      {"12:30 PM", {"Time 12:30", "Alpha PM"}},
      {"9:05am", {"Time 9:05am HasUnits"}},
      {"2:30.5 1:02:03.5 12:30:45.123", {"Elapsed 2:30.5", "Elapsed 1:02:03.5", "Elapsed 12:30:45.123"}},
      {"2:1 10:5 12:3", {"NumericPair 2:1", "NumericPair 10:5", "NumericPair 12:3"}},
      {"10/12/2020 1/12/2020 10/12/20 01-02-2020",
       {"Date 10/12/2020 WantAltPron", "Date 1/12/2020 WantAltPron", "Date 10/12/20 WantAltPron",
        "Date 01-02-2020 WantAltPron"}},
      {"2020-10-12 2020/1/2", {"Date 2020-10-12", "Date 2020/1/2"}},
      {"12-1-2020 2020-1-2", {"AlphaNum 12-1-2020", "AlphaNum 2020-1-2"}},
      {"1/2", {"Numeric 1", "Punct /", "Numeric 2"}},
      {"1/2/345", {"Date 1/2/34 WantAltPron", "Numeric 5"}},
      {"1.2.3 2020.10.12 1.000.000 192.168.0.1",
       {"DottedNumbers 1.2.3", "DottedNumbers 2020.10.12", "DottedNumbers 1.000.000",
        "DottedNumbers 192.168.0.1 WantAltPron"}},
      {"555-1234 555-123-4567 555.123.4567 1-800-555-1212",
       {"PhoneNum 555-1234", "PhoneNum 555-123-4567", "PhoneNum 555.123.4567", "PhoneNum 1-800-555-1212"}},
      {"(555) 123-4567", {"PhoneNum (555) 123-4567"}},
      {"(555)123-4567", {"PhoneNum (555)123-4567"}},
      {"1 (800) 555-1212", {"PhoneNum 1 (800) 555-1212"}},
      {"+1 408 555 1212", {"PhoneNum +1 408 555 1212"}},
      {"+44 20 7946 0958", {"PhoneNum +44 20 7946 0958"}},
      {"10x20 2x4 4x4x4", {"Dimension 10x20", "Dimension 2x4", "Dimension 4x4x4"}},
      {"10 x 20", {"Numeric 10", "Alpha x", "Numeric 20"}},
      {"3\u00d74", {"Numeric 3", "LTRL \u00d7", "Numeric 4"}},
      {"\u00bd \u2153 2\u00bd", {"Fraction \u00bd", "Fraction \u2153", "Numeric 2", "Fraction \u00bd"}},
      {"40\u00b026\u203246\u2033", {"x\u00b0y\u2032z\u2033 40\u00b026\u203246\u2033"}},
      {"40\u00b026'46\"", {"x\u00b0y\u2032z\u2033 40\u00b026'46\""}},
      {"40\u00b0 26\u2032 46\u2033", {"x\u00b0y\u2032z\u2033 40\u00b0 26\u2032 46\u2033"}},
      {"5' 5\u2032 12\" 1\u201d 6'2\"",
       {"x\u00b0y\u2032z\u2033 5' HasApostrophes|WantAltPron", "x\u00b0y\u2032z\u2033 5\u2032 HasApostrophes|WantAltPron",
        "x\u00b0y\u2032z\u2033 12\" WantAltPron", "x\u00b0y\u2032z\u2033 1\u201d WantAltPron",
        "x\u00b0y\u2032z\u2033 6'2\" HasApostrophes|WantAltPron"}},
      {"5'11", {"Numeric 5", "Quote '", "Numeric 11"}},
      // A measure mark at the very end of the text is still a measure mark.
      {"5'", {"x\u00b0y\u2032z\u2033 5' HasApostrophes|WantAltPron"}},
      {"12\"", {"x\u00b0y\u2032z\u2033 12\" WantAltPron"}},
      // Degrees and minutes without seconds are an angle as well.
      {"0\u00b030\u2032 1\u00b030'", {"x\u00b0y\u2032z\u2033 0\u00b030\u2032", "x\u00b0y\u2032z\u2033 1\u00b030'"}},
      {"0\u00b030\u2032.", {"x\u00b0y\u2032z\u2033 0\u00b030\u2032", "Punct ."}},
      // Minutes followed by digits without a seconds mark are not an angle.
      {"45\u00b030'15", {"AlphaNum 45\u00b030", "Quote '", "Numeric 15"}},
      {"12(a) 12(b)(3)", {"LegalSection 12(a)", "LegalSection 12(b)(3)"}},
      {"C# c# E\u266d H#", {"MusicalKey C#", "MusicalKey c#", "MusicalKey E\u266d", "MusicalKey H#"}},
  });
}

// The compass letter after an angle stays a word of its own, so that it is
// read as a direction; temperature scales stay with the number as its unit.
TEST(SLScanner, AnglesBeforeCompassLetters) {
  // The next word decides the type of the number. 12° alone is Numeric with HasUnits, but before a
  // lone capital N, E, S or W, with or without a blank between, the same shape becomes an angle
  // and the letter is left for the next token. F and C do not count, nor do NE, a small n, or
  // words such as North and So. In 40°N2 a digit follows the letter, so the whole run is an
  // AlphaNum.
  ExpectScans({
      {"40\u00b0N", {"x\u00b0y\u2032z\u2033 40\u00b0", "Alpha N"}},
      {"40\u00b0 N", {"x\u00b0y\u2032z\u2033 40\u00b0", "Alpha N"}},
      {"40\u00b0N 74\u00b0W 33.9\u00b0S 151\u00b0E",
       {"x\u00b0y\u2032z\u2033 40\u00b0", "Alpha N", "x\u00b0y\u2032z\u2033 74\u00b0", "Alpha W",
        "x\u00b0y\u2032z\u2033 33.9\u00b0", "Alpha S", "x\u00b0y\u2032z\u2033 151\u00b0", "Alpha E"}},
      {"40\u00b0N, 74\u00b0W.", {"x\u00b0y\u2032z\u2033 40\u00b0", "Alpha N", "Punct ,", "x\u00b0y\u2032z\u2033 74\u00b0",
                                  "Alpha W", "Punct ."}},
      {"45\u00b030'N 45\u00b030\u2032 S",
       {"x\u00b0y\u2032z\u2033 45\u00b030'", "Alpha N", "x\u00b0y\u2032z\u2033 45\u00b030\u2032", "Alpha S"}},
      {"40\u00b026\u203246\u2033N", {"x\u00b0y\u2032z\u2033 40\u00b026\u203246\u2033", "Alpha N"}},
      {"40\u00ba N", {"x\u00b0y\u2032z\u2033 40\u00ba", "Alpha N"}},
      // Temperatures, and letters that are no compass point or not alone.
      {"72\u00b0F 10\u00b0C 12\u00b0 98.6\u00b0F", {"Numeric 72\u00b0F HasUnits", "Numeric 10\u00b0C HasUnits",
                                                 "Numeric 12\u00b0 HasUnits", "Numeric 98.6\u00b0F HasUnits"}},
      {"72\u00b0 F", {"Numeric 72\u00b0 HasUnits", "Alpha F"}},
      {"40\u00b0NE 40\u00b0n 40\u00b0 North 90\u00b0 So",
       {"Numeric 40\u00b0NE HasUnits", "Numeric 40\u00b0n HasUnits", "Numeric 40\u00b0 HasUnits", "Alpha North",
        "Numeric 90\u00b0 HasUnits", "Alpha So"}},
      {"40\u00b0N2", {"AlphaNum 40\u00b0N2"}},
  });
}

// URL is a wide class: besides addresses and paths it takes runs joined by periods, colons, plus
// signs or underscores, such as x.y, 2+2 and 1:2:3. a=b stays three tokens, although x+y=z is one.
// A period at the end of a sentence is left out of the address. Angle brackets form one token when
// the inside looks like a tag, with or without attributes; <name of author> has bare words without
// values and falls apart into five tokens.
TEST(SLScanner, UrlsPathsAndTags) {
  ExpectScans({
      {"http://a.b x.y file.txt v1.2.3 1.2.3.4.5",
       {"URL http://a.b", "URL x.y", "URL file.txt", "URL v1.2.3", "URL 1.2.3.4.5"}},
      {"a:b /usr/bin C:\\dir", {"URL a:b", "URL /usr/bin", "URL C:\\dir"}},
      {"a+b x+y=z 2+2 1:2:3 _under_", {"URL a+b", "URL x+y=z", "URL 2+2", "URL 1:2:3", "URL _under_"}},
      {"a=b", {"Alpha a", "LTRL =", "Alpha b"}},
      {"www.example.com john.doe@example.com", {"URL www.example.com", "URL john.doe@example.com"}},
      {"See http://a.b/c.", {"Alpha See", "URL http://a.b/c", "Punct ."}},
      {"<x> </b>", {"URL <x> WantAltPron", "URL </b> WantAltPron"}},
      {"<a href=\"x.html\"> <br/> <img src='a.png' alt=x />",
       {"URL <a href=\"x.html\"> WantAltPron", "URL <br/> WantAltPron", "URL <img src='a.png' alt=x /> WantAltPron"}},
      {"<name of author>", {"LTRL <", "Alpha name", "Alpha of", "Alpha author", "LTRL >"}},
  });
}

// One character between matching double quotes becomes a single CitChar. A digit is the exception:
// in "5" the closing quote is read with the 5 as a measure, so the opening quote is left as a
// token of its own. Brackets carry Start or End. Slashes or square brackets around phonetic
// letters make one IPA token.
TEST(SLScanner, QuotesBracketsAndQuotedCharacters) {
  ExpectScans({
      {"\u201cHi\u201d", {"Quote \u201c", "Alpha Hi", "Quote \u201d"}},
      {"a ' b", {"Alpha a", "Quote '", "Alpha b"}},
      {"( [ { ) ] }", {"Paren ( Start", "Paren [ Start", "Paren { Start", "Paren ) End", "Paren ] End", "Paren } End"}},
      {"\"a\" \u201ca\u201d", {"CitChar \"a\"", "CitChar \u201ca\u201d"}},
      {"a \"b\" c", {"Alpha a", "CitChar \"b\"", "Alpha c"}},
      {"\"5\"", {"Quote \"", "x\u00b0y\u2032z\u2033 5\" WantAltPron"}},
      {"/\u02c8h\u025blo\u028a/ [h\u025b]", {"IPA /\u02c8h\u025blo\u028a/", "IPA [h\u025b]"}},
      // No phonetic letter, but a stress or length mark beside a letter: still
      // a transcription. Without any mark it is a path.
      {"/\u02c8k\u00e6t/ [ba\u02d0] /k\u00e6t/ /\u02c8/",
       {"IPA /\u02c8k\u00e6t/", "IPA [ba\u02d0]", "URL /k\u00e6t/", "Punct /", "Unknown \u02c8", "Punct /"}},
  });
}

// A hyphen asks for an alternative reading when it stands alone or before a word, but not right
// after one, as in "a-". Two or three hyphens become one em dash. Letters joined by an ampersand,
// as in AT&T, are one LTRL token. An emoji takes its skin tone, joined figures, second flag letter
// or keycap with it. The variation selector joins U+2764 but after U+2708 is an Unknown of its
// own. X++ also shows that a single X counts as a numeral.
TEST(SLScanner, PunctuationSymbolsAndEmoji) {
  ExpectScans({
      {". , ; : ! ? / % & # + |",
       {"Punct .", "Punct ,", "Punct ;", "Punct :", "Punct !", "Punct ?", "Punct /", "Punct %", "Punct &",
        "Punct #", "Punct +", "Punct |"}},
      {"a - b", {"Alpha a", "Punct - WantAltPron", "Alpha b"}},
      {"-a", {"Punct - WantAltPron", "Alpha a"}},
      {"a-", {"Alpha a", "Punct -"}},
      {"$5 \u20ac \u00a3 \u00a5", {"Punct $ CurrencySymbol", "Numeric 5", "Punct \u20ac CurrencySymbol",
                                   "Punct \u00a3 CurrencySymbol", "Punct \u00a5 CurrencySymbol"}},
      {"a -- b --- c \u2014 d \u2026", {"Alpha a", "Punct \u2014", "Alpha b", "Punct \u2014", "Alpha c",
                                        "Punct \u2014", "Alpha d", "Punct \u2026"}},
      {"a\tb", {"Alpha a", "Punct \\t", "Alpha b"}},
      {"AT&T R&D", {"LTRL AT&T WantAltPron", "LTRL R&D WantAltPron"}},
      {"@ * = < > \u00a9 \u00ae \u2122 \u00a7 \u00d7 \u2030 \u00a2",
       {"LTRL @", "LTRL *", "LTRL =", "LTRL <", "LTRL >", "LTRL \u00a9", "LTRL \u00ae", "LTRL \u2122", "LTRL \u00a7",
        "LTRL \u00d7", "LTRL \u2030", "LTRL \u00a2"}},
      {"\U0001F600 \U0001F44D\U0001F3FD \U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1FA\U0001F1F8",
       {"Emoji \U0001F600", "Emoji \U0001F44D\U0001F3FD", "Emoji \U0001F468\u200D\U0001F469\u200D\U0001F467",
        "Emoji \U0001F1FA\U0001F1F8"}},
      {"1\uFE0F\u20E3 #\uFE0F\u20E3 \u2764\uFE0F \u263A \u2605",
       {"Emoji 1\uFE0F\u20E3", "Emoji #\uFE0F\u20E3", "Emoji \u2764\uFE0F", "Emoji \u263A", "Emoji \u2605"}},
      {"\u2708\uFE0F", {"Emoji \u2708", "Unknown \uFE0F"}},
      {"^ ~ \\ \u2022 \u2192 \u03b1 \u4e2d \u2212",
       {"Unknown ^", "Unknown ~", "Unknown \\", "Unknown \u2022", "Unknown \u2192", "Unknown \u03b1", "Unknown \u4e2d",
        "Unknown \u2212"}},
      {"X++", {"Alpha X RomanNumeral", "Punct +", "Punct +"}},
  });
}

// A single line end, also \r\n, gives a Para that asks for an alternative reading; a blank line
// gives one without that flag. Blanks around the line end become part of the text, so "a \n b"
// yields " \n ". A bullet at the start of a line is taken into the same token: a hyphen or round
// bullet gives a Para, a number with a period or bracket a NumericBullet. The start of the text
// counts as the start of a line. Form feed and U+2028 are Unknown and start no paragraph.
TEST(SLScanner, LineEndsAndListBullets) {
  ExpectScans({
      {"a\nb", {"Alpha a", "Para \\n WantAltPron", "Alpha b"}},
      {"a \n b", {"Alpha a", "Para  \\n  WantAltPron", "Alpha b"}},
      {"a\r\nb", {"Alpha a", "Para \\r\\n WantAltPron", "Alpha b"}},
      {"a\n\nb", {"Alpha a", "Para \\n\\n", "Alpha b"}},
      {"a\n \n \nb", {"Alpha a", "Para \\n \\n \\n", "Alpha b"}},
      {"a\r\n\r\nb", {"Alpha a", "Para \\r\\n\\r\\n", "Alpha b"}},
      {"a\vb", {"Alpha a", "Para \\u{B}", "Alpha b"}},
      {"a\n- item", {"Alpha a", "Para \\n-", "Alpha item"}},
      {"a\n\u2022 item", {"Alpha a", "Para \\n\u2022", "Alpha item"}},
      {"a\n1. item", {"Alpha a", "NumericBullet \\n1.", "Alpha item"}},
      {"a\n12) item", {"Alpha a", "NumericBullet \\n12)", "Alpha item"}},
      {"- item", {"Para -", "Alpha item"}},
      {"a\n", {"Alpha a", "Para \\n WantAltPron"}},
      {"a\fb\u2028c", {"Alpha a", "Unknown \\u{C}", "Alpha b", "Unknown \u2028", "Alpha c"}},
  });
}

// Looks at marks that could belong to either side. The period after Jan or 3.14 is split off,
// while e.g. and U.S.A. keep theirs, even with a comma next. A period before a slash opens a path.
// In "'90s" neither quote joins the number, and a control unit such as U+0001 is a token and not a
// blank.
TEST(SLScanner, AbbreviationsPathsAndStrayMarks) {
  ExpectScans({
      {"Jan. 5", {"Alpha Jan", "Punct .", "Numeric 5"}},
      {"./a/b ../x", {"URL ./a/b", "URL ../x"}},
      {"\u2032 a", {"Quote \u2032", "Alpha a"}},
      {"a ' b\" and \"'90s", {"Alpha a", "Quote '", "Alpha b", "Quote \"", "Alpha and", "Quote \"", "Quote '",
                                "Numeric 90s HasUnits|ElapsedSymbol"}},
      {"x \x01 y", {"Alpha x", "Unknown \\u{1}", "Alpha y"}},
      {"3.14.", {"Numeric 3.14", "Punct ."}},
      {"e.g., U.S.A.", {"AlphaNum e.g.", "Punct ,", "AlphaNum U.S.A."}},
      {"x--y", {"Alpha x", "Punct \u2014", "Alpha y"}},
  });
}

// A U+0010 or 0 unit of the caller's text is a space, not a command.
TEST(SLScanner, ControlUnitsOfTheTextAreSpaces) {
  // Neither unit appears as a token: each just separates two words.
  const unsigned short units[] = {'a', 0x10, 'b', 0, 'c'};
  // The length is passed because the 0 in the middle would end a C string; this is also why the
  // UTF-8 helper is not used.
  ObString string = ObStringCreateWithCharacters(units, 5);
  SLObStringTextSource source(string);
  ObRelease(string);
  SLLexerImpl scanner(&source, SLCreatePhonemeParserEng());
  std::vector<std::string> got;
  while (SLToken* token = scanner.NextToken()) {
    got.push_back(SLTestDescribeToken(token));
    delete token;
  }
  // The first entry has two blanks because the Para has an empty text. It is listed here since
  // this test does not go through SLTestScan, which drops it.
  EXPECT_EQ(got, (std::vector<std::string>{"Para  WantAltPron", "Alpha a", "Alpha b", "Alpha c"}));
}

// A blank belongs to no range: Hello covers 0 to 4 and world starts at 6, with the blank recorded
// as a flag on Hello. The period has the flag as well, so the end of the text counts as white
// space.
TEST(SLScanner, SentencesWithRangesAndWhiteSpace) {
  SLTestScanner scanner("Hello world.");
  auto tokens = scanner.All();
  // The loop below indexes the expected array by token, so the count must be right before it runs.
  ASSERT_EQ(tokens.size(), 4u);
  struct Expect {
    const char* description;
    long location, length;
    bool whiteSpaceAfter;
  } expected[] = {
      {"Para  WantAltPron", 0, 0, false},
      {"Alpha Hello", 0, 5, true},
      {"Alpha world", 6, 5, false},
      {"Punct .", 11, 1, true},
  };
  for (size_t i = 0; i < tokens.size(); ++i) {
    EXPECT_EQ(SLTestDescribeToken(tokens[i].get()), expected[i].description);
    EXPECT_EQ(tokens[i]->fLocation, expected[i].location) << i;
    EXPECT_EQ(tokens[i]->fLength, expected[i].length) << i;
    EXPECT_EQ((tokens[i]->fFlags & SLToken::kWhiteSpaceAfter) != 0, expected[i].whiteSpaceAfter) << i;
  }
  // All has already met the end once; asking again must give null again.
  EXPECT_EQ(scanner->NextToken(), nullptr);
}

// A text that starts with a word or bracket gets an empty Para at position 0, even after leading
// blanks. A bullet or tab takes its place and has a length of its own: "1." covers 2 units. An
// empty or blank text gives no token. No delimiters are set here, so "[[rate 1]]" is read as
// brackets, a word and a number.
TEST(SLScanner, StartOfTheText) {
  struct Case {
    const char* text;
    std::vector<std::string> tokens;
    long location, length;  // of the first token
  } cases[] = {
      {"Hello world", {"Para  WantAltPron", "Alpha Hello", "Alpha world"}, 0, 0},
      {"1. item", {"NumericBullet 1.", "Alpha item"}, 0, 2},
      {"- item", {"Para -", "Alpha item"}, 0, 1},
      {"", {}, 0, 0},
      {"   ", {}, 0, 0},
      {"  Hello", {"Para  WantAltPron", "Alpha Hello"}, 0, 0},
      {"[[rate 1]]", {"Para  WantAltPron", "Paren [ Start", "Paren [ Start", "Alpha rate", "Numeric 1", "Paren ] End",
                      "Paren ] End"}, 0, 0},
      {"\tHello", {"Para \\t WantAltPron", "Alpha Hello"}, 0, 1},
      {"a\n", {"Para  WantAltPron", "Alpha a", "Para \\n WantAltPron WhiteSpaceAfter"}, 0, 0},
  };
  for (Case const& c : cases) {
    SLTestScanner scanner(c.text);
    auto tokens = scanner.All();
    std::vector<std::string> described;
    for (auto& t : tokens) described.push_back(SLTestDescribeToken(t.get(), true, 0));
    for (auto& d : described)
      if (d.size() > 16 && d.compare(d.size() - 16, 16, "|WhiteSpaceAfter") == 0) d.replace(d.size() - 16, 1, " ");
    // Flags are compared without WhiteSpaceAfter except where the case names it.
    std::vector<std::string> plain;
    // This is the list that is compared, with WhiteSpaceAfter left out of each description.
    for (auto& t : tokens) plain.push_back(SLTestDescribeToken(t.get()));
    std::vector<std::string> wanted;
    // Turns the table's notation into plain descriptions: the suffix is cut off and checked as a
    // flag instead. "Para \n WantAltPron WhiteSpaceAfter" is thus compared as "Para \n
    // WantAltPron".
    for (auto const& w : c.tokens) {
      std::string s = w;
      const std::string suffix = " WhiteSpaceAfter";
      if (s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0) {
        s.erase(s.size() - suffix.size());
        // The flag is looked up on the last token, whichever entry has the suffix, so the suffix
        // fits just the final entry of a case.
        EXPECT_TRUE(tokens.back()->fFlags & SLToken::kWhiteSpaceAfter) << c.text;
      }
      wanted.push_back(s);
    }
    EXPECT_EQ(plain, wanted) << "input: " << c.text;
    // Empty and blank texts have no first token, and their location and length in the table are
    // not used.
    if (!tokens.empty()) {
      EXPECT_EQ(tokens[0]->fLocation, c.location) << c.text;
      EXPECT_EQ(tokens[0]->fLength, c.length) << c.text;
    }
    for (auto& t : tokens) EXPECT_GE(t->fLocation, 0) << c.text;
  }
}

// A token's own text has no line end put in front of it: the scanner reads
// it from its first unit, at position 0, and sees no start of a line.
TEST(SLScanner, ReadsATokensTextFromItsFirstUnit) {
  // Unlike a case of the test above, each token here states its own range, because positions must
  // count from the token's first unit.
  struct Token {
    const char* description;
    long location, length;
  };
  // The same inputs differ from the test above: "1. item" gives a number and a period instead of a
  // NumericBullet, and the hyphen of "- item" is a Punct. In 40°N the angle covers 3 units, since
  // positions count units and not UTF-8 bytes.
  struct Case {
    const char* text;
    std::vector<Token> tokens;
  } cases[] = {
      {"Hello world.", {{"Alpha Hello", 0, 5}, {"Alpha world", 6, 5}, {"Punct .", 11, 1}}},
      {"x", {{"Alpha x", 0, 1}}},
      {"1. item", {{"Numeric 1", 0, 1}, {"Punct .", 1, 1}, {"Alpha item", 3, 4}}},
      {"- item", {{"Punct - WantAltPron", 0, 1}, {"Alpha item", 2, 4}}},
      {"40\u00b0N", {{"x\u00b0y\u2032z\u2033 40\u00b0", 0, 3}, {"Alpha N", 3, 1}}},
      // A line end of the token's own is kept as the text's first token.
      {"\nab", {{"Para \\n WantAltPron", 0, 1}, {"Alpha ab", 1, 2}}},
      {"  ab", {{"Alpha ab", 2, 2}}},
      {"", {}},
  };
  for (Case const& c : cases) {
    // Declared before the source and the scanner, so it is destroyed after them; the source gets a
    // plain pointer to it.
    SLTestTokenPtr token(SLTestMakeToken(c.text));
    SLTokenTextSource source(token.get());
    SLLexerImpl scanner(&source, SLCreatePhonemeParserEng());
    std::vector<std::string> got, wanted;
    std::vector<std::pair<long, long>> gotRanges, wantedRanges;
    while (SLToken* t = scanner.NextToken()) {
      got.push_back(SLTestDescribeToken(t));
      gotRanges.emplace_back(t->fLocation, t->fLength);
      delete t;
      // Ends a scan that would not stop; more than 20 tokens match no case, so the comparison
      // below fails. The token is already deleted at this point.
      if (got.size() > 20) break;
    }
    for (Token const& t : c.tokens) {
      wanted.push_back(t.description);
      wantedRanges.emplace_back(t.location, t.length);
    }
    EXPECT_EQ(got, wanted) << "input: " << c.text;
    EXPECT_EQ(gotRanges, wantedRanges) << "input: " << c.text;
    EXPECT_EQ(scanner.NextToken(), nullptr) << "input: " << c.text;
  }
}

// Malformed input in a token's text is reported at its own position, also
// after the scanner has asked the source for more text.
TEST(SLScanner, ReportsErrorsInATokensTextAtTheirPosition) {
  // The words cover units 0 to 1 and 3 to 4, which gives the two positions expected at the end.
  SLTestTokenPtr token(SLTestMakeToken("ab cd"));
  SLTokenTextSource source(token.get());
  SLLexerImpl scanner(&source, SLCreatePhonemeParserEng());
  std::vector<long> errors;
  scanner.SetErrorHandler([&errors](long position) { errors.push_back(position); });
  std::vector<std::string> got;
  while (SLToken* t = scanner.NextToken()) {
    got.push_back(SLTestDescribeToken(t));
    delete t;
    // The test raises the error itself, once after each token: the last unit read is then 1 after
    // "ab" and 4 after "cd". The call that returns null raises none, so two positions are
    // recorded.
    scanner.Error();
  }
  EXPECT_EQ(got, (std::vector<std::string>{"Alpha ab", "Alpha cd"}));
  EXPECT_EQ(errors, (std::vector<long>{1, 4})) << "the position of the last unit read";
}

// The three periods become one character in the token's text, but the range still counts the
// source: 4 units of Wait, then 3 from position 4. The token has index 2 because the empty Para
// comes first.
TEST(SLScanner, EllipsisKeepsTheRangeOfItsPeriods) {
  SLTestScanner scanner("Wait...");
  auto tokens = scanner.All();
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(SLTestDescribeToken(tokens[2].get()), "Punct \u2026");
  EXPECT_EQ(tokens[2]->fLocation, 4);
  EXPECT_EQ(tokens[2]->fLength, 3);
}

// Tokens whose text is not their source text still cover their source range.
TEST(SLScanner, RewrittenTextsKeepTheirSourceRanges) {
  // Each case names one token to examine. For "a \t  b" the text is a lone tab while the range
  // takes in the blanks around it, 4 units from position 1. The emoji with its skin tone is two
  // surrogate pairs, hence a length of 4.
  struct Case {
    const char* text;
    size_t index;  // of the token, after the line start
    const char* description;
    long location, length;
  } cases[] = {
      {"a...b", 1, "Punct \u2026", 1, 3},
      {"a -- b", 1, "Punct \u2014", 2, 2},
      {"a---b", 1, "Punct \u2014", 1, 3},
      {"a \t  b", 1, "Punct \\t", 1, 4},
      {"a \n b", 1, "Para  \\n  WantAltPron", 1, 3},
      {"x\n\n- item", 1, "Para \\n\\n-", 1, 3},
      {"\u201ca\u201d", 0, "CitChar \u201ca\u201d", 0, 3},
      {"\U0001F44D\U0001F3FD!", 0, "Emoji \U0001F44D\U0001F3FD", 0, 4},
  };
  for (Case const& c : cases) {
    SLTestScanner scanner(c.text);
    auto tokens = scanner.All();
    // Skips the empty Para at the start if there is one, so that the index in the table counts
    // from the first token with text.
    size_t first = tokens.size() && tokens[0]->fType == SLToken::kPara && tokens[0]->fLength == 0 ? 1 : 0;
    // Guards the access below, which would run past the end if the text gave too few tokens.
    ASSERT_GT(tokens.size(), first + c.index) << c.text;
    SLToken* token = tokens[first + c.index].get();
    EXPECT_EQ(SLTestDescribeToken(token), c.description) << c.text;
    EXPECT_EQ(token->fLocation, c.location) << c.text;
    EXPECT_EQ(token->fLength, c.length) << c.text;
  }
}

// A word longer than the scanner can hold comes out as several tokens. With at most 128 units in
// each, 300 letters need three or more.
TEST(SLScanner, LongRunsAreCutAtTheBuffer) {
  SLTestScanner scanner(std::string(300, 'a'));
  auto tokens = scanner.All();
  long covered = 0;
  for (auto& t : tokens) {
    EXPECT_LE(t->TextLength(), 128);
    // Each piece must start where the one before ended. The empty Para at the start fits too, with
    // location 0 and length 0.
    EXPECT_EQ(t->fLocation, covered);
    covered += t->fLength;
  }
  EXPECT_EQ(covered, 300) << "nothing of the text is lost";
}

}  // namespace
