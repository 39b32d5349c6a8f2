// A new, empty folder for a test's scratch files, below $TMPDIR (or /tmp when
// it is unset), named after the test's own prefix: "" when none can be made.
//   std::string folder = SLTestMakeTempFolder("tolvane-lexicon");
#pragma once

#include <stdlib.h>

#include <string>
#include <vector>

inline std::string SLTestMakeTempFolder(const std::string& prefix) {
  const char* base = getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  return mkdtemp(name.data()) ? std::string(name.data()) : std::string();
}
