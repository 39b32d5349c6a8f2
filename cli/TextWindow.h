// The recent text of a run, kept so that output can quote the source of a
// token and tell on which line it stands. Text arrives in blocks (a whole
// string, or the decoded blocks of a stream) at increasing positions, the
// first unit of the first block at position 0. Text well behind the tokens
// being written is let go, so a stream of any length keeps a window of a
// few blocks.
#pragma once

#include <string>

class TextWindow {
public:
  enum : long { kKept = 1 << 17 };  // units kept behind the oldest position still wanted

  void Append(const unsigned short* units, unsigned long count);
  // The position after the last unit received.
  long End() const { return fStart + (long)fText.size(); }
  // The unit at position, or 0 outside the window.
  unsigned short At(long position) const;
  // The line feeds in [from, to), as far as the window holds them.
  long CountLineEnds(long from, long to) const;
  // Appends the units of [from, to) that the window holds, as UTF-8.
  void AppendUTF8(std::string& out, long from, long to) const;
  // Positions before this one will not be asked for again.
  void Forget(long before);

private:
  long fStart = 0;  // the position of fText[0]
  std::u16string fText;
};
