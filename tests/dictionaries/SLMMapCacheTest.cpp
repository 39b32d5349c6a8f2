// The map cache, the resource bundle and the mapped-file bases.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "ObBundle.h"
#include "ObString.h"
#include "SLMMapCache.h"
#include "SLMappedFileDict.h"
#include "SLResources.h"
#include "SLTestDictionaries.h"

namespace {

class SLMMapCacheTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Eight bytes with no NUL at the end, so tests that read the mapping must give the length
    // themselves.
    ASSERT_TRUE(fFolder.WriteFile("Data", {'h', 'e', 'l', 'l', 'o', '!', '!', '!'}));
    fPath = fFolder.Path() + "/Data";
  }
  SLTestResourceFolder fFolder;
  std::string fPath;
};

TEST_F(SLMMapCacheTest, OnlyRegularFilesAreMappedAndFailuresSayWhy) {
  // A FIFO is refused before it is opened: opening it would wait for a writer.
  ASSERT_TRUE(fFolder.MakeFifo("Fifo"));
  SLMMapHint hint;
  // Cleared first, so that the value checked below can only have been set during this call.
  errno = 0;
  EXPECT_EQ(SLMMapCache::Map((fFolder.Path() + "/Fifo").c_str(), &hint), SLMMapCache::Failed());
  EXPECT_EQ(errno, ENODEV);
  // A refused file leaves no descriptor in the hint, so the caller has nothing to close.
  EXPECT_EQ(hint.fDescriptor, -1);
  EXPECT_EQ(SLMMapCache::Map(fFolder.Path().c_str(), nullptr), SLMMapCache::Failed());
  EXPECT_EQ(errno, EISDIR);
  EXPECT_EQ(SLMMapCache::Map((fFolder.Path() + "/none").c_str(), nullptr), SLMMapCache::Failed());
  EXPECT_EQ(errno, ENOENT);
  ASSERT_TRUE(fFolder.WriteFile("Empty", {}));
  EXPECT_EQ(SLMMapCache::Map((fFolder.Path() + "/Empty").c_str(), nullptr), SLMMapCache::Failed());
  // An empty file has no bytes to map, and mmap itself refuses a length of zero with this error.
  EXPECT_EQ(errno, EINVAL);
}

