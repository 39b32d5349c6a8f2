// The tuple database: one read-only SQLite connection with the two keyed
// queries of the tuple stage, and a filter of the keys' beginnings so that
// keys that cannot match never reach SQLite.
//
// Schema: tuples(words TEXT, flags INTEGER) holds the fixed expressions,
// gtuples(words TEXT, flags INTEGER, constraints BLOB) the abstract ones
// (keys with "*" wildcards, several rows per key); tuplefilter(name,
// format, leads) may hold each table's key filter (SLTupleKeyFilter). Keys
// are only ever bound as parameters, never written into SQL.
#pragma once

#include <string>
#include <unordered_map>
#include <string_view>

#include "SLTupleKeyFilter.h"

struct sqlite3;
struct sqlite3_stmt;

class SLTupleDatabase {
public:
  SLTupleDatabase() = default;
  SLTupleDatabase(SLTupleDatabase const&) = delete;
  SLTupleDatabase& operator=(SLTupleDatabase const&) = delete;
  ~SLTupleDatabase();

  // Opens the file read-only and prepares the queries. False, with the
  // reason in Error(), when the file cannot be opened, is not a database or
  // has no usable table tuples; a missing or unusable gtuples table only
  // leaves the abstract query out.
  bool Open(const std::string& path);
  bool IsOpen() const { return fTuples != nullptr; }
  bool HasAbstract() const { return fAbstract != nullptr; }
  const std::string& Error() const { return fError; }

  // Whether a key whose lead (first two elements) hashes to this state, as
  // SLTupleKeyFilter hashes it piece by piece, may be in the table.
  bool MayHoldLead(bool abstract, unsigned long long state) const {
    return (abstract ? fAbstractFilter : fTuplesFilter).MayHoldLead(state);
  }

  // The flags of the fixed expression key, 0 when there is none.
  long long Lookup(std::string_view key);

  // The rows of gtuples for key, one by one: BeginAbstract, then NextAbstract
  // until it answers false. The constraint bytes stay valid until the next
  // call.
  bool BeginAbstract(std::string_view key);
  bool NextAbstract(long long* flags, const unsigned char** constraints, unsigned long* size);

private:
  void Close();
  bool Fail(const char* what);
  // Loads the filter of a table as the compiler stored it, or else makes it
  // from every key (query); a table that cannot be read to its end lets
  // every key through.
  void FillFilter(const char* table, const char* query, SLTupleKeyFilter& filter);
  bool ReadStoredFilter(const char* table, SLTupleKeyFilter& filter);

  sqlite3* fConnection = nullptr;
  sqlite3_stmt* fTuples = nullptr;    // SELECT flags FROM tuples WHERE words = ?;
  sqlite3_stmt* fAbstract = nullptr;  // SELECT flags,constraints FROM gtuples WHERE words = ?;
  bool fAbstractRunning = false;
  SLTupleKeyFilter fTuplesFilter;
  SLTupleKeyFilter fAbstractFilter;
  // Answers of fixed keys asked before: common beginnings (IN_THE, TO_THE)
  // come back all the time. Emptied when it holds kRememberedKeys keys.
  static constexpr size_t kRememberedKeys = 4096;
  std::unordered_map<std::string, long long> fRemembered;
  std::string fKey;  // scratch
  std::string fError;
};
