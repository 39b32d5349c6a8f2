// English answers of the pronouncer's language hooks, and the English word
// forms: plurals and possessives change a looked-up word in place.
#include "SLPronouncerEng.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "SLBnd.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLSymbolKeyHash.h"
#include "SLSymbolRowsEng.h"
#include "SLTag.h"

SLPronouncer* SLCreatePronouncerEng(SLDictLookup const* lookup) { return new SLPronouncerEng(lookup); }

SLPronouncerEng::SLPronouncerEng(SLDictLookup const* lookup) : SLPronouncerImpl(lookup) {}

// Both indexes by the key's hash: one probe, and one comparison for a key
// that is there.
SLSymbol const* SLPronouncerEng::Symbol(char const* key) const {
  if (!key) return nullptr;
  const unsigned int hash = SLSymbolKeyHash(key);
  // Linear probing that wraps around through the mask. This needs a table size that is a power of
  // two, and at least one empty slot, or a search for an absent key would never end.
  for (unsigned long slot = hash & sSymbolHashMask;; slot = (slot + 1) & sSymbolHashMask) {
    const HashSlot& probe = sSymbolHash[slot];
    if (probe.fEntry == kNoEntry) return nullptr;
    // Comparing the stored hash first keeps strcmp for slots whose full hash agrees; neighbours
    // that merely share the probe path are skipped.
    if (probe.fHash != hash) continue;
    // Entries below 65536 are positions in sSymbolIndex, whose fSymbol is a row number. The
    // others, less 65536, are positions in sKeyedSymbolIndex, whose fSymbol is a position in
    // sKeyedSymbols. Mixing the two would return an unrelated symbol.
    if (probe.fEntry < kKeyedEntry) {
      Lookup const& row = sSymbolIndex[probe.fEntry];
      if (std::strcmp(row.fKey, key) == 0) return SymbolByKey(row.fSymbol);
    } else {
      Lookup const& row = sKeyedSymbolIndex[probe.fEntry - kKeyedEntry];
      if (std::strcmp(row.fKey, key) == 0) return &sKeyedSymbols[row.fSymbol];
    }
  }
}

SLSymbol const* SLPronouncerEng::SymbolByKey(unsigned long row) const {
  // A row without text counts as absent, so callers get null for a gap in the table just as for a
  // row past its end.
  if (row >= (unsigned long)sNumSymbols || !sSymbols[row].fText) return nullptr;
  return &sSymbols[row];
}

unsigned long SLPronouncerEng::SymbolCount() const { return sNumSymbols; }

unsigned char SLPronouncerEng::NumericBoundary(bool strong) { return strong ? SLBndEng::kSep4 : SLBndEng::kSep5; }

unsigned char SLPronouncerEng::TimeBoundary(bool strong) { return strong ? SLBndEng::kSep5 : SLBndEng::kSep3; }

unsigned char SLPronouncerEng::URLBoundary(URLBndType type) {
  switch (type) {
    case kURLBndAt: return SLBndEng::kSep1;
    case kURLBndSlash:
    case kURLBndDoubleSlash: return SLBndEng::kSep4;
    case kURLBndShort: return SLBndEng::kSep6;
    default: return SLBndEng::kSep5;
  }
}

SLSymbol const* SLPronouncerEng::Month(unsigned long month) {
  // The month rows must lie in calendar order from kRowJanuary: month 3 is kRowJanuary + 2.
  if (month < 1 || month > 12) return nullptr;
  return SymbolByKey(kRowJanuary + (month - 1));
}

namespace {

// A code outside the table has no features, so it is neither sibilant nor voiceless and takes the
// z ending.
unsigned int PhonemeFeatures(unsigned char code) {
  return code < SLPhonEng::kCount ? SLPhonEng::sFlags[code] : 0;
}

// s, z, SH, ZH, CH, JH take a syllable of their own: BOXES, CHURCH'S.
bool IsSibilant(unsigned char code) {
  unsigned int f = PhonemeFeatures(code);
  return (f & SLPhonEng::kPostAlveolar) || ((f & SLPhonEng::kFricative) && (f & SLPhonEng::kAlveolar));
}

// Requires the consonant bit with the voiced bit clear; a vowel fails on the first, whatever its
// voicing bit says.
bool IsVoiceless(unsigned char code) {
  return (PhonemeFeatures(code) & (SLPhonEng::kConsonant | SLPhonEng::kVoiced)) == SLPhonEng::kConsonant;
}

// The ending shared by plurals and possessives, chosen by the last phoneme.
void AppendSEnding(SLHomograph* reading) {
  ObRelease(reading->fData);  // the data object shows the old phonemes
  reading->fData = nullptr;
  std::vector<unsigned char>& p = reading->fPhonemes;
  unsigned char last = p.empty() ? (unsigned char)SLPhonEng::kNone : p.back();
  // Sibilants must be tested first: s, SH and CH are voiceless too and would otherwise get a bare
  // s. BOX gets the extra syllable, CAT takes s, DOG takes z, and so does a reading without
  // phonemes.
  if (!p.empty() && IsSibilant(last)) {
    p.push_back(SLPhonEng::kSyll);
    p.push_back(SLPhonEng::kIX);
    p.push_back(SLPhonEng::kz);
  } else if (!p.empty() && IsVoiceless(last)) {
    p.push_back(SLPhonEng::ks);
  } else {
    p.push_back(SLPhonEng::kz);
  }
}

// When the set already holds kMaxTags tags, the new tag is dropped silently.
void AddTagIfRoom(SLHomograph* reading, unsigned short tag) {
  if (!reading->fTags.find(tag) && reading->fTags.fCount < SLWordTagSet::kMaxTags) reading->fTags.push_back(tag);
}

}  // namespace

