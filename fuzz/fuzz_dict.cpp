// Damaged dictionary files: each input becomes one resource file (a prefix
// dictionary, a letter-to-sound tree file, a phoneme-symbol list, or a plain
// or packed sorted word list) that is attached and asked for words. Nothing
// may read outside the file's bytes, whatever they hold.
//
// The first input byte chooses the format (low three bits), a variant (bit 3:
// the other byte order, or the packed word list) and the mode (bit 7). In
// raw mode the rest of the input is the file. In patch mode the file is a
// well-formed one made by the writers and the rest of the input is a list of
// 4-byte edits (16-bit offset, operation, value), so the mutations reach the
// deep parts of the format that random bytes never get past.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ObBase.h"
#include "SLCartDict.h"
#include "SLCartWriter.h"
#include "SLCompressedDict.h"
#include "SLDictLookup.h"
#include "SLPhonemeSymbolsWriter.h"
#include "SLPrefixDict.h"
#include "SLPrefixDictWriter.h"
#include "SLSortedDictWriter.h"
#include "SLSplitCartDict.h"
#include "SLToken.h"
#include "SLUncompressedDict.h"

namespace {

enum Format { kPrefix, kTrees, kSymbols, kSorted, kFormats };

const char* const sWords[] = {
    "A",       "AB",      "ABLE",     "ABOUT",   "ABOVE",   "ACT",     "ACTION",  "ACTOR",   "ADD",
    "B",       "BE",      "BEE",      "BEEN",    "BEER",    "BELL",    "BELLS",   "BOX",     "BOXES",
    "CAB",     "CAR",     "CARS",     "CART",    "CAT",     "CATS",    "DOG",     "DOGHOUSE", "DOGS",
    "DR.",     "HOUSE",   "MR.",      "O'CLOCK", "SCAR",    "SPORT",   "SPORTS",  "SPORTSCAR", "THE",
    "THEN",    "THERE",   "THESE",    "ZEBRA",   "ZZZZ",    "-ISH",    "'TIS",
};

// Words the lookups ask for: the listed ones, near misses and odd bytes.
std::vector<std::string> Probes() {
  std::vector<std::string> probes;
  for (const char* w : sWords) {
    probes.push_back(w);
    probes.push_back(std::string(w) + "S");
    probes.push_back(std::string(w).substr(0, std::strlen(w) / 2));
  }
  for (const char* w : {"", "abc", "cell", "\xC3\x89T\xC3\x89", "1ST", "~", "\xFF\xFF"})
    probes.push_back(w);
  probes.push_back(std::string(80, 'b') + "a");
  return probes;
}

SLFormatHomograph Reading(unsigned seed, bool sorted) {
  SLFormatHomograph h;
  unsigned n = 1 + seed % 5;
  for (unsigned i = 0; i < n; ++i) {
    if (i == 1) h.fPhonemes.push_back(1);  // Stress1
    h.fPhonemes.push_back((unsigned char)(3 + (seed * 7 + i * 13) % 48));
  }
  h.fPOS = sorted ? (1u << (seed % 4)) | (1u << (4 + seed % 3)) : (1u << (seed % 20)) | (seed & 6);
  if (!sorted)
    for (unsigned t = 0; t < seed % 4; ++t) h.fTags.push_back((unsigned short)(4 + 2 * ((seed + t) % 9)));
  return h;
}

std::vector<unsigned char> PrefixSeed(bool littleEndian) {
  SLPrefixDictWriter::Options options;
  options.fBigEndian = !littleEndian;
  options.fPageTarget = 48;  // small pages: keys of every length
  SLPrefixDictWriter writer(options);
  unsigned seed = 1;
  for (const char* w : sWords) {
    std::vector<SLFormatHomograph> readings{Reading(seed++, false)};
    if (seed % 3 == 0) readings.push_back(Reading(seed++, false));
    writer.Add(w, readings);
  }
  std::vector<unsigned char> bytes;
  writer.Write(bytes);
  return bytes;
}

std::vector<unsigned char> TreeSeed() {
  SLCartWriter writer(56, 7);
  unsigned centre = writer.AddQuestionSet("+");
  unsigned vowels = writer.AddQuestionSet("aeiou");
  unsigned pad = writer.AddQuestionSet("!");
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    SLCartWriter::Tree tree;
    tree.fLetter = letter;
    unsigned label = 32 + (unsigned)(letter - 'a') % 24;
    if (letter == 'q') {
      tree.fDefaultLabel = 53;
    } else {
      tree.fNodes = {{3, centre, SLCartWriter::Node(1), SLCartWriter::Leaf(56)},
                     {4, vowels, SLCartWriter::Node(2), SLCartWriter::Leaf(label)},
                     {2, pad, SLCartWriter::Leaf((unsigned)(letter - 'a') % 16 + 16), SLCartWriter::Leaf(label)}};
    }
    writer.AddTree(tree);
  }
  std::vector<unsigned char> bytes;
  writer.Write(bytes);
  return bytes;
}

