/*
 * Finds a surname by asking the recursion dictionary for the same spelling with each other vowel
 * before the final N, stopping at the first variant that has a name reading. The rule's Lookup
 * collects the found word in a scratch token, drops readings that are not names, weakens the last
 * vowel, and calls Forward only on success. The rule set adds this rule unless it is built in its
 * reduced form.
 */
#include "SLFlatMorphRulesEng.h"

#include <string.h>

#include <string>

#include "SLTag.h"
#include "SLToken.h"
#include "SLTokenBuilder.h"
#include "SLWordBuilder.h"

namespace {

// The other vowels to try before a final N, in order, for the word's own vowel.
struct VowelTrial {
  char fVowel;
  const char* fTried;
};

const VowelTrial sVowelTrials[] = {
  {'A', "OEI"},
  {'E', "IAO"},
  {'I', "EAO"},
  {'O', "AEI"},
};

char ASCIIUpper(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }

const char* TrialsFor(char vowel) {
  for (VowelTrial const& trial : sVowelTrials) {
    if (trial.fVowel == vowel) return trial.fTried;
  }
  return nullptr;
}

}  // namespace

bool SLMorphEng_NameEnding::Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
                                   SLDictionary* recursion) {
  if (text == nullptr || length < 4 || recursion == nullptr) return false;
  if (text[length - 1] != 'N') return false;
  char vowel = ASCIIUpper(text[length - 2]);
  const char* tried = TrialsFor(vowel);
  // strchr also finds the terminating zero of its list, so a NUL byte in the word would pass
  // without the separate test.
  if (tried == nullptr || strchr("DLNST", text[length - 3]) == nullptr || text[length - 3] == 0) {
    return false;
  }
  // Chosen by the vowel as written, not the one that is found: JOHNSEN tries JOHNSIN, JOHNSAN,
  // then JOHNSON, and still gets kIX for its E.
  const unsigned char reduced = (vowel == 'A' || vowel == 'O') ? kAX : kIX;

  SLWordBuilder sink;
  SLTokenBuilder tb(builder ? builder : &sink, true);
  std::string variant(text, length);
  for (const char* v = tried; *v; ++v) {
    variant[length - 2] = *v;
    if (!recursion->Lookup(variant.data(), variant.size(), &tb, recursion)) continue;
    SLToken* token = tb.WrappedToken();
    size_t kept = 0;
    for (SLHomograph* h : token->fHomograph) {
      if (!h->fTags.find(SLTag::kName)) {
        delete h;
        continue;
      }
      // The last phoneme is taken to be the final n, so the one before it is the vowel to weaken;
      // a reading of fewer than two phonemes stays as it is.
      if (h->fPhonemes.size() >= 2) h->fPhonemes[h->fPhonemes.size() - 2] = reduced;
      token->fHomograph[kept++] = h;
    }
    token->fHomograph.resize(kept);
    // The variant exists but is no name, so the next vowel gets its turn.
    if (kept == 0) continue;
    token->fDict = "Dictionary+Morph";
    tb.Forward();
    return true;
  }
  return false;
}

SLFlatMorphRulesEng::SLFlatMorphRulesEng(SLDictionary* flat, bool reduced) : SLFlatMorphRules(flat) {
  if (!reduced) PushBack(new SLMorphEng_NameEnding());
}

SLFlatMorphRules* SLCreateFlatMorphRulesEng(SLDictionary* flat, bool reduced) {
  return new SLFlatMorphRulesEng(flat, reduced);
}
