// The prefix dictionary: files written by SLPrefixDictWriter read back
// through SLPrefixDict in every layout and byte order, hand-made files for
// the search rules, and damaged files that must find nothing without
// reading outside the file.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <thread>

#include "SLDictLookup.h"
#include "SLResourceCheck.h"
#include "SLTestDictionaries.h"

namespace {

using Options = SLPrefixDictWriter::Options;

const std::vector<SLTestWord>& SampleWords() {
  static const std::vector<SLTestWord> words = {
      {"A", {{"AX", SLPOSEng::kDetMask}, {"Stress1 EY", SLPOSEng::kNounMask, {SLTag::kSpelling}}}},
      {"AB", {{"Stress1 AE b", SLPOSEng::kNounMask}}},
      {"ABC", {{"EY b IY s IY", SLPOSEng::kNounMask, {SLTag::kAllCaps}}}},
      {"ABCDE", {{"AE b", SLPOSEng::kNounMask}}},
      {"ABCDEF", {{"AE b k", SLPOSEng::kNounMask}}},
      {"ABCDEFGH", {{"AE b k d", SLPOSEng::kVerbMask | SLPOSEng::kAdjMask}}},
      {"DOG", {{"d Stress1 AO g", SLPOSEng::kNounMask | SLPOSEng::kVerbMask}}},
      {"DOGHOUSE", {{"d Stress1 AO g h AW s", SLPOSEng::kNounMask}}},
      {"DOGS", {{"d Stress1 AO g z", SLPOSEng::kNounMask}}},
      {"DR.", {{"d Stress1 AA k t ER", SLPOSEng::kNounMask, {SLTag::kAbbrev, SLTagEng::kTitular}},
               {"d r Stress1 AY v", SLPOSEng::kNounMask, {SLTag::kAbbrev, SLTagEng::kNotTitular}}}},
      {"EMPTY", {{"", SLPOSEng::kNounMask}}},
      {"OH~", {{"Stress1 OW", SLPOSEng::kNounMask}}},
      {"ONE", {{"w", 0}}},
      {"PhD", {{"p IY EY CH d Stress1 IY", SLPOSEng::kNounMask, {SLTag::kMixedCaps}}}},
      {"STRESS", {{"s t r Stress1 EH s Stress1", SLPOSEng::kNounMask}}},
      {"T\xC3\x89T\xC3\x89", {{"t EY t EY", SLPOSEng::kNounMask}}},
      {"ZZZZZZZZZZ", {{"z", 0x80000001u, {1030, 1031, 64}}}},
  };
  return words;
}

std::string Describe(const SLTestReading& r) {
  SLTestTokenPtr t(new SLToken(SLToken::kAlpha, 0));
  t->fHomograph.push_back(SLTestMakeHomograph(r.fPhonemes.empty() ? "Word" : "Word " + r.fPhonemes, r.fPOS));
  for (unsigned short tag : r.fTags) t->fHomograph[0]->fTags.push_back(tag);
  return SLTestDescribe(t.get());
}

std::string Expected(const SLTestWord& w) {
  std::string text;
  for (const SLTestReading& r : w.fReadings) text += (text.empty() ? "" : "; ") + Describe(r);
  return text;
}

std::string Found(SLDictionary* d, const std::string& word, bool* found = nullptr) {
  SLTestTokenPtr t(new SLToken(SLToken::kAlpha, 0));
  bool ok = SLDictLookup::Lookup(d, word.data(), word.size(), t.get(), false);
  if (found) *found = ok;
  return ok ? SLTestDescribe(t.get()) : "(not found)";
}

class SLPrefixDictLayout : public ::testing::TestWithParam<Options> {};

// Tiny page targets force keys of every length (up to five bytes) and
// pages split below them; a huge one keeps every word in entry 0's page.
INSTANTIATE_TEST_SUITE_P(Layouts, SLPrefixDictLayout,
                         ::testing::Values(Options{"Dictionary", true, 1, 1024},
                                           Options{"Dictionary", true, 1, 8},
                                           Options{"Dictionary", false, 1, 8},
                                           Options{"Small", false, 1, 1 << 20},
                                           Options{"Dictionary", true, 58, 30}));

TEST_P(SLPrefixDictLayout, EveryWordReadsBackWithItsHomographs) {
  SLTestPrefixDict dict(SampleWords(), GetParam());
  ASSERT_TRUE(dict.Dictionary()->IsValid());
  EXPECT_STREQ(dict.Dictionary()->Name(), GetParam().fName.c_str());
  for (const SLTestWord& w : SampleWords()) EXPECT_EQ(Found(dict.Dictionary(), w.fWord), Expected(w)) << w.fWord;
}

TEST_P(SLPrefixDictLayout, OnlyExactFormsAreFound) {
  SLTestPrefixDict dict(SampleWords(), GetParam());
  for (const char* missing : {"", "ABCD", "ABCDEFG", "ABCDEFGHI", "DO", "DOGSS", "dog", "Z", "ZZZZZZZZZ",
                              "ZZZZZZZZZZZ", "\xFF", "PHD", "DR", "B"}) {
    bool found = true;
    Found(dict.Dictionary(), missing, &found);
    EXPECT_FALSE(found) << missing;
  }
  // A NUL byte ends every stored form, so no text holding one matches.
  EXPECT_FALSE(dict.Dictionary()->Lookup("DOG\0", 4, nullptr, nullptr));
  SLTestRecordingBuilder b;
  EXPECT_FALSE(dict.Dictionary()->Lookup(std::string("DOG\0", 4).data(), 4, &b, nullptr));
  EXPECT_TRUE(b.fCalls.empty());
}

TEST(SLPrefixDict, ReportsAWordInProtocolOrder) {
  SLTestPrefixDict dict(SampleWords());
  SLTestRecordingBuilder b;
  ASSERT_TRUE(dict.Dictionary()->Lookup("DR.", 3, &b, nullptr));
  std::vector<std::string> expected = {
      "BeginWord", "SetDictionary Dictionary", "SetText DR.",
      "BeginHomograph", "AddPhoneme Word", "AddPhoneme d", "AddPhoneme Stress1", "AddPhoneme AA",
      "AddPhoneme k", "AddPhoneme t", "AddPhoneme ER", "SetTags Abbrev Titular", "EndHomograph Noun",
      "BeginHomograph", "AddPhoneme Word", "AddPhoneme d", "AddPhoneme r", "AddPhoneme Stress1",
      "AddPhoneme AY", "AddPhoneme v", "SetTags Abbrev !Titular", "EndHomograph Noun",
      "EndWord"};
  EXPECT_EQ(b.fCalls, expected);
}

TEST(SLPrefixDict, TheTokenTakesTheTextAsAskedAndTheFileName) {
  SLTestPrefixDict dict(SampleWords(), Options{"PrefixDictionaryEng", true, 1, 1024});
  SLTestTokenPtr t(new SLToken(SLToken::kAlpha, 0));
  ASSERT_TRUE(SLDictLookup::Lookup(dict.Dictionary(), "DOGS", 4, t.get(), false));
  EXPECT_EQ(SLTestText(t.get()), "DOGS");
  EXPECT_STREQ(t->fDict, "PrefixDictionaryEng");
  EXPECT_TRUE(t->fFlags & SLToken::kHasLookup);
}

TEST(SLPrefixDict, ALargeDictionaryReadsBackAndSharesPhonemePrefixes) {
  std::mt19937 random(7);
  std::vector<SLTestWord> words;
  std::set<std::string> seen;
  const char* onsets[] = {"d", "t", "k", "s", "m", "n"};
  while (words.size() < 20000) {
    std::string word;
    std::string phonemes;
    int syllables = 1 + random() % 4;
    for (int s = 0; s < syllables; ++s) {
      int o = random() % 6;
      word += "DTKSMN"[o];
      word += "AEIOU"[random() % 5];
      phonemes += std::string(phonemes.empty() ? "" : " ") + onsets[o] + (s == 0 ? " Stress1 AE" : " AX");
    }
    if (!seen.insert(word).second) continue;
    words.push_back({word, {{phonemes, 1u << (random() % 8), {(unsigned short)(64 + random() % 40)}}}});
  }
  SLPrefixDictWriter writer;
  for (auto& w : words) ASSERT_TRUE(writer.Add(w.fWord, {SLTestFormatHomograph(w.fReadings[0])}));
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(writer.Write(bytes)) << writer.Error();
  EXPECT_GT(writer.LastStats().fKeys, 100u);
  EXPECT_GT(writer.LastStats().fSharedPrefixes, 100u);
  SLTestPrefixDict dict(bytes);
  for (size_t i = 0; i < words.size(); i += 7) EXPECT_EQ(Found(dict.Dictionary(), words[i].fWord), Expected(words[i]));
}

TEST(SLPrefixDictWriter, RefusesWhatTheFormatCannotHold) {
  struct Case {
    const char* fWhat;
    std::string fWord;
    std::vector<SLFormatHomograph> fHomographs;
  };
  SLFormatHomograph ok{{SLPhonEng::kd}, 1, {}};
  std::vector<Case> cases = {
      {"empty word", "", {ok}},
      {"NUL byte", std::string("A\0B", 3), {ok}},
      {"no homographs", "DOG", {}},
      {"phoneme 63", "DOG", {{{63}, 1, {}}}},
      {"leading Word", "DOG", {{{SLPhonEng::kWord, SLPhonEng::kd}, 1, {}}}},
      {"eight tags", "DOG", {{{SLPhonEng::kd}, 1, {64, 66, 68, 70, 72, 74, 76, 78}}}},
  };
  for (const Case& c : cases) {
    SLPrefixDictWriter writer;
    EXPECT_FALSE(writer.Add(c.fWord, c.fHomographs)) << c.fWhat;
    EXPECT_FALSE(writer.Error().empty()) << c.fWhat;
  }
  SLPrefixDictWriter writer;
  ASSERT_TRUE(writer.Add("DOG", {ok}));
  EXPECT_FALSE(writer.Add("DOG", {ok}));
  // Repeated tags are one tag.
  ASSERT_TRUE(writer.Add("CAT", {{{SLPhonEng::kk}, 1, {64, 64, 66, 64, 68, 70, 72, 74, 76}}}));
}

// ---- Hand-made files: the search rules, independent of the writer ----

// A file in big-endian order from its pieces: index keys with their page
// numbers, the page area, the part-of-speech and tag tables.
struct RawFile {
  uint16_t fBounds[6];
  std::vector<std::pair<std::string, uint32_t>> fIndex;
  std::vector<unsigned char> fPages;
  std::vector<uint32_t> fPOS = {SLPOSEng::kNounMask, SLPOSEng::kVerbMask};
  std::vector<uint16_t> fTags = {0, SLTag::kName, SLTag::kAbbrev, 66, 70, 72, 74, 76, 78, 80, 82};
  unsigned char fImplicit = 1;

