// Dictionary sets, the recursion bound, SLDictLookup and the phoneme-symbol
// list.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "ObContainers.h"
#include "ObLocale.h"
#include "SLAgglomerate.h"
#include "SLDictLookup.h"
#include "SLResourceCheck.h"
#include "SLDictionaryRecursion.h"
#include "SLPhonemeSymbolsWriter.h"
#include "SLSplitCartDict.h"
#include "SLTestDictionaries.h"
#include "SLTmpLookup.h"
#include "SLTokenBuilder.h"

namespace {

// Knows a fixed set of words and counts the lookups it is asked for.
class ListDict : public SLDictionary {
public:
  // The name is kept as a bare pointer, so it must outlive the dictionary; the tests pass string
  // literals. The deletion counter is optional, and null means deletions go uncounted.
  ListDict(const char* name, std::set<std::string> words, int* deleted = nullptr)
      : fName(name), fWords(std::move(words)), fDeleted(deleted) {}
  ~ListDict() override {
    if (fDeleted) ++*fDeleted;
  }
  // Counts the request before it tests the word, so misses count too. A miss returns before the
  // builder is touched; a hit reports one word with a single noun homograph whose only phoneme is
  // kWord.
  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary*) override {
    ++fAsked;
    // Builds the key from pointer and length, so the text needs no terminating NUL and a prefix of
    // a longer string can be looked up.
    if (!fWords.count(std::string(text, length))) return false;
    builder->BeginWord();
    builder->SetDictionary(fName);
    builder->SetText(text, length);
    builder->BeginHomograph();
    builder->AddPhoneme(SLPhonEng::kWord);
    builder->SetPartOfSpeech(SLPOSEng::kNounMask);
    builder->EndHomograph();
    builder->EndWord();
    return true;
  }
  const char* fName;
  std::set<std::string> fWords;
  int* fDeleted;
  int fAsked = 0;
};

// Finds a word by looking up the word without its last byte, down to one byte.
class PeelDict : public SLDictionary {
public:
  // Hands the recursion object on as its own recursion argument, so each shorter lookup passes
  // through the same depth count. With a null recursion, only one-byte texts succeed. Success
  // reports nothing to the builder.
  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary* recursion) override {
    if (length == 1) return true;
    return recursion && recursion->Lookup(text, length - 1, builder, recursion);
  }
};

// Follows fNext from the first member until null. A chain closed into a loop would never end here,
// so the tests that compare the result also show that the chain ends.
std::vector<SLDictionary*> Members(const SLEncyclopedia& set) {
  std::vector<SLDictionary*> members;
  for (SLDictionary* d = set.First(); d; d = d->fNext) members.push_back(d);
  return members;
}

TEST(SLEncyclopedia, AsksMembersInOrderUntilOneFindsTheWord) {
  SLEncyclopedia set;
  ListDict* first = new ListDict("First", {"DOG"});
  ListDict* second = new ListDict("Second", {"DOG", "CAT"});
  // Second is added before First, so the order checked below comes from PushFront placing its
  // member at the head, not from the order of the calls.
  set.PushBack(second);
  set.PushFront(first);
  SLTestTokenPtr t(new SLToken(SLToken::kAlpha, 0));
  EXPECT_TRUE(SLDictLookup::Lookup(&set, "DOG", 3, t.get(), false));
  EXPECT_STREQ(t->fDict, "First");
  // Both dictionaries know DOG; a count of zero shows that the search stopped at the first hit.
  EXPECT_EQ(second->fAsked, 0);
  EXPECT_TRUE(SLDictLookup::Lookup(&set, "CAT", 3, t.get(), false));
  EXPECT_STREQ(t->fDict, "Second");
  EXPECT_FALSE(SLDictLookup::Lookup(&set, "COW", 3, t.get(), false));
  // The two requests are CAT, which it found, and COW, which nobody knows. DOG never reached it.
  EXPECT_EQ(second->fAsked, 2);
  SLEncyclopedia empty;
  // With no members nothing can report a word, so the null builder is never used.
  EXPECT_FALSE(empty.Lookup("DOG", 3, nullptr, nullptr));
}

