// The bytes of a model file of the context stages (tagger, homograph
// choosers): a resource of the library's bundle mapped through the map
// cache for as long as the object lives, or bytes the caller keeps alive.
// Reads are big-endian; Has() tells whether a range lies inside the file,
// so that readers check every offset before they follow it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "SLMappedFileDict.h"

class SLModelFile {
public:
  SLModelFile() = default;
  SLModelFile(const void* bytes, size_t size)
      : fBytes(static_cast<const unsigned char*>(bytes)), fSize(bytes ? size : 0) {}
  SLModelFile(SLModelFile const&) = delete;
  SLModelFile& operator=(SLModelFile const&) = delete;

  // Maps the resource named name followed by "Eng", a file of the given
  // format of SLResourceCheck whose checksum trailer checks out; the bytes
  // are then its content before the trailer. False with a message naming
  // the file and the reason ("POSTaggerEng: checksum mismatch").
  bool Open(const char* name, uint32_t format, std::string& error);

  // True for a resource opened with Open, whose checksum vouches for every
  // byte: a reader may check its records as it reads them rather than all
  // at once. Bytes given by the caller are not.
  bool Verified() const { return fBytes && fMapping.MappedLength() != 0; }
  const unsigned char* Bytes() const { return fBytes; }
  size_t Size() const { return fSize; }
  bool Has(uint64_t offset, uint64_t count) const { return offset <= fSize && count <= fSize - offset; }

  uint8_t U8(size_t at) const { return fBytes[at]; }
  uint16_t U16(size_t at) const { return (uint16_t)(fBytes[at] << 8 | fBytes[at + 1]); }
  int16_t S16(size_t at) const { return (int16_t)U16(at); }
  uint32_t U32(size_t at) const {
    return (uint32_t)fBytes[at] << 24 | (uint32_t)fBytes[at + 1] << 16 | (uint32_t)fBytes[at + 2] << 8 | fBytes[at + 3];
  }

private:
  SLMappedFileDict fMapping;
  const unsigned char* fBytes = nullptr;
  size_t fSize = 0;
};

// The 32-bit FNV-1a hash of some bytes, which the model files use to find
// words and features.
inline uint32_t SLFnv1a(const char* bytes, size_t length, uint32_t hash = 2166136261u) {
  for (size_t i = 0; i < length; ++i) hash = (hash ^ (unsigned char)bytes[i]) * 16777619u;
  return hash;
}

// A model over a resource of the library's bundle, for a Model class made
// from an SLModelFile with IsValid() and Error(): none when the file cannot
// be mapped or does not check out, with the reason in error.
template <class Model>
Model* SLCreateModelFromBundle(const char* name, uint32_t format, std::string& error) {
  std::unique_ptr<SLModelFile> file(new SLModelFile);
  if (!file->Open(name, format, error)) return nullptr;
  std::unique_ptr<Model> model(new Model(std::move(file)));
  if (!model->IsValid()) {
    error = std::string(name) + "Eng: " + model->Error();
    return nullptr;
  }
  return model.release();
}
