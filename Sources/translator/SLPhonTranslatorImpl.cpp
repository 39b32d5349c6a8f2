#include "SLPhonTranslatorImpl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "SLToken.h"

namespace {

// A rule step costs a little so that one long rule beats a chain of short
// ones of the same weight; a skipped byte costs half the score.
const float kRuleFactor = 0.999f;
const float kSkipFactor = 0.5f;

// Bytes have at most 256 values, so no index is read past this.
const unsigned long kMaxByteCount = 256;

// Map's scores are kept between these bounds by exact powers of two, so
// that long inputs neither underflow to 0 nor overflow; a power of two
// changes no comparison and no rounding.
const float kLowScore = 0x1p-64f;
const float kHighScore = 0x1p64f;

// A tie between two equally scored paths is settled by walking back to where
// they part; beyond this many steps the path found first is kept.
const unsigned long kMaxTieWalk = 64;

// The step of a skipped byte, after every rule row.
const long kSkip = -1;

}  // namespace

SLPhonTranslator* SLPhonTranslator::Create(Rule const* rules, unsigned long count, short const* index) {
  return new SLPhonTranslatorImpl(rules, count, index);
}

SLPhonTranslator::~SLPhonTranslator() {}

SLPhonTranslatorImpl::SLPhonTranslatorImpl(Rule const* rules, unsigned long count, short const* index)
    : fRules(rules), fCount(rules && index ? std::min(count, kMaxByteCount) : 0), fIndex(index) {}

bool SLPhonTranslatorImpl::RulesOf(unsigned char byte, long* first, long* end) const {
  if (byte >= fCount) return false;
  *first = fIndex[byte];
  *end = fIndex[byte + 1];
  return *first >= 0 && *end > *first;
}

unsigned SLPhonTranslatorImpl::SourceLength(const Rule& rule) {
  unsigned n = 0;
  while (n < kMaxSource && rule.fSource[n] != kEmpty) ++n;
  return n;
}

unsigned SLPhonTranslatorImpl::TargetLength(const Rule& rule) {
  unsigned n = 0;
  while (n < kMaxTarget && rule.fTarget[n] != kEmpty) ++n;
  return n;
}

// ---------------------------------------------------------------------------
// Map

struct SLPhonTranslatorImpl::Cell {
  float fScore = -1;        // below 0 until the position is reached
  long fRule = kSkip;       // the step into this position
  unsigned long fFrom = 0;  // the position it was taken from
  unsigned long fSteps = 0;
};

unsigned long SLPhonTranslatorImpl::Map(unsigned long length, void const* input, unsigned long capacity, void* output) {
  if (!input || length == 0) return 0;
  const unsigned char* in = static_cast<const unsigned char*>(input);
  std::vector<Cell> cells(length + 1);
  cells[0].fScore = 1;
  for (unsigned long p = 0; p < length; ++p) {
    if (cells[p].fScore < kLowScore || cells[p].fScore > kHighScore) Rescale(cells, p);
    const Cell& here = cells[p];
    long first, end;
    if (RulesOf(in[p], &first, &end)) {
      for (long r = first; r < end; ++r) {
        const Rule& rule = fRules[r];
        const unsigned n = SourceLength(rule);
        if (n == 0 || n > length - p || std::memcmp(rule.fSource, in + p, n) != 0) continue;
        const float score = rule.fWeight * kRuleFactor * here.fScore;
        if (score > 0) Relax(cells, p + n, score, here, p, r);
      }
    }
    Relax(cells, p + 1, here.fScore * kSkipFactor, here, p, kSkip);
  }

  // The steps of the best path, from the end back to the start.
  std::vector<long> steps;
  for (unsigned long p = length; p > 0; p = cells[p].fFrom) steps.push_back(cells[p].fRule);
  unsigned char* out = static_cast<unsigned char*>(output);
  unsigned long written = 0;
  for (auto s = steps.rbegin(); s != steps.rend() && out; ++s) {
    if (*s == kSkip) continue;
    const Rule& rule = fRules[*s];
    for (unsigned i = 0; i < TargetLength(rule) && written < capacity; ++i) out[written++] = rule.fTarget[i];
  }
  return written;
}

