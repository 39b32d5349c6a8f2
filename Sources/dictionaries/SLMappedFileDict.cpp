/*
 * Holds at most one cached mapping per object and gives it back on remapping or destruction.
 * MapResource resolves the path, checks the file, maps it and verifies its bytes, stopping at the
 * first problem, which it records under the resource's name.
 */
#include "SLMappedFileDict.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "SLMMapCache.h"
#include "SLResourceCheck.h"

SLMappedFileDict::~SLMappedFileDict() {
  if (fMappedFile) SLMMapCache::Unmap(fMappedFile);
}

void* SLMappedFileDict::SetMappedFile(ObURL url) {
  if (fMappedFile) SLMMapCache::Unmap(fMappedFile);
  fMappedFile = SLMMapCache::Map(url, nullptr);
  fMappedLength = fMappedFile == SLMMapCache::Failed() ? 0 : (unsigned long)SLMMapCache::MappedLength(fMappedFile);
  return fMappedFile;
}

bool SLMappedFileDict::MapResource(ObURL url, uint32_t format) {
  std::string path;
  fUnverified = false;
  if (!SLMMapCache::FileSystemPath(url, path)) {
    fResourceName = "(resource)";
    SetProblem("no file");
    return false;
  }
  // Set before the checks, because SetProblem puts this name in front of its message.
  fResourceName = SLResourceCheck::FileName(path.c_str());
  const std::string unusable = SLResourceCheck::CheckPath(path.c_str());
  if (!unusable.empty()) {
    SetProblem(unusable);
    return false;
  }
  if (SetMappedFile(url) == SLMMapCache::Failed()) {
    SetProblem(std::strerror(errno));
    return false;
  }
  const SLResourceCheck::Result check =
      SLResourceCheck::Verify((const unsigned char*)fMappedFile, fMappedLength, format);
  if (!check.fProblem.empty()) {
    SetProblem(check.fProblem);
    return false;
  }
  // Hides the checksum trailer from readers; unmapping is unaffected, since the cache keeps its
  // own length.
  fMappedLength = (unsigned long)check.fContentSize;
  fUnverified = !check.fVerified;
  return true;
}

int SLHandleDict::SetHandle(char**) {
  std::fputs("Handle-based dictionaries are no longer supported!", stderr);
  return 0;
}
