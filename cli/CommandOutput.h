// Standard output of the tolvane command: one buffer, every write checked.
// A failed write (a full disk, a closed pipe) is kept, so that the command
// stops and reports it rather than going on through the whole input.
//
// Lines are written straight into the buffer: Reserve hands out room at its
// end, the writer fills it and Commit takes what was written.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

class CommandOutput {
public:
  enum { kBufferSize = 1 << 16 };
  // Room kept past what a Reserve asks for, which writers may scribble on.
  static const size_t kSlack = 64;

  explicit CommandOutput(int descriptor);

  // Appends bytes, writing the buffer out when it is full. False once a write failed.
  bool Write(const std::string& bytes);
  // Room for size bytes (and kSlack more) at the end of the buffer, which
  // is written out first when they would not fit. Good until the next call.
  char* Reserve(size_t size);
  // The bytes from the last Reserve up to end are output.
  void Commit(char* end) { fUsed = (size_t)(end - fBuffer.get()); }
  // Writes out everything buffered; false once a write failed.
  bool Flush();
  // Flushes and closes the descriptor, which reports errors of writes that
  // the system deferred.
  bool Close();

  bool Failed() const { return fError != 0; }
  int Error() const { return fError; }  // the errno of the failed write

private:
  bool WriteOut(const char* bytes, size_t length);

  int fDescriptor;
  int fError = 0;
  std::unique_ptr<char[]> fBuffer;
  size_t fCapacity = kBufferSize;
  size_t fUsed = 0;
};
