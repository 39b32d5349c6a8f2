// Ties a dictionary's lifetime to the mapping of its file: a second base of
// the mapped dictionary classes, beside their dictionary base.
#pragma once

#include "ObBase.h"

class SLMappedFileDict {
public:
  SLMappedFileDict() = default;
  SLMappedFileDict(SLMappedFileDict const&) = delete;
  SLMappedFileDict& operator=(SLMappedFileDict const&) = delete;
  ~SLMappedFileDict();  // gives the mapping back

  // Maps the URL's whole file through the map cache and keeps the address
  // (the failure address of SLMMapCache when that fails).
  void* SetMappedFile(ObURL url);
  // The bytes that may be read at the mapped address; 0 without a mapping.
  unsigned long MappedLength() const { return fMappedLength; }

  void* fMappedFile = nullptr;
  unsigned long fMappedLength = 0;
};

// The entry point of dictionaries that were read through memory handles,
// kept for older hosts; it only says that they are gone.
class SLHandleDict {
public:
  int SetHandle(char** handle);
};
