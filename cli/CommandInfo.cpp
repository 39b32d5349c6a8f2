/*
 * Prints the results of the lookup, symbols and version subcommands on standard output. Each
 * printing function collects its text in a string, passes it to a CommandOutput and leaves the
 * exit status to Finish, unless the resources it needs are missing. Table rows go through
 * AppendRow, which is given a bound on the bytes of the cells and a callback that writes them, so
 * both must describe the same cells. Headings and alignment are used when standard output is a
 * terminal and JSON was not asked for.
 */
#include "CommandInfo.h"

#include <dirent.h>
#include <sha2.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "CommandOutput.h"
#include "ObBundle.h"
#include "ObContainers.h"
#include "ObLocale.h"
#include "ObString.h"
#include "PipelineResources.h"
#include "SLChar.h"
#include "SLDictLookup.h"
#include "SLElementNames.h"
#include "SLResources.h"
#include "TableRow.h"
#include "TokenPrinter.h"
#include "WordLookup.h"

namespace {

const int kFailure = 1;

// Writes what was printed and reports a failed write; the exit status.
int Finish(CommandOutput& output) {
  // The callers do not look at the outcome of their Write calls, so the answer of Close alone
  // decides between status 0 and 1.
  if (output.Close()) return 0;
  std::fprintf(stderr, "tolvane: write error: %s\n", std::strerror(output.Error()));
  return kFailure;
}

// lookup: one row per reading, or one JSON object per word.
const size_t kLookupWidths[] = {14, 8, 20, 30, 12, 0};
// Must keep the order and number of kLookupWidths: the heading row takes its column count from
// this array, the other rows from the widths.
const char* const kLookupHeadings[] = {"WORD", "SET", "DICTIONARY", "PHONEMES", "POS", "TAGS"};

// The bytes that cells of these texts take.
size_t CellsBound(std::initializer_list<const char*> cells) {
  // Counts the bytes of the texts alone, without padding or separators: "cat", "-" and "(no
  // reading)" give 3 + 1 + 12 = 16.
  size_t bound = 0;
  for (const char* cell : cells) bound += std::strlen(cell);
  return bound;
}

void AppendLookupRows(std::string& out, std::string const& word, std::vector<WordReadings> const& answers,
                      TokenPrinter const& printer, bool aligned) {
  const size_t columns = sizeof kLookupWidths / sizeof *kLookupWidths;
  // A word without answers still gets a row, so each word asked for can be found in the table.
  if (answers.empty()) {
    const std::initializer_list<const char*> cells = {word.c_str(), "-", "(no reading)", "", "", ""};
    AppendRow(out, CellsBound(cells), kLookupWidths, columns, aligned, [&](TableRow& row) {
      for (const char* cell : cells) row.Cell(cell);
    });
  }
  for (WordReadings const& answer : answers)
    for (SLHomograph const* reading : answer.fToken->fHomograph) {
      const char* dict = answer.fDict ? answer.fDict : "";
      // Covers the three cells written here plus those that WriteReadingCells adds. A cell added
      // to the callback has to be added to this sum too.
      const size_t bound =
          CellsBound({word.c_str(), answer.fSet, dict}) + printer.ReadingBound(*answer.fToken, reading);
      AppendRow(out, bound, kLookupWidths, columns, aligned, [&](TableRow& row) {
        row.Cell(word.c_str());
        row.Cell(answer.fSet);
        row.Cell(dict);
        printer.WriteReadingCells(row, *answer.fToken, reading, 0);
      });
    }
}

// Appends a single line that ends the object, whatever the number of answers. A word without any
// is written with an empty answers array, so there is one line for each word.
void AppendLookupJson(std::string& out, std::string const& word, std::vector<WordReadings> const& answers,
                      TokenPrinter const& printer) {
  out += "{\"word\":";
  AppendJsonString(out, word.c_str());
  out += ",\"answers\":[";
  for (size_t a = 0; a < answers.size(); ++a) {
    if (a) out += ',';
    out += "{\"set\":";
    AppendJsonString(out, answers[a].fSet);
    out += ",\"dict\":";
    AppendJsonString(out, answers[a].fDict ? answers[a].fDict : "");
    out += ",\"readings\":[";
    std::vector<SLHomograph*> const& readings = answers[a].fToken->fHomograph;
    for (size_t r = 0; r < readings.size(); ++r) {
      if (r) out += ',';
      AppendReadingJson(out, printer, *answers[a].fToken, *readings[r]);
    }
    out += "]}";
  }
  out += "]}\n";
}

// symbols: the fields of one entry of the phoneme-symbol list.
long NumberValue(ObDictionary entry, ObString key) {
  // A missing key or a number that cannot be converted reads as 0.
  long value = 0;
  ObNumber number = (ObNumber)ObDictionaryGetValue(entry, key);
  return number && ObNumberGetLong(number, &value) ? value : 0;
}

std::string StringValue(ObDictionary entry, ObString key) {
  ObString string = (ObString)ObDictionaryGetValue(entry, key);
  // Starts out empty so that a missing key gives an empty string. The buffer holds at most 255
  // bytes and the terminator.
  char text[256] = "";
  if (string) ObStringGetCString(string, text, sizeof text);
  return text;
}

const size_t kSymbolWidths[] = {4, 10, 6, 0};
const char* const kSymbolHeadings[] = {"CODE", "NAME", "TYPED", "EXAMPLE"};

void AppendSymbol(std::string& out, ObDictionary entry, SLElementNames const& names, CommandArguments const& arguments,
                  bool aligned) {
  const long code = NumberValue(entry, kSLPhonemeInfoOpcodeKey);
  const std::string symbol = StringValue(entry, kSLPhonemeInfoSymbolKey);
  const std::string example = StringValue(entry, kSLPhonemeInfoExampleKey);
  const long start = NumberValue(entry, kSLPhonemeInfoHiliteStartKey);
  const long end = NumberValue(entry, kSLPhonemeInfoHiliteEndKey);
  // The range is tested before the cast, since 256 would otherwise wrap to 0 and show the name of
  // another code.
  const char* name = code >= 0 && code < 256 ? names.PhonName((unsigned char)code) : "?";
  if (!name) name = "";
  if (arguments.fFormat == CommandArguments::kJson) {
    out += "{\"code\":" + std::to_string(code) + ",\"name\":";
    AppendJsonString(out, name);
    out += ",\"symbol\":";
    AppendJsonString(out, symbol.c_str());
    out += ",\"example\":";
    AppendJsonString(out, example.c_str());
    out += ",\"start\":" + std::to_string(start) + ",\"end\":" + std::to_string(end) + "}\n";
    return;
  }
  // The example with its sound's letters in brackets: b[ee]t.
  std::string marked = example;
  // start and end are used as byte offsets, end exclusive: for beet, 1 and 3 give b[ee]t. Offsets
  // that do not fit leave the example unmarked, and the test also keeps substr from throwing on a
  // start past the end.
  if (start >= 0 && start <= end && (size_t)end <= example.size())
    marked = example.substr(0, (size_t)start) + "[" + example.substr((size_t)start, (size_t)(end - start)) + "]" +
             example.substr((size_t)end);
  // Needs a variable of its own because cells keeps just a pointer to the digits; a temporary
  // string would be gone before the row is written.
  const std::string number = std::to_string(code);
  const std::initializer_list<const char*> cells = {number.c_str(), name, symbol.c_str(), marked.c_str()};
  AppendRow(out, CellsBound(cells), kSymbolWidths, sizeof kSymbolWidths / sizeof *kSymbolWidths, aligned,
            [&](TableRow& row) {
              for (const char* cell : cells) row.Cell(cell);
            });
}

void AppendHeadings(std::string& out, const char* const* headings, size_t count, const size_t* widths) {
  size_t bound = 0;
  for (size_t i = 0; i < count; ++i) bound += std::strlen(headings[i]);
  // Alignment is fixed to true, so call this for a terminal only; tab-separated and JSON output
  // start directly with data.
  AppendRow(out, bound, widths, count, true, [&](TableRow& row) {
    for (size_t i = 0; i < count; ++i) row.Cell(headings[i]);
  });
}

// version: the SHA-256 of a file in hexadecimal, or "" when it cannot be read.
std::string FileDigest(std::string const& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "";
  SHA2_CTX context;
  SHA256Init(&context);
  // Reading in blocks of 64 KB keeps memory use the same for a resource file of any size.
  unsigned char block[1 << 16];
  size_t count;
  while ((count = std::fread(block, 1, sizeof block, file)) > 0) SHA256Update(&context, block, count);
  // fread returns 0 both at the end and on an error, and ferror tells them apart. It has to be
  // asked before fclose ends the stream. After an error the digest of the part that was read is
  // thrown away.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  char digest[SHA256_DIGEST_STRING_LENGTH];
  SHA256End(&context, digest);
  return failed ? "" : digest;
}

// The regular files of a folder, by name.
std::vector<std::string> FilesOf(std::string const& folder) {
  std::vector<std::string> names;
  // A folder that cannot be opened gives an empty list, not an error.
  if (DIR* directory = opendir(folder.c_str())) {
    while (dirent* entry = readdir(directory)) {
      struct stat status;
      // Skipping names that start with a dot drops the folder's own two entries as well as hidden
      // files. stat follows links, so a link to a regular file is listed.
      if (entry->d_name[0] != '.' && stat((folder + "/" + entry->d_name).c_str(), &status) == 0 &&
          S_ISREG(status.st_mode))
        names.push_back(entry->d_name);
    }
    closedir(directory);
  }
  // readdir promises no order; sorting makes the lists of two installations comparable line by
  // line.
  std::sort(names.begin(), names.end());
  return names;
}

bool BundleFolder(std::string& folder) {
  ObBundle bundle = SLGetTolvaneBundle();
  char path[4096];
  // folder is set only when the whole path was obtained, so on false the caller's string is
  // unchanged.
  if (!bundle || !ObStringGetFileSystemRepresentation(ObBundleGetPath(bundle), path, sizeof path)) return false;
  folder = path;
  return true;
}

}  // namespace

