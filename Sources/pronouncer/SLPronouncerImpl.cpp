// The pronouncer's frame: symbol lookup and the three append operations
// through which every reading emits its words.
#include "SLPronouncerImpl.h"

#include <cstring>
#include <string>

#include "SLBnd.h"
#include "SLDictLookup.h"
#include "SLSymbolRowsEng.h"
#include "SLTag.h"

SLPronouncerImpl::SLPronouncerImpl(SLDictLookup const* lookup) : fLookup(lookup) {}

SLPronouncerImpl::~SLPronouncerImpl() {}

// Binary search, so the index must be sorted by key in strcmp order. The candidates are always the
// n rows from base onwards.
SLSymbol const* SLPronouncerImpl::SymbolLookup(Lookup const* index, unsigned long count, char const* key) const {
  if (!index || !key) return nullptr;
  Lookup const* base = index;
  unsigned long n = count;
  while (n > 0) {
    unsigned long half = n / 2;
    // strcmp compares as unsigned bytes, a prefix first.
    int order = std::strcmp(key, base[half].fKey);
    if (order == 0) return SymbolByKey(base[half].fSymbol);
    if (order > 0) {
      base += half + 1;
      // Drops the lower half and the row just compared: with n = 5, half is 2 and 2 rows remain.
      // Without the extra 1 the loop could read past the last row.
      n -= half + 1;
    } else {
      n = half;
    }
  }
  return nullptr;
}

// Tries the main set first and the fallback set only if that fails and mainOnly is false. Without
// a lookup it finds nothing, so AppendSymbol then emits no words.
bool SLPronouncerImpl::LookupWord(SLToken* token, char const* word, unsigned long length, bool mainOnly,
                                  SLTokenPool* spares) {
  if (!fLookup || length == 0) return false;
  if (fLookup->MainSet() && SLDictLookup::Lookup(fLookup->MainSet(), word, length, token, true, spares))
    return true;
  if (mainOnly || !fLookup->FallbackSet()) return false;
  return SLDictLookup::Lookup(fLookup->FallbackSet(), word, length, token, false, spares);
}

void SLPronouncerImpl::AppendRow(unsigned long row, SLTokenList& list, long start, long length) {
  AppendSymbol(SymbolByKey(row), list, start, length);
}

// Emits one token for each blank-separated word of the symbol's first form; the text ends at the
// first ';' or '|', so "FOOT|FEET" says FOOT. Leading '!' characters are skipped. The first word
// gets the source range, later ones length 0.
void SLPronouncerImpl::AppendSymbol(SLSymbol const* symbol, SLTokenList& list, long start, long length) {
  if (!symbol || !symbol->fText) return;
  const char* word = symbol->fText;
  while (*word == '!') ++word;
  SLWordTagSet notSpelling;
  notSpelling.push_back(SLTag::kNotSpelling);
  SLWordTagSet tags;
  if (symbol->fTag1) tags.push_back(symbol->fTag1);
  if (symbol->fTag2) tags.push_back(symbol->fTag2);
  // False only when the symbol restricts neither part of speech nor tags; the second selection
  // below is then skipped.
  bool narrow = !(symbol->fPOS == kSLSymbolAnyPOS && tags.fCount == 0);
  for (;;) {
    const char* end = word + std::strcspn(word, " ;|");
    // Anything but a blank ends the form, be it a separator or the terminating 0.
    bool last = *end != ' ';
    std::string text(word, end);
    if (text.empty()) {
      // An empty text or doubled blanks: no word, and nothing to look up.
    } else if (text == "(" || text == ")") {
      // Parentheses frame a name; they say nothing and cover no characters.
      SLToken* paren = list.NewToken(SLToken::kParen, text == "(" ? SLToken::kStart : SLToken::kEnd);
      paren->SetText(text.c_str());
      paren->fLocation = start;
      paren->fLength = 0;
      list.push_back(paren);
    } else {
      SLToken* token = list.NewToken(SLToken::kAlpha, SLToken::kCamelCase | (last ? 0u : SLToken::kWhiteSpaceAfter));
      if (LookupWord(token, text.data(), text.size(), false, list.Pool())) {
        token->fLocation = start;
        token->fLength = length;
        token->fClassified = 1;
        token->SelectHomographsToPool(0x7FFFFFFF, notSpelling, list.Pool());
        if (narrow) token->SelectHomographsToPool(symbol->fPOS, tags, list.Pool());
        list.push_back(token);
      } else {
        list.DropToken(token);  // a word no dictionary knows is not spoken
      }
      // Parentheses leave length alone, so a word after an opening one still covers the source.
      length = 0;  // only the first word covers the source characters
    }
    if (last) break;
    word = end + 1;
  }
}

