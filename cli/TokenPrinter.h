// The lines the tolvane command prints for a token: a row of the table, or
// one JSON object (JSON Lines); and the pieces of them that the command's
// other listings (lookup, symbols) print alike.
#pragma once

#include <cstddef>
#include <string>

class SLElementNames;
class SLToken;
class TableRow;
struct SLHomograph;

// Replace line with the token's line, line end included. An aligned row
// pads its columns for a terminal; otherwise they are separated by tabs.
void FormatTokenRow(std::string& line, SLToken const* token, SLElementNames const& names, bool aligned);
void FormatTableHeader(std::string& line, bool aligned);
void FormatTokenJson(std::string& line, SLToken const* token, SLElementNames const& names);

// A UTF-8 text as a JSON string, quotes included.
void AppendJsonString(std::string& out, const char* text);
// One reading as a JSON object: phonemes, pos and tags by name (a melody's notes by number).
void AppendReadingJson(std::string& out, SLToken const* token, SLHomograph const* reading,
                       SLElementNames const& names);
// Three cells of a table row: a reading's phonemes (with "(+N)" for N other
// readings), parts of speech and tags; empty cells without a reading.
void AppendReadingCells(TableRow& row, SLToken const* token, SLHomograph const* reading,
                        SLElementNames const& names, size_t others);