void SLPhonTranslatorImpl::Relax(std::vector<Cell>& cells, unsigned long to, float score, const Cell& from,
                                 unsigned long fromPosition, long rule) const {
  Cell& cell = cells[to];
  const unsigned long steps = from.fSteps + 1;
  if (cell.fScore >= 0) {
    if (score < cell.fScore) return;
    if (score == cell.fScore) {
      if (steps > cell.fSteps) return;
      if (steps == cell.fSteps && !Earlier(cells, fromPosition, rule, cell.fFrom, cell.fRule)) return;
    }
  }
  cell.fScore = score;
  cell.fRule = rule;
  cell.fFrom = fromPosition;
  cell.fSteps = steps;
}

// Whether the path that reaches some position by step r1 from p1 comes
// before the one that reaches it by step r2 from p2, comparing their steps
// from the start: the step taken where they part decides, a rule before a
// later row and every rule before a skip.
bool SLPhonTranslatorImpl::Earlier(const std::vector<Cell>& cells, unsigned long p1, long r1, unsigned long p2,
                                   long r2) const {
  for (unsigned long walked = 0; p1 != p2; ++walked) {
    if (walked == kMaxTieWalk) return false;
    if (p1 > p2) {
      r1 = cells[p1].fRule;
      p1 = cells[p1].fFrom;
    } else {
      r2 = cells[p2].fRule;
      p2 = cells[p2].fFrom;
    }
  }
  if (r1 == kSkip) return false;
  return r2 == kSkip || r1 < r2;
}

void SLPhonTranslatorImpl::Rescale(std::vector<Cell>& cells, unsigned long from) {
  const unsigned long end = std::min<unsigned long>(cells.size(), from + kMaxSource + 1);
  float highest = 0;
  for (unsigned long p = from; p < end; ++p) highest = std::max(highest, cells[p].fScore);
  if (!(highest > 0) || std::isinf(highest)) return;
  int exponent;
  std::frexp(highest, &exponent);
  for (unsigned long p = from; p < end; ++p)
    if (cells[p].fScore > 0) cells[p].fScore = std::ldexp(cells[p].fScore, -exponent);
}

// ---------------------------------------------------------------------------
// Match

namespace {

struct HypothesisKey {
  uint64_t fA, fB, fTag;
  bool operator==(const HypothesisKey& o) const { return fA == o.fA && fB == o.fB && fTag == o.fTag; }
};

struct HypothesisKeyHash {
  size_t operator()(const HypothesisKey& k) const {
    uint64_t h = k.fA * 0x9E3779B97F4A7C15ull;
    h ^= k.fB + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    h ^= k.fTag + 0x85EBCA77C2B2AE63ull + (h << 6) + (h >> 2);
    return (size_t)h;
  }
};

}  // namespace

struct SLPhonTranslatorImpl::HypothesisSet {
  std::vector<Hypothesis> fItems;
  std::unordered_map<HypothesisKey, size_t, HypothesisKeyHash> fSlot;
};

void SLPhonTranslatorImpl::PushMatchHypothesis(HypothesisSet& set, const Hypothesis& h) {
  const HypothesisKey key = {h.fARemaining, h.fBRemaining, h.fTag};
  auto found = set.fSlot.find(key);
  if (found == set.fSlot.end()) {
    set.fSlot.emplace(key, set.fItems.size());
    set.fItems.push_back(h);
  } else if (h.fScore > set.fItems[found->second].fScore) {
    set.fItems[found->second] = h;
  }
}

bool SLPhonTranslatorImpl::MatchIteration(const HypothesisSet& current, HypothesisSet& next) const {
  bool progress = false;
  for (const Hypothesis& h : current.fItems) {
    if (h.fARemaining == 0) {
      if (h.fBRemaining == 0) PushMatchHypothesis(next, h);
      continue;
    }
    long first, end;
    if (!RulesOf(*h.fAPosition, &first, &end)) continue;
    for (long r = first; r < end; ++r) {
      const Rule& rule = fRules[r];
      const unsigned na = SourceLength(rule), nb = TargetLength(rule);
      if (na == 0 || na > h.fARemaining || nb > h.fBRemaining) continue;
      if (std::memcmp(rule.fSource, h.fAPosition, na) != 0) continue;
      if (nb && std::memcmp(rule.fTarget, h.fBPosition, nb) != 0) continue;
      const float score = rule.fWeight * h.fScore;
      if (!(score > 0)) continue;
      const Hypothesis successor = {
          h.fARemaining - na, h.fAPosition + na, h.fBRemaining - nb, h.fBPosition + nb, score, h.fTag};
      PushMatchHypothesis(next, successor);
      if (successor.fARemaining || successor.fBRemaining) progress = true;
    }
  }
  return progress;
}

