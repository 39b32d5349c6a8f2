#include "CartTree.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "CartLabels.h"
#include "SLCartDict.h"

namespace cart {

char SymbolByte(int sym) {
  if (sym < 26) return char('a' + sym);
  if (sym == kSymPad) return '!';
  return sym == kSymFirst ? '+' : '-';
}

namespace {

uint32_t MaskOf(const char* letters) {
  uint32_t m = 0;
  for (const char* p = letters; *p; ++p) {
    if (*p >= 'a' && *p <= 'z') m |= 1u << (*p - 'a');
    else if (*p == '!') m |= 1u << kSymPad;
  }
  return m;
}

// Letter classes asked about besides single symbols.
const char* const kClasses[] = {
    "aeiou", "aeiouy", "bcdfghjklmnpqrstvwxz", "bcdfghjklmnpqrstvwxyz",
    "lr", "mn", "csxz", "bdgkpt", "bdgjlmnrvwz", "eiy", "ei", "aou", "ou",
    "iy", "ae", "ao", "eo", "ie", "ea", "oa", "ui", "au", "aeo", "aiu",
    "wy", "lmnr", "bdg", "ptk", "fv", "sz", "cgk", "ckq", "dt", "gj",
    "hw", "ch", "cs", "sh", "tdnl", "fhsv", "fhsvxz", "mnlrwy", "bp", "jsz",
    "aeiou!", "aeiouy!", "bcdfghjklmnpqrstvwxz!", "lr!", "s!", "e!", "d!",
    "y!", "ey!", "es!", "aeiouwy", "aehiouwy", "rlw", "nm!", "ghk", "ckx",
};

}  // namespace

QuestionSets QuestionSets::Standard() {
  QuestionSets q;
  for (int s = 0; s < kSymbols; ++s) q.masks.push_back(1u << s);
  for (const char* c : kClasses) {
    const uint32_t m = MaskOf(c);
    if (std::find(q.masks.begin(), q.masks.end(), m) == q.masks.end()) q.masks.push_back(m);
  }
  return q;
}

std::string QuestionSets::Bytes(int index) const {
  std::string out;
  for (int s = 0; s < kSymbols; ++s)
    if (masks[index] & (1u << s)) out.push_back(SymbolByte(s));
  return out;
}

void Rows::Add(const uint8_t* windowSymbols, int label) {
  symbols.insert(symbols.end(), windowSymbols, windowSymbols + window);
  labels.push_back(uint8_t(label));
}

namespace {

// A leaf answers the phoneme most of its rows have and, of that phoneme's
// labels, the one with the stress most of them have. A tie goes to the
// parent's majority (parent may be null at the root): a leaf of a row or
// two then follows the wider context, not the order of the labels.
int ChooseLabel(const long* hist, const long* parent) {
  static const long kNone[kLabelCount] = {0};
  if (!parent) parent = kNone;
  const unsigned char* phon = SLCartDictEng::sPhon;
  long byPhoneme[256] = {0}, parentByPhoneme[256] = {0};
  for (int l = 0; l < kLabelCount; ++l) {
    byPhoneme[phon[l]] += hist[l];
    parentByPhoneme[phon[l]] += parent[l];
  }
  auto key = [&](int l) {
    return std::make_tuple(byPhoneme[phon[l]], parentByPhoneme[phon[l]], hist[l], parent[l]);
  };
  int best = 0;
  for (int l = 1; l < kLabelCount; ++l)
    if (key(l) > key(best)) best = l;
  return best;
}

}  // namespace

namespace {

// Scores the splits of one node at one window position from the counts of
// every (symbol, label) pair. The score is minus the children's summed
// label entropy in nats times rows; higher is better.
class SplitScorer {
public:
  SplitScorer(const std::vector<double>& xlogx, int labelCount, const long* totals, long n,
              int minLeaf)
      : fX(xlogx), fLabels(labelCount), fTotals(totals), fN(n), fMinLeaf(minLeaf),
        fCounts(kSymbols * labelCount), fYes(labelCount) {}

  void Count(const Rows& rows, const std::vector<uint32_t>& idx, size_t begin, size_t end,
             int position, const int* slot) {
    std::fill(fCounts.begin(), fCounts.end(), 0);
    fSeen = 0;
    const int W = rows.window;
    for (size_t k = begin; k < end; ++k) {
      uint32_t r = idx[k];
      int s = rows.symbols[size_t(r) * W + position];
      fSeen |= 1u << s;
      ++fCounts[s * fLabels + slot[rows.labels[r]]];
    }
  }