// Says the unit after its number. A plural comes from the text after '|' if there is one,
// otherwise from MakePlural on the last word. "FOOT|FEET" says FEET directly, while a text without
// '|' is looked up in the singular and then changed.
void SLPronouncerImpl::AppendUnit(SLSymbol const* unit, SLTokenList& list, bool plural, ObRange range) {
  if (!unit || !unit->fText) return;
  // A copy, because fText may be moved to the plural form and the symbol itself is const.
  SLSymbol form = *unit;
  SLToken* singular = nullptr;
  bool byRule = false;
  if (plural) {
    SLTokenList spelled(list.Pool());
    AppendSymbol(unit, spelled, 0, 0);
    if (!spelled.empty()) {
      // The last word is taken out of the temporary list before the rest are deleted, so it
      // survives as the singular for MakePluralUnit.
      singular = spelled.back();
      spelled.pop_back();
    }
    for (SLToken* t : spelled) delete t;
    // Only the first separator counts: if a ';' comes before the '|', the plural is made by rule.
    const char* separator = std::strpbrk(unit->fText, ";|");
    if (separator && *separator == '|')
      form.fText = separator + 1;
    else
      byRule = true;
  }
  list.fBoundary = SLBnd::kProhibited;
  size_t before = list.size();
  AppendSymbol(&form, list, range.location, range.length);
  // Only a word this call appended may be changed: the list may hold the number.
  bool appended = list.size() > before;
  if (byRule && appended) MakePlural(list.back());
  // The singular is owned here and has to end in one of two ways: handed to MakePluralUnit, which
  // deletes it, or deleted directly when no word was appended.
  if (singular) {
    if (appended)
      MakePluralUnit(list.back(), singular);
    else
      delete singular;
  }
}

// Says the modifier before the unit, and the modifier alone when unit is null. For '/' the word
// covers the character just before the range, for '2' and '3' the first character of the range.
void SLPronouncerImpl::AppendUnitModifier(SLSymbol const* unit, char modifier, bool plural, SLTokenList& list,
                                          ObRange range) {
  switch (modifier) {
    case '/': AppendRow(kRowPer, list, range.location - 1, 1); break;
    case '2': AppendRow(kRowSquared, list, range.location, 1); break;
    case '3': AppendRow(kRowCubed, list, range.location, 1); break;
    default: break;
  }
  if (!unit) return;
  list.fBoundary = SLBnd::kProhibited;
  AppendUnit(unit, list, plural, range);
}

void SLPronouncerImpl::AppendUnknownCharacterSpelling(unsigned short, SLTokenList&, long, long) {}

// Even with nothing to merge the singular must be deleted, since AppendUnit gives up ownership; an
// override has to do the same.
void SLPronouncerImpl::MakePluralUnit(SLToken*, SLToken* singular) { delete singular; }

bool SLPronouncerImpl::ExponentIsOrdinal() { return true; }

bool SLPronouncerImpl::HasApostropheS() { return true; }

bool SLPronouncerImpl::MonthBeforeDay() { return true; }

// By default words keep their form, so a language without its own override says the plural by rule
// like the singular.
void SLPronouncerImpl::MakePlural(SLToken*) {}

void SLPronouncerImpl::MakePossessive(SLToken*) {}