  std::vector<unsigned char> Bytes() const {
    std::vector<unsigned char> b;
    auto put16 = [&](unsigned v) { b.push_back(v >> 8); b.push_back(v & 0xFF); };
    auto put32 = [&](uint32_t v) { put16(v >> 16); put16(v & 0xFFFF); };
    put32(0x534C5044);
    put16(0);
    put16(0);
    b.push_back(fImplicit);
    b.insert(b.end(), 3, 0);
    for (uint16_t bound : fBounds) put16(bound);
    size_t name = 44, index = 48, pages = index + 8 * fIndex.size();
    size_t pos = pages + fPages.size(), tags = pos + 4 * fPOS.size();
    for (size_t offset : {name, index, pages, pos, tags}) put32((uint32_t)offset);
    b.insert(b.end(), {'R', 'a', 'w', 0});
    for (auto& e : fIndex) {
      std::string key = e.first;
      key.resize(5, '\0');
      b.insert(b.end(), key.begin(), key.end());
      b.push_back(e.second >> 16);
      b.push_back(e.second >> 8);
      b.push_back(e.second);
    }
    b.insert(b.end(), fPages.begin(), fPages.end());
    for (uint32_t p : fPOS) put32(p);
    for (uint16_t t : fTags) put16(t);
    return b;
  }
};

// A page (4-byte aligned) whose prefixes P1-P3 all point at P0 (the empty
// prefix), with the entries' bytes given whole.
std::vector<unsigned char> RawPage(const std::vector<std::vector<unsigned char>>& entries) {
  std::vector<unsigned char> strings = {0x3F};
  std::vector<unsigned> at;
  for (auto& e : entries) {
    at.push_back((unsigned)strings.size());
    strings.insert(strings.end(), e.begin(), e.end());
  }
  std::vector<unsigned char> page = {0, 0, 0, 0, 0, 0, 0, (unsigned char)entries.size()};
  for (unsigned a : at) page.insert(page.end(), {(unsigned char)(a >> 8), (unsigned char)a});
  page.insert(page.end(), strings.begin(), strings.end());
  while (page.size() % 4) page.push_back(0);
  return page;
}

std::vector<unsigned char> Entry(const std::string& rest, std::vector<unsigned char> records) {
  std::vector<unsigned char> e(rest.begin(), rest.end());
  e.push_back(0);
  e.insert(e.end(), records.begin(), records.end());
  return e;
}

TEST(SLPrefixDictFile, TheLongestMatchingKeyDecidesThePage) {
  // Entry 0 (no key): "Q". Length-1 key "A": rest "" (the word A).
  // Length-2 key "AB": rest "C". Length-3 key "ABC": rest "D". Page 3 also
  // holds "C" under "ABC", which is the form ABCC, not ABC.
  RawFile f{{1, 2, 3, 4, 4, 4}, {}, {}};
  std::vector<std::vector<unsigned char>> pages = {
      RawPage({Entry("Q", {0x3F, 0x00, 0x80})}),
      RawPage({Entry("", {0x0B | 0x00, 0xBF, 0x00, 0x80})}),   // AX
      RawPage({Entry("C", {0x30, 0xBF, 0x01, 0x80})}),         // t, Verb
      RawPage({Entry("C", {0x2A, 0xBF, 0x00, 0x80}), Entry("D", {0x2B, 0xBF, 0x00, 0x80})}),
  };
  uint32_t number = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    f.fIndex.push_back({std::vector<std::string>{"", "A", "AB", "ABC"}[i], number});
    f.fPages.insert(f.fPages.end(), pages[i].begin(), pages[i].end());
    number += (uint32_t)pages[i].size() / 4;
  }
  SLTestPrefixDict dict(f.Bytes());
  ASSERT_TRUE(dict.Dictionary()->IsValid());
  EXPECT_EQ(Found(dict.Dictionary(), "Q"), "Word / Noun /");
  EXPECT_EQ(Found(dict.Dictionary(), "A"), "Word AX / Noun /");  // one byte, empty rest
  EXPECT_EQ(Found(dict.Dictionary(), "ABC"), "(not found)");     // in AB's page, but ABC's page wins
  EXPECT_EQ(Found(dict.Dictionary(), "ABCC"), "Word s / Noun /");
  EXPECT_EQ(Found(dict.Dictionary(), "ABCD"), "Word z / Noun /");
  EXPECT_EQ(Found(dict.Dictionary(), "B"), "(not found)");       // entry 0's page, whole word
}

