// A bounded memo of finished dictionary lookups. Running text repeats its
// words: most lookups ask again for a word asked a moment ago, and the
// answer of the dictionary chain is a pure function of what the lookup is
// given. The memo keeps that answer, so that a repeat costs one probe of a
// fixed table and a copy of the readings.
//
// What a lookup depends on, and so the key: the dictionary (a set or one
// member), whether derived-word rules may recurse, the word's bytes, the
// token's case flags (nested builders hand them to derived words) and the
// dictionary name the token carries in. What it changes, and so the value:
// the readings, the dictionary name, the case flags, the text (the form the
// dictionary found) and the HasLookup flag. A lookup that left the text as
// it was is replayed only onto a token with that same text, since it cannot
// be told whether the dictionary gave that text or none. A token that comes
// in with readings of its own is looked up without the memo, as is a lookup
// that changed anything else or left readings with a tune or a data object.
//
// Memory is fixed when the memo is made: a table of slots, one per key
// hash, and a ring of bytes that holds the answers packed one after the
// other. A new answer takes its key's slot and the next bytes of the ring;
// the slot of an answer the ring has since written over is empty again.
// A memo belongs to one pipeline (one thread) and locks nothing; the
// dictionaries it calls are shared read-only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "SLToken.h"

class SLDictionary;
class SLTokenPool;

class SLReadingMemo {
public:
  static constexpr size_t kDefaultSlots = 4096;
  static constexpr size_t kDefaultRingBytes = 128 * 1024;

  // slots is rounded up to a power of two (at least one).
  explicit SLReadingMemo(size_t slots = kDefaultSlots, size_t ringBytes = kDefaultRingBytes);
  SLReadingMemo(SLReadingMemo const&) = delete;
  SLReadingMemo& operator=(SLReadingMemo const&) = delete;

  // What SLDictLookup::Lookup(dictionary, text, length, token, recurse,
  // spares) does to token and returns, served from the memo where it can be;
  // the readings come from spares when there are any.
  bool Lookup(SLDictionary* dictionary, const char* text, unsigned long length, SLToken* token, bool recurse,
              SLTokenPool* spares = nullptr);

  // Forgets every answer (the dictionaries behind it changed).
  void Clear();
  // Forgets every answer when membership differs from the one last given:
  // the caller folds the members of the sets it looks words up in, so that
  // a host adding or removing a dictionary is never answered from before.
  void Follow(unsigned long long membership);

  unsigned long long Hits() const { return fHits; }
  unsigned long long Misses() const { return fMisses; }
  // The bytes the memo holds: its slots and its ring, whatever it has seen.
  size_t Footprint() const;

  // Whether pipelines use a memo: yes, unless the environment variable
  // TOLVANE_READING_MEMO is "off" (to compare output with and without it).
  static bool Enabled();

private:
  // The case flags that a lookup reads from the token and may change.
  static constexpr unsigned kCaseFlags = SLToken::kCamelCase | SLToken::kAllCaps;
  // Where an empty slot points: never inside the ring.
  static constexpr uint64_t kEmpty = ~0ull;

  // The token's fields that no lookup changes: a lookup that changed them
  // is not kept.
  struct Untouched {
    explicit Untouched(SLToken const* token);
    bool operator==(Untouched const& other) const;
    unsigned fFlags;  // without the case flags and HasLookup
    bool fHasLookup;
    unsigned char fBoundary, fEmphasis;
    long fLocation, fLength;
  };

  // What a lookup is given: the key.
  struct Input {
    SLDictionary* fDictionary;
    const char* fInDict;
    unsigned fCase;
    bool fRecurse;
    const char* fText;
    unsigned long fLength;
  };

  // The head of one answer in the ring. Then come the key's text, the
  // token's text afterwards (its UTF-16 units with the 0 unit, or one byte a
  // unit when they are ASCII), then per reading its part of speech, tag
  // set, phoneme count and phonemes.
  struct Answer {
    SLDictionary* fDictionary;
    const char* fInDict;
    const char* fOutDict;
    uint16_t fKeyLength;
    uint16_t fTextUnits;
    uint8_t fState;  // the bits below
    uint8_t fInCase, fOutCase;
    uint8_t fReadings;
  };
  enum State : uint8_t {
    kRecurse = 1u << 0,
    kFound = 1u << 1,
    kTextSet = 1u << 2,     // the lookup changed the text; else it left it as it was
    kNarrowText = 1u << 3,  // the text is packed one byte a unit
  };

  static size_t Hash(Input const& in);
  // The answer a slot points to while the ring still holds it, else none.
  const char* Held(uint64_t position) const;
  static bool Matches(Answer const& answer, const char* bytes, Input const& in, SLToken const* token);
  static void Replay(Answer const& answer, const char* bytes, SLToken* token, SLTokenPool* spares);
  // Packs the answer a lookup gave into fPacked; false when the lookup
  // changed more than an answer holds.
  bool Pack(Input const& in, Untouched const& before, std::vector<unsigned short> const& textBefore,
            SLToken const* token, bool found);
  // Copies fPacked into the ring; the position it was written at.
  uint64_t Store();

  std::vector<uint64_t> fSlots;  // ring positions of the answers, or kEmpty
  std::vector<char> fRing;
  uint64_t fWritten = 0;  // bytes ever written to the ring, with the skipped ends of laps
  std::string fPacked;    // the answer being packed
  std::vector<unsigned short> fTextBefore;  // the token's text before the lookup being kept
  unsigned long long fMembership = 0;
  unsigned long long fHits = 0;
  unsigned long long fMisses = 0;
};
