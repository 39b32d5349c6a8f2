#include "SLResources.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "ObBundle.h"
#include "ObString.h"

#ifndef TOLVANE_BUILD_RESOURCES
#define TOLVANE_BUILD_RESOURCES ""
#endif
#ifndef TOLVANE_BUILD_LIBRARY_DIR
#define TOLVANE_BUILD_LIBRARY_DIR ""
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

// The folder of the library file itself, or "" when it cannot be told. The
// loader may name the file through "..", as a client's run path
// ($ORIGIN/../lib) gives it, so the name is resolved before folders are
// taken off it.
std::string FindLibraryFolder() {
  Dl_info info;
  if (!dladdr((void*)&SLGetTolvaneBundle, &info) || !info.dli_fname || info.dli_fname[0] != '/') return "";
  char* resolved = realpath(info.dli_fname, nullptr);
  if (!resolved) return "";
  const std::string folder = Parent(resolved);
  std::free(resolved);
  return folder;
}

// Where the library was loaded from does not change while it is loaded, so
// it is found once: the resources are looked for at every attach, and
// resolving the path costs a dozen system calls each time.
const std::string& LibraryFolder() {
  static const std::string sFolder = FindLibraryFolder();
  return sFolder;
}

bool SameFolder(const std::string& a, const std::string& b) {
  char* realA = realpath(a.c_str(), nullptr);
  char* realB = realpath(b.c_str(), nullptr);
  const bool same = realA && realB && std::strcmp(realA, realB) == 0;
  std::free(realA);
  std::free(realB);
  return same;
}

// The build tree's resources serve only the library built there: an
// installed copy must not read a source tree that has moved on since.
// Found once, like the library's folder.
bool LoadedFromBuildTree() {
  static const bool sFromBuildTree = LibraryFolder().empty() || SameFolder(LibraryFolder(), TOLVANE_BUILD_LIBRARY_DIR);
  return sFromBuildTree;
}

// The installed resources beside the prefix of the library file itself
// (lib/ or lib/<multiarch>/ below the prefix), then beside the configured prefix.
std::string InstalledResources() {
  std::string folder = LibraryFolder();
  if (!folder.empty()) {
    for (int up = 0; up < 3; ++up) {
      folder = Parent(folder);
      if (IsFolder(folder + kInstalledResources)) return folder + kInstalledResources;
    }
  }
  std::string configured = std::string(TOLVANE_INSTALL_PREFIX) + kInstalledResources;
  return IsFolder(configured) ? configured : std::string();
}

const char kFolderVariable[] = "TOLVANE_RESOURCES";

// The folder to use and, when there is none, why.
struct FolderChoice {
  std::string fFolder;
  std::string fProblem;
};

// A folder named by TOLVANE_RESOURCES is used or refused, never passed
// over: a mistyped name must not quietly give the build tree's resources.
FolderChoice ChooseFolder() {
  FolderChoice choice;
  if (const char* named = std::getenv(kFolderVariable)) {
    struct stat status;
    if (!*named)
      choice.fProblem = std::string(kFolderVariable) + " is set but empty";
    else if (stat(named, &status) != 0)
      choice.fProblem = std::string(kFolderVariable) + "=" + named + ": " + std::strerror(errno);
    else if (!S_ISDIR(status.st_mode))
      choice.fProblem = std::string(kFolderVariable) + "=" + named + ": " + std::strerror(ENOTDIR);
    else
      choice.fFolder = named;
    return choice;
  }
  choice.fFolder = IsFolder(TOLVANE_BUILD_RESOURCES) && LoadedFromBuildTree() ? std::string(TOLVANE_BUILD_RESOURCES)
                                                                           : InstalledResources();
  if (choice.fFolder.empty())
    choice.fProblem = std::string("no resource folder: ") + kFolderVariable +
                      " is not set and neither the build tree's Resources nor the installed share/tolvane/Resources exists";
  return choice;
}

std::mutex sBundleMutex;

// One bundle for each folder used, never destroyed: a bundle handed out
// stays valid (callers borrow it) when the folder changes and even during
// exit, and a folder used again gets its bundle back.
ObBundle BundleOfFolder(const std::string& folder) {
  static auto* sBundles = new std::map<std::string, ObBundle>;
  auto known = sBundles->find(folder);
  if (known != sBundles->end()) return known->second;
  ObString path = ObStringCreateWithCString(folder.c_str());
  ObBundle created = ObBundleCreateWithPath(path);
  ObRelease(path);
  if (created) (*sBundles)[folder] = created;
  return created;
}

}  // namespace

ObBundle SLGetTolvaneBundle() {
  const FolderChoice choice = ChooseFolder();
  if (choice.fFolder.empty()) return nullptr;
  std::lock_guard<std::mutex> lock(sBundleMutex);
  ObString identifier = ObStringCreateWithCString(kBundleIdentifier);
  ObBundle bundle = ObBundleGetBundleWithIdentifier(identifier);
  char current[4096];
  const bool same = bundle && ObStringGetFileSystemRepresentation(ObBundleGetPath(bundle), current, sizeof current) &&
                    choice.fFolder == current;
  if (!same) {
    // The folder changed (or this is the first call).
    bundle = BundleOfFolder(choice.fFolder);
    if (bundle) ObBundleRegister(identifier, bundle);
  }
  ObRelease(identifier);
  return bundle;
}

std::string SLResourceFolderProblem() {
  FolderChoice choice = ChooseFolder();
  if (choice.fProblem.empty() && !SLGetTolvaneBundle())
    choice.fProblem = "the resource folder " + choice.fFolder + " cannot be used";
  return choice.fProblem;
}

ObURL CopyLocalizedResourceURL(ObBundle bundle, ObString name, ObString) {
  if (!bundle || !name) return nullptr;
  ObString resource = ObStringCreateWithFormat("%@Eng", name);
  if (!resource) return nullptr;
  ObURL url = ObBundleCopyResourceURL(bundle, resource, nullptr, nullptr);
  ObRelease(resource);
  return url;
}
