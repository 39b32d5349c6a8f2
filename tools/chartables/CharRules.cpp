// The character rules. Membership that Unicode properties do not give is
// listed here as data; everything else comes from ICU (general category,
// script, case properties, simple upper-case mapping and character names).
#include "CharRules.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <cstring>
#include <string>

const UnitRange kCoveredBlocks[] = {
    {0x0000, 0x02FF},  // Latin, Latin-1, Latin Extended-A/B, IPA, spacing modifiers
    {0x0380, 0x03BF},  // Greek (only μ and θ matter)
    {0x1D00, 0x1DBF},  // phonetic extensions
    {0x1E00, 0x1EFF},  // Latin Extended Additional
    {0x2000, 0x203F},  // general punctuation
    {0x2100, 0x21BF},  // letterlike symbols, number forms
    {0x2C40, 0x2C7F},  // Latin Extended-C
    {0xA700, 0xA7BF},  // Latin Extended-D
    {0xFB00, 0xFB3F},  // ligatures
};
const int kCoveredBlockCount = sizeof kCoveredBlocks / sizeof kCoveredBlocks[0];

namespace {

template <typename T, size_t N>
constexpr size_t CountOf(const T (&)[N]) {
  return N;
}

// ---- The small classes, member by member ----

const UnitRange kDigits[] = {{'0', '9'}, {0x00BC, 0x00BE}, {0x2153, 0x215E}};
const UnitRange kPunctuation[] = {
    {'!', '!'}, {'"', '"'}, {'#', '#'}, {'%', '%'}, {'&', '&'}, {'(', '('}, {')', ')'}, {'*', '*'},
    {',', ','}, {'.', '.'}, {'/', '/'}, {':', ':'}, {';', ';'}, {'?', '?'}, {'@', '@'}, {'[', '['},
    {'\\', '\\'}, {']', ']'}, {'{', '{'}, {'}', '}'}, {0x00A1, 0x00A1}, {0x00B7, 0x00B7}, {0x00BF, 0x00BF},
};
const UnitRange kApostrophes[] = {
    {0x0027, 0x0027}, {0x02BB, 0x02BD}, {0x02F4, 0x02F4}, {0x2018, 0x2019},
    {0x201B, 0x201B}, {0x2032, 0x2032}, {0x2035, 0x2035},
};
const UnitRange kSpaces[] = {{0x0009, 0x000A}, {0x000C, 0x000C}, {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x202F, 0x202F}};
const UnitRange kHyphens[] = {{0x002D, 0x002D}, {0x005F, 0x005F}, {0x2010, 0x2013}};
// ð, the IPA extensions with the modifier letters ʰ to ʸ, and θ.
const UnitRange kPhonetic[] = {{0x00F0, 0x00F0}, {0x0250, 0x02B8}, {0x03B8, 0x03B8}};

struct ClassList {
  unsigned fClass;
  const UnitRange* fRanges;
  size_t fCount;
};

const ClassList kClassLists[] = {
    {kClassDigit, kDigits, CountOf(kDigits)},
    {kClassPunct, kPunctuation, CountOf(kPunctuation)},
    {kClassApostrophe, kApostrophes, CountOf(kApostrophes)},
    {kClassSpace, kSpaces, CountOf(kSpaces)},
    {kClassHyphen, kHyphens, CountOf(kHyphens)},
    {kClassPhonetic, kPhonetic, CountOf(kPhonetic)},
};

// ---- Letters ----

// Latin letters that stay class 0: Ʀ ƪ ƾ ƿ, the small capitals, ᵻ ᵾ, the
// later additions to Latin Extended-C and -D.
const UnitRange kNotLetters[] = {
    {0x01A6, 0x01A6}, {0x01AA, 0x01AA}, {0x01BE, 0x01BF}, {0x1D00, 0x1D25}, {0x1D7B, 0x1D7B},
    {0x1D7E, 0x1D7E}, {0x2C70, 0x2C70}, {0x2C7B, 0x2C7B}, {0x2C7E, 0x2C7F}, {0xA730, 0xA731},
    {0xA776, 0xA776}, {0xA78D, 0xA7BF},
};
// The phonetic-extension blocks serve Latin-based transcription, so their
// Greek and Cyrillic small capitals count as letters too.
const UnitRange kLettersOfAnyScript[] = {{0x1D00, 0x1DBF}};
// Symbols that read as letters: ℃ ℉ (upper case); ° º ˚ µ μ (lower case).
const UnitRange kExtraUpperLetters[] = {{0x2103, 0x2103}, {0x2109, 0x2109}};
const UnitRange kExtraLowerLetters[] = {{0x00B0, 0x00B0}, {0x00BA, 0x00BA}, {0x02DA, 0x02DA},
                                        {0x00B5, 0x00B5}, {0x03BC, 0x03BC}};

// Letters of a vowel's base that are not treated as vowels: ÿ ı ẙ ẚ.
const UnitRange kNotVowels[] = {{0x00FF, 0x00FF}, {0x0131, 0x0131}, {0x1E99, 0x1E9A}};
const char kVowelLetters[] = "AEIOUY";

struct Mark {
  const char* fName;
  unsigned fKind;
};
// The marks that bits 8-10 name, by their name after WITH.
const Mark kMarks[] = {{"DIAERESIS", 1}, {"GRAVE", 2}, {"ACUTE", 3}, {"CIRCUMFLEX", 4},
                       {"CEDILLA", 5},   {"TILDE", 6}, {"RING ABOVE", 7}};

// ---- Mappings ----

// Lower-case letters left as they are although Unicode gives them an upper
// case: ÿ ı ſ ƀ ƕ ƚ ƞ ᵹ ᵽ ẛ.
const UnitRange kNoUpperCase[] = {{0x00FF, 0x00FF}, {0x0131, 0x0131}, {0x017F, 0x0180}, {0x0195, 0x0195},
                                  {0x019A, 0x019A}, {0x019E, 0x019E}, {0x1D79, 0x1D79}, {0x1D7D, 0x1D7D},
                                  {0x1E9B, 0x1E9B}};
struct Mapping {
  UChar32 fFrom;
  UChar32 fTo;
};
// º ˚ → °, μ → µ, ↄ → Ↄ.
const Mapping kExtraUpperCase[] = {{0x00BA, 0x00B0}, {0x02DA, 0x00B0}, {0x03BC, 0x00B5}, {0x2184, 0x2183}};
// Only these blocks fold accented letters to their plain letter; the later
// extensions are only upper-cased.
const UnitRange kFoldByName[] = {{0x0000, 0x0236}, {0x1E00, 0x1EFF}};

// The scanner's reduced alphabet.
const Mapping kLexFoldExtra[] = {{0x00BA, 0x00B0}, {0x02DA, 0x00B0}};
const UChar32 kLexDegree = 0x00B0;
const UChar32 kLexAccentedUpper = 0x00C0;  // À
const UChar32 kLexAccentedLower = 0x00E0;  // à
const UChar32 kLexPlainUpper = 0x00C6;     // Æ
const UChar32 kLexPlainLower = 0x00E6;     // æ
const UChar32 kLexPhonetic = 0x0250;       // ɐ

// ---- Helpers ----

bool InRanges(UChar32 c, const UnitRange* ranges, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (ranges[i].Contains(c)) return true;
  }
  return false;
}

