/*
 * Answers repeated dictionary lookups from packed bytes and runs the real lookup when it has no
 * usable answer. A lookup hashes its inputs to a slot, and the ring position in that slot leads to
 * a packed answer, which is compared in full before it is replayed onto the token. On a miss the
 * token's state is noted, the dictionary is asked, and the result is packed into a scratch string
 * and copied into the ring. Packing and replaying must agree byte for byte on the order of the
 * fields, and storing relies on packing having refused an answer larger than the ring.
 */
#include "SLReadingMemo.h"

#include <cstdlib>
#include <cstring>

#include "SLDictLookup.h"
#include "SLTokenPool.h"

namespace {

const char kSwitchVariable[] = "TOLVANE_READING_MEMO";
const char kSwitchOff[] = "off";

const uint64_t kFNVOffset = 14695981039346656037ull;
const uint64_t kFNVPrime = 1099511628211ull;

const size_t kUnitBytes = sizeof(unsigned short);
const size_t kMaxCount = 0xFFFF;  // an answer's key, text and phoneme counts are 16 bits
const size_t kMaxReadings = 0xFF;

// One FNV-1a step, xor and then multiply, though value may be a whole pointer rather than a byte.
uint64_t Mix(uint64_t hash, uint64_t value) { return (hash ^ value) * kFNVPrime; }

// The smallest power of two not below n: 5 gives 8, and 8 stays 8. Lookup masks the hash with the
// slot count less one, which reaches every slot only for such a count.
size_t RoundUpToPowerOfTwo(size_t n) {
  size_t p = 1;
  while (p < n) p <<= 1;
  return p;
}

template <typename T>
void Append(std::string& bytes, T const& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Copies instead of casting the pointer, because records follow strings of arbitrary length and so
// may start at unaligned addresses.
template <typename T>
const char* Read(const char* p, T& value) {
  std::memcpy(&value, p, sizeof value);
  return p + sizeof value;
}

// A text of ASCII units only is packed one byte a unit.
bool IsNarrow(std::vector<unsigned short> const& units) {
  for (unsigned short u : units)
    if (u >= 0x80) return false;
  return true;
}

size_t TextBytes(size_t units, bool narrow) { return units * (narrow ? 1 : kUnitBytes); }

// Whether the token's text (with its 0 unit) is the count units packed at p.
bool SameText(SLToken const* token, const char* p, size_t count, bool narrow) {
  if (token->fText.size() != count) return false;
  if (!narrow) return count == 0 || std::memcmp(token->fText.data(), p, count * kUnitBytes) == 0;
  for (size_t i = 0; i < count; ++i)
    if (token->fText[i] != (unsigned char)p[i]) return false;
  return true;
}

void PackText(std::string& bytes, std::vector<unsigned short> const& units, bool narrow) {
  if (!narrow) {
    bytes.append(reinterpret_cast<const char*>(units.data()), units.size() * kUnitBytes);
    return;
  }
  for (unsigned short u : units) bytes.push_back((char)u);
}

void UnpackText(SLToken* token, const char* p, size_t count, bool narrow) {
  token->fText.resize(count);
  if (!narrow) {
    if (count) std::memcpy(token->fText.data(), p, count * kUnitBytes);
    return;
  }
  for (size_t i = 0; i < count; ++i) token->fText[i] = (unsigned char)p[i];
}

// What an answer cannot hold: a reading with a tune or a data object, or
// more readings, phonemes or text than its counts hold.
bool Packable(SLToken const* token, unsigned long keyLength) {
  if (keyLength > kMaxCount || token->fText.size() > kMaxCount || token->fHomograph.size() > kMaxReadings) return false;
  for (SLHomograph const* h : token->fHomograph)
    if (!h->fTune.empty() || h->fData || h->fPhonemes.size() > kMaxCount) return false;
  return true;
}

}  // namespace

// The case flags and HasLookup are masked out because a lookup may change them and still be kept;
// HasLookup is held apart so that Pack can judge it by whether the word was found.
SLReadingMemo::Untouched::Untouched(SLToken const* token)
    : fFlags(token->fFlags & ~(kCaseFlags | SLToken::kHasLookup)),
      fHasLookup((token->fFlags & SLToken::kHasLookup) != 0),
      fBoundary(token->fBoundary),
      fEmphasis(token->fEmphasis),
      fLocation(token->fLocation),
      fLength(token->fLength) {}

// Leaves fHasLookup out of the comparison, since a successful lookup may legitimately set it.
bool SLReadingMemo::Untouched::operator==(Untouched const& other) const {
  return fFlags == other.fFlags && fBoundary == other.fBoundary && fEmphasis == other.fEmphasis &&
         fLocation == other.fLocation && fLength == other.fLength;
}

// A ring of zero bytes is harmless: Pack then refuses every answer, so Store never takes a
// remainder by zero.
SLReadingMemo::SLReadingMemo(size_t slots, size_t ringBytes)
    : fSlots(RoundUpToPowerOfTwo(slots ? slots : 1), kEmpty), fRing(ringBytes) {}

bool SLReadingMemo::Enabled() {
  const char* setting = std::getenv(kSwitchVariable);
  return !(setting && std::strcmp(setting, kSwitchOff) == 0);
}

// The ring's bytes and fWritten stay as they are; without a slot pointing at them the old answers
// cannot be reached, and positions go on growing.
void SLReadingMemo::Clear() {
  for (uint64_t& slot : fSlots) slot = kEmpty;
}

void SLReadingMemo::Follow(unsigned long long membership) {
  if (membership == fMembership) return;
  Clear();
  fMembership = membership;
}

size_t SLReadingMemo::Footprint() const {
  return fSlots.capacity() * sizeof(uint64_t) + fRing.capacity() + fPacked.capacity() +
         fTextBefore.capacity() * sizeof(unsigned short);
}

// The dictionary name enters by address, as Matches compares it too, so equal names at different
// addresses are different keys. The final shift folds high bits into the low ones, which alone
// choose the slot. A collision costs just a miss, because Matches checks the whole key.
size_t SLReadingMemo::Hash(Input const& in) {
  uint64_t hash = kFNVOffset;
  for (unsigned long i = 0; i < in.fLength; ++i) hash = Mix(hash, (unsigned char)in.fText[i]);
  hash = Mix(hash, (uintptr_t)in.fDictionary);
  hash = Mix(hash, (uintptr_t)in.fInDict);
  hash = Mix(hash, in.fCase | (in.fRecurse ? 1u : 0u));
  return (size_t)(hash ^ (hash >> 29));
}

// Positions only grow, and an answer never straddles the ring's end: the
// ring has written over an answer once it has written a whole lap past it.
const char* SLReadingMemo::Held(uint64_t position) const {
  // With a ring of 100 bytes, an answer at 20 is held until fWritten passes 120, when offset 20 is
  // written again. kEmpty must be tested by itself: the unsigned subtraction would wrap to
  // fWritten + 1, which can look like a recent position.
  if (position == kEmpty || fWritten - position > fRing.size()) return nullptr;
  return fRing.data() + position % fRing.size();
}

bool SLReadingMemo::Matches(Answer const& answer, const char* bytes, Input const& in, SLToken const* token) {
  if (answer.fDictionary != in.fDictionary || answer.fInDict != in.fInDict || answer.fInCase != in.fCase ||
      ((answer.fState & kRecurse) != 0) != in.fRecurse || answer.fKeyLength != in.fLength ||
      (in.fLength && std::memcmp(bytes, in.fText, in.fLength) != 0))
    return false;
  return (answer.fState & kTextSet) ||
         SameText(token, bytes + answer.fKeyLength, answer.fTextUnits, (answer.fState & kNarrowText) != 0);
}

// Calls that go straight to the dictionary count neither as hits nor as misses.
bool SLReadingMemo::Lookup(SLDictionary* dictionary, const char* text, unsigned long length, SLToken* token,
                           bool recurse, SLTokenPool* spares) {
  // Readings already on the token would be kept or dropped by the lookup
  // itself: such a token is not one the memo can answer for.
  if (!dictionary || !token || (length && !text) || !token->fHomograph.empty())
    return SLDictLookup::Lookup(dictionary, text, length, token, recurse, spares);
  const Input in{dictionary, token->fDict, token->fFlags & kCaseFlags, recurse, text, length};
  uint64_t& slot = fSlots[Hash(in) & (fSlots.size() - 1)];
  if (const char* held = Held(slot)) {
    Answer answer;
    const char* bytes = Read(held, answer);
    if (Matches(answer, bytes, in, token)) {
      ++fHits;
      Replay(answer, bytes, token, spares);
      return (answer.fState & kFound) != 0;
    }
  }
  ++fMisses;
  // The snapshot and the copy of the text must be taken before the dictionary runs, since it
  // writes to the same token.
  const Untouched before(token);
  fTextBefore.assign(token->fText.begin(), token->fText.end());
  const bool found = SLDictLookup::Lookup(dictionary, text, length, token, recurse, spares);
  // An answer that cannot be kept empties the slot, which also drops whatever other key's answer
  // was there.
  slot = Pack(in, before, fTextBefore, token, found) ? Store() : kEmpty;
  return found;
}

// The counts are narrowed to 8 and 16 bits only after Packable has bounded them. The text is
// packed even when the lookup left it alone, because Matches needs it to recognise a token with
// the same text.
bool SLReadingMemo::Pack(Input const& in, Untouched const& before, std::vector<unsigned short> const& textBefore,
                         SLToken const* token, bool found) {
  const Untouched after(token);
  // A lookup sets HasLookup when it finds the word and leaves it otherwise.
  if (!(after == before) || (!found && after.fHasLookup != before.fHasLookup)) return false;
  if (!Packable(token, in.fLength)) return false;
  const bool narrow = IsNarrow(token->fText);
  Answer answer;
  answer.fDictionary = in.fDictionary;
  answer.fInDict = in.fInDict;
  answer.fOutDict = token->fDict;
  answer.fKeyLength = (uint16_t)in.fLength;
  answer.fTextUnits = (uint16_t)token->fText.size();
  answer.fState = (uint8_t)((in.fRecurse ? kRecurse : 0) | (found ? kFound : 0) |
                            (token->fText != textBefore ? kTextSet : 0) | (narrow ? kNarrowText : 0));
  answer.fInCase = (uint8_t)in.fCase;
  answer.fOutCase = (uint8_t)(token->fFlags & kCaseFlags);
  answer.fReadings = (uint8_t)token->fHomograph.size();
  fPacked.clear();
  Append(fPacked, answer);
  fPacked.append(in.fText, in.fLength);
  PackText(fPacked, token->fText, narrow);
  for (SLHomograph const* h : token->fHomograph) {
    Append(fPacked, h->fPOS);
    Append(fPacked, h->fTags);
    Append(fPacked, (uint16_t)h->fPhonemes.size());
    fPacked.append(reinterpret_cast<const char*>(h->fPhonemes.data()), h->fPhonemes.size());
  }
  // Store depends on this limit: a larger answer would not fit in the ring even from its start.
  return fPacked.size() <= fRing.size();
}

uint64_t SLReadingMemo::Store() {
  const size_t lap = fRing.size();
  // An answer that would run past the ring's end starts the next lap.
  if (fWritten % lap + fPacked.size() > lap) fWritten += lap - fWritten % lap;
  // With a lap of 100, fWritten at 250 and 60 bytes to store, 50 + 60 passes the end, so the
  // answer goes to position 300, offset 0, and fWritten becomes 360. The skipped 50 bytes count as
  // written, which keeps position and offset in step.
  const uint64_t position = fWritten;
  std::memcpy(fRing.data() + position % lap, fPacked.data(), fPacked.size());
  fWritten += fPacked.size();
  return position;
}

void SLReadingMemo::Replay(Answer const& answer, const char* bytes, SLToken* token, SLTokenPool* spares) {
  const bool found = (answer.fState & kFound) != 0;
  if (found) token->TextChanged();  // as the dictionary's BeginWord does
  const char* p = bytes + answer.fKeyLength;
  const bool narrow = (answer.fState & kNarrowText) != 0;
  // A token that already has the resulting text is left alone, sparing it the copy and a second
  // TextChanged.
  if ((answer.fState & kTextSet) && !SameText(token, p, answer.fTextUnits, narrow)) {
    UnpackText(token, p, answer.fTextUnits, narrow);
    token->TextChanged();
  }
  // The packed text is stepped over whether or not it was applied, as the readings begin after it.
  p += TextBytes(answer.fTextUnits, narrow);
  token->fHomograph.reserve(answer.fReadings);
  for (unsigned i = 0; i < answer.fReadings; ++i) {
    SLHomograph* h = SLTakeHomograph(spares);
    uint16_t phonemes = 0;
    p = Read(p, h->fPOS);
    p = Read(p, h->fTags);
    p = Read(p, phonemes);
    h->fPhonemes.assign(p, p + phonemes);
    p += phonemes;
    token->fHomograph.push_back(h);
  }
  token->fDict = answer.fOutDict;
  // Replaces just the case flags; the token's other flags are its own and were not part of the
  // key.
  token->fFlags = (token->fFlags & ~kCaseFlags) | answer.fOutCase;
  // When the word was not found the flag keeps its incoming value, matching the condition under
  // which Pack accepted the answer.
  if (found) token->fFlags |= SLToken::kHasLookup;
}
