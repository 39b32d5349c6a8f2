// Speed of the main scanner over a large English text: the licence texts and
// the package change logs of the machine it runs on, gathered when the
// benchmark starts. Throughput is reported per byte of UTF-8 input.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchCorpus.h"
#include "ObString.h"
#include "SLLexerImpl.h"
#include "SLPhonemeParser.h"
#include "SLTextSource.h"
#include "SLToken.h"

namespace {

// The corpus, about 10 MB when the machine has the usual documentation.
const std::string& Corpus() {
  static const std::string text = bench::GatherCorpus(true, 8u << 20);
  return text;
}

ObString CorpusString() {
  static ObString string = bench::CreateCorpusString(Corpus());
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
