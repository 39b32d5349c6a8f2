// tolvane [OPTIONS] [TEXT...]: reads TEXT (or standard input) as UTF-8, runs
// it through the pipeline and prints one line per token.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ObBundle.h"
#include "ObLocale.h"
#include "ObString.h"
#include "SLBnd.h"
#include "SLChar.h"
#include "SLDictLookup.h"
#include "SLElementNames.h"
#include "SLLexer.h"
#include "SLPronouncer.h"
#include "SLResources.h"
#include "SLTextSource.h"
#include "SLToken.h"

namespace {

struct Options {
  bool json = false;
  unsigned int options = 0;
  unsigned int behavior = 0;
  bool haveDelim = false;
  unsigned short delim[4] = {};
  std::vector<std::string> text;
};

void Usage(FILE* out) {
  std::fputs(
      "usage: tolvane [OPTIONS] [TEXT...]\n"
      "Reads TEXT, or standard input when no TEXT is given, as UTF-8 and prints\n"
      "one line per token.\n"
      "  --json              one JSON object per token\n"
      "  --options N         options word of the pipeline (1 echo raw tokens, 2 spelled alternatives)\n"
      "  --behavior N        initial behaviour word of the scanner\n"
      "  --delim OPEN CLOSE  delimiters of embedded commands (one or two characters each)\n"
      "  --help              this text\n",
      out);
}

bool ParseNumber(const char* text, unsigned int* value) {
  if (!text || !*text) return false;
  char* end = nullptr;
  unsigned long long n = std::strtoull(text, &end, 0);
  if (*end != 0 || n > 0xFFFFFFFFull || text[0] == '-') return false;
  *value = (unsigned int)n;
  return true;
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

// 0 when the arguments are good, else the exit status.
int ParseArguments(int argc, char** argv, Options* options) {
  bool endOfOptions = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (endOfOptions || arg[0] != '-' || arg[1] == 0) {
      options->text.push_back(arg);
    } else if (std::strcmp(arg, "--") == 0) {
      endOfOptions = true;
    } else if (std::strcmp(arg, "--json") == 0) {
      options->json = true;
    } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      Usage(stdout);
      std::exit(0);
    } else if (std::strcmp(arg, "--options") == 0 || std::strcmp(arg, "--behavior") == 0) {
      unsigned int* target = arg[2] == 'o' ? &options->options : &options->behavior;
      if (i + 1 >= argc || !ParseNumber(argv[i + 1], target)) {
        std::fprintf(stderr, "tolvane: %s needs a number\n", arg);
        return 2;
      }
      ++i;
    } else if (std::strcmp(arg, "--delim") == 0) {
      if (i + 2 >= argc || !ParseDelimiter(argv[i + 1], options->delim) ||
          !ParseDelimiter(argv[i + 2], options->delim + 2)) {
        std::fputs("tolvane: --delim needs an opening and a closing delimiter of one or two characters\n",
                   stderr);
        return 2;
      }
      options->haveDelim = true;
      i += 2;
    } else {
      std::fprintf(stderr, "tolvane: unknown option %s\n", arg);
      Usage(stderr);
      return 2;
    }
  }
  return 0;
}

std::string InputText(Options const& options) {
  if (options.text.empty()) {
    // Read in large blocks: a character at a time through the iostream costs
    // more than scanning the text does.
    std::string text;
    char block[1 << 16];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, stdin)) > 0) text.append(block, n);
    return text;
  }
  std::string text;
  for (size_t i = 0; i < options.text.size(); ++i) {
    if (i) text += ' ';
    text += options.text[i];
  }
  return text;
}

// The writers below append to one line buffer that the command reuses, so
// that printing a token costs no allocations once the longest line is seen.

void AppendTokenText(std::string& out, SLToken const* token) {
  const unsigned short* units = token->Text();
  const long n = token->TextLength();
  for (long i = 0; i < n; ++i) {
    if (i + 1 < n && units[i] >= 0xD800 && units[i] < 0xDC00 && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      SLChar::PushUTF8(out, units[i], units[i + 1]);
      ++i;
    } else {
      SLChar::PushUTF8(out, units[i]);
    }
  }
}

const char* Escape(unsigned char c) {
  switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: return nullptr;
  }
}

