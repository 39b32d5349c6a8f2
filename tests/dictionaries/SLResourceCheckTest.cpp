// A resource that cannot be read makes SLDictLookup::Create fail with the
// file and the reason, never give a dictionary set that quietly reads wrong;
// a file written before checksums existed is read with a warning.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ObLocale.h"
#include "SLDictLookup.h"
#include "SLPhonemeSymbolsWriter.h"
#include "SLResourceCheck.h"
#include "SLTestDictionaries.h"

namespace {

// Each problem text expected below begins with one of these names, and fFiles is keyed by them.
const char kPrefix[] = "PrefixDictionaryEng";
const char kLite[] = "CartLiteEng";
const char kNames[] = "CartNamesEng";

// MR. carries a tag so that the prefix file has a tag table to cut; with DOG alone the damage that
// cuts that table would have nothing to hit.
std::vector<SLTestWord> Words() {
  return {{"DOG", {{"d Stress1 AO g"}}}, {"MR.", {{"m Stress1 IH s t ER", SLPOSEng::kNounMask, {SLTag::kAbbrev}}}}};
}

// Works on its own copy, so the caller's bytes stay whole. The bytes must be at least kTrailerSize
// long, since the unsigned subtraction would wrap on a shorter file.
std::vector<unsigned char> WithoutTrailer(std::vector<unsigned char> bytes) {
  bytes.resize(bytes.size() - SLResourceCheck::kTrailerSize);
  return bytes;
}

// A resource folder holding sound files, one of which a test then spoils.
class SLResourceFiles : public ::testing::Test {
protected:
  // Both tree files get the same bytes, so a case that spoils one differs from a case that spoils
  // the other only in the file name reported.
  void SetUp() override {
    fLocale = ObLocaleCreate("en_US");
    fFiles[kPrefix] = SLTestPrefixBytes(Words());
    fFiles[kLite] = fFiles[kNames] = SLTestCartBytes(SLTestSimpleLetterLabels());
    for (auto& file : fFiles) ASSERT_TRUE(fFolder.WriteFile(file.first, file.second));
  }
  // Runs even when an assertion in SetUp failed, so the locale is released in that case too.
  void TearDown() override { ObRelease(fLocale); }

  // The problem Create reports; "" when it succeeded.
  std::string Problem() {
    // A failed Create must give a reason and a successful one must give none. Either mismatch
    // fails here, whichever test asked.
    std::string problem;
    std::unique_ptr<SLDictLookup> lookup(SLDictLookup::Create(fLocale, &problem));
    EXPECT_EQ(lookup == nullptr, !problem.empty()) << problem;
    return problem;
  }

