// The language-neutral tuple stage: the search for the longest, best-scored
// expression of the database at the front of the look-ahead, and the
// hand-out of tokens. What the flags of a found expression do is left to
// the hooks, which SLTuplesEng fills in; the neutral ones do nothing.
//
// Keys join elements with "_": a word's text in UTF-8 as the token spells
// it, the wildcard "*" (abstract keys, in gtuples), or a context word: "."
// (start of text, sentence end, paragraph, inserted text, end of input),
// "," (other punctuation), ":" (colon, em dash) or "". A key may begin with
// the context word of the token before the expression.
//
// Flags: bit 0 no phrase break inside; bit 1 the key begins longer keys
// (flags exactly 2: only a beginning); bits 2-3 ToBI commands after the
// expression; bits 4-6 the expression's part of speech; then 7 bits per
// element (0 to 7): 4 element flags and 3 bits of forced part of speech.
#pragma once

#include <string>
#include <vector>

#include "ObBase.h"
#include "SLLexerBuffer.h"
#include "SLTupleDatabase.h"
#include "SLTuples.h"

// One partial key under extension.
struct SLTupleHypothesis {
  bool fAbstract;  // the key holds a wildcard
  int fScore;
  std::string fWords;
};

class SLTuplesImpl : public SLTuples, public SLLexerBuffer {
public:
  // Bits of the global flags.
  enum GlobalFlag : unsigned int {
    kNoBreak = 1,      // members after the first get the boundary Prohibited
    kGoesOn = 2,       // the key begins longer keys
    kToBIAfter = 4,    // one ToBI command after the expression
    kToBIPairAfter = 8 // two ToBI commands after it (when bit 2 is clear)
  };
  // Element flags.
  enum ElementFlag : unsigned int {
    kDeaccent = 1,     // emphasis !emph-
    kAltPron = 2,      // WantAltPron
    kCitFunc = 4,      // WantCitFunc
    kToBIBefore = 8    // a ToBI command before the member
  };
  static constexpr long long kOnlyABeginning = 2;  // a row that is no expression of its own
  static constexpr unsigned char kNoPOS = 255;
  static constexpr unsigned int kNoForcing = 0x7FFFFFFF;

  // The stage over source (owned), with the database found as the resource
  // `name` of the library's bundle. Nothing is opened yet.
  SLTuplesImpl(SLLexer* source, ObString name);
  ~SLTuplesImpl() override;

  SLToken* NextToken() override;
  unsigned int LexerBehavior() override;
  void SetLexerBehavior(unsigned int behavior) override;
  void SetDelim(unsigned short const* delim) override;
  unsigned short const* Delim() override;
  void SetErrorHandler(SLLexerErrorHandler handler) override;

  bool HasTuple(char const* word, ...) override;

  // Hooks that give the flags their meaning.
  virtual void ParseGlobalFlags(long long flags, unsigned int& global, unsigned char& pos);
  virtual void ParseElementFlags(unsigned long element, long long flags, unsigned int& elementFlags,
                                 unsigned int& forcePOS);
  virtual void HandleGlobalFlags(unsigned long& count, unsigned int global);
  virtual void HandleElementFlags(unsigned long& index, unsigned long& count, SLToken* token,
                                  unsigned int elementFlags);
  virtual bool HandleAgglomerates(unsigned long count);

  // Opens the database at the first call; true when it serves lookups.
  bool HasTupleDB();
  // The flags of a fixed expression, 0 when none (or no database).
  long long TupleLookup(char const* key);
  // The flags of the next row of gtuples for key whose constraints the
  // tokens at the front of the buffer meet; null continues with the key of
  // the last call. 0 when the rows are used up.
  long long AbstractTupleLookup(char const* key);
  // The context word a token stands for: ".", ",", ":" or "".
  static const char* TokenContext(SLToken* token);
  // A ToBI prosody command token of the kind, with the value.
  static SLToken* ToBIToken(unsigned int kind, unsigned int value);

  ObURL fURL;                        // owned until the database is opened or fails
  SLTupleDatabase fDatabase;
  unsigned long fPending = 0;        // tokens at the front already decided
  std::string fPreviousContext = ".";

protected:
  // Inserts ToBIToken(kind, value) before look-ahead index `index`, with an
  // empty range where the token before it ended.
  void InsertToBI(unsigned long index, unsigned int kind, unsigned int value);

private:
  struct Expression {
    long long fFlags = 0;
    unsigned long fLength = 0;  // elements matched in the buffer
    bool fEndsAtEnd = false;    // its last element is the end of input
    int fScore = -1;
  };
  struct Alternative {
    const char* fText;
    unsigned long fLength;
    bool fWildcard;
  };

  // The expression found at the front of the buffer, if any.
  Expression Search();
  bool MayBeginHere();
  unsigned Alternatives(SLToken* token, Alternative out[2]);
  // lead: the filter's hash of the hypothesis's key and "_" when it has one
  // element, else 0.
  void Extend(SLTupleHypothesis const& hypothesis, unsigned long long lead, Alternative const& alternative,
              unsigned long index, bool atEnd, Expression& best);
  void Apply(Expression const& expression);
  // Tokens joined by the boundary Agglomerated that the hook accepts as one
  // group, else 1.
  unsigned long AgglomeratedRun();
  SLToken* HandOut();
  static void PreferRegularReading(SLToken* token);

  std::vector<SLTupleHypothesis> fHypotheses, fExtended;  // scratch of the search
  const SLToken* fWordToken = nullptr;                    // the token whose text fWord holds
  std::string fWord;                                      // its UTF-8 text
  bool fWordUsable = false;                               // fWord can be a key's element
  std::string fKey;                                       // scratch: the key being looked up
};
