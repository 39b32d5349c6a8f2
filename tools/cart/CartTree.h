// Growing and pruning one decision tree per letter over windows of letters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cart {

// Window symbols: a-z are 0-25, the padding "!" 26, the centre marks "+"
// (first label) 27 and "-" (second label) 28.
enum : int { kSymPad = 26, kSymFirst = 27, kSymSecond = 28, kSymbols = 29 };

char SymbolByte(int sym);

// The question sets: sets of window symbols, at most 256 (8-bit index).
struct QuestionSets {
  std::vector<uint32_t> masks;
  // Every single symbol, then letter classes (vowels, consonants, liquids,
  // nasals, sibilants, stops, voiced letters, ...).
  static QuestionSets Standard();
  std::string Bytes(int index) const;  // the set as file bytes
};

// Training rows of one letter: each row is a window of symbols and a label.
struct Rows {
  int window = 0;
  std::vector<uint8_t> symbols;  // window bytes per row, back to back
  std::vector<uint8_t> labels;
  size_t size() const { return labels.size(); }
  void Add(const uint8_t* windowSymbols, int label);
};

struct TreeNode {
  int label;           // answer when this node is (or is cut to) a leaf
  int position = -1;   // -1: leaf
  int set = 0;          // index in the question sets
  uint32_t mask = 0;    // that set's symbols
  int yes = -1, no = -1;
  long count = 0;      // training rows that reached it
};

// The most question nodes a tree of the file format can hold: branches
// index nodes with 15 bits.
constexpr int kMaxTreeQuestions = 32767;

struct GrowOptions {
  int minLeaf = 1;         // rows on each side of a split at least
  double minGain = 1e-9;   // in nats, summed over the node's rows
  // Questions per tree at most; growth stops there, having split the nodes
  // that gain most first.
  int maxQuestions = kMaxTreeQuestions;
};

class Tree {
public:
  void Grow(const Rows& rows, const QuestionSets& sets, const GrowOptions& options);
  // Cuts every subtree that does not make fewer errors on the held-out rows
  // than a leaf would.
  void Prune(const Rows& heldOut);
  int Classify(const uint8_t* windowSymbols) const;

  // Nodes in walk order, node 0 the root; leaves are nodes with position -1.
  const std::vector<TreeNode>& Nodes() const { return fNodes; }
  int QuestionCount() const;
  // Drops nodes unreachable after pruning and renumbers in depth-first order.
  void Compact();

private:
  struct Open;
  static constexpr int kMaxDepth = 200;
  // Adds the node of rows idx[begin, end) and finds its best question;
  // parentHist: the parent's label counts, for the leaf's ties (null at
  // the root).
  Open MakeNode(const Rows& rows, const std::vector<uint32_t>& idx, size_t begin, size_t end, int depth,
                const long* parentHist);
  long PruneNode(int node, const Rows& rows, const std::vector<uint32_t>& idx,
                 size_t begin, size_t end);

  const QuestionSets* fSets = nullptr;
  GrowOptions fOptions;
  std::vector<TreeNode> fNodes;
  std::vector<double> fXLogX;  // k log k for the split scores
};

}  // namespace cart
