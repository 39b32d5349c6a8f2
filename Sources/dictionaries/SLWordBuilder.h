// The callback interface through which every dictionary reports a word it
// found. For one word a dictionary calls:
//   BeginWord, SetDictionary(name), SetText(found form),
//   [SetBoundary, SetEmphasis, SetPosition],
//   per homograph: BeginHomograph, AddPhoneme/AddPhonemes (starting with the
//   phoneme Word), [BeginSyllable], SetPartOfSpeech/AddPartOfSpeech, SetTags,
//   EndHomograph;
//   EndWord.
// The slot order of the virtual operations is part of the exported interface.
// This base records only the syllable flag and the part-of-speech set.
#pragma once

#include "SLToken.h"

class SLWordBuilder {
public:
  SLWordBuilder() = default;

  virtual void SetDictionary(const char* name);
  virtual void BeginWord();
  virtual void SetText(const char* text, unsigned long length);  // UTF-8, not NUL-terminated
  virtual void SetBoundary(unsigned char boundary);
  virtual void SetEmphasis(char emphasis);
  virtual void SetPosition(unsigned long location, unsigned long length);
  virtual void EndWord();
  virtual void BeginHomograph();  // clears the syllable flag and the part-of-speech set
  virtual void BeginSyllable();   // sets the syllable flag
  virtual void AddPhoneme(unsigned char phoneme);
  virtual void AddPhonemes(const unsigned char* phonemes, int count);  // one AddPhoneme per byte
  virtual void SetTags(const SLWordTagSet& tags);
  virtual void EndHomograph();
  virtual SLToken* WrappedToken();  // the token written into, if any
  virtual bool AllowShortcut();     // may nested builders write into WrappedToken directly?
  virtual ~SLWordBuilder();

  // Not virtual: they always act on the builder they are called on.
  void SetPartOfSpeech(unsigned int set) { fPOS = set; }
  void AddPartOfSpeech(unsigned char code) { fPOS |= 1u << (code % 32); }
  unsigned int PartOfSpeech() const { return fPOS; }

  unsigned char fSyllable = 0;
  unsigned int fPOS = 0;
};
