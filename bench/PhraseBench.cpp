// What the phrase stages cost the pipeline, measured in one run over the
// licence texts: the post-lexer alone (the pipeline without phrase stages),
// with the stem tracker over it, the whole pipeline without the tuple
// database, and the whole pipeline with it. The tuple database is hidden by pointing TOLVANE_RESOURCES at a
// folder holding every resource but TuplesEng; the dictionaries are loaded
// once from the real folder, as an engine keeps them.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "BenchCorpus.h"
#include "ObLocale.h"
#include "ObString.h"
#include "SLDictLookup.h"
#include "SLLexer.h"
#include "SLLexerImpl.h"
#include "SLPhonemeParser.h"
#include "SLPostLexer.h"
#include "SLPronouncer.h"
#include "SLStemTracker.h"
#include "SLTextSource.h"
#include "SLToken.h"

namespace {

const char* const sResources[] = {"PrefixDictionaryEng", "CartLiteEng", "CartNamesEng", "PhonemeSymbolsEng"};

const std::string& Corpus() {
  static const std::string text = bench::GatherCorpus(false, 256u << 10);
  return text;
}

ObString CorpusString() {
  static ObString string = bench::CreateCorpusString(Corpus());
  return string;
}

// A resource folder with links to every resource but the tuple database.
const std::string& FolderWithoutTuples() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/tolvane-bench-XXXXXX";
    std::string path = mkdtemp(pattern) ? pattern : "";
    for (const char* name : sResources)
      if (symlink((std::string(TOLVANE_RESOURCES_DIR) + "/" + name).c_str(), (path + "/" + name).c_str()) != 0)
        path.clear();
    return path;
  }();
  return folder;
}

struct Engine {
  ObLocale locale = ObLocaleCreate("en_US");
  std::unique_ptr<SLDictLookup> lookup{SLDictLookup::Create(locale)};
  std::unique_ptr<SLPronouncer> pronouncer{lookup ? SLPronouncer::Create(locale, lookup.get()) : nullptr};
  ~Engine() { ObRelease(locale); }
};

Engine& TheEngine() {
  setenv("TOLVANE_RESOURCES", TOLVANE_RESOURCES_DIR, 1);
  static Engine engine;
  return engine;
}

enum Stages { kPostLexerOnly, kStemTracker, kWithoutTuples, kWhole };

SLLexer* MakePipeline(Stages stages, SLTextSource* source, Engine& e) {
  if (stages == kPostLexerOnly || stages == kStemTracker) {
    SLLexer* scanner = new SLLexerImpl(source, SLPhonemeParser::Create(e.locale));
    SLLexer* postLexer = SLPostLexer::Create(scanner, e.lookup.get(), e.pronouncer.get(), e.locale, 0);
    if (stages == kPostLexerOnly) return postLexer;
    return SLStemTracker::Create(e.locale, e.lookup.get(), 30, postLexer);
  }
  // The tuple stage finds its database when it is made.
  setenv("TOLVANE_RESOURCES", stages == kWhole ? TOLVANE_RESOURCES_DIR : FolderWithoutTuples().c_str(), 1);
  SLLexer* lexer = SLLexer::Create(source, e.lookup.get(), e.pronouncer.get(), e.locale, 0);
  setenv("TOLVANE_RESOURCES", TOLVANE_RESOURCES_DIR, 1);
  return lexer;
}

void BM_Phrase(benchmark::State& state, Stages stages) {
  Engine& e = TheEngine();
  if (!e.pronouncer || FolderWithoutTuples().empty()) {
    state.SkipWithError("the resources could not be loaded");
    return;
  }
  ObString text = CorpusString();
  long tokens = 0;
  for (auto _ : state) {
    SLObStringTextSource source(text);
    std::unique_ptr<SLLexer> lexer(MakePipeline(stages, &source, e));
    while (SLToken* token = lexer->NextToken()) {
      ++tokens;
      delete token;
    }
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)Corpus().size());
  state.counters["tokens"] = benchmark::Counter((double)tokens, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_Phrase, post_lexer_only, kPostLexerOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Phrase, stem_tracker, kStemTracker)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Phrase, without_tuples, kWithoutTuples)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Phrase, whole, kWhole)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Making a pipeline and reading one short sentence: what opening the tuple
// database (and filling its filter) adds to every new pipeline.
void BM_ShortText(benchmark::State& state, Stages stages) {
  Engine& e = TheEngine();
  if (!e.pronouncer || FolderWithoutTuples().empty()) {
    state.SkipWithError("the resources could not be loaded");
    return;
  }
  ObString text = ObStringCreateWithCString("I ate ice cream in New York.");
  for (auto _ : state) {
    SLObStringTextSource source(text);
    std::unique_ptr<SLLexer> lexer(MakePipeline(stages, &source, e));
    while (SLToken* token = lexer->NextToken()) delete token;
  }
  ObRelease(text);
}
BENCHMARK_CAPTURE(BM_ShortText, without_tuples, kWithoutTuples)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShortText, whole, kWhole)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
