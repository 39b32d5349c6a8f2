// Costs of the token operations that every stage makes on every word.
#include <benchmark/benchmark.h>

#include "SLClient.h"
#include "SLLexerBuffer.h"
#include "SLPOSEng.h"
#include "SLTag.h"
#include "SLToken.h"

namespace {

// Each call allocates a new homograph with one tag and phonemes that differ only in the fourth
// byte, the vowel, so readings of one token stay distinct.
SLHomograph* Reading(unsigned char vowel, unsigned pos, unsigned short tag) {
  SLHomograph* h = new SLHomograph();
  h->fPhonemes = {2, 1, 48, vowel, 36};
  h->fPOS = pos;
  h->fTags.push_back(tag);
  return h;
}

void BM_SetText(benchmark::State& state) {
  SLToken token(SLToken::kAlpha, 0);
  for (auto _ : state) {
    // The text mixes a two-byte letter, hyphens and a four-byte character. One token serves all
    // rounds, so every round after the first replaces existing text.
    token.SetText("caf\xC3\xA9-au-lait \xF0\x9F\x98\x80");
    benchmark::DoNotOptimize(token.fText.data());
  }
}
BENCHMARK(BM_SetText);

void BM_SelectHomographs(benchmark::State& state) {
  SLWordTagSet tags;
  tags.push_back(SLTag::kName);
  for (auto _ : state) {
    // The token is built anew so that each call starts from the same three readings. The timer
    // keeps running, so the figure includes those allocations and the token's destruction.
    SLToken token(SLToken::kAlpha, 0);
    token.fHomograph = {Reading(3, SLPOSEng::kNounMask, SLTag::kName),
                        Reading(4, SLPOSEng::kVerbMask, SLTag::kNotName),
                        Reading(5, SLPOSEng::kNounMask | SLPOSEng::kAdjMask, SLTag::kAbbrev)};
    benchmark::DoNotOptimize(token.SelectHomographs(SLPOSEng::kNounMask, tags));
  }
}
BENCHMARK(BM_SelectHomographs);

// A multi-word expression of n words with two readings each.
void BM_CreateFromBuffer(benchmark::State& state) {
  const int words = (int)state.range(0);
  for (auto _ : state) {
    // Filling the queue is not timed. The release of the built token and the buffer's destruction
    // at the end of the round are.
    state.PauseTiming();
    SLLexerBuffer buffer(nullptr, false);
    for (int i = 0; i < words; ++i) {
      SLToken* t = new SLToken(SLToken::kAlpha, SLToken::kWhiteSpaceAfter);
      t->SetText("word");
      // Four letters and one blank: word 2 starts at 10 and ends before 14.
      t->fLocation = 5 * i;
      t->fLength = 4;
      t->fHomograph = {Reading(3, 1, SLTag::kName), Reading(4, 1, SLTag::kName)};
      buffer.fQueue.push_back(t);
    }
    state.ResumeTiming();
    SLToken* built = SLTokenCreateFromBuffer(&buffer);
    benchmark::DoNotOptimize(built);
    SLTokenRelease(built);
  }
}
BENCHMARK(BM_CreateFromBuffer)->Arg(2)->Arg(8)->Arg(40);

}  // namespace

BENCHMARK_MAIN();
