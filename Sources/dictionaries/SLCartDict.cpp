#include "SLCartDict.h"

#include <cstdio>
#include <cstring>
#include <algorithm>

#include "SLLocale.h"
#include "SLMMapCache.h"
#include "SLResourceCheck.h"
#include "SLWordBuilder.h"

namespace {

const size_t kHeaderSize = 20;
const size_t kSymtabUnread = 13;
const size_t kTreeRecordSize = 13;
const size_t kNodeSize = 6;
const unsigned kLeafBit = 0x8000;
const unsigned kMaxWindow = 511;   // window positions are 8-bit
const unsigned char kPad = '!';
const uint16_t kDropped = 0xFFFE;  // leaf labels stay below 0x8000

inline bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

inline uint16_t ReadBE16(const unsigned char* p) { return (uint16_t)(p[0] << 8 | p[1]); }
inline uint32_t ReadBE32(const unsigned char* p) {
  return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

}  // namespace

const unsigned char SLCartDictEng::sPhon[57] = {
    // 0-15
    kIY, kIH, kIX, kEH, kAE, kUH, kAX, kAA, kAO, kUH, kUW, kOW, kAY, kEY, kOY, kAW,
    // 16-31, stressed
    kIY, kIH, kIX, kEH, kAE, kAH, kAX, kAA, kAO, kUH, kUW, kOW, kAY, kEY, kOY, kAW,
    // 32-47
    kl, km, kn, kNG, ky, kr, kw, kb, kd, kg, kv, kDH, kz, kZH, kf, kTH,
    // 48-56
    ks, kSH, kh, kp, kt, kk, kCH, kJH, kSIL};

SLCartDict::SLCartDict(const void* file, unsigned long size) { Read(file, size); }

SLCartDict::~SLCartDict() {}

SLCartDict* SLCartDict::Create(ObLocale locale, ObURL url) {
  if (!SLIsEnglishLocale(locale)) {
    std::fputs("SLCartDict::Create unable to handle this locale.\n", stderr);
    return nullptr;
  }
  return new SLCartDictEng(url);
}

bool SLCartDict::SymtabRead(const unsigned char*& cursor, const unsigned char* end, Symtab* table) {
  if ((size_t)(end - cursor) < kSymtabUnread + 8) return false;
  const unsigned char* p = cursor + kSymtabUnread;
  uint32_t count = ReadBE32(p);
  p += 8;
  // Every entry takes at least its 4-byte length.
  if ((size_t)(end - p) / 4 < count) return false;
  table->fCount = count;
  table->fEntries.clear();
  table->fEntries.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    if ((size_t)(end - p) < 4) return false;
    uint32_t length = ReadBE32(p);
    p += 4;
    if ((size_t)(end - p) < length) return false;
    table->fEntries.push_back(SymtabEntry{length, p});
    p += length;
  }
  cursor = p;
  return true;
}

bool SLCartDict::CheckNodes(const Tree& tree) const {
  const unsigned reach = fHeader.fWindow / 2 * 2;  // the last window position the buffer holds
  const unsigned questions = fSymtab[0].fCount, count = tree.fQuestionCount;
  // Whether a branch is a leaf follows no pattern: the faults are gathered
  // without branching on each node, which made attaching a file several
  // times slower.
  bool bad = false;
  for (unsigned i = 0; i < count; ++i) {
    const unsigned char* node = tree.fNodes + kNodeSize * i;
    const unsigned yes = ReadBE16(node + 2), no = ReadBE16(node + 4);
    bad |= (node[0] > reach) | (node[1] >= questions) | (!(yes & kLeafBit) & (yes >= count)) |
           (!(no & kLeafBit) & (no >= count));
  }
  return !bad;
}

bool SLCartDict::Read(const void* file, unsigned long size) { return Read(file, size, true); }

