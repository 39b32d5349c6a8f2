// A few thousand lines of real English from this machine: the licence texts
// of /usr/share/common-licenses, then the Debian changelogs of installed
// packages, in name order, up to a number of lines. Empty where neither is
// installed.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> SampleFiles(const std::string& folder, const std::string& name) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (entry.is_symlink() || !entry.is_regular_file()) continue;
    if (name.empty() || entry.path().filename() == name) files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

inline std::string GunzipFile(const std::string& path) {
  std::string text;
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) return text;
  char block[1 << 16];
  int n;
  while ((n = gzread(file, block, sizeof block)) > 0) text.append(block, (size_t)n);
  gzclose(file);
  return text;
}

// Appends whole lines of text to sample until it holds lines lines.
inline void AppendLines(std::string& sample, const std::string& text, size_t& lines, size_t wanted) {
  std::istringstream in(text);
  for (std::string line; lines < wanted && std::getline(in, line); ++lines) sample += line + "\n";
}

inline std::string SampleText(size_t wanted) {
  std::string sample;
  size_t lines = 0;
  for (const std::string& file : SampleFiles("/usr/share/common-licenses", "")) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    AppendLines(sample, text.str(), lines, wanted);
  }
  for (const std::string& file : SampleFiles("/usr/share/doc", "changelog.Debian.gz")) {
    if (lines >= wanted) break;
    AppendLines(sample, GunzipFile(file), lines, wanted);
  }
  return sample;
}
