/*
 * Spends one depth level around each forwarded lookup and restores it afterwards, so sibling
 * lookups get equal depth.
 */
#include "SLDictionaryRecursion.h"

bool SLDictionaryRecursion::Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
                                   SLDictionary* recursion) {
  if (fDepth == 0 || !fTarget) return false;
  --fDepth;
  bool found = fTarget->Lookup(text, length, builder, recursion);
  ++fDepth;
  return found;
}
