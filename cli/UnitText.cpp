/*
 * Takes two units at once where a high surrogate is followed by a low one; a pair split between
 * two calls is not joined.
 */
#include "UnitText.h"

#include "SLChar.h"

void AppendUnitsUTF8(std::string& out, const unsigned short* units, long count) {
  for (long i = 0; i < count; ++i) {
    const bool pair = i + 1 < count && units[i] >= 0xD800 && units[i] < 0xDC00 && units[i + 1] >= 0xDC00 &&
                      units[i + 1] < 0xE000;
    if (pair) {
      SLChar::PushUTF8(out, units[i], units[i + 1]);
      ++i;
    } else {
      SLChar::PushUTF8(out, units[i]);
    }
  }
}
