// Prefix-dictionary lookups: the shipped Resources/PrefixDictionaryEng when it
// is there, else a generated dictionary of 100,000 words written by the
// format writer. Every global operator new is counted, so each benchmark
// reports its heap allocations per lookup; the path with a builder that
// records nothing must report 0.
//
//   build/bin/bench_DictBench                 (TOLVANE_BENCH_DICT=path picks another file)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "SLCartDict.h"
#include "SLDictLookup.h"
#include "SLPrefixDict.h"
#include "SLPrefixDictWriter.h"
#include "SLToken.h"
#include "SLWordBuilder.h"

// The replacements below hand malloc's memory to operator delete; GCC
// cannot see that every allocation comes from them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

std::atomic<unsigned long> sAllocations{0};

}  // namespace

void* operator new(std::size_t size) {
  sAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  sAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

const size_t kGeneratedWords = 100000;

// A word from a seed: 2-12 letters, with the common English letters more
// likely, so that words share prefixes as real ones do.
std::string GeneratedWord(std::mt19937& random) {
  static const char kLetters[] = "EEEEEETTTTAAAAOOOIIINNNSSSHHRRRDDLLCCUUMMWFGYPBVKJXQZ'";
  std::uniform_int_distribution<int> length(2, 12), letter(0, sizeof kLetters - 2);
  std::string word;
  for (int n = length(random); n > 0; --n) word += kLetters[letter(random)];
  return word;
}

std::vector<unsigned char> GeneratedDictionary() {
  std::mt19937 random(20261224);
  SLPrefixDictWriter writer;
  std::uniform_int_distribution<int> phoneme(3, 50), count(2, 9), homographs(1, 3), pos(0, 19), tags(0, 3);
  while (writer.WordCount() < kGeneratedWords) {
    std::vector<SLFormatHomograph> readings(homographs(random) == 3 ? 2 : 1);
    for (SLFormatHomograph& h : readings) {
      for (int n = count(random); n > 0; --n) h.fPhonemes.push_back((unsigned char)phoneme(random));
      h.fPhonemes.insert(h.fPhonemes.begin() + 1, 1);  // Stress1 before the second phoneme
      h.fPOS = 1u << pos(random);
      for (int t = tags(random); t > 0; --t) h.fTags.push_back((unsigned short)(64 + 2 * t));
    }
    writer.Add(GeneratedWord(random), readings);  // a repeated word is refused and drawn again
  }
  std::vector<unsigned char> bytes;
  if (!writer.Write(bytes)) std::fprintf(stderr, "generated dictionary: %s\n", writer.Error().c_str());
  return bytes;
}

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every word a prefix dictionary lists, read back from its pages: the
// index key's bytes followed by each entry's rest-string. Candidates that the
// dictionary does not find (entry 0's page also holds words with no key
// cut) are dropped by the caller.
std::vector<std::string> ListedCandidates(const SLPrefixDict& d) {
  std::vector<std::string> words;
  const SLPDHeader* h = d.fHeader;
  const unsigned char* index = d.fFile + h->fIndexOffset;
  auto read16 = [&](const unsigned char* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return d.fSwap ? (uint16_t)(v >> 8 | v << 8) : v;
  };
  for (unsigned k = 1; k <= 5; ++k) {
    for (unsigned i = h->fBound[k - 1]; i < h->fBound[k]; ++i) {
      const unsigned char* entry = index + 8 * i;
      uint32_t page = (uint32_t)entry[5] << 16 | (uint32_t)entry[6] << 8 | entry[7];
      const unsigned char* p = d.fFile + h->fPageOffset + 4 * (size_t)page;
      unsigned n = read16(p + 6);
      const unsigned char* strings = p + 8 + 2 * (size_t)n;
      for (unsigned e = 0; e < n; ++e) {
        const char* rest = (const char*)strings + read16(p + 8 + 2 * e);
        std::string key((const char*)entry, k);
        words.push_back(key + rest);
        if (i == 0) words.push_back(rest);
      }
    }
  }
  return words;
}

struct Fixture {
  std::vector<unsigned char> fBytes;
  SLPrefixDict fDict;
  std::string fSource;
  std::vector<std::string> fListed;   // shuffled
  std::vector<std::string> fMissing;  // listed words with a letter added, not listed themselves

  Fixture() {
    const char* chosen = std::getenv("TOLVANE_BENCH_DICT");
    std::string path = chosen ? chosen : std::string(TOLVANE_RESOURCES_DIR) + "/PrefixDictionaryEng";
    fBytes = ReadFile(path);
    fSource = path;
    fDict.SetFileInfo(fBytes.data(), -1, fBytes.size());
    if (!fDict.IsValid()) {
      fBytes = GeneratedDictionary();
      fSource = "generated";
      fDict.SetFileInfo(fBytes.data(), -1, fBytes.size());
    }
    SLWordBuilder quiet;
    for (std::string& w : ListedCandidates(fDict)) {
      if (fDict.Lookup(w.data(), w.size(), &quiet, nullptr)) fListed.push_back(w);
      std::string longer = w + "Q";
      if (!fDict.Lookup(longer.data(), longer.size(), &quiet, nullptr)) fMissing.push_back(longer);
    }
    std::sort(fListed.begin(), fListed.end());
    fListed.erase(std::unique(fListed.begin(), fListed.end()), fListed.end());
    std::mt19937 random(7);
    std::shuffle(fListed.begin(), fListed.end(), random);
    std::shuffle(fMissing.begin(), fMissing.end(), random);
    std::fprintf(stderr, "prefix dictionary: %s, %zu bytes, %zu words listed\n", fSource.c_str(), fBytes.size(),
                 fListed.size());
  }
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

// Looks words up in turn into the builder; reports lookups per second and
// heap allocations per lookup.
template <class Lookup>
void RunLookups(benchmark::State& state, const std::vector<std::string>& words, Lookup lookup) {
  if (words.empty()) {
    state.SkipWithError("no words");
    return;
  }
  size_t next = 0;
  unsigned long found = 0;
  unsigned long before = sAllocations.load();
  for (auto _ : state) {
    const std::string& w = words[next];
    if (++next == words.size()) next = 0;
    found += lookup(w);
  }
  unsigned long allocations = sAllocations.load() - before;
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed((int64_t)state.iterations());
  state.counters["allocs/lookup"] = benchmark::Counter((double)allocations / (double)state.iterations());
  state.counters["found"] = benchmark::Counter((double)found / (double)state.iterations());
  state.counters["words"] = benchmark::Counter((double)words.size());
}

void BM_PrefixLookupListed(benchmark::State& state) {
  Fixture& f = TheFixture();
  SLWordBuilder quiet;
  RunLookups(state, f.fListed, [&](const std::string& w) { return f.fDict.Lookup(w.data(), w.size(), &quiet, nullptr); });
}
BENCHMARK(BM_PrefixLookupListed);

// Words as they come in running text: the listed words drawn with
// frequencies falling as 1 / rank (the first words of the shuffled list are
// the common ones), so the pages of common words stay in the cache.
void BM_PrefixLookupTextLike(benchmark::State& state) {
  Fixture& f = TheFixture();
  static const std::vector<std::string> drawn = [&f] {
    std::vector<double> weights;
    for (size_t rank = 1; rank <= f.fListed.size(); ++rank) weights.push_back(1.0 / (double)rank);
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    std::mt19937 random(11);
    std::vector<std::string> words;
    for (int i = 0; i < 1000000 && !f.fListed.empty(); ++i) words.push_back(f.fListed[pick(random)]);
    return words;
  }();
  SLWordBuilder quiet;
  RunLookups(state, drawn, [&](const std::string& w) { return f.fDict.Lookup(w.data(), w.size(), &quiet, nullptr); });
}
BENCHMARK(BM_PrefixLookupTextLike);

void BM_PrefixLookupMissing(benchmark::State& state) {
  Fixture& f = TheFixture();
  SLWordBuilder quiet;
  RunLookups(state, f.fMissing, [&](const std::string& w) { return f.fDict.Lookup(w.data(), w.size(), &quiet, nullptr); });
}
BENCHMARK(BM_PrefixLookupMissing);

// What a caller pays when the readings become a token's homographs.
void BM_PrefixLookupIntoToken(benchmark::State& state) {
  Fixture& f = TheFixture();
  SLToken token(SLToken::kAlpha, 0);
  RunLookups(state, f.fListed, [&](const std::string& w) {
    return SLDictLookup::Lookup(&f.fDict, w.data(), w.size(), &token, false);
  });
}
BENCHMARK(BM_PrefixLookupIntoToken);

// Letter-to-sound readings of listed words through the shipped general
// trees (the fallback for every word that no dictionary knows). The phoneme
// list is the one allocation a lookup makes.
class MemoryCart : public SLCartDictEng {
public:
  explicit MemoryCart(const std::vector<unsigned char>& bytes) : SLCartDictEng(nullptr) {
    Read(bytes.data(), bytes.size());
  }
};

void BM_CartLookup(benchmark::State& state) {
  Fixture& f = TheFixture();
  static const std::vector<unsigned char> bytes = ReadFile(std::string(TOLVANE_RESOURCES_DIR) + "/CartLiteEng");
  static MemoryCart cart(bytes);
  if (!cart.IsValid()) {
    state.SkipWithError("no CartLiteEng");
    return;
  }
  SLWordBuilder quiet;
  RunLookups(state, f.fListed, [&](const std::string& w) { return cart.Lookup(w.data(), w.size(), &quiet, nullptr); });
}
BENCHMARK(BM_CartLookup);

// Attaching the file: the checks and the search tables, once per process;
// argument 1 checks the entries as their pages are read (a file whose
// checksum was verified), 0 all of them at once.
void BM_PrefixAttach(benchmark::State& state) {
  Fixture& f = TheFixture();
  for (auto _ : state) {
    SLPrefixDict d;
    if (state.range(0)) d.CheckEntriesWhenRead();
    d.SetFileInfo(f.fBytes.data(), -1, f.fBytes.size());
    benchmark::DoNotOptimize(d.IsValid());
  }
}
BENCHMARK(BM_PrefixAttach)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