  uint32_t Seen() const { return fSeen; }

  // False when the mask does not split the node with minLeaf rows a side.
  bool Score(uint32_t mask, double* score) {
    mask &= fSeen;
    if (!mask || mask == fSeen) return false;
    std::fill(fYes.begin(), fYes.end(), 0);
    for (int s = 0; s < kSymbols; ++s) {
      if (!(mask & (1u << s))) continue;
      const long* c = &fCounts[s * fLabels];
      for (int l = 0; l < fLabels; ++l) fYes[l] += c[l];
    }
    long ny = 0;
    for (int l = 0; l < fLabels; ++l) ny += fYes[l];
    const long nn = fN - ny;
    if (ny < fMinLeaf || nn < fMinLeaf) return false;
    double v = -fX[ny] - fX[nn];
    for (int l = 0; l < fLabels; ++l) v += fX[fYes[l]] + fX[fTotals[l] - fYes[l]];
    *score = v;
    return true;
  }

private:
  const std::vector<double>& fX;
  const int fLabels;
  const long* fTotals;
  const long fN;
  const int fMinLeaf;
  std::vector<long> fCounts;
  std::vector<long> fYes;
  uint32_t fSeen = 0;
};

}  // namespace

// A node still to be split, with its best question.
struct Tree::Open {
  int node;
  size_t begin, end;
  int depth;
  double gain;  // nats times rows; < 0: no question splits it
  int position, set;
  uint32_t mask;
  std::vector<long> hist;
};

void Tree::Grow(const Rows& rows, const QuestionSets& sets, const GrowOptions& options) {
  fSets = &sets;
  fOptions = options;
  fNodes.clear();
  fXLogX.resize(rows.size() + 1);
  for (size_t i = 0; i < fXLogX.size(); ++i)
    fXLogX[i] = i ? double(i) * std::log(double(i)) : 0.0;
  std::vector<uint32_t> idx(rows.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = uint32_t(i);
  if (rows.size() == 0) {
    fNodes.push_back({kNullLabel});
    return;
  }
  // Best first: of the nodes still open the one whose question gains most
  // is split next, so that a tree stopped by the question budget has spent
  // it where it tells most apart. Within the budget the order does not
  // matter: every node that can be split is.
  auto later = [](const Open& a, const Open& b) {
    if (a.gain != b.gain) return a.gain < b.gain;
    return a.node > b.node;
  };
  std::vector<Open> open;
  open.push_back(MakeNode(rows, idx, 0, idx.size(), 0, nullptr));
  int questions = 0;
  while (!open.empty()) {
    std::pop_heap(open.begin(), open.end(), later);
    Open o = std::move(open.back());
    open.pop_back();
    if (o.gain < 0 || questions >= fOptions.maxQuestions) continue;
    const int W = rows.window;
    auto mid = std::stable_partition(idx.begin() + long(o.begin), idx.begin() + long(o.end), [&](uint32_t r) {
      return (o.mask >> rows.symbols[size_t(r) * size_t(W) + size_t(o.position)]) & 1u;
    });
    const size_t split = size_t(mid - idx.begin());
    TreeNode& t = fNodes[size_t(o.node)];
    t.position = o.position;
    t.set = o.set;
    t.mask = o.mask;
    ++questions;
    Open yes = MakeNode(rows, idx, o.begin, split, o.depth + 1, o.hist.data());
    fNodes[size_t(o.node)].yes = yes.node;
    Open no = MakeNode(rows, idx, split, o.end, o.depth + 1, o.hist.data());
    fNodes[size_t(o.node)].no = no.node;
    for (Open* child : {&yes, &no}) {
      open.push_back(std::move(*child));
      std::push_heap(open.begin(), open.end(), later);
    }
  }
  Compact();
}

Tree::Open Tree::MakeNode(const Rows& rows, const std::vector<uint32_t>& idx, size_t begin, size_t end,
                          int depth, const long* parentHist) {
  const int W = rows.window;
  const long n = long(end - begin);
  Open o{int(fNodes.size()), begin, end, depth, -1, -1, -1, 0, std::vector<long>(kLabelCount, 0)};
  long* hist = o.hist.data();
  for (size_t k = begin; k < end; ++k) ++hist[rows.labels[idx[k]]];
  fNodes.push_back({ChooseLabel(hist, parentHist)});
  fNodes.back().count = n;

  // Compact the labels present, so that the split search is proportional to
  // what the node still has to tell apart.
  int slot[kLabelCount], labelCount = 0;
  long totals[kLabelCount];
  double parent = -fXLogX[size_t(n)];
  for (int l = 0; l < kLabelCount; ++l) {
    slot[l] = -1;
    if (hist[l]) {
      slot[l] = labelCount;
      totals[labelCount++] = hist[l];
      parent += fXLogX[size_t(hist[l])];
    }
  }
  if (labelCount < 2 || n < 2 * fOptions.minLeaf || depth > kMaxDepth) return o;

  SplitScorer scorer(fXLogX, labelCount, totals, n, fOptions.minLeaf);
  double best = parent + fOptions.minGain;
  // Positions nearest the centre first: among equal splits the nearer
  // context is the better guess.
  for (int step = 0; step < W; ++step) {
    const int p = (W - 1) / 2 + ((step & 1) ? (step + 1) / 2 : -(step / 2));
    scorer.Count(rows, idx, begin, end, p, slot);
    double score;
    for (size_t q = 0; q < fSets->masks.size(); ++q) {
      if (scorer.Score(fSets->masks[q], &score) && score > best) {
        best = score;
        o.position = p;
        o.set = int(q);
        o.mask = fSets->masks[q];
      }
    }
  }
  if (o.position >= 0) o.gain = best - parent;
  return o;
}

int Tree::Classify(const uint8_t* w) const {
  int node = 0;
  while (fNodes[node].position >= 0) {
    const TreeNode& t = fNodes[node];
    node = ((t.mask >> w[t.position]) & 1u) ? t.yes : t.no;
  }
  return fNodes[node].label;
}

void Tree::Prune(const Rows& heldOut) {
  std::vector<uint32_t> idx(heldOut.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  PruneNode(0, heldOut, idx, 0, idx.size());
  Compact();
}

// Returns the held-out errors of the (possibly cut) subtree.
long Tree::PruneNode(int node, const Rows& rows, const std::vector<uint32_t>& idxIn,
                     size_t begin, size_t end) {
  TreeNode& t = fNodes[node];
  long leafErrors = 0;
  for (size_t k = begin; k < end; ++k)
    if (rows.labels[idxIn[k]] != t.label) ++leafErrors;
  if (t.position < 0) return leafErrors;
  std::vector<uint32_t> idx(idxIn.begin() + begin, idxIn.begin() + end);
  const uint32_t mask = t.mask;
  const int W = rows.window, pos = t.position;
  auto mid = std::stable_partition(idx.begin(), idx.end(), [&](uint32_t r) {
    return (mask >> rows.symbols[size_t(r) * W + pos]) & 1u;
  });
  size_t split = mid - idx.begin();
  long sub = PruneNode(t.yes, rows, idx, 0, split);
  sub += PruneNode(fNodes[node].no, rows, idx, split, idx.size());
  // A branch no held-out row reaches has no evidence against it: on a tie
  // the node keeps its question.
  const bool bothReached = split > 0 && split < idx.size();
  if (leafErrors < sub || (leafErrors == sub && bothReached)) {
    fNodes[node].position = -1;
    return leafErrors;
  }
  return sub;
}

void Tree::Compact() {
  std::vector<TreeNode> out;
  // Depth-first, yes branch first: the order in which the nodes were grown.
  std::vector<int> remap(fNodes.size(), -1);
  std::vector<int> todo{0};
  while (!todo.empty()) {
    int n = todo.back();
    todo.pop_back();
    remap[n] = out.size();
    out.push_back(fNodes[n]);
    if (fNodes[n].position >= 0) {
      todo.push_back(fNodes[n].no);
      todo.push_back(fNodes[n].yes);
    }
  }
  for (TreeNode& t : out) {
    if (t.position < 0) { t.yes = t.no = -1; continue; }
    t.yes = remap[t.yes];
    t.no = remap[t.no];
  }
  fNodes.swap(out);
}

int Tree::QuestionCount() const {
  int q = 0;
  for (const TreeNode& t : fNodes) q += t.position >= 0;
  return q;
}

}  // namespace cart
