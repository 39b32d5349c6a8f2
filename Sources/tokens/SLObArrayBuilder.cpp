/*
 * Elements gather in a vector and are handed over as one block, so a builder can create several
 * containers before its destructor drops its own references.
 */
#include "SLObArrayBuilder.h"

SLObArrayBuilder::~SLObArrayBuilder() {
  for (ObTypeRef value : fValues) ObRelease(value);
}

void SLObArrayBuilder::push_back(ObTypeRef value) {
  if (value) fValues.push_back(value);
}

ObArray SLObArrayBuilder::CreateArray() const {
  return ObArrayCreate(fValues.data(), (long)fValues.size());
}

void SLObDictionaryBuilder::push_back(ObTypeRef key, ObTypeRef value) {
  if (!key || !value) {
    ObRelease(value);
    return;
  }
  // Both vectors grow together: key n belongs to value n, and size() counts the pairs.
  fKeys.push_back(key);
  fValues.push_back(value);
}

ObDictionary SLObDictionaryBuilder::CreateDictionary() const {
  return ObDictionaryCreate(fKeys.data(), fValues.data(), (long)fValues.size());
}
