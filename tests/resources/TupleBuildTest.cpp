// The tuple database compiler: its row format, the flags and constraints
// it writes, the beginnings it adds, the verb forms of particle rows, and
// the reproducible file.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include "SLPOSEng.h"
#include "SLTag.h"
#include "SLTestDictionaries.h"
#include "SLTupleSet.h"
#include "SLTupleText.h"
#include "SLTuplesEng.h"
#include "SLTuplesWriter.h"
#include "SLVerbForms.h"

namespace {

// Follows expression rows from text to database file. SLTupleText parses sections and attributes
// into rows, SLTupleSet merges rows from several sources, adds beginnings and verb forms, and
// fills an SLTuplesWriter, which produces the bytes of an SQLite database. The tests take these
// stages in turn: parsing and its errors first, then verb form candidates, then the set, whose
// output Written reads back with SQL, and last the writer alone. MakeSet supplies a tiny word list
// in place of the real dictionary, so each expected row can be worked out by hand.
std::map<std::string, SLTupleRow> RowsByKey(const std::string& text) {
  SLTupleText reader;
  EXPECT_TRUE(reader.ReadText(text, "rows.txt")) << reader.Error();
  std::map<std::string, SLTupleRow> rows;
  // Keys join the words with "_", and emplace keeps the first of two rows with equal keys.
  for (const SLTupleRow& r : reader.Rows()) rows.emplace(r.Key(), r);
  return rows;
}

// A number before a colon ties its comma-separated attributes to that word, counted from 1;
// attributes without one belong to the whole expression. Text after "#" is dropped, so the key of
// the second row is plain NEW_YORK.
TEST(TupleText, KindsAndAttributesGiveTheirFlags) {
  auto rows = RowsByKey(
      "# a comment\n"
      "[compound]\n"
      "HOT DOG\n"
      "[name]\n"
      "NEW YORK   # stressed as usual\n"
      "[phrase]\n"
      "WHAT FOR . | pos=adv 2:citfunc\n"
      ", SO THAT | pos=conj break 2:tobi-before,altpron tobi-after\n"
      "[pattern]\n"
      "* UP | pos=verb 1:must=Verb\n"
      "MR. * | 1:deaccent 2:tag=Name,mustnot=Verb+Vbe\n");
  // Guards the lookups below: operator[] would quietly create an empty row for a key the reader
  // did not produce.
  ASSERT_EQ(rows.size(), 6u);
  // the examples of the format's description
  EXPECT_EQ(rows["HOT_DOG"].Flags(), 280593);
  EXPECT_EQ(rows["NEW_YORK"].Flags(), 17);
  EXPECT_EQ(rows["WHAT_FOR_."].Flags(), 65601);
  EXPECT_EQ(rows["*_UP"].Flags(), 49);
  // Only the element with a constraint is written, so UP adds no bytes. In "MR. *" below, the
  // unconstrained first element still needs its three zeros, because the bytes carry no element
  // number and position alone tells which word is meant.
  EXPECT_EQ(SLTupleConstraintBytes(rows["*_UP"].fConstraints), (std::vector<unsigned char>{0x02, 0x00, 0x00}));
  // a leading context word is no element: SO is element 1
  EXPECT_EQ(rows[",_SO_THAT"].Flags(),
            SLTupleFlags(SLTuplesImpl::kToBIAfter, SLTuplesEng::kTupleConj,
                         {{}, {SLTuplesImpl::kToBIBefore | SLTuplesImpl::kAltPron}}));
  EXPECT_EQ(SLTupleConstraintBytes(rows["MR._*"].fConstraints),
            (std::vector<unsigned char>{0x00, 0x00, 0x00,                           // element 1: anything
                                        0x00, 0x06, 0x01, (unsigned char)SLTag::kName, 0x00}));  // element 2
  EXPECT_TRUE(rows["MR._*"].IsAbstract());
}

// The highest group comes first, and the high bit says that another follows. 0x4073 splits into 1,
// 0 and 0x73, giving 0x81 0x80 0x73; 1024 is 8 * 128 + 0, giving 0x88 0x00.
TEST(TupleText, NumbersAreWrittenInGroupsOfSevenBits) {
  SLTupleConstraintSpec e;
  e.fRequiredPOS = 0x4073;
  e.fForbiddenTags = {SLTagEng::kStreet};  // 1024
  EXPECT_EQ(SLTupleConstraintBytes({e}), (std::vector<unsigned char>{0x81, 0x80, 0x73, 0x00, 0x81, 0x88, 0x00, 0x00}));
}

TEST(TupleText, MalformedRowsAreRefusedWithTheirPlace) {
  // One word is too few and nine are too many. "ICE_CREAM" is refused as a word; its key would
  // otherwise equal that of the separate words ICE CREAM.
  const std::pair<const char*, const char*> cases[] = {
      {"ICE CREAM\n", "rows.txt:1: a row before the first [section]"},
      {"[compound]\nIce cream\n", "rows.txt:2: \"Ice\" is not written"},
      {"[compound]\nICE_CREAM CONE\n", "\"ICE_CREAM\" is not written"},
      {"[compound]\nICE\n", "an expression has 2 to 8 words"},
      {"[compound]\nA B C D E F G H I\n", "an expression has 2 to 8 words"},
      {"[compound]\nICE *\n", "a wildcard outside [pattern]"},
      {"[compounds]\n", "unknown section [compounds]"},
      {"[compound]\nICE CREAM | 3:deaccent\n", "no word 3 in the expression"},
      {"[compound]\nICE CREAM | loud\n", "unknown attribute loud"},
      {"[compound]\nICE CREAM | 1:must=Noun\n", "unknown element attribute must=Noun"},
      {"[pattern]\n* UP | 1:must=Verbs\n", "unknown element attribute must=Verbs"},
      {"[pattern]\n* UP | 1:tag=Nameless\n", "unknown element attribute tag=Nameless"},
  };
  for (const auto& c : cases) {
    SLTupleText reader;
    EXPECT_FALSE(reader.ReadText(c.first, "rows.txt")) << c.first;
    // Searches for a part of the message, since most cases leave out the file and line that the
    // first two spell out.
    EXPECT_NE(reader.Error().find(c.second), std::string::npos) << reader.Error();
  }
}

// The message carries the path that was opened, not the short name given as second argument, and
// has no line number.
TEST(TupleText, AFileThatCannotBeReadIsNamed) {
  SLTupleText reader;
  EXPECT_FALSE(reader.ReadFile("/nonexistent/rows.txt", "rows.txt"));
  EXPECT_EQ(reader.Error(), "/nonexistent/rows.txt: cannot be read");
}

// Candidates come from spelling alone, with no dictionary: STOP doubles its P, CARRY turns Y into
// IE except before ING, and TIE becomes TYING. Irregular forms passed in replace the regular past,
// so TAKE yields TOOK and TAKEN but not TAKED. The verb itself comes first.
TEST(VerbForms, RegularAndIrregularCandidates) {
  auto has = [](const std::vector<std::string>& forms, const char* form) {
    return std::find(forms.begin(), forms.end(), form) != forms.end();
  };
  const std::vector<std::string> pick = SLVerbFormCandidates("PICK", {});
  for (const char* f : {"PICK", "PICKS", "PICKED", "PICKING"}) EXPECT_TRUE(has(pick, f)) << f;
  const std::vector<std::string> stop = SLVerbFormCandidates("STOP", {});
  for (const char* f : {"STOPS", "STOPPED", "STOPPING"}) EXPECT_TRUE(has(stop, f)) << f;
  const std::vector<std::string> carry = SLVerbFormCandidates("CARRY", {});
  for (const char* f : {"CARRIES", "CARRIED", "CARRYING"}) EXPECT_TRUE(has(carry, f)) << f;
  const std::vector<std::string> tie = SLVerbFormCandidates("TIE", {});
  for (const char* f : {"TIES", "TIED", "TYING"}) EXPECT_TRUE(has(tie, f)) << f;
  const std::vector<std::string> take = SLVerbFormCandidates("TAKE", {"TOOK", "TAKEN"});
  for (const char* f : {"TAKES", "TAKING", "TOOK", "TAKEN"}) EXPECT_TRUE(has(take, f)) << f;
  EXPECT_FALSE(has(take, "TAKED"));
  EXPECT_EQ(take.front(), "TAKE");
}

// A set over a dictionary that lists verbs and their forms.
SLTupleSet MakeSet() {
  const std::map<std::string, unsigned> listed = {
      {"PICK", SLPOSEng::kVerbMask | SLPOSEng::kNounMask}, {"PICKED", SLPOSEng::kVpastMask},
      {"PICKS", SLPOSEng::kNounMask}, {"GIVE", SLPOSEng::kVerbMask}, {"GAVE", SLPOSEng::kVpastMask},
      {"GIVEN", SLPOSEng::kVerbMask}, {"GIVING", SLPOSEng::kVingMask}};
  // Captures the map by value because the set goes on being used after MakeSet has returned, when
  // a reference to the local map would dangle. An unlisted word gives 0, meaning no part of
  // speech.
  auto pos = [listed](const std::string& w) -> unsigned {
    auto it = listed.find(w);
    return it == listed.end() ? 0 : it->second;
  };
  return SLTupleSet(pos, {{"GIVE", {"GAVE", "GIVEN"}}});
}

// Returns the fixed rows by key. Abstract rows go into a vector instead, since their order matters
// to the caller and a map would lose it; pass null when they are not needed.
std::map<std::string, long long> Written(SLTupleSet& set, std::vector<std::pair<std::string, long long>>* abstract) {
  SLTuplesWriter writer;
  set.Fill(writer);
  std::vector<unsigned char> bytes;
  EXPECT_TRUE(writer.Write(bytes)) << writer.Error();
  sqlite3* db = nullptr;
  std::map<std::string, long long> fixed;
  sqlite3_open(":memory:", &db);
  // The buffer must come from SQLite's own allocator: FREEONCLOSE hands it over, and SQLite frees
  // it when the database closes. Memory from the vector could not be given away like this.
  unsigned char* copy = (unsigned char*)sqlite3_malloc64(bytes.size());
  std::copy(bytes.begin(), bytes.end(), copy);
  sqlite3_deserialize(db, "main", copy, (sqlite3_int64)bytes.size(), (sqlite3_int64)bytes.size(),
                      SQLITE_DESERIALIZE_FREEONCLOSE);
  auto rows = [&](const char* sql, std::function<void(sqlite3_stmt*)> each) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) each(s);
    // A statement left open would make sqlite3_close refuse to close the database.
    sqlite3_finalize(s);
  };
  rows("SELECT words, flags FROM tuples", [&](sqlite3_stmt* s) {
    fixed[(const char*)sqlite3_column_text(s, 0)] = sqlite3_column_int64(s, 1);
  });
  if (abstract)
    rows("SELECT words, flags FROM gtuples ORDER BY rowid", [&](sqlite3_stmt* s) {
      abstract->push_back({(const char*)sqlite3_column_text(s, 0), sqlite3_column_int64(s, 1)});
    });
  sqlite3_close(db);
  return fixed;
}

