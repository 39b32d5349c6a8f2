/*
 * Relays word-builder calls one for one to fTarget, which must not be null. The part-of-speech set
 * is the exception: it collects in this object and reaches the target when the homograph ends.
 */
#include "SLWordBuilderProxy.h"

void SLWordBuilderProxy::SetDictionary(const char* name) { fTarget->SetDictionary(name); }
void SLWordBuilderProxy::BeginWord() { fTarget->BeginWord(); }
void SLWordBuilderProxy::SetText(const char* text, unsigned long length) { fTarget->SetText(text, length); }
void SLWordBuilderProxy::SetBoundary(unsigned char boundary) { fTarget->SetBoundary(boundary); }
void SLWordBuilderProxy::SetEmphasis(char emphasis) { fTarget->SetEmphasis(emphasis); }

void SLWordBuilderProxy::SetPosition(unsigned long location, unsigned long length) {
  fTarget->SetPosition(location, length);
}

void SLWordBuilderProxy::EndWord() { fTarget->EndWord(); }

void SLWordBuilderProxy::BeginHomograph() {
  // Clears this object's own fPOS; otherwise the first reading's bits would be handed over again
  // with the second.
  SLWordBuilder::BeginHomograph();
  fTarget->BeginHomograph();
}

void SLWordBuilderProxy::BeginSyllable() { fTarget->BeginSyllable(); }
void SLWordBuilderProxy::AddPhoneme(unsigned char phoneme) { fTarget->AddPhoneme(phoneme); }

// Runs pass on whole, without going through this object's AddPhoneme.
void SLWordBuilderProxy::AddPhonemes(const unsigned char* phonemes, int count) {
  fTarget->AddPhonemes(phonemes, count);
}

void SLWordBuilderProxy::SetTags(const SLWordTagSet& tags) { fTarget->SetTags(tags); }

void SLWordBuilderProxy::EndHomograph() {
  // The part-of-speech calls are not virtual, so they landed here.
  fTarget->SetPartOfSpeech(fPOS);
  fTarget->EndHomograph();
}
