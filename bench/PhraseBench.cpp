// What the phrase stages cost the pipeline, measured in one run over the
// licence texts: the post-lexer alone (the pipeline without phrase stages),
// with the stem tracker over it, the whole pipeline without the tuple
// database, and the whole pipeline with it. The tuple database is hidden by pointing TOLVANE_RESOURCES at a
// folder holding every resource but TuplesEng; the dictionaries are loaded
// once from the real folder, as an engine keeps them.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchCorpus.h"
#include "BenchEngine.h"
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

// A resource folder with links to every resource but the tuple database,
// removed when the benchmark ends.
class LinkFolder {
public:
  LinkFolder() {
    char pattern[] = "/tmp/tolvane-bench-XXXXXX";
    if (!mkdtemp(pattern)) return;
    fPath = pattern;
    DIR* resources = opendir(TOLVANE_RESOURCES_DIR);
    while (dirent* e = resources ? readdir(resources) : nullptr) {
      const std::string name = e->d_name;
      if (name[0] == '.' || name == "TuplesEng") continue;
      fLinks.push_back(fPath + "/" + name);
      if (symlink((std::string(TOLVANE_RESOURCES_DIR) + "/" + name).c_str(), fLinks.back().c_str()) != 0)
        fFailed = true;
    }
    if (resources) closedir(resources);
  }
  ~LinkFolder() {
    for (const std::string& link : fLinks) unlink(link.c_str());
    if (!fPath.empty()) rmdir(fPath.c_str());
  }
  const std::string& Path() const {
    static const std::string none;
    return fFailed ? none : fPath;
  }

private:
  std::string fPath;
  std::vector<std::string> fLinks;
  bool fFailed = false;
};

const std::string& FolderWithoutTuples() {
  static const LinkFolder folder;
  return folder.Path();
}

bench::EnglishEngine& TheEngine() {
  setenv("TOLVANE_RESOURCES", TOLVANE_RESOURCES_DIR, 1);
  static bench::EnglishEngine engine;
  return engine;
}

enum Stages { kPostLexerOnly, kStemTracker, kWithoutTuples, kWhole };

SLLexer* MakePipeline(Stages stages, SLTextSource* source, bench::EnglishEngine& e) {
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
  bench::EnglishEngine& e = TheEngine();
  if (!e.pronouncer || FolderWithoutTuples().empty()) {
    state.SkipWithError("the resources could not be loaded");
    return;
  }
  ObString text = bench::PipelineCorpusString();
  long tokens = 0;
  for (auto _ : state) {
    SLObStringTextSource source(text);
    std::unique_ptr<SLLexer> lexer(MakePipeline(stages, &source, e));
    tokens += bench::DrainTokens(*lexer);
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)bench::PipelineCorpus().size());
  state.counters["tokens"] = benchmark::Counter((double)tokens, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_Phrase, post_lexer_only, kPostLexerOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Phrase, stem_tracker, kStemTracker)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Phrase, without_tuples, kWithoutTuples)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Phrase, whole, kWhole)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Making a pipeline and reading one short sentence: what opening the tuple
// database (and filling its filter) adds to every new pipeline.
void BM_ShortText(benchmark::State& state, Stages stages) {
  bench::EnglishEngine& e = TheEngine();
  if (!e.pronouncer || FolderWithoutTuples().empty()) {
    state.SkipWithError("the resources could not be loaded");
    return;
  }
  ObString text = ObStringCreateWithCString("I ate ice cream in New York.");
  for (auto _ : state) {
    SLObStringTextSource source(text);
    std::unique_ptr<SLLexer> lexer(MakePipeline(stages, &source, e));
    bench::DrainTokens(*lexer);
  }
  ObRelease(text);
}
BENCHMARK_CAPTURE(BM_ShortText, without_tuples, kWithoutTuples)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShortText, whole, kWhole)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
