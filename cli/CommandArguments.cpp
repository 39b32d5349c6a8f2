#include "CommandArguments.h"

#include <cstdio>
#include <cstring>

#include "ObString.h"
#include "SLLexer.h"

namespace {

// The bits of the options word that mean something: raw tokens echoed,
// spelled alternatives, readings chosen in context.
const unsigned int kDefinedOptions = kSLLexerEchoRaw | kSLLexerSpelledAlternative | 0x4;
// The bits of the behaviour word that mean something, and its highest input mode.
const unsigned int kDefinedBehavior = kSLBehaviorModeMask | kSLBehaviorLiteral | kSLBehaviorDigits |
                                      kSLBehaviorTimeAsNumber | kSLBehaviorSpellRoman |
                                      kSLBehaviorSpellAbbrev;
const unsigned int kLastMode = kSLBehaviorSong;

int DigitValue(char c, unsigned base) {
  int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
  return value >= 0 && (unsigned)value < base ? value : -1;
}

// Up to two UTF-16 units of a UTF-8 argument; false for an empty or longer one.
bool ParseDelimiter(const char* text, unsigned short* pair) {
  ObString s = ObStringCreateWithCString(text);
  const long length = s ? ObStringGetLength(s) : 0;
  const bool ok = length >= 1 && length <= 2;
  if (ok) {
    pair[0] = pair[1] = 0;
    ObStringGetCharacters(s, ObRangeMake(0, length), pair);
  }
  ObRelease(s);
  return ok && pair[0] != 0 && pair[0] != 0x0010;
}

std::string Hex(unsigned int value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

// The word of --options or --behavior; false with a message when it is no
// number or sets a bit that means nothing.
bool ParseWord(const std::string& name, const char* text, unsigned int& word, std::string& error) {
  if (!text || !ParseCommandNumber(text, word)) {
    error = name + " needs a number (decimal, or hexadecimal after 0x)";
    return false;
  }
  const bool behavior = name == "--behavior";
  const unsigned int undefined = word & ~(behavior ? kDefinedBehavior : kDefinedOptions);
  const unsigned int mode = word & kSLBehaviorModeMask;
  if (undefined) {
    error = name + " " + text + ": undefined bits " + Hex(undefined);
    return false;
  }
  if (behavior && mode > kLastMode) {
    error = name + " " + text + ": no input mode " + std::to_string(mode);
    return false;
  }
  return true;
}

}  // namespace

bool ParseCommandNumber(const char* text, unsigned int& value) {
  if (!text || !*text) return false;
  unsigned base = 10;
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text += 2;
    if (!*text) return false;
  }
  unsigned long long n = 0;
  for (; *text; ++text) {
    const int digit = DigitValue(*text, base);
    if (digit < 0) return false;
    n = n * base + (unsigned)digit;
    if (n > 0xFFFFFFFFull) return false;
  }
  value = (unsigned int)n;
  return true;
}

void PrintUsage(FILE* out) {
  std::fputs(
      "usage: tolvane [OPTIONS] [TEXT...]\n"
      "Reads TEXT, or standard input when no TEXT is given (a TEXT of - stands for\n"
      "standard input), as UTF-8 and prints one line per token.\n"
      "  --json              one JSON object per token\n"
      "  --options N         options word of the pipeline (1 echo raw tokens, 2 spelled alternatives,\n"
      "                      4 readings chosen in context)\n"
      "  --behavior N        initial behaviour word of the scanner (modes 0-4, bits 0x10-0x100)\n"
      "  --delim OPEN CLOSE  delimiters of embedded commands (one or two characters each)\n"
      "  --help              this text\n"
      "Numbers are decimal, or hexadecimal after 0x.\n",
      out);
}

bool ParseCommandArguments(int argc, char** argv, CommandArguments& arguments, std::string& error) {
  bool endOfOptions = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (endOfOptions || arg[0] != '-' || arg[1] == 0) {
      arguments.fText.push_back(arg);
    } else if (std::strcmp(arg, "--") == 0) {
      endOfOptions = true;
    } else if (std::strcmp(arg, "--json") == 0) {
      arguments.fJson = true;
    } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      arguments.fHelp = true;
    } else if (std::strcmp(arg, "--options") == 0 || std::strcmp(arg, "--behavior") == 0) {
      unsigned int& word = arg[2] == 'o' ? arguments.fOptions : arguments.fBehavior;
      if (!ParseWord(arg, i + 1 < argc ? argv[i + 1] : nullptr, word, error)) return false;
      ++i;
    } else if (std::strcmp(arg, "--delim") == 0) {
      if (i + 2 >= argc || !ParseDelimiter(argv[i + 1], arguments.fDelim) ||
          !ParseDelimiter(argv[i + 2], arguments.fDelim + 2)) {
        error = "--delim needs an opening and a closing delimiter of one or two characters";
        return false;
      }
      arguments.fHaveDelim = true;
      i += 2;
    } else {
      error = std::string("unknown option ") + arg;
      return false;
    }
  }
  return true;
}
