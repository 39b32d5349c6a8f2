/*
 * Joins an expression's words into its database key and gives a new row the flags its kind starts
 * with. SLMakeTupleRow sets the words first, because the size of the per-word vectors depends on
 * whether a context word leads them.
 */
#include "SLTupleRow.h"

#include "SLTuplesEng.h"

std::string SLTupleRow::Key() const {
  std::string key;
  for (size_t i = 0; i < fWords.size(); ++i) {
    if (i > 0) key += '_';
    key += fWords[i];
  }
  return key;
}

bool SLTupleRow::IsAbstract() const {
  for (const std::string& w : fWords)
    if (w == "*") return true;
  return false;
}

bool SLTupleRow::LeadingContext() const { return !fWords.empty() && SLIsTupleContextWord(fWords.front()); }

bool SLIsTupleContextWord(const std::string& word) { return word == "." || word == "," || word == ":"; }

SLTupleRow SLMakeTupleRow(SLTupleKind kind, const std::vector<std::string>& words, const std::string& origin) {
  SLTupleRow row;
  row.fKind = kind;
  row.fWords = words;
  row.fOrigin = origin;
  // For ". A B" the key is "._A_B" but covered is 2, so fElements[0] belongs to A, not to the full
  // stop.
  const size_t covered = words.size() - (row.LeadingContext() ? 1 : 0);
  row.fElements.resize(covered);
  row.fConstraints.resize(kind == SLTupleKind::kPattern ? covered : 0);
  row.fGlobal = SLTuplesImpl::kNoBreak;
  switch (kind) {
    case SLTupleKind::kCompound:
      row.fPOS = SLTuplesEng::kTupleNoun;
      for (size_t i = 0; i < covered; ++i) {
        row.fElements[i].fForce = SLTuplesEng::kForceNoun;
        // The first word keeps its accent; an "accent" attribute can later clear this flag on
        // another.
        if (i > 0) row.fElements[i].fFlags |= SLTuplesImpl::kDeaccent;
      }
      break;
    case SLTupleKind::kCollocation:
    case SLTupleKind::kName:
    case SLTupleKind::kAbbreviation:
    case SLTupleKind::kPattern:
      row.fPOS = SLTuplesEng::kTupleNoun;
      break;
    case SLTupleKind::kParticle:
      row.fPOS = SLTuplesEng::kTupleVerb;
      break;
    case SLTupleKind::kPhrase:
    case SLTupleKind::kExclude:
      row.fPOS = SLTuplesEng::kTupleNoPOS;
      break;
  }
  return row;
}
