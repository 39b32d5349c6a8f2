// The English text the throughput benchmarks read: this machine's licence
// texts and, for the scanner, its package change logs, gathered at run time so
// that nothing large is kept in the repository.
#pragma once

#include <cstdio>
#include <string>

#include "ObString.h"

namespace bench {

inline std::string ReadPipe(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[1 << 16];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// The licence texts, plus the change logs when asked; without documentation a
// mixed sample of about `fallbackSize` bytes still measures something sensible.
inline std::string GatherCorpus(bool withChangeLogs, size_t fallbackSize) {
  std::string all = ReadPipe("cat /usr/share/common-licenses/* 2>/dev/null");
  if (withChangeLogs) all += ReadPipe("gzip -dc /usr/share/doc/*/changelog.Debian.gz 2>/dev/null");
  if (all.empty()) {
    const std::string sample =
        "Dr. Smith paid $5.50 on 3/4/2020 at 12:30pm; see http://example.com/a.b or call "
        "(555) 123-4567. The 1990s saw 20-year-old MP3s, co-ops and XIV's 5kg weights.\n\n";
    while (all.size() < fallbackSize) all += sample;
  }
  return all;
}

// Old change logs hold bytes that are not UTF-8, which make the string
// unreadable; then only the ASCII is kept.
inline ObString CreateCorpusString(const std::string& text) {
  ObString s = ObStringCreateWithCString(text.c_str());
  if (!s) {
    std::string clean;
    clean.reserve(text.size());
    for (unsigned char c : text)
      if (c < 0x80) clean += (char)c;
    s = ObStringCreateWithCString(clean.c_str());
  }
  return s;
}

// The licence texts (or the sample) that the pipeline benchmarks read, made
// once: the text, for its size, and the string the pipelines read.
inline const std::string& PipelineCorpus() {
  static const std::string text = GatherCorpus(false, 256u << 10);
  return text;
}

inline ObString PipelineCorpusString() {
  static ObString string = CreateCorpusString(PipelineCorpus());
  return string;
}

}  // namespace bench
