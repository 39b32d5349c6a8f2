// Turns word-builder calls into homographs on an SLToken, and can replay a
// finished word into another builder.
//
// Dictionaries that derive a word from another lookup (morph rules, the
// letter-to-sound pair) build SLTokenBuilder(outer, shortcut), look the stem
// up into it, edit the scratch token (WrappedToken()) and call Forward():
// the outer builder then receives one ordinary word. With shortcut true and
// an outer builder that allows it, the builder writes straight into the
// outer builder's token and Forward() is just Build().
#pragma once

#include <string>

#include "SLWordBuilder.h"

class SLTokenPool;

class SLTokenBuilder : public SLWordBuilder {
public:
  explicit SLTokenBuilder(SLToken* token);            // writes into token
  // The same, with readings taken from spares and the token's old readings
  // given back to it (spares not owned; null: new readings).
  SLTokenBuilder(SLToken* token, SLTokenPool* spares);
  SLTokenBuilder(SLWordBuilder* outer, bool shortcut);
  SLTokenBuilder(SLTokenBuilder const&) = delete;
  SLTokenBuilder& operator=(SLTokenBuilder const&) = delete;
  ~SLTokenBuilder() override;

  void SetDictionary(const char* name) override;
  void BeginWord() override;      // clears the token's homographs and text object
  void SetText(const char* text, unsigned long length) override;
  void SetBoundary(unsigned char boundary) override;
  void SetEmphasis(char emphasis) override;
  void SetPosition(unsigned long location, unsigned long length) override;
  void EndWord() override;
  void BeginHomograph() override;
  void BeginSyllable() override;
  void AddPhoneme(unsigned char phoneme) override;
  void SetTags(const SLWordTagSet& tags) override;
  void EndHomograph() override;
  SLToken* WrappedToken() override;
  bool AllowShortcut() override;

  // Gives the token the found text (when there is one) and the HasLookup flag.
  virtual void Build();
  // Replays the scratch token into the outer builder; without one, Build().
  virtual void Forward();

  static constexpr size_t kUsualPhonemes = 16;
  static constexpr size_t kUsualHomographs = 4;

  std::string fText;               // the found written form (UTF-8)
  SLToken* fToken;
  SLHomograph* fHomograph = nullptr;  // between BeginHomograph and EndHomograph
  SLWordBuilder* fTarget = nullptr;   // the outer builder that Forward() replays into
  SLTokenPool* fSpares = nullptr;     // where readings come from and go back to
  bool fAllowShortcut;
  bool fOwnsToken = false;            // fToken is a scratch token made here
};
