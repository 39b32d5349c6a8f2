// The public surface: Sources/tolvane.h includes exactly the headers that get
// installed, i.e. every header under Sources/<subsystem>/ but the internal
// ones listed in Sources/internal-headers.txt, and no public header pulls in
// an internal one (an installed header would then not compile).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "tolvane.h"

namespace {

namespace fs = std::filesystem;
// The source path is compiled in, so the tests need the source tree to be present when they run.
const fs::path kSources = fs::path(TOLVANE_SOURCE_DIR) / "Sources";

// Returns the text between the quotes, so angle-bracket includes are ignored. Matching is line by
// line from the start of the line: an include behind // is skipped, but one inside an inactive #if
// still counts. A file that cannot be opened gives an empty set.
std::set<std::string> QuotedIncludes(const fs::path& file) {
  static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
  std::set<std::string> found;
  std::ifstream in(file);
  std::smatch m;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, m, include)) found.insert(m[1]);
  return found;
}

std::set<std::string> InternalHeaders() {
  std::set<std::string> listed;
  std::ifstream in(kSources / "internal-headers.txt");
  for (std::string line; std::getline(in, line);) {
    // Cuts off a comment. Without a '#', find returns npos and the whole line is kept.
    line = line.substr(0, line.find('#'));
    // Trims trailing blanks. For a line of blanks only, npos + 1 wraps to 0, so everything is
    // erased and the line is skipped below.
    line.erase(line.find_last_not_of(" \t") + 1);
    if (!line.empty()) listed.insert(line);
  }
  return listed;
}

// Every header of a subsystem folder, as "subsystem/Name.h".
std::set<std::string> HeadersOnDisk() {
  // Looks exactly one level down: tolvane.h itself is not in a folder and stays out, and deeper
  // folders are not searched.
  std::set<std::string> headers;
  for (const auto& folder : fs::directory_iterator(kSources)) {
    if (!folder.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(folder.path()))
      if (file.path().extension() == ".h")
        headers.insert(folder.path().filename().string() + "/" + file.path().filename().string());
  }
  return headers;
}

TEST(PublicHeadersTest, UmbrellaIncludesExactlyThePublicHeaders) {
  const std::set<std::string> internal = InternalHeaders();
  const std::set<std::string> onDisk = HeadersOnDisk();
  const std::set<std::string> umbrella = QuotedIncludes(kSources / "tolvane.h");
  // An unreadable list looks the same as an empty one, so the test stops here before it blames the
  // headers.
  ASSERT_FALSE(internal.empty());
  for (const std::string& h : internal) EXPECT_TRUE(onDisk.count(h)) << h << " is listed as internal but does not exist";
  // A header on disk must be in exactly one of the two sets, so a new one fails until it is either
  // included or listed as internal.
  for (const std::string& h : onDisk) {
    if (internal.count(h))
      EXPECT_FALSE(umbrella.count(h)) << "Sources/tolvane.h includes the internal header " << h;
    else
      EXPECT_TRUE(umbrella.count(h)) << "Sources/" << h
                                     << " is neither included by Sources/tolvane.h nor listed in "
                                        "Sources/internal-headers.txt";
  }
  for (const std::string& h : umbrella) EXPECT_TRUE(onDisk.count(h)) << "Sources/tolvane.h includes a missing " << h;
}

// Names are compared without their folder, because includes may be written either way; this relies
// on header names being unique across subsystems. Checking direct includes is enough: in a chain
// through public headers, the one that includes the internal header is itself checked.
TEST(PublicHeadersTest, PublicHeadersIncludeNoInternalHeader) {
  std::set<std::string> internalNames;
  for (const std::string& h : InternalHeaders()) internalNames.insert(fs::path(h).filename().string());
  for (const std::string& h : HeadersOnDisk()) {
    if (internalNames.count(fs::path(h).filename().string())) continue;
    for (const std::string& included : QuotedIncludes(kSources / h))
      EXPECT_FALSE(internalNames.count(fs::path(included).filename().string()))
          << "public Sources/" << h << " includes the internal " << included;
  }
}

}  // namespace
