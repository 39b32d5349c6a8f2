#include "CommandOutput.h"

#include <unistd.h>

#include <cerrno>

bool CommandOutput::Write(const std::string& bytes) {
  if (fError) return false;
  if (fBuffer.size() + bytes.size() > kBufferSize && !Flush()) return false;
  if (bytes.size() > kBufferSize) return WriteOut(bytes.data(), bytes.size());
  fBuffer += bytes;
  return true;
}

bool CommandOutput::Flush() {
  if (fError) return false;
  const bool written = WriteOut(fBuffer.data(), fBuffer.size());
  fBuffer.clear();
  return written;
}

bool CommandOutput::Close() {
  const bool flushed = Flush();
  if (fDescriptor >= 0 && close(fDescriptor) != 0 && !fError) fError = errno;
  fDescriptor = -1;
  return flushed && !fError;
}

bool CommandOutput::WriteOut(const char* bytes, size_t length) {
  while (length > 0) {
    const ssize_t written = write(fDescriptor, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      fError = written < 0 ? errno : EIO;
      return false;
    }
    bytes += written;
    length -= (size_t)written;
  }
  return true;
}