template <size_t N>
bool In(UChar32 c, const UnitRange (&ranges)[N]) {
  return InRanges(c, ranges, N);
}

std::string NameOf(UChar32 c) {
  char name[256];
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = u_charName(c, U_UNICODE_CHAR_NAME, name, sizeof name, &status);
  return U_SUCCESS(status) ? std::string(name, (size_t)length) : std::string();
}

// A Latin letter's name split as "LATIN <case> LETTER <base>[ WITH <marks>]".
struct LetterName {
  bool fMatched = false;
  std::string fCase;   // "CAPITAL" or "SMALL"
  std::string fBase;   // "E", "AE", "EZH", "LONG S", ...
  std::string fMarks;  // what follows WITH, or empty
};

LetterName ParseLetterName(const std::string& name) {
  LetterName parsed;
  for (const char* letterCase : {"CAPITAL", "SMALL"}) {
    std::string prefix = std::string("LATIN ") + letterCase + " LETTER ";
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    std::string rest = name.substr(prefix.size());
    size_t with = rest.find(" WITH ");
    parsed.fMatched = true;
    parsed.fCase = letterCase;
    parsed.fBase = rest.substr(0, with);
    if (with != std::string::npos) parsed.fMarks = rest.substr(with + 6);
  }
  return parsed;
}

// The marks of a name, split at " AND "; a second letter (ǅ is "D WITH
// SMALL LETTER Z WITH CARON") is not a mark.
bool MarksAreMarks(const std::string& marks) { return !marks.empty() && marks.find("LETTER") == std::string::npos; }

