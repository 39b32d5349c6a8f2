// The English lexicon resource compiler.
//
//   tolvane_lexc dict LEXICON.txt OUT      the prefix dictionary from the merged lexicon
//   tolvane_lexc symbols TABLE.txt OUT     the phoneme-symbol file from the curated table
//   tolvane_lexc lookup DICT WORD...       the readings a prefix dictionary file gives
//
// Output is deterministic: the same input gives the same bytes.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ObBundle.h"
#include "ObString.h"
#include "SLDictLookup.h"
#include "SLLexiconText.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLPhonemeSymbolTable.h"
#include "SLPrefixDict.h"
#include "SLPrefixDictWriter.h"
#include "SLTag.h"
#include "SLToken.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: tolvane_lexc dict LEXICON.txt OUT\n"
               "       tolvane_lexc symbols TABLE.txt OUT\n"
               "       tolvane_lexc lookup DICT WORD...\n");
  return 2;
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
  if (!writer.WriteFile(output)) {
    std::fprintf(stderr, "tolvane_lexc: %s\n", writer.Error().c_str());
    return 1;
  }
  const SLPrefixDictWriter::Stats& s = writer.LastStats();
  std::printf("%s: %zu words, %zu homographs, %zu keys, %zu pages, %zu part-of-speech sets, "
              "%zu tags, %zu shared phoneme prefixes, %zu bytes\n",
              output, s.fWords, s.fHomographs, s.fKeys, s.fPages, s.fPOSSets, s.fTags,
              s.fSharedPrefixes, s.fBytes);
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

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string command = argv[1];
  if (command == "dict" && argc == 4) return CompileDictionary(argv[2], argv[3]);
  if (command == "symbols" && argc == 4) return CompileSymbols(argv[2], argv[3]);
  if (command == "lookup") return Lookup(argv[2], argv + 3, argc - 3);
  return Usage();
}