TEST_F(SLMMapCacheTest, OneFileIsMappedOnceAndReleasedWithItsLastReference) {
  void* a = SLMMapCache::Map(fPath.c_str(), nullptr);
  ASSERT_NE(a, SLMMapCache::Failed());
  EXPECT_EQ(std::string((const char*)a, 8), "hello!!!");
  // The second call returns the same address and adds a reference, so two Unmap calls are needed
  // before the file is let go.
  void* b = SLMMapCache::Map(fPath.c_str(), nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(SLMMapCache::MappedLength(a), 8u);
  SLMMapCache::Unmap(a);
  EXPECT_TRUE(SLMMapCache::IsFileAlreadyMapped(fPath.c_str()));
  SLMMapCache::Unmap(b);
  EXPECT_FALSE(SLMMapCache::IsFileAlreadyMapped(fPath.c_str()));
  // The address is used here only as a key to look up, never read through; once the mapping is
  // gone its length is zero.
  EXPECT_EQ(SLMMapCache::MappedLength(a), 0u);
}

// The cache must recognise a file by its identity and not by its path: a symbolic link and a hard
// link both lead to the address already mapped.
TEST_F(SLMMapCacheTest, LinksShareTheMappingOfTheirTarget) {
  std::string symbolic = fFolder.Path() + "/Symbolic", hard = fFolder.Path() + "/Hard";
  ASSERT_EQ(symlink(fPath.c_str(), symbolic.c_str()), 0);
  ASSERT_EQ(link(fPath.c_str(), hard.c_str()), 0);
  void* a = SLMMapCache::Map(fPath.c_str(), nullptr);
  EXPECT_EQ(SLMMapCache::Map(symbolic.c_str(), nullptr), a);
  EXPECT_EQ(SLMMapCache::Map(hard.c_str(), nullptr), a);
  EXPECT_TRUE(SLMMapCache::IsFileAlreadyMapped(symbolic.c_str()));
  // One Unmap for each of the three Map calls, whichever path was used for them.
  for (int i = 0; i < 3; ++i) SLMMapCache::Unmap(a);
  EXPECT_FALSE(SLMMapCache::IsFileAlreadyMapped(hard.c_str()));
  unlink(symbolic.c_str());
  unlink(hard.c_str());
}

TEST_F(SLMMapCacheTest, FailuresAreTheFailureAddress) {
  std::string missing = fFolder.Path() + "/Missing", empty = fFolder.Path() + "/Empty";
  ASSERT_TRUE(fFolder.WriteFile("Empty", {}));
  EXPECT_EQ(SLMMapCache::Map(missing.c_str(), nullptr), SLMMapCache::Failed());
  EXPECT_EQ(SLMMapCache::Map(empty.c_str(), nullptr), SLMMapCache::Failed());
  EXPECT_EQ(SLMMapCache::Map(fFolder.Path().c_str(), nullptr), SLMMapCache::Failed());  // a folder
  // The cast picks the overload that takes a URL; a bare nullptr would not say which one is meant.
  EXPECT_EQ(SLMMapCache::Map((ObURL) nullptr, nullptr), SLMMapCache::Failed());
  EXPECT_FALSE(SLMMapCache::IsFileAlreadyMapped(missing.c_str()));
  EXPECT_FALSE(SLMMapCache::IsFileAlreadyMapped(empty.c_str()));
  SLMMapHint hint;
  EXPECT_EQ(SLMMapCache::Map(empty.c_str(), &hint), SLMMapCache::Failed());
  EXPECT_EQ(hint.fDescriptor, -1);
  // Unmapping the failure address or an address inside a mapping does nothing.
  void* a = SLMMapCache::Map(fPath.c_str(), nullptr);
  SLMMapCache::Unmap(SLMMapCache::Failed());
  SLMMapCache::Unmap((char*)a + 1);
  // Neither call above may take away the one reference held by a.
  EXPECT_TRUE(SLMMapCache::IsFileAlreadyMapped(fPath.c_str()));
  SLMMapCache::Unmap(a);
}

TEST_F(SLMMapCacheTest, HintsGetTheDescriptorAndSizesAndMayMapAPrefix) {
  SLPrefixDictMapHint first;
  first.fMappedSize = 5;  // the owner's choice: only the first five bytes
  void* a = SLMMapCache::Map(fPath.c_str(), &first);
  ASSERT_NE(a, SLMMapCache::Failed());
  EXPECT_GE(first.fDescriptor, 0);
  EXPECT_EQ(first.fFileSize, 8u);
  EXPECT_EQ(first.fMappedSize, 5u);
  EXPECT_EQ(SLMMapCache::MappedLength(a), 5u);
  // A second hint shares the mapping as it is.
  SLMMapHint second;
  // A plain hint would map all eight bytes, but the file is already mapped with five, so the hint
  // reports the existing size instead.
  EXPECT_EQ(SLMMapCache::Map(fPath.c_str(), &second), a);
  EXPECT_GE(second.fDescriptor, 0);
  EXPECT_EQ(second.fFileSize, 8u);
  EXPECT_EQ(second.fMappedSize, 5u);
  // Each hint received a descriptor that the caller must close. Closing it does not end the
  // mapping, which lasts until its references are given back.
  close(first.fDescriptor);
  close(second.fDescriptor);
  SLMMapCache::Unmap(a);
  SLMMapCache::Unmap(a);
  // A plain hint maps the whole file.
  SLMMapHint whole;
  // Both references to the five-byte mapping had to go first; otherwise this call would have
  // shared it and reported five.
  void* b = SLMMapCache::Map(fPath.c_str(), &whole);
  EXPECT_EQ(whole.fMappedSize, 8u);
  close(whole.fDescriptor);
  SLMMapCache::Unmap(b);
}

// Eight threads make 200 rounds each, 1600 pairs of Map and Unmap, so the last reference is often
// dropped while another thread asks for the file. A lost or extra count would leave the file
// mapped at the end or unmap it under a reader.
TEST_F(SLMMapCacheTest, ThreadsShareOneMapping) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([this] {
      for (int i = 0; i < 200; ++i) {
        void* a = SLMMapCache::Map(fPath.c_str(), nullptr);
        ASSERT_NE(a, SLMMapCache::Failed());
        // Reading a byte touches the memory, so a mapping removed too early would crash here
        // instead of passing unnoticed.
        ASSERT_EQ(*(const char*)a, 'h');
        SLMMapCache::Unmap(a);
      }
    });
  // All threads must finish before the check, as any of them could still hold a reference.
  for (auto& t : threads) t.join();
  EXPECT_FALSE(SLMMapCache::IsFileAlreadyMapped(fPath.c_str()));
}

