#include "SLResources.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "ObBundle.h"
#include "ObString.h"

#ifndef TOLVANE_BUILD_RESOURCES
#define TOLVANE_BUILD_RESOURCES ""
#endif
#ifndef TOLVANE_INSTALL_PREFIX
#define TOLVANE_INSTALL_PREFIX "/usr/local"
#endif

namespace {

const char kBundleIdentifier[] = "org.tolvane.Resources";
const char kInstalledResources[] = "/share/tolvane/Resources";

bool IsFolder(const std::string& path) {
  struct stat status;
  return !path.empty() && stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string Parent(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The installed resources beside the prefix of the library file itself
// (lib/ or lib/<multiarch>/ below the prefix), then beside the configured prefix.
std::string InstalledResources() {
  Dl_info info;
  if (dladdr((void*)&SLGetTolvaneBundle, &info) && info.dli_fname && info.dli_fname[0] == '/') {
    std::string folder = Parent(info.dli_fname);
    for (int up = 0; up < 3; ++up) {
      folder = Parent(folder);
      if (IsFolder(folder + kInstalledResources)) return folder + kInstalledResources;
    }
  }
  std::string configured = std::string(TOLVANE_INSTALL_PREFIX) + kInstalledResources;
  return IsFolder(configured) ? configured : std::string();
}

std::string ResourceFolder() {
  const char* named = std::getenv("TOLVANE_RESOURCES");
  if (named && IsFolder(named)) return named;
  if (IsFolder(TOLVANE_BUILD_RESOURCES)) return TOLVANE_BUILD_RESOURCES;
  return InstalledResources();
}

std::mutex sBundleMutex;

}  // namespace

ObBundle SLGetTolvaneBundle() {
  std::string folder = ResourceFolder();
  if (folder.empty()) return nullptr;
  std::lock_guard<std::mutex> lock(sBundleMutex);
  ObString identifier = ObStringCreateWithCString(kBundleIdentifier);
  ObBundle bundle = ObBundleGetBundleWithIdentifier(identifier);
  char current[4096];
  if (bundle && ObStringGetFileSystemRepresentation(ObBundleGetPath(bundle), current, sizeof current) &&
      folder == current) {
    ObRelease(identifier);
    return bundle;
  }
  // The folder changed (or this is the first call): register a bundle over
  // the new one. Bundles handed out earlier stay alive, since callers hold
  // them without a reference of their own.
  static std::vector<ObBundle> sEarlierBundles;
  ObString path = ObStringCreateWithCString(folder.c_str());
  ObBundle created = ObBundleCreateWithPath(path);
  ObRelease(path);
  if (created) {
    if (bundle) sEarlierBundles.push_back((ObBundle)ObRetain(bundle));
    ObBundleRegister(identifier, created);
    ObRelease(created);
    bundle = ObBundleGetBundleWithIdentifier(identifier);
  } else {
    bundle = nullptr;
  }
  ObRelease(identifier);
  return bundle;
}

ObURL CopyLocalizedResourceURL(ObBundle bundle, ObString name, ObString) {
  if (!bundle || !name) return nullptr;
  ObString resource = ObStringCreateWithFormat("%@Eng", name);
  if (!resource) return nullptr;
  ObURL url = ObBundleCopyResourceURL(bundle, resource, nullptr, nullptr);
  ObRelease(resource);
  return url;
}
