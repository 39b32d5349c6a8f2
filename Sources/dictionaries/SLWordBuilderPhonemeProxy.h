// Forwards only the phonemes to a target builder (not owned) and remembers
// the last phoneme passed on.
#pragma once

#include "SLWordBuilder.h"

class SLWordBuilderPhonemeProxy : public SLWordBuilder {
public:
  explicit SLWordBuilderPhonemeProxy(SLWordBuilder* target) : fTarget(target) {}

  void AddPhoneme(unsigned char phoneme) override;
  void AddPhonemes(const unsigned char* phonemes, int count) override;
  unsigned char LastPhoneme() const { return fLastPhoneme; }

  SLWordBuilder* fTarget;
  unsigned char fLastPhoneme = 0xFF;
};