bool SLCartDict::Read(const void* file, unsigned long size, bool checkNodes) {
  fValid = false;
  fTrees.clear();
  fLetters = nullptr;
  const unsigned char* base = (const unsigned char*)file;
  fDefect = "no file";
  if (!base || file == SLMMapCache::Failed()) return false;
  fDefect = "shorter than its header";
  if (size < kHeaderSize) return false;
  const unsigned char* end = base + size;
  uint32_t* fields[] = {&fHeader.fUnused0, &fHeader.fNullLabel, &fHeader.fWindow, &fHeader.fUnused12,
                        &fHeader.fTreeCount};
  for (int i = 0; i < 5; ++i) *fields[i] = ReadBE32(base + 4 * i);
  fDefect = "not a letter-to-sound tree file (no window size)";
  if (fHeader.fWindow == 0 || fHeader.fWindow > kMaxWindow) return false;
  fDefect = "damaged (its trees or tables do not fit the file)";
  uint32_t trees = fHeader.fTreeCount;
  // The letters string and its NUL come before the tables, and every tree
  // takes at least its record.
  if ((size - kHeaderSize) / kTreeRecordSize < trees || size - kHeaderSize <= trees) return false;

  fLetters = (const char*)base + kHeaderSize;
  for (short& t : fTreeOfLetter) t = -1;
  for (uint32_t i = 0; i < trees && fLetters[i]; ++i) {
    unsigned char letter = (unsigned char)fLetters[i];
    if (fTreeOfLetter[letter] < 0) fTreeOfLetter[letter] = (short)i;
  }
  const unsigned char* cursor = base + kHeaderSize + trees + 1;
  if (!SymtabRead(cursor, end, &fSymtab[0]) || !SymtabRead(cursor, end, &fSymtab[1])) return false;

  size_t questions = fSymtab[0].fCount < 256 ? fSymtab[0].fCount : 256;
  fQuestionBits.assign(4 * questions, 0);
  for (size_t q = 0; q < questions; ++q) {
    const SymtabEntry& e = fSymtab[0].fEntries[q];
    for (uint32_t b = 0; b < e.fLength; ++b) fQuestionBits[4 * q + e.fBytes[b] / 64] |= 1ull << (e.fBytes[b] % 64);
  }

  fTrees.reserve(trees);
  for (uint32_t i = 0; i < trees; ++i) {
    if ((size_t)(end - cursor) < kTreeRecordSize) return false;
    Tree tree;
    tree.fUnused0 = ReadBE16(cursor);
    tree.fUnused2 = ReadBE16(cursor + 2);
    tree.fQuestionCount = ReadBE16(cursor + 4);
    tree.fSecondCount = ReadBE16(cursor + 6);
    uint32_t raw = ReadBE32(cursor + 8);
    std::memcpy(&tree.fUnused8, &raw, 4);
    tree.fDefaultLabel = cursor[12];
    tree.fNodes = cursor + kTreeRecordSize;
    size_t nodes = kNodeSize * ((size_t)tree.fQuestionCount + tree.fSecondCount);
    if ((size_t)(end - tree.fNodes) < nodes) return false;
    if (checkNodes && !CheckNodes(tree)) {
      fDefect = "damaged (a tree node points outside its tree)";
      return false;
    }
    fTrees.push_back(tree);
    cursor = tree.fNodes + nodes;
  }
  fValid = true;
  fDefect = nullptr;
  return true;
}

unsigned SLCartDict::LTGenLabelConfusions(const Tree& tree, const unsigned char* window) const {
  if (tree.fQuestionCount == 0) return tree.fDefaultLabel;
  const unsigned reach = fHeader.fWindow / 2 * 2, questions = fSymtab[0].fCount;
  unsigned node = 0;
  // A walk that visits more nodes than the tree has runs in a circle. The
  // nodes of a verified file were not checked when it was read: one that
  // points outside its tree or window ends the walk the same way.
  for (unsigned steps = 0; steps < tree.fQuestionCount; ++steps) {
    const unsigned char* n = tree.fNodes + kNodeSize * node;
    if (n[0] > reach || n[1] >= questions) return kEndMark;
    unsigned char byte = window[n[0]];
    bool yes = (fQuestionBits[4u * n[1] + byte / 64u] >> (byte % 64)) & 1;
    unsigned branch = ReadBE16(n + (yes ? 2 : 4));
    if (branch & kLeafBit) return branch & ~kLeafBit;
    if (branch >= tree.fQuestionCount) return kEndMark;
    node = branch;
  }
  return kEndMark;
}

bool SLCartDict::LTGenResultRaw(unsigned char* padded, unsigned long letters, unsigned long first,
                                WorkArea& work) const {
  unsigned long half = fHeader.fWindow / 2;
  unsigned long count = 0;
  for (unsigned long i = first; i < letters && count < kMaxLetters; ++i, ++count) {
    unsigned char& centre = padded[half + i];
    unsigned char letter = centre;
    const short treeIndex = fTreeOfLetter[letter];
    if (treeIndex < 0) return false;
    const unsigned tree = static_cast<unsigned>(treeIndex);
    centre = '+';
    unsigned label1 = LTGenLabelConfusions(fTrees[tree], padded + i);
    centre = '-';
    unsigned label2 = LTGenLabelConfusions(fTrees[tree], padded + i);
    centre = letter;
    if (label1 == kEndMark || label2 == kEndMark) return false;
    work.fSlot[count][0] = LabelSlot{(unsigned char)tree, (uint16_t)label1};
    work.fSlot[count][1] = LabelSlot{(unsigned char)tree, (uint16_t)label2};
  }
  work.fSlot[count][0] = LabelSlot{0, kEndMark};
  return true;
}

// Keeps the word's first label; every later one (the first letter's second
// label, then both labels of each further letter) is dropped when it equals
// the last label kept or is the null label. Dropped labels are marked in place.
void SLCartDict::LTCleanupLabels(WorkArea& work, bool wordStart, unsigned& last) const {
  for (int i = 0; i < kWorkSlots && work.fSlot[i][0].fLabel != kEndMark; ++i) {
    for (int k = 0; k < 2; ++k) {
      uint16_t& label = work.fSlot[i][k].fLabel;
      if (wordStart && i == 0 && k == 0) {
        last = label;
      } else if (label == last || label == fHeader.fNullLabel) {
        label = kDropped;
      } else {
        last = label;
      }
    }
  }
}

