/*
 * Undoes the spelling changes that English makes before a suffix, then builds the sound and part
 * of speech of the derived word. SLMorph::Lookup drives the rules: MorphLookup tries one or more
 * stem spellings, usually ending in RestoreSuffix, which filters the readings and puts the written
 * letters back; AddAffix then edits the phonemes and SettleStress sorts out the stress marks.
 * Where a rule tries several stems, the first that is found with a fitting reading wins, so the
 * order of attempts matters. The steps share one scratch token and builder text, and each relies
 * on the state that the step before left there.
 */
#include "SLMorphEng.h"

#include <string.h>

#include <algorithm>

#include "SLMorphRulesEng.h"
#include "SLMorphTraits.h"
#include "SLTag.h"
#include "SLTokenBuilder.h"

// ---- Shared operations ----------------------------------------------------

bool SLMorphEng::IsVoiceless(unsigned char phoneme) {
  // Codes outside the flag table count as not voiceless, so the ending after them is the voiced
  // one.
  if (phoneme >= SLPhonEng::kCount) return false;
  unsigned int flags = sFlags[phoneme];
  return (flags & kConsonant) != 0 && (flags & kVoiced) == 0;
}

// Tests the post-alveolar flag alone; Store_S_or_Z therefore checks for ks and kz itself.
bool SLMorphEng::IsSibilant(unsigned char phoneme) {
  return phoneme < SLPhonEng::kCount && (sFlags[phoneme] & kPostAlveolar) != 0;
}

char SLMorphEng::InCaseOf(char model, char upper) const { return fTraits->InCaseOf(model, upper); }

// The subtraction needs a word at least as long as the affix, which Match has ensured before any
// MorphLookup runs.
std::string SLMorphEng::Stem(const char* text, unsigned long length) const {
  return std::string(text, length - fAffixLength);
}

std::string SLMorphEng::Suffix(const char* text, unsigned long length) const {
  return std::string(text + length - fAffixLength, fAffixLength);
}

static void Append(std::vector<unsigned char>& phonemes, std::initializer_list<unsigned char> codes) {
  phonemes.insert(phonemes.end(), codes);
}

namespace {

bool IsVowel(unsigned char phoneme) {
  return phoneme < SLPhonEng::kCount && (SLPhonEng::sFlags[phoneme] & SLPhonEng::kSyllabic) != 0;
}

bool HasPrimaryStress(const SLHomograph* h) {
  return std::find(h->fPhonemes.begin(), h->fPhonemes.end(), SLPhonEng::kStress1) != h->fPhonemes.end();
}

// Gives a reading without a primary stress one: its first secondary stress
// becomes primary, else the first vowel of the highest quality (a full vowel
// before AX and IX, which turn into AH and IH) takes it.
void PlacePrimaryStress(std::vector<unsigned char>& phonemes) {
  // An existing secondary stress is preferred because it already marks a suitable vowel, so
  // nothing has to be inserted.
  auto secondary = std::find(phonemes.begin(), phonemes.end(), SLPhonEng::kStress2);
  if (secondary != phonemes.end()) {
    *secondary = SLPhonEng::kStress1;
    return;
  }
  size_t best = phonemes.size();
  int bestQuality = 0;
  for (size_t i = 0; i < phonemes.size(); ++i) {
    if (!IsVowel(phonemes[i])) continue;
    const int quality = (phonemes[i] == SLPhonEng::kAX || phonemes[i] == SLPhonEng::kIX) ? 1 : 2;
    // The strict comparison keeps the first vowel among equals: with qualities 1, 2, 2 the second
    // vowel is chosen.
    if (quality > bestQuality) {
      bestQuality = quality;
      best = i;
    }
  }
  // Without a vowel the reading stays unstressed.
  if (best == phonemes.size()) return;
  if (phonemes[best] == SLPhonEng::kAX) phonemes[best] = SLPhonEng::kAH;
  else if (phonemes[best] == SLPhonEng::kIX) phonemes[best] = SLPhonEng::kIH;
  // The mark stands in front of its vowel. It is inserted last, since the insertion shifts the
  // vowel that best points to.
  phonemes.insert(phonemes.begin() + (long)best, SLPhonEng::kStress1);
}

}  // namespace