// A search that extends an expression word by word needs every shorter stage present, so the set
// adds UNITED_STATES_OF although no row lists it. UNITED_STATES is a row as well and keeps its 17,
// with kGoesOn added.
TEST(TupleSet, BeginningsLetTheSearchGoOn) {
  SLTupleSet set = MakeSet();
  set.Add({SLMakeTupleRow(SLTupleKind::kName, {"UNITED", "STATES", "OF", "AMERICA"}, "a"),
           SLMakeTupleRow(SLTupleKind::kName, {"UNITED", "STATES"}, "a"),
           SLMakeTupleRow(SLTupleKind::kPattern, {"*", "OF", "*"}, "a")});
  std::vector<std::pair<std::string, long long>> abstract;
  std::map<std::string, long long> fixed = Written(set, &abstract);
  EXPECT_EQ(fixed["UNITED_STATES"], 17 | SLTuplesImpl::kGoesOn);  // its own expression and a beginning
  EXPECT_EQ(fixed["UNITED_STATES_OF"], SLTuplesImpl::kOnlyABeginning);
  EXPECT_EQ(fixed["UNITED_STATES_OF_AMERICA"], 17);
  // an abstract beginning comes before the rows of its key, without constraints
  ASSERT_EQ(abstract.size(), 2u);
  EXPECT_EQ(abstract[0], (std::pair<std::string, long long>("*_OF", SLTuplesImpl::kOnlyABeginning)));
  EXPECT_EQ(abstract[1].first, "*_OF_*");
}

