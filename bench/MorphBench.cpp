// Costs of the English morph rules over the shipped prefix dictionary, as
// the main set [prefix dictionary, suffix rules, flat rules] asks them with
// recursion: a listed word (the dictionary alone answers), unlisted words
// that the rules derive, and unknown words for which every rule fails (the
// most expensive answer), and the short rule set of the stem tracker.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ObLocale.h"
#include "SLDictionaryRecursion.h"
#include "SLEncyclopedia.h"
#include "SLMorphRules.h"
#include "SLPrefixDict.h"
#include "SLTestFixtureDictionaries.h"
#include "SLToken.h"
#include "SLTokenBuilder.h"

namespace {

using Sets = SLTestMorphSets;

std::vector<unsigned char> ShippedPrefixBytes() {
  std::ifstream in(std::string(TOLVANE_RESOURCES_DIR) + "/PrefixDictionaryEng", std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Sets& Shared() {
  static Sets* sets = new Sets(ShippedPrefixBytes());
  return *sets;
}

bool LookUp(SLDictionary* set, std::string const& word) {
  SLToken token(SLToken::kAlpha, 0);
  SLTokenBuilder builder(&token);
  SLDictionaryRecursion recursion(set, 10);
  bool found = set->Lookup(word.data(), word.size(), &builder, &recursion);
  if (found) builder.Build();
  return found;
}

void Run(benchmark::State& state, SLEncyclopedia Sets::*set, std::vector<std::string> const& words) {
  Sets& sets = Shared();
  if (!sets.fValid) {
    state.SkipWithError("Resources/PrefixDictionaryEng is missing");
    return;
  }
  for (auto _ : state)
    for (std::string const& word : words) benchmark::DoNotOptimize(LookUp(&(sets.*set), word));
  state.SetItemsProcessed(state.iterations() * (int64_t)words.size());
}

const std::vector<std::string> kListed = {"WALKED", "HAPPINESS", "CREATION", "DOGS"};
const std::vector<std::string> kDerived = {"REBLOGGING", "UNFRIENDLINESS", "COLOURISATION",
                                           "DEFRAGMENTED", "REWIRINGS", "UNTWEETABLE"};
const std::vector<std::string> kUnknown = {"XQZTRAVINGS", "FLURBLED", "ZORPINESS", "SCHMOOZINESS",
                                           "PRETTIFIED"};

void BM_MorphListedWord(benchmark::State& state) { Run(state, &Sets::fMain, kListed); }
void BM_MorphDerivedWord(benchmark::State& state) { Run(state, &Sets::fMain, kDerived); }
void BM_MorphUnknownWord(benchmark::State& state) { Run(state, &Sets::fMain, kUnknown); }
void BM_MorphShortFormDerived(benchmark::State& state) { Run(state, &Sets::fShort, kDerived); }

BENCHMARK(BM_MorphListedWord);
BENCHMARK(BM_MorphDerivedWord);
BENCHMARK(BM_MorphUnknownWord);
BENCHMARK(BM_MorphShortFormDerived);

}  // namespace

BENCHMARK_MAIN();