// Changes spelling and sound separately: the text by its last letters, each reading by its last
// phoneme. The letter tests know capitals only, so the token's text is expected in upper case.
void SLPronouncerEng::MakePlural(SLToken* token) {
  if (!token) return;
  std::vector<unsigned short> text(token->Text(), token->Text() + token->TextLength());
  size_t n = text.size();
  unsigned short lastChar = n ? text[n - 1] : 0;
  unsigned short before = n > 1 ? text[n - 2] : 0;
  // A single letter takes an apostrophe, so A becomes A'S.
  if (n <= 1) {
    text.push_back('\'');
    text.push_back('S');
  } else if (lastChar == 'S' || lastChar == 'X' || lastChar == 'Z') {
    text.push_back('E');
    text.push_back('S');
  } else if (lastChar == 'Y') {
    // The Y itself is overwritten: PENNY becomes PENNIES.
    text[n - 1] = 'I';
    text.push_back('E');
    text.push_back('S');
  } else if (lastChar == 'H' && (before == 'C' || before == 'S')) {
    text.push_back('E');
    text.push_back('S');
  } else {
    text.push_back('S');
  }
  token->SetText(text.data(), (long)text.size());
  for (SLHomograph* reading : token->fHomograph) {
    AppendSEnding(reading);
    reading->fPOS = SLPOSEng::kNounMask;
  }
}

// The spelling stays as it is; only the phonemes and tags of the readings change.
void SLPronouncerEng::MakePossessive(SLToken* token) {
  if (!token) return;
  for (SLHomograph* reading : token->fHomograph) {
    AppendSEnding(reading);
    // A tag set holds each tag once; a reading already possessive stays so.
    AddTagIfRoom(reading, SLTag::kPossessive);
  }
  token->TextChanged();
}

// Merges the singular's readings into the plural token, so one token can serve as noun or
// adjective. Takes ownership of singular and deletes it on every path; the caller must not touch
// it afterwards.
void SLPronouncerEng::MakePluralUnit(SLToken* plural, SLToken* singular) {
  if (!plural || !singular) {
    delete singular;
    return;
  }
  SLWordTagSet none;
  plural->SelectHomographs(SLPOSEng::kNounMask, none);
  // Adjective readings are preferred, and nouns serve only when the singular has none.
  singular->SelectHomographs(singular->HasPOS(SLPOSEng::kAdjMask) ? SLPOSEng::kAdjMask : SLPOSEng::kNounMask, none);
  for (SLHomograph* reading : plural->fHomograph) {
    reading->fPOS = SLPOSEng::kNounMask;
    AddTagIfRoom(reading, SLTag::kCommonCountable);
  }
  // The singular serves as the adjective of the plural noun: a 5-foot pole.
  while (!singular->fHomograph.empty()) {
    // Each reading is taken off the singular before the plural gets it, so it has one owner when
    // the singular is deleted at the end.
    SLHomograph* reading = singular->fHomograph.back();
    singular->fHomograph.pop_back();
    reading->fPOS = SLPOSEng::kAdjMask;
    AddTagIfRoom(reading, SLTag::kCommonCountable);
    plural->fHomograph.push_back(reading);
  }
  std::vector<unsigned short> a(plural->Text(), plural->Text() + plural->TextLength());
  std::vector<unsigned short> b(singular->Text(), singular->Text() + singular->TextLength());
  // Differing spellings are joined, as in FEET|FOOT; equal ones stay single.
  if (a != b) {
    a.push_back('|');
    a.insert(a.end(), b.begin(), b.end());
    plural->SetText(a.data(), (long)a.size());
  }
  plural->TextChanged();
  delete singular;
}
