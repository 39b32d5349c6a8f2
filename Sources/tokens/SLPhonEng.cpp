/*
 * Keeps what is known of each English phoneme in parallel tables indexed by its code, and turns
 * typed phoneme notation back into codes. The tables must follow the order of the Code enum, since
 * nothing but the position ties an entry to its phoneme. Find works the other way round, through
 * two short lists of its own that are searched in order, so a new spelling has to be added there
 * as well as to sText.
 */
#include "SLPhonEng.h"

// Indexed by phoneme code. The texts are the spellings of phoneme input.
const char* const SLPhonEng::sName[kCount] = {
    "SIL", "Stress1", "Word", "IY", "IH", "EH", "AE", "AA",
    "AH", "AO", "UH", "AX", "ER", "EY", "AY", "OY",
    "AW", "OW", "UW", "YU", "IR", "XR", "AR", "OR",
    "UR", "IX", "RX", "LX", "EL", "EN", "w", "y",
    "r", "l", "h", "m", "n", "NG", "f", "v",
    "TH", "DH", "s", "z", "SH", "ZH", "p", "b",
    "t", "d", "k", "g", "CH", "JH", "TX", "DX",
    "QX", "DD", "Stress2", "EmphStress", "Syll", "Comp", "pRise", "pFall",
    "dInc", "dDec", "Prep", "Verb", "Comma", "Colon", "Period", "Quest",
    "Exclam", "Para", "EmphWord", "FuncWord",
};

// Texts are not unique: "r" is the text of both kRX and kr, and "t" that of kTX, kDX and kt.
// Turning a code into text and back through Find can therefore give another code.
const char* const SLPhonEng::sText[kCount] = {
    "%", "1", "_", "IY", "IH", "EH", "AE", "AA",
    "UX", "AO", "UH", "AX", "AXr", "EY", "AY", "OY",
    "AW", "OW", "UW", "yUW", "IYr", "EHr", "AAr", "AOr",
    "UHr", "IX", "r", "l", "AXl", "IXn", "w", "y",
    "r", "l", "h", "m", "n", "N", "f", "v",
    "T", "D", "s", "z", "S", "Z", "p", "b",
    "t", "d", "k", "g", "C", "J", "t", "t",
    "", "D", "2", "3", "=", "-", "/", "\\",
    ">", ">", "*", "$", ",", ":", ".", "?",
    "!", "#", "+", "~",
};

// Four trailing entries beyond the inventory are 0.
const unsigned char SLPhonEng::sType[80] = {
    1, 6, 26, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6, 6, 10, 2, 66, 66,
    66, 66, 26, 26, 58, 58, 58, 58, 58, 2, 26, 26, 0, 0, 0, 0,
};

// A combination of Feature bits and further bits. For example, kp is 0x809E02 and kb is 0x809E06:
// both have kLabial, kPlosive and kConsonant, and the difference of 0x4 is kVoiced. The entries
// from kStress2 on are 0, so a feature test on those marks fails without a check of the kind.
const unsigned int SLPhonEng::sFlags[kCount] = {
    0x20, 0x0, 0x0, 0x28003D, 0x20003D, 0x20003D,
    0x20003D, 0x3D, 0x3D, 0x3D, 0x3D, 0x3D,
    0x3D, 0x68003D, 0x40003D, 0x40003D, 0x40003D, 0x40003D,
    0x40003D, 0x44013D, 0x40003D, 0x40003D, 0x40003D, 0x40003D,
    0x40003D, 0x20003D, 0x60000B6, 0x40000B6, 0x35, 0x2975,
    0x20001B6, 0xC01B6, 0x20001B6, 0x1B6, 0x22, 0x808976,
    0x802976, 0x804976, 0x8008402, 0x8008406, 0x8010402, 0x8010406,
    0x8002402, 0x8002406, 0x8020402, 0x8020406, 0x809E02, 0x809E06,
    0x803E02, 0x803E06, 0x805E02, 0x805E06, 0x1020E02, 0x1020E06,
    0x103E06, 0xC06, 0x100804, 0x11E06, 0x0, 0x0,
    0x0, 0x0, 0x0, 0x0, 0x0, 0x0,
    0x0, 0x0, 0x0, 0x0, 0x0, 0x0,
    0x0, 0x0, 0x0, 0x0,
};

