/*
 * Supplies the lexicon that the morph tests ask and turns lookups into plain values they can
 * compare. Entries pass from phoneme names to codes, through the resource writer into a byte
 * buffer, and are read back by a prefix dictionary. A lookup fills a token through a builder, and
 * its contents are then copied out, so results outlive the token. Set lookups pass the set back in
 * as recursion, which lets one rule resolve the stem of another.
 */
#include "MorphFixture.h"

#include <sstream>
#include <stdexcept>

#include "SLDictionaryRecursion.h"
#include "SLPrefixDictWriter.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLTag.h"
#include "SLTokenBuilder.h"
#include "SLWordBuilder.h"

namespace morphtest {

// Finds each blank-separated name by a linear search of the name table; its index is the code. The
// result starts with the Word code, so an empty string still gives one element.
std::vector<unsigned char> Phon(const char* names) {
  std::vector<unsigned char> codes{SLPhonEng::kWord};
  std::istringstream in(names);
  std::string name;
  while (in >> name) {
    unsigned code = 0;
    while (code < SLPhonEng::kCount && name != SLPhonEng::sName[code]) ++code;
    // The search stops at kCount when nothing matched. Throwing makes a mistyped phoneme stop the
    // test instead of becoming a wrong code.
    if (code == SLPhonEng::kCount) throw std::invalid_argument("unknown phoneme " + name);
    codes.push_back((unsigned char)code);
  }
  return codes;
}

// Undoes Phon: names separated by single blanks come back unchanged.
std::string Names(std::vector<unsigned char> const& codes) {
  std::string out;
  for (size_t i = 0; i < codes.size(); ++i) {
    // Only a Word code in first place is dropped; one further on is printed, so a stray marker
    // shows up in a comparison.
    if (i == 0 && codes[i] == SLPhonEng::kWord) continue;
    if (!out.empty()) out += ' ';
    // A code beyond the table prints as a question mark, which also keeps the index inside sName.
    out += codes[i] < SLPhonEng::kCount ? SLPhonEng::sName[codes[i]] : "?";
  }
  return out;
}

// Throws when the writer refuses an entry or the whole dictionary, so a test never runs on a
// partly built lexicon.
FixtureDict::FixtureDict(std::vector<Entry> const& entries) {
  SLPrefixDictWriter writer;
  for (Entry const& entry : entries) {
    std::vector<SLFormatHomograph> homographs;
    for (Reading const& reading : entry.fReadings) {
      SLFormatHomograph h;
      std::vector<unsigned char> codes = Phon(reading.fPhonemes);
      h.fPhonemes.assign(codes.begin() + 1, codes.end());  // the reader adds Word
      h.fPOS = reading.fPOS;
      h.fTags = reading.fTags;
      homographs.push_back(h);
    }
    if (!writer.Add(entry.fWord, homographs)) throw std::invalid_argument(writer.Error());
  }
  if (!writer.Write(fBytes)) throw std::invalid_argument(writer.Error());
  // The reader is given the buffer's address, so fBytes must not change after this. It is declared
  // before fPrefix and is therefore destroyed after it.
  fPrefix.SetFileInfo(fBytes.data(), 0, fBytes.size());
}

// Records the text before asking, so misses are listed too. Exactly length bytes are copied,
// because a stem may be a slice of a longer word.
bool FixtureDict::Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
                         SLDictionary* recursion) {
  fAsked.emplace_back(text, length);
  return fPrefix.Lookup(text, length, builder, recursion);
}

// Copies the homographs by value and turns a null dictionary name into an empty string, so the
// result does not depend on the token's lifetime.
static Found Collect(bool found, SLToken& token) {
  Found result;
  result.fFound = found;
  result.fDict = token.fDict ? token.fDict : "";
  result.fFlags = token.fFlags;
  for (long i = 0; i < token.TextLength(); ++i) result.fText += (char)token.Char(i);
  for (SLHomograph* h : token.fHomograph) result.fHomographs.push_back(*h);
  return result;
}

Found LookUp(SLDictionary* dictionary, const char* word, SLDictionary* recursion,
             unsigned int tokenFlags) {
  SLToken token(SLToken::kAlpha, tokenFlags);
  SLTokenBuilder builder(&token);
  bool found = dictionary->Lookup(word, std::string(word).size(), &builder, recursion);
  // Build runs only after a hit; on a miss the token is collected without it.
  if (found) builder.Build();
  return Collect(found, token);
}

// A fresh recursion object for each call gives every lookup the full depth of 10, whatever earlier
// lookups used.
Found LookUpInSet(SLDictionary* set, const char* word, unsigned int tokenFlags) {
  SLDictionaryRecursion recursion(set, 10);
  return LookUp(set, word, &recursion, tokenFlags);
}