// Leaves the last primary stress of a reading in force and makes the earlier ones secondary, so a
// stress brought by the affix beats the stem's. With marks at positions 1 and 6, the one at 1
// becomes kStress2 and the one at 6 stays.
void SLMorphEng::SettleStress(SLToken* token) {
  bool anyStressed = false;
  for (SLHomograph* h : token->fHomograph) {
    std::vector<unsigned char>& p = h->fPhonemes;
    auto last = std::find(p.rbegin(), p.rend(), (unsigned char)kStress1);
    if (last == p.rend()) continue;
    anyStressed = true;
    // For a reverse iterator, base() points one past the element found, so base() - 1 is the last
    // stress itself and the range ends just before it.
    std::replace(p.begin(), last.base() - 1, (unsigned char)kStress1, (unsigned char)kStress2);
  }
  // Once one reading has a stress, unstressed readings that contain a vowel are deleted rather
  // than repaired. Stress is placed by rule only when no reading has any.
  if (anyStressed) {
    // A reading without a vowel (a lone consonant) has nothing to stress.
    KeepHomographs(token, [](SLHomograph* h) {
      return HasPrimaryStress(h) || std::none_of(h->fPhonemes.begin(), h->fPhonemes.end(), IsVowel);
    });
    return;
  }
  for (SLHomograph* h : token->fHomograph) PlacePrimaryStress(h->fPhonemes);
}

// Appends the sound of -s according to the stem's last phoneme: a syllable of its own after a
// hissing sound (buses), ks after another voiceless consonant, kz after everything else, vowels
// included. The hissing sounds must be tested first, or a stem in ks would get a second ks.
void SLMorphEng::Store_S_or_Z(SLToken* token) {
  for (SLHomograph* h : token->fHomograph) {
    if (h->fPhonemes.empty()) continue;
    unsigned char last = h->fPhonemes.back();
    if (last == ks || last == kz || IsSibilant(last)) {
      Append(h->fPhonemes, {kSyll, kIX, kz});
    } else if (IsVoiceless(last)) {
      Append(h->fPhonemes, {ks});
    } else {
      Append(h->fPhonemes, {kz});
    }
  }
}

// Works like Store_S_or_Z for -ed: a stem in kt or kd gets a separate syllable, as in wanted, and
// must be caught before the voiceless test. An empty reading is left empty.
void SLMorphEng::Store_T_or_D(SLToken* token) {
  for (SLHomograph* h : token->fHomograph) {
    if (h->fPhonemes.empty()) continue;
    unsigned char last = h->fPhonemes.back();
    if (last == kt || last == kd) {
      Append(h->fPhonemes, {kSyll, kIX, kd});
    } else if (IsVoiceless(last)) {
      Append(h->fPhonemes, {kt});
    } else {
      Append(h->fPhonemes, {kd});
    }
  }
}

// Looks the stem up with y in place of the suffix, then undoes that in the text. For ponies the
// lookup finds pony, and RestoreSuffix cuts one character and adds ies. The case of the y is
// modelled on the first letter of the suffix.
bool SLMorphEng::MorphLookup_Y(const char* text, unsigned long length, SLDictionary* recursion,
                               SLTokenBuilder* tb) {
  std::string suffix = Suffix(text, length);
  std::string stem = Stem(text, length) + InCaseOf(suffix[0], 'Y');
  if (!LookupStem(stem, recursion, tb)) return false;
  return RestoreSuffix(tb, suffix, 1);
}

// ---- -s -------------------------------------------------------------------

bool SLMorphEng_S::MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                               SLTokenBuilder* tb) {
  // At least 1, because Match refuses a word that is all affix, so the stem's last letter can be
  // read below.
  unsigned long stemLength = length - fAffixLength;
  // A word in -ss is not a plural.
  if (fTraits->ToUpper(text[stemLength - 1]) == 'S' && fTraits->ToUpper(fAffix[0]) == 'S') return false;
  if (!LookupStem(text, stemLength, recursion, tb)) return false;
  return RestoreSuffix(tb, Suffix(text, length));
}