TEST_F(SLMMapCacheTest, MappedFileDictHoldsItsMappingForItsLifetime) {
  ObString path = ObStringCreateWithCString(fPath.c_str());
  ObURL url = ObURLCreateWithFileSystemPath(path);
  {
    // The inner scope ends the dictionary's life before the check below, so its destructor is what
    // has to release the mapping.
    SLMappedFileDict dict;
    void* a = dict.SetMappedFile(url);
    ASSERT_NE(a, SLMMapCache::Failed());
    EXPECT_EQ(dict.fMappedFile, a);
    EXPECT_EQ(dict.MappedLength(), 8u);
    EXPECT_TRUE(SLMMapCache::IsFileAlreadyMapped(fPath.c_str()));
  }
  EXPECT_FALSE(SLMMapCache::IsFileAlreadyMapped(fPath.c_str()));
  ObRelease(url);
  ObRelease(path);
}

TEST_F(SLMMapCacheTest, ResourcesAreFoundByNameFollowedByEng) {
  // The file name carries the Eng suffix while the lookup below asks for plain CartLite.
  ASSERT_TRUE(fFolder.WriteFile("CartLiteEng", {1, 2, 3}));
  ObBundle bundle = SLGetTolvaneBundle();
  ASSERT_NE(bundle, nullptr);
  char folder[512];
  ASSERT_TRUE(ObStringGetFileSystemRepresentation(ObBundleGetPath(bundle), folder, sizeof folder));
  EXPECT_EQ(std::string(folder), fFolder.Path());
  ObString name = ObStringCreateWithCString("CartLite");
  ObURL url = CopyLocalizedResourceURL(bundle, name, nullptr);
  ASSERT_NE(url, nullptr);
  ObString found = ObURLCopyFileSystemPath(url);
  char path[512];
  ASSERT_TRUE(ObStringGetFileSystemRepresentation(found, path, sizeof path));
  EXPECT_EQ(std::string(path), fFolder.Path() + "/CartLiteEng");
  // The path and the URL came from Copy functions and the name from a Create function, so the test
  // releases them; the bundle came from a Get function and is left alone.
  ObRelease(found);
  ObRelease(url);
  ObRelease(name);
  ObString missing = ObStringCreateWithCString("CartNames");
  // No CartNamesEng was written to this folder, so the result is null and there is no URL to
  // release.
  EXPECT_EQ(CopyLocalizedResourceURL(bundle, missing, nullptr), nullptr);
  ObRelease(missing);
}

TEST(SLResources, TheBundleFollowsTheEnvironment) {
  SLTestResourceFolder first;
  ObBundle a = SLGetTolvaneBundle();
  {
    // While this second folder exists, the bundle must point to it, so the bundle cannot be looked
    // up once and kept for good.
    SLTestResourceFolder second;
    ObBundle b = SLGetTolvaneBundle();
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    char folder[512];
    ASSERT_TRUE(ObStringGetFileSystemRepresentation(ObBundleGetPath(b), folder, sizeof folder));
    EXPECT_EQ(std::string(folder), second.Path());
  }
  // A bundle handed out before stays usable.
  EXPECT_NE(ObBundleGetPath(a), nullptr);
  // With no change of folder between the two calls, the same bundle object is returned.
  EXPECT_EQ(SLGetTolvaneBundle(), SLGetTolvaneBundle());
}

TEST(SLHandleDict, SaysHandlesAreGone) {
  SLHandleDict dict;
  testing::internal::CaptureStderr();
  // The call returns zero and only prints its message, which ends without a newline.
  EXPECT_EQ(dict.SetHandle(nullptr), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Handle-based dictionaries are no longer supported!");
}

}  // namespace
