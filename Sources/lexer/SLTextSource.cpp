#include "SLTextSource.h"

#include <algorithm>
#include <cstring>

#include "ObString.h"
#include "SLAssert.h"
#include "SLToken.h"

SLTextSource::~SLTextSource() {}

bool SLTextSource::Paused() const { return false; }

SLObStringTextSource::SLObStringTextSource(ObString string)
    : fString(string ? ObStringCreateCopy(string) : nullptr) {}

SLObStringTextSource::~SLObStringTextSource() { ObRelease(fString); }

ObString SLObStringTextSource::CreateMoreText() { return nullptr; }

bool SLObStringTextSource::MoreTextWouldWait() { return false; }

namespace {

void CopyUnits(ObString string, long position, long count, unsigned short* out) {
  if (const UniChar* units = ObStringGetCharactersPtr(string))
    std::memcpy(out, units + position, (size_t)count * sizeof(unsigned short));
  else
    ObStringGetCharacters(string, ObRangeMake(position, count), out);
}

}  // namespace

long SLObStringTextSource::Refill(unsigned short*& begin, unsigned short*& end,
                                  unsigned short const* delim) {
  unsigned short* const buffer = fBuffer;
  unsigned short* const oldBegin = begin;
  long keep = 0;
  if (begin) {
    keep = end - begin;
    SL_ASSERT(keep >= 0, "Sources/SLLexer");
    keep = std::max(0L, std::min(keep, (long)kBufferSize));
    std::memmove(buffer, begin, (size_t)keep * sizeof(unsigned short));
    // The end mark of the text is written again below if the text still ends there.
    if (keep > 0 && buffer[keep - 1] == 0) --keep;
  } else if (fLineEndPending) {
    buffer[0] = 0x000A;
    fLineEndPending = 0;
    keep = 1;
  }
  begin = buffer;
  end = buffer + keep;

  if (!fString) {
    fLineEndPending = 0;
    fString = CreateMoreText();
    fPosition = 0;
  }
  bool lastFromString = false;  // the last unit came from the current string
  bool added = false;           // this call added text
  fPaused = false;
  while (end - buffer < kBufferSize && fString) {
    long length = ObStringGetLength(fString);
    long count = std::min((long)kBufferSize - (end - buffer), length - fPosition);
    if (count > 0) {
      CopyUnits(fString, fPosition, count, end);
      fPosition += count;
      end += count;
      lastFromString = true;
      added = true;
    }
    if (end - buffer < kBufferSize) {
      // Hand out what has arrived rather than wait for the rest; but not a
      // unit that may open a two-unit delimiter, which must be read together
      // with the unit after it.
      if (added && !(delim && delim[0] && delim[1] && end[-1] == delim[0]) && MoreTextWouldWait()) {
        fPaused = true;
        break;
      }
      ObRelease(fString);
      fLineEndPending = 0;
      fString = CreateMoreText();
      fPosition = 0;
      lastFromString = false;
    }
  }

  MarkBuffer(buffer, end, buffer + keep, delim, lastFromString);

  if (end - buffer < kBufferSize && !fString) *end++ = 0;
  // Past the valid text the scanner must meet a 0, whatever is left there.
  if (end - buffer < kBufferSize) *end = 0;
  return oldBegin ? (long)(oldBegin - begin) : 0;
}

// Turns 0 and U+0010 units of the new text into spaces, then marks the first
// delimiter of the buffer with U+0010.
void SLObStringTextSource::MarkBuffer(unsigned short* buffer, unsigned short*& end,
                                      unsigned short* fresh, unsigned short const* delim,
                                      bool lastFromString) {
  for (unsigned short* p = fresh; p < end; ++p)
    if (*p == 0 || *p == 0x0010) *p = ' ';

  const unsigned short first = delim ? delim[0] : 0;
  if (first == 0) return;
  const unsigned short second = delim[1];
  for (unsigned short* p = buffer; p < end; ++p) {
    if (*p == 0x0010) return;  // a delimiter is already marked and not yet read
    if (*p != first) continue;
    if (second == 0) {
      *p = 0x0010;
      return;
    }
    if (p + 1 == end) {
      // The second unit is still to come: give this one back, to be read again
      // together with it, when the current string can take it back.
      if (end - buffer == kBufferSize && lastFromString && p >= fresh && fPosition > 0) {
        --end;
        --fPosition;
        *end = 0;
      }
      return;
    }
    if (p[1] == second) {
      *p = ' ';
      p[1] = 0x0010;
      return;
    }
  }
}

long SLTokenTextSource::Refill(unsigned short*& begin, unsigned short*& end,
                               unsigned short const* /*delim*/) {
  // The token's text is all there is: a later call keeps the scanner where it is.
  if (begin) return 0;
  static unsigned short sEmptyText[2] = {0, 0};
  if (!fToken || fToken->fText.empty()) {
    begin = sEmptyText;
    end = sEmptyText + 1;
    return 0;
  }
  begin = fToken->fText.data();
  end = begin + fToken->fText.size();
  return 0;
}
