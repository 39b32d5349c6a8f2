// tolvane [OPTIONS] [TEXT...]: reads TEXT (or standard input) as UTF-8, runs
// it through the pipeline and prints one line per token.
//
// Exit status: 0 on success, 2 for a bad command line, 1 when the resources
// cannot be loaded, the input cannot be read, the output cannot be written
// or memory runs out. Standard input is read in blocks as it arrives, so a
// text of any length runs in the memory of a few blocks.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "CommandArguments.h"
#include "CommandInput.h"
#include "CommandOutput.h"
#include "ObBundle.h"
#include "ObLocale.h"
#include "ObString.h"
#include "SLDictLookup.h"
#include "SLElementNames.h"
#include "SLLexer.h"
#include "SLPronouncer.h"
#include "SLResources.h"
#include "SLToken.h"
#include "TokenPrinter.h"

namespace {

const int kFailure = 1;
const int kBadArguments = 2;

// The resource folder the library chose, or "" when it found none.
std::string ResourceFolder() {
  char path[4096];
  ObBundle bundle = SLGetTolvaneBundle();
  return bundle && ObStringGetFileSystemRepresentation(ObBundleGetPath(bundle), path, sizeof path) ? path : "";
}

void WarnOfInvalidInput(long long offset) {
  std::fprintf(stderr,
               "tolvane: warning: the input is not valid UTF-8 (first bad byte at offset %lld); "
               "bad bytes read as U+FFFD\n",
               offset);
}

// Prints every token of the input; the exit status.
int Speak(CommandArguments const& arguments, SLDictLookup* lookup, SLPronouncer* pronouncer, ObLocale locale) {
  CommandOutput output(STDOUT_FILENO);
  CommandInput input(arguments.fText, output);
  std::unique_ptr<SLLexer> lexer(SLLexer::Create(&input, lookup, pronouncer, locale, arguments.fOptions));
  if (!lexer) {
    std::fputs("tolvane: the pipeline could not be built\n", stderr);
    return kFailure;
  }
  lexer->SetLexerBehavior(arguments.fBehavior);
  if (arguments.fHaveDelim) lexer->SetDelim(arguments.fDelim);
  lexer->SetErrorHandler([](long position) {
    std::fprintf(stderr, "tolvane: malformed input at position %ld\n", position);
  });

  std::unique_ptr<SLElementNames> names(SLCreateElementNamesEng());
  std::string line;
  bool warned = false;
  while (!output.Failed()) {
    std::unique_ptr<SLToken> token(lexer->NextToken());
    if (!warned && input.FirstInvalidByte() >= 0) {
      WarnOfInvalidInput(input.FirstInvalidByte());
      warned = true;
    }
    if (!token) break;
    if (arguments.fJson)
      FormatTokenJson(line, token.get(), *names);
    else
      FormatTokenLine(line, token.get(), *names);
    output.Write(line);
  }
  if (!output.Close()) {
    std::fprintf(stderr, "tolvane: write error: %s\n", std::strerror(output.Error()));
    return kFailure;
  }
  if (input.ReadError()) {
    std::fprintf(stderr, "tolvane: read error: %s\n", std::strerror(input.ReadError()));
    return kFailure;
  }
  return 0;
}

int Run(int argc, char** argv) {
  CommandArguments arguments;
  std::string error;
  if (!ParseCommandArguments(argc, argv, arguments, error)) {
    std::fprintf(stderr, "tolvane: %s\n(tolvane --help describes the options)\n", error.c_str());
    return kBadArguments;
  }
  if (arguments.fHelp) {
    PrintUsage(stdout);
    return std::fflush(stdout) == 0 ? 0 : kFailure;
  }

  ObLocale locale = ObLocaleCreate("en_US");
  if (!locale) throw std::bad_alloc();  // a fixed, known locale fails only without memory
  std::string problem;
  std::unique_ptr<SLDictLookup> lookup(SLDictLookup::Create(locale, &problem));
  std::unique_ptr<SLPronouncer> pronouncer(lookup ? SLPronouncer::Create(locale, lookup.get()) : nullptr);
  int status = kFailure;
  if (!lookup) {
    const std::string folder = ResourceFolder();
    if (folder.empty())
      std::fprintf(stderr, "tolvane: cannot load the resources: %s\n", problem.c_str());
    else
      std::fprintf(stderr, "tolvane: cannot load the resources in %s: %s\n", folder.c_str(), problem.c_str());
  } else if (!pronouncer) {
    std::fputs("tolvane: the pronouncer could not be built\n", stderr);
  } else {
    status = Speak(arguments, lookup.get(), pronouncer.get(), locale);
  }
  ObRelease(locale);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (std::bad_alloc const&) {
    std::fputs("tolvane: out of memory\n", stderr);
  }
  return kFailure;
}
