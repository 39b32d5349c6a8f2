#include "SLStemTrackerImpl.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "SLDictLookup.h"
#include "SLDictionaryRecursion.h"
#include "SLEmph.h"
#include "SLPhraseWord.h"
#include "SLWordBuilder.h"

namespace {

// How deeply the suffix rules may look stems up through the tracker's set,
// as for the main dictionary set.
const unsigned long long kRecursionDepth = 10;

}  // namespace

SLStemTrackerImpl::SLStemTrackerImpl(SLDictLookup* lookup, SLEncyclopedia* rules, unsigned long window,
                                     SLLexer* source)
    : fStems(window > 0 ? window : 1), fLookup(lookup), fSource(source) {
  for (Stem& slot : fStems) fRecency.push_back(&slot);
  if (rules) fStemSet.PushBack(rules);
  fStemSet.PushBack(this);
}

SLStemTrackerImpl::~SLStemTrackerImpl() {
  // The set deletes its members; the tracker is not one of its to delete.
  fStemSet.Remove(this);
  delete fSource;
}

SLToken* SLStemTrackerImpl::NextToken() {
  SLToken* token = fSource ? fSource->NextToken() : nullptr;
  if (!token) return nullptr;
  if (token->fType == SLToken::kPara) {
    Reset();
  } else if (token->fType == SLToken::kAlpha) {
    std::string& text = fWordText;
    const bool allCaps = (token->fFlags & SLToken::kAllCaps) != 0;
    if (SLPhraseWordText(token, text)) {
      // A word said with emphasis is remembered but keeps it; one with any
      // other emphasis of its own is left alone.
      if (token->fEmphasis == SLEmph::kPlus) {
        SeenRecently(text.data(), text.size(), allCaps);
      } else if (token->fEmphasis == SLEmph::kNone && SeenRecently(text.data(), text.size(), allCaps)) {
        token->fEmphasis = SLEmph::kMinus;
      }
    }
  }
  return token;
}

unsigned int SLStemTrackerImpl::LexerBehavior() { return fSource ? fSource->LexerBehavior() : 0; }

void SLStemTrackerImpl::SetLexerBehavior(unsigned int behavior) {
  if (fSource) fSource->SetLexerBehavior(behavior);
}

void SLStemTrackerImpl::SetDelim(unsigned short const* delim) {
  if (fSource) fSource->SetDelim(delim);
}

unsigned short const* SLStemTrackerImpl::Delim() {
  static const unsigned short sNone[2] = {0, 0};
  return fSource ? fSource->Delim() : sNone;
}

void SLStemTrackerImpl::SetErrorHandler(SLLexerErrorHandler handler) {
  if (fSource) fSource->SetErrorHandler(std::move(handler));
}

bool SLStemTrackerImpl::SeenRecently(const char* text, unsigned long length, bool allCaps) {
  if (fTrace) std::fprintf(stderr, "Word %.*s ", (int)length, text);
  const std::string& stem = StemOf(text, length);
  Seen(stem.data(), stem.size(), allCaps);
  return fSeen;
}

const std::string& SLStemTrackerImpl::StemOf(const char* text, unsigned long length) {
  // Words repeat; a word's stem never changes, so it is found once.
  fStemKey.assign(text, length);
  auto known = fStemCache.find(fStemKey);
  if (known != fStemCache.end()) return known->second;
  if (fStemCache.size() >= kStemCacheSize) fStemCache.clear();
  fLastStemLength = 0;
  SLWordBuilder ignored;
  SLDictionaryRecursion recursion(&fStemSet, kRecursionDepth);
  // A word that no dictionary lists is its own stem.
  const bool found = fStemSet.Lookup(text, length, &ignored, &recursion) && fLastStemLength > 0;
  return fStemCache.emplace(fStemKey, found ? std::string(fLastStem, fLastStemLength) : fStemKey).first->second;
}

void SLStemTrackerImpl::Seen(const char* stem, unsigned long length, bool allCaps) {
  if (fTrace) std::fprintf(stderr, "-> Stem %.*s %s", (int)length, stem, allCaps ? "[AllCaps] " : "");
  fSeen = false;
  if (length == 0 || length > kStemBytes) {
    if (fTrace) std::fputs("is new\n", stderr);
    return;  // nothing a slot can hold
  }
  // Empty slots are always behind the used ones; the first ends the walk.
  auto slot = fRecency.begin();
  unsigned long position = 1;
  for (; slot != fRecency.end() && (*slot)->fLength > 0; ++slot, ++position) {
    const Stem* s = *slot;
    if (s->fLength == length && (s->fAllCaps != 0) == allCaps && std::memcmp(s->fText, stem, length) == 0) {
      fSeen = true;
      break;
    }
  }
  if (fTrace) {
    if (fSeen) std::fprintf(stderr, "was last seen %lu stems ago\n", position);
    else std::fputs("is new\n", stderr);
  }
  if (!fSeen) {
    // The first empty slot, or else the least recently used one.
    if (slot == fRecency.end()) slot = std::prev(fRecency.end());
    Stem* s = *slot;
    s->fAllCaps = allCaps ? 1 : 0;
    s->fLength = length;
    std::memcpy(s->fText, stem, length);
  }
  fRecency.splice(fRecency.begin(), fRecency, slot);
}

void SLStemTrackerImpl::Reset() {
  for (Stem& slot : fStems) slot.fLength = 0;
}

bool SLStemTrackerImpl::Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary*) {
  SLDictionary* prefix = fLookup ? fLookup->PrefixDictionary() : nullptr;
  if (!prefix || !prefix->Lookup(text, length, builder, nullptr)) return false;
  // A form too long for a slot leaves no stem; the word then stands for itself.
  fLastStemLength = length <= kStemBytes ? length : 0;
  if (fLastStemLength > 0) std::memcpy(fLastStem, text, length);
  return true;
}
