#include "CommandInput.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "CommandOutput.h"

namespace {

const char kStandardInput[] = "-";

// True when a read of the descriptor would wait.
bool WouldWait(int descriptor) {
  pollfd p = {descriptor, POLLIN, 0};
  return poll(&p, 1, 0) == 0;
}

}  // namespace

CommandInput::CommandInput(std::vector<std::string> const& texts, CommandOutput& output)
    : SLFileTextSource(STDIN_FILENO), fParts(texts), fOutput(output) {
  if (fParts.empty()) fParts.push_back(kStandardInput);
}

long CommandInput::ReadBytes(char* bytes, unsigned long capacity) {
  while (fPart < fParts.size()) {
    if (fSeparatorDue) {
      fSeparatorDue = false;
      bytes[0] = ' ';
      return 1;
    }
    const std::string& part = fParts[fPart];
    long count;
    if (part == kStandardInput) {
      count = ReadStandardInput(bytes, capacity);
    } else {
      count = (long)std::min<size_t>(capacity, part.size() - fPosition);
      std::memcpy(bytes, part.data() + fPosition, (size_t)count);
      fPosition += (size_t)count;
    }
    if (count != 0) return count;
    ++fPart;
    fPosition = 0;
    fSeparatorDue = fPart < fParts.size();
  }
  return 0;
}

long CommandInput::ReadStandardInput(char* bytes, unsigned long capacity) {
  if (WouldWait(STDIN_FILENO)) fOutput.Flush();
  return SLFileTextSource::ReadBytes(bytes, capacity);
}
