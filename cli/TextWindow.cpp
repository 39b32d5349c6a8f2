/*
 * Holds a sliding stretch of UTF-16 text whose first unit stands at position fStart. Readers clip
 * their positions to that stretch, and Forget moves text and fStart together so that positions
 * keep their meaning.
 */
#include "TextWindow.h"

#include <algorithm>

#include "UnitText.h"

void TextWindow::Append(const unsigned short* units, unsigned long count) {
  fText.append((const char16_t*)units, count);
}

unsigned short TextWindow::At(long position) const {
  if (position < fStart || position >= End()) return 0;
  return fText[(size_t)(position - fStart)];
}

long TextWindow::CountLineEnds(long from, long to) const {
  from = std::max(from, fStart);
  to = std::min(to, End());
  if (from >= to) return 0;
  return (long)std::count(fText.begin() + (from - fStart), fText.begin() + (to - fStart), u'\n');
}

void TextWindow::AppendUTF8(std::string& out, long from, long to) const {
  from = std::max(from, fStart);
  to = std::min(to, End());
  if (from < to) AppendUnitsUTF8(out, (const unsigned short*)fText.data() + (from - fStart), to - from);
}

void TextWindow::Forget(long before) {
  // Text is dropped in large pieces, so that each unit is moved only a few times.
  const long drop = before - kKept - fStart;
  // With kKept at 131072 and fStart at 0, nothing goes until before reaches 262144; then up to
  // 131072 units go at once.
  if (drop < kKept) return;
  const long units = std::min(drop, (long)fText.size());
  fText.erase(0, (size_t)units);
  fStart += units;
}
