#include "SLStreamTextSource.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "ObRuntime.h"
#include "ObString.h"

namespace {

inline bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The bytes that a sequence led by c takes (1 for a byte that leads none).
inline size_t SequenceLength(unsigned char c) {
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 1;
}

// The length of the part of bytes that can be decoded without the bytes
// that follow: all of it, unless it ends inside a character, which is then
// left for the next block. Cutting before a byte that is no continuation
// byte is always safe, since the decoder starts a new character there.
size_t DecodableLength(const char* bytes, size_t length) {
  const size_t kLongest = 4;
  for (size_t back = 1; back < kLongest && back <= length; ++back) {
    const unsigned char c = (unsigned char)bytes[length - back];
    if (IsContinuation(c)) continue;
    return SequenceLength(c) > back ? length - back : length;
  }
  return length;
}

}  // namespace

SLStreamTextSource::SLStreamTextSource()
    : SLObStringTextSource(nullptr), fBlock(new char[kBlockSize]) {}

SLStreamTextSource::~SLStreamTextSource() {}

ObString SLStreamTextSource::CreateMoreText() {
  while (DecodeNextBlock()) {
    if (fUnits.empty()) continue;
    ObString block = ObStringCreateWithCharacters((const UniChar*)fUnits.data(), (long)fUnits.size());
    // Without memory for the block the text would seem to end here.
    if (!block) throw std::bad_alloc();
    return block;
  }
  return nullptr;
}

bool SLStreamTextSource::DecodeNextBlock() {
  fUnits.clear();
  if (fEnded) return false;
  long count = ReadBytes(fBlock.get() + fCarry, kBlockSize - fCarry);
  if (count < 0) {
    fReadError = errno ? errno : EIO;
    count = 0;
  }
  if (count == 0) fEnded = true;
  const size_t have = fCarry + (size_t)count;
  // At the end a character left incomplete is decoded as it is: ill-formed.
  const size_t decodable = fEnded ? have : DecodableLength(fBlock.get(), have);
  size_t firstBad = 0;
  const long long blockStart = fBytesRead - (long long)fCarry;
  if (!ObDecodeUTF8(fBlock.get(), decodable, fUnits, &firstBad) && fFirstInvalid < 0)
    fFirstInvalid = blockStart + (long long)firstBad;
  fBytesRead += count;
  fCarry = have - decodable;
  std::memmove(fBlock.get(), fBlock.get() + decodable, fCarry);
  return !fUnits.empty() || !fEnded;
}

bool SLStreamTextSource::ReadWouldWait() { return false; }

bool SLFileTextSource::ReadWouldWait() {
  pollfd p = {fDescriptor, POLLIN, 0};
  return poll(&p, 1, 0) == 0;
}

long SLFileTextSource::ReadBytes(char* bytes, unsigned long capacity) {
  for (;;) {
    const ssize_t count = read(fDescriptor, bytes, capacity);
    if (count >= 0 || errno != EINTR) return (long)count;
  }
}