bool SLCartDict::Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary*) {
  if (!fValid || !fPhon || !builder || (length && !text)) return false;
  // The letters, lowered, between (W - 1) / 2 pads on each side; other
  // bytes are dropped.
  unsigned long half = fHeader.fWindow / 2;
  unsigned long letters = 0;
  for (unsigned long i = 0; i < length; ++i) letters += IsLetter((unsigned char)text[i]);
  unsigned char onStack[256];
  std::vector<unsigned char> onHeap;
  unsigned char* padded = onStack;
  if (letters + 2 * half > sizeof onStack) {
    onHeap.resize(letters + 2 * half);
    padded = onHeap.data();
  }
  unsigned char* put = padded;
  put = std::fill_n(put, half, kPad);
  for (unsigned long i = 0; i < length; ++i) {
    unsigned char c = (unsigned char)text[i];
    if (IsLetter(c)) *put++ = c | 0x20;
  }
  std::fill_n(put, half, kPad);

  // Label the whole word before telling the builder anything; a word longer
  // than the work area is labelled in pieces that still see their neighbours.
  // At most Word, then Stress1 and a phoneme for each of two labels a
  // letter; ordinary words fit on the stack.
  unsigned char phonemesOnStack[1 + 4 * kWorkSlots];
  std::vector<unsigned char> phonemesOnHeap;
  unsigned char* phonemes = phonemesOnStack;
  if (1 + 4 * letters > sizeof phonemesOnStack) {
    phonemesOnHeap.resize(1 + 4 * letters);
    phonemes = phonemesOnHeap.data();
  }
  size_t count = 0;
  phonemes[count++] = SLPhonEng::kWord;
  bool ownStress = false;
  unsigned char bestQuality = 0;
  size_t bestAt = 0;
  unsigned last = kEndMark;
  for (unsigned long first = 0; first == 0 || first < letters; first += kMaxLetters) {
    WorkArea work;
    if (!LTGenResultRaw(padded, letters, first, work)) return false;
    LTCleanupLabels(work, first == 0, last);
    for (int i = 0; work.fSlot[i][0].fLabel != kEndMark; ++i) {
      for (int k = 0; k < 2; ++k) {
        unsigned label = work.fSlot[i][k].fLabel;
        if (label == kDropped) continue;
        if (label >= fStressLow && label <= fStressHigh) {
          phonemes[count++] = SLPhonEng::kStress1;
          ownStress = true;
        }
        if (label == fHeader.fNullLabel) continue;
        if (label >= fPhonCount) return false;  // not a label of this language
        unsigned char phoneme = fPhon[label];
        if (phoneme == SLPhonEng::kSIL) continue;
        if (!ownStress) {
          unsigned char quality = VowelQuality(phoneme);
          if (quality > bestQuality) {
            bestQuality = quality;
            bestAt = count;
          }
        }
        phonemes[count++] = phoneme;
      }
    }
    if (letters == 0) break;
  }

  builder->SetDictionary("CART");
  builder->BeginWord();
  builder->SetText(text, length);
  builder->BeginHomograph();
  // Without a stressed label the best vowel takes the stress; a word without
  // any vowel gets no stress mark rather than one before Word.
  bool placeStress = !ownStress && bestQuality > 0;
  for (size_t i = 0; i < count; ++i) {
    if (placeStress && i == bestAt) {
      builder->AddPhoneme(SLPhonEng::kStress1);
      builder->AddPhoneme(PimpMySchwa(phonemes[i]));
    } else {
      builder->AddPhoneme(phonemes[i]);
    }
  }
  builder->SetPartOfSpeech(fPOS);
  builder->EndHomograph();
  builder->EndWord();
  return true;
}

unsigned char SLCartDict::VowelQuality(unsigned char) { return 0; }
unsigned char SLCartDict::PimpMySchwa(unsigned char phoneme) { return phoneme; }

SLCartMappedFileDict::SLCartMappedFileDict(ObURL url) {
  if (!MapResource(url, SLResourceCheck::kCart)) return;
  // The checksum vouches for the nodes; the walk checks each one it visits.
  Read(fMappedFile, MappedLength(), Unverified());
  if (Defect()) SetProblem(Defect());
}

SLCartDictEng::SLCartDictEng(ObURL url) : SLCartMappedFileDict(url) {
  fPhon = sPhon;
  fPhonCount = sizeof sPhon;
  fStressLow = 16;
  fStressHigh = 31;
  fPOS = SLPOSEng::kNounMask | SLPOSEng::kVerbMask;
}

unsigned char SLCartDictEng::VowelQuality(unsigned char phoneme) {
  if (phoneme >= SLPhonEng::kCount || !(SLPhonEng::sFlags[phoneme] & SLPhonEng::kSyllabic)) return 0;
  return (phoneme == SLPhonEng::kAX || phoneme == SLPhonEng::kIX) ? 1 : 2;
}

unsigned char SLCartDictEng::PimpMySchwa(unsigned char phoneme) {
  if (phoneme == SLPhonEng::kAX) return SLPhonEng::kAH;
  if (phoneme == SLPhonEng::kIX) return SLPhonEng::kIH;
  return phoneme;
}
