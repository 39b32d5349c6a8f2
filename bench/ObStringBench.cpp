// Costs of the string layer and the character tables on word-sized text.
#include <benchmark/benchmark.h>

#include <string>

#include "ObString.h"
#include "SLChar.h"

namespace {

// 13 bytes of UTF-8 for 12 UTF-16 units, since C3 A9 encodes the single unit 0xE9; the hex escape
// ends at '-', which is no hex digit.
const char kWord[] = "caf\xC3\xA9-au-lait";

void BM_StringFromCString(benchmark::State& state) {
  for (auto _ : state) {
    ObString s = ObStringCreateWithCString(kWord);
    benchmark::DoNotOptimize(s);
    // Released in every pass, so the time covers making and freeing the string.
    ObRelease(s);
  }
}
BENCHMARK(BM_StringFromCString);

void BM_StringToCString(benchmark::State& state) {
  const UniChar units[] = {'c', 'a', 'f', 0xE9, '-', 'a', 'u', '-', 'l', 'a', 'i', 't'};
  // Made once outside the loop, so that only the conversion is timed; 12 must match the length of
  // units.
  ObString s = ObStringCreateWithCharacters(units, 12);
  char buffer[64];
  for (auto _ : state) benchmark::DoNotOptimize(ObStringGetCString(s, buffer, sizeof buffer));
  ObRelease(s);
}
BENCHMARK(BM_StringToCString);

void BM_StringFormat(benchmark::State& state) {
  ObString name = ObStringCreateWithCString("PrefixDictionary");
  for (auto _ : state) {
    ObString s = ObStringCreateWithFormat("%@Eng", name);
    benchmark::DoNotOptimize(s);
    ObRelease(s);
  }
  ObRelease(name);
}
BENCHMARK(BM_StringFormat);

// One class lookup and one fold per unit, over all 16-bit units.
void BM_CharTables(benchmark::State& state) {
  for (auto _ : state) {
    unsigned sum = 0;
    // c is wider than 16 bits because an unsigned short would wrap from 0xFFFF to 0 and never end
    // the loop.
    for (unsigned c = 0; c < 0x10000; ++c) sum += SLChar::ClassWord((unsigned short)c) + SLChar::FoldAll((unsigned short)c);
    benchmark::DoNotOptimize(sum);
  }
  // An item is one unit, so its time covers both lookups.
  state.SetItemsProcessed(state.iterations() * 0x10000);
}
BENCHMARK(BM_CharTables);

}  // namespace

BENCHMARK_MAIN();
