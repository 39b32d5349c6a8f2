// Character references of HTML left in plain text (&amp;, &lt;, &nbsp;,
// &#39;, &#x2019;): the scanner cuts one into the ampersand, the name or
// number and the semicolon; here they become the character they stand for,
// as a token of the kind the scanner gives that character.
#include "SLChar.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"

using namespace SLTokenTests;

namespace {

// A named reference, the character and the scanner's kind of token for it.
// The kind kSpace marks a space: the reference leaves nothing to read.
constexpr unsigned char kSpace = 0xFF;
struct NamedReference {
  const char* fName;
  unsigned short fChar;
  unsigned char fType;
};
constexpr NamedReference kNamedReferences[] = {
    {"amp", '&', SLToken::kPunct},         {"lt", '<', SLToken::kLTRL},           {"gt", '>', SLToken::kLTRL},
    {"quot", '"', SLToken::kQuote},        {"apos", '\'', SLToken::kQuote},       {"nbsp", 0x00A0, kSpace},
    {"lsquo", 0x2018, SLToken::kQuote},    {"rsquo", 0x2019, SLToken::kQuote},    {"ldquo", 0x201C, SLToken::kQuote},
    {"rdquo", 0x201D, SLToken::kQuote},    {"ndash", 0x2013, SLToken::kPunct},    {"mdash", 0x2014, SLToken::kPunct},
    {"hellip", 0x2026, SLToken::kPunct},   {"copy", 0x00A9, SLToken::kLTRL},      {"reg", 0x00AE, SLToken::kLTRL},
    {"trade", 0x2122, SLToken::kLTRL},     {"deg", 0x00B0, SLToken::kLTRL},       {"euro", 0x20AC, SLToken::kPunct},
    {"pound", 0x00A3, SLToken::kPunct},    {"cent", 0x00A2, SLToken::kLTRL},      {"yen", 0x00A5, SLToken::kPunct},
    {"times", 0x00D7, SLToken::kLTRL},     {"frac12", 0x00BD, SLToken::kFraction}, {"frac14", 0x00BC, SLToken::kFraction},
    {"frac34", 0x00BE, SLToken::kFraction}};

// The highest character a numeric reference may name here: one UTF-16 unit.
constexpr unsigned long kLastCharacter = 0xFFFF;

bool IsSemicolon(const SLToken* t) { return t->fType == SLToken::kPunct && t->TextLength() == 1 && First(t) == ';'; }

// The kind of token for a character named by its number: that of its named
// reference, else a letter's, a digit's or a literal's.
unsigned char KindOf(unsigned short c) {
  for (const NamedReference& r : kNamedReferences)
    if (r.fChar == c) return r.fType;
  if (SLChar::IsSpace(c)) return kSpace;
  if (SLChar::IsLetter(c)) return SLToken::kAlpha;
  if (SLChar::IsDigit(c)) return SLToken::kNumeric;
  return SLToken::kLTRL;
}

// The value of the digits of t from `from` on in `base`; false when t has
// another character or the value is no character.
bool ReadCharacterNumber(const SLToken* t, long from, unsigned base, unsigned short* c) {
  unsigned long value = 0;
  if (from >= t->TextLength()) return false;
  for (long i = from; i < t->TextLength(); ++i) {
    const unsigned short d = t->Char(i);
    unsigned digit = 0;
    if (d >= '0' && d <= '9') digit = d - '0';
    else if (base == 16 && (d | 0x20) >= 'a' && (d | 0x20) <= 'f') digit = (d | 0x20) - 'a' + 10u;
    else return false;
    value = value * base + digit;
    if (value > kLastCharacter) return false;
  }
  if (value == 0 || (value >= 0xD800 && value < 0xE000)) return false;
  *c = (unsigned short)value;
  return true;
}

// The character a name of letters and digits stands for, named as
// letters or as #39 (its number) after the number sign.
bool ReadName(const SLToken* name, bool numbered, unsigned short* c, unsigned char* type) {
  if (numbered) {
    const bool hex = name->TextLength() > 1 && (First(name) | 0x20) == 'x';
    if (!ReadCharacterNumber(name, hex ? 1 : 0, hex ? 16 : 10, c)) return false;
    *type = KindOf(*c);
    return true;
  }
  for (const NamedReference& r : kNamedReferences) {
    long i = 0;
    for (; r.fName[i] != 0 && i < name->TextLength() && name->Char(i) == (unsigned short)r.fName[i]; ++i) {
    }
    if (r.fName[i] == 0 && i == name->TextLength()) {
      *c = r.fChar;
      *type = r.fType;
      return true;
    }
  }
  return false;
}

}  // namespace

bool SLPostLexerImpl::ReadCharacterReference(const SLToken* amp, unsigned long at, CharacterReference* out) {
  if (amp->fType != SLToken::kPunct || amp->TextLength() != 1 || First(amp) != '&') return false;
  SLToken* name = Peek(at);
  if (!Glued(amp, name)) return false;
  const bool numbered = name->fType == SLToken::kPunct && name->TextLength() == 1 && First(name) == '#';
  unsigned long tokens = 1;
  if (numbered) {
    SLToken* number = Peek(at + 1);
    if (!Glued(name, number)) return false;
    name = number;
    ++tokens;
  }
  if (name->fType != SLToken::kAlpha && name->fType != SLToken::kNumeric && name->fType != SLToken::kAlphaNum)
    return false;
  SLToken* semicolon = Peek(at + tokens);
  if (!Glued(name, semicolon) || !IsSemicolon(semicolon)) return false;
  if (!ReadName(name, numbered, &out->fChar, &out->fType)) return false;
  out->fSpace = out->fType == kSpace;
  out->fTokens = tokens + 1;
  out->fEnd = semicolon->fLocation + semicolon->fLength;
  out->fWhiteSpaceAfter = semicolon->fFlags & SLToken::kWhiteSpaceAfter;
  return true;
}
