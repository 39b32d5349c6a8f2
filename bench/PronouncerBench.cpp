// Costs of the pronouncer on its hot paths: the symbol key search, and the
// readers that turn a number, a date or a URL into words. The dictionary
// answers every word with one reading, so the figures show the pronouncer's
// own work and the token building, not a dictionary search.
#include <benchmark/benchmark.h>

#include <memory>

#include "SLDictLookup.h"
#include "SLDissecter.h"
#include "SLEncyclopedia.h"
#include "SLPronouncer.h"
#include "SLPronouncerEng.h"
#include "SLTestFixtureDictionaries.h"
#include "SLWordBuilder.h"

namespace {

struct Pronouncer {
  SLTestAnyWordDictionary* fDict = new SLTestAnyWordDictionary("Bench");
  std::unique_ptr<SLDictLookup> fLookup;
  std::unique_ptr<SLPronouncer> fPronouncer;
  Pronouncer() {
    auto* main = new SLEncyclopedia();
    main->PushBack(fDict);
    fLookup.reset(new SLDictLookup(main, new SLEncyclopedia(), fDict, nullptr));
    fPronouncer.reset(SLCreatePronouncerEng(fLookup.get()));
  }
};

void Drop(SLTokenList& list) {
  for (SLToken* t : list) delete t;
  list.clear();
}

void BM_SymbolLookup(benchmark::State& state) {
  Pronouncer p;
  const char* keys[] = {"#KBIT", "$$", ">SEPTEMBER", ":NY", "\xF0\x9F\x98\x80", "#NOPE", "/<COMP", "^WSW"};
  for (auto _ : state)
    for (const char* key : keys) benchmark::DoNotOptimize(p.fPronouncer->Symbol(key));
  state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_SymbolLookup);

void BM_PronounceNumber(benchmark::State& state) {
  Pronouncer p;
  SLDissecter dissecter(p.fPronouncer.get());
  SLToken token(SLToken::kNumeric, 0);
  token.SetText("987,654.321");
  SLDissecter::NumInfo info;
  dissecter.DissectNumber(&token, ObRangeMake(0, token.TextLength()), &info);
  SLTokenList list;
  for (auto _ : state) {
    p.fPronouncer->PronounceNumber(&token, list, info, 0, 0);
    Drop(list);
  }
}
BENCHMARK(BM_PronounceNumber);

void BM_PronounceDate(benchmark::State& state) {
  Pronouncer p;
  SLDissecter dissecter(p.fPronouncer.get());
  SLToken token(SLToken::kDate, SLToken::kWantAltPron);
  token.SetText("12/25/2004");
  SLDissecter::DateInfo info;
  dissecter.DissectDate(&token, &info);
  SLTokenList list;
  for (auto _ : state) {
    p.fPronouncer->PronounceDate(&token, list, info);
    Drop(list);
  }
}
BENCHMARK(BM_PronounceDate);

void BM_PronounceURL(benchmark::State& state) {
  Pronouncer p;
  SLToken token(SLToken::kURL, 0);
  token.SetText("http://www.example.co.uk/path/to_file.html");
  SLTokenList list;
  for (auto _ : state) {
    p.fPronouncer->PronounceURL(&token, list);
    Drop(list);
  }
}
BENCHMARK(BM_PronounceURL);

}  // namespace

BENCHMARK_MAIN();
