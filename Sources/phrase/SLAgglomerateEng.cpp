#include "SLAgglomerateEng.h"

#include <algorithm>

#include "SLPhonEng.h"
#include "SLTag.h"

SLAgglomerate* SLCreateAgglomerateEng(SLDictionary* dictionary) { return new SLAgglomerateEng(dictionary); }

namespace {

bool AllTagged(const SLToken* token, unsigned short tag) {
  return std::all_of(token->fHomograph.begin(), token->fHomograph.end(),
                     [tag](const SLHomograph* h) { return h->fTags.find(tag); });
}

bool HasPrimaryStress(const SLHomograph* h) {
  return std::find(h->fPhonemes.begin(), h->fPhonemes.end(), SLPhonEng::kStress1) != h->fPhonemes.end();
}

// A part is said in full: where a function word has a weak form (no stress)
// and a strong one, the weak form goes (TRASHCAN: CAN k AE n, not k AX n).
// False when no reading is stressed: a clitic or an unstressed fragment
// (LE, ER) is no part of a word (LECHERY is not LE + CHERY).
bool KeepStressedReadings(SLToken* token) {
  std::vector<SLHomograph*>& readings = token->fHomograph;
  if (std::none_of(readings.begin(), readings.end(), HasPrimaryStress)) return false;
  size_t kept = 0;
  for (SLHomograph* h : readings) {
    if (HasPrimaryStress(h)) readings[kept++] = h;
    else delete h;
  }
  readings.resize(kept);
  return true;
}

}  // namespace

bool SLAgglomerateEng::PlausiblePart(SLToken* token, bool first) {
  if (token->fHomograph.empty()) return true;
  // A form read only as letter names (an acronym: EPA, ABA) is no part of
  // a word written in small letters (AREPA is not AR + EPA).
  if (AllTagged(token, SLTag::kAllCaps)) return false;
  if (first) {
    unsigned int pos = 0;
    for (SLHomograph* h : token->fHomograph) pos |= h->fPOS;
    // A function word does not begin an unknown compound (TOQUE is not
    // TO + QUE, WASSAIL not WAS + SAIL); particles do (UPCYCLING).
    if ((pos & kFirstPartPOS) == 0) return false;
  }
  return KeepStressedReadings(token);
}

bool SLAgglomerateEng::VetWord(SLToken* token) {
  for (SLHomograph* h : token->fHomograph)
    if (h->fTags.find(SLTag::kAbbrev)) return false;
  return PlausiblePart(token, true);
}

bool SLAgglomerateEng::VetLastWord(SLToken* token) {
  if (token->TextLength() < 3 || token->fHomograph.empty()) return false;
  unsigned int pos = 0;
  for (SLHomograph* h : token->fHomograph) {
    if (h->fTags.find(SLTag::kAbbrev)) return false;
    if (h->fTags.find(SLTag::kName) && h->fTags.find(SLTag::kCitFunc)) return false;
    pos |= h->fPOS;
  }
  return (pos & kContentPOS) != 0 && PlausiblePart(token, false);
}
