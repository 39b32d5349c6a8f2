// tolvane [OPTIONS] [TEXT...]: reads TEXT and the files of -f (or standard
// input) as UTF-8, runs it through the pipeline and prints the tokens: a
// table, JSON Lines, or one line per input line in the phoneme-input
// notation or in IPA. tolvane lookup, symbols and version print what the
// dictionaries know (CommandInfo.h).
//
// Exit status: 0 on success, 2 for a bad command line, 1 when the resources
// cannot be loaded, the input cannot be read, the output cannot be written
// or memory runs out. Input is read in blocks as it arrives, so a text of
// any length runs in the memory of a few blocks.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "CommandArguments.h"
#include "CommandInfo.h"
#include "CommandInput.h"
#include "CommandOutput.h"
#include "LineWriter.h"
#include "PipelineResources.h"
#include "SLElementNames.h"
#include "SLLexer.h"
#include "SLToken.h"
#include "TextWindow.h"
#include "TokenPrinter.h"

namespace {

const int kFailure = 1;
const int kBadArguments = 2;

void WarnOfInvalidInput(long long offset) {
  std::fprintf(stderr,
               "tolvane: warning: the input is not valid UTF-8 (first bad byte at offset %lld); "
               "bad bytes read as U+FFFD\n",
               offset);
}

// Writes the tokens in the format the arguments ask for: the table and
// JSON straight into the output's buffer, the line formats through a line.
class TokenWriter {
public:
  TokenWriter(CommandArguments const& arguments, SLElementNames const& names, CommandInput& input)
      : fFormat(arguments.fFormat), fAligned(isatty(STDOUT_FILENO) != 0) {
    if (fFormat == CommandArguments::kPhonemes || fFormat == CommandArguments::kIPA) {
      input.Watch(&fWindow);
      fLines.reset(new LineWriter(
          fFormat == CommandArguments::kPhonemes ? LineWriter::kPhonemeInput : LineWriter::kIPA, fWindow));
    } else {
      fPrinter.reset(new TokenPrinter(names));
    }
  }

  void Start(CommandOutput& output) {
    if (fFormat != CommandArguments::kTable || !fAligned) return;
    FormatTableHeader(fLine, true);
    output.Write(fLine);
  }
  void Write(SLToken const& token, CommandOutput& output) {
    if (fLines) {
      fLine.clear();
      fLines->Add(token, fLine);
      output.Write(fLine);
    } else if (fFormat == CommandArguments::kJson) {
      output.Commit(fPrinter->WriteJson(output.Reserve(fPrinter->JsonBound(token)), token));
    } else {
      output.Commit(fPrinter->WriteRow(output.Reserve(fPrinter->RowBound(token)), token, fAligned));
    }
  }
  void Finish(CommandOutput& output) {
    if (!fLines) return;
    fLine.clear();
    fLines->Finish(fLine);
    output.Write(fLine);
  }

private:
  CommandArguments::Format fFormat;
  bool fAligned;
  TextWindow fWindow;
  std::unique_ptr<LineWriter> fLines;
  std::unique_ptr<TokenPrinter> fPrinter;
  std::string fLine;
};

// Reports how the run ended; the exit status.
int Conclude(CommandOutput& output, CommandInput const& input) {
  if (!output.Close()) {
    std::fprintf(stderr, "tolvane: write error: %s\n", std::strerror(output.Error()));
    return kFailure;
  }
  if (input.ReadError()) {
    const std::string& part = input.FailedPart();
    std::fprintf(stderr, "tolvane: read error: %s%s%s\n", part.c_str(), part.empty() ? "" : ": ",
                 std::strerror(input.ReadError()));
    return kFailure;
  }
  return 0;
}

// Prints every token of the input; the exit status.
int Speak(CommandArguments const& arguments, PipelineResources const* resources) {
  CommandOutput output(STDOUT_FILENO);
  CommandInput input(arguments.fInput, output);
  std::string error;
  if (!input.CheckFiles(error)) {
    std::fprintf(stderr, "tolvane: %s\n", error.c_str());
    return kFailure;
  }
  input.ShowProgress();
  PipelineSettings settings = arguments.fSettings;
  settings.fErrorHandler = [](long position) {
    std::fprintf(stderr, "tolvane: malformed input at position %ld\n", position);
  };
  std::unique_ptr<SLLexer> lexer =
      resources ? resources->CreatePipeline(input, settings)
                : PipelineResources::CreateScanner(input, arguments.fLocale.c_str(), settings);
  if (!lexer) {
    std::fputs("tolvane: the pipeline could not be built\n", stderr);
    return kFailure;
  }

  std::unique_ptr<SLElementNames> rawNames(resources ? nullptr : SLCreateElementNamesEng());
  TokenWriter writer(arguments, resources ? resources->Names() : *rawNames, input);
  writer.Start(output);
  bool warned = false;
  while (!output.Failed()) {
    SLToken* token = lexer->NextToken();
    if (!warned && input.FirstInvalidByte() >= 0) {
      WarnOfInvalidInput(input.FirstInvalidByte());
      warned = true;
    }
    if (!token) break;
    writer.Write(*token, output);
    // Written out: the pipeline fills it again for a later token.
    lexer->Recycle(token);
  }
  if (lexer->Failed()) {
    std::fputs("tolvane: out of memory\n", stderr);
    return kFailure;
  }
  if (!input.ReadError()) {
    writer.Finish(output);
  }
  return Conclude(output, input);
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
  if (!PipelineResources::IsEnglish(arguments.fLocale.c_str())) {
    std::fprintf(stderr, "tolvane: no rules for the locale %s (only English locales, en...)\n",
                 arguments.fLocale.c_str());
    return kBadArguments;
  }
  if (arguments.fSubcommand == CommandArguments::kVersion) return PrintVersion();
  if (arguments.fSubcommand == CommandArguments::kSymbols) return PrintSymbols(arguments);
  if (arguments.fRaw) return Speak(arguments, nullptr);

  PipelineResources resources;
  if (!resources.Load(arguments.fLocale.c_str(), error)) {
    std::fprintf(stderr, "tolvane: %s\n", error.c_str());
    return kFailure;
  }
  if (arguments.fSubcommand == CommandArguments::kLookup) return PrintLookups(arguments, resources);
  return Speak(arguments, &resources);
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
