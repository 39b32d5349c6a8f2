// A part-of-speech tagger for running text: a hidden Markov model over the
// tags of a word/tag lexicon, with tag trigram transitions, decoded by
// Viterbi over a short run of words. Words the lexicon lacks take the
// open-class tags that their dictionary parts of speech allow.
//
// The model is a read-only file (resource "POSTagger", format below), used
// in place. Its offsets and counts are checked when it is read; a file that
// does not check out gives a tagger that is not valid and tags nothing.
// Tagging keeps its state on the caller's side, so one tagger serves any
// number of threads.
//
// File format, every number most significant byte first, sections 4-byte
// aligned (the writer is tools/formats/SLPOSTaggerWriter):
//
//   header (64 bytes)
//     0  "SLPT"             4  version 1 (16 bits)   6  tag count T, 1 to 64 (16 bits)
//     8  start tag 1, start tag 2: the tags taken to stand before a sentence
//     10 punctuation tag    11 number tag (8 bits each)
//     12 scale: scores are natural logarithms of probabilities times this
//     16 tag table: T records of 24 bytes: the name (8 bytes, NUL-padded),
//        then three part-of-speech sets (32 bits each) that a reading
//        matching the tag has: "want" (best), "also" (second best) and
//        "avoid" (spoils a "want" match), then 1 byte, 1 for an open class,
//        and 3 zero bytes
//     20 transitions: T x T x T scores (signed 16 bits) of P(t3 | t1 t2),
//        at (t1 x T + t2) x T + t3
//     24 bigrams: T x T scores of P(t2 | t1); 28 unigrams: T scores of P(t)
//     32 unknown words: 2 x T scores of P(unknown word | t), the first T
//        for a word written in lower case, the next T for a capitalised one
//     36 word count N      40 word slots S, a power of two above N
//     44 word slots: S entries of 32 bits, 0 for none, else 1 + the offset
//        of a word's record in the record area; a word is found from the
//        slot of its FNV-1a hash (mod S) on, slot by slot, before the next
//        empty one
//     48 record area size  52 record area: per word, the word (lower case
//        UTF-8, NUL-terminated), its emission count (8 bits), then for each
//        emission its tag (8 bits) and the score of P(word | tag) (signed
//        16 bits); a word's tags and scores sit beside it, so that a lookup
//        reads one slot and one record
//     56 proper-noun tag (given to capitalised words too)   57 seven zeros
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "SLModelFile.h"

class SLPOSTagger {
public:
  enum Layout : uint32_t {
    kMagic = 0x534C5054,  // "SLPT"
    kVersion = 1,
    kHeaderSize = 64,
    kMaxTags = 64,
    kTagRecordSize = 24,
    kTagNameSize = 8,
    kEmissionSize = 3,
    // header fields
    kVersionField = 4, kTagCountField = 6, kStartTagsField = 8, kPunctTagField = 10,
    kNumberTagField = 11, kScaleField = 12, kTagTableField = 16, kTrigramField = 20,
    kBigramField = 24, kUnigramField = 28, kUnknownField = 32, kWordCountField = 36,
    kSlotCountField = 40, kSlotField = 44, kRecordSizeField = 48, kRecordField = 52, kProperTagField = 56,
    // tag record fields
    kWantField = 8, kAlsoField = 12, kAvoidField = 16, kOpenField = 20
  };
  enum { kNoTag = 0xFF };

  // What the tagger needs of one token of a run.
  enum Kind : unsigned char {
    kWord,         // looked up by its text
    kPunctuation,  // takes the punctuation tag
    kNumber        // takes the number tag
  };
  struct Word {
    const char* fText = "";   // UTF-8, any case
    size_t fLength = 0;
    unsigned int fPOS = 0;    // the dictionary's parts of speech of its readings
    Kind fKind = kWord;
    bool fCapitalised = false;  // written with a capital inside a sentence
  };

  struct Tag {
    std::string fName;
    unsigned int fWant = 0, fAlso = 0, fAvoid = 0;
    bool fOpen = false;
  };

