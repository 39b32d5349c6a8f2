// Dictionaries for benchmarks, fuzz targets and tests that need a dictionary
// set but not real readings:
//
//   SLTestAnyWordDictionary any("Bench");   // every word, one fixed reading
//   SLTestMorphSets sets(prefixBytes);      // prefix dictionary + morph rule sets
//   sets.fMain / sets.fShort                // the full and the short-form sets
//
// Header-only and free of GoogleTest, so that bench/ and fuzz/ share it.
#pragma once

#include <vector>

#include "ObLocale.h"
#include "SLDictionary.h"
#include "SLEncyclopedia.h"
#include "SLMorphRules.h"
#include "SLPhonEng.h"
#include "SLPOSEng.h"
#include "SLPrefixDict.h"
#include "SLWordBuilder.h"

// Answers every non-empty word with one reading (Word Stress1 AH, noun or
// adjective), so that the figures show the caller's work, not a search.
class SLTestAnyWordDictionary : public SLDictionary {
public:
  explicit SLTestAnyWordDictionary(const char* name) : fName(name) {}
  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary*) override {
    if (length == 0) return false;
    builder->BeginWord();
    builder->SetDictionary(fName);
    builder->SetText(text, length);
    builder->BeginHomograph();
    const unsigned char phonemes[] = {SLPhonEng::kWord, SLPhonEng::kStress1, SLPhonEng::kAH};
    builder->AddPhonemes(phonemes, sizeof phonemes);
    builder->SetPartOfSpeech(SLPOSEng::kNounMask | SLPOSEng::kAdjMask);
    builder->EndHomograph();
    builder->EndWord();
    return true;
  }

private:
  const char* fName;
};

// Passes lookups to a dictionary that someone else owns, so that a set that
// deletes its members can hold it.
class SLTestBorrowedDictionary : public SLDictionary {
public:
  explicit SLTestBorrowedDictionary(SLDictionary* target) : fTarget(target) {}
  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary* recursion) override {
    return fTarget->Lookup(text, length, builder, recursion);
  }

private:
  SLDictionary* fTarget;
};

// A prefix dictionary over the given bytes with the English morph sets over
// it: fMain is [prefix dictionary, suffix rules, flat name-ending rules] as
// the library builds its main set, fShort [prefix dictionary, short-form
// rules]. fValid is false when the bytes are not a prefix dictionary.
struct SLTestMorphSets {
  std::vector<unsigned char> fBytes;
  SLPrefixDict fPrefix;
  SLEncyclopedia fMain;
  SLEncyclopedia fShort;
  bool fValid = false;

  explicit SLTestMorphSets(std::vector<unsigned char> bytes) : fBytes(std::move(bytes)) {
    if (fBytes.empty()) return;
    fPrefix.SetFileInfo(fBytes.data(), 0, fBytes.size());
    if (!fPrefix.IsValid()) return;
    ObLocale locale = ObLocaleCreate("en_US");
    fMain.PushBack(new SLTestBorrowedDictionary(&fPrefix));
    fMain.PushBack(SLMorphRules::Create(locale, false));
    fMain.PushBack(SLMorphRules::CreateFlat(locale, &fPrefix, false));
    fShort.PushBack(new SLTestBorrowedDictionary(&fPrefix));
    fShort.PushBack(SLMorphRules::Create(locale, true));
    ObRelease(locale);
    fValid = true;
  }
};
