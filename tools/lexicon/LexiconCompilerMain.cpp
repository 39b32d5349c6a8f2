// The English lexicon resource compiler.
//
//   tolvane_lexc dict LEXICON.txt OUT      the prefix dictionary from the merged lexicon
//   tolvane_lexc symbols TABLE.txt OUT     the phoneme-symbol file from the curated table
//   tolvane_lexc lookup DICT WORD...       the readings a prefix dictionary file gives
//
// Output is deterministic: the same input gives the same bytes.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ObBundle.h"
#include "ObString.h"
#include "SLDictLookup.h"
#include "SLFormatBytes.h"
#include "SLLexiconText.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLPhonemeSymbolTable.h"
#include "SLPrefixDict.h"
#include "SLPrefixDictWriter.h"
#include "SLTag.h"
#include "SLToken.h"

namespace {

// The exit status is 2 for a wrong command line, 1 for a failed command and 3 when a lookup misses
// a word.
int Usage() {
  std::fprintf(stderr,
               "usage: tolvane_lexc dict LEXICON.txt OUT\n"
               "       tolvane_lexc symbols TABLE.txt OUT\n"
               "       tolvane_lexc lookup DICT WORD...\n");
  return 2;
}

// How the pages of a written prefix dictionary are filled: their count,
// the bytes of the page area, the mean and largest page and the mean number
// of entries a page. Pages follow one another in the page area, so a page's
// size is the distance to the next one.
void PrintPageUse(const std::vector<unsigned char>& f) {
  bool big = f.size() >= 4 && f[0] == 0x53;
  // Reads an unsigned number in the file's byte order: bytes 12 34 (hex) give 0x1234 when big is
  // set and 0x3412 otherwise.
  auto get = [&](size_t at, int bytes) {
    unsigned long v = 0;
    for (int i = 0; i < bytes; ++i) v |= (unsigned long)f[at + i] << (8 * (big ? bytes - 1 - i : i));
    return v;
  };
  // These fields are the key count and the offsets, from the start of the file, of the key index,
  // the page area and the end of that area. The buffer must hold a complete dictionary as Write
  // produces it.
  unsigned long keys = get(22, 2), index = get(28, 4), pages = get(32, 4), pos = get(36, 4);
  std::set<unsigned long> starts;
  for (unsigned long i = 0; i < keys; ++i) {
    // An index entry has 8 bytes, and its last three give the page's place in units of four bytes,
    // most significant first whatever the file's byte order. Bytes 0, 1, 2 make 258, a page 1032
    // bytes into the area. The set merges keys that share a page.
    size_t at = index + 8 * i + 5;
    starts.insert(pages + 4 * ((unsigned long)f[at] << 16 | (unsigned long)f[at + 1] << 8 | f[at + 2]));
  }
  // The end of the page area serves as a last start, so the final page gets a size as well; the
  // loop below stops before it.
  starts.insert(pos);
  size_t largest = 0, entries = 0, used = 0;
  for (auto it = starts.begin(); std::next(it) != starts.end(); ++it) {
    // The entry count is the two bytes at offset 6 of a page. Pages without entries are left out
    // of the count, though their bytes still weigh in the average, which divides the whole area.
    size_t n = get(*it + 6, 2);
    if (!n) continue;
    ++used;
    entries += n;
    largest = std::max(largest, (size_t)(*std::next(it) - *it));
  }
  std::printf("pages: %zu in use, %lu bytes of pages, %zu bytes a page on average, largest %zu, "
              "%.1f entries a page\n",
              used, pos - pages, used ? (size_t)((pos - pages) / used) : 0, largest,
              used ? (double)entries / used : 0.0);
}

int CompileDictionary(const char* input, const char* output) {
  SLLexiconText lexicon;
  if (!lexicon.ReadFile(input)) {
    std::fprintf(stderr, "tolvane_lexc: %s\n", lexicon.Error().c_str());
    return 1;
  }
  SLPrefixDictWriter writer;
  for (const auto& entry : lexicon.Words()) {
    if (!writer.Add(entry.first, entry.second)) {
      std::fprintf(stderr, "tolvane_lexc: %s: %s\n", entry.first.c_str(), writer.Error().c_str());
      return 1;
    }
  }
  std::vector<unsigned char> bytes;
  std::string error;
  if (!writer.Write(bytes) || !SLWriteBytesToFile(bytes, output, error)) {
    // error is filled only by the file step, which does not run if Write fails; an empty error
    // therefore means the reason is in the writer.
    std::fprintf(stderr, "tolvane_lexc: %s\n", error.empty() ? writer.Error().c_str() : error.c_str());
    return 1;
  }
  const SLPrefixDictWriter::Stats& s = writer.LastStats();
  std::printf("%s: %zu words, %zu homographs, %zu keys, %zu pages, %zu part-of-speech sets, "
              "%zu tags, %zu shared phoneme prefixes, %zu bytes\n",
              output, s.fWords, s.fHomographs, s.fKeys, s.fPages, s.fPOSSets, s.fTags,
              s.fSharedPrefixes, s.fBytes);
  PrintPageUse(bytes);
  return 0;
}

int CompileSymbols(const char* input, const char* output) {
  std::vector<SLPhonemeSymbolRecord> records;
  std::string error;
  if (!SLReadPhonemeSymbolTable(input, records, error) ||
      !SLWritePhonemeSymbolsFile(records, output, error)) {
    std::fprintf(stderr, "tolvane_lexc: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s: %zu phoneme symbols\n", output, records.size());
  return 0;
}

std::string Names(unsigned int pos) {
  std::string out;
  for (int c = 0; c < 32; ++c)
    if (pos & (1u << c)) out += (out.empty() ? "" : "|") + std::string(SLPOSEng::sName[c]);
  return out;
}

// Prints one line per homograph, in token order, with phonemes, parts of speech and tags separated
// as in a lexicon line but without the key. A phoneme code outside the name table shows as "?".
void PrintReadings(const char* word, const SLToken& token) {
  std::printf("%s (%s)\n", word, token.fDict);
  for (const SLHomograph* h : token.fHomograph) {
    std::string phonemes, tags;
    for (unsigned char p : h->fPhonemes)
      phonemes += (phonemes.empty() ? "" : " ") + std::string(p < SLPhonEng::kCount ? SLPhonEng::sName[p] : "?");
    for (unsigned i = 0; i < h->fTags.fCount; ++i)
      tags += (tags.empty() ? "" : "|") + std::string(SLTagEng::Name(h->fTags.fTag[i]));
    std::printf("  %s\t%s\t%s\n", phonemes.c_str(), Names(h->fPOS).c_str(), tags.c_str());
  }
}

int Lookup(const char* path, char** words, int count) {
  ObString text = ObStringCreateWithCString(path);
  ObURL url = ObURLCreateWithFileSystemPath(text);
  ObRelease(text);
  SLPrefixMappedFileDict dict(url);
  ObRelease(url);
  if (!dict.IsValid()) {
    std::fprintf(stderr, "tolvane_lexc: %s is not a prefix dictionary\n", path);
    return 1;
  }
  int missing = 0;
  for (int i = 0; i < count; ++i) {
    // A new token for each word keeps the readings of one from mixing with those of the next.
    SLToken token(SLToken::kAlpha, 0);
    if (SLDictLookup::Lookup(&dict, words[i], std::strlen(words[i]), &token, false)) {
      PrintReadings(words[i], token);
    } else {
      std::printf("%s: not listed\n", words[i]);
      ++missing;
    }
  }
  return missing ? 3 : 0;
}

}  // namespace

// argv[2] is read by all three commands, hence the first test. lookup may come without words; it
// then only reports whether the file opens as a prefix dictionary.
int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string command = argv[1];
  if (command == "dict" && argc == 4) return CompileDictionary(argv[2], argv[3]);
  if (command == "symbols" && argc == 4) return CompileSymbols(argv[2], argv[3]);
  if (command == "lookup") return Lookup(argv[2], argv + 3, argc - 3);
  return Usage();
}
