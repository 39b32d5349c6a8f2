#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ObBundle.h"
#include "ObLocale.h"
#include "ObString.h"
#include "SLLocale.h"
#include "SLTestTempFolder.h"

namespace {

std::string UTF8(ObString s) {
  char buffer[512];
  if (!ObStringGetCString(s, buffer, sizeof buffer)) return "<none>";
  return buffer;
}

// In "en_US.UTF-8" the language ends at "_" and the country at ".", giving "en" and "US". The
// "eng" row shows that English is decided on the whole language code, not on its first two
// letters. An empty identifier still makes a locale, with empty codes.
TEST(ObLocaleTest, LanguageCodeIsThePartBeforeTheFirstSeparator) {
  struct Case {
    const char* identifier;
    const char* language;
    const char* country;
    bool english;
  } cases[] = {
      {"en_US", "en", "US", true},       {"en_US.UTF-8", "en", "US", true}, {"en-GB", "en", "GB", true},
      {"en", "en", "", true},            {"en.UTF-8", "en", "", true},      {"en@euro", "en", "", true},
      {"fr_FR", "fr", "FR", false},      {"eng", "eng", "", false},         {"", "", "", false},
      {"C", "C", "", false},
  };
  for (const Case& c : cases) {
    ObLocale locale = ObLocaleCreate(c.identifier);
    ASSERT_NE(locale, nullptr);
    EXPECT_EQ(UTF8(ObLocaleGetLanguageCode(locale)), c.language) << c.identifier;
    EXPECT_EQ(UTF8(ObLocaleGetCountryCode(locale)), c.country) << c.identifier;
    EXPECT_EQ(UTF8(ObLocaleGetIdentifier(locale)), c.identifier);
    EXPECT_EQ(SLIsEnglishLocale(locale), c.english) << c.identifier;
    // The strings read above were not retained here, so the locale must stay alive until the
    // comparisons are done.
    ObRelease(locale);
  }
  EXPECT_FALSE(SLIsEnglishLocale(nullptr));
  EXPECT_EQ(ObLocaleCreate(nullptr), nullptr);
  EXPECT_EQ(ObLocaleGetLanguageCode(nullptr), nullptr);
}

// The space in the path must come back as a space, not in an escaped form. ObEqual is used for the
// second URL because equality is by path, whichever object holds it.
TEST(ObURLTest, FileURLsKeepTheirPath) {
  ObString path = ObStringCreateWithCString("/usr/share/x y");
  ObURL url = ObURLCreateWithFileSystemPath(path);
  ObString back = ObURLCopyFileSystemPath(url);
  EXPECT_EQ(UTF8(back), "/usr/share/x y");
  ObURL same = ObURLCreateWithFileSystemPath(path);
  EXPECT_TRUE(ObEqual(url, same));
  EXPECT_EQ(ObGetTypeID(url), ObURLGetTypeID());
  ObRelease(same);
  ObRelease(back);
  ObRelease(url);
  ObRelease(path);
  EXPECT_EQ(ObURLCreateWithFileSystemPath(nullptr), nullptr);
  EXPECT_EQ(ObURLCopyFileSystemPath(nullptr), nullptr);
}

// A scratch folder with a few resource files.
class ObBundleTest : public ::testing::Test {
protected:
  void SetUp() override {
    fFolder = SLTestMakeTempFolder("obbundle");
    // A fatal failure here skips the test body, but TearDown still runs, so it has to cope with a
    // half-built fixture.
    ASSERT_FALSE(fFolder.empty());
    Touch("PrefixDictionaryEng");
    Touch("notes.txt");
    // The folder has to exist before sub/inner.bin can be created in it.
    ASSERT_EQ(mkdir((fFolder + "/sub").c_str(), 0700), 0);
    Touch("sub/inner.bin");
    ASSERT_EQ(mkdir((fFolder + "/AFolder").c_str(), 0700), 0);
    // The trailing slash is deliberate: ObBundleGetPath is later expected to return the path
    // without it.
    ObString folder = ObStringCreateWithCString((fFolder + "/").c_str());
    fBundle = ObBundleCreateWithPath(folder);
    ObRelease(folder);
    ASSERT_NE(fBundle, nullptr);
  }
  // rmdir removes only empty folders, so files go first, then the subfolders, then the scratch
  // folder. Anything added in SetUp must be listed here too, or the folder is left behind.
  void TearDown() override {
    ObRelease(fBundle);
    for (const char* f : {"PrefixDictionaryEng", "notes.txt", "sub/inner.bin"}) unlink((fFolder + "/" + f).c_str());
    rmdir((fFolder + "/sub").c_str());
    rmdir((fFolder + "/AFolder").c_str());
    rmdir(fFolder.c_str());
  }
  // Returns void because ASSERT macros need that. A failed assertion leaves only this helper, and
  // the rest of SetUp goes on.
  void Touch(const char* name) {
    FILE* f = std::fopen((fFolder + "/" + name).c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    std::fclose(f);
  }
  // The path of the resource, "<none>" when the bundle has none.
  std::string Resource(const char* name, const char* type, const char* sub) {
    // A null argument stays a null ObString and is not turned into an empty one, so the cases can
    // test both forms separately.
    ObString n = name ? ObStringCreateWithCString(name) : nullptr;
    ObString t = type ? ObStringCreateWithCString(type) : nullptr;
    ObString s = sub ? ObStringCreateWithCString(sub) : nullptr;
    ObURL url = ObBundleCopyResourceURL(fBundle, n, t, s);
    std::string result = "<none>";
    if (url != nullptr) {
      ObString path = ObURLCopyFileSystemPath(url);
      result = UTF8(path);
      ObRelease(path);
    }
    ObRelease(url);
    ObRelease(n);
    ObRelease(t);
    ObRelease(s);
    return result;
  }
  std::string fFolder;
  // Starts as null so that TearDown can release it even when SetUp stopped before creating the
  // bundle.
  ObBundle fBundle = nullptr;
};

// Name and type are joined with a dot, so "notes" and "txt" find notes.txt. An empty type or
// subfolder counts as none. The search does not descend by itself: inner.bin is found only when
// "sub" is given.
TEST_F(ObBundleTest, ResourceURLsNameExistingFilesOnly) {
  EXPECT_EQ(UTF8(ObBundleGetPath(fBundle)), fFolder);
  struct Case {
    const char* name;
    const char* type;
    const char* sub;
    std::string expected;
  } cases[] = {
      {"PrefixDictionaryEng", nullptr, nullptr, fFolder + "/PrefixDictionaryEng"},
      {"PrefixDictionaryEng", "", "", fFolder + "/PrefixDictionaryEng"},
      {"notes", "txt", nullptr, fFolder + "/notes.txt"},
      {"inner", "bin", "sub", fFolder + "/sub/inner.bin"},
      {"notes", nullptr, nullptr, "<none>"},  // no type: the file named exactly so
      {"CartLiteEng", nullptr, nullptr, "<none>"},
      {"inner", "bin", nullptr, "<none>"},
      {"AFolder", nullptr, nullptr, "<none>"},  // a folder is not a resource file
      {"", nullptr, nullptr, "<none>"},
      {nullptr, nullptr, nullptr, "<none>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Resource(c.name, c.type, c.sub), c.expected) << (c.name ? c.name : "(null)");
  }
}

// The registry holds its own reference, which takes the count from 1 to 2, and registering null
// under the same identifier drops it again. Without that step the bundle would outlive the
// fixture's release. The second identifier string shows that lookup goes by value.
TEST_F(ObBundleTest, RegistryFindsBundlesByIdentifier) {
  ObString id = ObStringCreateWithCString("org.example.test-bundle");
  ObString sameId = ObStringCreateWithCString("org.example.test-bundle");
  EXPECT_EQ(ObBundleGetBundleWithIdentifier(id), nullptr);
  ObBundleRegister(id, fBundle);
  EXPECT_EQ(ObBundleGetBundleWithIdentifier(sameId), fBundle);
  EXPECT_EQ(ObGetRetainCount(fBundle), 2);
  ObBundleRegister(id, nullptr);  // unregisters
  EXPECT_EQ(ObBundleGetBundleWithIdentifier(id), nullptr);
  EXPECT_EQ(ObGetRetainCount(fBundle), 1);
  EXPECT_EQ(ObBundleGetBundleWithIdentifier(nullptr), nullptr);
  ObRelease(id);
  ObRelease(sameId);
}

TEST(ObBundleCreateTest, MissingFolderGivesNone) {
  ObString missing = ObStringCreateWithCString("/nonexistent/folder/for/sure");
  EXPECT_EQ(ObBundleCreateWithPath(missing), nullptr);
  ObRelease(missing);
  EXPECT_EQ(ObBundleCreateWithPath(nullptr), nullptr);
}

TEST(ObPreferencesTest, CountryComesFromTheEnvironment) {
  ObString country = ObStringCreateWithCString("Country");
  ObString other = ObStringCreateWithCString("Language");
  struct Case {
    const char* value;  // null: unset
    std::string expected;
  } cases[] = {{"GB", "GB"}, {"", "<none>"}, {nullptr, "<none>"}};
  for (const Case& c : cases) {
    // The last argument makes setenv overwrite, so no value from an earlier case or from the
    // caller's environment survives. An empty variable is expected to count as unset.
    if (c.value) setenv("TOLVANE_COUNTRY", c.value, 1);
    else unsetenv("TOLVANE_COUNTRY");
    ObTypeRef value = ObPreferencesCopyValue(country, kObPreferencesAnyApplication, kObPreferencesAnyUser,
                                             kObPreferencesCurrentHost);
    // The value comes back untyped, so its kind is checked before the cast to ObString below.
    if (value != nullptr) {
      EXPECT_EQ(ObGetTypeID(value), ObStringGetTypeID());
    }
    EXPECT_EQ(UTF8(static_cast<ObString>(value)), c.expected);
    ObRelease(value);
  }
  // With the variable set, a null result for the other key can only be due to the key itself.
  setenv("TOLVANE_COUNTRY", "GB", 1);
  EXPECT_EQ(ObPreferencesCopyValue(other, kObPreferencesAnyApplication, kObPreferencesAnyUser,
                                   kObPreferencesCurrentHost),
            nullptr);
  // The environment belongs to the whole process, so it is cleared for tests that run later.
  unsetenv("TOLVANE_COUNTRY");
  ObRelease(country);
  ObRelease(other);
}

}  // namespace
