// Embedded commands: the text between the opening and the closing delimiter,
// one or more commands separated by ";".

#include <cstring>

#include "SLLexerImpl.h"
#include "SLToken.h"

namespace {

// Packs four characters into one word, first character in the top byte: "rate" gives 0x72617465.
// The array type admits only four-letter literals, and constexpr lets the result serve as a case
// label. Case counts: command names are compared in lower case, keywords in upper case.
constexpr unsigned int Code(const char (&name)[5]) {
  return ((unsigned)(unsigned char)name[0] << 24) | ((unsigned)(unsigned char)name[1] << 16) |
         ((unsigned)(unsigned char)name[2] << 8) | (unsigned)(unsigned char)name[3];
}

bool IsAsciiLetter(unsigned short c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(unsigned short c) { return c >= '0' && c <= '9'; }
unsigned short Lower(unsigned short c) { return (c >= 'A' && c <= 'Z') ? (unsigned short)(c + 32) : c; }
unsigned short Upper(unsigned short c) { return (c >= 'a' && c <= 'z') ? (unsigned short)(c - 32) : c; }

int HexValue(unsigned short c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Leaves out line ends, which IsCommandSpace adds. ToBICommand and ScanDelimiter rely on this:
// neither looks past a line end for its argument.
bool IsBlank(unsigned short c) { return c == ' ' || c == '\t' || c == 0x00A0 || c == 0x202F; }
bool IsCommandSpace(unsigned short c) { return IsBlank(c) || c == '\n' || c == '\r'; }

// The kind becomes the top byte of the "tobi" token's parameter.
struct ToBILabel {
  const char* label;
  unsigned int kind;
};

// Longer labels first, so that a label is never taken for its own beginning.
const ToBILabel sToBILabels[] = {
    {"L+H*", 8}, {"L*+H", 9}, {"H+L*", 11}, {"H+!H", 12}, {"L-", 1}, {"H-", 3}, {"L%", 5},
    {"H%", 6},   {"L*", 7},   {"H*", 10},   {"-", 4},
};

bool IsToBIChar(unsigned short c) {
  switch (Upper(c)) {
    case 'L': case 'H': case '+': case '*': case '!': case '%': case '-': return true;
    default: return false;
  }
}

}  // namespace

void SLLexerImpl::SkipSpaces() {
  while (IsCommandSpace(Peek())) ++fCursor;
}

// Consumes nothing. A zero first unit means that there is no closing delimiter, so nothing
// matches; a zero second unit means that the delimiter is one unit long.
bool SLLexerImpl::AtClosingDelim() {
  const unsigned short first = fDelimCopy[2];
  const unsigned short second = fDelimCopy[3];
  if (!first || Peek() != first) return false;
  return !second || PeekNext() == second;
}

SLToken* SLLexerImpl::NextCommandToken() {
  fDelim = sNoDelim;  // nothing inside a command opens another one
  for (;;) {
    fTokenStart = fCursor;
    SkipSpaces();
    if (AtClosingDelim()) return EndCommand();
    // An opening delimiter without a closing one: the rest of the text is the command.
    if (Peek() == 0) return nullptr;
    // Commands that only change state, and malformed ones, give null; the loop then goes on with
    // the next command.
    if (SLToken* token = ParseCommand()) return token;
  }
}

// Call only when AtClosingDelim holds. The delimiter's length has to be read before fDelimCopy is
// overwritten with the pair for the text that follows.
SLToken* SLLexerImpl::EndCommand() {
  fCursor += fDelimCopy[3] ? 2 : 1;
  fBehavior = fRestoreBehavior;
  SLToken* token = nullptr;
  // XOR leaves the bits that changed, and values below 0x10 are the input mode alone. Going from 0
  // to 0x10 makes a token, from text (0) to phonemes (2) makes none. fBehavior must be set first,
  // because the token carries it.
  if ((fBehavior ^ fCommandBehavior) >= 0x10) token = CreateBehaviorToken();
  // BeginCommand filled fNextDelim with the current pairs, so this changes something only after a
  // "dlim" command.
  std::memcpy(fDelimCopy, fNextDelim, sizeof fDelimCopy);
  fDelim = fDelimCopy[0] ? fDelimCopy : sNoDelim;
  fTokenStart = fCursor;
  Refill(22);  // marks the next opening delimiter
  return token;
}

// Steps past the next ";" and returns true, or stops in front of the closing delimiter or at the
// end of the text and returns false. Unless quiet, the first unit that is not white space is
// reported, and only that one.
bool SLLexerImpl::SkipToNextCommand(bool quiet) {
  bool reported = quiet;
  for (;;) {
    // Moving the token start along lets the buffer be refilled however much is skipped.
    fTokenStart = fCursor;
    const unsigned short c = Peek();
    if (c == 0 || AtClosingDelim()) return false;
    ++fCursor;
    if (c == ';') return true;
    if (IsCommandSpace(c)) continue;
    if (!reported) {
      // The unit has already been stepped over, as Error reports the position just before the
      // cursor.
      Error();
      reported = true;
    }
  }
}

// Reads a four-letter keyword in either case; *code gets it in upper case.
bool SLLexerImpl::ScanKeyword(unsigned int* code) {
  SkipSpaces();
  unsigned int packed = 0;
  for (int i = 0; i < 4; ++i) {
    const unsigned short c = Peek();
    if (!IsAsciiLetter(c)) return false;
    packed = packed << 8 | Upper(c);
    ++fCursor;
  }
  // A fifth letter makes the keyword invalid: "NORMAL" is not taken for "NORM". *code stays
  // untouched on failure.
  if (IsAsciiLetter(Peek())) return false;
  *code = packed;
  return true;
}

// Reads a decimal number as 16.16 fixed point: "1.5" gives (1 << 16) + (5 << 16) / 10 = 0x18000.
// On failure neither output is written, but the cursor may have moved.
bool SLLexerImpl::ScanFixed(unsigned int* value, unsigned int* code, bool signAllowed) {
  SkipSpaces();
  bool sign = false;
  bool negative = false;
  const unsigned short first = Peek();
  if (first == '+' || first == '-') {
    if (!signAllowed) return false;
    const unsigned short next = PeekNext();
    if (!IsDigit(next) && next != '.') return false;
    sign = true;
    negative = first == '-';
    ++fCursor;
  }
  unsigned int whole = 0;
  bool digits = false;
  while (IsDigit(Peek())) {
    whole = whole * 10u + (unsigned)(*fCursor - '0');  // wraps, as 16.16 numbers do
    digits = true;
    ++fCursor;
  }
  unsigned long long numerator = 0, denominator = 1;
  // A point without a digit after it is left unread, so "5." reads as 5.
  if (Peek() == '.' && IsDigit(PeekNext())) {
    ++fCursor;
    while (IsDigit(Peek())) {
      // Twelve decimals count and later ones are only stepped over. This keeps numerator << 16
      // within 64 bits.
      if (denominator < 1000000000000ull) {
        numerator = numerator * 10 + (unsigned)(*fCursor - '0');
        denominator *= 10;
      }
      digits = true;
      ++fCursor;
    }
  }
  if (!digits) return false;
  unsigned int fixed = (whole << 16) + (unsigned int)((numerator << 16) / denominator);
  // Two's complement negation: "-1.5" becomes 0xFFFE8000.
  if (negative) fixed = 0u - fixed;
  *value = fixed;
  // A plus sign counts too: "rate +10" yields the code "ratr", while "rate 10" keeps "rate".
  if (sign && code) *code = (*code & 0xFFFFFF00u) | 'r';  // the relative form of the command
  return true;
}

// Accepts one to four quoted characters, a decimal or 0x number with an optional plus sign, or,
// where allowed, a bare code. Quoted characters are packed towards the low end: 'ab' gives 0x6162.
bool SLLexerImpl::ScanWhole(unsigned int* value, bool bareCodeAllowed) {
  SkipSpaces();
  unsigned short c = Peek();
  if (c == '\'') {
    ++fCursor;
    unsigned int packed = 0;
    int count = 0;
    while ((c = Peek()) != '\'') {
      if (c == 0 || count == 4) return false;
      packed = packed << 8 | (c & 0xFFu);
      ++count;
      ++fCursor;
    }
    ++fCursor;
    if (count == 0) return false;
    *value = packed;
    return true;
  }
  if (c == '+' && IsDigit(PeekNext())) {
    ++fCursor;
    c = Peek();
  }
  // Digits win over a bare code: "12ab" reads as 12 and leaves "ab". Numbers too large for 32 bits
  // wrap.
  if (IsDigit(c)) {
    unsigned int number = 0;
    if (c == '0' && (PeekNext() == 'x' || PeekNext() == 'X')) {
      fCursor += 2;
      if (HexValue(Peek()) < 0) return false;
      for (int h; (h = HexValue(Peek())) >= 0; ++fCursor) number = number << 4 | (unsigned)h;
    } else {
      for (; IsDigit(Peek()); ++fCursor) number = number * 10u + (unsigned)(*fCursor - '0');
    }
    *value = number;
    return true;
  }
  if (!bareCodeAllowed || c == 0 || c == '-') return false;
  // A bare code is the next four units, whatever they are.
  unsigned int packed = 0;
  for (int i = 0; i < 4; ++i) {
    c = Peek();
    if (c == 0) return false;
    packed = packed << 8 | (c & 0xFFu);
    ++fCursor;
  }
  *value = packed;
  return true;
}

// Looks only at the units between the two pointers and never refills, so the caller must have
// loaded enough text. The result points into the buffer and is stale after a refill.
unsigned short const* SLLexerImpl::SpaceDelimitedToken(unsigned short* from, unsigned short* to,
                                                       unsigned int* length) {
  while (from < to && IsBlank(*from)) ++from;
  unsigned short* end = from;
  while (end < to && *end && !IsCommandSpace(*end)) ++end;
  if (length) *length = (unsigned int)(end - from);
  return from;
}

// One delimiter of "dlim": one or two units up to white space. A delimiter
// written right before the closing one ends there.
bool SLLexerImpl::ScanDelimiter(unsigned short* pair) {
  while (IsBlank(Peek())) ++fCursor;
  if (fLimit - fCursor < 8) Refill(8);
  unsigned int length = 0;
  unsigned short const* start = SpaceDelimitedToken(fCursor, fLimit, &length);
  const unsigned short close1 = fDelimCopy[2], close2 = fDelimCopy[3];
  // Cuts the word where the current closing delimiter begins. With "]]" closing, "}}]]" matches at
  // i = 2 and leaves "}}". Starting at 1 keeps at least one unit.
  for (unsigned int i = 1; i < length && close1; ++i) {
    if (start[i] == close1 && (!close2 || (i + 1 < length && start[i + 1] == close2))) {
      length = i;
      break;
    }
  }
  // U+0010 is refused because the scanner uses it in the buffer to mark an opening delimiter.
  if (length < 1 || length > 2 || start[0] == 0x0010) return false;
  pair[0] = start[0];
  pair[1] = length == 2 ? start[1] : 0;
  fCursor = const_cast<unsigned short*>(start) + length;
  return true;
}

SLToken* SLLexerImpl::SimpleCommand(unsigned int code, CmdArg kind) {
  unsigned int value = 0;
  bool ok;
  switch (kind) {
    case kArgWhole: ok = ScanWhole(&value, false); break;
    case kArgWholeOrCode: ok = ScanWhole(&value, true); break;
    case kArgSignedFixed: ok = ScanFixed(&value, &code, true); break;
    default: ok = ScanFixed(&value, &code, false); break;
  }
  // Null tells ParseCommand that the argument was malformed. ScanFixed may have changed the code
  // to its relative form.
  return ok ? CommandToken(code, value) : nullptr;
}

SLToken* SLLexerImpl::ToBICommand(unsigned int kind) {
  unsigned int value = 0;
  const unsigned short c = Peek();
  if (IsDigit(c) || c == '.' || IsBlank(c)) {
    // Kept as a place in the text, since scanning may refill and move the buffer.
    const long before = Position(fCursor);
    if (!ScanFixed(&value, nullptr, false)) {
      fCursor = AtPosition(before);  // no value: the label stands alone
      value = 0;
    }
  }
  // The value shares the word with the kind and has 24 bits, so it stops just below 256.0. "H*
  // 1.5" gives 10 << 24 | 0x18000 = 0x0A018000.
  if (value > 0xFFFFFFu) value = 0xFFFFFFu;
  return CommandToken(Code("tobi"), kind << 24 | value);
}

// "xtnd" commands: false when the arguments are malformed; *token gets the
// command token of those that make one.
bool SLLexerImpl::ExtendedCommand(SLToken** token) {
  *token = nullptr;
  unsigned int group = 0;
  if (!ScanKeyword(&group)) return false;
  unsigned int which = 0;
  if (group == Code("MEOW")) {
    if (!ScanKeyword(&which)) return false;
    unsigned int code = which == Code("FORC") ? Code("mfor")
                        : which == Code("OVER") ? Code("movr")
                        : which == Code("VETO") ? Code("mvet") : 0;
    unsigned int fixed = 0, whole = 0;
    if (!code || !ScanFixed(&fixed, nullptr, false) || !ScanWhole(&whole, false)) return false;
    // The low half holds the second number, bits 16 to 30 the whole part of the first, and bit 31
    // tells that the first had a fraction. "1.5 3" gives 0x80010003.
    unsigned int param = ((fixed >> 16) & 0x7FFFu) << 16 | (whole & 0xFFFFu);
    if (fixed & 0xFFFFu) param |= 0x80000000u;
    *token = CommandToken(code, param);
    return true;
  }
  if (group != Code("VORX")) return false;
  unsigned int topic = 0;
  if (!ScanKeyword(&topic)) return false;
  if (topic == Code("TOBI")) {
    SkipSpaces();
    char label[6] = {};
    int n = 0;
    // Reads one character more than the longest label, so that an overlong label fails to match;
    // the sixth array element stays zero as terminator.
    while (n < 5 && IsToBIChar(Peek())) {
      label[n++] = (char)Upper(*fCursor);
      ++fCursor;
    }
    for (ToBILabel const& l : sToBILabels) {
      if (std::strcmp(l.label, label) != 0) continue;
      *token = ToBICommand(l.kind);
      return true;
    }
    return false;
  }
  unsigned int bit = topic == Code("ABBR") ? (unsigned)kSLBehaviorSpellAbbrev
                     : topic == Code("ROMN") ? (unsigned)kSLBehaviorSpellRoman
                     : topic == Code("TIME") ? (unsigned)kSLBehaviorTimeAsNumber : 0u;
  unsigned int setting = 0;
  if (!bit || !ScanKeyword(&setting)) return false;
  const unsigned int on = topic == Code("TIME") ? Code("NMBR") : Code("SPLL");
  // Changes go to fRestoreBehavior, because fBehavior holds command mode until EndCommand puts the
  // new word in force.
  if (setting == on) fRestoreBehavior |= bit;
  else if (setting == Code("NORM")) fRestoreBehavior &= ~bit;
  else return false;
  return true;
}

// A command token that leaves a pending emphasis to the next word.
SLToken* SLLexerImpl::CommandToken(unsigned int code, unsigned int param) {
  const unsigned char emphasis = fPendingEmphasis;
  fPendingEmphasis = 0;
  SLToken* token = CreateCommandToken(code, param);
  fPendingEmphasis = emphasis;
  return token;
}

// One command, from its name through the ";" or up to the closing delimiter
// after it. Returns its token, if it makes one.
SLToken* SLLexerImpl::ParseCommand() {
  fTokenStart = fCursor;
  unsigned int name = 0;
  int letters = 0;
  while (letters < 4 && IsAsciiLetter(Peek())) {
    name = name << 8 | Lower(*fCursor);
    ++fCursor;
    ++letters;
  }
  if (letters < 4 || IsAsciiLetter(Peek())) {
    if (letters == 0) ++fCursor;  // the unit that starts no name
    Error();
    SkipToNextCommand(true);
    return nullptr;
  }

  SLToken* token = nullptr;
  bool ok = true;
  unsigned int word = 0;
  switch (name) {
    case Code("char"):
    case Code("nmbr"): {
      const unsigned int bit = name == Code("char") ? kSLBehaviorLiteral : kSLBehaviorDigits;
      ok = ScanKeyword(&word) && (word == Code("LTRL") || word == Code("NORM"));
      if (ok) fRestoreBehavior = word == Code("LTRL") ? (fRestoreBehavior | bit) : (fRestoreBehavior & ~bit);
      break;
    }
    case Code("cmnt"):
      // A comment runs to the closing delimiter, through any ";" in it.
      while (Peek() != 0 && !AtClosingDelim()) {
        ++fCursor;
        fTokenStart = fCursor;
      }
      return nullptr;
    case Code("ctxt"):
      ok = ScanKeyword(&word) && (word == Code("WORD") || word == Code("TEXT") || word == Code("NORM") ||
                                  word == Code("WSKP") || word == Code("TSKP"));
      if (ok) token = CommandToken(name, word);
      break;
    case Code("dlim"): {
      unsigned short next[4] = {};
      // Both pairs are read into a local copy, so a malformed second one leaves the delimiters as
      // they were.
      ok = ScanDelimiter(next) && ScanDelimiter(next + 2);
      if (ok) std::memcpy(fNextDelim, next, sizeof fNextDelim);
      break;
    }
    case Code("emph"): {
      SkipSpaces();
      const unsigned short sign = Peek();
      ok = sign == '+' || sign == '-';
      if (ok) {
        // Makes no token; the mark stays pending across later command tokens, which CommandToken
        // shields from it.
        fPendingEmphasis = sign == '+' ? 1 : 4;
        ++fCursor;
      }
      break;
    }
    case Code("inpt"): {
      ok = ScanKeyword(&word);
      // 0xFF lies outside the four mode bits and so marks an unknown keyword. Only those bits are
      // replaced: 0x10 with TUNE becomes 0x13, still literal.
      const unsigned int mode = word == Code("TEXT") ? kSLBehaviorText
                                : word == Code("PHON") ? kSLBehaviorPhonemes
                                : word == Code("TUNE") ? kSLBehaviorTune
                                : word == Code("SONG") ? kSLBehaviorSong : 0xFFu;
      ok = ok && mode != 0xFFu;
      if (ok) fRestoreBehavior = (fRestoreBehavior & ~(unsigned)kSLBehaviorModeMask) | mode;
      break;
    }
    case Code("pbas"): case Code("pmod"): case Code("rate"): case Code("volm"):
      token = SimpleCommand(name, kArgSignedFixed);
      ok = token != nullptr;
      break;
    case Code("rset"): case Code("slnc"):
      token = SimpleCommand(name, kArgWhole);
      ok = token != nullptr;
      break;
    case Code("sync"): case Code("vers"):
      token = SimpleCommand(name, kArgWholeOrCode);
      ok = token != nullptr;
      break;
    case Code("xtnd"):
      ok = ExtendedCommand(&token);
      break;
    default:
      Error();
      SkipToNextCommand(true);
      return nullptr;
  }
  if (!ok) {
    // Report at the unit that does not fit, then go on after the next ";".
    const unsigned short c = Peek();
    // A ";" or closing delimiter stays unread, so that the skip below ends there and does not
    // swallow the next command.
    if (c != 0 && c != ';' && !AtClosingDelim()) ++fCursor;
    Error();
    SkipToNextCommand(true);
    return nullptr;
  }
  // Leftover text is reported but does not cancel the command: "rate 180 x;" gives one error and
  // still its token.
  SkipToNextCommand(false);
  return token;
}
