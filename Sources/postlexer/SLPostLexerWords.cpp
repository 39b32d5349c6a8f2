// Words: the Alpha handler, dictionary lookup with its case folds and
// fallbacks, abbreviations written with a period, initials and names.
#include <cstring>

#include "SLAgglomerate.h"
#include "SLBnd.h"
#include "SLChar.h"
#include "SLDictLookup.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLTag.h"

using namespace SLTokenTests;

namespace {

bool StartsWithPeriod(const SLToken* t) { return t && t->TextLength() > 0 && t->Char(0) == '.'; }

// The number of bytes of the first and of the last UTF-8 character of s.
size_t FirstCharBytes(const std::string& s) {
  size_t n = 1;
  while (n < s.size() && ((unsigned char)s[n] & 0xC0) == 0x80) ++n;
  return n;
}

size_t LastCharBytes(const std::string& s) {
  size_t n = 1;
  while (n < s.size() && ((unsigned char)s[s.size() - n] & 0xC0) == 0x80) ++n;
  return n;
}

// A marker of a group of alternative readings.
SLToken* AlternativesMarker(unsigned char type, const SLToken* at) {
  SLToken* marker = new SLToken(type, SLToken::kHasLookup);
  marker->SetText("");
  marker->fLocation = at->fLocation;
  return marker;
}

}  // namespace

// ---------------------------------------------------------------------------
// HandleAlpha

void SLPostLexerImpl::HandleAlpha(SLToken* t) {
  SLToken* n = Peek(0);
  SLToken* nn = n ? Peek(1) : nullptr;
  if (SplitDegreesCompass(t)) return;

  if (HasFlag(t, SLToken::kRomanNumeral) && n && n->fType == SLToken::kAlpha) {
    std::unique_ptr<SLToken> probe = Probe(Transcribe(n, kFoldUpper));
    if (probe) {
      PredictRomanNumeral(t, nullptr, probe.get());
      if (t->fType == SLToken::kRoman) {
        PushFront(t);
        return;
      }
    }
  }

  Classify(t);
  const unsigned long length = (unsigned long)t->TextLength();
  if (length == 3) {
    if (n && n->fType == SLToken::kNumeric) {
      if (const SLSymbol* currency = FindUnit(t, 0, 3, '$')) {
        HandleCurrency(currency, t);
        return;
      }
    }
    if (const SLSymbol* day = FindUnit(t, 0, length, '<'))
      if (HandleDayAbbr(day, t)) return;
  }
  if (length >= 3 && (n || HasFlag(t, SLToken::kNumberBefore))) {
    if (const SLSymbol* month = FindUnit(t, 0, length, '>'))
      if (HandleMonthAbbr(month, t)) return;
  }
  if (length == 2) {
    switch (HandleStateCode(t, n)) {
      case kStateRead: return;
      case kStateNotFound: goto word;
      case kStateNoCode: break;
    }
    if (n && n->fType == SLToken::kNumeric) {
      if (const SLSymbol* currency = FindUnit(t, 0, 2, '$')) {
        HandleCurrency(currency, t);
        return;
      }
    } else if (nn && !HasFlag(t, SLToken::kWhiteSpaceAfter) && n && n->fType == SLToken::kPunct &&
               StartsWithPeriod(n) && nn->fType == SLToken::kNumeric) {
      // Rs. 500: a currency listed with its period.
      const long oldLength = t->fLength;
      t->AppendToken(n);
      if (const SLSymbol* currency = FindUnit(t, 0, (unsigned long)t->TextLength(), '$')) {
        delete Take(0);
        HandleCurrency(currency, t);
        return;
      }
      t->fText.erase(t->fText.end() - 2);
      t->TextChanged();
      t->fLength = oldLength;
      t->fFlags &= ~SLToken::kWhiteSpaceAfter;
    }
  }
  if (length == 1 && HandleSingleLetter(t, n, nn)) return;

word:
  SLTokenList list;
  HandleApostrophes(t, list);
  push_front(list);
}

