// The rows of the tuple database, gathered from several sources in order of
// precedence: a key that an earlier source gave keeps that source's row.
// Particle rows are spread over the verb's listed forms, excluded keys are
// dropped from the sources after them, and every beginning of a longer key
// becomes a row that lets the search go on.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SLTupleRow.h"
#include "SLTuplesWriter.h"

class SLTupleSet {
public:
  using WordPOS = std::function<unsigned int(const std::string&)>;

  // pos: the parts of speech the dictionary lists a word with (0: not
  // listed); irregular: irregular verb forms by base.
  SLTupleSet(WordPOS pos, std::map<std::string, std::vector<std::string>> irregular)
      : fPOS(std::move(pos)), fIrregular(std::move(irregular)) {}

  // Adds the rows of one source after those already added.
  void Add(const std::vector<SLTupleRow>& rows);

  // The fixed and abstract rows, beginnings included, into the writer.
  void Fill(SLTuplesWriter& writer) const;

  // Rows per kind, for the build's summary.
  std::map<SLTupleKind, size_t> Counts() const;

private:
  void AddOne(const SLTupleRow& row);

  WordPOS fPOS;
  std::map<std::string, std::vector<std::string>> fIrregular;
  std::map<std::string, SLTupleRow> fFixed;  // by key
  std::vector<SLTupleRow> fAbstract;         // in the order given
  std::set<std::string> fExcluded;
};
