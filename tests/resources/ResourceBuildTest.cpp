// The committed lexicon resources belong to the committed lists and tools.
//
// `make resources` writes tools/lexicon/build-record.txt: the SHA-256 of every
// open-data file, of the npm package, of the curated lists and tool sources,
// of the merged intermediate lexicon and of the resources it wrote. The
// first test needs nothing but the repository and fails when a list or tool
// changed without a rebuild. The second repeats the whole build from the
// open data, and runs only where that data is installed and cached exactly
// as recorded (a machine without it, or with other package versions, skips
// it with the reason): the rebuilt files must equal the committed bytes, and
// the word sets the letter-to-sound trees learnt from must be the recorded ones.
// The third rebuilds the tuple database from the committed dictionary, the
// curated rows and WordNet, with the SQLite version that wrote it.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "SLChar.h"
#include "SLLexiconText.h"
#include "SLPrefixDictWriter.h"
#include "SLTestEnglishDictionary.h"
#include "SLTestSha256.h"
#include "SLTestTempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string kRoot = TOLVANE_SOURCE_DIR;

struct RecordRow {
  std::string fKind, fSha, fName;
};

std::vector<RecordRow> ReadRecord() {
  std::vector<RecordRow> rows;
  std::ifstream in(kRoot + "/tools/lexicon/build-record.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    RecordRow r;
    std::getline(fields, r.fKind, '\t');
    std::getline(fields, r.fSha, '\t');
    std::getline(fields, r.fName);
    rows.push_back(r);
  }
  return rows;
}

// "" when the file cannot be read.
std::string FileSha(const std::string& path) {
  std::vector<unsigned char> bytes;
  if (!SLTestReadBytes(path, bytes)) return "";
  return SLTestSha256(bytes);
}

std::string CacheDir() {
  if (const char* env = getenv("TOLVANE_DATA_CACHE")) return env;
  if (const char* xdg = getenv("XDG_CACHE_HOME")) return std::string(xdg) + "/tolvane";
  const char* home = getenv("HOME");
  return std::string(home ? home : "/nonexistent") + "/.cache/tolvane";
}

std::string SourcePath(const std::string& name) {
  if (name.compare(0, 4, "npm:") == 0) return CacheDir() + "/npm/" + name.substr(4);
  return name;
}

const char kSQLitePrefix[] = "sqlite:";

// Whether this machine has the recorded source: the same file, or for the
// SQLite library that wrote the tuple database the same version. why
// tells what differs.
bool SourceAsRecorded(const RecordRow& r, std::string& why) {
  if (r.fName.compare(0, sizeof kSQLitePrefix - 1, kSQLitePrefix) == 0) {
    const std::string version = sqlite3_libversion();
    why = "SQLite " + version + " is not the recorded " + r.fName.substr(sizeof kSQLitePrefix - 1);
    return r.fName.substr(sizeof kSQLitePrefix - 1) == version;
  }
  const std::string path = SourcePath(r.fName);
  if (access(path.c_str(), R_OK) != 0) {
    why = "open data not available here: " + path;
    return false;
  }
  why = path + " differs from the recorded build's";
  return FileSha(path) == r.fSha;
}

// Repository files that the record must list: the same folders and endings
// as tools/lexicon/record_build.py hashes.
std::vector<std::string> RepositoryInputs() {
  const std::pair<const char*, std::vector<std::string>> folders[] = {
      {"data/lexicon", {".txt", ".tsv"}},
      {"data/phonemes", {".txt"}},
      {"tools/lexicon", {".py", ".cpp", ".h"}},
      {"tools/lexicon/lexmerge", {".py"}},
      {"data/chooser", {".tsv"}},
      {"data/homographs", {".tsv"}},
      {"data/homographs/train", {".tsv"}},
      {"tools/chooser", {".cpp", ".h"}},
      {"data/tuples", {".txt"}},
      {"tools/tuples", {".cpp", ".h"}},
  };
  std::vector<std::string> out;
  for (const auto& folder : folders) {
    for (const fs::directory_entry& e : fs::directory_iterator(kRoot + "/" + folder.first)) {
      if (!e.is_regular_file()) continue;
      std::string ext = e.path().extension().string();
      for (const std::string& want : folder.second)
        if (ext == want) out.push_back(std::string(folder.first) + "/" + e.path().filename().string());
    }
  }
  return out;
}

TEST(ResourceBuild, CommittedFilesMatchTheirRecordedBuild) {
  std::vector<RecordRow> rows = ReadRecord();
  ASSERT_FALSE(rows.empty()) << "tools/lexicon/build-record.txt is missing";
  std::map<std::string, std::string> recorded;
  for (const RecordRow& r : rows) {
    if (r.fKind != "input" && r.fKind != "output") continue;
    recorded[r.fName] = r.fSha;
    EXPECT_EQ(FileSha(kRoot + "/" + r.fName), r.fSha)
        << r.fName << " changed since the resources were built: run make resources";
  }
  for (const std::string& path : RepositoryInputs())
    EXPECT_TRUE(recorded.count(path)) << path << " is newer than the resources: run make resources";
  EXPECT_TRUE(recorded.count("Resources/PrefixDictionaryEng"));
  EXPECT_TRUE(recorded.count("Resources/PhonemeSymbolsEng"));
  EXPECT_TRUE(recorded.count("Resources/CartLiteEng"));
  EXPECT_TRUE(recorded.count("Resources/CartNamesEng"));
  EXPECT_TRUE(recorded.count("Resources/POSTaggerEng"));
  EXPECT_TRUE(recorded.count("Resources/HomographsEng"));
  EXPECT_TRUE(recorded.count("Resources/TuplesEng"));
}