TEST(SLPrefixDictFile, RecordsDecodePrefixesImplicitPhonemesAndTags) {
  // P1 = "h Stress1-EH" (0x22, 0x40|0x05|0x80): shared prefix of the page.
  std::vector<unsigned char> strings = {0x3F, 0x22, 0xC5};
  std::vector<unsigned char> entry = Entry("", {
      0x40 | 0x21,                 // prefix P1, own phoneme l
      0xD1,                        // implicit Stress1, OW, last
      0x01,                        // Verb
      0x01, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,  // nine tags
      0x00,                        // another homograph
      0x3F,                        // P0, no own phonemes: just Word
      0x81, 0x00,                  // part-of-speech index 128 in two bytes
      0x80});
  strings.insert(strings.end(), entry.begin(), entry.end());
  std::vector<unsigned char> page = {0, 1, 0, 0, 0, 0, 0, 1, 0, 3};
  page.insert(page.end(), strings.begin(), strings.end());
  while (page.size() % 4) page.push_back(0);
  RawFile f{{1, 2, 2, 2, 2, 2}, {{"", 0}, {"H", 0}}, page};
  f.fPOS.resize(129, 0);
  f.fPOS[128] = SLPOSEng::kAdjMask;
  SLTestPrefixDict dict(f.Bytes());
  EXPECT_EQ(Found(dict.Dictionary(), "H"),
            "Word h Stress1 EH l Stress1 OW / Verb / Name CitFunc AllCaps AltPron UnderArticulated Spelling "
            "RomanNumeral; Word / Adj /");
}

