// Letter-to-sound lookups over the shipped tree files: one general tree
// file alone, and the pair as the fallback dictionary set asks it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ObBase.h"
#include "ObLocale.h"
#include "ObString.h"
#include "ObBundle.h"
#include "SLCartDict.h"
#include "SLSplitCartDict.h"
#include "SLWordBuilder.h"

namespace {

// Counts phonemes so that the lookup's output is used.
class CountingBuilder : public SLWordBuilder {
public:
  void AddPhoneme(unsigned char) override { ++fPhonemes; }
  long fPhonemes = 0;
};

// Words no dictionary is likely to list, of everyday lengths.
const char* const kWords[] = {
    "blorpington", "quazzle",  "frimbleton", "snarfed",   "glimmerous", "thwackley", "vexillation",
    "cromulent",   "embiggen", "zorbulating", "plinth",   "unshrinkable", "wozniakian", "ghoti",
    "sprocketry",  "fenwickle", "trundling", "mcgillicuddy", "xylander", "brightwaterish", "hoxton",
    "quillifer",   "anthrop",  "dervishly", "pellucidity", "skreeve", "tolvanese", "bracketeer",
};

SLCartDict* Open(const char* name) {
  std::string path = std::string(TOLVANE_RESOURCES_DIR) + "/" + name;
  ObString p = ObStringCreateWithCString(path.c_str());
  ObURL url = ObURLCreateWithFileSystemPath(p);
  ObLocale en = ObLocaleCreate("en_US");
  SLCartDict* dict = SLCartDict::Create(en, url);
  ObRelease(en);
  ObRelease(url);
  ObRelease(p);
  return dict;
}

// The tree file, or none with the benchmark skipped.
SLCartDict* OpenOrSkip(benchmark::State& state, const char* name) {
  SLCartDict* dict = Open(name);
  if (dict && dict->IsValid()) return dict;
  state.SkipWithError((std::string(name) + " cannot be read").c_str());
  delete dict;
  return nullptr;
}

void BM_CartLookup(benchmark::State& state) {
  SLCartDict* dict = OpenOrSkip(state, "CartLiteEng");
  if (!dict) return;
  CountingBuilder builder;
  size_t i = 0;
  const size_t n = sizeof(kWords) / sizeof(kWords[0]);
  for (auto _ : state) {
    const char* w = kWords[i++ % n];
    benchmark::DoNotOptimize(dict->Lookup(w, std::char_traits<char>::length(w), &builder, nullptr));
  }
  benchmark::DoNotOptimize(builder.fPhonemes);
  state.SetItemsProcessed(state.iterations());
  delete dict;
}
BENCHMARK(BM_CartLookup);

void BM_SplitCartLookup(benchmark::State& state) {
  SLCartDict* names = Open("CartNamesEng");
  SLCartDict* general = Open("CartLiteEng");
  if (!names || !general || !names->IsValid() || !general->IsValid()) {
    state.SkipWithError("the tree files cannot be read");
    delete names;
    delete general;
    return;
  }
  SLSplitCartDict split(names, general);  // owns both
  CountingBuilder builder;
  size_t i = 0;
  const size_t n = sizeof(kWords) / sizeof(kWords[0]);
  for (auto _ : state) {
    const char* w = kWords[i++ % n];
    benchmark::DoNotOptimize(split.Lookup(w, std::char_traits<char>::length(w), &builder, nullptr));
  }
  benchmark::DoNotOptimize(builder.fPhonemes);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SplitCartLookup);

// Reading a tree file's tables and checking its nodes, as attaching it does
// (without the checksum).
void BM_CartRead(benchmark::State& state) {
  SLCartDict* dict = OpenOrSkip(state, "CartLiteEng");
  if (!dict) return;
  auto* mapped = dynamic_cast<SLCartMappedFileDict*>(dict);
  SLCartDict reader;
  for (auto _ : state) benchmark::DoNotOptimize(reader.Read(mapped->fMappedFile, mapped->MappedLength()));
  delete dict;
}
BENCHMARK(BM_CartRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
