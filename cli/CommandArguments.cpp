/*
 * Turns the command line into a CommandArguments, or into one message for the first mistake found.
 * ParseCommandArguments settles the subcommand from the first argument, then walks the rest once,
 * handing options to ParseOption and keeping everything else, in order, as words or input parts.
 * The helpers share the index i: whichever takes a value moves i onto it, so that the loop's own
 * step goes on to the next argument. Settings are written as they are read, so after a false
 * return the arguments may be half filled. Checks on combinations wait until the whole line is
 * read.
 */
#include "CommandArguments.h"

#include <cstdio>
#include <cstring>

#include "ObString.h"
#include "SLLexer.h"

namespace {

// The bits of the options word that mean something: raw tokens echoed,
// spelled alternatives, readings chosen in context.
const unsigned int kDefinedOptions = kSLLexerEchoRaw | kSLLexerSpelledAlternative | kChooseInContext;
// The bits of the behaviour word that mean something, and its highest input mode.
const unsigned int kDefinedBehavior = kSLBehaviorModeMask | kSLBehaviorLiteral | kSLBehaviorDigits |
                                      kSLBehaviorTimeAsNumber | kSLBehaviorSpellRoman |
                                      kSLBehaviorSpellAbbrev;
const unsigned int kLastMode = kSLBehaviorSong;

// Letters get their hexadecimal value whatever the base, and the comparison with base then rejects
// them for decimal: 'a' gives 10, which passes for base 16 and becomes -1 for base 10.
int DigitValue(char c, unsigned base) {
  int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
  return value >= 0 && (unsigned)value < base ? value : -1;
}

// Up to two UTF-16 units of a UTF-8 argument; false for an empty or longer one.
bool ParseDelimiter(const char* text, unsigned short* pair) {
  ObString s = ObStringCreateWithCString(text);
  // The length counts UTF-16 units, so a character outside the basic plane uses up both places by
  // itself. A string that could not be created counts as empty.
  const long length = s ? ObStringGetLength(s) : 0;
  const bool ok = length >= 1 && length <= 2;
  if (ok) {
    // Both units are cleared first so that a one-unit delimiter leaves 0 in the second. Nothing is
    // written for a wrong length, since pair has room for two units.
    pair[0] = pair[1] = 0;
    ObStringGetCharacters(s, ObRangeMake(0, length), pair);
  }
  ObRelease(s);
  // The test of ok comes first because pair is not filled when the length is wrong. A delimiter
  // refused for its first unit has already been stored.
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
  // The number goes straight into the caller's word, before the bits are checked. A refused value
  // therefore stays there, and the caller has to give up on false.
  if (!text || !ParseCommandNumber(text, word)) {
    error = name + " needs a number (decimal, or hexadecimal after 0x)";
    return false;
  }
  const bool behavior = name == "--behavior";
  // With option bits 1, 2 and 4 defined, --options 9 leaves 8 here and the message names 0x8.
  const unsigned int undefined = word & ~(behavior ? kDefinedBehavior : kDefinedOptions);
  const unsigned int mode = word & kSLBehaviorModeMask;
  if (undefined) {
    error = name + " " + text + ": undefined bits " + Hex(undefined);
    return false;
  }
  // The mode is a number and not a set of flags, so one above kLastMode may lie inside the mode
  // mask and pass the test for undefined bits.
  if (behavior && mode > kLastMode) {
    error = name + " " + text + ": no input mode " + std::to_string(mode);
    return false;
  }
  return true;
}

}  // namespace

// value is written only on success. Each character must be a digit of the base, so a sign, a blank
// or a trailing letter fails the whole number.
bool ParseCommandNumber(const char* text, unsigned int& value) {
  if (!text || !*text) return false;
  unsigned base = 10;
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text += 2;
    // A bare 0x has no digits and is refused; without this test it would be read as 0.
    if (!*text) return false;
  }
  unsigned long long n = 0;
  for (; *text; ++text) {
    const int digit = DigitValue(*text, base);
    if (digit < 0) return false;
    n = n * base + (unsigned)digit;
    // Testing after each digit keeps n within 32 bits before the next multiplication, so the
    // 64-bit sum cannot overflow however long the text is. 4294967295 passes and 4294967296 fails.
    if (n > 0xFFFFFFFFull) return false;
  }
  value = (unsigned int)n;
  return true;
}

