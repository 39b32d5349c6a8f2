/*
 * Upper-cases the word once, then asks the main and the fallback set with the same key. Each set
 * fills a token of its own, which is kept just when it comes back with readings, so the result
 * holds at most two answers and may be empty.
 */
#include "WordLookup.h"

#include "SLChar.h"
#include "SLDictLookup.h"
#include "UnitText.h"

namespace {

const char kMainSet[] = "main";
const char kFallbackSet[] = "fallback";

std::string UpperCase(const std::string& word) {
  // The token serves as a UTF-8 decoder here: its text comes back as UTF-16 units, which are
  // upper-cased one by one.
  SLToken token(SLToken::kAlpha, 0);
  token.SetText(word.c_str());
  std::vector<unsigned short> units(token.Text(), token.Text() + token.TextLength());
  for (unsigned short& unit : units) unit = SLChar::ToUpper(unit);
  std::string upper;
  AppendUnitsUTF8(upper, units.data(), (long)units.size());
  return upper;
}

void Ask(SLDictionary* dictionary, const char* set, const std::string& key, bool recurse,
         std::vector<WordReadings>& answers) {
  if (!dictionary) return;
  std::unique_ptr<SLToken> token(new SLToken(SLToken::kAlpha, 0));
  if (!SLDictLookup::Lookup(dictionary, key.data(), key.size(), token.get(), recurse) ||
      token->fHomograph.empty())
    return;
  const char* dict = token->fDict;
  answers.push_back(WordReadings{set, dict, std::move(token)});
}

}  // namespace

std::vector<WordReadings> LookUpWord(SLDictLookup const& lookup, const std::string& word) {
  const std::string key = UpperCase(word);
  std::vector<WordReadings> answers;
  if (key.empty()) return answers;
  Ask(lookup.MainSet(), kMainSet, key, true, answers);
  Ask(lookup.FallbackSet(), kFallbackSet, key, false, answers);
  return answers;
}
