#include "SLMappedFileDict.h"

#include <cstdio>

#include "SLMMapCache.h"

SLMappedFileDict::~SLMappedFileDict() {
  if (fMappedFile) SLMMapCache::Unmap(fMappedFile);
}

void* SLMappedFileDict::SetMappedFile(ObURL url) {
  if (fMappedFile) SLMMapCache::Unmap(fMappedFile);
  fMappedFile = SLMMapCache::Map(url, nullptr);
  fMappedLength = fMappedFile == SLMMapCache::Failed() ? 0 : (unsigned long)SLMMapCache::MappedLength(fMappedFile);
  return fMappedFile;
}

int SLHandleDict::SetHandle(char**) {
  std::fputs("Handle-based dictionaries are no longer supported!", stderr);
  return 0;
}
