// File URLs, resource bundles over a folder, the bundle registry and the one
// preference the library reads.
#include "ObBundle.h"

#include <sys/stat.h>

#include <cstdlib>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "ObRuntime.h"
#include "ObString.h"
#include "ObStringData.h"

// ---- URLs ----

struct ObURLData : ObObject {
  // An owned reference. It stays null while a URL is being built, and the destructor copes with
  // that because ObRelease ignores null.
  ObString fPath = nullptr;
  ObURLData();
  ~ObURLData() { ObRelease(fPath); }
};

namespace {

// ObRelease calls this through the class table when the last reference goes; the cast makes delete
// run the destructor that gives back fPath.
void DestroyURL(ObObject* object) { delete static_cast<ObURLData*>(object); }

// URLs compare by path text, so "/a" and "/a/" are unequal. The casts hold because ObEqual
// compares type IDs before it calls this, and HashURL uses the same string, so equal URLs hash
// alike.
bool EqualURLs(const ObObject* a, const ObObject* b) {
  return ObEqual(static_cast<const ObURLData*>(a)->fPath, static_cast<const ObURLData*>(b)->fPath);
}

unsigned long HashURL(const ObObject* object) { return ObHash(static_cast<const ObURLData*>(object)->fPath); }

void DescribeURL(const ObObject* object, std::u16string& out) {
  out += u"file://";
  ObAppendDescription(static_cast<const ObURLData*>(object)->fPath, out);
}

const ObClass kURLClass = {kObURLTypeID, DestroyURL, EqualURLs, HashURL, DescribeURL};

// The UTF-8 form of a string, empty when it has none usable as a path.
std::string PathOf(ObString string) {
  // Null, the empty string and a string holding a NUL all give an empty result, which callers
  // treat as failure.
  std::string utf8;
  if (string == nullptr) return utf8;
  for (long i = 0; i < string->fLength; ++i) {
    if (string->fChars[i] == 0) return std::string();  // a NUL would name another file
  }
  ObEncodeUTF8(string->fChars, (size_t)string->fLength, utf8);
  return utf8;
}

}  // namespace

ObURLData::ObURLData() : ObObject(&kURLClass) {}

ObURL ObURLCreateWithFileSystemPath(ObString path) {
  if (path == nullptr) return nullptr;
  ObURLData* url = new (std::nothrow) ObURLData();
  if (url == nullptr) return nullptr;
  url->fPath = ObStringCreateCopy(path);
  if (url->fPath == nullptr) {
    delete url;
    return nullptr;
  }
  return url;
}

ObString ObURLCopyFileSystemPath(ObURL url) {
  if (url == nullptr) return nullptr;
  // The extra reference lets the path outlive the URL; the caller releases it.
  return static_cast<ObString>(ObRetain(url->fPath));
}

// ---- Bundles ----

struct ObBundleData : ObObject {
  ObString fPath = nullptr;
  std::string fFolder;  // UTF-8, without a trailing slash (except for "/")
  ObBundleData();
  ~ObBundleData() { ObRelease(fPath); }
};

