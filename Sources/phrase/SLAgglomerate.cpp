#include "SLAgglomerate.h"

#include <cstdio>
#include <iterator>
#include <memory>

#include "SLAgglomerateEng.h"
#include "SLBnd.h"
#include "SLDictionaryRecursion.h"
#include "SLLocale.h"
#include "SLTokenBuilder.h"

namespace {

const unsigned long kRecursionDepth = 10;
const unsigned long kMinLength = 4;
const unsigned long kMaxBytesPerPart = 32;

inline bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

SLAgglomerate* SLAgglomerate::Create(ObLocale locale, SLDictionary* dictionary) {
  if (!SLIsEnglishLocale(locale)) {
    std::fputs("SLAgglomerate::Create unable to handle this locale.\n", stderr);
    return nullptr;
  }
  return SLCreateAgglomerateEng(dictionary);
}

SLAgglomerate::~SLAgglomerate() {}

bool SLAgglomerate::VetWord(SLToken*) { return true; }
bool SLAgglomerate::VetLastWord(SLToken*) { return true; }

bool SLAgglomerate::Lookup(const char* text, unsigned long length, unsigned long maxWords,
                           bool allowAbbreviations, SLTokenList& out) {
  for (unsigned long words = 2; words <= maxWords; ++words)
    if (LookupWords(text, length, words, allowAbbreviations, out)) return true;
  return false;
}

// Split points run from the right: the right part takes at least 2 bytes.
// Around an "S" the split that starts the right part with it is tried
// first, then the one that ends the left part with it, then the points
// further left (SPORTSCAR: SPORT + SCAR before SPORTS + CAR).
bool SLAgglomerate::LookupWords(const char* text, unsigned long length, unsigned long words,
                                bool allowAbbreviations, SLTokenList& out) {
  if (!fDictionary || !text || length < kMinLength || words == 0 ||
      (length + kMaxBytesPerPart - 1) / kMaxBytesPerPart > words)
    return false;
  const unsigned char* bytes = (const unsigned char*)text;
  // The parts and their readings come from the pool of the list they go to;
  // parts not handed out go back to it.
  auto drop = [&out](SLToken* part) { out.DropToken(part); };
  std::unique_ptr<SLToken, decltype(drop)> left(out.NewToken(SLToken::kAlpha, 0), drop);
  std::unique_ptr<SLToken, decltype(drop)> right(out.NewToken(SLToken::kAlpha, 0), drop);
  SLTokenBuilder leftBuilder(left.get(), out.Pool());
  SLTokenBuilder rightBuilder(right.get(), out.Pool());
  SLDictionaryRecursion recursion(fDictionary, kRecursionDepth);

  unsigned long p = length - 2;
  int state = 0;
  for (;;) {
    while (IsContinuationByte(bytes[p])) {  // never split inside a character
      if (--p <= 1) return false;
    }
    if (p < 2) return false;
    if (state == 0 && p > 2 && bytes[p - 1] == 'S') {
      state = 1;
      --p;
    }

    bool leftAccepted = false;
    if (recursion.Lookup(text, p, &leftBuilder, &recursion) && (allowAbbreviations || VetWord(left.get()))) {
      leftAccepted = true;
      leftBuilder.Build();
      if (recursion.Lookup(text + p, length - p, &rightBuilder, &recursion)) {
        rightBuilder.Build();
        if (VetLastWord(right.get())) {
          right->fBoundary = SLBnd::kAgglomerated;
          out.push_back(left.release());
          out.push_back(right.release());
          return true;
        }
      }
    }
    if (leftAccepted && words >= 3) {
      // The rest splits further: the left part goes in front of the parts
      // that the nested split appended.
      auto last = out.empty() ? out.end() : std::prev(out.end());
      if (LookupWords(text + p, length - p, words - 1, allowAbbreviations, out)) {
        auto first = last == out.end() ? out.begin() : std::next(last);
        (*first)->fBoundary = SLBnd::kAgglomerated;
        out.insert(first, left.release());
        return true;
      }
    }

    if (state == 2) {
      p -= 2;
      state = 0;
    } else if (state == 1) {
      p += 1;
      state = 2;
    } else {
      p -= 1;
    }
    if (p <= 1) return false;
  }
}
