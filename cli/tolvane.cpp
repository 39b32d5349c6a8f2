// tolvane [OPTIONS] [TEXT...]: reads TEXT (or standard input) as UTF-8, runs
// it through the pipeline and prints one line per token.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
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
  if (options.text.empty())
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  std::string text;
  for (size_t i = 0; i < options.text.size(); ++i) {
    if (i) text += ' ';
    text += options.text[i];
  }
  return text;
}

std::string TokenText(SLToken const* token) {
  std::string text;
  const unsigned short* units = token->Text();
  const long n = token->TextLength();
  for (long i = 0; i < n; ++i) {
    if (i + 1 < n && units[i] >= 0xD800 && units[i] < 0xDC00 && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      SLChar::PushUTF8(text, units[i], units[i + 1]);
      ++i;
    } else {
      SLChar::PushUTF8(text, units[i]);
    }
  }
  return text;
}

// Quotes a UTF-8 text for JSON (and for the plain lines, which use the same escapes).
std::string Quoted(std::string const& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += (char)c;
        }
    }
  }
  return out + "\"";
}

std::vector<std::string> FlagNames(unsigned int flags) {
  std::vector<std::string> names;
  for (unsigned long bit = 0; bit < SLToken::kFlagCount; ++bit)
    if (flags & (1u << bit)) names.push_back(SLToken::FlagName(bit));
  return names;
}

std::string FourCharCode(unsigned int code) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const unsigned char c = (unsigned char)(code >> shift);
    text += (c >= 0x20 && c < 0x7F) ? (char)c : '?';
  }
  return text;
}

std::string JoinedNames(std::vector<std::string> const& names, const char* separator, bool quote) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i) out += separator;
    out += quote ? Quoted(names[i]) : names[i];
  }
  return out;
}

std::string HomographsJson(SLToken const* token, SLElementNames const& names) {
  std::string out = "[";
  for (size_t h = 0; h < token->fHomograph.size(); ++h) {
    SLHomograph const* homograph = token->fHomograph[h];
    std::vector<std::string> phonemes, pos, tags;
    if (token->fType != SLToken::kMelody)
      for (unsigned char p : homograph->fPhonemes) phonemes.push_back(names.PhonName(p));
    for (unsigned code = 0; code < 32; ++code)
      if (homograph->fPOS & (1u << code)) pos.push_back(names.POSName((unsigned char)code));
    for (unsigned i = 0; i < homograph->fTags.fCount; ++i) tags.push_back(names.TagName(homograph->fTags.fTag[i]));
    if (h) out += ",";
    out += "{\"phonemes\":[" + JoinedNames(phonemes, ",", true) + "],\"pos\":[" +
           JoinedNames(pos, ",", true) + "],\"tags\":[" + JoinedNames(tags, ",", true) + "]";
    if (token->fType == SLToken::kMelody) {
      std::string notes;
      for (size_t i = 0; i < homograph->fPhonemes.size(); ++i)
        notes += (i ? "," : "") + std::to_string(homograph->fPhonemes[i]);
      out += ",\"notes\":[" + notes + "]";
    }
    out += "}";
  }
  return out + "]";
}

void PrintJson(SLToken const* token, SLElementNames const& names) {
  const char* type = SLToken::TypeName(token->fType);
  std::string line = "{\"type\":" + Quoted(type ? type : "?") + ",\"text\":" + Quoted(TokenText(token)) +
                     ",\"location\":" + std::to_string(token->fLocation) +
                     ",\"length\":" + std::to_string(token->fLength) + ",\"flags\":[" +
                     JoinedNames(FlagNames(token->fFlags), ",", true) + "]" +
                     ",\"boundary\":" + Quoted(token->fBoundary ? names.BndName(token->fBoundary) : "") +
                     ",\"emphasis\":" + Quoted(token->fEmphasis ? names.EmphName(token->fEmphasis) : "") +
                     ",\"dict\":" + Quoted(token->fDict ? token->fDict : "") +
                     ",\"tuple\":" + Quoted(std::string(1, token->fTupleGroup));
  if (token->fType == SLToken::kCommand)
    line += ",\"command\":" + Quoted(FourCharCode(token->fCommand)) + ",\"param\":" + std::to_string(token->fParam);
  if (token->fType == SLToken::kBehavior) line += ",\"param\":" + std::to_string(token->fParam);
  line += ",\"homographs\":" + HomographsJson(token, names) + "}\n";
  std::fputs(line.c_str(), stdout);
}

void PrintLine(SLToken const* token, SLElementNames const& names) {
  const char* type = SLToken::TypeName(token->fType);
  std::string line = std::string(type ? type : "?") + " " + Quoted(TokenText(token)) + " " +
                     std::to_string(token->fLocation) + "+" + std::to_string(token->fLength);
  const std::vector<std::string> flags = FlagNames(token->fFlags);
  if (!flags.empty()) line += " " + JoinedNames(flags, "|", false);
  if (token->fEmphasis) line += std::string(" emphasis=") + names.EmphName(token->fEmphasis);
  if (token->fType == SLToken::kCommand)
    line += " command=" + FourCharCode(token->fCommand) + " param=0x" + [&] {
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, "%08X", token->fParam);
      return std::string(buffer);
    }();
  if (token->fType == SLToken::kBehavior) line += " behavior=" + std::to_string(token->fParam);
  for (SLHomograph const* homograph : token->fHomograph) {
    line += " [";
    for (size_t i = 0; i < homograph->fPhonemes.size(); ++i) {
      if (i) line += ' ';
      line += token->fType == SLToken::kMelody ? std::to_string(homograph->fPhonemes[i])
                                               : names.PhonName(homograph->fPhonemes[i]);
    }
    line += "]";
  }
  line += "\n";
  std::fputs(line.c_str(), stdout);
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
