// Shared: abbreviations written with a period (Dr., etc., St.). The period
// goes with the word or ends the sentence; every word lookup that finds a
// period after its word asks here.
#include <cstring>

#include "SLChar.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLTag.h"

using namespace SLTokenTests;

namespace {

// The period after the word goes with it, and so does the spacing after it.
void AbsorbPeriod(SLPostLexerImpl& pl, SLToken* t) {
  SLToken* period = pl.Take(0);
  if (!period) return;
  t->fFlags |= period->fFlags & SLToken::kWhiteSpaceAfter;
  pl.DropToken(period);
}

// The word takes the listed abbreviation's text (with its period) and
// readings; its range covers the period when the period went with it.
bool TakeReading(SLToken* t, SLToken* abbrev, bool periodAbsorbed) {
  if (!HasFlag(abbrev, SLToken::kHasLookup)) return false;
  std::swap(t->fText, abbrev->fText);
  std::swap(t->fHomograph, abbrev->fHomograph);
  std::swap(t->fDict, abbrev->fDict);
  t->TextChanged();
  if (periodAbsorbed && t->fLength != 0) t->fLength += 1;
  t->fFlags |= SLToken::kHasLookup;
  return true;
}

// St. and Dr. stand before a name as titles (St. Louis, Dr. Smith) and after
// one as street words (Main St., Elm Dr.): after a word that could name a
// place and with no capitalised word after the period, the street reading is
// meant; elsewhere (the Dr. today) the title stays first.
void PreferStreetReading(SLToken* abbrev, SLToken* after, bool afterAPlaceName) {
  if (!afterAPlaceName || !HasFlag(abbrev, SLToken::kHasLookup) || !abbrev->HasTag(SLTagEng::kStreetAddress)) return;
  if (after && after->fType == SLToken::kAlpha && after->TextLength() > 0 && SLChar::IsLetter(after->Char(0)) &&
      !SLChar::IsLower(after->Char(0)))
    return;
  SLWordTagSet street;
  street.push_back(SLTagEng::kStreetAddress);
  abbrev->SelectHomographs(0xFFFFFFFFu, street);
}

// Lower-case letters that, with a period and before a number, are the word
// they abbreviate (see p. 231); the capital (John P. Smith) stays an initial.
struct LetterAbbreviation {
  unsigned short fLetter;
  const char* fWord;
};
constexpr LetterAbbreviation kLettersBeforeNumber[] = {{'P', "PAGE"}};

}  // namespace

const char* SLPostLexerImpl::LetterAbbreviationBeforeNumber(const SLToken* t, const SLToken* period,
                                                            const SLToken* next) {
  // The letter is written in lower case (Classify); its text may be the
  // dictionary's key in capitals by now.
  if (t->TextLength() != 1 || t->fInitialCaps != 0 || HasFlag(t, SLToken::kWhiteSpaceAfter) || !IsPeriod(period) ||
      !HasFlag(period, SLToken::kWhiteSpaceAfter) || !next || next->fType != SLToken::kNumeric)
    return nullptr;
  for (const LetterAbbreviation& letter : kLettersBeforeNumber)
    if (SLChar::ToUpper(t->Char(0)) == letter.fLetter) return letter.fWord;
  return nullptr;
}

bool SLPostLexerImpl::HandleAbbreviation(const std::string& text, SLToken* t) {
  SLToken* p = Peek(0);
  if (!p) return false;
  SLToken* n = Peek(1);
  std::unique_ptr<SLToken> a;

  if (!HasFlag(p, SLToken::kWhiteSpaceAfter) && n) {
    if (n->fType == SLToken::kQuote || n->fType == SLToken::kParen) {
      const bool start = HasFlag(n, SLToken::kStart), end = HasFlag(n, SLToken::kEnd);
      if (end && !start) return false;
      if (!start && !end && !fOpenMarks.empty() && n->TextLength() > 0 &&
          MatchingParenQuote(fOpenMarks.back(), n->Char(0)))
        return false;
      if (!(a = Probe(text))) return false;
      const bool apostropheS = fPronouncer && fPronouncer->HasApostropheS();
      if (n->fType == SLToken::kQuote && n->TextLength() > 0 && SLChar::IsApostrophe(n->Char(0)) && apostropheS &&
          text.size() >= 2 && text[text.size() - 2] == 'S') {
        // Plural abbreviation with a possessive apostrophe: the apostrophe
        // goes with the word as well.
        SLToken* period = Take(0);
        SLToken* quote = Take(0);
        t->fFlags = (t->fFlags & ~SLToken::kWhiteSpaceAfter) |
                    ((period->fFlags | quote->fFlags) & SLToken::kWhiteSpaceAfter);
        if (t->fLength != 0) t->fLength += 1;
        DropToken(period);
        DropToken(quote);
        return TakeReading(t, a.get(), true);
      }
      AbsorbPeriod(*this, t);
      return TakeReading(t, a.get(), true);
    }
    if (n->fType == SLToken::kPunct) {
      if ((a = Probe(text))) {
        AbsorbPeriod(*this, t);
        return TakeReading(t, a.get(), true);
      }
      if (HasFlag(t, SLToken::kHasLookup)) {
        if (t->HasTag(SLTag::kAbbrev)) AbsorbPeriod(*this, t);
        return false;
      }
      t->SetType(SLToken::kLTRL);
      AbsorbPeriod(*this, t);
      return true;
    }
    if (!(a = Probe(text))) return false;
    AbsorbPeriod(*this, t);
    return TakeReading(t, a.get(), true);
  }

  // The period is followed by white space (or ends the text).
  if (HasFlag(t, SLToken::kHasLookup) && !std::strstr(t->fDict, "Morph")) {
    if (t->fInitialCaps == 0) {
      // A plain lower-case word stays a word; the reading of an acronym
      // written in capitals (PP) is none in lower case (pp.). Before a
      // number, though, a word that is also a listed abbreviation is the
      // abbreviation (see fig. 3, vol. 2, ref. AB-12): a sentence seldom
      // starts with digits right after a lower-case word.
      const bool beforeNumber =
          n && (n->fType == SLToken::kNumeric || (n->fType == SLToken::kAlphaNum && HasDigit(n)));
      if (!beforeNumber)
        for (SLHomograph* h : t->fHomograph)
          if (!h->fTags.find(SLTag::kAbbrev) && !h->fTags.find(SLTag::kAllCaps)) return false;
    } else if (HasFlag(t, SLToken::kAllCaps) && t->HasTag(SLTag::kAllCaps)) {
      return false;
    }
  }
  const char* letterWord = LetterAbbreviationBeforeNumber(t, p, n);
  if (!(a = Probe(letterWord ? std::string(letterWord) : text))) return false;
  if (t->fInitialCaps == 1 && t->HasTag(SLTag::kName) && a->HasTag(SLTag::kAltPron)) return false;
  PreferStreetReading(a.get(), n, fPrevNamesAPlace);
  if (PeriodIsEndOfSentence(text, t, a.get(), n)) return TakeReading(t, a.get(), false);
  AbsorbPeriod(*this, t);
  return TakeReading(t, a.get(), true);
}
