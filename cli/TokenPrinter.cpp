#include "TokenPrinter.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "SLChar.h"
#include "SLElementNames.h"
#include "SLToken.h"
#include "TableRow.h"
#include "TokenNames.h"
#include "UnitText.h"

namespace {

// The writers below append to one line buffer that the command reuses, so
// that printing a token costs no allocations once the longest line is seen.

void AppendTokenText(std::string& out, SLToken const* token) {
  AppendUnitsUTF8(out, token->Text(), token->TextLength());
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

// Names between separators, quoted for JSON or not.
class NameList {
public:
  NameList(std::string& out, const char* separator, bool quote) : fOut(out), fSeparator(separator), fQuote(quote) {}
  void operator()(const char* name) {
    if (!fFirst) fOut += fSeparator;
    fFirst = false;
    if (fQuote)
      AppendQuoted(fOut, name);
    else
      fOut += name;
  }

private:
  std::string& fOut;
  const char* fSeparator;
  bool fQuote;
  bool fFirst = true;
};

// The table's columns and their widths on a terminal.
const char* const kColumnHeadings[] = {"TYPE", "TEXT", "RANGE", "BOUNDARY", "EMPHASIS",
                                       "PHONEMES", "POS", "TAGS", "NOTE"};
const size_t kColumnWidths[] = {8, 16, 8, 10, 8, 30, 14, 14, 0};

// A reading's phonemes by name; a melody's notes by number.
void AppendPhonemes(std::string& out, SLToken const* token, SLHomograph const* reading, SLElementNames const& names) {
  if (!reading) return;
  for (size_t i = 0; i < reading->fPhonemes.size(); ++i) {
    if (i) out += ' ';
    if (token->fType == SLToken::kMelody)
      AppendNumber(out, (int)reading->fPhonemes[i]);
    else if (const char* name = names.PhonName(reading->fPhonemes[i]))
      out += name;
  }
}

// The tuple part of speech of a token outside any group.
const unsigned char kNoTuplePOS = 0xFF;

// What a token carries besides readings: a member of a multi-word
// expression its group mark and the group's part of speech ("tuple=<Noun",
// "forced" when its readings were narrowed to a part of speech); a command
// or behaviour token its code and parameter.
void AppendNote(std::string& out, SLToken const* token, SLElementNames const& names) {
  if (token->fTupleGroup != ' ') {
    out += "tuple=";
    out += token->fTupleGroup;
    if (token->fTuplePOS != kNoTuplePOS) out += names.POSName(token->fTuplePOS);
    if (token->fFlags & SLToken::kForcePOS) out += " forced";
  }
  if (token->fType == SLToken::kCommand) {
    out += "command=";
    AppendFourCharCode(out, token->fCommand, false);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08X", token->fParam);
    out += " param=0x";
    out += buffer;
  } else if (token->fType == SLToken::kBehavior) {
    out += "behavior=";
    AppendNumber(out, token->fParam);
  }
}

}  // namespace

void AppendJsonString(std::string& out, const char* text) { AppendQuoted(out, text); }

void AppendReadingJson(std::string& out, SLToken const* token, SLHomograph const* homograph,
                       SLElementNames const& names) {
  const bool melody = token->fType == SLToken::kMelody;
  out += "{\"phonemes\":[";
  if (!melody)
    for (size_t i = 0; i < homograph->fPhonemes.size(); ++i) {
      if (i) out += ',';
      AppendQuoted(out, names.PhonName(homograph->fPhonemes[i]));
    }
  out += "],\"pos\":[";
  ForEachPOSName(homograph->fPOS, names, NameList(out, ",", true));
  out += "],\"tags\":[";
  ForEachTagName(homograph->fTags, names, NameList(out, ",", true));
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

void AppendReadingCells(TableRow& row, SLToken const* token, SLHomograph const* reading,
                        SLElementNames const& names, size_t others) {
  std::string& phonemes = row.Open();
  AppendPhonemes(phonemes, token, reading, names);
  if (others > 0) {
    phonemes += " (+";
    AppendNumber(phonemes, others);
    phonemes += ')';
  }
  row.Close();
  std::string& pos = row.Open();
  if (reading) ForEachPOSName(reading->fPOS, names, NameList(pos, "|", false));
  row.Close();
  std::string& tags = row.Open();
  if (reading) ForEachTagName(reading->fTags, names, NameList(tags, ",", false));
  row.Close();
}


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
  ForEachFlagName(token->fFlags, NameList(line, ",", true));
  line += "],\"boundary\":";
  AppendQuoted(line, token->fBoundary ? names.BndName(token->fBoundary) : "");
  line += ",\"emphasis\":";
  AppendQuoted(line, token->fEmphasis ? names.EmphName(token->fEmphasis) : "");
  line += ",\"dict\":";
  AppendQuoted(line, token->fDict ? token->fDict : "");
  line += ",\"tuple\":";
  AppendQuoted(line, &token->fTupleGroup, 1);
  line += ",\"tuplePOS\":";
  AppendQuoted(line, token->fTuplePOS != kNoTuplePOS ? names.POSName(token->fTuplePOS) : "");
  if (token->fFlags & SLToken::kChosenInContext) line += ",\"chosen\":true";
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
    AppendReadingJson(line, token, token->fHomograph[h], names);
  }
  line += "]}\n";
}

void FormatTokenRow(std::string& line, SLToken const* token, SLElementNames const& names, bool aligned) {
  line.clear();
  TableRow row(line, kColumnWidths, aligned);
  const char* type = SLToken::TypeName(token->fType);
  row.Cell(type ? type : "?");
  std::string text;
  AppendTokenText(text, token);
  AppendQuoted(row.Open(), text);
  row.Close();
  AppendNumber(row.Open(), token->fLocation);
  line += '+';
  AppendNumber(line, token->fLength);
  row.Close();
  row.Cell(token->fBoundary ? names.BndName(token->fBoundary) : "");
  row.Cell(token->fEmphasis ? names.EmphName(token->fEmphasis) : "");
  const size_t readings = token->fHomograph.size();
  AppendReadingCells(row, token, readings ? token->fHomograph[0] : nullptr, names, readings ? readings - 1 : 0);
  AppendNote(row.Open(), token, names);
  row.End();
}

void FormatTableHeader(std::string& line, bool aligned) {
  line.clear();
  TableRow row(line, kColumnWidths, aligned);
  for (const char* heading : kColumnHeadings) row.Cell(heading);
  row.End();
}
