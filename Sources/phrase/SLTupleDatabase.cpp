#include "SLTupleDatabase.h"

#include <sqlite3.h>

namespace {

const char kTuplesQuery[] = "SELECT flags FROM tuples WHERE words = ?;";
const char kAbstractQuery[] = "SELECT flags,constraints FROM gtuples WHERE words = ?;";
const char kTuplesKeys[] = "SELECT words FROM tuples;";
const char kAbstractKeys[] = "SELECT words FROM gtuples;";

// Column numbers of the queries' results.
enum { kFlagsColumn = 0, kConstraintsColumn = 1, kWordsColumn = 0 };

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
  sqlite3_reset(statement);
  return sqlite3_bind_text(statement, 1, key.data(), (int)key.size(), copy ? SQLITE_TRANSIENT : SQLITE_STATIC) ==
         SQLITE_OK;
}

}  // namespace

SLTupleDatabase::~SLTupleDatabase() { Close(); }

void SLTupleDatabase::Close() {
  sqlite3_finalize(fTuples);
  sqlite3_finalize(fAbstract);
  sqlite3_close(fConnection);
  fTuples = fAbstract = nullptr;
  fConnection = nullptr;
  fAbstractRunning = false;
}

bool SLTupleDatabase::Fail(const char* what) {
  fError = what;
  if (fConnection) fError += std::string(": ") + sqlite3_errmsg(fConnection);
  Close();
  return false;
}

bool SLTupleDatabase::Open(const std::string& path) {
  Close();
  fError.clear();
  // A name starting "file:" would be read as a URI with options of its own.
  const std::string name = path.empty() || path[0] == '/' ? path : "./" + path;
  // One stage serves one thread; its connection needs no lock of its own.
  if (sqlite3_open_v2(name.c_str(), &fConnection, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
    return Fail("cannot open");
  fTuples = Prepare(fConnection, kTuplesQuery);
  if (!fTuples) return Fail("no table tuples(words, flags)");
  fAbstract = Prepare(fConnection, kAbstractQuery);
  FillFilter(kTuplesKeys, fTuplesFilter);
  if (fAbstract) FillFilter(kAbstractKeys, fAbstractFilter);
  return true;
}

void SLTupleDatabase::FillFilter(const char* query, SLTupleKeyFilter& filter) {
  filter.PassEverything();
  sqlite3_stmt* keys = Prepare(fConnection, query);
  if (!keys) return;
  filter.Begin();
  int status;
  while ((status = sqlite3_step(keys)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(keys, kWordsColumn);
    if (text) filter.Add(std::string_view((const char*)text, (size_t)sqlite3_column_bytes(keys, kWordsColumn)));
  }
  sqlite3_finalize(keys);
  if (status == SQLITE_DONE) filter.Seal();
  else filter.PassEverything();
}

long long SLTupleDatabase::Lookup(std::string_view key) {
  if (!fTuples || !fTuplesFilter.MayHold(key) || !BindKey(fTuples, key, false)) return 0;
  const long long flags = sqlite3_step(fTuples) == SQLITE_ROW ? sqlite3_column_int64(fTuples, kFlagsColumn) : 0;
  sqlite3_reset(fTuples);
  return flags;
}

bool SLTupleDatabase::BeginAbstract(std::string_view key) {
  fAbstractRunning = fAbstract && fAbstractFilter.MayHold(key) && BindKey(fAbstract, key, true);
  return fAbstractRunning;
}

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