// Quotes a UTF-8 text for JSON (and for the plain lines, which use the same
// escapes). Runs of bytes that need no escape are copied in one go.
void AppendQuoted(std::string& out, const char* text, size_t length) {
  out += '"';
  size_t run = 0;
  for (size_t i = 0; i < length; ++i) {
    const unsigned char c = (unsigned char)text[i];
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text + run, i - run);
    run = i + 1;
    if (const char* escape = Escape(c)) {
      out += escape;
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    }
  }
  out.append(text + run, length - run);
  out += '"';
}

void AppendQuoted(std::string& out, const char* text) {
  if (!text) text = "";
  AppendQuoted(out, text, std::strlen(text));
}

void AppendQuoted(std::string& out, std::string const& text) { AppendQuoted(out, text.data(), text.size()); }

template <typename Integer>
void AppendNumber(std::string& out, Integer value) {
  char buffer[24];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// The four characters of a command code, unprintable ones as '?'; quoted for
// JSON, since a code can hold a quote or a backslash.
void AppendFourCharCode(std::string& out, unsigned int code, bool quote) {
  char text[4];
  for (int i = 0; i < 4; ++i) {
    const unsigned char c = (unsigned char)(code >> (24 - 8 * i));
    text[i] = (c >= 0x20 && c < 0x7F) ? (char)c : '?';
  }
  if (quote)
    AppendQuoted(out, text, sizeof text);
  else
    out.append(text, sizeof text);
}

// The names of the set flags, quoted or not, between separators.
void AppendFlagNames(std::string& out, unsigned int flags, const char* separator, bool quote) {
  bool first = true;
  for (unsigned long bit = 0; bit < SLToken::kFlagCount; ++bit) {
    if (!(flags & (1u << bit))) continue;
    if (!first) out += separator;
    first = false;
    const char* name = SLToken::FlagName(bit);
    if (quote)
      AppendQuoted(out, name);
    else
      out += name ? name : "";
  }
}

void AppendHomographJson(std::string& out, SLToken const* token, SLHomograph const* homograph,
                         SLElementNames const& names) {
  const bool melody = token->fType == SLToken::kMelody;
  out += "{\"phonemes\":[";
  if (!melody)
    for (size_t i = 0; i < homograph->fPhonemes.size(); ++i) {
      if (i) out += ',';
      AppendQuoted(out, names.PhonName(homograph->fPhonemes[i]));
    }
  out += "],\"pos\":[";
  bool first = true;
  for (unsigned code = 0; code < 32; ++code) {
    if (!(homograph->fPOS & (1u << code))) continue;
    if (!first) out += ',';
    first = false;
    AppendQuoted(out, names.POSName((unsigned char)code));
  }
  out += "],\"tags\":[";
  for (unsigned i = 0; i < homograph->fTags.fCount; ++i) {
    if (i) out += ',';
    AppendQuoted(out, names.TagName(homograph->fTags.fTag[i]));
  }
  out += ']';
  if (melody) {
    out += ",\"notes\":[";
    for (size_t i = 0; i < homograph->fPhonemes.size(); ++i) {
      if (i) out += ',';
      AppendNumber(out, (int)homograph->fPhonemes[i]);
    }
    out += ']';
  }
  out += '}';
}

void PrintJson(SLToken const* token, SLElementNames const& names) {
  static std::string line, text;
  line.clear();
  text.clear();
  const char* type = SLToken::TypeName(token->fType);
  line += "{\"type\":";
  AppendQuoted(line, type ? type : "?");
  line += ",\"text\":";
  AppendTokenText(text, token);
  AppendQuoted(line, text);
  line += ",\"location\":";
  AppendNumber(line, token->fLocation);
  line += ",\"length\":";
  AppendNumber(line, token->fLength);
  line += ",\"flags\":[";
  AppendFlagNames(line, token->fFlags, ",", true);
  line += "],\"boundary\":";
  AppendQuoted(line, token->fBoundary ? names.BndName(token->fBoundary) : "");
  line += ",\"emphasis\":";
  AppendQuoted(line, token->fEmphasis ? names.EmphName(token->fEmphasis) : "");
  line += ",\"dict\":";
  AppendQuoted(line, token->fDict ? token->fDict : "");
  line += ",\"tuple\":";
  AppendQuoted(line, &token->fTupleGroup, 1);
  if (token->fType == SLToken::kCommand) {
    line += ",\"command\":";
    AppendFourCharCode(line, token->fCommand, true);
    line += ",\"param\":";
    AppendNumber(line, token->fParam);
  }
  if (token->fType == SLToken::kBehavior) {
    line += ",\"param\":";
    AppendNumber(line, token->fParam);
  }
  line += ",\"homographs\":[";
  for (size_t h = 0; h < token->fHomograph.size(); ++h) {
    if (h) line += ',';
    AppendHomographJson(line, token, token->fHomograph[h], names);
  }
  line += "]}\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
}

void PrintLine(SLToken const* token, SLElementNames const& names) {
  static std::string line, text;
  line.clear();
  text.clear();
  const char* type = SLToken::TypeName(token->fType);
  line += type ? type : "?";
  line += ' ';
  AppendTokenText(text, token);
  AppendQuoted(line, text);
  line += ' ';
  AppendNumber(line, token->fLocation);
  line += '+';
  AppendNumber(line, token->fLength);
  if (token->fFlags & ((1u << SLToken::kFlagCount) - 1)) {
    line += ' ';
    AppendFlagNames(line, token->fFlags, "|", false);
  }
  if (token->fEmphasis) {
    line += " emphasis=";
    line += names.EmphName(token->fEmphasis);
  }
  if (token->fType == SLToken::kCommand) {
    line += " command=";
    AppendFourCharCode(line, token->fCommand, false);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08X", token->fParam);
    line += " param=0x";
    line += buffer;
  }
  if (token->fType == SLToken::kBehavior) {
    line += " behavior=";
    AppendNumber(line, token->fParam);
  }
  for (SLHomograph const* homograph : token->fHomograph) {
    line += " [";
    for (size_t i = 0; i < homograph->fPhonemes.size(); ++i) {
      if (i) line += ' ';
      if (token->fType == SLToken::kMelody) {
        AppendNumber(line, (int)homograph->fPhonemes[i]);
      } else if (const char* name = names.PhonName(homograph->fPhonemes[i])) {
        line += name;
      }
    }
    line += "]";
  }
  line += "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
}

// The resource folder the library chose, or the places it searched.
std::string ResourceFolder() {
  if (ObBundle bundle = SLGetTolvaneBundle()) {
    char path[4096];
    if (ObStringGetFileSystemRepresentation(ObBundleGetPath(bundle), path, sizeof path)) return path;
  }
  std::string folders;
  if (const char* env = std::getenv("TOLVANE_RESOURCES")) folders = std::string(env) + " (TOLVANE_RESOURCES), ";
  return folders + "the build tree's Resources folder and the installed share/tolvane/Resources";
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (int status = ParseArguments(argc, argv, &options)) return status;

  ObLocale locale = ObLocaleCreate("en_US");
  std::unique_ptr<SLDictLookup> lookup(SLDictLookup::Create(locale));
  if (!lookup) {
    ObRelease(locale);
    std::fprintf(stderr, "tolvane: the dictionary resources could not be loaded from %s\n",
                 ResourceFolder().c_str());
    return 1;
  }
  std::unique_ptr<SLPronouncer> pronouncer(SLPronouncer::Create(locale, lookup.get()));
  if (!pronouncer) {
    ObRelease(locale);
    std::fputs("tolvane: the pronouncer could not be built\n", stderr);
    return 1;
  }

  const std::string text = InputText(options);
  ObString string = ObStringCreateWithCString(text.c_str());
  std::unique_ptr<SLElementNames> names(SLCreateElementNamesEng());
  SLObStringTextSource source(string);
  ObRelease(string);

  std::unique_ptr<SLLexer> lexer(
      SLLexer::Create(&source, lookup.get(), pronouncer.get(), locale, options.options));
  ObRelease(locale);
  if (!lexer) {
    std::fputs("tolvane: the pipeline could not be built\n", stderr);
    return 1;
  }
  lexer->SetLexerBehavior(options.behavior);
  if (options.haveDelim) lexer->SetDelim(options.delim);
  lexer->SetErrorHandler([](long position) {
    std::fprintf(stderr, "tolvane: malformed input at position %ld\n", position);
  });

  while (SLToken* token = lexer->NextToken()) {
    if (options.json)
      PrintJson(token, *names);
    else
      PrintLine(token, *names);
    delete token;
  }
  return 0;
}