// The numbers, defaults and option names in this text are written out by hand. A change to the
// parser or to the constants it uses has to be repeated here.
void PrintUsage(FILE* out) {
  std::fputs(
      "usage: tolvane [OPTIONS] [TEXT...]\n"
      "       tolvane lookup [--json] [--locale NAME] WORD...\n"
      "       tolvane symbols [--json]\n"
      "       tolvane version\n"
      "\n"
      "Reads TEXT and the files of -f, in order, or standard input when neither\n"
      "is given, as UTF-8, runs it through the whole pipeline and prints the\n"
      "tokens. A TEXT of - stands for standard input; after -- every argument is\n"
      "TEXT (tolvane -- version reads the word aloud).\n"
      "\n"
      "Input:\n"
      "  -f FILE, --file FILE  read FILE (several allowed; - is standard input)\n"
      "  --delim OPEN CLOSE    delimiters of embedded commands, one or two characters\n"
      "                        each (default [[ and ]]); --delim '' turns them off\n"
      "  --options N           options word of the pipeline: 1 raw tokens too, 2 spelled\n"
      "                        alternatives, 4 readings chosen in context (default 4)\n"
      "  --no-context          readings not chosen in context (clears option 4)\n"
      "  --behavior N          initial behaviour word of the scanner: input mode 0 text,\n"
      "                        1 command, 2 phonemes, 3 tune, 4 song; 0x10 literal,\n"
      "                        0x20 digits, 0x40 times as numbers, 0x80 Roman numerals\n"
      "                        spelled, 0x100 abbreviations spelled\n"
      "  --locale NAME         locale of the rules (default en_US; only English)\n"
      "Output (a table by default: type, text, range, boundary, emphasis, first\n"
      "reading's phonemes, part of speech and tags; aligned on a terminal,\n"
      "tab-separated otherwise):\n"
      "  --json                one JSON object per token (JSON Lines)\n"
      "  --phonemes            one line per input line: each word's first reading in the\n"
      "                        phoneme-input notation, punctuation kept; read back with\n"
      "                        --behavior 2 it gives the same phonemes\n"
      "  --ipa                 the same in IPA\n"
      "  --raw                 the scanner's tokens only, before any reading\n"
      "  -h, --help            this text\n"
      "  --version             the same as tolvane version\n"
      "Subcommands:\n"
      "  lookup WORD...        every reading of each word: the main dictionary set's,\n"
      "                        then the letter-to-sound fallback's, naming the dictionary\n"
      "  symbols               the phoneme symbols with example words\n"
      "  version               library version, resource checksums, Unicode version\n"
      "\n"
      "Numbers are decimal, or hexadecimal after 0x. Exit status: 0 success, 2 bad\n"
      "arguments, 1 resources, input or output failed (with a message).\n",
      out);
}

namespace {

// Indexed by CommandArguments::Subcommand, so the order must follow that enum. The empty first
// entry stands for kRead, which has no word of its own.
const char* const kSubcommands[] = {"", "lookup", "symbols", "version"};

// The option at argv[i] takes the next argument: it must be there.
const char* OptionValue(int argc, char** argv, int& i, std::string& error) {
  // The next argument is taken whatever it looks like: -f --json names a file called --json. On
  // success i rests on the value; on failure it does not move.
  if (i + 1 >= argc) {
    error = std::string(argv[i]) + " needs a value";
    return nullptr;
  }
  return argv[++i];
}

bool SetFormat(CommandArguments& arguments, CommandArguments::Format format, const char* option,
               std::string& error) {
  // kTable doubles as "no format chosen yet". Repeating --json is therefore accepted, while --json
  // with --ipa is refused in either order.
  if (arguments.fFormat != CommandArguments::kTable && arguments.fFormat != format) {
    error = std::string(option) + " cannot be combined with another output format";
    return false;
  }
  arguments.fFormat = format;
  return true;
}

// --delim OPEN CLOSE, or --delim '' for no embedded commands.
bool ParseDelimiters(int argc, char** argv, int& i, PipelineSettings& settings, std::string& error) {
  // An empty OPEN is complete by itself and takes one argument, so in --delim '' hello the word
  // hello remains TEXT.
  if (i + 1 < argc && argv[i + 1][0] == 0) {
    ++i;
    for (unsigned short& unit : settings.fDelim) unit = 0;
    return true;
  }
  // The opening pair goes into units 0 and 1 of fDelim and the closing pair into 2 and 3. An OPEN
  // of < gives '<' and 0. An empty CLOSE fails in ParseDelimiter.
  if (i + 2 >= argc || !ParseDelimiter(argv[i + 1], settings.fDelim) ||
      !ParseDelimiter(argv[i + 2], settings.fDelim + 2)) {
    error = "--delim needs an opening and a closing delimiter of one or two characters, or ''";
    return false;
  }
  i += 2;
  return true;
}

// One option at argv[i] (moving i past its values); false with a message.
bool ParseOption(int argc, char** argv, int& i, CommandArguments& arguments, std::string& error) {
  const std::string arg = argv[i];
  // Worked out anew for each option because --version changes the subcommand midway: --version
  // --raw is refused just as --raw is after the word version.
  const bool reading = arguments.fSubcommand == CommandArguments::kRead;
  const bool listing = arguments.fSubcommand != CommandArguments::kVersion;
  if (arg == "--help" || arg == "-h") {
    arguments.fHelp = true;
  } else if (arg == "--json" && listing) {
    return SetFormat(arguments, CommandArguments::kJson, argv[i], error);
  } else if (arg == "--locale" && listing) {
    const char* value = OptionValue(argc, argv, i, error);
    if (!value) return false;
    arguments.fLocale = value;
  } else if (!reading) {
    // The order of the tests matters: options shared with lookup or symbols stand above this
    // branch, and those below it apply to reading text alone. A new shared option has to go above.
    error = "unknown option " + arg + " for tolvane " + kSubcommands[arguments.fSubcommand];
    return false;
  } else if (arg == "-f" || arg == "--file") {
    const char* value = OptionValue(argc, argv, i, error);
    if (!value) return false;
    const bool standardInput = std::strcmp(value, "-") == 0;
    arguments.fInput.push_back(
        CommandPart{standardInput ? CommandPart::kStandardInput : CommandPart::kFile, value});
  } else if (arg == "--phonemes") {
    return SetFormat(arguments, CommandArguments::kPhonemes, argv[i], error);
  } else if (arg == "--ipa") {
    return SetFormat(arguments, CommandArguments::kIPA, argv[i], error);
  } else if (arg == "--raw") {
    arguments.fRaw = true;
  } else if (arg == "--options" || arg == "--behavior") {
    unsigned int& word = arg == "--options" ? arguments.fSettings.fOptions : arguments.fSettings.fBehavior;
    // A missing value is passed as null, so it gets the same message as a malformed number.
    if (!ParseWord(arg, i + 1 < argc ? argv[i + 1] : nullptr, word, error)) return false;
    ++i;
  } else if (arg == "--no-context") {
    // Order counts here: a later --options replaces the whole word and can set the bit again.
    arguments.fSettings.fOptions &= ~kChooseInContext;
  } else if (arg == "--delim") {
    return ParseDelimiters(argc, argv, i, arguments.fSettings, error);
  } else if (arg == "--version") {
    arguments.fSubcommand = CommandArguments::kVersion;
  } else {
    error = "unknown option " + arg;
    return false;
  }
  return true;
}

}  // namespace