void SLPhonTranslatorImpl::MatchSearch(HypothesisSet& last, HypothesisSet& before) const {
  // Every step takes at least one byte of a, so this ends.
  for (;;) {
    HypothesisSet next;
    const bool progress = MatchIteration(before, next);
    if (!progress) {
      last = std::move(next);
      return;
    }
    before = std::move(next);
  }
}

const SLPhonTranslatorImpl::Hypothesis* SLPhonTranslatorImpl::Furthest(const HypothesisSet& set, uint64_t lengthB,
                                                                       const std::vector<uint64_t>& lengthsA) {
  const Hypothesis* best = nullptr;
  uint64_t bestA = 0, bestB = 0;
  for (const Hypothesis& h : set.fItems) {
    const uint64_t a = lengthsA[h.fTag] - h.fARemaining, b = lengthB - h.fBRemaining;
    if (!best || b > bestB || (b == bestB && a > bestA)) {
      best = &h;
      bestA = a;
      bestB = b;
    }
  }
  return best;
}

namespace {

void SetCount(unsigned long* out, uint64_t value) {
  if (out) *out = (unsigned long)value;
}

}  // namespace

float SLPhonTranslatorImpl::Match(unsigned long lengthA, void const* a, unsigned long lengthB, void const* b,
                                  unsigned long* consumedA, unsigned long* consumedB) {
  if (!a) lengthA = 0;
  if (!b) lengthB = 0;
  HypothesisSet last, before;
  PushMatchHypothesis(
      before, {lengthA, static_cast<const unsigned char*>(a), lengthB, static_cast<const unsigned char*>(b), 1.0f, 0});
  MatchSearch(last, before);
  if (!last.fItems.empty()) return last.fItems.front().fScore;
  const Hypothesis* h = Furthest(before, lengthB, {lengthA});
  SetCount(consumedA, lengthA - h->fARemaining);
  SetCount(consumedB, lengthB - h->fBRemaining);
  return 0;
}

float SLPhonTranslatorImpl::Match(SLToken* token, unsigned long lengthB, void const* b, unsigned long* best,
                                  float* scores, unsigned long* consumedA, unsigned long* consumedB) {
  if (!b) lengthB = 0;
  const size_t readings = token ? token->fHomograph.size() : 0;
  if (scores) std::fill(scores, scores + readings, 0.0f);
  HypothesisSet last, before;
  std::vector<uint64_t> lengthsA(readings);
  for (size_t i = 0; i < readings; ++i) {
    const std::vector<unsigned char>& phonemes = token->fHomograph[i]->fPhonemes;
    lengthsA[i] = phonemes.size();
    PushMatchHypothesis(before,
                        {phonemes.size(), phonemes.data(), lengthB, static_cast<const unsigned char*>(b), 1.0f, i});
  }
  MatchSearch(last, before);

  if (!last.fItems.empty()) {
    float bestScore = -1000000.0f;
    uint64_t bestReading = 0;
    for (const Hypothesis& h : last.fItems) {
      if (scores) scores[h.fTag] = h.fScore;
      if (h.fScore > bestScore || (h.fScore == bestScore && h.fTag < bestReading)) {
        bestScore = h.fScore;
        bestReading = h.fTag;
      }
    }
    SetCount(best, bestReading);
    return bestScore;
  }
  const Hypothesis* h = Furthest(before, lengthB, lengthsA);
  SetCount(best, h ? h->fTag : 0);
  SetCount(consumedA, h ? lengthsA[h->fTag] - h->fARemaining : 0);
  SetCount(consumedB, h ? lengthB - h->fBRemaining : 0);
  return 0;
}