std::vector<unsigned char> SymbolSeed() {
  std::vector<SLPhonemeSymbolRecord> records;
  for (unsigned short i = 0; i < 6; ++i)
    records.push_back({(unsigned short)(3 + i), std::string("P") + (char)('A' + i), std::string(sWords[i]), 0, 1});
  std::vector<unsigned char> bytes;
  std::string error;
  SLWritePhonemeSymbols(records, bytes, error);
  return bytes;
}

std::vector<unsigned char> SortedSeed(bool packed) {
  SLSortedDictWriter writer(packed);
  unsigned seed = 1;
  for (const char* w : sWords) {
    std::vector<SLFormatHomograph> readings{Reading(seed++, true)};
    if (seed % 3 == 0) readings.push_back(Reading(seed++, true));
    writer.Add(w, readings);
  }
  std::vector<unsigned char> bytes;
  writer.Write(bytes);
  return bytes;
}

const std::vector<unsigned char>& Seed(Format format, bool variant) {
  static const std::vector<unsigned char> seeds[kFormats][2] = {
      {PrefixSeed(false), PrefixSeed(true)},
      {TreeSeed(), TreeSeed()},
      {SymbolSeed(), SymbolSeed()},
      {SortedSeed(false), SortedSeed(true)},
  };
  return seeds[format][variant];
}

std::vector<unsigned char> Patched(std::vector<unsigned char> file, const uint8_t* edits, size_t size) {
  for (size_t i = 0; i + 4 <= size && !file.empty(); i += 4) {
    size_t at = ((size_t)edits[i] << 8 | edits[i + 1]) % file.size();
    uint8_t value = edits[i + 3];
    switch (edits[i + 2] % 4) {
      case 0: file[at] = value; break;
      case 1: file[at] ^= value; break;
      case 2: file.resize(at); break;
      case 3: file.insert(file.begin() + (long)at, value); break;
    }
  }
  return file;
}

// An English tree dictionary over bytes in memory.
class MemoryCart : public SLCartDictEng {
public:
  MemoryCart(const unsigned char* bytes, size_t size) : SLCartDictEng(nullptr) { Read(bytes, size); }
};

void AskEveryProbe(SLDictionary& dictionary) {
  static const std::vector<std::string> probes = Probes();
  for (const std::string& word : probes) {
    SLToken token(SLToken::kAlpha, 0);
    SLDictLookup::Lookup(&dictionary, word.data(), word.size(), &token, false);
  }
}

void Exercise(Format format, bool variant, const unsigned char* file, size_t size) {
  switch (format) {
    case kPrefix: {
      SLPrefixDict dictionary;
      dictionary.SetFileInfo(const_cast<unsigned char*>(file), -1, size);
      AskEveryProbe(dictionary);
      break;
    }
    case kTrees: {
      SLSplitCartDict pair(new MemoryCart(file, size), new MemoryCart(file, size));
      AskEveryProbe(pair);
      break;
    }
    case kSymbols: {
      ObArray symbols = SLDictLookup::CreatePhonemeSymbols(file, size);
      if (symbols) ObRelease(symbols);
      break;
    }
    case kSorted: {
      std::unique_ptr<SLUncompressedDict> dictionary(
          variant ? new SLCompressedDict((const char*)file, size) : new SLUncompressedDict((const char*)file, size));
      AskEveryProbe(*dictionary);
      break;
    }
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Format format = (Format)((data[0] & 7) % kFormats);
  bool variant = (data[0] & 8) != 0;
  std::vector<unsigned char> file = (data[0] & 0x80) ? Patched(Seed(format, variant), data + 1, size - 1)
                                                     : std::vector<unsigned char>(data + 1, data + size);
  // An exact-size copy, so that a read one byte past the end is caught.
  std::unique_ptr<unsigned char[]> exact(new unsigned char[file.size()]);
  if (!file.empty()) std::memcpy(exact.get(), file.data(), file.size());
  Exercise(format, variant, exact.get(), file.size());
  return 0;
}
