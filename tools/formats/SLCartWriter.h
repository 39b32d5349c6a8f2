// Writes letter-to-sound tree files (resources "CartLite" and "CartNames",
// read by SLCartDict). All numbers are written most significant byte first;
// the file ends with the checksum trailer of SLResourceCheck (format "CART").
//
// A file holds one decision tree per letter. A tree is a list of question
// nodes; the walk starts at node 0. Each node asks whether the byte at one
// position of the letter's window belongs to a question set, and each answer
// is either another node of the same tree or a leaf label:
//
//     SLCartWriter writer(56, 7);            // null label, window size (odd)
//     unsigned vowels = writer.AddQuestionSet("aeiou");
//     unsigned centre = writer.AddQuestionSet("+");
//     SLCartWriter::Tree a;
//     a.fLetter = 'a';
//     a.fNodes.push_back({3, centre, SLCartWriter::Node(1), SLCartWriter::Leaf(56)});
//     a.fNodes.push_back({4, vowels, SLCartWriter::Leaf(4), SLCartWriter::Leaf(13)});
//     writer.AddTree(a);                     // trees are stored in the order added
//     ...
//     if (!writer.WriteFile(path)) fprintf(stderr, "%s\n", writer.Error().c_str());
//
// Window positions run from 0 to W - 1; the letter itself sits at (W - 1) / 2,
// replaced by "+" while the first label is asked for and by "-" for the
// second; the word is padded with "!" on both sides. Labels index the
// language's label table (SLCartDictEng::sPhon: 0-56, 16-31 stressed); a tree
// without nodes answers its default label for both questions.
//
// The writer checks: an odd window of at most 255, distinct non-NUL letters,
// at most 256 question sets, positions inside the window, question indexes
// that exist, branches to existing nodes without cycles, at most 32767 nodes
// per tree, labels below 32768 and default labels below 256.
#pragma once

#include <string>
#include <vector>

class SLCartWriter {
public:
  struct Branch {
    bool fLeaf;
    unsigned fValue;  // a label for a leaf, else a node index
  };
  static Branch Leaf(unsigned label) { return Branch{true, label}; }
  static Branch Node(unsigned index) { return Branch{false, index}; }

  struct QuestionNode {
    unsigned fPosition;  // window position, 0 to W - 1
    unsigned fQuestion;  // index returned by AddQuestionSet
    Branch fYes;
    Branch fNo;
  };

  struct Tree {
    char fLetter = 0;
    unsigned fDefaultLabel = 0;  // answered when the tree has no nodes
    std::vector<QuestionNode> fNodes;
  };

  explicit SLCartWriter(unsigned nullLabel = 56, unsigned window = 7);

  // A question set is a set of bytes; returns its index (the same set added
  // twice gets one index).
  unsigned AddQuestionSet(const std::string& bytes);
  bool AddTree(const Tree& tree);

  bool Write(std::vector<unsigned char>& out);
  bool WriteFile(const std::string& path);
  const std::string& Error() const { return fError; }

private:
  bool Fail(const std::string& message);
  bool CheckTree(const Tree& tree);

  unsigned fNullLabel;
  unsigned fWindow;
  std::vector<std::string> fQuestions;
  std::vector<Tree> fTrees;
  std::string fError;
};