// The list is built on the first call and shared by reference afterwards. Tests rely on what is
// absent as well as on what is listed: adding HAPPINESS, for example, would bypass the rule it is
// meant to exercise.
std::vector<Entry> const& EnglishEntries() {
  using T = SLTag;
  const unsigned N = SLPOSEng::kNounMask, V = SLPOSEng::kVerbMask, A = SLPOSEng::kAdjMask;
  const unsigned Prep = SLPOSEng::kPrepMask, Det = SLPOSEng::kDetMask;
  // Some entries exist to tempt a rule: GLAS for GLASS, and the Name-only SMITH for SMITHING.
  // Changing their readings or tags changes what those tests prove.
  static const std::vector<Entry> entries = {
    {"A", {{"AX", Det, {T::kRegularPron}}, {"Stress1 EY", Det, {T::kRegularPron}},
           {"Stress1 EY", N, {T::kSpelling}}}},
    {"AMERICAN", {{"AX m Stress1 EH r IX k AX n", N | A, {T::kName}}}},
    {"BACTERIUM", {{"b AE k t Stress1 IH r IY AX m", N, {}}}},
    {"BASIC", {{"b Stress1 EY s IX k", A, {}}}},
    {"CALAMITY", {{"k AX l Stress1 AE m IX t IY", N, {}}}},
    {"CALL", {{"k Stress1 AO l", V | N, {}}}},
    {"CARRY", {{"k Stress1 AE r IY", V, {}}}},
    {"CAT", {{"k Stress1 AE t", N, {}}}},
    {"CLASS", {{"k l Stress1 AE s", N, {}}}},
    {"COLOR", {{"k Stress1 AH l AX r", N | V, {}}}},
    {"COMPOSE", {{"k AX m p Stress1 OW z", V, {}}}},
    {"CREATE", {{"k r IY Stress1 EY t", V, {}}}},
    {"DINOSAUR", {{"d Stress1 AY n AX s AO r", N, {}}}},
    {"DO", {{"d Stress1 UW", V, {}}}},
    {"DOG", {{"d Stress1 AO g", N, {}}}},
    {"ENTER", {{"Stress1 EH n t AX r", V, {}}}},
    {"FIX", {{"f Stress1 IH k s", V, {}}}},
    {"BOX", {{"b Stress1 AA k s", N | V, {}}}},
    {"LE", {{"l AX", N, {}}}},  // a weak form only
    {"MUST", {{"m AX s t", SLPOSEng::kVauxMask, {}}, {"m Stress1 AH s t", N | SLPOSEng::kVauxMask, {T::kCitFunc}}}},
    {"MEGASAUR", {{"m Stress2 EH g AX s Stress1 AO r", N, {}}}},
    {"FOCUS", {{"f Stress1 OW k AX s", N | V, {}}}},
    {"GAS", {{"g Stress1 AE s", N | V, {}}}},
    {"GLAS", {{"g l Stress1 AA s", N, {}}}},
    {"HAPPY", {{"h Stress1 AE p IY", A, {}}}},
    {"HOPE", {{"h Stress1 OW p", V | N, {}}}},
    {"HORSE", {{"h Stress1 AO r s", N, {}}}},
    {"JOHN", {{"JH Stress1 AA n", N, {T::kName}}}},
    {"JOHNSTON", {{"JH Stress1 AA n s t AX n", N, {T::kName}}}},
    {"NASA", {{"n Stress1 AE s AX", N, {T::kAllCaps}}}},
    {"PASS", {{"p Stress1 AE s", V | N, {}}}},
    {"PETERSEN", {{"p Stress1 IY t AX r s EH n", N, {T::kName}}}},
    {"PLAY", {{"p l Stress1 EY", V | N, {}}}},
    {"PONY", {{"p Stress1 OW n IY", N, {}}}},
    {"POSSIBLE", {{"p Stress1 AA s AX b AX l", A, {}}}},
    {"ROUTE", {{"r Stress1 UW t", N | V, {}}, {"r Stress1 AW t", N | V, {T::kAltPron}}}},
    {"RUN", {{"r Stress1 AH n", V | N, {}}}},
    {"SMITH", {{"s m Stress1 IH TH", N, {T::kName}}}},
    {"THING", {{"TH IH NG", N, {}}}},  // listed without a stress mark
    {"TIE", {{"t Stress1 AY", N | V, {}}}},
    {"UP", {{"Stress1 AH p", Prep, {}}}},
    {"WALK", {{"w Stress1 AO k", V | N, {}}}},
    {"WANT", {{"w Stress1 AA n t", V, {}}}},
    {"WILSON", {{"w Stress1 IH l s IH n", N, {}}, {"w Stress1 IH l s IH n", N, {T::kName}}}},
    {"WINSTON", {{"w Stress1 IH n s t AX n", N, {}}}},
  };
  return entries;
}

}  // namespace morphtest