void SLMorphEng_S::AddAffix(SLToken* token) {
  Store_S_or_Z(token);
  // The first character of the affix tells the possessive from the plain plural, which needs the
  // sound alone.
  if (fAffix[0] != '\'') return;
  // A letter name with 's is the letter's plural (A's), not a possessive.
  bool spelling = false;
  for (SLHomograph* h : token->fHomograph) {
    if (h->fTags.find(SLTag::kSpelling)) {
      spelling = true;
      break;
    }
    h->fTags.push_back(SLTag::kPossessive);
  }
  if (spelling) {
    SLWordTagSet tags;
    tags.push_back(SLTag::kSpelling);
    // Narrows the token to the spelling readings, whatever their part of speech, once a letter
    // name has been met.
    token->SelectHomographs(kAllMask, tags);
  }
}

// ---- -es ------------------------------------------------------------------

static bool EndsWith(SLMorphTraits const* traits, std::string const& text, const char* ending) {
  size_t n = strlen(ending);
  return text.size() >= n && traits->EqualIgnoringCase(text.data() + text.size() - n, ending, n);
}

// Chooses between a stem with e and one without. Boxes goes straight to box, since x takes the
// full -es. Potatoes is tried as potatoe + s and then falls back to potato + es.
bool SLMorphEng_ES::MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                                SLTokenBuilder* tb) {
  std::string stem = Stem(text, length);
  std::string suffix = Suffix(text, length);
  // A stem of two letters does not count, so axes is tried as axe before ax.
  bool sibilantStem = stem.size() >= 3 &&
                      (EndsWith(fTraits, stem, "CH") || EndsWith(fTraits, stem, "SH") ||
                       EndsWith(fTraits, stem, "SS") || EndsWith(fTraits, stem, "X"));
  if (!sibilantStem) {
    // hopes: first as hope + s.
    if (LookupStem(stem + suffix[0], recursion, tb) && RestoreSuffix(tb, suffix.substr(1))) return true;
  }
  if (!LookupStem(stem, recursion, tb)) return false;
  return RestoreSuffix(tb, suffix);
}

// Keeps the first reading that is not an abbreviation and does not consult fStem. A reading that
// is purely a verb stays one; every other part of speech, even noun and verb together, becomes a
// noun.
bool SLMorphEng_ES::POSFromSuffix(SLToken* token) {
  SLHomograph* chosen = nullptr;
  for (SLHomograph* h : token->fHomograph) {
    if (!h->fTags.find(SLTag::kAbbrev)) {
      chosen = h;
      break;
    }
  }
  if (chosen == nullptr) return false;
  token->ChooseHomograph(chosen);
  chosen->fPOS = chosen->fPOS == kVerbMask ? kVerbMask : kNounMask;
  return true;
}

// ---- -ies -----------------------------------------------------------------

bool SLMorphEng_IES::MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                                 SLTokenBuilder* tb) {
  if (MorphLookup_Y(text, length, recursion, tb)) return true;  // ponies
  // With the three letters of ies this is 1: ties is looked up as tie, and only the s is put back.
  unsigned long keep = fAffixLength - 2;                        // ties
  if (!LookupStem(text, length - keep, recursion, tb)) return false;
  return RestoreSuffix(tb, std::string(text + length - keep, keep));
}

// ---- silent e and doubled consonants --------------------------------------

static bool IsVowelLetter(char upper) { return strchr("AEIOU", upper) != nullptr && upper != 0; }

