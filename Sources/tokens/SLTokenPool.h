// Tokens and readings a pipeline has finished with, kept for its stages to
// fill again: a recycled token keeps the room of its text and readings
// vector, a recycled reading that of its phonemes, so that a steady stream
// of words allocates almost nothing. A pool belongs to one pipeline and is
// used by one thread at a time.
#pragma once

#include <cstddef>
#include <list>
#include <vector>

class SLToken;
struct SLHomograph;

class SLTokenPool {
public:
  SLTokenPool() = default;
  SLTokenPool(SLTokenPool const&) = delete;
  SLTokenPool& operator=(SLTokenPool const&) = delete;
  ~SLTokenPool();

  // A token as SLToken(type, flags) makes it: a spare one, else a new one.
  SLToken* Take(unsigned char type, unsigned int flags);
  // Takes a token made with new that nothing refers to any more; it is kept
  // for Take, or deleted once enough are kept. Null is ignored.
  void Give(SLToken* token);

  // An empty reading, as SLHomograph() makes it: a spare one, else a new one.
  SLHomograph* TakeHomograph();
  // Keeps a reading that no token holds any more, or deletes it once enough
  // are kept. Null is ignored.
  void GiveHomograph(SLHomograph* homograph);
  // Gives every reading of the token and leaves the token none.
  void GiveReadings(SLToken* token);

  // List nodes for the pipeline's token lists (see SLTokenList).
  std::list<SLToken*>& SpareNodes() { return fSpareNodes; }

  // Enough for the tokens a caller holds at once before giving them back,
  // and for their readings.
  static constexpr std::size_t kMaxSpareTokens = 64;
  static constexpr std::size_t kMaxSpareHomographs = 256;

private:
  std::vector<SLToken*> fSpare;
  std::vector<SLHomograph*> fSpareHomographs;
  std::list<SLToken*> fSpareNodes;
};

// The same for a stage that may have no pool (null): without one, tokens and
// readings are made with new and deleted.
SLToken* SLTakeToken(SLTokenPool* pool, unsigned char type, unsigned int flags);
void SLGiveToken(SLTokenPool* pool, SLToken* token);
SLHomograph* SLTakeHomograph(SLTokenPool* pool);
void SLGiveHomograph(SLTokenPool* pool, SLHomograph* homograph);
// SLToken::clear, the readings given to the pool when there is one.
void SLClearToken(SLTokenPool* pool, SLToken* token);
