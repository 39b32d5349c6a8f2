/*
 * Default word-builder callbacks that mostly do nothing, so a subclass overrides just what it
 * needs.
 */
#include "SLWordBuilder.h"

void SLWordBuilder::SetDictionary(const char*) {}
void SLWordBuilder::BeginWord() {}
void SLWordBuilder::SetText(const char*, unsigned long) {}
void SLWordBuilder::SetBoundary(unsigned char) {}
void SLWordBuilder::SetEmphasis(char) {}
void SLWordBuilder::SetPosition(unsigned long, unsigned long) {}
void SLWordBuilder::EndWord() {}

// Overrides should call this, or AddPartOfSpeech adds to the previous reading's bits.
void SLWordBuilder::BeginHomograph() {
  fSyllable = 0;
  fPOS = 0;
}

void SLWordBuilder::BeginSyllable() { fSyllable = 1; }
void SLWordBuilder::AddPhoneme(unsigned char) {}

void SLWordBuilder::AddPhonemes(const unsigned char* phonemes, int count) {
  // Goes through the virtual AddPhoneme, so overriding that alone also catches runs.
  for (int i = 0; i < count; ++i) AddPhoneme(phonemes[i]);
}

void SLWordBuilder::SetTags(const SLWordTagSet&) {}
void SLWordBuilder::EndHomograph() {}
SLToken* SLWordBuilder::WrappedToken() { return nullptr; }
bool SLWordBuilder::AllowShortcut() { return false; }
SLWordBuilder::~SLWordBuilder() {}
