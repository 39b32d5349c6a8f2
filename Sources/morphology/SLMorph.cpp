/*
 * Derives a word from its stem: an affix is matched, the rest is looked up through the recursion
 * dictionary, and the result is reshaped in a scratch token. Lookup fixes the order of the virtual
 * steps: Match, MorphLookup (which filters the readings through POSFromSuffix), AddAffix,
 * SettleStress, then Forward. Derived rules replace single steps and rely on the earlier ones
 * having run. The Prefix methods are the counterparts for an affix at the front, and Lookup does
 * not call them itself.
 */
#include "SLMorph.h"

#include <string.h>

#include "SLMorphTraits.h"
#include "SLTag.h"
#include "SLTokenBuilder.h"
#include "SLWordBuilder.h"

static const char kMorphDictionaryName[] = "Dictionary+Morph";

SLMorph::SLMorph(const char* affix, SLPhonemes const& phonemes, SLMorphTraits* traits,
                 unsigned int result, unsigned int stem, SLWordTagSet const& tags)
    : fAffix(affix),
      fAffixLength(affix ? strlen(affix) : 0),
      fTraits(traits),
      fPhonemes(phonemes),
      fResult(result),
      fStem(stem),
      fTags(tags) {
  // AddAffix copies fCount codes from the fixed array, so a larger count would read past its end.
  if (fPhonemes.fCount > SLPhonemes::kMaxPhonemes) fPhonemes.fCount = SLPhonemes::kMaxPhonemes;
}

SLMorph::~SLMorph() {}

bool SLMorph::Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
                     SLDictionary* recursion) {
  if (text == nullptr) return false;
  // The length test comes first because it also keeps text[length - 1] valid for an empty word;
  // the filter is never on for an empty affix.
  if (fSuffixFiltered && (length <= fAffixLength || fTraits->ToUpper(text[length - 1]) != fAffixLastUpper))
    return false;
  if (!Match(text, length)) return false;
  // A caller without a builder still gets a true answer; the word goes nowhere.
  SLWordBuilder sink;
  SLTokenBuilder tb(builder ? builder : &sink, false);
  bool found = MorphLookup(text, length, recursion, &tb);
  if (found) {
    SLToken* token = ScratchToken(&tb);
    // The affix goes on before the stress is settled, since its phonemes may carry a stress mark
    // that competes with the stem's.
    AddAffix(token);
    SettleStress(token);
    token->fDict = kMorphDictionaryName;
    tb.Forward();
  }
  return found;
}

void SLMorph::EnableSuffixFilter() {
  if (fAffixLength == 0 || fTraits == nullptr) return;
  fAffixLastUpper = fTraits->ToUpper(fAffix[fAffixLength - 1]);
  fSuffixFiltered = true;
}

bool SLMorph::Match(const char* text, unsigned long length) {
  unsigned long n = fAffixLength;
  // At least one letter of stem must remain, which lets MorphLookup overrides read the stem's last
  // letter without a test.
  if (n >= length) return false;
  // A stem needs two letters, except before an apostrophe: A's is accepted with its one-letter
  // stem.
  if (length - n < 2 && fAffix[0] != '\'') return false;
  return fTraits->EqualIgnoringCase(text + length - n, fAffix, n);
}

bool SLMorph::MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                          SLTokenBuilder* tb) {
  unsigned long n = fAffixLength;
  std::string suffix(text + length - n, n);
  if (!LookupStem(text, length - n, recursion, tb)) return false;
  return RestoreSuffix(tb, suffix);
}

// Filters the stem's readings in place and gives the survivors their new part of speech. Rejected
// readings are deleted, so after a false return the token holds none of them.
bool SLMorph::POSFromSuffix(SLToken* token, bool allowNames) {
  const bool acceptsAbbrev = fTags.find(SLTag::kAbbrev);
  const bool acceptsName = allowNames || fTags.find(SLTag::kName);
  const unsigned int open = fTraits->OpenClasses();
  KeepHomographs(token, [&](SLHomograph* h) {
    if ((h->fPOS & fStem) == 0) return false;
    if (h->fTags.find(SLTag::kAbbrev) && !acceptsAbbrev) return false;
    if (h->fTags.find(SLTag::kName) && !acceptsName) return false;
    if (h->fTags.find(SLTag::kAltPron)) return false;
    // A result equal to the open classes means that the affix keeps the stem's own part of speech;
    // a stem with no open class then becomes a noun. Another result replaces the part of speech
    // outright.
    if (fResult != open) {
      h->fPOS = fResult;
    } else if ((h->fPOS & open) == 0) {
      h->fPOS = 1u << 0;  // Noun
    }
    return true;
  });
  return !token->fHomograph.empty();
}

bool SLMorph::POSFromSuffix(SLToken* token) { return POSFromSuffix(token, false); }

void SLMorph::SettleStress(SLToken*) {}

void SLMorph::AddAffix(SLToken* token) {
  for (SLHomograph* h : token->fHomograph) {
    h->fPhonemes.insert(h->fPhonemes.end(), fPhonemes.fPhoneme, fPhonemes.fPhoneme + fPhonemes.fCount);
  }
}