  // Reads and checks the file; the bytes must outlive the tagger.
  SLPOSTagger(const void* file, size_t size);
  explicit SLPOSTagger(std::unique_ptr<SLModelFile> file);
  // The tagger of a resource of the library's bundle ("POSTagger" for
  // POSTaggerEng), mapped once per process; none when it is missing, with
  // the reason in error.
  static SLPOSTagger* CreateFromBundle(const char* name, std::string& error);
  SLPOSTagger(SLPOSTagger const&) = delete;
  SLPOSTagger& operator=(SLPOSTagger const&) = delete;
  virtual ~SLPOSTagger();

  bool IsValid() const { return fValid; }
  const std::string& Error() const { return fError; }

  unsigned TagCount() const { return (unsigned)fTags.size(); }
  const Tag& TagInfo(unsigned tag) const { return fTags[tag]; }
  int FindTag(const char* name) const;  // -1 when the model has no such tag

  struct Candidate {
    unsigned char fTag;
    int fScore;
  };
  // The buffers of one decoding, which a caller that tags again and again
  // keeps to save allocating them each time.
  struct Work {
    std::vector<Candidate> fCandidates;
    std::vector<size_t> fStart, fBackStart, fPath;
    std::vector<int> fDelta, fNext;
    std::vector<unsigned char> fBack;
  };

  // The most likely tags of a run of words, one per word; atSentenceStart
  // tells whether the run begins a sentence (otherwise the first words are
  // scored without a left context). An invalid tagger gives kNoTag.
  void TagWords(const Word* words, size_t count, bool atSentenceStart, unsigned char* tags) const;
  void TagWords(const Word* words, size_t count, bool atSentenceStart, unsigned char* tags, Work& work) const;

  // The lexicon's tags of a word (lower-cased) with their scores; false
  // when it is not listed.
  bool LookupWord(const char* text, size_t length, std::vector<std::pair<unsigned char, int>>& out) const;

private:
  bool Read();
  bool ReadTags(uint32_t at);
  bool ReadWords();
  bool Fail(const std::string& reason);
  enum { kPrefetchWords = 16 };
  void Prefetch(const Word* words, size_t count) const;
  // Appends the word's tags with their emission scores.
  void AppendCandidates(const Word& word, std::vector<Candidate>& out) const;
  // After a listed word's tags (from first on): the proper noun for a
  // capitalised word, and the verb classes its readings allow but the
  // lexicon lacks, scored as words the lexicon lacks (from unknown).
  void AppendUnlisted(const Word& word, size_t unknown, size_t first, std::vector<Candidate>& out) const;
  // Appends the lexicon's tags of a word (only noun tags with nounOnly);
  // false when it appended none.
  bool AppendListed(const char* text, size_t length, bool nounOnly, std::vector<Candidate>& out) const;
  // The offset of the word's record in the record area, or -1.
  long FindWord(const std::string& lower) const;
  // Whether the record at an offset of the record area is whole.
  bool RecordFits(uint32_t record) const;
  // Defined here so that the decoding loops inline them (a function of a
  // shared library is otherwise called through its symbol).
  int Trigram(unsigned t1, unsigned t2, unsigned t3) const {
    const size_t n = fTags.size();
    return fFile->S16(fTrigram + 2 * ((t1 * n + t2) * n + t3));
  }
  int Bigram(unsigned t1, unsigned t2) const { return fFile->S16(fBigram + 2 * (t1 * fTags.size() + t2)); }
  int Unigram(unsigned t) const { return fFile->S16(fUnigram + 2 * t); }

  std::unique_ptr<SLModelFile> fFile;
  bool fValid = false;
  std::string fError;
  std::vector<Tag> fTags;
  unsigned char fStart1 = 0, fStart2 = 0, fPunctTag = 0, fNumberTag = 0, fProperTag = 0;
  unsigned fThirdPersonTag = kNoTag;  // none when the model lacks it
  int fUnlistedVerbPenalty = 0;       // in the file's score units
  // Offsets of the sections in the file.
  uint32_t fTrigram = 0, fBigram = 0, fUnigram = 0, fUnknown = 0, fSlots = 0, fRecords = 0;
  uint32_t fWordCount = 0, fSlotCount = 0, fRecordSize = 0;
};
