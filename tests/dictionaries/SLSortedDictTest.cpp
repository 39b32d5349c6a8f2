// The two sorted word-list formats, written by SLSortedDictWriter and read
// back, plus hand-made bytes for the details of the format.
#include <gtest/gtest.h>

#include <cstring>

#include "SLCompressedDict.h"
#include "SLDictLookup.h"
#include "SLSortedDictWriter.h"
#include "SLTestDictionaries.h"

namespace {

// The list sits at the limits of the formats: A has two readings, AB four parts of speech, and the
// last word the 31 letters a packed key can hold. It is not in byte order, as [ is 0x5B and Z is
// 0x5A, so the writer has to accept words as they come.
const std::vector<SLTestWord>& Words() {
  static const std::vector<SLTestWord> words = {
      {"'TIS", {{"t Stress1 IH z"}}},
      {"-ISH", {{"IH SH", SLPOSEng::kAdjMask}}},
      {"A", {{"AX", SLPOSEng::kDetMask}, {"Stress1 EY", SLPOSEng::kNounMask}}},
      {"AB", {{"Stress1 AE b", SLPOSEng::kNounMask | SLPOSEng::kVerbMask | SLPOSEng::kAdjMask | SLPOSEng::kAdvMask}}},
      {"DOG", {{"d Stress1 AO g"}}},
      {"DOGS", {{"d Stress1 AO g z"}}},
      {"MR.", {{"m Stress1 IH s t ER"}}},
      {"ZEBRA", {{"z Stress1 IY b r AX"}}},
      {"Z[", {{"z", 1u << 27}}},
      {"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", {{"z z", 1u << 28}}},  // 31 letters
  };
  return words;
}

// EXPECT is used rather than ASSERT because ASSERT can only stand in a function that returns
// nothing. A refused word is reported and the rest are still written.
std::vector<unsigned char> Bytes(bool packed, const std::vector<SLTestWord>& words = Words()) {
  SLSortedDictWriter writer(packed);
  for (const SLTestWord& w : words) {
    std::vector<SLFormatHomograph> homographs;
    for (const SLTestReading& r : w.fReadings) homographs.push_back(SLTestFormatHomograph(r));
    EXPECT_TRUE(writer.Add(w.fWord, homographs)) << writer.Error();
  }
  std::vector<unsigned char> bytes;
  EXPECT_TRUE(writer.Write(bytes)) << writer.Error();
  return bytes;
}

// Looks the word up into a fresh token, so no reading is carried over from the call before. A miss
// gives "(none)", which no description of a found word equals.
std::string Say(SLDictionary& d, const std::string& word) {
  SLTestTokenPtr t(new SLToken(SLToken::kAlpha, 0));
  if (!SLDictLookup::Lookup(&d, word.data(), word.size(), t.get(), false)) return "(none)";
  EXPECT_STREQ(t->fDict, "Dictionary");
  return SLTestDescribe(t.get());
}

// Builds the text Say should return straight from the word list. Several readings are joined by ";
// " in the order they are listed.
std::string Expected(const SLTestWord& w) {
  std::string text;
  for (const SLTestReading& r : w.fReadings)
    text += (text.empty() ? "Word " : "; Word ") + r.fPhonemes + " / " + SLTestPOSNames(r.fPOS) + " /";
  return text;
}

// The parameter is false for the plain format and true for the packed one.
class SLSortedDictForm : public ::testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(PlainAndPacked, SLSortedDictForm, ::testing::Bool());

TEST_P(SLSortedDictForm, EveryWordReadsBack) {
  std::vector<unsigned char> bytes = Bytes(GetParam());
  const char* start = (const char*)bytes.data();
  // Each format is opened twice, once with the size of the data and once without, and both must
  // give the same answers. The packed class derives from the plain one, so one pointer type serves
  // for all four.
  std::unique_ptr<SLUncompressedDict> checked(GetParam() ? new SLCompressedDict(start, bytes.size())
                                                         : new SLUncompressedDict(start, bytes.size()));
  std::unique_ptr<SLUncompressedDict> trusted(GetParam() ? new SLCompressedDict(start) : new SLUncompressedDict(start));
  for (SLUncompressedDict* d : {checked.get(), trusted.get()}) {
    for (const SLTestWord& w : Words()) EXPECT_EQ(Say(*d, w.fWord), Expected(w)) << w.fWord;
    // Near misses: the empty word, a prefix of DOG, DOGS with a letter too many, a letter no word
    // starts with, a prefix of the 31 Zs, lower case, a digit, and bytes above 0x7F.
    for (const char* missing : {"", "DO", "DOGSS", "B", "ZZ", "dog", "1", "\xC3\x89"}) EXPECT_EQ(Say(*d, missing), "(none)");
  }
}

TEST(SLSortedDict, TheFirstByteChoosesTheSearchRange) {
  // Lower case sorts after Z and is searched from Z on; digits sort before A.
  std::vector<SLTestWord> words = {{"1ST", {{"f ER s t"}}}, {"APPLE", {{"AE p AX l"}}},
                                   {"ZOO", {{"z UW"}}}, {"zoo", {{"z UW"}}}, {"~X", {{"t IH l d AX"}}}};
  // Plain format only, since the packed writer refuses lower case.
  std::vector<unsigned char> bytes = Bytes(false, words);
  SLUncompressedDict d((const char*)bytes.data(), bytes.size());
  for (const SLTestWord& w : words) EXPECT_EQ(Say(d, w.fWord), Expected(w)) << w.fWord;
}

TEST(SLSortedDict, PackedKeysTakeFiveBitsAChar) {
  std::vector<unsigned char> bytes = Bytes(true);
  SLCompressedDict d((const char*)bytes.data(), bytes.size());
  struct Case {
    const char* fWord;
    unsigned fBytes;
  };
  // The sizes fit five bits for each letter plus five more, rounded up to whole bytes: DOG takes
  // 20 bits or 3 bytes, A 10 bits or 2, DOGS 25 bits or 4, and 31 letters 160 bits or exactly 20.
  for (Case c : {Case{"DOG", 3}, Case{"A", 2}, Case{"DOGS", 4}, Case{"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", 20}}) {
    const unsigned char* entry = d.FindEntry(c.fWord, std::strlen(c.fWord));
    ASSERT_NE(entry, nullptr) << c.fWord;
    EXPECT_EQ(d.EntryLength(entry), c.fBytes) << c.fWord;
    // Room for the longest packed key and no terminator; DecodeKey returns the length that the
    // string is built with.
    char key[31];
    EXPECT_EQ(std::string(key, SLCompressedDict::DecodeKey(entry, key)), c.fWord);
  }
}

// A one-entry file by hand: key DOG, then homographs as given.
std::vector<unsigned char> OneEntry(std::vector<unsigned char> body, std::vector<uint16_t> row0) {
  // The fixed part before the entry table: the entry count, 27 range starts of four bytes from 16,
  // the part-of-speech rows from 124, and the table's offset just before 1156. Numbers are stored
  // high byte first.
  std::vector<unsigned char> b(1156, 0);
  b[15] = 1;                                   // one entry
  // Slot 0 is A, so D is slot 3. Its range runs from the 0 there to the 1 in slot 4, which is
  // entry 0 alone. The last slot closes the range of Z.
  for (int k = 4; k < 27; ++k) b[16 + 4 * k + 3] = 1;  // the letters after D start after entry 0
  for (int i = 0; i < 4; ++i) {
    b[124 + 2 * i] = row0[i] >> 8;
    b[124 + 2 * i + 1] = row0[i] & 0xFF;
  }
  b[1154] = 0x04;  // the entry table follows, at 1156 = 0x484
  b[1155] = 0x84;
  // The table holds a single four-byte offset, so the entry itself starts at 1156 + 4.
  uint32_t entry = 1160;
  b.insert(b.end(), {0, 0, (unsigned char)(entry >> 8), (unsigned char)entry});
  // The key is stored as a length byte followed by its letters.
  b.insert(b.end(), {3, 'D', 'O', 'G'});
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

// In the body, 0x1F is y, and 0x46 is the stress bit 0x40 plus phoneme 6, AE. 0x80 ends the
// phonemes and picks row 0, and 0xFF announces another homograph. 0x21 is then l, with row 0
// again.
TEST(SLSortedDict, RowsHomographsAndStressBytes) {
  // 0x00FF and the values 27 (0x1B) add nothing: Verb and Adj remain.
  std::vector<unsigned char> bytes = OneEntry({0x1F, 0x46, 0x80, 0xFF, 0x21, 0x80, 0xFF, 0x34, 0x80},
                                              {0x00FF, 0x0001, 0x001B, 0x0006});
  SLUncompressedDict d((const char*)bytes.data(), bytes.size());
  // The stress bit puts Stress1 before its phoneme; a third homograph is never read.
  EXPECT_EQ(Say(d, "DOG"), "Word y Stress1 AE / Verb|Adj /; Word l / Verb|Adj /");
  // Only 0x1F and 0x46 are left of the body. The 0x80 that should close the phonemes is gone, so
  // the word counts as missing and no half reading is given.
  std::vector<unsigned char> cut(bytes.begin(), bytes.end() - 7);  // ends inside the first homograph
  SLUncompressedDict shortFile((const char*)cut.data(), cut.size());
  EXPECT_EQ(Say(shortFile, "DOG"), "(none)");
}

TEST(SLSortedDict, DamagedFilesNeverReadOutside) {
  for (bool packed : {false, true}) {
    std::vector<unsigned char> good = Bytes(packed);
    // Nothing is compared here, as a damaged file may find a word or miss it. The probe passes
    // when every lookup returns; a memory checker makes stray reads visible.
    auto probe = [&](const std::vector<unsigned char>& bytes) {
      std::unique_ptr<char[]> copy(new char[bytes.size() + 1]);
      if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());  // no data to copy from an empty file
      std::unique_ptr<SLUncompressedDict> d(packed ? new SLCompressedDict(copy.get(), bytes.size())
                                                   : new SLUncompressedDict(copy.get(), bytes.size()));
      for (const SLTestWord& w : Words()) {
        SLTestRecordingBuilder b;
        d->Lookup(w.fWord.data(), w.fWord.size(), &b, nullptr);
      }
    };
    // Cuts go in steps of 37 through the fixed part and then, from 1110 on, at every length, so
    // that each entry is cut at each of its bytes.
    for (size_t cut = 0; cut < good.size(); cut += (cut < 1100 ? 37 : 1))
      probe(std::vector<unsigned char>(good.begin(), good.begin() + cut));
    for (size_t at = 0; at < good.size(); ++at) {
      if (at >= 124 && at < 1148) continue;  // the part-of-speech rows take any value
      for (unsigned char value : {0x00, 0x7F, 0xFF}) {
        std::vector<unsigned char> bad = good;
        bad[at] = value;
        probe(bad);
      }
    }
  }
}

TEST(SLSortedDictWriter, RefusesWhatTheFormatsCannotHold) {
  struct Case {
    const char* fWhat;
    bool fPacked;
    std::string fWord;
    std::vector<SLFormatHomograph> fHomographs;
  };
  // A homograph the writer accepts, so that each case below breaks one rule only.
  SLFormatHomograph ok{{SLPhonEng::kd}, 1, {}};
  // Several limits follow from the layout: a row has four values and 0x1F sets five bits, phoneme
  // 64 would collide with the stress bit 0x40, and a one-byte length ends at 255.
  std::vector<Case> cases = {
      {"empty", false, "", {ok}},
      {"three homographs", false, "DOG", {ok, ok, ok}},
      {"tags", false, "DOG", {{{SLPhonEng::kd}, 1, {64}}}},
      {"five parts of speech", false, "DOG", {{{SLPhonEng::kd}, 0x1F, {}}}},
      {"phoneme 64", false, "DOG", {{{64}, 1, {}}}},
      {"high first byte", false, "\xC3\x89T\xC3\x89", {ok}},
      {"lower case packed", true, "dog", {ok}},
      {"32 letters packed", true, std::string(32, 'A'), {ok}},
      {"256 bytes plain", false, std::string(256, 'A'), {ok}},
  };
  for (const Case& c : cases) {
    // A new writer for each case, so that an earlier refusal cannot be the reason for a later one.
    SLSortedDictWriter writer(c.fPacked);
    EXPECT_FALSE(writer.Add(c.fWord, c.fHomographs)) << c.fWhat;
  }
}

}  // namespace