// The first phone of each phoneme; sExt2 has the second, if there is one. kYU has 39 here and 12
// there, the numbers of ky and kUW, in line with its text "yUW". The tables of 80 entries can be
// read at 76 to 79, but sName, sText and sFlags end at 75.
const unsigned char SLPhonEng::sExt1[80] = {
    0, 0, 0, 6, 8, 7, 2, 11, 14, 4, 13, 5, 5, 3, 9, 17,
    16, 15, 12, 39, 6, 7, 11, 4, 13, 10, 32, 27, 5, 10, 38, 39,
    32, 27, 24, 28, 29, 30, 22, 37, 36, 21, 33, 40, 34, 41, 31, 18,
    35, 20, 26, 23, 19, 25, 35, 35, 0, 21, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// 255: the phoneme stands for one phone only.
const unsigned char SLPhonEng::sExt2[80] = {
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 32, 255, 255, 255,
    255, 255, 255, 12, 32, 32, 32, 32, 32, 255, 255, 255, 27, 29, 255, 255,
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0,
};

namespace {

// One-character marks and one-letter phones of phoneme input; 0 = none.
struct SingleSpelling {
  char fChar;
  unsigned char fCode;
};

// Where several codes share a text, the entry here decides which one input gives: 'r' is kr, 't'
// is kt, 'D' is kDH and '>' is kdDec. Case matters, as 'd' is kd.
const SingleSpelling kSingles[] = {
    {'%', SLPhonEng::kSIL},       {'1', SLPhonEng::kStress1},    {'_', SLPhonEng::kWord},
    {'2', SLPhonEng::kStress2},   {'3', SLPhonEng::kEmphStress}, {'=', SLPhonEng::kSyll},
    {'-', SLPhonEng::kComp},      {'/', SLPhonEng::kpRise},      {'\\', SLPhonEng::kpFall},
    {'>', SLPhonEng::kdDec},      {',', SLPhonEng::kComma},      {':', SLPhonEng::kColon},
    {'.', SLPhonEng::kPeriod},    {'?', SLPhonEng::kQuest},      {'!', SLPhonEng::kExclam},
    {'+', SLPhonEng::kEmphWord},  {'~', SLPhonEng::kFuncWord},
    {'C', SLPhonEng::kCH},        {'D', SLPhonEng::kDH},         {'J', SLPhonEng::kJH},
    {'N', SLPhonEng::kNG},        {'S', SLPhonEng::kSH},         {'T', SLPhonEng::kTH},
    {'Z', SLPhonEng::kZH},
    {'b', SLPhonEng::kb}, {'d', SLPhonEng::kd}, {'f', SLPhonEng::kf}, {'g', SLPhonEng::kg},
    {'h', SLPhonEng::kh}, {'k', SLPhonEng::kk}, {'l', SLPhonEng::kl}, {'m', SLPhonEng::km},
    {'n', SLPhonEng::kn}, {'p', SLPhonEng::kp}, {'r', SLPhonEng::kr}, {'s', SLPhonEng::ks},
    {'t', SLPhonEng::kt}, {'v', SLPhonEng::kv}, {'w', SLPhonEng::kw}, {'y', SLPhonEng::ky},
    {'z', SLPhonEng::kz},
};

// Two-letter vowels: first letter, second letter, code.
struct PairSpelling {
  char fFirst;
  char fSecond;
  unsigned char fCode;
};

// No first letter here occurs in kSingles, so the order of the two searches in Find cannot change
// a result. Longer texts have no entry: for "AXr" Find sees 'A' and 'X' and gives kAX, which
// leaves the 'r' over.
const PairSpelling kPairs[] = {
    {'A', 'A', SLPhonEng::kAA}, {'A', 'E', SLPhonEng::kAE}, {'A', 'O', SLPhonEng::kAO},
    {'A', 'W', SLPhonEng::kAW}, {'A', 'X', SLPhonEng::kAX}, {'A', 'Y', SLPhonEng::kAY},
    {'E', 'H', SLPhonEng::kEH}, {'E', 'Y', SLPhonEng::kEY},
    {'I', 'H', SLPhonEng::kIH}, {'I', 'Y', SLPhonEng::kIY}, {'I', 'X', SLPhonEng::kIX},
    {'O', 'W', SLPhonEng::kOW}, {'O', 'Y', SLPhonEng::kOY},
    {'U', 'H', SLPhonEng::kUH}, {'U', 'X', SLPhonEng::kAH}, {'U', 'W', SLPhonEng::kUW},
};

}  // namespace

// The result does not tell how many characters were used: two if c1 is A, E, I, O or U, otherwise
// one. Compare it with kNone and not with 0, because '%' gives kSIL, which is 0.
unsigned char SLPhonEng::Find(char c1, char c2) {
  // Drops spaces, NUL and bytes outside ASCII, whether char is signed or not.
  if (c1 < '!' || c1 > '~') return kNone;
  for (SingleSpelling const& s : kSingles)
    if (s.fChar == c1) return s.fCode;
  for (PairSpelling const& p : kPairs)
    if (p.fFirst == c1 && p.fSecond == c2) return p.fCode;
  return kNone;
}
