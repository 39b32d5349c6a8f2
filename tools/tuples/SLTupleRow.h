// One expression of the tuple database as the resource build gathers it:
// its words, what kind of expression it is, and the flags (and, for an
// abstract expression, the constraints) that its kind and its attributes
// give. Rows come from the curated lists in data/tuples/ and from WordNet.
#pragma once

#include <string>
#include <vector>

#include "SLTuplesWriter.h"

enum class SLTupleKind {
  kCompound,      // first-element stress: later words de-accented, all forced to Noun
  kCollocation,   // a fixed noun phrase stressed as usual: grouped only
  kName,          // a place, person or organisation: grouped, Noun
  kParticle,      // a verb and its particle, with the verb's inflections: grouped, Verb
  kPhrase,        // a function phrase or adverbial: grouped, part of speech as given
  kAbbreviation,  // an abbreviation and the word after it, also asked by the period test
  kPattern,       // an abstract expression (gtuples), with constraints per element
  kExclude        // not a row: keeps the key out of what the open data gives
};

struct SLTupleRow {
  SLTupleKind fKind = SLTupleKind::kCollocation;
  std::vector<std::string> fWords;  // the key's elements, context words included
  unsigned int fGlobal = 0;         // SLTuplesImpl::GlobalFlag bits
  unsigned int fPOS = 0;            // SLTuplesEng::TuplePOS
  // Per word the expression covers (a leading context word covers none).
  std::vector<SLTupleElementSpec> fElements;
  std::vector<SLTupleConstraintSpec> fConstraints;
  std::string fOrigin;  // "data/tuples/names.txt:12" or "WordNet"

  std::string Key() const;      // the words joined with "_"
  bool IsAbstract() const;      // a word is the wildcard "*"
  bool LeadingContext() const;  // the first word is a context word
  long long Flags() const { return SLTupleFlags(fGlobal, fPOS, fElements); }
};

// A row of the kind over the words, with the kind's default flags.
SLTupleRow SLMakeTupleRow(SLTupleKind kind, const std::vector<std::string>& words, const std::string& origin);

// Context words stand for punctuation around an expression.
bool SLIsTupleContextWord(const std::string& word);
