// The lines the tolvane command prints for a token: a row of the table, or
// one JSON object (JSON Lines); and the pieces of them that the command's
// other listings (lookup, symbols) print alike.
//
// A line is written straight into an output buffer reserved for it: the
// caller reserves the line's bound (RowBound, JsonBound) plus
// RawText::kSlack bytes, and the writer returns the end of what it wrote.
#pragma once

#include <cstddef>
#include <string>

#include "PrintedNames.h"

class SLElementNames;
class SLToken;
class TableRow;
struct SLHomograph;

class TokenPrinter {
public:
  explicit TokenPrinter(SLElementNames const& names);

  // The most bytes the token's line takes.
  size_t RowBound(SLToken const& token) const;
  size_t JsonBound(SLToken const& token) const;
  // The token's line, line end included. An aligned row pads its columns
  // for a terminal; otherwise they are separated by tabs.
  char* WriteRow(char* out, SLToken const& token, bool aligned) const;
  char* WriteJson(char* out, SLToken const& token) const;

  // The most bytes a reading takes, as JSON or as the three cells of a row.
  size_t ReadingBound(SLToken const& token, SLHomograph const* reading) const;
  // One reading as a JSON object: phonemes, pos and tags by name (a
  // melody's notes by number).
  char* WriteReadingJson(char* out, SLToken const& token, SLHomograph const& reading) const;
  // Three cells of a table row: a reading's phonemes (with "(+N)" for N
  // other readings), parts of speech and tags; empty cells without a reading.
  void WriteReadingCells(TableRow& row, SLToken const& token, SLHomograph const* reading, size_t others) const;

  PrintedNames const& Names() const { return fNames; }

private:
  char* WriteNote(char* out, SLToken const& token) const;
  char* WriteTagNames(char* out, unsigned short tag, PrintedNames::Form form) const;
  size_t TagBound(SLHomograph const& reading) const;

  PrintedNames fNames;
};

// The table's heading row, for a terminal or a pipe.
void FormatTableHeader(std::string& line, bool aligned);
// A UTF-8 text as a JSON string, quotes included.
void AppendJsonString(std::string& out, const char* text);
// One reading as a JSON object, appended.
void AppendReadingJson(std::string& out, TokenPrinter const& printer, SLToken const& token, SLHomograph const& reading);
