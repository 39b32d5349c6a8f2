// The command line of the tolvane command.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "PipelineResources.h"

// One piece of the input, read in command-line order.
struct CommandPart {
  enum Kind { kText, kFile, kStandardInput };
  Kind fKind;
  std::string fValue;  // the text, or the file's name
};

struct CommandArguments {
  enum Subcommand { kRead, kLookup, kSymbols, kVersion };
  // How tokens are written: a table, JSON Lines, or one line per input line
  // in the phoneme-input notation or in IPA.
  enum Format { kTable, kJson, kPhonemes, kIPA };

  Subcommand fSubcommand = kRead;
  Format fFormat = kTable;
  bool fRaw = false;                 // the scanner's tokens only
  PipelineSettings fSettings;        // options, behaviour, delimiters
  std::string fLocale = "en_US";
  // The input; empty: standard input alone.
  std::vector<CommandPart> fInput;
  std::vector<std::string> fWords;   // lookup: the words
  bool fHelp = false;
};

// Fills arguments from argv; false with a message in error for a bad command
// line (exit status 2).
bool ParseCommandArguments(int argc, char** argv, CommandArguments& arguments, std::string& error);

// A number written in decimal, or in hexadecimal after 0x, that fits in 32
// bits. Leading zeros are decimal: 010 is ten.
bool ParseCommandNumber(const char* text, unsigned int& value);

void PrintUsage(FILE* out);
