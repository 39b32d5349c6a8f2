// Translation of a pronunciation written in another notation (IPA, a
// dictionary respelling) into phoneme codes (SLPhonEng), and scoring of how
// well a pronunciation matches a phoneme string.
//
// A translator is a weighted rewriting of byte sequences: each rule rewrites
// up to four source bytes into up to four target codes with a weight. Map
// finds the best-scored way of rewriting a whole input, dropping bytes that
// no rule takes at a cost; the two Match forms score a source sequence (or
// each reading of a token) against a given code string with the same rules.
//
//   SLPhonTranslator* ipa = SLPhonTranslator::Create(sSLIPAMapEngRules,
//                                                    kSLPhonTranslatorEngByteCount,
//                                                    sSLIPAMapEngIndex);
//   unsigned char codes[2 * 7];
//   unsigned long n = ipa->Map(7, "h\xc9\x9blo\xca\x8a", sizeof codes, codes);
//   delete ipa;
#pragma once

class SLToken;

class SLPhonTranslator {
public:
  // One rule of a table, 16 bytes. Empty places of the source and the target
  // hold kEmpty.
  struct Rule {
    unsigned char fSource[4];  // bytes of the notation
    unsigned char fTarget[4];  // SLPhonEng codes
    float fWeight;
    unsigned int fReserved;  // 0
  };
  enum { kEmpty = 255, kMaxSource = 4, kMaxTarget = 4 };

  // A translator over a rule table sorted by first source byte, and its
  // index of count + 1 entries: the rules whose source starts with byte b
  // are rows index[b] to index[b + 1] - 1; bytes at or above count have no
  // rules. The table and index are not copied and must outlive the
  // translator. Owned by the caller.
  static SLPhonTranslator* Create(Rule const* rules, unsigned long count, short const* index);

  virtual ~SLPhonTranslator();

  // Scores source bytes a against codes b: the best product of rule weights
  // over the ways of rewriting all of a into exactly b. When there is none
  // the result is 0 and *consumedA / *consumedB (either may be null) say how
  // far the furthest attempt got.
  virtual float Match(unsigned long lengthA, void const* a, unsigned long lengthB, void const* b,
                      unsigned long* consumedA, unsigned long* consumedB) = 0;

  // The same for every reading of the token at once, each reading's phoneme
  // bytes taking the place of a. scores (one float per reading, supplied by
  // the caller) gets each reading's score; *best the best reading, whose
  // score is returned. Without a complete match: 0, and the best partial
  // attempt sets *best, *consumedA and *consumedB.
  virtual float Match(SLToken* token, unsigned long lengthB, void const* b, unsigned long* best, float* scores,
                      unsigned long* consumedA, unsigned long* consumedB) = 0;

  // Rewrites the input into codes; writes at most capacity of them and
  // returns the number written.
  virtual unsigned long Map(unsigned long length, void const* input, unsigned long capacity, void* output) = 0;
};
