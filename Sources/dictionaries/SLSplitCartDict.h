// The letter-to-sound pair: every word it knows gets two homographs, the
// general reading first (Noun|Verb) and the name reading second (Noun, tag
// Name). Both dictionaries are owned.
#pragma once

#include "SLDictionary.h"

class SLSplitCartDict : public SLDictionary {
public:
  SLSplitCartDict(SLDictionary* names, SLDictionary* general) : fNames(names), fGeneral(general) {}
  ~SLSplitCartDict() override;

  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
              SLDictionary* recursion) override;

  SLDictionary* fNames;
  SLDictionary* fGeneral;
};