// 40°NE after a number: the degree sign keeps its own reading and the letters
// after it are the point of the compass, not a word to spell.
bool SLPostLexerImpl::SplitDegreesCompass(SLToken* t) {
  const long n = t->TextLength();
  if (!fPronouncer || !HasFlag(t, SLToken::kNumberBefore) || n < 2 || n > 4 || t->Char(0) != 0x00B0) return false;
  std::unique_ptr<SLToken> letters(new SLToken(SLToken::kAlpha, 0));
  letters->SetTokenRange(t, ObRangeMake(1, n - 1));
  if (!IsCompassDirection(letters.get())) return false;
  const SLSymbol* direction = FindUnit(letters.get(), 0, (unsigned long)(n - 1), '^');
  if (!direction) return false;
  SLTokenList list;
  fPronouncer->AppendUnit(direction, list, false, ObRangeMake(letters->fLocation, letters->fLength));
  if (list.empty()) return false;
  list.back()->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
  t->RemoveRange(ObRangeMake(1, n - 1));
  t->fFlags &= ~SLToken::kWhiteSpaceAfter;
  push_front(list);
  PushFront(t);
  return true;
}

// NY 10001: the state's name, and the postal code read as a code. A code
// that is no state, or a postal code of the wrong shape, leaves a plain word.
SLPostLexerImpl::StateCode SLPostLexerImpl::HandleStateCode(SLToken* t, SLToken* n) {
  if (!n || t->fInitialCaps != 2 || !fPronouncer) return kStateNoCode;
  const bool code = n->fType == SLToken::kAlphaNum && n->TextLength() == 10;
  const bool zip = n->fType == SLToken::kNumeric && !HasFlag(n, SLToken::kHasUnits) && n->TextLength() == 5;
  if (!code && !zip) return kStateNoCode;
  const SLSymbol* state = FindUnit(t, 0, 2, ':');
  if (!state) return kStateNotFound;
  if (code) {
    for (long i = 0; i < 10; ++i) {
      const unsigned short c = n->Char(i);
      if (i == 5 ? !SLChar::IsHyphen(c) : !SLChar::IsDigit(c)) return kStateNotFound;
    }
  }
  SLTokenList list;
  fPronouncer->AppendSymbol(state, list, t->fLocation, t->fLength);
  if (list.empty()) return kStateNotFound;  // the name cannot be read: keep the word
  n->SetType(code ? SLToken::kURL : SLToken::kLTRL);
  push_front(list);
  delete t;
  return kStateRead;
}

