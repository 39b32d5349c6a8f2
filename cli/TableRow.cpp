#include "TableRow.h"

std::string& TableRow::Open() {
  if (fColumn > 0 && !fAligned) fLine += '\t';
  fCellStart = fLine.size();
  return fLine;
}

void TableRow::Close() {
  if (fAligned) {
    const size_t width = CharactersSince(fCellStart);
    fLine.append(width < fWidths[fColumn] ? fWidths[fColumn] - width + 1 : 1, ' ');
  }
  ++fColumn;
}

void TableRow::Cell(const char* text) {
  Open() += text;
  Close();
}

void TableRow::End() {
  if (fAligned) fLine.erase(fLine.find_last_not_of(' ') + 1);
  fLine += '\n';
}

// UTF-8 characters: every byte but the continuation bytes.
size_t TableRow::CharactersSince(size_t from) const {
  size_t count = 0;
  for (size_t i = from; i < fLine.size(); ++i) count += ((unsigned char)fLine[i] & 0xC0) != 0x80;
  return count;
}
