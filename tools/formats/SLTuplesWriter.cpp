/*
 * Packs expression flags and constraints into their stored forms and writes the collected rows as
 * an SQLite database. SLTupleFlags and SLTupleConstraintBytes build the values a caller hands to
 * Add and AddAbstract, which only collect them. Write then builds the database in memory inside
 * one transaction, inserts both kinds of rows in key order, stores a key filter for each of the
 * two tables, commits and copies out the serialised image. WriteFile puts that image on disk
 * through a scratch file.
 */
#include "SLTuplesWriter.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

#include "SLTupleConstraints.h"
#include "SLTupleKeyFilter.h"
#include "SLTuplesEng.h"

namespace {

// The page size comes first because SQLite fixes it once the database has content. gtuples has a
// plain index and no primary key, since one abstract key may own several rows.
const char kSchema[] =
    "PRAGMA page_size = 4096;"
    "CREATE TABLE tuples (words TEXT PRIMARY KEY, flags INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE gtuples (words TEXT NOT NULL, flags INTEGER NOT NULL, constraints BLOB);"
    "CREATE INDEX gtuples_words ON gtuples (words);"
    "CREATE TABLE tuplefilter (name TEXT PRIMARY KEY, format INTEGER NOT NULL, leads BLOB NOT NULL) WITHOUT ROWID;";
const char kInsertTuple[] = "INSERT INTO tuples (words, flags) VALUES (?, ?);";
const char kInsertAbstract[] = "INSERT INTO gtuples (words, flags, constraints) VALUES (?, ?, ?);";
const char kInsertFilter[] = "INSERT INTO tuplefilter (name, format, leads) VALUES (?, ?, ?);";

const unsigned int kNumberBits = 7;
const unsigned int kMaxTagsPerGroup = kSLTupleTagCount;

// Writes seven bits a byte, most significant group first, with the "more" mark on each byte but
// the last: 300 is 2 * 128 + 44, so it becomes 2 with the mark, then 44. Zero still takes one
// byte. Five groups cover 35 bits, enough for the 32-bit masks and 16-bit tags passed here.
void AppendNumber(std::vector<unsigned char>& out, unsigned long value) {
  unsigned char groups[5];
  int n = 0;
  do {
    groups[n++] = (unsigned char)(value & kSLTupleNumberDigits);
    value >>= kNumberBits;
  } while (value && n < 5);
  while (n-- > 0) out.push_back((unsigned char)(groups[n] | (n > 0 ? kSLTupleNumberMore : 0)));
}

// A list longer than one group can count is split into several. An empty list writes nothing, and
// a group's count is at least 1, so its first byte cannot be mistaken for the 0 that ends a
// record.
void AppendTagGroups(std::vector<unsigned char>& out, const std::vector<unsigned short>& tags, bool forbidden) {
  for (size_t at = 0; at < tags.size(); at += kMaxTagsPerGroup) {
    const size_t count = std::min(tags.size() - at, (size_t)kMaxTagsPerGroup);
    out.push_back((unsigned char)(count | (forbidden ? kSLTupleTagsForbidden : 0)));
    for (size_t i = 0; i < count; ++i) AppendNumber(out, tags[at + i]);
  }
}

// Runs a statement to its end; false leaves SQLite's message in error.
bool Run(sqlite3_stmt* statement, sqlite3* db, std::string& error) {
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  if (!done) error = sqlite3_errmsg(db);
  sqlite3_reset(statement);
  return done;
}

// Stores the filter of a table's keys, which the tuple stage loads instead
// of reading every key when it opens the database.
template <typename Keys>
bool StoreFilter(sqlite3* db, const char* table, const Keys& keys, std::string& error) {
  SLTupleKeyFilter filter;
  filter.Begin(keys.size());
  for (const std::string& key : keys) filter.Add(key);
  const std::vector<unsigned char> leads = filter.Bytes();
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(db, kInsertFilter, -1, &insert, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  sqlite3_bind_text(insert, 1, table, -1, SQLITE_STATIC);
  sqlite3_bind_int64(insert, 2, SLTupleKeyFilter::kFormat);
  // An empty vector's data() may be null, and SQLite binds a null pointer as NULL, which the NOT
  // NULL column refuses; the "" gives an empty blob instead.
  sqlite3_bind_blob(insert, 3, leads.empty() ? "" : (const void*)leads.data(), (int)leads.size(), SQLITE_STATIC);
  const bool ok = Run(insert, db, error);
  sqlite3_finalize(insert);
  return ok;
}

}  // namespace

// Global bits sit lowest, then the part of speech, then one field of kElementWidth bits per
// element. Nothing is masked, so each value must fit its field or it runs into the next one.
// Elements past kElements are ignored.
long long SLTupleFlags(unsigned int global, unsigned int pos, const std::vector<SLTupleElementSpec>& elements) {
  unsigned long long flags = global | (unsigned long long)pos << SLTuplesEng::kPOSShift;
  for (size_t i = 0; i < elements.size() && i < SLTuplesEng::kElements; ++i) {
    const unsigned long long element = elements[i].fFlags | elements[i].fForce << SLTuplesEng::kForceShift;
    flags |= element << (SLTuplesEng::kElementShift + SLTuplesEng::kElementWidth * i);
  }
  return (long long)flags;
}

std::vector<unsigned char> SLTupleConstraintBytes(const std::vector<SLTupleConstraintSpec>& elements) {
  // Records end with the last element that asks something: a record asks
  // at least that its token exists, which the end of the input does not.
  size_t count = elements.size();
  auto asksNothing = [](const SLTupleConstraintSpec& e) {
    return !e.fRequiredPOS && !e.fForbiddenPOS && e.fRequiredTags.empty() && e.fForbiddenTags.empty();
  };
  while (count > 0 && asksNothing(elements[count - 1])) --count;
  // Elements are told apart by position, so a blank one before the last asking one still gets a
  // record. With three elements of which only the second requires mask 4, the bytes are 0 0 0,
  // then 4 0 0.
  std::vector<unsigned char> out;
  for (size_t i = 0; i < count; ++i) {
    const SLTupleConstraintSpec& e = elements[i];
    AppendNumber(out, e.fRequiredPOS);
    AppendNumber(out, e.fForbiddenPOS);
    AppendTagGroups(out, e.fRequiredTags, false);
    AppendTagGroups(out, e.fForbiddenTags, true);
    out.push_back(0);
  }
  return out;
}

void SLTuplesWriter::Add(const std::string& key, long long flags) { fTuples[key] = flags; }

void SLTuplesWriter::AddAbstract(const std::string& key, long long flags, const std::vector<unsigned char>& constraints) {
  fAbstract.push_back({key, flags, constraints});
}

bool SLTuplesWriter::Write(std::vector<unsigned char>& out) {
  out.clear();
  fError.clear();
  sqlite3* db = nullptr;
  sqlite3_stmt* tuple = nullptr;
  sqlite3_stmt* abstract = nullptr;
  // The chain stops at the first failure and leaves later statements null, which sqlite3_finalize
  // accepts, so one cleanup path serves success and failure.
  bool ok = sqlite3_open(":memory:", &db) == SQLITE_OK &&
            sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, kInsertTuple, -1, &tuple, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, kInsertAbstract, -1, &abstract, nullptr) == SQLITE_OK;
  if (!ok && db) fError = sqlite3_errmsg(db);
  for (auto it = fTuples.begin(); ok && it != fTuples.end(); ++it) {
    sqlite3_bind_text(tuple, 1, it->first.data(), (int)it->first.size(), SQLITE_STATIC);
    sqlite3_bind_int64(tuple, 2, it->second);
    ok = Run(tuple, db, fError);
  }
  // Rows of one key keep the order they were added in.
  std::vector<const AbstractRow*> rows;
  // Sorting pointers leaves fAbstract in the order added, so a later Write gives the same result.
  for (const AbstractRow& r : fAbstract) rows.push_back(&r);
  std::stable_sort(rows.begin(), rows.end(), [](const AbstractRow* a, const AbstractRow* b) { return a->fKey < b->fKey; });
  for (size_t i = 0; ok && i < rows.size(); ++i) {
    const AbstractRow& r = *rows[i];
    sqlite3_bind_text(abstract, 1, r.fKey.data(), (int)r.fKey.size(), SQLITE_STATIC);
    sqlite3_bind_int64(abstract, 2, r.fFlags);
    // Here an empty blob may be bound as NULL, which this column allows.
    sqlite3_bind_blob(abstract, 3, r.fConstraints.data(), (int)r.fConstraints.size(), SQLITE_STATIC);
    ok = Run(abstract, db, fError);
  }
  // Statements must be finalised before sqlite3_close, which otherwise refuses to close the
  // connection.
  sqlite3_finalize(tuple);
  sqlite3_finalize(abstract);
  if (ok) {
    std::vector<std::string> tupleKeys, abstractKeys;
    for (const auto& entry : fTuples) tupleKeys.push_back(entry.first);
    for (const AbstractRow& r : fAbstract) abstractKeys.push_back(r.fKey);
    ok = StoreFilter(db, "tuples", tupleKeys, fError) && StoreFilter(db, "gtuples", abstractKeys, fError);
  }
  if (ok && sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
    fError = sqlite3_errmsg(db);
    ok = false;
  }
  if (ok) {
    sqlite3_int64 size = 0;
    // With flags 0 SQLite returns a copy from its own allocator, so it is released with
    // sqlite3_free after being copied into out.
    unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0);
    if (bytes) out.assign(bytes, bytes + size);
    else fError = "cannot serialize the database";
    ok = bytes != nullptr;
    sqlite3_free(bytes);
  }
  sqlite3_close(db);
  return ok;
}

bool SLTuplesWriter::WriteFile(const std::string& path) {
  std::vector<unsigned char> bytes;
  if (!Write(bytes)) return false;
  // A pipeline may be reading the old file: the new one replaces it whole.
  const std::string scratch = path + ".new";
  // The scratch file lies beside the target, so the rename stays within one directory. fclose is
  // checked too, because buffered bytes may reach the disk only then. After a failure the scratch
  // file is removed.
  FILE* f = std::fopen(scratch.c_str(), "wb");
  bool written = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (f && std::fclose(f) != 0) written = false;
  if (written && std::rename(scratch.c_str(), path.c_str()) != 0) written = false;
  if (!written) {
    std::remove(scratch.c_str());
    fError = "cannot write " + path;
  }
  return written;
}
