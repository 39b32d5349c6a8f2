#include "SLEncyclopedia.h"

#include <cstdint>

SLEncyclopedia::~SLEncyclopedia() {
  while (SLDictionary* d = fFirst) {
    fFirst = d->fNext;
    d->fNext = nullptr;
    delete d;
  }
  fLast = nullptr;
}

bool SLEncyclopedia::Contains(const SLDictionary* dictionary) const {
  for (SLDictionary* d = fFirst; d; d = d->fNext)
    if (d == dictionary) return true;
  return false;
}

// The members' addresses in order, folded; the list is short (three or four
// dictionaries), so this is cheap enough to ask before every lookup.
unsigned long long SLEncyclopedia::Membership() const {
  unsigned long long print = 1469598103934665603ull;
  for (SLDictionary* d = fFirst; d; d = d->fNext) print = (print ^ (unsigned long long)(uintptr_t)d) * 1099511628211ull;
  return print;
}

// Adding a member twice (or the set to itself) would make the chain a loop.
void SLEncyclopedia::PushFront(SLDictionary* dictionary) {
  if (!dictionary || dictionary == this || Contains(dictionary)) return;
  dictionary->fNext = fFirst;
  fFirst = dictionary;
  if (!fLast) fLast = dictionary;
}

void SLEncyclopedia::PushBack(SLDictionary* dictionary) {
  if (!dictionary || dictionary == this || Contains(dictionary)) return;
  dictionary->fNext = nullptr;
  if (fLast) fLast->fNext = dictionary;
  else fFirst = dictionary;
  fLast = dictionary;
}

void SLEncyclopedia::Remove(SLDictionary* dictionary) {
  SLDictionary* previous = nullptr;
  for (SLDictionary* d = fFirst; d; previous = d, d = d->fNext) {
    if (d != dictionary) continue;
    if (previous) previous->fNext = d->fNext;
    else fFirst = d->fNext;
    if (fLast == d) fLast = previous;
    d->fNext = nullptr;
    return;
  }
}

bool SLEncyclopedia::Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
                            SLDictionary* recursion) {
  for (SLDictionary* d = fFirst; d; d = d->fNext)
    if (d->Lookup(text, length, builder, recursion)) return true;
  return false;
}
