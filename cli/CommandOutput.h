// Standard output of the tolvane command: one buffer, every write checked.
// A failed write (a full disk, a closed pipe) is kept, so that the command
// stops and reports it rather than going on through the whole input.
#pragma once

#include <string>

class CommandOutput {
public:
  enum { kBufferSize = 1 << 16 };

  explicit CommandOutput(int descriptor) : fDescriptor(descriptor) { fBuffer.reserve(kBufferSize); }

  // Appends bytes, writing the buffer out when it is full. False once a write failed.
  bool Write(const std::string& bytes);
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
  std::string fBuffer;
};
