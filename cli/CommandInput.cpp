/*
 * Joins texts, files and standard input into one byte stream for the text source it derives from.
 * ReadBytes first lets Separate put out a separator left due, then takes bytes from ReadPart, and
 * when a part gives 0 bytes it calls NextPart and tries again. The place in the stream is kept in
 * fPart, fPosition and fDescriptor, while fLastByte and fSeparatorDue carry over from one part to
 * the next. CreateMoreText hands on the decoded blocks and copies them to the window, if there is
 * one.
 */
#include "CommandInput.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "CommandOutput.h"
#include "CommandProgress.h"
#include "ObString.h"
#include "TextWindow.h"

namespace {

const char kStandardInput[] = "-";

// True when a read of the descriptor would wait.
bool WouldWait(int descriptor) {
  // With a timeout of 0 poll returns at once, and gives 0 only when nothing is ready. End of input
  // and errors count as ready, so the read that follows reports them.
  pollfd p = {descriptor, POLLIN, 0};
  return poll(&p, 1, 0) == 0;
}

long ReadDescriptor(int descriptor, char* bytes, unsigned long capacity) {
  for (;;) {
    const ssize_t count = read(descriptor, bytes, capacity);
    // A read broken off by a signal is tried again; another failure returns -1 with errno still
    // set.
    if (count >= 0 || errno != EINTR) return (long)count;
  }
}

bool IsWhite(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

}  // namespace

CommandInput::CommandInput(std::vector<CommandPart> const& parts, CommandOutput& output)
    : fParts(parts), fOutput(output) {
  if (fParts.empty()) fParts.push_back(CommandPart{CommandPart::kStandardInput, kStandardInput});
}

CommandInput::~CommandInput() {
  if (fDescriptor >= 0) close(fDescriptor);
  if (fProgress) fProgress->Finish();
}

bool CommandInput::CheckFiles(std::string& error) const {
  for (CommandPart const& part : fParts) {
    if (part.fKind != CommandPart::kFile) continue;
    const int descriptor = open(part.fValue.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
      error = "cannot read " + part.fValue + ": " + std::strerror(errno);
      return false;
    }
    close(descriptor);
  }
  return true;
}

void CommandInput::ShowProgress() {
  long long total = 0;
  for (CommandPart const& part : fParts) {
    struct stat status;
    // Pipes and devices have no size to go by, so only regular files count towards the total.
    if (part.fKind == CommandPart::kFile && stat(part.fValue.c_str(), &status) == 0 && S_ISREG(status.st_mode))
      total += status.st_size;
  }
  if (CommandProgress::Wanted(total)) fProgress.reset(new CommandProgress(total));
}

long CommandInput::ReadBytes(char* bytes, unsigned long capacity) {
  while (fPart < fParts.size()) {
    if (Separate(bytes)) return 1;
    const long count = ReadPart(fParts[fPart], bytes, capacity);
    // fPart is not moved on after a failure, so the failed part stays the current one.
    if (count < 0) {
      fFailedPart = fParts[fPart].fKind == CommandPart::kFile ? fParts[fPart].fValue : "";
      return count;
    }
    if (count > 0) {
      fLastByte = bytes[count - 1];
      return count;
    }
    NextPart();
  }
  return 0;
}

bool CommandInput::ReadWouldWait() {
  return fPart < fParts.size() && !fSeparatorDue && fParts[fPart].fKind == CommandPart::kStandardInput &&
         WouldWait(STDIN_FILENO);
}

// Puts a separator in bytes when the part before asks for one.
bool CommandInput::Separate(char* bytes) {
  if (!fSeparatorDue) return false;
  fSeparatorDue = false;
  // Nothing is needed before the first byte or after white space. For the text "a", an empty file
  // and the text "b", a space follows "a"; it becomes fLastByte, so the empty file adds no second
  // separator and the result is "a b".
  if (fLastByte == 0 || IsWhite(fLastByte)) return false;
  // fPart is at least 1 here, because only NextPart makes a separator due.
  bytes[0] = fParts[fPart - 1].fKind == CommandPart::kText ? ' ' : '\n';
  fLastByte = bytes[0];
  return true;
}

void CommandInput::NextPart() {
  if (fDescriptor >= 0) close(fDescriptor);
  fDescriptor = -1;
  ++fPart;
  fPosition = 0;
  fSeparatorDue = fPart < fParts.size();
}

long CommandInput::ReadPart(CommandPart const& part, char* bytes, unsigned long capacity) {
  switch (part.fKind) {
    case CommandPart::kText: {
      // Once the text is used up this gives 0, which ends the part.
      const long count = (long)std::min<size_t>(capacity, part.fValue.size() - fPosition);
      std::memcpy(bytes, part.fValue.data() + fPosition, (size_t)count);
      fPosition += (size_t)count;
      return count;
    }
    case CommandPart::kStandardInput:
      if (WouldWait(STDIN_FILENO)) fOutput.Flush();
      return ReadDescriptor(STDIN_FILENO, bytes, capacity);
    case CommandPart::kFile:
      break;
  }
  // Opened at the first read and kept open between blocks; NextPart or the destructor closes it.
  if (fDescriptor < 0) fDescriptor = open(part.fValue.c_str(), O_RDONLY | O_CLOEXEC);
  if (fDescriptor < 0) return -1;
  const long count = ReadDescriptor(fDescriptor, bytes, capacity);
  if (count > 0 && fProgress) fProgress->Advance(count);
  return count;
}

ObString CommandInput::CreateMoreText() {
  ObString block = SLStreamTextSource::CreateMoreText();
  if (block && fWindow) {
    const long length = ObStringGetLength(block);
    // A null pointer means the units cannot be read in place, so they are copied out first.
    if (const UniChar* units = ObStringGetCharactersPtr(block)) {
      fWindow->Append(units, (unsigned long)length);
    } else {
      std::vector<UniChar> copy((size_t)length);
      ObStringGetCharacters(block, ObRangeMake(0, length), copy.data());
      fWindow->Append(copy.data(), copy.size());
    }
  }
  return block;
}