TEST(SLPrefixDictFile, EitherByteOrderGivesTheSameHomographs) {
  Options big{"Dictionary", true, 1, 16}, little{"Dictionary", false, 1, 16};
  SLTestPrefixDict a(SampleWords(), big), b(SampleWords(), little);
  ASSERT_NE(a.Bytes(), b.Bytes());
  for (const SLTestWord& w : SampleWords()) EXPECT_EQ(Found(a.Dictionary(), w.fWord), Found(b.Dictionary(), w.fWord));
}

// ---- Damaged files ----

TEST(SLPrefixDictFile, BadHeadersGiveADictionaryThatFindsNothing) {
  std::vector<unsigned char> good = SLTestPrefixBytes(SampleWords(), Options{"D", true, 1, 16});
  auto patched = [&](size_t at, std::vector<unsigned char> bytes) {
    std::vector<unsigned char> b = good;
    std::copy(bytes.begin(), bytes.end(), b.begin() + at);
    return b;
  };
  struct Case {
    const char* fWhat;
    std::vector<unsigned char> fBytes;
  };
  std::vector<Case> cases = {
      {"magic", patched(0, {'S', 'L', 'P', 'X'})},
      {"bounds out of order", patched(12, {0x00, 0x09, 0x00, 0x03})},
      {"no entry 0", patched(12, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"name outside", patched(24, {0x7F, 0, 0, 0})},
      {"index outside", patched(28, {0x00, 0xFF, 0xFF, 0xF0})},
      {"page area outside", patched(32, {0x10, 0, 0, 0})},
      {"tables outside", patched(36, {0x10, 0, 0, 0})},
      {"short", std::vector<unsigned char>(good.begin(), good.begin() + 43)},
  };
  for (const Case& c : cases) {
    SLTestPrefixDict dict(c.fBytes);
    EXPECT_FALSE(dict.Dictionary()->IsValid()) << c.fWhat;
    SLTestRecordingBuilder b;
    EXPECT_FALSE(dict.Dictionary()->Lookup("DOG", 3, &b, nullptr)) << c.fWhat;
    EXPECT_TRUE(b.fCalls.empty()) << c.fWhat;
  }
  SLPrefixDict none;
  EXPECT_FALSE(none.Lookup("DOG", 3, nullptr, nullptr));
}

// Every cut of a file, and every single damaged byte, must leave lookups
// inside the bytes given (the sanitizer builds check this) and never report
// half a word.
TEST(SLPrefixDictFile, TruncatedOrDamagedFilesNeverReadOutside) {
  std::vector<unsigned char> good = SLTestPrefixBytes(SampleWords(), Options{"D", true, 1, 16});
  // Each file is read twice: checked through when attached, and with each
  // page's entries checked when the page is first searched.
  auto probe = [](std::vector<unsigned char> bytes) {
    for (bool checkWhenRead : {false, true}) {
      // An exact-size heap copy, so that any read past the end is caught.
      std::unique_ptr<unsigned char[]> copy(new unsigned char[bytes.size() ? bytes.size() : 1]);
      if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());  // no data to copy from an empty file
      SLPrefixDict dict;
      if (checkWhenRead) dict.CheckEntriesWhenRead();
      dict.SetFileInfo(copy.get(), -1, bytes.size());
      for (const SLTestWord& w : SampleWords()) {
        SLTestRecordingBuilder b;
        bool found = dict.Lookup(w.fWord.data(), w.fWord.size(), &b, nullptr);
        if (found) {
          EXPECT_EQ(b.fCalls.front(), "BeginWord");
          EXPECT_EQ(b.fCalls.back(), "EndWord");
        } else {
          EXPECT_TRUE(b.fCalls.empty());
        }
      }
    }
  };
  for (size_t cut = 0; cut < good.size(); ++cut) probe(std::vector<unsigned char>(good.begin(), good.begin() + cut));
  for (size_t at = 0; at < good.size(); ++at) {
    for (unsigned char value : {0x00, 0x7F, 0x80, 0xFF}) {
      std::vector<unsigned char> bad = good;
      bad[at] = value;
      probe(bad);
    }
  }
}

}  // namespace

