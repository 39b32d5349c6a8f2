// Looks arbitrary bytes up through the English morph rules over a small
// prefix dictionary whose stems the rules can reach (plain, silent e, final
// y, -ible, -um, -saur, -tion stems, names for the name ending), as a main
// set with recursion and as the short rule set. The first byte picks the
// token's case flags.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ObLocale.h"
#include "SLDictionaryRecursion.h"
#include "SLEncyclopedia.h"
#include "SLMorphRules.h"
#include "SLPhonEng.h"
#include "SLPOSEng.h"
#include "SLPrefixDict.h"
#include "SLPrefixDictWriter.h"
#include "SLTag.h"
#include "SLTestFixtureDictionaries.h"
#include "SLTokenBuilder.h"

namespace {

using P = SLPhonEng;

struct Stem {
  const char* fWord;
  std::vector<unsigned char> fPhonemes;
  unsigned int fPOS;
  std::vector<unsigned short> fTags;
};

// The stems' prefix dictionary.
std::vector<unsigned char> StemBytes() {
  const unsigned N = SLPOSEng::kNounMask, V = SLPOSEng::kVerbMask, A = SLPOSEng::kAdjMask;
  const Stem stems[] = {
    {"A", {P::kStress1, P::kEY}, N, {SLTag::kSpelling}},
    {"CAT", {P::kk, P::kStress1, P::kAE, P::kt}, N, {}},
    {"HOPE", {P::kh, P::kStress1, P::kOW, P::kp}, V | N, {}},
    {"RUN", {P::kr, P::kStress1, P::kAH, P::kn}, V, {}},
    {"HAPPY", {P::kh, P::kStress1, P::kAE, P::kp, P::kIY}, A, {}},
    {"POSSIBLE", {P::kp, P::kStress1, P::kAA, P::ks, P::kAX, P::kb, P::kAX, P::kl}, A, {}},
    {"BACTERIUM", {P::kb, P::kAE, P::kk, P::kt, P::kStress1, P::kIH, P::kr, P::kIY, P::kAX, P::km}, N, {}},
    {"DINOSAUR", {P::kd, P::kStress1, P::kAY, P::kn, P::kAX, P::ks, P::kAO, P::kr}, N, {}},
    {"CREATE", {P::kk, P::kr, P::kIY, P::kStress1, P::kEY, P::kt}, V, {}},
    {"COMPOSE", {P::kk, P::kAX, P::km, P::kp, P::kStress1, P::kOW, P::kz}, V, {}},
    {"COLOR", {P::kk, P::kStress1, P::kAH, P::kl, P::kAX, P::kr}, N | V, {}},
    {"CALAMITY", {P::kk, P::kAX, P::kl, P::kStress1, P::kAE, P::km, P::kIX, P::kt, P::kIY}, N, {}},
    {"JOHNSTON", {P::kJH, P::kStress1, P::kAA, P::kn, P::ks, P::kt, P::kAX, P::kn}, N, {SLTag::kName}},
    {"X", {}, N, {}},
    {"S", {P::kStress1, P::kEH, P::ks}, N, {SLTag::kSpelling}},
  };
  SLPrefixDictWriter writer;
  for (Stem const& stem : stems) {
    SLFormatHomograph h;
    h.fPhonemes = stem.fPhonemes;
    h.fPOS = stem.fPOS;
    h.fTags = stem.fTags;
    writer.Add(stem.fWord, {h});
  }
  std::vector<unsigned char> bytes;
  writer.Write(bytes);
  return bytes;
}

void LookUp(SLDictionary* set, const std::string& word, unsigned int flags) {
  SLToken token(SLToken::kAlpha, flags);
  SLTokenBuilder builder(&token);
  SLDictionaryRecursion recursion(set, 10);
  if (set->Lookup(word.data(), word.size(), &builder, &recursion)) builder.Build();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SLTestMorphSets* sets = new SLTestMorphSets(StemBytes());
  if (size == 0 || size > 48) return 0;  // longer words only make deeper searches
  unsigned int flags = 0;
  if (data[0] & 1) flags |= SLToken::kCamelCase;
  if (data[0] & 2) flags |= SLToken::kAllCaps;
  std::string word(reinterpret_cast<const char*>(data) + 1, size - 1);
  LookUp(&sets->fMain, word, flags);
  LookUp(&sets->fShort, word, flags);
  return 0;
}
