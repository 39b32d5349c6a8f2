// The morph rule: a dictionary that recognises one affix, finds the rest of
// the word through the recursion dictionary, keeps the stem readings that
// suit the affix and adds the affix's phonemes.
#pragma once

#include <string>

#include "SLDictionary.h"
#include "SLToken.h"

class SLMorphTraits;
class SLTokenBuilder;
class SLWordBuilder;

// A short phoneme string: only the first fCount codes are meaningful.
struct SLPhonemes {
  enum { kMaxPhonemes = 8 };
  unsigned short fCount;
  unsigned char fPhoneme[kMaxPhonemes];
};

// SLPhonemes from a list of codes, for rule tables.
template <typename... Codes>
constexpr SLPhonemes SLMakePhonemes(Codes... codes) {
  static_assert(sizeof...(Codes) <= SLPhonemes::kMaxPhonemes, "too many phonemes");
  return SLPhonemes{(unsigned short)sizeof...(Codes), {(unsigned char)codes...}};
}

class SLMorph : public SLDictionary {
public:
  // affix: upper-case ASCII, not owned; phonemes, sets and tags are copied.
  SLMorph(const char* affix, SLPhonemes const& phonemes, SLMorphTraits* traits,
          unsigned int result, unsigned int stem, SLWordTagSet const& tags);

  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
              SLDictionary* recursion) override;
  ~SLMorph() override;

  virtual bool Match(const char* text, unsigned long length);
  virtual bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                           SLTokenBuilder* tb);
  virtual bool POSFromSuffix(SLToken* token, bool allowNames);
  virtual bool POSFromSuffix(SLToken* token);
  virtual void AddAffix(SLToken* token);
  virtual bool PrefixMatch(const char* text, unsigned long length);
  virtual bool PrefixMorphLookup(const char* text, unsigned long length, bool allowHyphen,
                                 SLDictionary* recursion, SLTokenBuilder* tb);
  virtual void PrefixAddAffix(SLToken* token);
  // Called after AddAffix on every found word: a language's rules settle the
  // stress of the derived readings here. The default leaves them alone.
  virtual void SettleStress(SLToken* token);

  // For a rule that matches with SLMorph::Match: the word's last letter is
  // compared inline before anything else, since a rule set asks every rule
  // about every word and most differ there. Off unless the maker turns it on.
  void EnableSuffixFilter();

  void MarkAllCaps(SLTokenBuilder* tb, int n);
  bool RestoreSuffix(SLTokenBuilder* tb, std::string const& suffix);
  bool RestoreSuffix(SLTokenBuilder* tb, std::string const& replacement, int n);

  const char* fAffix;
  unsigned long fAffixLength;
  SLMorphTraits* fTraits;
  SLPhonemes fPhonemes;
  unsigned int fResult;
  unsigned int fStem;
  SLWordTagSet fTags;
  bool fSuffixFiltered = false;
  char fAffixLastUpper = 0;  // the traits' upper case of the affix's last byte

protected:
  // Looks text up through the recursion dictionary into the scratch builder.
  static bool LookupStem(std::string const& text, SLDictionary* recursion, SLTokenBuilder* tb);
  static bool LookupStem(const char* text, unsigned long length, SLDictionary* recursion,
                         SLTokenBuilder* tb);
  static SLToken* ScratchToken(SLTokenBuilder* tb);
  // The builder's text, which the stem lookup set to the stem as found.
  static std::string BuilderText(SLTokenBuilder* tb);
  static void SetBuilderText(SLTokenBuilder* tb, std::string const& text);
  // Deletes every homograph of token for which keep is false, keeping order.
  template <typename Keep>
  static void KeepHomographs(SLToken* token, Keep keep);
};

// The -s' rule: the word without its apostrophe is looked up as it stands.
class SLMorph_Apostrophe : public SLMorph {
public:
  using SLMorph::SLMorph;
  bool MorphLookup(const char* text, unsigned long length, SLDictionary* recursion,
                   SLTokenBuilder* tb) override;
};

template <typename Keep>
void SLMorph::KeepHomographs(SLToken* token, Keep keep) {
  size_t kept = 0;
  for (size_t i = 0; i < token->fHomograph.size(); ++i) {
    SLHomograph* homograph = token->fHomograph[i];
    if (keep(homograph)) {
      token->fHomograph[kept++] = homograph;
    } else {
      delete homograph;
    }
  }
  token->fHomograph.resize(kept);
}
