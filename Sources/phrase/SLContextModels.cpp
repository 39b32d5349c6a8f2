/*
 * Keeps one tagger and one homograph model for the process and reloads both when their files
 * change. Under a lock, each request builds an identity string from the files' metadata, and loads
 * only if it differs from the last one. Callers get shared pointers, so a reload leaves alone the
 * models a stage already holds.
 */
#include "SLContextModels.h"

#include <sys/stat.h>

#include <mutex>

#include "ObBundle.h"
#include "ObString.h"
#include "SLResources.h"

namespace {

const char kTaggerResource[] = "POSTagger";
const char kModelResource[] = "Homographs";

// What tells one version of the two files from another: their paths and,
// for each, device, inode, size and modification time ("" for a missing one).
std::string FileIdentity() {
  ObBundle bundle = SLGetTolvaneBundle();
  char folder[4096];
  if (!bundle || !ObStringGetFileSystemRepresentation(ObBundleGetPath(bundle), folder, sizeof folder)) return "";
  std::string identity = folder;
  for (const char* name : {kTaggerResource, kModelResource}) {
    const std::string path = std::string(folder) + "/" + name + "Eng";
    struct stat status;
    identity += "|" + path;
    if (stat(path.c_str(), &status) == 0)
      identity += ":" + std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + ":" +
                  std::to_string(status.st_size) + ":" + std::to_string(status.st_mtim.tv_sec) + "." +
                  std::to_string(status.st_mtim.tv_nsec);
  }
  return identity;
}

SLContextModels Load() {
  SLContextModels models;
  std::string error;
  models.fTagger.reset(SLPOSTagger::CreateFromBundle(kTaggerResource, error));
  // Tried only once the tagger is there, so the error kept is that of the first failure.
  if (models.fTagger) models.fModel.reset(SLHomographModel::CreateFromBundle(kModelResource, error));
  if (!models.fTagger || !models.fModel) models.fError = error;
  return models;
}

std::mutex sModelsMutex;

}  // namespace

SLContextModels SLContextModels::Shared() {
  static std::string sIdentity;
  static SLContextModels sModels;
  std::lock_guard<std::mutex> lock(sModelsMutex);
  // Taken before the load, so a file replaced while Load runs shows as a change on the next call.
  const std::string identity = FileIdentity();
  if (identity.empty()) {
    SLContextModels none;
    none.fError = "no resource folder";
    return none;
  }
  if (identity != sIdentity) {
    sModels = Load();
    // Set after a failed load too: it is not tried again until the files change.
    sIdentity = identity;
  }
  return sModels;
}
