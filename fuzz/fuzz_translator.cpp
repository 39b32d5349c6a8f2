// Drives the phoneme translator with arbitrary bytes: Map over both English
// tables, as IPA input is read (folded first) and as it is, never writing
// past the capacity; both Match forms with the bytes split into a source
// and a code string; and the IPA writer over the bytes read as phonemes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SLIPAVariants.h"
#include "SLIPAWriter.h"
#include "SLPhonTranslator.h"
#include "SLPhonTranslatorTablesEng.h"
#include "SLToken.h"

namespace {

// A guard byte after the capacity shows any write past it.
const unsigned char kGuard = 0xA5;

void MapChecked(SLPhonTranslator* t, const std::string& in) {
  const unsigned long capacity = 2 * in.size();
  std::vector<unsigned char> out(capacity + 1, kGuard);
  const unsigned long n = t->Map(in.size(), in.data(), capacity, out.data());
  if (n > capacity || out[capacity] != kGuard) std::abort();
}

void MatchBoth(SLPhonTranslator* t, const uint8_t* data, size_t size) {
  const size_t split = size ? data[0] % (size + 1) : 0;
  unsigned long a = 0, b = 0, best = 0;
  t->Match(split, data, size - split, data + split, &a, &b);
  SLToken token(SLToken::kIPA, 0);
  for (size_t i = 0; i < split && i < 4; ++i) {
    SLHomograph* h = new SLHomograph();
    h->fPhonemes.assign(data + i, data + split);
    token.fHomograph.push_back(h);
  }
  float scores[4];
  t->Match(&token, size - split, data + split, &best, scores, &a, &b);
  if (best >= 4 && !token.fHomograph.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<SLPhonTranslator> ipa(
      SLPhonTranslator::Create(sSLIPAMapEngRules, kSLPhonTranslatorEngByteCount, sSLIPAMapEngIndex));
  static std::unique_ptr<SLPhonTranslator> respelling(
      SLPhonTranslator::Create(sSLOxAmMapEngRules, kSLPhonTranslatorEngByteCount, sSLOxAmMapEngIndex));
  const std::string text(reinterpret_cast<const char*>(data), size);
  MapChecked(ipa.get(), text);
  MapChecked(ipa.get(), SLIPAVariants::Fold(text));
  MapChecked(respelling.get(), text);
  MatchBoth(ipa.get(), data, size);
  (void)SLIPAWriter::Write(data, size);
  return 0;
}
