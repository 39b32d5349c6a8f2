/*
 * Turns phoneme notation into phoneme codes, and part-of-speech and tag names into their codes, by
 * searching constant tables. The parser keeps no state: each call looks only at the text or name
 * it is given, and the scanner moves its own cursor by the unit count returned. The scanner then
 * asks whether the code is a word marker, which decides where one word ends and the next starts.
 */
#include "SLPhonemeParser.h"

#include <cstdio>
#include <cstring>

#include "SLLocale.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLTag.h"

SLPhonemeParser* SLPhonemeParser::Create(ObLocale locale) {
  if (locale && SLIsEnglishLocale(locale)) return SLCreatePhonemeParserEng();
  std::fputs("SLPhonemeParser::Create unable to handle this locale.\n", stderr);
  return nullptr;
}

SLPhonemeParser::~SLPhonemeParser() {}

bool SLPhonemeParser::IsWordMarker(unsigned char code) { return code == SLPhonEng::kWord; }

unsigned char SLPhonemeParser::DefaultWordMarker() { return SLPhonEng::kWord; }

unsigned short SLPhonemeParser::FindTag(char const* name) {
  if (!name || !*name) return 0;
  // Tag codes start at kFirst but the name table starts at 0, hence the subtraction.
  for (unsigned short tag = SLTag::kFirst; tag <= SLTag::kLast; ++tag)
    if (std::strcmp(SLTag::sName[tag - SLTag::kFirst], name) == 0) return tag;
  return 0;
}

SLPhonemeParser* SLCreatePhonemeParserEng() { return new SLPhonemeParserEng(); }

// The whole 16-bit unit is tested before it is narrowed. Cast first, 0x0161 would become 0x61 and
// pass as 'a'.
char SLPhonemeParserEng::WordPhoneme(unsigned short unit) {
  if ((unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z')) return (char)unit;
  switch (unit) {
    case '%': case '+': case '/': case '1': case '2': case '<': case '=': case '>':
    case '@': case '\\': case '_': case '~':
      return (char)unit;
    default:
      return 0;
  }
}

// A symbol of one unit wins over a pair: the second unit is tried only when the first alone is not
// in the table. On a return of 0, *code is left as it was.
unsigned long SLPhonemeParserEng::IsPhoneme(unsigned short* text, unsigned char* code) {
  if (!text) return 0;
  const char first = WordPhoneme(text[0]);
  if (!first) return 0;  // the second unit is not looked at, it may be past the text
  unsigned char found = SLPhonEng::Find(first, 0);
  if (found != SLPhonEng::kNone) {
    if (code) *code = found;
    return 1;
  }
  const char second = WordPhoneme(text[1]);
  if (!second) return 0;
  found = SLPhonEng::Find(first, second);
  if (found == SLPhonEng::kNone) return 0;
  if (code) *code = found;
  return 2;
}

bool SLPhonemeParserEng::IsTunePhoneme(unsigned short* text, unsigned char* code) {
  if (!text) return false;
  switch (text[0]) {
    case '!': case ',': case '.': case ':': case '?': break;
    default: return false;
  }
  const unsigned char found = SLPhonEng::Find((char)text[0], 0);
  if (found == SLPhonEng::kNone) return false;
  if (code) *code = found;
  return true;
}

// A marker left out here would be added to the current word as a phoneme instead of starting a new
// one.
bool SLPhonemeParserEng::IsWordMarker(unsigned char code) {
  return code == SLPhonEng::kWord || code == SLPhonEng::kEmphWord || code == SLPhonEng::kFuncWord;
}

unsigned char SLPhonemeParserEng::DefaultWordMarker() { return SLPhonEng::kFuncWord; }

// This is a mask of several classes; a part of speech named in a tune's "w" attribute replaces it
// with a single bit.
unsigned int SLPhonemeParserEng::PhoneticPOS() {
  return SLPOSEng::kNounMask | SLPOSEng::kVerbMask | SLPOSEng::kAdjMask | SLPOSEng::kAdvMask;
}

unsigned char SLPhonemeParserEng::FindPOS(char const* name) {
  if (!name || !*name) return 255;
  // Codes without a name have a null entry, which strcmp must not be given.
  for (unsigned code = 0; code < SLPOSEng::kCount; ++code)
    if (SLPOSEng::sName[code] && std::strcmp(SLPOSEng::sName[code], name) == 0) return (unsigned char)code;
  return 255;
}

unsigned short SLPhonemeParserEng::FindTag(char const* name) {
  // The shared tags are searched first, so a name in both tables gets the shared code.
  if (unsigned short tag = SLPhonemeParser::FindTag(name)) return tag;
  if (!name || !*name) return 0;
  for (unsigned short tag = SLTagEng::kFirst; tag <= SLTagEng::kLast; ++tag)
    if (std::strcmp(SLTagEng::sName[tag - SLTagEng::kFirst], name) == 0) return tag;
  return 0;
}
