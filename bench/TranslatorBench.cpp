// The phoneme translator: Map over IPA text of 1, 10 and 100 KB (one token
// of that size, as a hostile text could give), so that the time per byte
// shows whether the search stays linear; and the IPA writer over a reading.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "SLIPAVariants.h"
#include "SLIPAWriter.h"
#include "SLPhonEng.h"
#include "SLPhonTranslator.h"
#include "SLPhonTranslatorTablesEng.h"

namespace {

// IPA of everyday words with stress marks, blanks and a length mark that
// no rule takes.
const char kSample[] = "ˈhɛloʊ ðɪs ɪz ə ˈlɔŋɚ ˌsɛntəns wɪθ ˈtʃɛɹi ˈdʒʌdʒ ˈθɪŋkɪŋ aɪ ˈɹiːd ˈbɝd kʰæt l̩ ";

std::string IPAText(size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += kSample;
  text.resize(bytes);
  return text;
}

void BM_MapIPA(benchmark::State& state) {
  std::unique_ptr<SLPhonTranslator> t(
      SLPhonTranslator::Create(sSLIPAMapEngRules, kSLPhonTranslatorEngByteCount, sSLIPAMapEngIndex));
  const std::string text = IPAText((size_t)state.range(0));
  std::vector<unsigned char> out(2 * text.size());
  for (auto _ : state) benchmark::DoNotOptimize(t->Map(text.size(), text.data(), out.size(), out.data()));
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
}
BENCHMARK(BM_MapIPA)->Arg(1 << 10)->Arg(10 << 10)->Arg(100 << 10)->Unit(benchmark::kMicrosecond);

// The same text folded for variant spellings first, as IPA input is read.
void BM_FoldAndMapIPA(benchmark::State& state) {
  std::unique_ptr<SLPhonTranslator> t(
      SLPhonTranslator::Create(sSLIPAMapEngRules, kSLPhonTranslatorEngByteCount, sSLIPAMapEngIndex));
  const std::string text = IPAText((size_t)state.range(0));
  std::vector<unsigned char> out(2 * text.size());
  for (auto _ : state) {
    const std::string source = SLIPAVariants::Fold(text);
    benchmark::DoNotOptimize(t->Map(source.size(), source.data(), out.size(), out.data()));
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
}
BENCHMARK(BM_FoldAndMapIPA)->Arg(1 << 10)->Arg(100 << 10)->Unit(benchmark::kMicrosecond);

void BM_WriteIPA(benchmark::State& state) {
  typedef SLPhonEng P;
  const unsigned char reading[] = {P::kWord, P::kStress2, P::kIH, P::kn,  P::kf,  P::kAX, P::kr,
                                   P::km,    P::kStress1, P::kEY, P::kSH, P::kAX, P::kn};
  for (auto _ : state) benchmark::DoNotOptimize(SLIPAWriter::Write(reading, sizeof reading));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteIPA);

}  // namespace

BENCHMARK_MAIN();
