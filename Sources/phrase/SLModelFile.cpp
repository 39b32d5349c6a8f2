#include "SLModelFile.h"

#include <sys/stat.h>

#include "ObBundle.h"
#include "ObString.h"
#include "SLMMapCache.h"
#include "SLResources.h"

namespace {

std::string FileSystemPath(ObString path) {
  char buffer[4096];
  return path && ObStringGetFileSystemRepresentation(path, buffer, sizeof buffer) ? buffer : "";
}

}  // namespace

bool SLModelFile::Open(const char* name, std::string& error) {
  fBytes = nullptr;
  fSize = 0;
  const std::string file = std::string(name) + "Eng";
  ObBundle bundle = SLGetTolvaneBundle();
  if (!bundle) {
    error = file + ": no resource folder (TOLVANE_RESOURCES, the build tree's Resources, share/tolvane/Resources)";
    return false;
  }
  const std::string path = FileSystemPath(ObBundleGetPath(bundle)) + "/" + file;
  ObString string = ObStringCreateWithCString(name);
  ObURL url = CopyLocalizedResourceURL(bundle, string, nullptr);
  ObRelease(string);
  struct stat status;
  if (!url || stat(path.c_str(), &status) != 0) {
    ObRelease(url);
    error = path + ": not found";
    return false;
  }
  void* address = fMapping.SetMappedFile(url);
  ObRelease(url);
  if (address == SLMMapCache::Failed() || fMapping.MappedLength() == 0) {
    error = path + ": cannot be mapped (unreadable or empty)";
    return false;
  }
  fBytes = static_cast<const unsigned char*>(address);
  fSize = fMapping.MappedLength();
  return true;
}