TEST(SLEncyclopedia, RemoveAndPushKeepTheChainWhole) {
  int deleted = 0;
  // Allocated on the heap so that the set can be destroyed in the middle of the test and the
  // deletions of its members counted afterwards.
  SLEncyclopedia* set = new SLEncyclopedia;
  ListDict* a = new ListDict("A", {}, &deleted);
  ListDict* b = new ListDict("B", {}, &deleted);
  ListDict* c = new ListDict("C", {}, &deleted);
  set->PushBack(a);
  set->PushBack(b);
  set->Remove(b);  // the last member: its predecessor becomes the last
  EXPECT_EQ(set->Last(), a);
  set->PushBack(c);
  EXPECT_EQ(Members(*set), (std::vector<SLDictionary*>{a, c}));
  set->Remove(b);  // not a member: ignored
  set->PushBack(a);  // already a member: would close a loop, ignored
  set->PushFront(c);
  EXPECT_EQ(Members(*set), (std::vector<SLDictionary*>{a, c}));
  // Removing hands the member back without deleting it: a is pushed again below, and c has to be
  // deleted by the test itself.
  set->Remove(a);
  set->Remove(c);
  EXPECT_EQ(set->First(), nullptr);
  EXPECT_EQ(set->Last(), nullptr);
  // Pushing to the front of an emptied set must set the last member as well, or the PushBack that
  // follows would have no valid end to link to.
  set->PushFront(b);
  EXPECT_EQ(set->Last(), b);
  set->PushBack(a);
  delete set;  // deletes b and a; c was removed
  EXPECT_EQ(deleted, 2);
  delete c;
}

TEST(SLDictionaryRecursion, BoundsNestedStemLookups) {
  PeelDict peel;
  SLTestTokenPtr t(new SLToken(SLToken::kAlpha, 0));
  // Ten nested lookups are allowed: eleven letters peel down to one.
  EXPECT_TRUE(SLDictLookup::Lookup(&peel, "ABCDEFGHIJK", 11, t.get(), true));
  // Twelve letters need eleven nested lookups to reach one letter, one more than the bound, so the
  // whole lookup fails.
  EXPECT_FALSE(SLDictLookup::Lookup(&peel, "ABCDEFGHIJKL", 12, t.get(), true));
  EXPECT_FALSE(SLDictLookup::Lookup(&peel, "AB", 2, t.get(), false));  // no recursion, no stem
  // A depth of zero refuses even the one-letter text that PeelDict would accept at once, so the
  // bound is tested before the wrapped dictionary is asked.
  SLDictionaryRecursion none(&peel, 0);
  SLWordBuilder b;
  EXPECT_FALSE(none.Lookup("A", 1, &b, &none));
  // Here the outer call goes through the wrapper too: ABC, AB and A use up all three levels, and
  // the last still succeeds.
  SLDictionaryRecursion some(&peel, 3);
  EXPECT_TRUE(some.Lookup("ABC", 3, &b, &some));
  EXPECT_EQ(some.fDepth, 3u);  // given back after each lookup
}

TEST(SLDictionary, SmartSwapReversesTheBytesWhenTheOrdersDiffer) {
  PeelDict d;
  const unsigned char stored[4] = {0x3F, 0x80, 0x00, 0x00};
  float raw;
  // 3F 80 00 00 is 1.0f with its most significant byte first. Copying the bytes keeps them exactly
  // as stored, so a little-endian host holds a different number until they are reversed.
  std::memcpy(&raw, stored, 4);
  EXPECT_EQ(d.SmartSwapFloat32Value(raw), 1.0f);
  d.fHostByteOrder = 2;
  EXPECT_EQ(d.SmartSwapFloat32Value(2.5f), 2.5f);
}

// ---- SLDictLookup over a resource folder ----

std::vector<SLTestWord> FolderWords() {
  // CAT is left out so that only letter-to-sound rules can answer for it, and MR. carries a tag so
  // that a lookup can be seen to bring tags along.
  return {{"DOG", {{"d Stress1 AO g"}}}, {"HOUSE", {{"h Stress1 AW s"}}}, {"MR.", {{"m Stress1 IH s t ER", SLPOSEng::kNounMask, {SLTag::kAbbrev}}}}};
}

class SLDictLookupFolder : public ::testing::Test {
protected:
  // Each test gets its own locale, released in TearDown even when an assertion ends the test
  // early.
  void SetUp() override { fLocale = ObLocaleCreate("en_US"); }
  void TearDown() override { ObRelease(fLocale); }
  ObLocale fLocale;
};