// Tries a dropped e first, then a doubled consonant or the plain stem. The order decides between
// real words: hoping is settled as hope before hop is considered, while hopping finds no hoppe and
// goes on to hop.
bool SLMorphEng_E::MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                               SLTokenBuilder* tb) {
  std::string stem = Stem(text, length);
  std::string suffix = Suffix(text, length);
  char last = fTraits->ToUpper(stem.back());
  // hoping: hope + ing.
  std::string withE = stem + InCaseOf(suffix[0], 'E');
  // A stem ending in a vowel letter skips the e: seeing is not looked up as seee.
  if (!IsVowelLetter(last) && LookupStem(withE, recursion, tb) && RestoreSuffix(tb, suffix, 1)) return true;
  if (last == 'S') {
    // passing and focusing, but not a stem in a single s after another letter.
    if (stem.size() >= 2) {
      char before = fTraits->ToUpper(stem[stem.size() - 2]);
      // Pass goes through for its double s and focus for its u, but gas is refused here. Us is
      // refused too for its length; using has already been tried as use.
      if (before != 'S' && !(stem.size() > 2 && before == 'U')) return false;
    }
  } else if (strchr("AEFILOUS", last) == nullptr && stem.size() >= 3 &&
             stem[stem.size() - 1] == stem[stem.size() - 2]) {
    // running: run + ning.
    suffix.insert(suffix.begin(), stem.back());
    // Removed after its copy has gone into the suffix, so that stem and suffix still join to the
    // written word. Letters such as l, s and f are exempt from this step because base words end in
    // them doubled: falling keeps fall.
    stem.pop_back();
  }
  if (!LookupStem(stem, recursion, tb)) return false;
  return RestoreSuffix(tb, suffix);
}

// ---- -ed ------------------------------------------------------------------

bool SLMorphEng_ED::POSFromSuffix(SLToken* token) {
  // Prefers the first reading that can be a verb and falls back to the first other one, so
  // talented can still come from the noun talent. Abbreviations and names are passed over.
  SLHomograph* first = nullptr;
  SLHomograph* verb = nullptr;
  for (SLHomograph* h : token->fHomograph) {
    if (h->fTags.find(SLTag::kAbbrev) || h->fTags.find(SLTag::kName)) continue;
    if (first == nullptr) first = h;
    if (h->fPOS & kVerbMask) {
      verb = h;
      break;
    }
  }
  SLHomograph* chosen = verb ? verb : first;
  if (chosen == nullptr) return false;
  token->ChooseHomograph(chosen);
  // When the result is the open classes, the chosen reading keeps its own part of speech.
  if (fResult != fTraits->OpenClasses()) chosen->fPOS = fResult;
  return true;
}

void SLMorphEng_ED::AddAffix(SLToken* token) { Store_T_or_D(token); }

// ---- rules that fill in their own row -------------------------------------

static SLMorphRowEng const& OwnRow(SLMorphClassEng kind) { return *SLMorphRulesEng::FindRow(kind); }

// Takes affix, phonemes and sets from the table row of its own kind. The table must hold such a
// row, because OwnRow dereferences what FindRow returns.
SLMorphEng_ISH::SLMorphEng_ISH(SLMorphTraits* traits)
    : SLMorphEng_E(OwnRow(kSLMorphClassISH).fAffix, OwnRow(kSLMorphClassISH).fPhonemes, traits,
                   OwnRow(kSLMorphClassISH).fResult, OwnRow(kSLMorphClassISH).fStem,
                   OwnRow(kSLMorphClassISH).fTags) {}

SLMorphEng_BILITY::SLMorphEng_BILITY(SLMorphTraits* traits)
    : SLMorphEng(OwnRow(kSLMorphClassBILITY).fAffix, OwnRow(kSLMorphClassBILITY).fPhonemes, traits,
                 OwnRow(kSLMorphClassBILITY).fResult, OwnRow(kSLMorphClassBILITY).fStem,
                 OwnRow(kSLMorphClassBILITY).fTags) {}

// ---- final y --------------------------------------------------------------

bool SLMorphEng_Y::MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                               SLTokenBuilder* tb) {
  return MorphLookup_Y(text, length, recursion, tb);
}

bool SLMorphEng_IER::POSFromSuffix(SLToken* token) {
  SLHomograph* chosen = nullptr;
  for (SLHomograph* h : token->fHomograph) {
    if (!h->fTags.find(SLTag::kAbbrev) && !h->fTags.find(SLTag::kName)) {
      chosen = h;
      break;
    }
  }
  if (chosen == nullptr) return false;
  token->ChooseHomograph(chosen);
  // A stem that can be both noun and verb is not taken for an agent and gives an adjective.
  bool agent = (chosen->fPOS & kVerbMask) != 0 && (chosen->fPOS & kNounMask) == 0;
  chosen->fPOS = agent ? kNounMask : kAdjMask;  // carrier, happier
  return true;
}

