// The interface every pronunciation source shares: given a word's bytes,
// find it and describe it to a word builder.
#pragma once

class SLWordBuilder;

class SLDictionary {
public:
  SLDictionary() = default;
  SLDictionary(SLDictionary const&) = delete;
  SLDictionary& operator=(SLDictionary const&) = delete;

  // text: UTF-8 bytes (dictionary keys are upper case), not NUL-terminated.
  // recursion: where derived-word dictionaries look their stems up; may be none.
  virtual bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
                      SLDictionary* recursion) = 0;
  virtual ~SLDictionary();

  // The value with its four bytes reversed when the file's byte order
  // differs from the host's, else unchanged.
  float SmartSwapFloat32Value(float value) const;

  SLDictionary* fNext = nullptr;   // the following member of the set holding it
  unsigned int fDataByteOrder = 2;  // 2: files store numbers most significant byte first
  unsigned int fHostByteOrder = 1;  // 1: this host does not
};
