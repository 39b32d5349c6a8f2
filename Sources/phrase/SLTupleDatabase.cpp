/*
 * Answers key lookups from a read-only SQLite file, trying the cheapest source first. Open
 * prepares the statements and fills one key filter per table; Lookup then asks the filter, the
 * remembered answers and last SQLite. Abstract rows are walked instead: BeginAbstract binds the
 * key and NextAbstract steps until it returns false. Both kinds of query reuse their prepared
 * statement, so an object runs one abstract walk at a time.
 */
#include "SLTupleDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <vector>

namespace {

const char kTuplesQuery[] = "SELECT flags FROM tuples WHERE words = ?;";
const char kAbstractQuery[] = "SELECT flags,constraints FROM gtuples WHERE words = ?;";
const char kTuplesKeys[] = "SELECT words FROM tuples;";
const char kAbstractKeys[] = "SELECT words FROM gtuples;";
const char kStoredFilter[] = "SELECT format, leads FROM tuplefilter WHERE name = ?;";

// Column numbers of the queries' results.
enum { kFlagsColumn = 0, kConstraintsColumn = 1, kWordsColumn = 0, kFormatColumn = 0, kLeadsColumn = 1 };

// The database as an SQLite URI with every character that could mean
// something there escaped. A resource file is never changed while it is
// read, so SQLite may skip its locks.
std::string ImmutableURI(const std::string& path) {
  static const char sHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (char byte : path) {
    const unsigned char c = (unsigned char)byte;
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += (char)c;
    } else {
      // A '?' (0x3F) becomes %3F; left bare it would end the path and start the URI's parameters.
      uri += '%';
      uri += sHex[c >> 4];
      uri += sHex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

sqlite3_stmt* Prepare(sqlite3* connection, const char* query) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection, query, -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return nullptr;
  }
  return statement;
}

// Binds the key as the statement's only parameter (a copy when the rows are
// read over several calls).
bool BindKey(sqlite3_stmt* statement, std::string_view key, bool copy) {
  // SQLite refuses to bind to a statement that is still in the middle of its rows, such as an
  // abstract walk given up early.
  sqlite3_reset(statement);
  return sqlite3_bind_text(statement, 1, key.data(), (int)key.size(), copy ? SQLITE_TRANSIENT : SQLITE_STATIC) ==
         SQLITE_OK;
}

}  // namespace

SLTupleDatabase::~SLTupleDatabase() { Close(); }

void SLTupleDatabase::Close() {
  // Statements go before the connection, since sqlite3_close refuses to close while any are left.
  // Null pointers are harmless here, so Close may run on a half-opened or already closed object.
  sqlite3_finalize(fTuples);
  sqlite3_finalize(fAbstract);
  sqlite3_close(fConnection);
  fTuples = fAbstract = nullptr;
  fConnection = nullptr;
  fAbstractRunning = false;
  fRemembered.clear();
}

bool SLTupleDatabase::Fail(const char* what) {
  fError = what;
  // The message text belongs to the connection, so it is copied before Close.
  if (fConnection) fError += std::string(": ") + sqlite3_errmsg(fConnection);
  Close();
  return false;
}

