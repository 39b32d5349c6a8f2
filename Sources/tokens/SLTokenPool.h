// Tokens a pipeline has finished with, kept for its scanner to fill again:
// a recycled token keeps its readings and the room of its text and phonemes,
// so that a steady stream of words allocates almost nothing. A pool belongs
// to one pipeline and is used by one thread at a time.
#pragma once

#include <cstddef>
#include <vector>

class SLToken;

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

  // Enough for the tokens a caller holds at once before giving them back.
  static constexpr std::size_t kMaxSpareTokens = 64;

private:
  std::vector<SLToken*> fSpare;
};