TEST_F(SLDictLookupFolder, CreateBuildsTheSetsFromTheResources) {
  SLTestResourceFolder folder;
  // The files have to be in place before Create is called, because it builds its sets from what
  // the folder holds at that moment.
  ASSERT_TRUE(folder.WritePrefixDictionary(FolderWords()));
  ASSERT_TRUE(folder.WriteLetterToSound());
  std::unique_ptr<SLDictLookup> lookup(SLDictLookup::Create(fLocale));
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(lookup->MainSet()->First(), lookup->PrefixDictionary());
  ASSERT_NE(lookup->FallbackSet()->First(), nullptr);
  EXPECT_NE(dynamic_cast<SLSplitCartDict*>(lookup->FallbackSet()->First()), nullptr);
  EXPECT_NE(lookup->Agglomerate(), nullptr);

  SLTestTokenPtr t(new SLToken(SLToken::kAlpha, 0));
  EXPECT_TRUE(SLDictLookup::Lookup(lookup->MainSet(), "DOG", 3, t.get(), true));
  EXPECT_EQ(SLTestDescribe(t.get()), "Word d Stress1 AO g / Noun /");
  // The same word is refused by the prefix dictionary and then answered by the fallback set, which
  // shows that the pronunciation comes from the letter-to-sound files.
  EXPECT_FALSE(SLDictLookup::Lookup(lookup->PrefixDictionary(), "CAT", 3, t.get(), false));
  EXPECT_TRUE(SLDictLookup::Lookup(lookup->FallbackSet(), "CAT", 3, t.get(), false));
  EXPECT_EQ(SLTestDescribe(t.get()), "Word k Stress1 AE t / Noun|Verb /; Word k Stress1 AE t / Noun / Name");
  EXPECT_STREQ(t->fDict, "CART");

  SLTmpLookup probe("MR.", lookup.get());
  EXPECT_TRUE(probe.fFound);
  EXPECT_TRUE(probe.fToken->HasTag(SLTag::kAbbrev));
  EXPECT_EQ(SLTestText(probe.fToken), "MR.");
  // The fallback set has just answered CAT, yet this probe misses, so SLTmpLookup does not go on
  // to letter-to-sound rules.
  SLTmpLookup miss("CAT", lookup.get());
  EXPECT_FALSE(miss.fFound);
}

TEST_F(SLDictLookupFolder, CreateRefusesOtherLanguagesAndMissingDictionaries) {
  SLTestResourceFolder folder;
  ASSERT_TRUE(folder.WriteLetterToSound());
  EXPECT_EQ(SLDictLookup::Create(fLocale), nullptr);  // no prefix dictionary
  ASSERT_TRUE(folder.WritePrefixDictionary(FolderWords()));
  // Either letter-to-sound file missing leaves the sets incomplete.
  for (const char* name : {"CartLiteEng", "CartNamesEng"}) {
    ASSERT_TRUE(folder.Remove(name));
    EXPECT_EQ(SLDictLookup::Create(fLocale), nullptr) << name;
    // Puts the removed file back, so that the next round tests the absence of the other file
    // alone.
    ASSERT_TRUE(folder.WriteLetterToSound());
  }
  // With everything restored Create succeeds, which ties the earlier refusals to the missing files
  // rather than to the folder or the locale.
  std::unique_ptr<SLDictLookup> complete(SLDictLookup::Create(fLocale));
  EXPECT_NE(complete, nullptr);
  ObLocale french = ObLocaleCreate("fr_FR");
  // Capturing has to start before the call, since the message is written while Create runs.
  testing::internal::CaptureStderr();
  EXPECT_EQ(SLDictLookup::Create(french), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "SLDictLookup::Create unable to handle this locale.\n");
  ObRelease(french);
}

// ---- Phoneme symbols ----

struct SymbolRecord {
  long fOpcode;
  std::string fSymbol, fExample;
  long fStart, fEnd;
};

// Gives "(none)" for a null value and for a string that cannot be converted into the 64-byte
// buffer, so a missing entry shows up as a readable mismatch.
std::string Text(ObTypeRef s) {
  char buffer[64];
  return s && ObStringGetCString((ObString)s, buffer, sizeof buffer) ? buffer : "(none)";
}

// Gives -1 for a null value or a failed conversion; the opcodes and highlight positions expected
// in these tests are zero or more, so it cannot pass for one of them.
long Number(ObTypeRef n) {
  long value = -1;
  return n && ObNumberGetLong((ObNumber)n, &value) ? value : -1;
}

// Copies each entry into plain values, so the records stay usable after the array is released. The
// count check uses EXPECT because ASSERT cannot be used in a function that returns a value.
std::vector<SymbolRecord> Records(ObArray array) {
  std::vector<SymbolRecord> records;
  for (long i = 0; i < ObArrayGetCount(array); ++i) {
    ObDictionary d = (ObDictionary)ObArrayGetValueAtIndex(array, i);
    EXPECT_EQ(ObDictionaryGetCount(d), 5);
    records.push_back({Number(ObDictionaryGetValue(d, kSLPhonemeInfoOpcodeKey)),
                       Text(ObDictionaryGetValue(d, kSLPhonemeInfoSymbolKey)),
                       Text(ObDictionaryGetValue(d, kSLPhonemeInfoExampleKey)),
                       Number(ObDictionaryGetValue(d, kSLPhonemeInfoHiliteStartKey)),
                       Number(ObDictionaryGetValue(d, kSLPhonemeInfoHiliteEndKey))});
  }
  return records;
}

