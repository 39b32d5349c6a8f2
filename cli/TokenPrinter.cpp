#include "TokenPrinter.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "SLChar.h"
#include "SLElementNames.h"
#include "SLToken.h"

namespace {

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

}  // namespace

void FormatTokenJson(std::string& line, SLToken const* token, SLElementNames const& names) {
  line.clear();
  std::string text;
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
}

void FormatTokenLine(std::string& line, SLToken const* token, SLElementNames const& names) {
  line.clear();
  std::string text;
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
}

