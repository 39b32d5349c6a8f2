// The translator over one rule table (see SLPhonTranslator.h).
//
// Map keeps, for every input position, the best-scored way of reaching it:
// a rule step scores weight x 0.999 (so that fewer, longer rules win over
// chains of short ones of equal weight), skipping one byte without output
// scores 0.5. Positions are visited in order and each is final once reached
// from all positions before it, so the search costs O(length x rules per
// byte) and a cell per byte. Among paths of equal score the one with fewer
// steps wins, then the one whose rules come first in the table, taken from
// the start of the input: the same choice as a search that advances all
// paths one step at a time and keeps the first of equal ones. Scores are
// kept in range by exact powers of two, so that a long input (or a long run
// of bytes without rules) never wears them down to 0, which would drop
// everything after it.
//
// Match advances all partial matches one step at a time and merges those
// that have consumed the same amounts of both sequences for the same
// reading, keeping the larger score.
#pragma once

#include <cstdint>
#include <vector>

#include "SLPhonTranslator.h"

class SLPhonTranslatorImpl : public SLPhonTranslator {
public:
  SLPhonTranslatorImpl(Rule const* rules, unsigned long count, short const* index);

  float Match(unsigned long lengthA, void const* a, unsigned long lengthB, void const* b, unsigned long* consumedA,
              unsigned long* consumedB) override;
  float Match(SLToken* token, unsigned long lengthB, void const* b, unsigned long* best, float* scores,
              unsigned long* consumedA, unsigned long* consumedB) override;
  unsigned long Map(unsigned long length, void const* input, unsigned long capacity, void* output) override;

  // One partial match: what is left of both sequences, its score so far and
  // the reading it belongs to (0 for the plain form).
  struct Hypothesis {
    uint64_t fARemaining;
    const unsigned char* fAPosition;
    uint64_t fBRemaining;
    const unsigned char* fBPosition;
    float fScore;
    uint64_t fTag;
  };
  // Hypotheses in the order they were first added, merged by what they
  // have left of both sequences and their reading.
  struct HypothesisSet;

  Rule const* fRules;    // not owned
  unsigned long fCount;  // bytes below this have rules
  short const* fIndex;   // not owned

private:
  // Rows of the rules for one first byte: [*first, *end).
  bool RulesOf(unsigned char byte, long* first, long* end) const;
  // The number of bytes before the first empty place.
  static unsigned SourceLength(const Rule& rule);
  static unsigned TargetLength(const Rule& rule);

  // One step of every hypothesis; true when some successor still has
  // something left to consume.
  bool MatchIteration(const HypothesisSet& current, HypothesisSet& next) const;
  // Runs the iterations from the start set in before: on return last holds
  // the complete matches and before the set that led to it, whose partial
  // attempts tell how far the search got when last is empty.
  void MatchSearch(HypothesisSet& last, HypothesisSet& before) const;
  static void PushMatchHypothesis(HypothesisSet& set, const Hypothesis& h);
  // The partial attempt that got furthest into b, then into a (a's length
  // for each reading); null for an empty set.
  static const Hypothesis* Furthest(const HypothesisSet& set, uint64_t lengthB, const std::vector<uint64_t>& lengthsA);

  // Map's lattice: one cell per input position.
  struct Cell;
  void Relax(std::vector<Cell>& cells, unsigned long to, float score, const Cell& from, unsigned long fromPosition,
             long rule) const;
  bool Earlier(const std::vector<Cell>& cells, unsigned long p1, long r1, unsigned long p2, long r2) const;
  static void Rescale(std::vector<Cell>& cells, unsigned long from);
};
