/*
 * Collects question sets and trees in memory, then lays them out as one byte image. Sets must be
 * added before the trees that use them, since AddTree checks question indexes against the sets
 * known so far. The window size and number of sets are checked only when writing. A failed step
 * returns false and leaves its message in fError.
 */
#include "SLCartWriter.h"

#include <algorithm>

#include "SLFormatBytes.h"
#include "SLResourceCheck.h"

namespace {

const unsigned kLeafBit = 0x8000;
const unsigned kMaxNodes = 0x7FFF;
const unsigned kMaxQuestions = 256;
const size_t kSymtabUnread = 13;

void PutSymtab(SLFormatBytes& file, const std::vector<std::string>& entries) {
  // Each entry is its length followed by its bytes; an empty table still takes 13 + 4 + 4 = 21
  // bytes.
  file.PutZeros(kSymtabUnread);
  file.Put32((uint32_t)entries.size());
  file.PutZeros(4);
  for (const std::string& e : entries) {
    file.Put32((uint32_t)e.size());
    file.PutString(e);
  }
}

unsigned BranchValue(const SLCartWriter::Branch& b) {
  // The top bit tells a leaf from a node: Leaf(56) becomes 0x8038, Node(1) stays 0x0001.
  return b.fLeaf ? (kLeafBit | b.fValue) : b.fValue;
}

}  // namespace

SLCartWriter::SLCartWriter(unsigned nullLabel, unsigned window)
    : fNullLabel(nullLabel), fWindow(window) {}

bool SLCartWriter::Fail(const std::string& message) {
  fError = message;
  return false;
}

unsigned SLCartWriter::AddQuestionSet(const std::string& bytes) {
  std::string set = bytes;
  // Sorting and removing repeats gives equal sets one form, so "aba" and "ba" both become "ab" and
  // share an index.
  std::sort(set.begin(), set.end());
  set.erase(std::unique(set.begin(), set.end()), set.end());
  for (size_t i = 0; i < fQuestions.size(); ++i)
    if (fQuestions[i] == set) return (unsigned)i;
  fQuestions.push_back(set);
  return (unsigned)fQuestions.size() - 1;
}

bool SLCartWriter::CheckTree(const Tree& tree) {
  std::string name = std::string("tree '") + tree.fLetter + "': ";
  if (tree.fLetter == 0) return Fail("a tree needs a letter");
  for (const Tree& t : fTrees)
    if (t.fLetter == tree.fLetter) return Fail(name + "letter has a tree already");
  if (tree.fDefaultLabel > 0xFF) return Fail(name + "default label above 255");
  if (tree.fNodes.size() > kMaxNodes) return Fail(name + "more than 32767 nodes");
  for (size_t i = 0; i < tree.fNodes.size(); ++i) {
    const QuestionNode& n = tree.fNodes[i];
    std::string at = name + "node " + std::to_string(i) + ": ";
    if (n.fPosition >= fWindow) return Fail(at + "position outside the window");
    if (n.fQuestion >= fQuestions.size()) return Fail(at + "no such question set");
    for (const Branch& b : {n.fYes, n.fNo}) {
      // A larger label would run into the leaf bit: 0x8000 would be written just like label 0.
      if (b.fLeaf && b.fValue >= kLeafBit) return Fail(at + "label above 32767");
      if (!b.fLeaf && b.fValue >= tree.fNodes.size()) return Fail(at + "branch to a missing node");
    }
  }
  // A walk must end: no node may be reached again on its own path.
  enum { kNew, kOnPath, kDone };
  std::vector<int> state(tree.fNodes.size(), kNew);
  // Each entry holds a node and how many of its two answers have been followed. Meeting a finished
  // node again is allowed, so branches may share a subtree; only a node still on the path makes a
  // cycle. Nodes that node 0 does not lead to are not walked.
  std::vector<std::pair<unsigned, int>> stack;
  if (!tree.fNodes.empty()) stack.push_back({0, 0});
  while (!stack.empty()) {
    auto& top = stack.back();
    unsigned node = top.first;
    if (top.second == 0) state[node] = kOnPath;
    if (top.second == 2) {
      state[node] = kDone;
      stack.pop_back();
      continue;
    }
    const Branch& b = top.second == 0 ? tree.fNodes[node].fYes : tree.fNodes[node].fNo;
    // Must come before the push below, which may move the stack's storage and leave top dangling.
    ++top.second;
    if (b.fLeaf) continue;
    if (state[b.fValue] == kOnPath) return Fail(name + "the nodes form a cycle");
    if (state[b.fValue] == kNew) stack.push_back({b.fValue, 0});
  }
  return true;
}

bool SLCartWriter::AddTree(const Tree& tree) {
  if (!CheckTree(tree)) return false;
  fTrees.push_back(tree);
  return true;
}

bool SLCartWriter::Write(std::vector<unsigned char>& out) {
  if (fWindow % 2 == 0 || fWindow > 255) return Fail("the window size must be odd and at most 255");
  // A node stores its question index in one byte, so indexes end at 255.
  if (fQuestions.size() > kMaxQuestions) return Fail("more than 256 question sets");
  SLFormatBytes file(true);
  file.Put32(0);
  file.Put32(fNullLabel);
  file.Put32(fWindow);
  file.Put32(0);
  file.Put32((uint32_t)fTrees.size());
  for (const Tree& t : fTrees) file.Put8((unsigned char)t.fLetter);
  // The zero byte ends the list of letters, which is why CheckTree refuses a NUL letter. The trees
  // follow in the same order as their letters.
  file.Put8(0);
  PutSymtab(file, fQuestions);
  PutSymtab(file, {});
  for (const Tree& t : fTrees) {
    file.Put16(0);
    file.Put16(0);
    file.Put16((unsigned)t.fNodes.size());
    file.Put16(0);   // no second node list
    file.Put32(0);   // float field lookups do not read
    file.Put8(t.fDefaultLabel);
    // A tree takes 13 bytes plus 6 per node, so one with two nodes takes 25.
    for (const QuestionNode& n : t.fNodes) {
      file.Put8(n.fPosition);
      file.Put8(n.fQuestion);
      file.Put16(BranchValue(n.fYes));
      file.Put16(BranchValue(n.fNo));
    }
  }
  file.PutChecksumTrailer(SLResourceCheck::kCart);
  out = std::move(file.Bytes());
  return true;
}

bool SLCartWriter::WriteFile(const std::string& path) {
  std::vector<unsigned char> bytes;
  return Write(bytes) && SLWriteBytesToFile(bytes, path, fError);
}