TEST_F(SLDictLookupFolder, PhonemeSymbolsComeBackInFileOrder) {
  SLTestResourceFolder folder;
  std::vector<unsigned char> bytes;
  std::string error;
  ASSERT_TRUE(SLWritePhonemeSymbols({{6, "AE", "bat", 1, 2}, {44, "S", "shin", 0, 2}}, bytes, error));
  // A two-byte count, then 54 bytes for each record, then the trailer: 2 + 108 = 110 bytes before
  // the trailer.
  ASSERT_EQ(bytes.size(), 2u + 2 * 54 + SLResourceCheck::kTrailerSize);
  ASSERT_TRUE(folder.WriteFile("PhonemeSymbolsEng", bytes));
  ObArray array = SLDictLookup::CreatePhonemeSymbols(fLocale);
  ASSERT_NE(array, nullptr);
  std::vector<SymbolRecord> records = Records(array);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].fOpcode, 6);
  EXPECT_EQ(records[0].fSymbol, "AE");
  EXPECT_EQ(records[0].fExample, "bat");
  EXPECT_EQ(records[0].fStart, 1);
  EXPECT_EQ(records[0].fEnd, 2);
  EXPECT_EQ(records[1].fOpcode, 44);
  EXPECT_EQ(records[1].fExample, "shin");
  EXPECT_EQ(records[1].fStart, 0);
  ObRelease(array);
}

TEST_F(SLDictLookupFolder, BadPhonemeSymbolFilesGiveNone) {
  std::vector<unsigned char> good;
  std::string error;
  ASSERT_TRUE(SLWritePhonemeSymbols({{6, "AE", "bat", 1, 2}}, good, error));
  std::vector<unsigned char> longCount = good, longSymbol = good, empty = {0, 0};
  longCount[1] = 2;      // two records announced, one present
  // The first record starts after the two-byte count, so byte 4 lies two bytes into it. Sixteen is
  // one more than the longest symbol the writer accepts.
  longSymbol[4] = 16;    // a symbol longer than its field
  struct Case {
    const char* fWhat;
    std::vector<unsigned char> fBytes;
    bool fArray;
  };
  // A valid file with a count of zero gives an empty array, not null, so callers can tell "no
  // symbols" from "unreadable". Its two bytes carry no trailer and are still accepted.
  for (const Case& c : {Case{"count beyond the file", longCount, false}, Case{"symbol too long", longSymbol, false},
                        Case{"one byte", {0}, false}, Case{"no records", empty, true}}) {
    // A fresh folder for each case keeps one case's file from being read by the next.
    SLTestResourceFolder folder;
    ASSERT_TRUE(folder.WriteFile("PhonemeSymbolsEng", c.fBytes));
    ObArray array = SLDictLookup::CreatePhonemeSymbols(fLocale);
    EXPECT_EQ(array != nullptr, c.fArray) << c.fWhat;
    if (array) {
      EXPECT_EQ(ObArrayGetCount(array), 0) << c.fWhat;
    }
    ObRelease(array);
  }
  // This folder has no symbols file, which gives null just as a damaged file does.
  SLTestResourceFolder none;
  EXPECT_EQ(SLDictLookup::CreatePhonemeSymbols(fLocale), nullptr);
  ObLocale french = ObLocaleCreate("fr_FR");
  testing::internal::CaptureStderr();
  EXPECT_EQ(SLDictLookup::CreatePhonemeSymbols(french), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "SLDictLookup::CreatePhonemeSymbols unable to handle this locale.\n");
  ObRelease(french);
}

TEST(SLPhonemeSymbolsWriter, RefusesTextsLongerThanTheirFields) {
  std::vector<unsigned char> bytes;
  std::string error;
  EXPECT_FALSE(SLWritePhonemeSymbols({{1, std::string(16, 'x'), "a", 0, 0}}, bytes, error));
  EXPECT_FALSE(SLWritePhonemeSymbols({{1, "x", std::string(32, 'a'), 0, 0}}, bytes, error));
  // Fifteen and thirty-one characters are the longest texts accepted. The two refusals above each
  // exceed one limit by a single character while the other text stays short, so each limit is
  // tested alone.
  EXPECT_TRUE(SLWritePhonemeSymbols({{1, std::string(15, 'x'), std::string(31, 'a'), 0, 0}}, bytes, error));
}

}  // namespace
