// The input of the tolvane command: the TEXT arguments and the files of -f
// in command-line order, where "-" (or no input at all) stands for
// standard input, read in blocks as they arrive. A TEXT is followed by a
// space, a file that does not end its last line by a line end, so that
// parts never run into one another. Before waiting for standard input the
// command's output is flushed, so that what the text read so far gave is
// seen at once.
//
// The decoded text can be watched through a TextWindow (for output that
// quotes the source), and the reading of large files is shown by a
// progress meter.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CommandArguments.h"
#include "SLStreamTextSource.h"

class CommandOutput;
class CommandProgress;
class TextWindow;

class CommandInput : public SLStreamTextSource {
public:
  CommandInput(std::vector<CommandPart> const& parts, CommandOutput& output);
  ~CommandInput() override;

  // Opens every file at once, so that a missing one is reported before any
  // output; false with the file's name and the reason in error.
  bool CheckFiles(std::string& error) const;
  // Shows the progress of reading the files of -f on standard error when
  // they are large and standard error is a terminal.
  void ShowProgress();
  // Every block of decoded text is appended to window from now on.
  void Watch(TextWindow* window) { fWindow = window; }
  // The part whose reading failed ("" for standard input), after a read error.
  std::string const& FailedPart() const { return fFailedPart; }

  long ReadBytes(char* bytes, unsigned long capacity) override;
  // Only standard input makes a read wait, so only it pauses the text.
  bool ReadWouldWait() override;
  ObString CreateMoreText() override;

private:
  long ReadPart(CommandPart const& part, char* bytes, unsigned long capacity);
  bool Separate(char* bytes);
  void NextPart();

  std::vector<CommandPart> fParts;
  size_t fPart = 0;
  size_t fPosition = 0;        // in the current text part
  int fDescriptor = -1;        // of the current file part
  char fLastByte = 0;          // of the last part read, 0 before any
  bool fSeparatorDue = false;  // the next part may need a separator
  std::string fFailedPart;
  CommandOutput& fOutput;
  TextWindow* fWindow = nullptr;
  std::unique_ptr<CommandProgress> fProgress;
};
