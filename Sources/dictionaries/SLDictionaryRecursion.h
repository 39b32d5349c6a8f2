// Bounds how deeply derived-word dictionaries may look stems up through
// their own set: each nested lookup uses one level, and at depth 0 the
// lookup fails. Made per top-level lookup; it keeps the depth in flight.
#pragma once

#include "SLDictionary.h"

class SLDictionaryRecursion : public SLDictionary {
public:
  SLDictionaryRecursion(SLDictionary* target, unsigned long long depth)
      : fTarget(target), fDepth(depth) {}

  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
              SLDictionary* recursion) override;

  SLDictionary* fTarget;  // not owned
  unsigned long long fDepth;
};
