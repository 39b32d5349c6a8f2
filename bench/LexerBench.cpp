// Speed of the main scanner over a large English text: the licence texts and
// the package change logs of the machine it runs on, gathered when the
// benchmark starts. Throughput is reported per byte of UTF-8 input.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ObString.h"
#include "SLLexerImpl.h"
#include "SLPhonemeParser.h"
#include "SLTextSource.h"
#include "SLToken.h"

namespace {

std::string ReadPipe(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[1 << 16];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// The corpus, about 10 MB when the machine has the usual documentation.
const std::string& Corpus() {
  static const std::string text = [] {
    std::string all = ReadPipe("cat /usr/share/common-licenses/* 2>/dev/null");
    all += ReadPipe("gzip -dc /usr/share/doc/*/changelog.Debian.gz 2>/dev/null");
    if (all.empty()) {
      // Without documentation the benchmark still measures something sensible.
      const std::string sample =
          "Dr. Smith paid $5.50 on 3/4/2020 at 12:30pm; see http://example.com/a.b or call "
          "(555) 123-4567. The 1990s saw 20-year-old MP3s, co-ops and XIV's 5kg weights.\n\n";
      while (all.size() < (8u << 20)) all += sample;
    }
    return all;
  }();
  return text;
}

// The corpus as one string; invalid UTF-8 of old change logs is dropped.
ObString CorpusString() {
  static ObString string = [] {
    const std::string& text = Corpus();
    ObString s = ObStringCreateWithCString(text.c_str());
    if (!s) {
      std::string clean;
      clean.reserve(text.size());
      for (unsigned char c : text)
        if (c < 0x80) clean += (char)c;
      s = ObStringCreateWithCString(clean.c_str());
    }
    return s;
  }();
  return string;
}

void BM_ScanCorpus(benchmark::State& state) {
  ObString text = CorpusString();
  long tokens = 0;
  for (auto _ : state) {
    SLObStringTextSource source(text);
    SLLexerImpl scanner(&source, SLCreatePhonemeParserEng());
    while (SLToken* token = scanner.NextToken()) {
      ++tokens;
      delete token;
    }
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)Corpus().size());
  state.counters["tokens"] = benchmark::Counter((double)tokens, benchmark::Counter::kIsRate);
  state.counters["MB"] = (double)Corpus().size() / 1e6;
}
BENCHMARK(BM_ScanCorpus)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Text with embedded commands every few words, as an engine sends it.
void BM_ScanWithCommands(benchmark::State& state) {
  std::string text;
  while (text.size() < (1u << 20)) text += "Say [[rate 200; pbas +2]] this [[emph +]] word, then [[slnc 300]] stop. ";
  ObString string = ObStringCreateWithCString(text.c_str());
  static const unsigned short delim[4] = {'[', '[', ']', ']'};
  for (auto _ : state) {
    SLObStringTextSource source(string);
    SLLexerImpl scanner(&source, SLCreatePhonemeParserEng());
    scanner.SetDelim(delim);
    while (SLToken* token = scanner.NextToken()) delete token;
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
  ObRelease(string);
}
BENCHMARK(BM_ScanWithCommands)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