void SLMorphEng_ILY::AddAffix(SLToken* token) {
  for (SLHomograph* h : token->fHomograph) {
    // The final vowel is weakened before the base class appends the affix; afterwards the last
    // phoneme would belong to the affix. Happily thus has kIX where happy has kIY.
    if (!h->fPhonemes.empty() && h->fPhonemes.back() == kIY) h->fPhonemes.back() = kIX;
  }
  SLMorphEng_Y::AddAffix(token);
}

// ---- -bly, -um, -cally, -or -----------------------------------------------

bool SLMorphEng_BLY::MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                                 SLTokenBuilder* tb) {
  // possibly as possible
  char lastByte = text[length - 1];
  std::string word(text, length);
  word.back() = InCaseOf(lastByte, 'E');
  if (!LookupStem(word, recursion, tb) || !POSFromSuffix(ScratchToken(tb))) return false;
  std::string found = BuilderText(tb);
  // The builder holds possible as found. Putting the written last letter back gives possibly, with
  // no suffix to append.
  if (!found.empty()) found.back() = lastByte;
  SetBuilderText(tb, found);
  return true;
}

// Turns the kAX of a final -ble into a syllable mark, so possible loses that vowel before the
// affix is added. The vowel is looked for in the last place but one, in front of the l.
void SLMorphEng_BLY::AddAffix(SLToken* token) {
  for (SLHomograph* h : token->fHomograph) {
    size_t size = h->fPhonemes.size();
    if (size >= 2 && h->fPhonemes[size - 2] == kAX) h->fPhonemes[size - 2] = kSyll;
  }
  SLMorphEng::AddAffix(token);
}

bool SLMorphEng_UM::MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                                SLTokenBuilder* tb) {
  // bacteria as bacterium
  std::string suffix = Suffix(text, length);
  // For bacteria this gives bacteri + um; RestoreSuffix later cuts those two letters and puts the
  // a back.
  std::string stem = Stem(text, length) + InCaseOf(suffix[0], 'U') + InCaseOf(suffix[0], 'M');
  if (!LookupStem(stem, recursion, tb)) return false;
  return RestoreSuffix(tb, suffix, 2);
}

// Replaces the two phonemes of -um with the affix's own instead of adding to them. A reading
// shorter than that is left alone.
void SLMorphEng_UM::AddAffix(SLToken* token) {
  for (SLHomograph* h : token->fHomograph) {
    if (h->fPhonemes.size() < 2) continue;
    h->fPhonemes.resize(h->fPhonemes.size() - 2);
    h->fPhonemes.insert(h->fPhonemes.end(), fPhonemes.fPhoneme, fPhonemes.fPhoneme + fPhonemes.fCount);
  }
}

bool SLMorphEng_CALLY::MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                                   SLTokenBuilder* tb) {
  // basically as basic + ally
  unsigned long keep = fAffixLength - 1;
  // The c belongs to the stem: with an affix of five letters, four are taken off, so basically is
  // looked up as basic and gets ally back.
  if (!LookupStem(text, length - keep, recursion, tb)) return false;
  return RestoreSuffix(tb, std::string(text + length - keep, keep));
}

bool SLMorphEng_OR::MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                                SLTokenBuilder* tb) {
  std::string stem = Stem(text, length);
  std::string suffix = Suffix(text, length);
  std::string withE = stem + InCaseOf(suffix[0], 'E');  // creator as create
  // If the form with e exists but has no fitting reading, the plain stem still gets its chance.
  if (LookupStem(withE, recursion, tb) && RestoreSuffix(tb, suffix, 1)) return true;
  if (!LookupStem(stem, recursion, tb)) return false;  // actor as act
  return RestoreSuffix(tb, suffix);
}

// ---- -in' -----------------------------------------------------------------

