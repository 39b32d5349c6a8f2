// The command line of the tolvane command.
#pragma once

#include <string>
#include <vector>

struct CommandArguments {
  bool fJson = false;
  unsigned int fOptions = 0;   // options word of the pipeline
  unsigned int fBehavior = 0;  // initial behaviour word of the scanner
  bool fHaveDelim = false;
  unsigned short fDelim[4] = {};
  // The texts to read, in order, joined by one space; "-" stands for
  // standard input. Empty: standard input alone.
  std::vector<std::string> fText;
  bool fHelp = false;
};

// Fills arguments from argv; false with a message in error for a bad command
// line (exit status 2).
bool ParseCommandArguments(int argc, char** argv, CommandArguments& arguments, std::string& error);

// A number written in decimal, or in hexadecimal after 0x, that fits in 32
// bits. Leading zeros are decimal: 010 is ten.
bool ParseCommandNumber(const char* text, unsigned int& value);

void PrintUsage(FILE* out);