unsigned MarkKind(const std::string& marks) {
  if (!MarksAreMarks(marks)) return 0;
  size_t start = 0;
  while (start <= marks.size()) {
    size_t end = marks.find(" AND ", start);
    std::string mark = marks.substr(start, end == std::string::npos ? std::string::npos : end - start);
    for (const Mark& m : kMarks) {
      if (mark == m.fName) return m.fKind;
    }
    if (end == std::string::npos) break;
    start = end + 5;
  }
  return 0;
}

bool IsLatinCaseLetter(UChar32 c) {
  int8_t category = u_charType(c);
  bool cased = category == U_UPPERCASE_LETTER || category == U_LOWERCASE_LETTER || category == U_TITLECASE_LETTER ||
               (category == U_OTHER_LETTER && u_hasBinaryProperty(c, UCHAR_LOWERCASE));
  if (!cased) return false;
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(c, &status) == USCRIPT_LATIN || In(c, kLettersOfAnyScript);
}

unsigned ExplicitClass(UChar32 c) {
  for (const ClassList& list : kClassLists) {
    if (InRanges(c, list.fRanges, list.fCount)) return list.fClass;
  }
  return kClassOther;
}

bool IsLetter(UChar32 c) {
  if (!IsCovered(c) || ExplicitClass(c) != kClassOther) return false;
  if (In(c, kExtraUpperLetters) || In(c, kExtraLowerLetters)) return true;
  return IsLatinCaseLetter(c) && !In(c, kNotLetters);
}

unsigned LetterClass(UChar32 c) {
  unsigned word = kClassLetter;
  if (In(c, kExtraLowerLetters) || (!In(c, kExtraUpperLetters) && u_hasBinaryProperty(c, UCHAR_LOWERCASE))) {
    word |= kFlagLower;
  }
  std::string name = NameOf(c);
  if (name.find(" WITH ") != std::string::npos) word |= kFlagDiacritic;
  LetterName parsed = ParseLetterName(name);
  if (parsed.fMatched) {
    if (parsed.fBase.size() == 1 && std::strchr(kVowelLetters, parsed.fBase[0]) != nullptr && !In(c, kNotVowels)) {
      word |= kFlagVowel;
    }
    word |= MarkKind(parsed.fMarks) << kMarkShift;
  }
  return word;
}

UChar32 UpperCase(UChar32 c, unsigned word) {
  for (const Mapping& m : kExtraUpperCase) {
    if (m.fFrom == c) return m.fTo;
  }
  if ((word & 0x1F) != kClassLetter || !(word & kFlagLower) || In(c, kNoUpperCase)) return c;
  UChar32 upper = u_toupper(c);
  return IsLetter(upper) ? upper : c;
}

// The plain letter under an accented one, found by name: "LATIN CAPITAL
// LETTER AE WITH MACRON" folds to "LATIN CAPITAL LETTER AE".
UChar32 PlainLetter(UChar32 c) {
  if (!In(c, kFoldByName)) return c;
  LetterName parsed = ParseLetterName(NameOf(c));
  if (!parsed.fMatched || !MarksAreMarks(parsed.fMarks)) return c;
  std::string plainName = "LATIN " + parsed.fCase + " LETTER " + parsed.fBase;
  UErrorCode status = U_ZERO_ERROR;
  UChar32 plain = u_charFromName(U_UNICODE_CHAR_NAME, plainName.c_str(), &status);
  return U_SUCCESS(status) && plain <= 0xFFFF ? plain : c;
}

UChar32 LexFold(UChar32 c, unsigned word) {
  for (const Mapping& m : kLexFoldExtra) {
    if (m.fFrom == c) return m.fTo;
  }
  unsigned basic = word & 0x1F;
  if (basic == kClassPhonetic) return kLexPhonetic;
  if (basic != kClassLetter || c < 0x80 || c == kLexDegree) return c;
  bool lower = (word & kFlagLower) != 0;
  if (word & kFlagDiacritic) return lower ? kLexAccentedLower : kLexAccentedUpper;
  return lower ? kLexPlainLower : kLexPlainUpper;
}

}  // namespace

bool IsCovered(UChar32 c) { return InRanges(c, kCoveredBlocks, (size_t)kCoveredBlockCount); }

UnitEntry DeriveEntry(UChar32 c) {
  UnitEntry entry = {0, c, c, c};
  if (!IsCovered(c)) return entry;
  unsigned word = IsLetter(c) ? LetterClass(c) : ExplicitClass(c);
  entry.fClass = (unsigned short)word;
  if ((word & 0x1F) == kClassLetter) {
    entry.fUpper = UpperCase(c, word);
    entry.fFold = PlainLetter(entry.fUpper);
  }
  entry.fLexFold = LexFold(c, word);
  return entry;
}
