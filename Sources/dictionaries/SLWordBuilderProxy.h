// Forwards every call to a target builder (not owned). Part-of-speech sets
// set on the proxy reach the target when the homograph ends.
#pragma once

#include "SLWordBuilder.h"

class SLWordBuilderProxy : public SLWordBuilder {
public:
  explicit SLWordBuilderProxy(SLWordBuilder* target) : fTarget(target) {}

  void SetDictionary(const char* name) override;
  void BeginWord() override;
  void SetText(const char* text, unsigned long length) override;
  void SetBoundary(unsigned char boundary) override;
  void SetEmphasis(char emphasis) override;
  void SetPosition(unsigned long location, unsigned long length) override;
  void EndWord() override;
  void BeginHomograph() override;
  void BeginSyllable() override;
  void AddPhoneme(unsigned char phoneme) override;
  void AddPhonemes(const unsigned char* phonemes, int count) override;
  void SetTags(const SLWordTagSet& tags) override;
  void EndHomograph() override;

  SLWordBuilder* fTarget;
};
