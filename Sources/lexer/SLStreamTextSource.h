// Text sources over a stream of UTF-8 bytes (a file, a pipe, a terminal),
// read in blocks as the scanner needs them, so that a text of any length
// takes the memory of one block.
//
// Each block is decoded to UTF-16 and handed to the string source's buffer
// like a further string; a character split between two blocks is decoded
// whole. Bytes that are not UTF-8 become U+FFFD, one for each maximal
// ill-formed subsequence, exactly as when the whole text is decoded at once;
// FirstInvalidByte tells where the first of them was. A NUL byte is text
// like any other (the scanner reads it as a space).
#pragma once

#include <memory>
#include <string>

#include "SLTextSource.h"

class SLStreamTextSource : public SLObStringTextSource {
public:
  enum { kBlockSize = 1 << 16 };

  SLStreamTextSource();
  ~SLStreamTextSource() override;

  // Reads up to capacity bytes into bytes: how many were read, 0 at the end
  // of the stream, or -1 when reading failed (with errno set).
  virtual long ReadBytes(char* bytes, unsigned long capacity) = 0;

  // Whether a read would now wait for the stream's writer (never, here).
  // While it would, Refill hands out what has arrived (it is Paused()),
  // so that a line typed at a terminal is read before the next one.
  virtual bool ReadWouldWait();

  // The next block, decoded; none once the stream has ended or failed.
  ObString CreateMoreText() override;
  bool MoreTextWouldWait() override { return !fEnded && ReadWouldWait(); }

  // The offset in the byte stream of the first byte that was not UTF-8, or
  // -1 while every byte read so far was.
  long long FirstInvalidByte() const { return fFirstInvalid; }
  // The errno of a failed read (the stream ends there), or 0.
  int ReadError() const { return fReadError; }
  // The bytes read so far.
  long long BytesRead() const { return fBytesRead; }

private:
  // Reads and decodes the next block; false at the end of the stream.
  bool DecodeNextBlock();

  std::unique_ptr<char[]> fBlock;  // kBlockSize bytes
  size_t fCarry = 0;           // bytes at the block's start: a character whose last bytes are still to come
  std::u16string fUnits;       // the decoded block
  long long fBytesRead = 0;
  long long fFirstInvalid = -1;
  int fReadError = 0;
  bool fEnded = false;
};

// A stream source over an open file descriptor (not owned, not closed).
class SLFileTextSource : public SLStreamTextSource {
public:
  explicit SLFileTextSource(int descriptor) : fDescriptor(descriptor) {}
  long ReadBytes(char* bytes, unsigned long capacity) override;
  bool ReadWouldWait() override;  // nothing to read without waiting

private:
  int fDescriptor;
};