// The order of the Add calls decides precedence. The value expected for HOT_DOG is the one a
// [compound] row gets in the parsing test, which shows that the later collocation did not replace
// it. The exclusion itself leaves no row behind.
TEST(TupleSet, EarlierSourcesWinAndExclusionsDropLaterRows) {
  SLTupleSet set = MakeSet();
  set.Add({SLMakeTupleRow(SLTupleKind::kCompound, {"HOT", "DOG"}, "curated"),
           SLMakeTupleRow(SLTupleKind::kExclude, {"BLACK", "BOARD"}, "curated")});
  set.Add({SLMakeTupleRow(SLTupleKind::kCollocation, {"HOT", "DOG"}, "WordNet"),
           SLMakeTupleRow(SLTupleKind::kCollocation, {"BLACK", "BOARD"}, "WordNet")});
  std::map<std::string, long long> fixed = Written(set, nullptr);
  EXPECT_EQ(fixed["HOT_DOG"], 280593);
  EXPECT_EQ(fixed.count("BLACK_BOARD"), 0u);
}

TEST(TupleSet, ParticleRowsTakeTheVerbsListedForms) {
  SLTupleSet set = MakeSet();
  set.Add({SLMakeTupleRow(SLTupleKind::kParticle, {"PICK", "UP"}, "a"),
           SLMakeTupleRow(SLTupleKind::kParticle, {"GIVE", "UP"}, "a")});
  std::map<std::string, long long> fixed = Written(set, nullptr);
  // The map sorts by character code, where "_" comes after the capital letters; that is why
  // GIVEN_UP stands before GIVE_UP and PICKED_UP before PICK_UP.
  std::string keys;
  for (const auto& e : fixed) keys += e.first + " ";
  // PICKS is listed as a noun only; GIVED and PICKING are not listed
  EXPECT_EQ(keys, "GAVE_UP GIVEN_UP GIVE_UP GIVING_UP PICKED_UP PICK_UP ");
}

// Rows are added once in order and once reversed, so equal bytes show that the file depends on the
// rows and not on the order of the Add calls.
TEST(TuplesWriter, TheSameRowsGiveTheSameBytes) {
  auto write = [](bool reversed) {
    std::vector<std::pair<std::string, long long>> rows = {{"A_B", 17}, {"C_D", 19}, {"C_D_E", 17}, {"Z_Y", 2}};
    if (reversed) std::reverse(rows.begin(), rows.end());
    SLTuplesWriter w;
    for (const auto& r : rows) w.Add(r.first, r.second);
    w.AddAbstract("*_B", 49, {0x02, 0x00, 0x00});
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(w.Write(bytes)) << w.Error();
    return bytes;
  };
  const std::vector<unsigned char> first = write(false);
  // Without this check, two writes that both produced nothing would compare as equal.
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(first == write(false));
  EXPECT_TRUE(first == write(true));
}

}  // namespace