// One letter: an initial, a letter before punctuation, a lone letter at the
// end, or a run of spelled letters (A B C).
bool SLPostLexerImpl::HandleSingleLetter(SLToken* t, SLToken* n, SLToken* nn) {
  const unsigned short letter = t->Char(0);
  const bool space = HasFlag(t, SLToken::kWhiteSpaceAfter);
  if (t->fInitialCaps != 0 && IsInitial(t, 0)) return true;
  if (n && nn && n->fType == SLToken::kPunct && nn->fType == SLToken::kPunct && !space &&
      !HasFlag(n, SLToken::kWhiteSpaceAfter) && StartsWithPeriod(n)) {
    delete Take(0);
    t->SetType(SLToken::kLTRL);
    PushFront(t);
    return true;
  }
  if ((!n || !space) && !SingleLetterWordAtEnd(letter)) {
    t->SetType(SLToken::kLTRL);
    PushFront(t);
    return true;
  }
  if (n && space && n->fType == SLToken::kAlpha && n->TextLength() == 1) {
    Classify(n);
    if (n->fInitialCaps == t->fInitialCaps) {
      t->SetType(SLToken::kLTRL);
      unsigned count = 1;
      for (unsigned long i = 0;; ++i) {
        SLToken* x = Peek(i);
        if (!x || x->fType != SLToken::kAlpha || x->TextLength() != 1) break;
        Classify(x);
        if (x->fInitialCaps != t->fInitialCaps) break;
        x->SetType(SLToken::kLTRL);
        ++count;
        if (!HasFlag(x, SLToken::kWhiteSpaceAfter)) break;
      }
      if (count == 2 && n->Char(0) == letter) n->fEmphasis = SLEmph::kEqual;
      PushFront(t);
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// HandleLookup

bool SLPostLexerImpl::HandleLookup(SLToken* t, bool deliver, SLTokenList& list) {
  Classify(t);
  bool restoreCamel = false;
  std::string s;
  if (HasFlag(t, SLToken::kCamelCase)) {
    s = Transcribe(t, kFoldNone);
    if (LookupMain(s, t)) return HandleFound(t, s, list, false);
    t->fFlags &= ~SLToken::kCamelCase;
    restoreCamel = true;
  }
  s = Transcribe(t, kFoldUpper);
  const long length = t->TextLength();
  if (HasFlag(t, SLToken::kDiacritics)) {
    if (LookupMain(s, t)) return HandleFound(t, s, list, restoreCamel);
    if (length == 1) {
      if (restoreCamel) t->fFlags |= SLToken::kCamelCase;
      t->SetType(SLToken::kLTRL);
      list.push_back(t);
      return true;
    }
    s = Transcribe(t, kFoldAll);
  }

  bool compounds = false;
  if (HasFlag(t, SLToken::kAllCaps) && length >= 2 && length <= 4) {
    // A short word in capitals is an acronym unless the dictionary says it
    // is written so, or it stands in capitalised running text.
    if (LookupPrefix(s, t)) {
      if (length == 4 || t->HasTag(SLTag::kEmphatic) || t->HasTag(SLTag::kAllCaps) || fPrevAllCaps ||
          FollowedByAllCaps())
        return HandleFound(t, s, list, restoreCamel);
      t->fFlags &= ~SLToken::kHasLookup;
      t->clear();
      t->fDict = "(None)";
    }
  } else {
    if (LookupMain(s, t)) return HandleFound(t, s, list, restoreCamel);
    compounds = true;
  }
  if (restoreCamel) t->fFlags |= SLToken::kCamelCase;
  if (!deliver) return false;
  HandleUnknownWord(t, s, compounds, list);
  return true;
}

bool SLPostLexerImpl::HandleFound(SLToken* t, const std::string& s, SLTokenList& list, bool restoreCamel) {
  if (t->HasTag(SLTag::kRomanNumeral)) {
    // Numeral readings when numerals are spelled, else the barbarian ones;
    // a word whose every reading carries the tag keeps them all.
    const unsigned short tag = (fBehavior & 0x80) ? SLTag::kRomanNumeral : SLTag::kBarbarian;
    bool other = false;
    for (const SLHomograph* h : t->fHomograph)
      if (!h->fTags.find(tag)) other = true;
    if (other && t->HasTag(tag)) {
      SLWordTagSet exclude;
      exclude.push_back(tag);
      t->ExcludeHomographs(exclude);
    }
  }
  if (FollowedByPeriod(t)) HandleAbbreviation(s + ".", t);
  list.push_back(t);
  if (HasFlag(t, SLToken::kNumberBefore) && t->HasTag(SLTag::kCommonCountable) &&
      t->fBoundary != SLBnd::kAgglomerated && t->fBoundary != SLBnd::kProhibited) {
    if (t->fBoundary != 0) list.fBoundary = t->fBoundary;
    t->fBoundary = SLBnd::kProhibited;
  }
  if (restoreCamel) t->fFlags |= SLToken::kCamelCase;
  return true;
}

// Every unknown word leaves with a reading: the stem of an acronym's
// possessive, joined words, an abbreviation, a name after an initial, a
// compound, letter-to-sound, or spelled letters.
void SLPostLexerImpl::HandleUnknownWord(SLToken* t, const std::string& s, bool compounds, SLTokenList& list) {
  const long length = t->TextLength();
  const bool apostropheS = fPronouncer && fPronouncer->HasApostropheS();
  if (t->fApostrophes != 0 && apostropheS && s.size() >= 2 && s.compare(s.size() - 2, 2, "'S") == 0 &&
      length - 2 == (long)t->fInitialCaps) {
    StripPossessive(t, list);
    return;
  }
  if ((HasFlag(t, SLToken::kCamelCase) || t->fApostrophes != 0) && fPronouncer) {
    const size_t before = list.size();
    fPronouncer->PronounceWordByWord(t, list);
    if (list.size() != before) {
      delete t;
      return;
    }
  }
  if (FollowedByPeriod(t) && HandleAbbreviation(s + ".", t)) {
    list.push_back(t);
    return;
  }
  if (HasFlag(t, SLToken::kPartOfURL) && length > 3 && HandleNameInitial(s, t, list)) return;
  if (compounds && HandleCompound(t, s, list)) return;
  HandleLetterToSound(t, s, list);
}

bool SLPostLexerImpl::HandleCompound(SLToken* t, const std::string& s, SLTokenList& list) {
  SLAgglomerate* splitter = fDictLookup ? fDictLookup->Agglomerate() : nullptr;
  if (!splitter) return false;
  const bool url = HasFlag(t, SLToken::kPartOfURL);
  SLTokenList parts;
  if (!splitter->Lookup(s.data(), s.size(), url ? 4 : 2, url, parts) || parts.empty()) return false;

  SLToken* qualifying = nullptr;
  for (SLToken* part : parts) {
    if (EmphasizeAgglomeratedWord(part)) {
      qualifying = part;
      break;
    }
  }

  long location = t->fLocation;
  const long end = t->fLocation + t->fLength;
  for (SLToken* part : parts) {
    part->fFlags |= t->fFlags & SLToken::kAllCaps;
    part->fLocation = location < end ? location : end;
    part->fLength = part->TextLength();
    if (part->fLocation + part->fLength > end || part == parts.back()) part->fLength = end - part->fLocation;
    location = part->fLocation + part->fLength;
    if (part != qualifying) part->fEmphasis = SLEmph::kMinus;
  }
  parts.back()->fFlags = (parts.back()->fFlags & ~SLToken::kWhiteSpaceAfter) |
                         (t->fFlags & SLToken::kWhiteSpaceAfter);
  parts.front()->fBoundary = t->fBoundary;
  delete t;
  for (SLToken* part : parts) list.push_back(part);
  return true;
}

void SLPostLexerImpl::HandleLetterToSound(SLToken* t, const std::string& s, SLTokenList& list) {
  const long length = t->TextLength();
  const bool prohibited = HasFlag(t, SLToken::kProhibitLetterToSound);
  if (!fOfferAlternatives || prohibited || length > 50) {
    if (!prohibited && !HasFlag(t, SLToken::kAllCaps) && length <= 50 && LookupFallback(s, t)) {
      list.push_back(t);
      return;
    }
    // No rule can read it: spell it.
    t->SetType(SLToken::kLTRL);
    list.push_back(t);
    return;
  }
  t->clear();
  SLToken* spelled = Copy(t);
  spelled->SetType(SLToken::kLTRL);
  if (!LookupFallback(s, t)) {
    delete t;
    list.push_back(spelled);
    return;
  }
  list.push_back(AlternativesMarker(SLToken::kBeginAlternatives, t));
  list.push_back(t);
  list.push_back(AlternativesMarker(SLToken::kAlternative, t));
  list.push_back(spelled);
  list.push_back(AlternativesMarker(SLToken::kEndAlternatives, t));
}

// ---------------------------------------------------------------------------
// Predicates

bool SLPostLexerImpl::FollowedByPeriod(SLToken* t) {
  SLToken* p = Peek(0);
  return p && !HasFlag(t, SLToken::kWhiteSpaceAfter) && p->fLocation == t->fLocation + t->fLength &&
         p->fType == SLToken::kPunct && StartsWithPeriod(p);
}

bool SLPostLexerImpl::FollowedByAllCaps() {
  for (unsigned long i = 0; i <= 6; ++i) {
    SLToken* w = Peek(i);
    if (!w) return false;
    if (w->fType != SLToken::kAlpha) continue;
    Classify(w);
    if ((long)w->fInitialCaps != w->TextLength()) return false;
    std::unique_ptr<SLToken> probe = Probe(Transcribe(w, kFoldUpper));
    if (!probe || !probe->HasTag(SLTag::kAllCaps)) return true;
  }
  return false;
}

bool SLPostLexerImpl::LooksLikeName(SLToken* t, bool lenient) {
  if (!t || t->fType != SLToken::kAlpha || t->TextLength() < 2) return false;
  const unsigned short second = t->Char(1);
  if (lenient && SLChar::IsLetter(second)) return true;
  if (!IsCapital(t->Char(0))) return false;
  if (SLChar::IsApostrophe(second)) return t->TextLength() >= 3 && IsCapital(t->Char(2));
  if (SLChar::IsLetter(second)) return SLChar::IsLower(second);
  return false;
}

// ---------------------------------------------------------------------------
// Abbreviations

void SLPostLexerImpl::AbsorbPeriod(SLToken* t) {
  SLToken* period = Take(0);
  if (!period) return;
  t->fFlags |= period->fFlags & SLToken::kWhiteSpaceAfter;
  delete period;
}

// The word takes the listed abbreviation's text (with its period) and
// readings; its range covers the period when the period went with it.
bool SLPostLexerImpl::TakeReading(SLToken* t, SLToken* abbrev, bool periodAbsorbed) {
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
// one as street words (Main St., Elm Dr.): with no capitalised word after the
// period, the street reading is meant.
void SLPostLexerImpl::PreferStreetReading(SLToken* abbrev, SLToken* after) {
  if (!HasFlag(abbrev, SLToken::kHasLookup) || !abbrev->HasTag(SLTagEng::kStreetAddress)) return;
  if (after && after->fType == SLToken::kAlpha && after->TextLength() > 0 && SLChar::IsLetter(after->Char(0)) &&
      !SLChar::IsLower(after->Char(0)))
    return;
  SLWordTagSet street;
  street.push_back(SLTagEng::kStreetAddress);
  abbrev->SelectHomographs(0xFFFFFFFFu, street);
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
        delete period;
        delete quote;
        return TakeReading(t, a.get(), true);
      }
      AbsorbPeriod(t);
      return TakeReading(t, a.get(), true);
    }
    if (n->fType == SLToken::kPunct) {
      if ((a = Probe(text))) {
        AbsorbPeriod(t);
        return TakeReading(t, a.get(), true);
      }
      if (HasFlag(t, SLToken::kHasLookup)) {
        if (t->HasTag(SLTag::kAbbrev)) AbsorbPeriod(t);
        return false;
      }
      t->SetType(SLToken::kLTRL);
      AbsorbPeriod(t);
      return true;
    }
    if (!(a = Probe(text))) return false;
    AbsorbPeriod(t);
    return TakeReading(t, a.get(), true);
  }

  // The period is followed by white space (or ends the text).
  if (HasFlag(t, SLToken::kHasLookup) && !std::strstr(t->fDict, "Morph")) {
    if (t->fInitialCaps == 0) {
      for (SLHomograph* h : t->fHomograph)
        if (!h->fTags.find(SLTag::kAbbrev)) return false;  // a plain lower-case word stays a word
    } else if (HasFlag(t, SLToken::kAllCaps) && t->HasTag(SLTag::kAllCaps)) {
      return false;
    }
  }
  if (!(a = Probe(text))) return false;
  if (t->fInitialCaps == 1 && t->HasTag(SLTag::kName) && a->HasTag(SLTag::kAltPron)) return false;
  PreferStreetReading(a.get(), n);
  if (PeriodIsEndOfSentence(text, t, a.get(), n)) return TakeReading(t, a.get(), false);
  AbsorbPeriod(t);
  return TakeReading(t, a.get(), true);
}

// ---------------------------------------------------------------------------
// Names after an initial in URL parts (jsmith@...)

bool SLPostLexerImpl::HandleNameInitial(const std::string& s, SLToken* t, SLTokenList& list) {
  if (s.size() < 2 || t->TextLength() < 2) return false;
  const unsigned whiteSpace = t->fFlags & SLToken::kWhiteSpaceAfter;
  std::unique_ptr<SLToken> w(new SLToken(SLToken::kAlpha, 0));
  if (LookupMain(s.substr(FirstCharBytes(s)), w.get()) && w->HasTag(SLTag::kName)) {
    SLToken* initial = new SLToken(SLToken::kLTRL, 0);
    initial->SetTokenRange(t, ObRangeMake(0, 1));
    w->fLocation = t->fLocation + 1;
    w->fLength = t->fLength - 1;
    w->fFlags |= whiteSpace;
    list.push_back(initial);
    list.push_back(w.release());
    delete t;
    return true;
  }
  w.reset(new SLToken(SLToken::kAlpha, 0));
  if (LookupMain(s.substr(0, s.size() - LastCharBytes(s)), w.get()) && w->HasTag(SLTag::kName)) {
    SLToken* letter = new SLToken(SLToken::kLTRL, whiteSpace);
    letter->SetTokenRange(t, ObRangeMake(t->TextLength() - 1, 1));
    w->fLocation = t->fLocation;
    w->fLength = t->fLength - 1;
    list.push_back(w.release());
    list.push_back(letter);
    delete t;
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// A number-like token that is a dictionary word as written (4WD, B-52 ...)

bool SLPostLexerImpl::HandleTokenInDictionary(SLToken* t) {
  const bool possessive = HasPossessive(t);
  Classify(t);
  if (t->TextLength() >= 3 && IsCapital(t->Char(0)) && IsCapital(t->Char(1)) && t->Char(2) == '-' &&
      (SLChar::IsVowel(t->Char(0)) || SLChar::IsVowel(t->Char(1))))
    return false;
  SLTokenList list;
  if (HasApostrophe(t)) {
    SLToken* quote = Take(0);
    if (t->fText.empty()) t->fText.push_back(0);
    t->fText.insert(t->fText.end() - 1, (unsigned short)'\'');
    t->TextChanged();
    t->fLength += 1;
    if (HandleLookup(t, false, list)) {
      push_front(list);
      delete quote;
      return true;
    }
    t->fText.erase(t->fText.end() - 2);
    t->TextChanged();
    t->fLength -= 1;
    PushFront(quote);
  }
  if (HandleLookup(t, false, list)) {
    if (possessive && !list.empty()) HandlePossessive(list.back());
    push_front(list);
    return true;
  }
  return false;
}