bool SLMorphEng_Elvis::MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                                   SLTokenBuilder* tb) {
  // Hopin' becomes hopin and then hoping, which is looked up as a whole word. The g takes its case
  // from the n before it.
  std::string word(text, length - 1);  // without the apostrophe
  word += InCaseOf(word.back(), 'G');
  if (!LookupStem(word, recursion, tb) || !POSFromSuffix(ScratchToken(tb))) return false;
  std::string found = BuilderText(tb);
  // Overwrites the g of the word as found with the apostrophe, so hoping reads hopin' again.
  if (!found.empty()) found.back() = text[length - 1];
  SetBuilderText(tb, found);
  return true;
}

// The word in -ing already has its proper readings, so all of them are kept with their parts of
// speech.
bool SLMorphEng_Elvis::POSFromSuffix(SLToken*) { return true; }

// Changes the final sound instead of adding one: kIH kNG becomes kIX kn. Readings that do not end
// in kNG stay unchanged.
void SLMorphEng_Elvis::AddAffix(SLToken* token) {
  for (SLHomograph* h : token->fHomograph) {
    size_t size = h->fPhonemes.size();
    if (size < 2 || h->fPhonemes[size - 1] != kNG) continue;
    h->fPhonemes[size - 1] = kn;
    if (h->fPhonemes[size - 2] == kIH) h->fPhonemes[size - 2] = kIX;
  }
}

void SLMorphEng_Apostrophe::AddAffix(SLToken* token) {
  // Only an affix that starts with s marks the readings as possessive; the phonemes are added in
  // either case.
  if (fTraits->ToUpper(fAffix[0]) == 'S') {
    for (SLHomograph* h : token->fHomograph) h->fTags.push_back(SLTag::kPossessive);
  }
  SLMorph_Apostrophe::AddAffix(token);
}

// ---- -saurus, -saurid -----------------------------------------------------

bool SLMorphEng_Saur::Match(const char* text, unsigned long length) {
  // The four letters before the affix are read next, so the word must be long enough for both.
  // With a two-letter affix the comparison starts six bytes from the end. It is made byte by byte,
  // so the letters must be capitals there, unlike in the base Match.
  if (length < fAffixLength + 4) return false;
  if (memcmp(text + length - fAffixLength - 4, "SAUR", 4) != 0) return false;
  return SLMorphEng::Match(text, length);
}

// Moves the main stress to the kAO of -saur when the stem ends in that vowel and one more phoneme.
// For eight phonemes with a stress at 1, kAO is at 6: the mark at 1 becomes secondary and a new
// kStress1 goes in at 6.
void SLMorphEng_Saur::AddAffix(SLToken* token) {
  for (SLHomograph* h : token->fHomograph) {
    std::vector<unsigned char>& p = h->fPhonemes;
    size_t size = p.size();
    if (size >= 2 && p[size - 2] == kAO) {
      size_t ao = size - 2;
      size_t stress = ao;
      for (size_t i = 0; i < ao; ++i) {
        if (p[i] == kStress1) {
          stress = i;
          break;
        }
      }
      // A stem already stressed on this AO keeps its one mark.
      if (stress + 1 != ao) {
        // With no stress found, stress still equals ao, so there is nothing to demote and the new
        // mark is simply inserted.
        if (stress < ao) p[stress] = kStress2;
        p.insert(p.begin() + static_cast<std::ptrdiff_t>(ao), kStress1);
      }
    }
  }
  SLMorphEng::AddAffix(token);
}

// ---- -bility --------------------------------------------------------------

bool SLMorphEng_BILITY::MorphLookup(const char* text, unsigned long length,
                                    SLDictionary* recursion, SLTokenBuilder* tb) {
  // possibility as possible: possib + l + e
  unsigned long keep = fAffixLength - 1;
  // Possibility has 11 letters and keep is 5, which leaves possib. The l comes from position 7,
  // and the i after it sets the case of the e. RestoreSuffix then cuts le from possible and adds
  // ility.
  std::string stem(text, length - keep);
  stem += text[length - 4];
  stem += InCaseOf(text[length - 3], 'E');
  if (!LookupStem(stem, recursion, tb)) return false;
  return RestoreSuffix(tb, std::string(text + length - keep, keep), 2);
}

