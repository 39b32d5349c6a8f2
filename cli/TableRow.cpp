/*
 * Cells go straight into the caller's buffer: Open gives the place, the caller writes there, and
 * Close measures and pads what was written. The two must alternate, one pair per column, before
 * End.
 */
#include "TableRow.h"

#include <cstring>

namespace {

// UTF-8 characters: every byte but the continuation bytes.
size_t Characters(const char* from, const char* to) {
  size_t count = 0;
  for (; from < to; ++from) count += ((unsigned char)*from & 0xC0) != 0x80;
  return count;
}

}  // namespace

char* TableRow::Open() {
  if (fColumn > 0 && !fAligned) *fOut++ = '\t';
  fCellStart = fOut;
  return fOut;
}

void TableRow::Close(char* end) {
  fOut = end;
  if (fAligned) {
    const size_t width = Characters(fCellStart, fOut);
    // A cell as wide as its column or wider still gets one blank: with width 8, 5 characters get 4
    // blanks and 11 get 1.
    const size_t padding = width < fWidths[fColumn] ? fWidths[fColumn] - width + 1 : 1;
    std::memset(fOut, ' ', padding);
    fOut += padding;
  }
  ++fColumn;
}

void TableRow::Cell(const char* text) { Close(RawText::PutBytes(Open(), text, std::strlen(text))); }

char* TableRow::End() {
  if (fAligned)
    while (fOut > fStart && fOut[-1] == ' ') --fOut;
  *fOut++ = '\n';
  return fOut;
}

size_t TableRow::Bound(const size_t* widths, size_t columns) {
  size_t bound = 1;  // the line end
  for (size_t i = 0; i < columns; ++i) bound += widths[i] + 1;
  return bound;
}
