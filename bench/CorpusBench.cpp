// The stages of a corpus run, each fed as the command feeds the pipeline
// (UTF-8 bytes read in blocks and decoded by the stream text source):
//   Decode    reading and decoding the bytes alone, the floor of any run;
//   Scanner   the scanner's raw tokens;
//   Pipeline  the whole pipeline as the command builds it (tuples and the
//             homograph chooser on), with its heap allocations per token;
//   Threads   1, 2 and 4 pipelines on as many threads over one dictionary
//             set, each reading the whole corpus (real time: the ratio to
//             one thread is the scaling).
// The corpus is the file named by TOLVANE_BENCH_CORPUS, else the machine's
// licence texts and change logs. bench/corpus-run.sh prints the figures
// side by side with the command's.
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "BenchCorpus.h"
#include "BenchEngine.h"
#include "SLLexer.h"
#include "SLLexerImpl.h"
#include "SLPhonemeParser.h"
#include "SLStreamTextSource.h"
#include "SLToken.h"

// Every heap allocation of this program is counted per thread: the malloc
// family is interposed here and forwards to the C library's.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);
}

namespace {
thread_local long tAllocations = 0;
}

extern "C" void* malloc(size_t size) noexcept {
  ++tAllocations;
  return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) noexcept {
  ++tAllocations;
  return __libc_calloc(count, size);
}
extern "C" void* realloc(void* block, size_t size) noexcept {
  ++tAllocations;
  return __libc_realloc(block, size);
}
extern "C" void free(void* block) noexcept { __libc_free(block); }

namespace {

const std::string& Corpus() {
  static const std::string text = [] {
    if (const char* path = std::getenv("TOLVANE_BENCH_CORPUS")) {
      std::ifstream file(path, std::ios::binary);
      std::ostringstream bytes;
      bytes << file.rdbuf();
      return bytes.str();
    }
    return bench::GatherCorpus(true, 8u << 20);
  }();
  return text;
}

// The corpus as a byte stream, handed out in the reads the command makes.
class CorpusSource : public SLStreamTextSource {
public:
  long ReadBytes(char* bytes, unsigned long capacity) override {
    const std::string& text = Corpus();
    const size_t count = std::min<size_t>(capacity, text.size() - fPosition);
    std::memcpy(bytes, text.data() + fPosition, count);
    fPosition += count;
    return (long)count;
  }

private:
  size_t fPosition = 0;
};

void Report(benchmark::State& state, long tokens) {
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)Corpus().size());
  state.counters["tokens"] = benchmark::Counter((double)tokens, benchmark::Counter::kIsRate);
  state.counters["MB"] = (double)Corpus().size() / 1e6;
}

void BM_Decode(benchmark::State& state) {
  long units = 0;
  for (auto _ : state) {
    CorpusSource source;
    unsigned short* begin = nullptr;
    unsigned short* end = nullptr;
    for (bool ended = false; !ended; begin = end) {
      source.Refill(begin, end, SLLexerInstance::sNoDelim);
      units += end - begin;
      ended = end == begin || end[-1] == 0;
    }
  }
  benchmark::DoNotOptimize(units);
  Report(state, 0);
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

void BM_Scanner(benchmark::State& state) {
  long tokens = 0;
  for (auto _ : state) {
    CorpusSource source;
    SLLexerImpl scanner(&source, SLCreatePhonemeParserEng());
    tokens += bench::DrainTokens(scanner);
  }
  Report(state, tokens);
}
BENCHMARK(BM_Scanner)->Unit(benchmark::kMillisecond);

bench::EnglishEngine& Engine() {
  static bench::EnglishEngine engine;
  return engine;
}

// One pipeline over the corpus, as the command builds it; the tokens it gave.
long RunPipeline(benchmark::State& state) {
  bench::EnglishEngine& engine = Engine();
  CorpusSource source;
  std::unique_ptr<SLLexer> lexer(SLLexer::Create(&source, engine.lookup.get(), engine.pronouncer.get(),
                                                 engine.locale, kSLLexerChooseInContext));
  if (!lexer) {
    state.SkipWithError("the pipeline could not be built");
    return 0;
  }
  static const unsigned short delim[4] = {'[', '[', ']', ']'};
  lexer->SetDelim(delim);
  return bench::DrainTokens(*lexer);
}

void BM_Pipeline(benchmark::State& state) {
  if (!Engine().pronouncer) {
    state.SkipWithError("the dictionary resources could not be loaded");
    return;
  }
  long tokens = 0;
  const long allocationsBefore = tAllocations;
  for (auto _ : state) tokens += RunPipeline(state);
  Report(state, tokens);
  state.counters["allocs/token"] = tokens ? (double)(tAllocations - allocationsBefore) / (double)tokens : 0.0;
}
BENCHMARK(BM_Pipeline)->Unit(benchmark::kMillisecond);

// The processors this program may run on, as it started (before any
// thread of BM_Threads pinned itself).
const cpu_set_t& Processors() {
  static const cpu_set_t set = [] {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    return allowed;
  }();
  return set;
}

// Keeps the calling thread on the n-th processor of Processors() (any of
// them when there are fewer) until it is dropped.
class PinnedThread {
public:
  explicit PinnedThread(int n) {
    const cpu_set_t& all = Processors();
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0, seen = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &all) && seen++ == n) CPU_SET(cpu, &one);
    pthread_setaffinity_np(pthread_self(), sizeof one, CPU_COUNT(&one) ? &one : &all);
  }
  ~PinnedThread() { pthread_setaffinity_np(pthread_self(), sizeof(cpu_set_t), &Processors()); }
  PinnedThread(PinnedThread const&) = delete;
  PinnedThread& operator=(PinnedThread const&) = delete;
};

double ThreadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

// Each thread runs its own pipeline over the whole corpus, on a processor
// of its own; the dictionary set and the pronouncer are shared, as an
// engine shares them. Every thread makes the same passes (one per
// iteration, a fixed count), after one untimed pass of the whole program
// that faults the resources in. Each thread's processor time per pass
// tells waiting from slower work: a scaling short of the thread count with
// that time unchanged is time not running (a lock, a processor taken by
// other work); a longer time is slower work (shared cache lines, the
// caches and memory the threads share).
void BM_Threads(benchmark::State& state) {
  if (!Engine().pronouncer) {
    state.SkipWithError("the dictionary resources could not be loaded");
    return;
  }
  static std::once_flag warmed;
  std::call_once(warmed, [&state] { RunPipeline(state); });
  PinnedThread pinned(state.thread_index());
  long tokens = 0;
  const double before = ThreadSeconds();
  for (auto _ : state) tokens += RunPipeline(state);
  const double seconds = ThreadSeconds() - before;
  Report(state, tokens);
  state.counters["cpu_ms/pass"] =
      benchmark::Counter(1e3 * seconds / (double)state.iterations(), benchmark::Counter::kAvgThreads);
}
BENCHMARK(BM_Threads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Threads(1)->Threads(2)->Threads(4);

}  // namespace

BENCHMARK_MAIN();
