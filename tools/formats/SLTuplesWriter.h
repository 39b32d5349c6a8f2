// Writes a tuple database (resource "TuplesEng", read by the tuple stage):
// an SQLite file with the tables
//   tuples(words TEXT PRIMARY KEY, flags INTEGER NOT NULL)     fixed expressions
//   gtuples(words TEXT NOT NULL, flags INTEGER NOT NULL, constraints BLOB)
//                                                              abstract ones, indexed on words
//   tuplefilter(name TEXT PRIMARY KEY, format INTEGER, leads BLOB)
//                                                              each table's key filter (SLTupleKeyFilter)
// The same rows give the same bytes: a fixed page size, rows inserted in
// key order (rows of one abstract key in the order they were added, which
// is the order the stage tries them), nothing that records a time.
#pragma once

#include <map>
#include <string>
#include <vector>

// What one element of an expression asks of its token (see SLTuplesImpl):
// element flags (SLTuplesImpl::ElementFlag) and a row of sForcePOS.
struct SLTupleElementSpec {
  unsigned int fFlags = 0;
  unsigned int fForce = 0;  // SLTuplesEng::ForcePOS
};

// The constraints of one element of an abstract expression.
struct SLTupleConstraintSpec {
  unsigned int fRequiredPOS = 0;   // the token must share this mask (0: any)
  unsigned int fForbiddenPOS = 0;  // and must not share this one
  std::vector<unsigned short> fRequiredTags, fForbiddenTags;
};

// The flag word: global bits (SLTuplesImpl::GlobalFlag), the expression's
// part of speech (SLTuplesEng::TuplePOS) and what each element asks (at
// most 8).
long long SLTupleFlags(unsigned int global, unsigned int pos, const std::vector<SLTupleElementSpec>& elements);
// The constraints blob: one record per element, from the first, up to the
// last element that asks something.
std::vector<unsigned char> SLTupleConstraintBytes(const std::vector<SLTupleConstraintSpec>& elements);

class SLTuplesWriter {
public:
  // A fixed expression. A key given twice keeps the flags given last.
  void Add(const std::string& key, long long flags);
  // A row of an abstract expression (a key holding "*").
  void AddAbstract(const std::string& key, long long flags, const std::vector<unsigned char>& constraints);

  // The file's bytes; false with the reason in Error() when SQLite fails.
  bool Write(std::vector<unsigned char>& out);
  bool WriteFile(const std::string& path);
  const std::string& Error() const { return fError; }

  size_t Count() const { return fTuples.size(); }
  size_t AbstractCount() const { return fAbstract.size(); }

private:
  struct AbstractRow {
    std::string fKey;
    long long fFlags;
    std::vector<unsigned char> fConstraints;
  };

  std::map<std::string, long long> fTuples;  // sorted by key bytes
  std::vector<AbstractRow> fAbstract;         // in the order added
  std::string fError;
};