bool SLMorph::PrefixMatch(const char* text, unsigned long length) {
  unsigned long n = fAffixLength;
  // Three bytes must follow the prefix, and a hyphen counts as one of them: a two-letter prefix
  // needs a word of five or more.
  if (length <= n || length - n < 3) return false;
  return fTraits->EqualIgnoringCase(text, fAffix, n);
}

bool SLMorph::PrefixMorphLookup(const char* text, unsigned long length, bool allowHyphen,
                                SLDictionary* recursion, SLTokenBuilder* tb) {
  unsigned long n = fAffixLength;
  std::string prefix(text, n);
  const char* rest = text + n;
  unsigned long restLength = length - n;
  bool hyphenTaken = false;
  if (allowHyphen && restLength > 0 && rest[0] == '-') {
    prefix += '-';
    ++rest;
    --restLength;
    hyphenTaken = true;
  }
  if (!LookupStem(rest, restLength, recursion, tb)) return false;
  // The prefix goes in front of the stem's text as found, with its hyphen if one was taken:
  // un-American is looked up as American and becomes un-American again.
  SetBuilderText(tb, prefix + BuilderText(tb));
  // After a hyphen, names are accepted as stems even if the rule's tags do not list them.
  return POSFromSuffix(ScratchToken(tb), hyphenTaken);
}

void SLMorph::PrefixAddAffix(SLToken* token) {
  for (SLHomograph* h : token->fHomograph) {
    // After the Word mark that dictionary pronunciations begin with.
    auto at = h->fPhonemes.begin() + (h->fPhonemes.empty() ? 0 : 1);
    h->fPhonemes.insert(at, fPhonemes.fPhoneme, fPhonemes.fPhoneme + fPhonemes.fCount);
  }
}

// Turns the camel-case flag into all-caps when the stem has a capital and no small letter, leaving
// its last n characters out of the test. It must run while the builder still holds the stem,
// because a small suffix, as in DVDs, would spoil the result.
void SLMorph::MarkAllCaps(SLTokenBuilder* tb, int n) {
  SLToken* token = ScratchToken(tb);
  if ((token->fFlags & SLToken::kCamelCase) == 0) return;
  std::string text = BuilderText(tb);
  // Keeps the unsigned subtraction in the loop bound from wrapping round.
  if (n < 0 || text.size() <= (size_t)n) return;
  bool sawUpper = false;
  for (size_t i = 0; i < text.size() - (size_t)n; ++i) {
    if (fTraits->IsLower(text[i])) return;
    if (fTraits->IsUpper(text[i])) sawUpper = true;
  }
  if (sawUpper) {
    token->fFlags &= ~(unsigned int)SLToken::kCamelCase;
    token->fFlags |= SLToken::kAllCaps;
  }
}

bool SLMorph::RestoreSuffix(SLTokenBuilder* tb, std::string const& suffix) {
  if (!POSFromSuffix(ScratchToken(tb))) return false;
  MarkAllCaps(tb, 0);
  SetBuilderText(tb, BuilderText(tb) + suffix);
  return true;
}

// Replaces the last n characters of the stem as found with the letters of the written word. For
// hoping the builder holds hope; with n = 1 and ing it becomes hop + ing. A larger n than the text
// cuts all of it, and a negative n cuts nothing.
bool SLMorph::RestoreSuffix(SLTokenBuilder* tb, std::string const& replacement, int n) {
  if (!POSFromSuffix(ScratchToken(tb))) return false;
  MarkAllCaps(tb, n);
  std::string text = BuilderText(tb);
  size_t cut = n < 0 ? 0 : (size_t)n;
  if (cut > text.size()) cut = text.size();
  text.resize(text.size() - cut);
  SetBuilderText(tb, text + replacement);
  return true;
}

bool SLMorph::LookupStem(std::string const& text, SLDictionary* recursion, SLTokenBuilder* tb) {
  return LookupStem(text.data(), text.size(), recursion, tb);
}

bool SLMorph::LookupStem(const char* text, unsigned long length, SLDictionary* recursion,
                         SLTokenBuilder* tb) {
  if (recursion == nullptr) return false;
  // The scratch builder receives the stem, and the dictionary is passed on as its own recursion,
  // so a stem that is itself derived can be resolved in the same way.
  return recursion->Lookup(text, length, tb, recursion);
}

SLToken* SLMorph::ScratchToken(SLTokenBuilder* tb) { return tb->WrappedToken(); }

bool SLMorph_Apostrophe::MorphLookup(const char* text, unsigned long length,
                                     SLDictionary* recursion, SLTokenBuilder* tb) {
  // Takes off one character rather than the whole affix, so dogs' is looked up as dogs and keeps
  // the s of the plural.
  if (!LookupStem(text, length - 1, recursion, tb)) return false;
  return POSFromSuffix(ScratchToken(tb));
}

std::string SLMorph::BuilderText(SLTokenBuilder* tb) { return tb->fText; }

void SLMorph::SetBuilderText(SLTokenBuilder* tb, std::string const& text) { tb->fText = text; }
