// The tuple database compiler: builds the resource TuplesEng from the
// curated lists of data/tuples/ and from WordNet, keeping only words the
// prefix dictionary lists.
//
//   tolvane_tuplec build --data DIR --wordnet DIR --dictionary FILE --out FILE [--quiet]
//   tolvane_tuplec show DATABASE KEY...      the flags of fixed keys, decoded
//
// The curated files are read in the order of their names; they come before
// WordNet, so a curated row wins over what WordNet gives for the same key.
// Output is deterministic: the same input gives the same bytes.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <vector>

#include "ObBundle.h"
#include "ObString.h"
#include "SLDictLookup.h"
#include "SLPrefixDict.h"
#include "SLTupleDatabase.h"
#include "SLTupleSet.h"
#include "SLTupleText.h"
#include "SLTuplesEng.h"
#include "SLWordNetTuples.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: tolvane_tuplec build --data DIR --wordnet DIR --dictionary FILE --out FILE [--quiet]\n"
               "       tolvane_tuplec show DATABASE KEY...\n");
  return 2;
}

const char* const sKindNames[] = {"compound", "collocation", "name", "particle",
                                  "phrase", "abbreviation", "pattern", "exclude"};

// The curated files of a folder (*.txt), sorted by name.
std::vector<std::string> CuratedFiles(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* e = readdir(dir)) {
      const std::string name = e->d_name;
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) names.push_back(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct Options {
  std::string fData, fWordNet, fDictionary, fOut;
  bool fQuiet = false;
};

bool ParseBuild(int argc, char** argv, Options& o) {
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--quiet") o.fQuiet = true;
    else if (i + 1 >= argc) return false;
    else if (a == "--data") o.fData = argv[++i];
    else if (a == "--wordnet") o.fWordNet = argv[++i];
    else if (a == "--dictionary") o.fDictionary = argv[++i];
    else if (a == "--out") o.fOut = argv[++i];
    else return false;
  }
  return !o.fData.empty() && !o.fWordNet.empty() && !o.fDictionary.empty() && !o.fOut.empty();
}

int Build(const Options& o) {
  ObString path = ObStringCreateWithCString(o.fDictionary.c_str());
  ObURL url = ObURLCreateWithFileSystemPath(path);
  ObRelease(path);
  SLPrefixMappedFileDict dictionary(url);
  ObRelease(url);
  if (!dictionary.IsValid()) {
    std::fprintf(stderr, "tolvane_tuplec: %s is not a prefix dictionary\n", o.fDictionary.c_str());
    return 1;
  }
  auto pos = [&dictionary](const std::string& word) -> unsigned int {
    SLToken token(SLToken::kAlpha, 0);
    if (!SLDictLookup::Lookup(&dictionary, word.data(), word.size(), &token, false)) return 0;
    unsigned int mask = 0;
    for (const SLHomograph* h : token.fHomograph) mask |= h->fPOS;
    return mask ? mask : ~0u;  // listed, whatever its parts of speech
  };

  SLWordNetTuples wordnet(o.fWordNet, pos);
  if (!wordnet.Read()) {
    std::fprintf(stderr, "tolvane_tuplec: %s\n", wordnet.Error().c_str());
    return 1;
  }
  SLTupleSet set(pos, wordnet.IrregularVerbs());
  for (const std::string& name : CuratedFiles(o.fData)) {
    SLTupleText text;
    if (!text.ReadFile(o.fData + "/" + name, "data/tuples/" + name)) {
      std::fprintf(stderr, "tolvane_tuplec: %s\n", text.Error().c_str());
      return 1;
    }
    set.Add(text.Rows());
  }
  set.Add(wordnet.Rows());

  SLTuplesWriter writer;
  set.Fill(writer);
  if (!writer.WriteFile(o.fOut)) {
    std::fprintf(stderr, "tolvane_tuplec: %s\n", writer.Error().c_str());
    return 1;
  }
  if (!o.fQuiet) {
    for (const auto& count : set.Counts())
      std::printf("%-13s %7zu\n", sKindNames[(int)count.first], count.second);
    std::printf("%zu fixed and %zu abstract rows, beginnings included, in %s\n", writer.Count(),
                writer.AbstractCount(), o.fOut.c_str());
  }
  return 0;
}

int Show(const char* database, char** keys, int count) {
  SLTupleDatabase db;
  if (!db.Open(database)) {
    std::fprintf(stderr, "tolvane_tuplec: %s: %s\n", database, db.Error().c_str());
    return 1;
  }
  for (int i = 0; i < count; ++i) {
    const long long flags = db.Lookup(keys[i]);
    std::printf("%s\t%lld\tgroup %s, pos index %llu", keys[i], flags,
                flags & SLTuplesImpl::kNoBreak ? "without breaks" : "with breaks",
                ((unsigned long long)flags >> SLTuplesEng::kPOSShift) & 7);
    for (unsigned long e = 0; e < SLTuplesEng::kElements; ++e) {
      const unsigned long long v =
          (unsigned long long)flags >> (SLTuplesEng::kElementShift + SLTuplesEng::kElementWidth * e);
      if (v & 0x7F) std::printf(", element %lu: flags %llu force %llu", e + 1, v & 0xF, (v >> 4) & 7);
    }
    std::printf("%s\n", flags & SLTuplesImpl::kGoesOn ? ", goes on" : "");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "build") {
    Options o;
    if (!ParseBuild(argc, argv, o)) return Usage();
    return Build(o);
  }
  if (command == "show" && argc >= 3) return Show(argv[2], argv + 3, argc - 3);
  return Usage();
}