bool ParseCommandArguments(int argc, char** argv, CommandArguments& arguments, std::string& error) {
  int first = 1;
  // The search starts at kLookup to pass over the empty entry, which an empty first TEXT would
  // otherwise match. Only argv[1] can name a subcommand: in tolvane --json lookup the word lookup
  // is TEXT.
  for (int s = CommandArguments::kLookup; s <= CommandArguments::kVersion && argc > 1; ++s)
    if (std::strcmp(argv[1], kSubcommands[s]) == 0) {
      arguments.fSubcommand = (CommandArguments::Subcommand)s;
      first = 2;
    }
  bool endOfOptions = false;
  for (int i = first; i < argc; ++i) {
    const char* arg = argv[i];
    if (!endOfOptions && std::strcmp(arg, "--") == 0) {
      // The first -- is dropped; a second one is ordinary TEXT or a word to look up.
      endOfOptions = true;
    } else if (!endOfOptions && arg[0] == '-' && arg[1] != 0) {
      // A lone - does not come here, as it has no second character, and is handled below like any
      // other argument.
      if (!ParseOption(argc, argv, i, arguments, error)) return false;
    } else if (arguments.fSubcommand == CommandArguments::kLookup) {
      arguments.fWords.push_back(arg);
    } else if (arguments.fSubcommand != CommandArguments::kRead) {
      error = std::string("tolvane ") + kSubcommands[arguments.fSubcommand] + " takes no argument " + arg;
      return false;
    } else {
      // This test ignores endOfOptions, so - means standard input even after --.
      const bool standardInput = std::strcmp(arg, "-") == 0;
      arguments.fInput.push_back(
          CommandPart{standardInput ? CommandPart::kStandardInput : CommandPart::kText, arg});
    }
  }
  // Help skips the checks below, so tolvane lookup --help needs no word. A bad option anywhere on
  // the line has already failed by now.
  if (arguments.fHelp) return true;
  if (arguments.fSubcommand == CommandArguments::kLookup && arguments.fWords.empty()) {
    error = "tolvane lookup needs a word";
    return false;
  }
  // Checked after the loop because --raw and the format may come in either order. --raw with
  // --json or the table is allowed.
  if (arguments.fRaw && (arguments.fFormat == CommandArguments::kPhonemes || arguments.fFormat == CommandArguments::kIPA)) {
    error = "--raw tokens have no readings for --phonemes or --ipa";
    return false;
  }
  return true;
}
