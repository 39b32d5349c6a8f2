// The input of the tolvane command: the TEXT arguments joined by single
// spaces, where "-" (or no TEXT at all) stands for standard input, read in
// blocks as they arrive. Before waiting for standard input the command's
// output is flushed, so that what the text read so far gave is seen at once.
#pragma once

#include <string>
#include <vector>

#include "SLStreamTextSource.h"

class CommandOutput;

class CommandInput : public SLFileTextSource {
public:
  CommandInput(std::vector<std::string> const& texts, CommandOutput& output);
  long ReadBytes(char* bytes, unsigned long capacity) override;

private:
  long ReadStandardInput(char* bytes, unsigned long capacity);

  std::vector<std::string> fParts;  // "-" is standard input
  size_t fPart = 0;
  size_t fPosition = 0;             // in the current text part
  bool fSeparatorDue = false;       // a space goes before the next part
  CommandOutput& fOutput;
};
