// Shared: the lookups of words. The dictionary parts that may be missing, the
// word path with its case folds and fallbacks (an abbreviation with its
// period, compounds, letter-to-sound, spelling), number-like tokens that are
// words as written, and the questions about the words around a token.
#include "SLAgglomerate.h"
#include "SLBnd.h"
#include "SLChar.h"
#include "SLEmph.h"
#include "SLDictLookup.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLTag.h"

using namespace SLTokenTests;

namespace {

// The number of bytes of the first and of the last UTF-8 character of s.
size_t FirstCharBytes(const std::string& s) {
  // Counting starts at 1 and takes in each following continuation byte (10xxxxxx), so a two-byte É
  // gives 2. An empty string also gives 1, so callers check the size first.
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
  // The marker has empty text and already carries kHasLookup; only its location ties it to the
  // word.
  SLToken* marker = new SLToken(type, SLToken::kHasLookup);
  marker->SetText("");
  marker->fLocation = at->fLocation;
  return marker;
}


// Takes ownership of t and always delivers something. A single reading goes out when alternatives
// are off, letter-to-sound is prohibited or the word exceeds 50 characters; otherwise the
// pronounced and the spelled form go out together as a marked group.
void HandleLetterToSound(SLPostLexerImpl& pl, SLToken* t, const std::string& s, SLTokenList& list) {
  const long length = t->TextLength();
  const bool prohibited = HasFlag(t, SLToken::kProhibitLetterToSound);
  if (!pl.fOfferAlternatives || prohibited || length > 50) {
    if (!prohibited && !HasFlag(t, SLToken::kAllCaps) && length <= 50 && pl.LookupFallback(s, t)) {
      list.push_back(t);
      return;
    }
    // No rule can read it: spell it.
    t->SetType(SLToken::kLTRL);
    list.push_back(t);
    return;
  }
  // Cleared before copying, so that the spelled copy does not carry over what an earlier lookup
  // left in t.
  t->clear();
  SLToken* spelled = pl.Copy(t);
  spelled->SetType(SLToken::kLTRL);
  if (!pl.LookupFallback(s, t)) {
    // With no pronounced reading there is nothing to choose between, so the spelled copy goes out
    // alone, without markers.
    pl.DropToken(t);
    list.push_back(spelled);
    return;
  }
  list.push_back(AlternativesMarker(SLToken::kBeginAlternatives, t));
  list.push_back(t);
  list.push_back(AlternativesMarker(SLToken::kAlternative, t));
  list.push_back(spelled);
  list.push_back(AlternativesMarker(SLToken::kEndAlternatives, t));
}

// On false, t is untouched and still belongs to the caller; on true, the parts have replaced it
// and t is gone.
bool HandleCompound(SLPostLexerImpl& pl, SLToken* t, const std::string& s, SLTokenList& list) {
  SLAgglomerate* splitter = pl.fDictLookup ? pl.fDictLookup->Agglomerate() : nullptr;
  if (!splitter) return false;
  const bool url = HasFlag(t, SLToken::kPartOfURL);
  SLTokenList parts(pl.TokenPool());
  if (!splitter->Lookup(s.data(), s.size(), url ? 4 : 2, url, parts) || parts.empty()) return false;

  // Only the first part that qualifies keeps its emphasis; the others are set to kMinus, and if
  // none qualifies, all are.
  SLToken* qualifying = nullptr;
  for (SLToken* part : parts) {
    if (pl.EmphasizeAgglomeratedWord(part)) {
      qualifying = part;
      break;
    }
  }

  // The parts share out the source range of t without leaving it. With t at 10 and length 8, parts
  // of 5 and 4 characters get 10 to 15 and 15 to 18: the second is cut to 3. The last part also
  // stretches to the end if its text is shorter.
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
  // White space after the word belongs to its last part and the boundary before it to the first;
  // both must be read before t is dropped.
  parts.back()->fFlags = (parts.back()->fFlags & ~SLToken::kWhiteSpaceAfter) |
                         (t->fFlags & SLToken::kWhiteSpaceAfter);
  parts.front()->fBoundary = t->fBoundary;
  pl.DropToken(t);
  for (SLToken* part : parts) list.push_back(part);
  return true;
}

// Every unknown word leaves with a reading: the stem of an acronym's
// possessive, joined words, an abbreviation, a name after an initial, a
// compound, letter-to-sound, or spelled letters.
void HandleUnknownWord(SLPostLexerImpl& pl, SLToken* t, const std::string& s, bool compounds, SLTokenList& list) {
  const long length = t->TextLength();
  const bool apostropheS = pl.fPronouncer && pl.fPronouncer->HasApostropheS();
  // Matches a stem wholly in capitals: NASA's has 6 characters and 4 initial capitals, and 6 - 2 =
  // 4. The folded s ends in 'S even where the text has a small s.
  if (t->fApostrophes != 0 && apostropheS && s.size() >= 2 && s.compare(s.size() - 2, 2, "'S") == 0 &&
      length - 2 == (long)t->fInitialCaps) {
    pl.StripPossessive(t, list);
    return;
  }
  if ((HasFlag(t, SLToken::kCamelCase) || t->fApostrophes != 0) && pl.fPronouncer) {
    // Growth of the list is the sign that the word was read in pieces; otherwise t is kept for the
    // steps below.
    const size_t before = list.size();
    pl.fPronouncer->PronounceWordByWord(t, list);
    if (list.size() != before) {
      pl.DropToken(t);
      return;
    }
  }
  if (pl.FollowedByPeriod(t) && pl.HandleAbbreviation(s + ".", t)) {
    list.push_back(t);
    return;
  }
  if (HasFlag(t, SLToken::kPartOfURL) && length > 3 && pl.HandleNameInitial(s, t, list)) return;
  if (compounds && HandleCompound(pl, t, s, list)) return;
  // Must come last, since it never declines a word.
  HandleLetterToSound(pl, t, s, list);
}

bool HandleFound(SLPostLexerImpl& pl, SLToken* t, const std::string& s, SLTokenList& list, bool restoreCamel) {
  if (t->HasTag(SLTag::kRomanNumeral)) {
    // Numeral readings when numerals are spelled, else the barbarian ones;
    // a word whose every reading carries the tag keeps them all.
    const unsigned short tag = (pl.fBehavior & kSLBehaviorSpellRoman) ? SLTag::kRomanNumeral : SLTag::kBarbarian;
    bool other = false;
    for (const SLHomograph* h : t->fHomograph)
      if (!h->fTags.find(tag)) other = true;
    if (other && t->HasTag(tag)) {
      SLWordTagSet exclude;
      exclude.push_back(tag);
      t->ExcludeHomographs(exclude);
    }
  }
  // The result is ignored: t already has a reading and is delivered either way.
  if (pl.FollowedByPeriod(t)) pl.HandleAbbreviation(s + ".", t);
  list.push_back(t);
  // A countable noun stays joined to the number before it, as in "5 apples". A boundary already
  // set on the noun is handed to the list first, so that it is not lost when kProhibited
  // overwrites it.
  if (HasFlag(t, SLToken::kNumberBefore) && t->HasTag(SLTag::kCommonCountable) &&
      t->fBoundary != SLBnd::kAgglomerated && t->fBoundary != SLBnd::kProhibited) {
    if (t->fBoundary != 0) list.fBoundary = t->fBoundary;
    t->fBoundary = SLBnd::kProhibited;
  }
  if (restoreCamel) t->fFlags |= SLToken::kCamelCase;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// HandleLookup

bool SLPostLexerImpl::HandleLookup(SLToken* t, bool deliver, SLTokenList& list) {
  // Tries the spelling from closest to loosest: camel case as written, upper case, then without
  // diacritics. With deliver false, a failed lookup returns false and leaves the list alone, so
  // the caller still owns t; with deliver true, the word always goes out.
  Classify(t);
  bool restoreCamel = false;
  std::string s;
  if (HasFlag(t, SLToken::kCamelCase)) {
    s = Transcribe(t, kFoldNone);
    if (LookupMain(s, t)) return HandleFound(*this, t, s, list, false);
    // The folded lookups run without the flag; restoreCamel remembers to put it back on each way
    // out.
    t->fFlags &= ~SLToken::kCamelCase;
    restoreCamel = true;
  }
  s = Transcribe(t, kFoldUpper);
  const long length = t->TextLength();
  if (HasFlag(t, SLToken::kDiacritics)) {
    if (LookupMain(s, t)) return HandleFound(*this, t, s, list, restoreCamel);
    // A lone accented letter is spelled rather than folded to its bare letter. This counts as
    // success even when deliver is false.
    if (length == 1) {
      if (restoreCamel) t->fFlags |= SLToken::kCamelCase;
      t->SetType(SLToken::kLTRL);
      list.push_back(t);
      return true;
    }
    s = Transcribe(t, kFoldAll);
  }

  // Stays false for short words in capitals, so an unknown acronym is never split into parts.
  bool compounds = false;
  if (HasFlag(t, SLToken::kAllCaps) && length >= 2 && length <= 4) {
    // A short word in capitals is an acronym unless the dictionary says it
    // is written so, or it stands in capitalised running text.
    if (LookupPrefix(s, t)) {
      // Four letters are accepted once found; two or three also need a tag or neighbours in
      // capitals.
      if (length == 4 || t->HasTag(SLTag::kEmphatic) || t->HasTag(SLTag::kAllCaps) || fPrevAllCaps ||
          FollowedByAllCaps())
        return HandleFound(*this, t, s, list, restoreCamel);
      // The rejected entry is wiped, so that the unknown-word path starts without its readings.
      t->fFlags &= ~SLToken::kHasLookup;
      t->clear();
      t->fDict = "(None)";
    }
  } else {
    if (LookupMain(s, t)) return HandleFound(*this, t, s, list, restoreCamel);
    compounds = true;
  }
  if (restoreCamel) t->fFlags |= SLToken::kCamelCase;
  if (!deliver) return false;
  HandleUnknownWord(*this, t, s, compounds, list);
  return true;
}

// ---------------------------------------------------------------------------
// Predicates

bool SLPostLexerImpl::FollowedByAllCaps() {
  // Looks at up to seven tokens and skips those that are not words. A word not wholly in capitals
  // settles it as false; one the dictionary tags kAllCaps proves nothing, so the search goes on.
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

// The strict test accepts Smith and O'Brien but not IBM; the lenient one accepts any word whose
// second character is a letter.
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
// Names after an initial in URL parts (jsmith@...)

bool SLPostLexerImpl::HandleNameInitial(const std::string& s, SLToken* t, SLTokenList& list) {
  // Tries the initial in front (jsmith), then at the end (smithj). The lookup string is cut by
  // UTF-8 bytes, the token text by characters.
  if (s.size() < 2 || t->TextLength() < 2) return false;
  const unsigned whiteSpace = t->fFlags & SLToken::kWhiteSpaceAfter;
  // Held by the smart pointer until the list takes it over, so a failed lookup frees it.
  std::unique_ptr<SLToken> w(NewToken(SLToken::kAlpha, 0));
  if (LookupMain(s.substr(FirstCharBytes(s)), w.get()) && w->HasTag(SLTag::kName)) {
    SLToken* initial = NewToken(SLToken::kLTRL, 0);
    initial->SetTokenRange(t, ObRangeMake(0, 1));
    w->fLocation = t->fLocation + 1;
    w->fLength = t->fLength - 1;
    w->fFlags |= whiteSpace;
    list.push_back(initial);
    list.push_back(w.release());
    DropToken(t);
    return true;
  }
  // A fresh token, so nothing from the first attempt remains in it.
  w.reset(NewToken(SLToken::kAlpha, 0));
  if (LookupMain(s.substr(0, s.size() - LastCharBytes(s)), w.get()) && w->HasTag(SLTag::kName)) {
    SLToken* letter = NewToken(SLToken::kLTRL, whiteSpace);
    letter->SetTokenRange(t, ObRangeMake(t->TextLength() - 1, 1));
    w->fLocation = t->fLocation;
    w->fLength = t->fLength - 1;
    list.push_back(w.release());
    list.push_back(letter);
    DropToken(t);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// A number-like token that is a dictionary word as written (4WD, B-52 ...)

bool SLPostLexerImpl::HandleTokenInDictionary(SLToken* t) {
  // Success puts the results back at the front of the lookahead; on false the caller keeps t.
  const bool possessive = HasPossessive(t);
  Classify(t);
  // Two capitals and a hyphen with a vowel among them, such as AB-12, are refused without a
  // lookup.
  if (t->TextLength() >= 3 && IsCapital(t->Char(0)) && IsCapital(t->Char(1)) && t->Char(2) == '-' &&
      (SLChar::IsVowel(t->Char(0)) || SLChar::IsVowel(t->Char(1))))
    return false;
  SLTokenList list(TokenPool());
  if (HasApostrophe(t)) {
    // First try with the apostrophe taken into the word. The text ends in a zero, so the mark is
    // inserted before that last element.
    SLToken* quote = Take(0);
    if (t->fText.empty()) t->fText.push_back(0);
    t->fText.insert(t->fText.end() - 1, (unsigned short)'\'');
    t->TextChanged();
    t->fLength += 1;
    if (HandleLookup(t, false, list)) {
      push_front(list);
      DropToken(quote);
      return true;
    }
    // Undoes the attempt: the mark now sits just before the closing zero, and the quote returns to
    // the lookahead before the plain lookup.
    t->fText.erase(t->fText.end() - 2);
    t->TextChanged();
    t->fLength -= 1;
    PushFront(quote);
  }
  if (HandleLookup(t, false, list)) {
    // The ending is applied to the last token, the one it follows.
    if (possessive && !list.empty()) HandlePossessive(list.back());
    push_front(list);
    return true;
  }
  return false;
}