// The character tables and the character names that the build generates from
// this machine's ICU are the ones the resources were built and checked with.
TEST(ResourceBuild, TablesFromThisMachinesICUMatchTheRecord) {
  std::string unicode, icu;
  std::map<std::string, std::string> generated;
  for (const RecordRow& r : ReadRecord()) {
    if (r.fKind == "unicode") unicode = r.fSha, icu = r.fName;
    if (r.fKind == "generated") generated[r.fName] = r.fSha;
  }
  ASSERT_FALSE(unicode.empty()) << "the build record names no Unicode version: run make resources";
  EXPECT_EQ(std::string(SLChar::sUnicodeVersion), unicode)
      << "the library's tables come from Unicode " << SLChar::sUnicodeVersion << ", the resources were built with "
      << icu << " (Unicode " << unicode << "): check the tables and run make resources";
  const std::string dir = std::string(TOLVANE_BINARY_DIR) + "/Sources/";
  const std::pair<const char*, const char*> units[] = {
      {"SLCharTables.cpp", "tokens/SLCharTables.cpp"},
      {"SLSymbolTableEng.cpp.icu-names.txt", "pronouncer/SLSymbolTableEng.cpp.icu-names.txt"}};
  for (const auto& [name, path] : units) {
    ASSERT_TRUE(generated.count(name)) << name << " is not in the build record: run make resources";
    EXPECT_EQ(FileSha(dir + path), generated[name])
        << "this machine's ICU gives another " << name << " than the recorded build (" << icu
        << "): check the difference and run make resources";
  }
}

TEST(ResourceBuild, RebuildFromTheOpenDataGivesTheCommittedDictionary) {
  std::vector<RecordRow> rows = ReadRecord();
  std::string merged, wordsets;
  for (const RecordRow& r : rows) {
    if (r.fKind == "merged" && r.fName == "lexicon.txt") merged = r.fSha;
    if (r.fKind == "merged" && r.fName == "wordsets.txt") wordsets = r.fSha;
    std::string why;
    if (r.fKind == "source" && !SourceAsRecorded(r, why)) GTEST_SKIP() << why;
  }
  ASSERT_FALSE(merged.empty());

  const std::string out = SLTestMakeTempFolder("tolvane-lexicon");
  ASSERT_FALSE(out.empty());
  std::string command = "python3 '" + kRoot + "/tools/lexicon/merge_lexicon.py' --no-fetch --cache '" +
                        CacheDir() + "' --out '" + out + "' > '" + out + "/log' 2>&1";
  int status = std::system(command.c_str());
  std::string lexicon = out + "/lexicon.txt";
  EXPECT_EQ(status, 0) << "merge failed; see " << out << "/log";
  EXPECT_EQ(FileSha(lexicon), merged) << "the merge gives another lexicon than the recorded one";
  // the letter-to-sound trees were trained on these word sets
  EXPECT_EQ(FileSha(out + "/wordsets.txt"), wordsets) << "the merge gives other word sets than the recorded ones";

  SLLexiconText text;
  ASSERT_TRUE(text.ReadFile(lexicon)) << text.Error();
  SLPrefixDictWriter writer;
  for (const auto& entry : text.Words()) ASSERT_TRUE(writer.Add(entry.first, entry.second)) << writer.Error();
  std::vector<unsigned char> built, committed;
  ASSERT_TRUE(writer.Write(built)) << writer.Error();
  ASSERT_TRUE(SLTestReadBytes(SLTestResourcePath("PrefixDictionaryEng"), committed));
  EXPECT_TRUE(built == committed) << "the rebuilt dictionary differs from Resources/PrefixDictionaryEng";
  if (!HasFailure()) fs::remove_all(out);
}

// The tuple database, rebuilt from the committed dictionary, the curated
// rows and WordNet, is the committed file byte for byte.
TEST(ResourceBuild, RebuildGivesTheCommittedTupleDatabase) {
  for (const RecordRow& r : ReadRecord()) {
    std::string why;
    if (r.fKind == "source" && !SourceAsRecorded(r, why)) GTEST_SKIP() << why;
  }
  char scratch[] = "/tmp/tolvane-tuples-XXXXXX";
  ASSERT_TRUE(mkdtemp(scratch));
  const std::string out = scratch;
  const std::string command = std::string("'") + TOLVANE_TUPLEC + "' build --data '" + kRoot +
                              "/data/tuples' --wordnet /usr/share/wordnet --dictionary '" +
                              SLTestResourcePath("PrefixDictionaryEng") + "' --out '" + out +
                              "/TuplesEng' --quiet > '" + out + "/log' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "the build failed; see " << out << "/log";
  std::vector<unsigned char> built, committed;
  ASSERT_TRUE(SLTestReadBytes(out + "/TuplesEng", built));
  ASSERT_TRUE(SLTestReadBytes(SLTestResourcePath("TuplesEng"), committed));
  EXPECT_TRUE(built == committed) << "the rebuilt tuple database differs from Resources/TuplesEng";
  if (!HasFailure()) fs::remove_all(out);
}

}  // namespace
