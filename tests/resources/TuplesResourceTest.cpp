// The committed tuple database: the expressions it must hold, what their
// flags say, and that every key is reachable by the search (its beginnings
// go on, its filter lets it through, its words are spelled as tokens are).
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "SLTestEnglishDictionary.h"
#include "SLTupleDatabase.h"
#include "SLTupleKeyFilter.h"
#include "SLTuplesEng.h"
#include "SLTuplesWriter.h"

namespace {


// Reads the tuple database straight through SQLite into an in-memory table, then checks that table
// from three sides. The table is loaded once and shared by the tests, which only read it. One test
// compares chosen rows with flags built by SLTupleFlags, one walks all the keys and checks their
// form, filter and beginnings, and the last opens the same file through SLTupleDatabase and
// compares its answer with the raw row.
struct Table {
  std::map<std::string, long long> fFixed;
  // A multimap, because one abstract key may have several rows; in fFixed a repeated key would
  // keep only its last row.
  std::multimap<std::string, long long> fAbstract;
  std::map<std::string, std::vector<unsigned char>> fFilters;  // by table name
};

// The static is filled on the first call. A database that does not open gives an empty table,
// which the size and emptiness assertions of the tests turn into a failure.
const Table& Shipped() {
  static const Table table = [] {
    Table t;
    sqlite3* db = nullptr;
    const std::string path = SLTestResourcePath("TuplesEng");
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return t;
    // A statement that does not prepare, say for an absent table, adds no rows, so the matching
    // map stays empty.
    auto each = [db](const char* sql, auto&& row) {
      sqlite3_stmt* s = nullptr;
      if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return;
      while (sqlite3_step(s) == SQLITE_ROW) row(s);
      sqlite3_finalize(s);
    };
    // Copies the text, since SQLite's pointer does not outlive the next step or the finalize.
    auto text = [](sqlite3_stmt* s, int c) { return std::string((const char*)sqlite3_column_text(s, c)); };
    each("SELECT words, flags FROM tuples", [&](sqlite3_stmt* s) { t.fFixed[text(s, 0)] = sqlite3_column_int64(s, 1); });
    each("SELECT words, flags FROM gtuples",
         [&](sqlite3_stmt* s) { t.fAbstract.emplace(text(s, 0), sqlite3_column_int64(s, 1)); });
    each("SELECT name, leads FROM tuplefilter", [&](sqlite3_stmt* s) {
      const unsigned char* b = (const unsigned char*)sqlite3_column_blob(s, 1);
      t.fFilters[text(s, 0)].assign(b, b + sqlite3_column_bytes(s, 1));
    });
    sqlite3_close(db);
    return t;
  }();
  return table;
}

const unsigned kNoBreak = SLTuplesImpl::kNoBreak;
const unsigned kDeaccent = SLTuplesImpl::kDeaccent;
const unsigned kNoun = SLTuplesEng::kForceNoun;

TEST(ShippedTuples, TheExpressionsItMustHold) {
  const Table& t = Shipped();
  ASSERT_GT(t.fFixed.size(), 10000u) << "Resources/TuplesEng is missing or nearly empty";
  const long long compound = SLTupleFlags(kNoBreak, SLTuplesEng::kTupleNoun, {{0, kNoun}, {kDeaccent, kNoun}});
  const long long name = SLTupleFlags(kNoBreak, SLTuplesEng::kTupleNoun, {});
  const long long particle = SLTupleFlags(kNoBreak, SLTuplesEng::kTupleVerb, {});
  const std::pair<const char*, long long> expected[] = {
      {"ICE_CREAM", compound},       {"POST_OFFICE", compound},  {"BUS_STOP", compound},
      {"CREDIT_CARD", compound},     {"HOT_DOG", compound},      {"LOS_ANGELES", name},
      {"SAN_FRANCISCO", name},       {"HONG_KONG", name},        {"PICK_UP", particle},
      {"PICKED_UP", particle},       {"PICKING_UP", particle},   {"TURN_OFF", particle},
      {"TURNS_OFF", particle},       {"GAVE_UP", particle},      {"MT._EVEREST", name},
      {"FT._WORTH", name},           {"ST._LOUIS", name},
  };
  for (const auto& e : expected) {
    auto row = t.fFixed.find(e.first);
    ASSERT_NE(row, t.fFixed.end()) << e.first;
    // kGoesOn is masked out so that adding a longer expression beginning with one of these does
    // not break the comparison. The cast widens before the complement, which keeps the upper bits
    // of the row's flags in the comparison.
    EXPECT_EQ(row->second & ~(long long)SLTuplesImpl::kGoesOn, e.second) << e.first;
  }
  // NEW_YORK is an expression and the beginning of NEW_YORK_CITY
  EXPECT_EQ(t.fFixed.at("NEW_YORK"), name | SLTuplesImpl::kGoesOn);
  // Compared without a mask, so this also requires that kGoesOn is not set here.
  EXPECT_EQ(t.fFixed.at("NEW_YORK_CITY"), name);
  EXPECT_EQ(t.fFixed.at("UNITED_STATES_OF"), SLTuplesImpl::kOnlyABeginning);
  EXPECT_EQ(t.fFixed.at("WHAT_FOR_."), SLTupleFlags(kNoBreak, SLTuplesEng::kTupleAdv, {{}, {SLTuplesImpl::kCitFunc}}));
  EXPECT_TRUE(t.fAbstract.count("MR._*"));
  EXPECT_TRUE(t.fAbstract.count("*_STREET"));
}

// Splits at each underscore and keeps empty pieces: A__B gives A, an empty string and B, which the
// length check on elements then rejects. A key with no underscore comes back as one element.
std::vector<std::string> Elements(const std::string& key) {
  std::vector<std::string> out;
  size_t at = 0;
  for (size_t bar; (bar = key.find('_', at)) != std::string::npos; at = bar + 1) out.push_back(key.substr(at, bar - at));
  out.push_back(key.substr(at));
  return out;
}

bool IsContext(const std::string& e) { return e == "." || e == "," || e == ":"; }

TEST(ShippedTuples, EveryKeyCanBeReached) {
  const Table& t = Shipped();
  // Without rows the loop over the keys could pass without checking anything.
  ASSERT_FALSE(t.fFixed.empty());
  SLTupleKeyFilter fixedFilter, abstractFilter;
  ASSERT_TRUE(t.fFilters.count("tuples") && t.fFilters.count("gtuples"));
  ASSERT_TRUE(fixedFilter.SetBytes(t.fFilters.at("tuples").data(), t.fFilters.at("tuples").size()));
  ASSERT_TRUE(abstractFilter.SetBytes(t.fFilters.at("gtuples").data(), t.fFilters.at("gtuples").size()));
  std::set<std::string> keys;
  for (const auto& row : t.fFixed) keys.insert(row.first);
  for (const auto& row : t.fAbstract) keys.insert(row.first);
  for (const std::string& key : keys) {
    // The star in the key picks the filter, not the table the key came from.
    const bool abstract = key.find('*') != std::string::npos;
    EXPECT_TRUE((abstract ? abstractFilter : fixedFilter).MayHold(key)) << key << " is not in its stored filter";
    const std::vector<std::string> elements = Elements(key);
    // A leading context mark does not count towards kElements, but a trailing one does: WHAT_FOR_.
    // covers three.
    const size_t covered = elements.size() - (IsContext(elements.front()) ? 1 : 0);
    EXPECT_TRUE(elements.size() >= 2 && covered <= SLTuplesEng::kElements) << key;
    for (const std::string& e : elements) {
      EXPECT_TRUE(!e.empty() && e.size() <= 63) << key;
      for (char c : e) EXPECT_FALSE(c >= 'a' && c <= 'z') << key << ": tokens spell words in upper case";
    }
    // every beginning of two elements or more lets the search go on
    std::string beginning = elements[0];
    // Stops before the whole key: NEW_YORK_CITY tests only NEW_YORK, and a key of two elements
    // tests nothing.
    for (size_t i = 1; i + 1 < elements.size(); ++i) {
      beginning += "_" + elements[i];
      // An abstract key can have a beginning without a star, which must then be a fixed row.
      if (beginning.find('*') == std::string::npos) {
        auto row = t.fFixed.find(beginning);
        EXPECT_TRUE(row != t.fFixed.end() && (row->second & SLTuplesImpl::kGoesOn)) << beginning << " of " << key;
      } else {
        bool goesOn = false;
        auto range = t.fAbstract.equal_range(beginning);
        // One row with kGoesOn is enough among those sharing the beginning.
        for (auto it = range.first; it != range.second; ++it) goesOn |= (it->second & SLTuplesImpl::kGoesOn) != 0;
        EXPECT_TRUE(goesOn) << beginning << " of " << key;
      }
    }
  }
}

// The stage opens the shipped file the way the pipeline does and finds a
// key through its stored filter.
TEST(ShippedTuples, TheStageOpensIt) {
  SLTupleDatabase db;
  ASSERT_TRUE(db.Open(SLTestResourcePath("TuplesEng"))) << db.Error();
  EXPECT_TRUE(db.HasAbstract());
  EXPECT_EQ(db.Lookup("ICE_CREAM"), Shipped().fFixed.at("ICE_CREAM"));
  // A key that merely continues the letters of a stored one must give 0.
  EXPECT_EQ(db.Lookup("ICE_CREAMERY"), 0);
}

}  // namespace
