// Text sources: objects that hand out UTF-16 text in pieces into a fixed buffer.
#pragma once

#include "ObBase.h"

class SLToken;

class SLTextSource {
public:
  // On entry [begin, end) is the text the scanner still needs, or begin is
  // null on the first call. The source moves it to the start of its buffer,
  // appends new text, marks the first delimiter, replaces control characters
  // and appends one 0 unit when no more text will come. Returns how many
  // units the kept text moved towards the start. The unit just past a full
  // buffer always reads as 0.
  virtual long Refill(unsigned short*& begin, unsigned short*& end, unsigned short const* delim) = 0;
  virtual ~SLTextSource();
  // True when the last Refill stopped at the end of the text that has
  // arrived so far, more being on its way (a stream waiting for its
  // writer): the buffer is neither full nor ended, and the next Refill
  // waits for more. A scanner then asks again for what it needs to read
  // instead of taking the 0 after the text for its end. False by default.
  virtual bool Paused() const;
};

// Reads one ObString (and whatever CreateMoreText gives after it) through a
// buffer of 128 units. A line feed is put in front of the text, so that its
// start looks like the start of a line; it has position -1.
class SLObStringTextSource : public SLTextSource {
public:
  enum { kBufferSize = 128 };

  explicit SLObStringTextSource(ObString string);
  ~SLObStringTextSource() override;
  long Refill(unsigned short*& begin, unsigned short*& end, unsigned short const* delim) override;
  // A further string to read once the current one is used up, or null.
  virtual ObString CreateMoreText();
  // Whether CreateMoreText would now have to wait for text to arrive (never,
  // here). Refill then stops with what it has, and is Paused().
  virtual bool MoreTextWouldWait();
  bool Paused() const override { return fPaused; }

private:
  void MarkBuffer(unsigned short* buffer, unsigned short*& end, unsigned short* fresh,
                  unsigned short const* delim, bool lastFromString);

  unsigned char fLineEndPending = 1;
  bool fPaused = false;
  long fPosition = 0;
  ObString fString = nullptr;
  unsigned short fBuffer[kBufferSize + 1] = {};  // the last unit stays 0
};

// Reads a token's own text in place: neither copies, marks nor replaces, and
// puts no line end in front, so the text starts at position 0. The whole
// text is handed out at the first call; later calls change nothing.
class SLTokenTextSource : public SLTextSource {
public:
  explicit SLTokenTextSource(SLToken* token) : fToken(token) {}
  long Refill(unsigned short*& begin, unsigned short*& end, unsigned short const* delim) override;

private:
  SLToken* fToken;  // not owned
};
