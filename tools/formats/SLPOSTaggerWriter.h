// Writes part-of-speech tagger models (resource "POSTagger", read by
// SLPOSTagger, whose header describes the layout). Probabilities are given
// as natural logarithms and stored times the scale, rounded, within the
// range of 16 bits.
//
//     SLPOSTaggerModel model;
//     model.fTags = {{"nn", kNounMask, 0, 0, true}, {"punc", kPunctMask, 0, 0, false}};
//     model.fTrigram.assign(8, -0.7);  model.fBigram.assign(4, -0.7);  ...
//     model.fWords["dog"] = {{0, -3.2}};
//     if (!SLWritePOSTaggerFile(model, path, error)) ...
//
// The writer checks: 1 to 64 tags with names of at most 8 bytes, special
// tags that exist, tables of the sizes the tag count asks for, words
// without NUL bytes in lower case and emissions of existing tags.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SLPOSTagger.h"

struct SLPOSTaggerModel {
  std::vector<SLPOSTagger::Tag> fTags;
  unsigned fStart1 = 0, fStart2 = 0;  // the tags taken to stand before a sentence
  unsigned fPunctTag = 0, fNumberTag = 0, fProperTag = 0;
  unsigned fScale = 1000;
  std::vector<double> fTrigram;       // T x T x T: log P(t3 | t1 t2) at (t1 T + t2) T + t3
  std::vector<double> fBigram;        // T x T: log P(t2 | t1)
  std::vector<double> fUnigram;       // T: log P(t)
  std::vector<double> fUnknownLower;  // T: log P(unknown word | t), lower case
  std::vector<double> fUnknownCapital;
  // Lower-case word -> (tag, log P(word | tag)) in the order to store.
  std::map<std::string, std::vector<std::pair<unsigned, double>>> fWords;
};

bool SLWritePOSTagger(const SLPOSTaggerModel& model, std::vector<unsigned char>& out, std::string& error);
bool SLWritePOSTaggerFile(const SLPOSTaggerModel& model, const std::string& path, std::string& error);