  ObLocale fLocale;
  SLTestResourceFolder fFolder;
  // The sound bytes by file name. Tests spoil copies and leave these alone, so a damaged file can
  // be put back from here.
  std::map<std::string, std::vector<unsigned char>> fFiles;
};

// One way to spoil one file. fChange edits the bytes in place and may take those of the other kind
// of file instead; fProblem is the whole text Create must report, not a part of it.
struct Damage {
  const char* fFile;
  const char* fWhat;
  std::function<void(std::vector<unsigned char>&, const std::vector<unsigned char>& otherKind)> fChange;
  const char* fProblem;
};

// The cases differ in how far the reading gets. With the trailer in place, a changed byte shows up
// as a checksum mismatch. Without one there is no checksum to compare, so the damage has to be
// found in the structure: the magic, the index and pages, the entries or the trees. Cutting a file
// in half belongs to the second group, because the trailer goes with the lost half.
const Damage kDamages[] = {
    {kPrefix, "emptied", [](auto& b, auto&) { b.clear(); }, "PrefixDictionaryEng: empty file"},
    {kPrefix, "one byte changed", [](auto& b, auto&) { b[b.size() / 2] ^= 0x10; },
     "PrefixDictionaryEng: checksum mismatch"},
    {kLite, "one header byte changed", [](auto& b, auto&) { b[9] ^= 1; }, "CartLiteEng: checksum mismatch"},
    {kNames, "checksum changed", [](auto& b, auto&) { b.back() ^= 0x80; }, "CartNamesEng: checksum mismatch"},
    {kNames, "a newer version", [](auto& b, auto&) { b[b.size() - SLResourceCheck::kTrailerSize + 9] = 2; },
     "CartNamesEng: format version 2, but this library reads version 1"},
    {kPrefix, "another kind of file", [](auto& b, auto& trees) { b = trees; },
     "PrefixDictionaryEng: not a prefix dictionary (it is a letter-to-sound tree file)"},
    {kLite, "cut inside its trailer", [](auto& b, auto&) { b.resize(b.size() - 5); },
     "CartLiteEng: damaged (its checksum trailer is not at its end: the file was cut or added to)"},
    {kNames, "added to", [](auto& b, auto&) { b.push_back('\n'); },
     "CartNamesEng: damaged (its checksum trailer is not at its end: the file was cut or added to)"},
    {kPrefix, "cut in half", [](auto& b, auto&) { b.resize(b.size() / 2); },
     "PrefixDictionaryEng: damaged (its index or pages lie outside the file)"},
    {kPrefix, "no trailer, no magic", [](auto& b, auto&) { b = WithoutTrailer(b); b[0] = 'X'; },
     "PrefixDictionaryEng: not a prefix dictionary (no SLPD magic)"},
    // The tag table ends the file: its last slot is gone, so MR.'s tag is not there.
    {kPrefix, "no trailer, tag table cut", [](auto& b, auto&) { b = WithoutTrailer(b); b.resize(b.size() - 2); },
     "PrefixDictionaryEng: damaged (an entry runs outside the file)"},
    {kLite, "no trailer, cut short", [](auto& b, auto&) { b = WithoutTrailer(b); b.resize(b.size() - 3); },
     "CartLiteEng: damaged (its trees or tables do not fit the file)"},
};

// Spoils one file at a time while the other two stay sound, so the problem reported can only come
// from the file just changed.
TEST_F(SLResourceFiles, EveryDamageIsRefusedWithTheFileAndTheReason) {
  for (const Damage& d : kDamages) {
    std::vector<unsigned char> bytes = fFiles[d.fFile];
    d.fChange(bytes, fFiles[kLite]);
    ASSERT_TRUE(fFolder.WriteFile(d.fFile, bytes));
    // Files without a trailer also draw a warning on stderr. It is caught and dropped here, as
    // only the returned problem counts in this test.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Problem(), d.fProblem) << d.fFile << " " << d.fWhat;
    testing::internal::GetCapturedStderr();
    // Without putting the sound bytes back, the next case could report this damage instead of its
    // own.
    ASSERT_TRUE(fFolder.WriteFile(d.fFile, fFiles[d.fFile]));
  }
  // With every file restored Create succeeds, which shows that the refusals came from the damage
  // and not from the folder.
  EXPECT_EQ(Problem(), "");
}

// With no string to receive the problem, Create prints it. The whole of stderr is compared, so an
// extra line would fail the test as well.
TEST_F(SLResourceFiles, CreateWithoutARecipientWritesTheProblemOut) {
  std::vector<unsigned char> bytes = fFiles[kPrefix];
  bytes[20] ^= 1;
  ASSERT_TRUE(fFolder.WriteFile(kPrefix, bytes));
  testing::internal::CaptureStderr();
  EXPECT_EQ(SLDictLookup::Create(fLocale), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "SLDictLookup::Create: PrefixDictionaryEng: checksum mismatch.\n");
}

TEST_F(SLResourceFiles, WhatIsNoRegularFileIsRefusedBeforeItIsOpened) {
  // A FIFO would make an open wait for a writer: the test would hang.
  ASSERT_TRUE(fFolder.Remove(kNames));
  // The old file has to be removed first, since a FIFO cannot be made under a name that is taken.
  ASSERT_TRUE(fFolder.MakeFifo(kNames));
  EXPECT_EQ(Problem(), "CartNamesEng: not a regular file");
  ASSERT_TRUE(fFolder.Remove(kNames));
  EXPECT_EQ(Problem(), "CartNamesEng: No such file or directory");
  ASSERT_TRUE(fFolder.Remove(kLite));
  ASSERT_TRUE(fFolder.MakeFolder(kLite));
  // CartNamesEng is still missing at this point, so this also pins down which of two bad files is
  // reported: CartLiteEng.
  EXPECT_EQ(Problem(), "CartLiteEng: Is a directory");
}

// Runs the check in a child process that may not read the file: as root,
// the child becomes an ordinary user, for whom the file's mode counts.
TEST_F(SLResourceFiles, AnUnreadableFileIsRefusedWithThePermissionProblem) {
  const std::string path = fFolder.Path() + "/" + kLite;
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  // The child sends its problem text back through this pipe, because memory it changes after the
  // fork is not seen by the parent.
  int answer[2];
  ASSERT_EQ(pipe(answer), 0);
  const pid_t child = fork();
  if (child == 0) {
    const uid_t kNobody = 65534;
    // The folder is opened to other users while the child is still root; after setuid it could no
    // longer change the mode, and a closed folder would hide the file's own permission problem.
    if (geteuid() == 0 && (chmod(fFolder.Path().c_str(), 0755) != 0 || setuid(kNobody) != 0)) _exit(2);
    const std::string problem = Problem();
    // _exit ends the child without running the parent's exit handlers or the remaining tests a
    // second time. Status 0 means the text was sent whole, 2 that the child could not become an
    // ordinary user, 3 that the write fell short.
    _exit(write(answer[1], problem.data(), problem.size()) == (ssize_t)problem.size() ? 0 : 3);
  }
  // While the parent held its own write end open, a child that died without writing would leave
  // the read below waiting forever.
  close(answer[1]);
  char text[256] = {};
  const ssize_t n = read(answer[0], text, sizeof text - 1);
  close(answer[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // The mode is restored before the assertion, which would leave the test early on failure.
  chmod(path.c_str(), 0644);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(std::string(text, n > 0 ? (size_t)n : 0), "CartLiteEng: Permission denied");
}

TEST(SLResourceCheck, TheChecksumIsTheCRC32OfZlib) {
  // Check values of the CRC-32 of zlib, gzip and PNG, which every trailer
  // written so far holds; lengths around the widths the folding works in.
  struct Case {
    // A std::string carries its length, so the thousand zero bytes count as data and do not end
    // the text.
    std::string fBytes;
    uint32_t fCRC;
  };
  const Case cases[] = {
      {"", 0},
      {"a", 0xE8B7BE43u},
      {"123456789", 0xCBF43926u},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
      {std::string(64, 'x'), 0x3AD2AC12u},
      {std::string(1000, '\0'), 0x060B1780u},
  };
  for (const Case& c : cases) EXPECT_EQ(SLResourceCheck::Checksum(c.fBytes.data(), c.fBytes.size()), c.fCRC) << c.fBytes.size();
}

TEST_F(SLResourceFiles, FilesWithoutAChecksumAreReadWithAWarning) {
  // All three files lose their trailers, so one Create has to warn about each and still succeed.
  for (auto& file : fFiles) ASSERT_TRUE(fFolder.WriteFile(file.first, WithoutTrailer(file.second)));
  testing::internal::CaptureStderr();
  std::unique_ptr<SLDictLookup> lookup(SLDictLookup::Create(fLocale));
  const std::string warnings = testing::internal::GetCapturedStderr();
  ASSERT_NE(lookup, nullptr);
  for (const char* name : {kPrefix, kLite, kNames})
    EXPECT_NE(warnings.find(std::string("SLDictLookup::Create: ") + name + " has no checksum; it is read unverified.\n"),
              std::string::npos)
        << warnings;
  // Loading is not enough, the contents must answer too. DOG is in the prefix dictionary's word
  // list; CAT is not, so the fallback set has to find a reading for it.
  SLTestTokenPtr t(new SLToken(SLToken::kAlpha, 0));
  EXPECT_TRUE(SLDictLookup::Lookup(lookup->MainSet(), "DOG", 3, t.get(), true));
  EXPECT_TRUE(SLDictLookup::Lookup(lookup->FallbackSet(), "CAT", 3, t.get(), false));
}

TEST_F(SLResourceFiles, AFolderNamedByTheEnvironmentIsUsedOrRefused) {
  const std::string file = fFolder.Path() + "/" + kPrefix;
  // The three ways a folder can be wrong: an empty name, a path that does not exist, and a path
  // that leads to a file.
  const std::pair<std::string, std::string> cases[] = {
      {"", "TOLVANE_RESOURCES is set but empty"},
      {fFolder.Path() + "/missing", "TOLVANE_RESOURCES=" + fFolder.Path() + "/missing: No such file or directory"},
      {file, "TOLVANE_RESOURCES=" + file + ": Not a directory"},
  };
  for (const auto& c : cases) {
    setenv("TOLVANE_RESOURCES", c.first.c_str(), 1);
    EXPECT_EQ(Problem(), c.second);
  }
  // setenv changes the whole process, so the last bad value would otherwise still be in force for
  // the final check.
  setenv("TOLVANE_RESOURCES", fFolder.Path().c_str(), 1);
  EXPECT_EQ(Problem(), "");
}

TEST_F(SLResourceFiles, DamagedPhonemeSymbolsGiveNone) {
  std::vector<unsigned char> bytes;
  std::string error;
  ASSERT_TRUE(SLWritePhonemeSymbols({{6, "AE", "bat", 1, 2}}, bytes, error));
  ASSERT_TRUE(fFolder.WriteFile("PhonemeSymbolsEng", bytes));
  // The sound file is read first, so that the null below can only come from the one bit flipped
  // afterwards.
  ObArray sound = SLDictLookup::CreatePhonemeSymbols(fLocale);
  EXPECT_NE(sound, nullptr);
  ObRelease(sound);
  bytes[5] ^= 1;
  ASSERT_TRUE(fFolder.WriteFile("PhonemeSymbolsEng", bytes));
  EXPECT_EQ(SLDictLookup::CreatePhonemeSymbols(fLocale), nullptr);
}

}  // namespace
