// Speed of the whole pipeline (scanner, post-lexer, dictionaries, morphology
// and pronouncer, as SLLexer::Create wires them) over the licence texts of the
// machine it runs on, gathered when the benchmark starts. Throughput is
// reported per byte of UTF-8 input.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "ObLocale.h"
#include "BenchCorpus.h"
#include "BenchEngine.h"
#include "ObString.h"
#include "SLDictLookup.h"
#include "SLLexer.h"
#include "SLPronouncer.h"
#include "SLTextSource.h"
#include "SLToken.h"

namespace {

// The dictionaries and the pronouncer are built once, as an engine keeps
// them; each round builds a pipeline over the text and drains it.
void BM_PipelineCorpus(benchmark::State& state, unsigned int options) {
  static bench::EnglishEngine pipeline;
  if (!pipeline.pronouncer) {
    state.SkipWithError("the dictionary resources could not be loaded");
    return;
  }
  ObString text = bench::PipelineCorpusString();
  long tokens = 0;
  for (auto _ : state) {
    SLObStringTextSource source(text);
    std::unique_ptr<SLLexer> lexer(
        SLLexer::Create(&source, pipeline.lookup.get(), pipeline.pronouncer.get(), pipeline.locale, options));
    if (!lexer) {
      state.SkipWithError("the pipeline could not be built");
      return;
    }
    tokens += bench::DrainTokens(*lexer);
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)bench::PipelineCorpus().size());
  state.counters["tokens"] = benchmark::Counter((double)tokens, benchmark::Counter::kIsRate);
  state.counters["MB"] = (double)bench::PipelineCorpus().size() / 1e6;
}
BENCHMARK_CAPTURE(BM_PipelineCorpus, plain, 0u)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// The same with homographs read in context (the command's default).
BENCHMARK_CAPTURE(BM_PipelineCorpus, context, (unsigned int)kSLLexerChooseInContext)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_PipelineCorpus, spelled_alternatives, (unsigned int)kSLLexerSpelledAlternative)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
