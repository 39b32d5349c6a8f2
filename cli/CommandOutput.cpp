/*
 * Collects output in a buffer and sends it to the descriptor through WriteOut, which keeps the
 * errno of a failure in fError; from then on Write and Flush return false without writing.
 */
#include "CommandOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

CommandOutput::CommandOutput(int descriptor)
    : fDescriptor(descriptor), fBuffer(new char[kBufferSize + kSlack]) {}

bool CommandOutput::Write(const std::string& bytes) {
  if (fError) return false;
  if (fUsed + bytes.size() > fCapacity && !Flush()) return false;
  // Bytes larger than the whole buffer go straight out. The Flush above has already run for them,
  // so the order holds.
  if (bytes.size() > fCapacity) return WriteOut(bytes.data(), bytes.size());
  std::memcpy(fBuffer.get() + fUsed, bytes.data(), bytes.size());
  fUsed += bytes.size();
  return true;
}

char* CommandOutput::Reserve(size_t size) {
  // After a failed write the bytes go nowhere: the buffer is reused.
  if (fUsed + size > fCapacity) {
    Flush();
    fUsed = 0;
  }
  if (size > fCapacity) {
    // The old buffer can be dropped, since a size above the capacity has also passed the test
    // above and left fUsed at 0.
    fCapacity = size;
    fBuffer.reset(new char[fCapacity + kSlack]);
  }
  return fBuffer.get() + fUsed;
}

bool CommandOutput::Flush() {
  if (fError) return false;
  const bool written = WriteOut(fBuffer.get(), fUsed);
  fUsed = 0;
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
    // A write may take only some of the bytes; the loop goes on with the rest.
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
