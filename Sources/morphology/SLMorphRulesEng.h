// The English suffix rule set and its table.
#pragma once

#include <cstdint>
#include <vector>

#include "SLMorph.h"
#include "SLMorphRules.h"
#include "SLMorphTraits.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"

// Which class a row of the table makes.
enum SLMorphClassEng {
  kSLMorphClassPlain,       // SLMorphEng
  kSLMorphClassS,
  kSLMorphClassApostrophe,  // SLMorph_Apostrophe
  kSLMorphClassElvis,
  kSLMorphClassPrefix,      // SLPrefixMorphEng
  kSLMorphClassES,
  kSLMorphClassIES,
  kSLMorphClassY,
  kSLMorphClassE,
  kSLMorphClassED,
  kSLMorphClassIER,
  kSLMorphClassBLY,
  kSLMorphClassCALLY,
  kSLMorphClassOR,
  kSLMorphClassBILITY,
  kSLMorphClassSaur,
  kSLMorphClassUM,
  kSLMorphClassISH,
  kSLMorphClassILY,
  kSLMorphClassITOUS,
  kSLMorphClassTionSet,     // SLTionRules
  kSLMorphClassBrit         // SLMorphEng_Brit
};

struct SLMorphRowEng {
  const char* fAffix;  // a suffix, or a prefix for the prefix rules
  SLMorphClassEng fClass;
  SLPhonemes fPhonemes;
  unsigned int fResult;
  unsigned int fStem;
  SLWordTagSet fTags;
  bool fShortForm;
  bool fHyphen;          // prefix rules: a hyphen may follow the prefix
  const char* fAmerican; // British rules: the American ending
};

struct SLTionRowEng {
  const char* fSuffix;
  SLPhonemes fPhonemes;
  const char* fStemEnding;  // for the British row: the American suffix
  SLPhonemes fStemEndingPhonemes;
  unsigned int fStem;
  bool fBritish;
};

template <typename Row>
struct SLMorphTableEng {
  Row const* fRows;
  size_t fCount;
  Row const* begin() const { return fRows; }
  Row const* end() const { return fRows + fCount; }
};

class SLMorphRulesEng : public SLMorphRules, public SLPhonEng, public SLPOSEng {
public:
  enum : unsigned int {
    kOpenClasses = 16499,  // Noun, Verb, Ving, Vpast, Adj, Adv
    kAllClasses = 0x7FFFFFFF
  };

  // localeName names the character locale of the rules; see SLMorphTraits.
  explicit SLMorphRulesEng(bool reduced, const char* localeName = "en_US.UTF-8");
  ~SLMorphRulesEng() override;

  // Asks, in table order, only the rules that can take the word: those
  // whose suffix ends in its last letter and those that match otherwise.
  // Once a member is added at either end (or the first or last removed),
  // the set asks every member in order.
  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
              SLDictionary* recursion) override;

  static SLMorphTableEng<SLMorphRowEng> Rows();
  static SLMorphTableEng<SLTionRowEng> TionRows();
  // The first row made by the given class, for the rules that fill in their own row.
  static SLMorphRowEng const* FindRow(SLMorphClassEng kind);
  // A new rule for one row of the table.
  static SLDictionary* CreateRule(SLMorphRowEng const& row, SLMorphTraits* traits);
  // Rules of this class match with SLMorph::Match and may filter on it.
  static bool MatchesBySuffix(SLMorphClassEng kind);

  SLMorphTraits fTraits;

  // The rules by the word's last byte (upper case): the rules of byte b are
  // fIndexed[fByteStart[b]] up to fIndexed[fByteStart[b + 1]].
  static constexpr size_t kByteValues = 256;
  std::vector<SLDictionary*> fIndexed;
  uint32_t fByteStart[kByteValues + 1] = {};
  SLDictionary* fIndexedFirst = nullptr;  // the first and last members when the index was made
  SLDictionary* fIndexedLast = nullptr;

  static const SLMorphRowEng sRules[];
  static const size_t sRuleCount;
  static const SLTionRowEng sTionRules[];
  static const size_t sTionRuleCount;
};

SLMorphRules* SLCreateMorphRulesEng(bool reduced);