// resources must hold a loaded lookup, as it is dereferenced for each word. A word without a
// reading does not change the exit status.
int PrintLookups(CommandArguments const& arguments, PipelineResources const& resources) {
  CommandOutput output(STDOUT_FILENO);
  const bool json = arguments.fFormat == CommandArguments::kJson;
  const bool aligned = !json && isatty(STDOUT_FILENO);
  const TokenPrinter printer(resources.Names());
  std::string line;
  // The headings stay in line and go out together with the first word's rows.
  if (aligned) AppendHeadings(line, kLookupHeadings, sizeof kLookupHeadings / sizeof *kLookupHeadings, kLookupWidths);
  for (std::string const& word : arguments.fWords) {
    const std::vector<WordReadings> answers = LookUpWord(*resources.Lookup(), word);
    if (json)
      AppendLookupJson(line, word, answers, printer);
    else
      AppendLookupRows(line, word, answers, printer, aligned);
    output.Write(line);
    // Without this, each word would print the rows of all earlier words again.
    line.clear();
  }
  return Finish(output);
}

int PrintSymbols(CommandArguments const& arguments) {
  ObLocale locale = ObLocaleCreate(arguments.fLocale.c_str());
  ObArray symbols = SLDictLookup::CreatePhonemeSymbols(locale);
  std::unique_ptr<SLElementNames> names(SLElementNames::Create(locale));
  // Both objects that need the locale have been made by now, so it is released here, once for
  // success and failure alike.
  ObRelease(locale);
  if (!symbols || !names) {
    // Either of the two can fail alone, so the array may exist here and has to be given back;
    // names frees itself.
    ObRelease(symbols);
    const std::string folder = PipelineResources::ResourceFolder();
    std::fprintf(stderr, "tolvane: cannot read the phoneme symbols%s%s\n", folder.empty() ? "" : " in ",
                 folder.c_str());
    return kFailure;
  }
  CommandOutput output(STDOUT_FILENO);
  const bool aligned = arguments.fFormat != CommandArguments::kJson && isatty(STDOUT_FILENO);
  std::string line;
  if (aligned) AppendHeadings(line, kSymbolHeadings, sizeof kSymbolHeadings / sizeof *kSymbolHeadings, kSymbolWidths);
  for (long i = 0; i < ObArrayGetCount(symbols); ++i)
    AppendSymbol(line, (ObDictionary)ObArrayGetValueAtIndex(symbols, i), *names, arguments, aligned);
  // The entries are read through the array, so it is kept until each row has been copied into
  // line.
  ObRelease(symbols);
  output.Write(line);
  return Finish(output);
}

int PrintVersion() {
  CommandOutput output(STDOUT_FILENO);
  std::string text = std::string("tolvane ") + TOLVANE_VERSION + "\nUnicode " + SLChar::sUnicodeVersion + "\n";
  std::string folder;
  // A missing folder does not stop the command: the version and Unicode lines are still printed,
  // and the message and status 1 follow at the end.
  const bool found = BundleFolder(folder);
  if (found) {
    text += "resources " + folder + "\n";
    for (std::string const& name : FilesOf(folder)) {
      const std::string digest = FileDigest(folder + "/" + name);
      // A file that cannot be read keeps its line, marked in place of the digest, and does not
      // affect the exit status.
      text += (digest.empty() ? std::string("(unreadable)") : digest) + "  " + name + "\n";
    }
  }
  output.Write(text);
  // The output is closed before the message about the folder is written, and a write error is
  // reported even when the folder is missing too.
  const int status = Finish(output);
  if (!found) {
    std::fputs("tolvane: no resource folder (TOLVANE_RESOURCES, the build tree's or the installed one)\n", stderr);
    return kFailure;
  }
  return status;
}
