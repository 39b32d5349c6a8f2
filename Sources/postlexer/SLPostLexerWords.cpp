// Words: a word with apostrophes at its edges ('tis, goin', students',
// 'Hello'), and single letters (an initial, a lone letter, spelled runs).
#include "SLChar.h"
#include "SLEmph.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"

using namespace SLTokenTests;

namespace {

// The apostrophe class exactly: no other class bits set.
bool IsApostropheClass(unsigned short c) { return SLChar::ClassWord(c) == SLChar::kApostrophe; }

// A quotation mark split off a word: one character at one position.
SLToken* QuoteToken(unsigned short mark, long location, unsigned flags) {
  SLToken* quote = new SLToken(SLToken::kQuote, flags);
  quote->SetText(&mark, 1);
  quote->fLocation = location;
  quote->fLength = 1;
  return quote;
}

unsigned short RemoveLast(SLToken* t) {
  const unsigned short c = t->Char(t->TextLength() - 1);
  t->fText.erase(t->fText.end() - 2);
  t->TextChanged();
  return c;
}

void AppendUnit(SLToken* t, unsigned short c) {
  if (t->fText.empty()) t->fText.push_back(0);
  t->fText.insert(t->fText.end() - 1, c);
  t->TextChanged();
}

}  // namespace

// ---------------------------------------------------------------------------
// Apostrophes at the edges of a word

void SLPostLexerImpl::HandleApostrophes(SLToken* t, SLTokenList& list) {
  Classify(t);
  const long length = t->TextLength();
  const bool lead = length > 0 && IsApostropheClass(t->Char(0));
  const bool trail = length >= 2 && IsApostropheClass(t->Char(length - 1));
  if (!lead && !trail) {
    HandleLookup(t, true, list);
    return;
  }

  bool skipWhole, deliverTrail, deliverLead = false;
  if (lead) {
    skipWhole = length == 3 && trail && IsCapital(t->Char(1));  // 'A'
    deliverTrail = false;
    deliverLead = !trail;
  } else {
    skipWhole = !fOpenMarks.empty() && MatchingParenQuote(fOpenMarks.back(), t->Char(length - 1));
    deliverTrail = true;
  }
  if (!skipWhole && HandleLookup(t, false, list)) return;

  if (t->fApostrophes > (unsigned)lead + (unsigned)trail) {
    // Inner apostrophes as well: split the word and handle both parts again.
    long split = -1;
    if (lead) {
      for (long i = 1; i < length && split < 0; ++i)
        if (SLChar::IsApostrophe(t->Char(i))) split = i + 1;
    } else {
      for (long i = length - 2; i > 0 && split < 0; --i)
        if (SLChar::IsApostrophe(t->Char(i))) split = i;
    }
    if (split > 0 && split < length) {
      SLToken* rest = NewToken(SLToken::kAlpha, t->fFlags);
      rest->TransferTokenRange(t, ObRangeMake(split, length - split));
      t->fFlags &= ~SLToken::kWhiteSpaceAfter;
      t->fClassified = 0;
      list.push_back(t);
      list.push_back(rest);
      return;
    }
  }

  if (trail) {
    if (lead && length == 3 && MatchingParenQuote(t->Char(0), t->Char(2))) {
      t->SetType(SLToken::kCitChar);
      PushFront(t);
      return;
    }
    const unsigned short k = RemoveLast(t);
    --t->fApostrophes;
    --t->fLength;
    const long quoteAt = t->fLocation + t->fLength;
    const unsigned whiteSpace = t->fFlags & SLToken::kWhiteSpaceAfter;
    if (HandleLookup(t, deliverTrail, list)) {
      list.push_back(QuoteToken(k, quoteAt, SLToken::kEnd | whiteSpace));
      return;
    }
    AppendUnit(t, k);
    ++t->fApostrophes;
    ++t->fLength;
  }

  if (!lead) {
    HandleLookup(t, true, list);
    return;
  }
  // The leading apostrophe opens a quotation.
  const unsigned short c0 = t->Char(0);
  const long quoteAt = t->fLocation;
  t->fText.erase(t->fText.begin());
  t->TextChanged();
  ++t->fLocation;
  --t->fLength;
  --t->fApostrophes;
  for (long i = 0; i < t->TextLength() && IsCapital(t->Char(i)); ++i)
    if (t->fInitialCaps < 255) ++t->fInitialCaps;
  SLTokenList word(TokenPool());
  const bool found = HandleLookup(t, deliverLead, word);
  list.push_back(QuoteToken(c0, quoteAt, SLToken::kStart));
  if (!found) {
    // Quoted and unknown: quote, word, quote ('Hullo').
    const unsigned short k = RemoveLast(t);
    --t->fApostrophes;
    --t->fLength;
    SLToken* close = QuoteToken(k, t->fLocation + t->fLength, SLToken::kEnd | (t->fFlags & SLToken::kWhiteSpaceAfter));
    HandleLookup(t, true, word);
    word.push_back(close);
  }
  for (SLToken* w : word) list.push_back(w);
  if (word.fBoundary) list.fBoundary = word.fBoundary;
}

// ---------------------------------------------------------------------------
// Single letters

// One letter: an initial, a letter before punctuation, a lone letter at the
// end, or a run of spelled letters (A B C).
bool SLPostLexerImpl::HandleSingleLetter(SLToken* t, SLToken* n, SLToken* nn) {
  const unsigned short letter = t->Char(0);
  const bool space = HasFlag(t, SLToken::kWhiteSpaceAfter);
  if (t->fInitialCaps != 0 && IsInitial(t, 0)) return true;
  if (LetterAbbreviationBeforeNumber(t, n, nn)) return false;  // read as a word with its period
  if (n && nn && n->fType == SLToken::kPunct && nn->fType == SLToken::kPunct && !space &&
      !HasFlag(n, SLToken::kWhiteSpaceAfter) && First(n) == '.') {
    DropToken(Take(0));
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
// Circa before a year

// c. 1850, ca. 1920: the abbreviation of circa before a year, read CIRCA;
// the period goes with it. False, with nothing taken, elsewhere (c. d. e.
// spelled, CA a state).
bool SLPostLexerImpl::ReadCirca(SLToken* t) {
  constexpr long kShortestYear = 3, kLongestYear = 4;
  const long n = t->TextLength();
  if (n < 1 || SLChar::ToUpper(t->Char(0)) != 'C' || (n == 2 && t->Char(1) != 'a') || HasFlag(t, SLToken::kWhiteSpaceAfter))
    return false;
  SLToken* period = Peek(0);
  SLToken* year = period ? Peek(1) : nullptr;
  if (!year || !fPronouncer || !IsPeriod(period) || !HasFlag(period, SLToken::kWhiteSpaceAfter) ||
      year->fType != SLToken::kNumeric || year->TextLength() < kShortestYear || year->TextLength() > kLongestYear)
    return false;
  for (long i = 0; i < year->TextLength(); ++i)
    if (!SLChar::IsDigit(year->Char(i))) return false;
  SLTokenList list(TokenPool());
  fPronouncer->AppendSymbol(GenerateSymbol("CIRCA", kSLSymbolAnyPOS, 0, 0), list, t->fLocation,
                            t->fLength + period->fLength);
  if (list.empty()) return false;
  list.back()->fFlags |= SLToken::kWhiteSpaceAfter;
  DropToken(Take(0));
  DropToken(t);
  push_front(list);
  return true;
}