namespace {

void DestroyBundle(ObObject* object) { delete static_cast<ObBundleData*>(object); }

// Identity, not path: two bundles made over one folder are unequal, and the address hash agrees
// with that.
bool EqualBundles(const ObObject* a, const ObObject* b) { return a == b; }

unsigned long HashBundle(const ObObject* object) { return (unsigned long)(uintptr_t)object; }

void DescribeBundle(const ObObject* object, std::u16string& out) {
  ObAppendDescription(static_cast<const ObBundleData*>(object)->fPath, out);
}

const ObClass kBundleClass = {kObBundleTypeID, DestroyBundle, EqualBundles, HashBundle, DescribeBundle};

// stat follows symbolic links, so a link to a folder counts. The empty path, PathOf's failure
// result, is refused here.
bool IsFolder(const std::string& path) {
  struct stat info;
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// Registered bundles. Never destroyed, so that a bundle stays valid for
// code that runs during exit.
struct Registry {
  std::mutex fMutex;
  // Each entry owns one reference to its identifier and one to its bundle; fMutex guards the list.
  std::vector<std::pair<ObString, ObBundle>> fEntries;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry();
  return *registry;
}

}  // namespace

ObBundleData::ObBundleData() : ObObject(&kBundleClass) {}

ObBundle ObBundleCreateWithPath(ObString folder) {
  std::string path = PathOf(folder);
  if (!IsFolder(path)) return nullptr;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  ObBundleData* bundle = new (std::nothrow) ObBundleData();
  if (bundle == nullptr) return nullptr;
  bundle->fFolder = path;
  // Made from the trimmed path, so a bundle created with "/srv/tts//" reports "/srv/tts".
  bundle->fPath = ObStringCreateWithCString(path.c_str());
  return bundle;
}

ObString ObBundleGetPath(ObBundle bundle) { return bundle != nullptr ? bundle->fPath : nullptr; }

ObURL ObBundleCopyResourceURL(ObBundle bundle, ObString name, ObString type, ObString subfolder) {
  if (bundle == nullptr || ObStringGetLength(name) == 0) return nullptr;
  std::string leaf = PathOf(name);
  if (leaf.empty()) return nullptr;
  if (ObStringGetLength(type) > 0) {
    std::string extension = PathOf(type);
    // A type that has characters but no usable path form fails the lookup rather than finding a
    // file without the extension.
    if (extension.empty()) return nullptr;
    leaf += "." + extension;
  }
  // The root becomes empty because each part below brings its own slash: "/" with "a" gives "/a",
  // not "//a". Folder "/srv/tts", subfolder "en", name "voice" and type "dat" give
  // "/srv/tts/en/voice.dat".
  std::string path = bundle->fFolder == "/" ? std::string() : bundle->fFolder;
  if (ObStringGetLength(subfolder) > 0) {
    std::string sub = PathOf(subfolder);
    if (sub.empty()) return nullptr;
    path += "/" + sub;
  }
  path += "/" + leaf;
  if (!IsFile(path)) return nullptr;
  ObString pathString = ObStringCreateWithCString(path.c_str());
  ObURL url = ObURLCreateWithFileSystemPath(pathString);
  ObRelease(pathString);
  return url;
}

void ObBundleRegister(ObString identifier, ObBundle bundle) {
  if (identifier == nullptr) return;
  Registry& registry = TheRegistry();
  // Carries the registry's old bundle reference out of the locked block, so a bundle's destruction
  // never runs under the mutex.
  ObTypeRef replaced = nullptr;
  {
    std::lock_guard<std::mutex> lock(registry.fMutex);
    auto& entries = registry.fEntries;
    auto it = entries.begin();
    while (it != entries.end() && !ObEqual(it->first, identifier)) ++it;
    if (it != entries.end()) {
      replaced = it->second;
      if (bundle != nullptr) {
        // The new reference is taken before the old one is released, so registering the same
        // bundle again cannot destroy it: its count goes from 1 to 2 and back to 1.
        it->second = static_cast<ObBundle>(ObRetain(bundle));
      } else {  // registering none removes the entry
        // Only the identifier is released here; the bundle's reference leaves through replaced.
        ObRelease(it->first);
        entries.erase(it);
      }
    } else if (bundle != nullptr) {
      entries.emplace_back(ObStringCreateCopy(identifier), static_cast<ObBundle>(ObRetain(bundle)));
    }
  }
  ObRelease(replaced);
}

ObBundle ObBundleGetBundleWithIdentifier(ObString identifier) {
  if (identifier == nullptr) return nullptr;
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.fMutex);
  for (const auto& entry : registry.fEntries) {
    // No reference is added, so a caller who keeps the bundle beyond its registration must retain
    // it.
    if (ObEqual(entry.first, identifier)) return entry.second;
  }
  return nullptr;
}

// ---- Preferences ----

namespace {

OB_CONSTANT_STRING(sAnyApplication, "AnyApplication");
OB_CONSTANT_STRING(sAnyUser, "AnyUser");
OB_CONSTANT_STRING(sCurrentHost, "CurrentHost");
OB_CONSTANT_STRING(sCountryKey, "Country");

}  // namespace

const ObString kObPreferencesAnyApplication = &sAnyApplication;
const ObString kObPreferencesAnyUser = &sAnyUser;
const ObString kObPreferencesCurrentHost = &sCurrentHost;

ObTypeRef ObPreferencesCopyValue(ObString key, ObString application, ObString user, ObString host) {
  (void)application;
  (void)user;
  (void)host;
  // A null key ends here too, since ObEqual finds null unequal to any object.
  if (!ObEqual(key, &sCountryKey)) return nullptr;
  const char* country = std::getenv("TOLVANE_COUNTRY");
  // Unset and empty both mean no preference. The environment is read on each call, so nothing is
  // cached.
  if (country == nullptr || country[0] == '\0') return nullptr;
  return ObStringCreateWithCString(country);
}
