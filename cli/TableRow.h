// One row of a table printed as text. Aligned (for a terminal), each cell
// is padded to its column's width, at least one blank apart; otherwise the
// cells are separated by tabs, so that scripts can cut them.
//
//   TableRow row(line, kWidths, aligned);
//   row.Cell("Alpha");
//   AppendQuoted(row.Open(), text);  // a cell written piecewise
//   row.Close();
//   row.End();                       // the line end
#pragma once

#include <cstddef>
#include <string>

class TableRow {
public:
  // widths holds one width per column (in characters); the row appends to line.
  TableRow(std::string& line, const size_t* widths, bool aligned)
      : fLine(line), fWidths(widths), fAligned(aligned) {}

  // Starts the next cell and gives the line to append it to.
  std::string& Open();
  void Close();
  void Cell(const char* text);
  void End();

private:
  size_t CharactersSince(size_t from) const;

  std::string& fLine;
  const size_t* fWidths;
  bool fAligned;
  size_t fColumn = 0;
  size_t fCellStart = 0;
};
