// The subcommands that print what the library knows rather than read a
// text: tolvane lookup, symbols and version. Each returns the exit status.
#pragma once

#include "CommandArguments.h"

class PipelineResources;

// Every reading of each word: the main set's, then the fallback's, naming
// the dictionary that answered; a table, or one JSON object per word.
int PrintLookups(CommandArguments const& arguments, PipelineResources const& resources);
// The phoneme-symbol list: code, name, spelling and example word.
int PrintSymbols(CommandArguments const& arguments);
// The library version, the Unicode version of its character tables, the
// resource folder and each resource file's SHA-256 (as sha256sum prints it).
int PrintVersion();