bool SLTupleDatabase::Open(const std::string& path) {
  Close();
  fError.clear();
  // One stage serves one thread; its connection needs no lock of its own.
  if (sqlite3_open_v2(ImmutableURI(path).c_str(), &fConnection,
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
    return Fail("cannot open");
  fTuples = Prepare(fConnection, kTuplesQuery);
  if (!fTuples) return Fail("no table tuples(words, flags)");
  // A file without gtuples still opens: the statement stays null and BeginAbstract then returns
  // false.
  fAbstract = Prepare(fConnection, kAbstractQuery);
  FillFilter("tuples", kTuplesKeys, fTuplesFilter);
  if (fAbstract) FillFilter("gtuples", kAbstractKeys, fAbstractFilter);
  return true;
}

bool SLTupleDatabase::ReadStoredFilter(const char* table, SLTupleKeyFilter& filter) {
  sqlite3_stmt* stored = Prepare(fConnection, kStoredFilter);
  bool read = false;
  if (stored && sqlite3_bind_text(stored, 1, table, -1, SQLITE_STATIC) == SQLITE_OK &&
      sqlite3_step(stored) == SQLITE_ROW && sqlite3_column_int64(stored, kFormatColumn) == SLTupleKeyFilter::kFormat) {
    const void* leads = sqlite3_column_blob(stored, kLeadsColumn);
    // The blob belongs to the statement's current row, so the filter takes it before the finalize
    // below.
    read = filter.SetBytes((const unsigned char*)leads, (unsigned long)sqlite3_column_bytes(stored, kLeadsColumn));
  }
  sqlite3_finalize(stored);
  return read;
}

void SLTupleDatabase::FillFilter(const char* table, const char* query, SLTupleKeyFilter& filter) {
  if (ReadStoredFilter(table, filter)) return;
  filter.PassEverything();
  sqlite3_stmt* keys = Prepare(fConnection, query);
  if (!keys) return;
  // All keys are collected first because Begin needs their number before the first Add.
  std::vector<std::string> all;
  int status;
  while ((status = sqlite3_step(keys)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(keys, kWordsColumn);
    if (text) all.emplace_back((const char*)text, (size_t)sqlite3_column_bytes(keys, kWordsColumn));
  }
  sqlite3_finalize(keys);
  if (status != SQLITE_DONE) return;  // a table that cannot be read to its end filters nothing
  filter.Begin(all.size());
  for (const std::string& key : all) filter.Add(key);
}

// Gives 0 for an absent key, for a failed query and for a row whose flags are 0; callers cannot
// tell these apart.
long long SLTupleDatabase::Lookup(std::string_view key) {
  if (!fTuples || !fTuplesFilter.MayHold(key)) return 0;
  fKey.assign(key);
  auto remembered = fRemembered.find(fKey);
  if (remembered != fRemembered.end()) return remembered->second;
  // No copy is needed: the only step happens before this call returns, and the next call binds
  // afresh before it steps.
  if (!BindKey(fTuples, key, false)) return 0;
  const int status = sqlite3_step(fTuples);
  const long long flags = status == SQLITE_ROW ? sqlite3_column_int64(fTuples, kFlagsColumn) : 0;
  sqlite3_reset(fTuples);
  // Only answers SQLite gave in full are kept; an error may pass.
  if (status == SQLITE_ROW || status == SQLITE_DONE) {
    // Absent keys are remembered too, as 0. A full memory is emptied at once, which bounds its
    // size without tracking age.
    if (fRemembered.size() >= kRememberedKeys) fRemembered.clear();
    fRemembered.emplace(fKey, flags);
  }
  return flags;
}

bool SLTupleDatabase::BeginAbstract(std::string_view key) {
  // The key is copied because the caller's text may be gone when NextAbstract steps.
  fAbstractRunning = fAbstract && fAbstractFilter.MayHold(key) && BindKey(fAbstract, key, true);
  return fAbstractRunning;
}

// The constraints point into SQLite's row and hold only until the next call, or until
// BeginAbstract or Close. A NULL or empty blob gives a null pointer and size 0, which
// SLTupleConstraintsMatch accepts as a match. An error ends the walk just as the last row does.
bool SLTupleDatabase::NextAbstract(long long* flags, const unsigned char** constraints, unsigned long* size) {
  if (!fAbstractRunning) return false;
  if (sqlite3_step(fAbstract) != SQLITE_ROW) {
    sqlite3_reset(fAbstract);
    fAbstractRunning = false;
    return false;
  }
  *flags = sqlite3_column_int64(fAbstract, kFlagsColumn);
  *constraints = (const unsigned char*)sqlite3_column_blob(fAbstract, kConstraintsColumn);
  *size = (unsigned long)sqlite3_column_bytes(fAbstract, kConstraintsColumn);
  return true;
}