namespace {

// The search as the format describes it, straight over the file: the page of
// SLPDFindPage, then a binary search of its rest-strings with memcmp.
bool FoundByTheFileIndex(const SLPrefixDict& d, const std::string& word) {
  if (!d.fHeader) return false;
  auto read16 = [&](const unsigned char* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return d.fSwap ? (uint16_t)(v >> 8 | v << 8) : v;
  };
  unsigned long k;
  const unsigned char* page = SLPrefixDict::SLPDFindPage(d.fHeader, d.fFile, word.data(), word.size(), k);
  unsigned n = read16(page + 6);
  const unsigned char* strings = page + 8 + 2 * n;
  const unsigned char* key = (const unsigned char*)word.data() + k;
  size_t keyLength = word.size() - k;
  unsigned lo = 0, hi = n;
  while (lo < hi) {
    unsigned mid = (lo + hi) / 2;
    const unsigned char* candidate = strings + read16(page + 8 + 2 * mid);
    int order = keyLength ? std::memcmp(key, candidate, keyLength) : 0;
    if (order > 0) lo = mid + 1;
    else if (order < 0 || candidate[keyLength] != 0) hi = mid;
    else return true;
  }
  return false;
}

// Many words over a few letters, so that they share prefixes of every
// length, and probes around them: the words, their prefixes and extensions.
struct CrowdedWords {
  std::vector<SLTestWord> fWords;
  std::vector<std::string> fProbes;
  CrowdedWords() {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> length(1, 9), letter(0, 4);
    std::set<std::string> seen;
    while (seen.size() < 3000) {
      std::string w;
      for (int n = length(random); n > 0; --n) w += "AB'\xC3\xA9"[letter(random)];
      seen.insert(w);
    }
    for (const std::string& w : seen) {
      fWords.push_back({w, {{"AE b", SLPOSEng::kNounMask}}});
      fProbes.push_back(w);
      fProbes.push_back(w + "A");
      fProbes.push_back(w + "Z");
      fProbes.push_back(w.substr(0, w.size() - 1));
      fProbes.push_back("Z" + w);
    }
  }
};

TEST(SLPrefixDictSearch, FindsExactlyWhatTheFileIndexFinds) {
  CrowdedWords crowd;
  for (Options options : {Options{"D", true, 1, 8}, Options{"D", false, 1, 64}, Options{"D", true, 1, 1 << 20}}) {
    SLTestPrefixDict dict(crowd.fWords, options);
    ASSERT_TRUE(dict.Dictionary()->IsValid());
    size_t listed = 0;
    for (const std::string& probe : crowd.fProbes) {
      bool found = false;
      Found(dict.Dictionary(), probe, &found);
      ASSERT_EQ(found, FoundByTheFileIndex(*dict.Dictionary(), probe)) << probe << " page target " << options.fPageTarget;
      listed += found;
    }
    EXPECT_GE(listed, crowd.fWords.size());
  }
}

TEST(SLPrefixDictSearch, EntriesCheckedWhenReadGiveWhatACheckedFileGives) {
  // The last tag slot cut off: the one entry naming it is broken.
  std::vector<SLTestWord> words = SampleWords();
  words.push_back({"ZYX", {{"z", SLPOSEng::kNounMask, {SLTag::kConferenceContext}}}});
  std::vector<unsigned char> bytes = SLTestPrefixBytes(words);
  ASSERT_FALSE(bytes.empty());
  bytes.resize(bytes.size() - SLResourceCheck::kTrailerSize - 2);
  SLTestPrefixDict checked(bytes);
  ASSERT_TRUE(checked.Dictionary()->HasBrokenEntry());
  SLPrefixDict whenRead;
  whenRead.CheckEntriesWhenRead();
  whenRead.SetFileInfo(bytes.data(), -1, bytes.size());
  EXPECT_FALSE(whenRead.HasBrokenEntry());
  // Four threads meet the unread pages at once; each sees the file's answer.
  auto answers = [&](SLPrefixDict* d) {
    std::string found;
    for (const SLTestWord& w : words) {
      bool listed = false;
      found += Found(d, w.fWord, &listed) + (listed ? "+" : "-") + "\n";
    }
    return found;
  };
  const std::string expected = answers(checked.Dictionary());
  EXPECT_NE(expected.find("-"), std::string::npos);
  std::vector<std::string> seen(4);
  std::vector<std::thread> threads;
  for (std::string& s : seen) threads.emplace_back([&] { s = answers(&whenRead); });
  for (std::thread& t : threads) t.join();
  for (const std::string& s : seen) EXPECT_EQ(s, expected);
}

TEST(SLPrefixDictSearch, AnUnsortedIndexIsSearchedAsItIs) {
  // Two keys of one length swapped: the binary search over the file's index
  // misses some words, and the dictionary must miss the same ones.
  CrowdedWords crowd;
  std::vector<unsigned char> bytes = SLTestPrefixBytes(crowd.fWords, Options{"D", true, 1, 8});
  SLTestPrefixDict sorted(bytes);
  const SLPDHeader* h = sorted.Dictionary()->fHeader;
  ASSERT_NE(h, nullptr);
  unsigned k = 2;
  while (h->fBound[k] - h->fBound[k - 1] < 2) ++k;
  size_t first = h->fIndexOffset + 8 * (size_t)h->fBound[k - 1];
  std::swap_ranges(bytes.begin() + first, bytes.begin() + first + 8, bytes.begin() + first + 8);
  SLTestPrefixDict unsorted(bytes);
  ASSERT_TRUE(unsorted.Dictionary()->IsValid());
  for (const std::string& probe : crowd.fProbes) {
    bool found = false;
    Found(unsorted.Dictionary(), probe, &found);
    ASSERT_EQ(found, FoundByTheFileIndex(*unsorted.Dictionary(), probe)) << probe;
  }
}

}  // namespace
