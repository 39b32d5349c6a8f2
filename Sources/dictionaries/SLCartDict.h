// Letter-to-sound decision trees: one tree per letter answers, from the
// letter's neighbours within a fixed window, up to two labels, and the
// labels map to phonemes. Used for every word no other dictionary knows.
//
// The file's offsets and counts are checked when it is read: a file that
// does not check out (or whose mapping failed) gives a dictionary that
// answers false. The labels of one lookup are kept in a work area on the
// caller's stack, so one dictionary serves any number of threads.
#pragma once

#include <cstdint>
#include <vector>

#include "ObBase.h"
#include "SLDictionary.h"
#include "SLMappedFileDict.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"

class SLCartDict : public SLDictionary {
public:
  enum { kWorkSlots = 64, kMaxLetters = kWorkSlots - 1, kEndMark = 0xFFFF };

  struct Header {  // the file's first 20 bytes, in host order
    uint32_t fUnused0;
    uint32_t fNullLabel;   // the label that stands for no phoneme
    uint32_t fWindow;      // W: the trees see (W - 1) / 2 letters on each side
    uint32_t fUnused12;
    uint32_t fTreeCount;
  };

  struct Tree {
    uint16_t fUnused0;
    uint16_t fUnused2;
    uint16_t fQuestionCount;
    uint16_t fSecondCount;          // entries of the second node list, skipped
    float fUnused8;
    unsigned char fDefaultLabel;    // answered when there are no question nodes
    const unsigned char* fNodes;    // 6 bytes each, in the mapped file
  };

  struct SymtabEntry {
    uint32_t fLength;
    const unsigned char* fBytes;    // in the mapped file
  };

  struct Symtab {
    uint32_t fCount = 0;
    std::vector<SymtabEntry> fEntries;
  };

  // The labels of one word: for each letter its index in the letters string
  // and its first and second label; a label of kEndMark ends the list.
  struct LabelSlot {
    unsigned char fLetter;
    uint16_t fLabel;
  };
  struct WorkArea {
    LabelSlot fSlot[kWorkSlots][2];
  };

  SLCartDict() = default;
  SLCartDict(const void* file, unsigned long size);
  ~SLCartDict() override;

  // A letter-to-sound dictionary over a tree file, for English locales.
  static SLCartDict* Create(ObLocale locale, ObURL url);

  // Reads and checks the header, the letters, both symbol tables, the tree
  // records and their nodes; the nodes stay in the file. False for a bad file.
  bool Read(const void* file, unsigned long size);
  // The same, but the nodes are checked only when checkNodes is true; for a
  // file whose checksum was verified, a walk stops at a node that points
  // outside its tree instead.
  bool Read(const void* file, unsigned long size, bool checkNodes);
  bool IsValid() const { return fValid; }
  // Why the file did not check out, or null.
  const char* Defect() const { return fDefect; }

  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
              SLDictionary* recursion) override;

  virtual unsigned char VowelQuality(unsigned char phoneme);
  virtual unsigned char PimpMySchwa(unsigned char phoneme);

  // Reads one symbol table at the cursor and moves the cursor past it.
  static bool SymtabRead(const unsigned char*& cursor, const unsigned char* end, Symtab* table);

  // Labels the letters [first, first + 63) of the padded letter buffer into
  // work; false when a letter has no tree.
  bool LTGenResultRaw(unsigned char* padded, unsigned long letters, unsigned long first,
                      WorkArea& work) const;
  // Drops repeated and null labels (see the .cpp); last carries the last
  // kept label from one piece of a long word to the next.
  void LTCleanupLabels(WorkArea& work, bool wordStart, unsigned& last) const;
  // Walks one tree for the window; kEndMark when the walk does not end.
  unsigned LTGenLabelConfusions(const Tree& tree, const unsigned char* window) const;

  const unsigned char* fPhon = nullptr;  // label table
  unsigned fPhonCount = 0;
  unsigned char fStressLow = 0;          // stressed labels
  unsigned char fStressHigh = 0;
  unsigned int fPOS = 0;                 // part-of-speech set of every result
  Header fHeader = {};
  const char* fLetters = nullptr;
  std::vector<Tree> fTrees;
  Symtab fSymtab[2];

private:
  bool CheckNodes(const Tree& tree) const;

  bool fValid = false;
  const char* fDefect = "no file";
  short fTreeOfLetter[256] = {};           // -1: no tree
  std::vector<uint64_t> fQuestionBits;     // 4 words per question set
};

// A letter-to-sound dictionary over a mapped tree file, checked first
// (SLMappedFileDict::MapResource, with the checksum trailer of
// SLResourceCheck after the trees); Problem() says why a file that cannot
// be read gave a dictionary that answers false.
class SLCartMappedFileDict : public SLMappedFileDict, public SLCartDict {
public:
  explicit SLCartMappedFileDict(ObURL url);
};

// The English trees: labels map through sPhon, labels 16-31 are stressed,
// results are Noun|Verb, and the vowel tests pick the stressed vowel.
class SLCartDictEng : public SLCartMappedFileDict, public SLPhonEng, public SLPOSEng {
public:
  explicit SLCartDictEng(ObURL url);

  unsigned char VowelQuality(unsigned char phoneme) override;  // 0 no vowel, 1 AX/IX, 2 full
  unsigned char PimpMySchwa(unsigned char phoneme) override;   // AX -> AH, IX -> IH

  static const unsigned char sPhon[57];
};
