#include "SLAgglomerateEng.h"

#include "SLTag.h"

SLAgglomerate* SLCreateAgglomerateEng(SLDictionary* dictionary) { return new SLAgglomerateEng(dictionary); }

bool SLAgglomerateEng::VetWord(SLToken* token) {
  for (SLHomograph* h : token->fHomograph)
    if (h->fTags.find(SLTag::kAbbrev)) return false;
  return true;
}

bool SLAgglomerateEng::VetLastWord(SLToken* token) {
  if (token->TextLength() < 3 || token->fHomograph.empty()) return false;
  unsigned int pos = 0;
  for (SLHomograph* h : token->fHomograph) {
    if (h->fTags.find(SLTag::kAbbrev)) return false;
    if (h->fTags.find(SLTag::kName) && h->fTags.find(SLTag::kCitFunc)) return false;
    pos |= h->fPOS;
  }
  return (pos & kContentPOS) != 0;
}
