// One row of a table printed as text, written into a buffer that has room
// for it (see Bound). Aligned (for a terminal), each cell is padded to its
// column's width, at least one blank apart; otherwise the cells are
// separated by tabs, so that scripts can cut them.
//
//   TableRow row(out, kWidths, aligned);
//   row.Cell("Alpha");
//   row.Close(PutQuoted(row.Open(), text, length));  // a cell written piecewise
//   char* end = row.End();                            // the line end
#pragma once

#include <cstddef>
#include <string>

#include "PrintedNames.h"
#include "RawText.h"

class TableRow {
public:
  // widths holds one width per column (in characters); the row is written at out.
  TableRow(char* out, const size_t* widths, bool aligned) : fOut(out), fStart(out), fWidths(widths), fAligned(aligned) {}

  // Starts the next cell: where to write it.
  char* Open();
  // Ends the cell, which was written up to end.
  void Close(char* end);
  void Cell(const char* text);
  void Cell(NamePiece piece) { Close(RawText::Put(Open(), piece)); }
  // Ends the row with its line end; the end of the row.
  char* End();

  // The bytes that separators, padding and the line end of a row of
  // columns cells may add to their contents.
  static size_t Bound(const size_t* widths, size_t columns);

private:
  char* fOut;
  char* fStart;
  const size_t* fWidths;
  bool fAligned;
  size_t fColumn = 0;
  char* fCellStart = nullptr;
};

// Appends one row to out: write(row) fills its cells, which take at most
// bound bytes besides what Bound adds.
template <typename Write>
void AppendRow(std::string& out, size_t bound, const size_t* widths, size_t columns, bool aligned, Write write) {
  const size_t start = out.size();
  out.resize(start + bound + TableRow::Bound(widths, columns) + RawText::kSlack);
  TableRow row(&out[start], widths, aligned);
  write(row);
  out.resize((size_t)(row.End() - out.data()));
}