// Accepts a stem by its sound as well as its part of speech: it must end in kb kAX kl after kIX or
// kAX, as -able and -ible do. AddAffix relies on this when it removes three phonemes.
bool SLMorphEng_BILITY::POSFromSuffix(SLToken* token) {
  KeepHomographs(token, [&](SLHomograph* h) {
    if ((h->fPOS & fStem) == 0) return false;
    std::vector<unsigned char> const& p = h->fPhonemes;
    size_t size = p.size();
    // This also keeps the index size - 4 below within the reading.
    if (size <= 5) return false;
    bool ible = p[size - 3] == kb && p[size - 2] == kAX && p[size - 1] == kl &&
                (p[size - 4] == kIX || p[size - 4] == kAX);
    if (!ible) return false;
    h->fPOS = fResult;
    return true;
  });
  return !token->fHomograph.empty();
}

void SLMorphEng_BILITY::AddAffix(SLToken* token) {
  for (SLHomograph* h : token->fHomograph) {
    std::vector<unsigned char>& p = h->fPhonemes;
    // Runs backwards to demote the last primary stress of the stem, so that it does not compete
    // with one in the affix.
    for (size_t i = p.size(); i-- > 0;) {
      if (p[i] == kStress1) {
        p[i] = kStress2;
        break;
      }
    }
    if (p.size() < 3) continue;
    p.resize(p.size() - 3);  // b AX l
    p.insert(p.end(), fPhonemes.fPhoneme, fPhonemes.fPhoneme + fPhonemes.fCount);
  }
}

// ---- -itous ---------------------------------------------------------------

bool SLMorphEng_ITOUS::MorphLookup(const char* text, unsigned long length,
                                   SLDictionary* recursion, SLTokenBuilder* tb) {
  // calamitous as calamity
  unsigned long keep = fAffixLength - 2;
  // Calamitous keeps calamit, since only ous is taken off, and the added y gives calamity.
  // RestoreSuffix cuts the y again and appends ous.
  std::string stem(text, length - keep);
  stem += InCaseOf(text[length - keep], 'Y');
  if (!LookupStem(stem, recursion, tb)) return false;
  return RestoreSuffix(tb, std::string(text + length - keep, keep), 1);
}

void SLMorphEng_ITOUS::AddAffix(SLToken* token) {
  for (SLHomograph* h : token->fHomograph) {
    if (h->fPhonemes.empty()) continue;
    // The sound of the final y becomes kIX and ks follows, which completes -itous without using
    // the rule's own phonemes.
    h->fPhonemes.back() = kIX;
    h->fPhonemes.push_back(ks);
  }
}

// ---- British endings ------------------------------------------------------

SLMorphEng_Brit::SLMorphEng_Brit(const char* britishEnding, const char* americanEnding,
                                 SLMorphTraits* traits)
    : SLMorphEng(britishEnding, SLMakePhonemes(), traits, traits->OpenClasses(),
                 traits->OpenClasses(), SLWordTagSet()),
      fAmerican(americanEnding),
      fAmericanLength(americanEnding ? strlen(americanEnding) : 0) {}

bool SLMorphEng_Brit::MorphLookup(const char* text, unsigned long length,
                                  SLDictionary* recursion, SLTokenBuilder* tb) {
  // The American ending is joined as it stands, without adapting its case to the word.
  std::string american = Stem(text, length) + std::string(fAmerican, fAmericanLength);
  return LookupStem(american, recursion, tb);
}

bool SLMorphEng_Brit::POSFromSuffix(SLToken* token) {
  KeepHomographs(token, [](SLHomograph* h) {
    return !h->fTags.find(SLTag::kAbbrev) && !h->fTags.find(SLTag::kName);
  });
  return !token->fHomograph.empty();
}

// The American spelling is pronounced as the whole word, so there is no sound to add.
void SLMorphEng_Brit::AddAffix(SLToken*) {}
