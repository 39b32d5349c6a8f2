// Ties a dictionary's lifetime to the mapping of its file: a second base of
// the mapped dictionary classes, beside their dictionary base.
#pragma once

#include <cstdint>
#include <string>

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
  // Maps a resource file of a format of SLResourceCheck and checks it first:
  // a regular, non-empty file that can be read, with a sound checksum
  // trailer (or, in an older file, none). False with Problem() set when it
  // cannot be read; MappedLength() is then the content before the trailer.
  bool MapResource(ObURL url, uint32_t format);
  // The bytes that may be read at the mapped address; 0 without a mapping.
  unsigned long MappedLength() const { return fMappedLength; }

  // Why the resource cannot be used, with its name ("PrefixDictionaryEng:
  // checksum mismatch"), or "".
  const std::string& Problem() const { return fProblem; }
  // A resource without a checksum trailer, read unverified.
  bool Unverified() const { return fUnverified; }
  // The resource's file name.
  const std::string& ResourceName() const { return fResourceName; }
  // Records what a reader found wrong with the mapped content.
  void SetProblem(const std::string& defect) { fProblem = fResourceName + ": " + defect; }

  void* fMappedFile = nullptr;
  unsigned long fMappedLength = 0;

private:
  std::string fProblem;
  std::string fResourceName;
  bool fUnverified = false;
};

// The entry point of dictionaries that were read through memory handles,
// kept for older hosts; it only says that they are gone.
class SLHandleDict {
public:
  int SetHandle(char** handle);
};
