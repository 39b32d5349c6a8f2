/*
 * Relays phonemes singly or in whole runs, noting the last; an empty run leaves it unchanged.
 */
#include "SLWordBuilderPhonemeProxy.h"

void SLWordBuilderPhonemeProxy::AddPhoneme(unsigned char phoneme) {
  fTarget->AddPhoneme(phoneme);
  fLastPhoneme = phoneme;
}

void SLWordBuilderPhonemeProxy::AddPhonemes(const unsigned char* phonemes, int count) {
  fTarget->AddPhonemes(phonemes, count);
  if (count > 0) fLastPhoneme = phonemes[count - 1];
}
