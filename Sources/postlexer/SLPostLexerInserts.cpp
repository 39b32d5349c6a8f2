// Quotation marks, brackets and paragraphs: inserts that open and close,
// (c) before a year, a prime that closes a quotation, quoted single
// characters ('x'), and paragraph breaks.
#include "SLChar.h"
#include "SLDissecter.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"

using namespace SLTokenTests;

namespace {

// An opening quote looks for its partner; a measure written with a prime
// that stands where the partner should be (5' or 5" before the closing
// mark) gives up its last character as the closing quote.
void SplitClosingPrime(SLPostLexerImpl& pl, SLToken* t, unsigned short mark) {
  for (unsigned long i = 0; i < 100; ++i) {
    SLToken* x = pl.Peek(i);
    if (!x) return;
    if (x->fType == SLToken::kQuote && pl.MatchingParenQuote(mark, First(x))) return;
    if (x->fType != SLToken::kGeoLoc || !HasFlag(x, SLToken::kWantAltPron)) continue;
    const long n = x->TextLength();
    if (n < 2 || x->Char(n - 1) == x->Char(n - 2) || !pl.MatchingParenQuote(mark, x->Char(n - 1))) continue;
    if (HasFlag(t, SLToken::kHasApostrophes) && pl.fDissecter) {
      SLDissecter::GeoLocInfo geo;
      pl.fDissecter->DissectGeoLoc(x, &geo);
      if (geo.fSeconds.length > 0) continue;
    }
    SLToken* quote = pl.NewToken(SLToken::kQuote, x->fFlags & SLToken::kWhiteSpaceAfter);
    quote->SetTokenRange(x, ObRangeMake(n - 1, 1));
    x->RemoveRange(ObRangeMake(n - 1, 1));
    x->fType = SLToken::kNumeric;
    x->fFlags = 0;
    x->fClassified = 0;
    pl.insert(i + 1, quote);
    return;
  }
}

// "  * Fixed", "## Notes": a star or a plus sign, or a run of number signs, first on its
// line and apart from the text is the bullet of a list item or the mark of
// a heading, as a dash or a bullet sign there is. The break takes the marks
// in and they are not read.
void TakeLineMarks(SLPostLexerImpl& pl, SLToken* para) {
  constexpr unsigned long kDeepestHeading = 6;
  SLToken* n = pl.Peek(0);
  if (!n || n->TextLength() != 1 || n->fLocation != para->fLocation + para->fLength) return;
  unsigned long marks = 0;
  if ((n->fType == SLToken::kLTRL || n->fType == SLToken::kPunct) && (First(n) == '*' || First(n) == '+') &&
      HasFlag(n, SLToken::kWhiteSpaceAfter)) {
    marks = 1;
  } else if (n->fType == SLToken::kPunct && First(n) == '#') {
    long end = n->fLocation;
    for (SLToken* x = n; x && marks < kDeepestHeading && x->fType == SLToken::kPunct && First(x) == '#' &&
                        x->TextLength() == 1 && x->fLocation == end;
         x = pl.Peek(marks)) {
      ++marks;
      end = x->fLocation + x->fLength;
      if (HasFlag(x, SLToken::kWhiteSpaceAfter)) break;
    }
    if (!HasFlag(pl.Peek(marks - 1), SLToken::kWhiteSpaceAfter)) return;  // #123 is a number
  }
  for (unsigned long i = 0; i < marks; ++i) {
    SLToken* mark = pl.Take(0);
    para->AppendToken(mark);
    pl.DropToken(mark);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Quotation marks and brackets

namespace {

// (c) written as three tokens from lookahead position i on: the letter
// attached to its closing parenthesis.
bool IsWrittenCopyrightSign(SLPostLexerImpl& pl, unsigned long i) {
  SLToken* c = pl.Peek(i);
  SLToken* close = c ? pl.Peek(i + 1) : nullptr;
  return close && c->TextLength() == 1 && SLChar::ToUpper(c->Char(0)) == 'C' &&
         !HasFlag(c, SLToken::kWhiteSpaceAfter) && First(close) == ')' && close->TextLength() == 1;
}

// 2019-2021 or 2019-21 as the scanner leaves it: the years of a copyright.
bool IsYearRange(const SLToken* t) {
  const long n = t->TextLength();
  if (t->fType != SLToken::kAlphaNum || (n != 9 && n != 7) || t->Char(4) != '-') return false;
  for (long i = 0; i < n; ++i)
    if (i != 4 && !SLChar::IsDigit(t->Char(i))) return false;
  return true;
}

}  // namespace

// Copyright (C) 2026 and Copyright © 2026: the sign after the word says the
// word again and is not read.
void SLPostLexerImpl::DropCopyrightSign(SLToken* word) {
  SLToken* n = Peek(0);
  if (!n || !SaysCopyright(word)) return;
  if (n->fType == SLToken::kLTRL && n->TextLength() == 1 && First(n) == kCopyrightSign) {
    DropToken(Take(0));
  } else if (n->fType == SLToken::kParen && First(n) == '(' && n->TextLength() == 1 &&
             !HasFlag(n, SLToken::kWhiteSpaceAfter) && IsWrittenCopyrightSign(*this, 1)) {
    for (int i = 0; i < 3; ++i) DropToken(Take(0));
  }
}

bool SLPostLexerImpl::IsCopyright(SLToken* t, SLTokenList& list) {
  SLToken* year = IsWrittenCopyrightSign(*this, 0) ? Peek(2) : nullptr;
  if (!year) return false;
  bool ok = IsYearRange(year);
  if (year->fType == SLToken::kNumeric && year->TextLength() == 4 && !HasFlag(year, SLToken::kHasUnits)) ok = true;
  if (year->fType == SLToken::kAlpha) {
    if (HasFlag(year, SLToken::kRomanNumeral) && !HasFlag(year, SLToken::kHasUnits) &&
        SLChar::ToUpper(First(year)) == 'M')
      ok = true;
    if (SaysCopyright(year)) ok = true;
  }
  if (!ok) return false;
  SLToken* letter = Take(0);
  SLToken* paren = Take(0);
  if (year->fType == SLToken::kAlpha && SaysCopyright(year)) {
    // (c) Copyright 2026: the word that follows says the sign.
    DropToken(letter);
    DropToken(paren);
    DropToken(t);
    return true;
  }
  t->fFlags = (t->fFlags & ~SLToken::kWhiteSpaceAfter) | (paren->fFlags & SLToken::kWhiteSpaceAfter);
  DropToken(letter);
  DropToken(paren);
  t->SetType(SLToken::kLTRL);
  t->fFlags &= ~(SLToken::kStart | SLToken::kEnd);
  const unsigned short sign = kCopyrightSign;
  t->SetText(&sign, 1);
  t->fLength = 3;
  list.push_back(t);
  return true;
}

void SLPostLexerImpl::HandleInsert(SLToken* t, SLTokenList& list) {
  const unsigned short mark = First(t);
  if (mark == '(' && !HasFlag(t, SLToken::kWhiteSpaceAfter) && IsCopyright(t, list)) return;
  SLToken* n = Peek(0);
  if (SLChar::ClassWord(mark) == SLChar::kApostrophe && n && !HasFlag(t, SLToken::kWhiteSpaceAfter)) {
    if (n->fType == SLToken::kNumeric && n->TextLength() == 2) {
      // '99: an abbreviated year, unless a matching quote closes it.
      SLToken* after = Peek(1);
      if (!(after && after->fType == SLToken::kQuote && MatchingParenQuote(mark, First(after)))) {
        DropToken(t);
        return;
      }
    } else if (n->fType == SLToken::kGeoLoc && HasFlag(n, SLToken::kWantAltPron) &&
               !HasFlag(n, SLToken::kHasApostrophes) && fDissecter) {
      SLDissecter::GeoLocInfo geo;
      fDissecter->DissectGeoLoc(n, &geo);
      const long at = geo.fSecondsSymbol.location;
      if (geo.fSeconds.length == 2 && at >= 0 && at < n->TextLength() && PeekMatchingQuote(n->Char(at))) {
        DropToken(t);  // the apostrophe belongs to the measure that closes the quote
        return;
      }
    }
  }
  SLTokenList closed(TokenPool());
  if (SeenMatchingParenQuote(mark, HasFlag(t, SLToken::kEnd), closed)) {
    t->fType = SLToken::kInsert;
    if (!HasFlag(t, SLToken::kStart) && !HasFlag(t, SLToken::kEnd)) t->fFlags |= SLToken::kEnd;
    for (SLToken* x : closed) {
      x->fLocation = t->fLocation;
      list.push_back(x);
    }
  } else if (HasFlag(t, SLToken::kEnd)) {
    t->fFlags &= ~SLToken::kEnd;  // a closing mark with nothing to close
  } else {
    if (t->fType == SLToken::kQuote) SplitClosingPrime(*this, t, mark);
    t->fType = SLToken::kInsert;
    t->fFlags |= SLToken::kStart;
  }
  t->fFlags |= SLToken::kHasLookup;
  if (t->fType == SLToken::kInsert) {
    unsigned short text;
    if (HasFlag(t, SLToken::kStart) && !HasFlag(t, SLToken::kEnd))
      text = IsOpeningBracket(mark) ? '(' : '`';
    else
      text = IsClosingBracket(mark) ? ')' : '\'';
    t->SetText(&text, 1);
    t->TextChanged();
  }
  list.push_back(t);
}

// ---------------------------------------------------------------------------
// Quoted single characters: 'x'

void SLPostLexerImpl::HandleCitChar(SLToken* t, SLTokenList& list) {
  if (t->TextLength() != 3) return KeepLiteral(t, list);
  const unsigned short open = t->Char(0), ch = t->Char(1), close = t->Char(2);
  const bool clean = !PeekMatchingQuote(open) && MatchingParenQuote(open, close);
  SLToken* n = Peek(0);
  if (!clean && n && n->fType == SLToken::kAlpha && !HasFlag(t, SLToken::kWhiteSpaceAfter)) {
    SLToken* quote = NewToken(SLToken::kQuote, 0);
    quote->SetText(&open, 1);
    quote->fLocation = t->fLocation;
    quote->fLength = 1;
    t->SetType(SLToken::kAlpha);
    t->fText.erase(t->fText.begin());
    t->TextChanged();
    t->fLocation += 1;
    t->fLength = t->fLength > 0 ? t->fLength - 1 : 0;
    t->fClassified = 0;
    t->AppendToken(n);
    DropToken(Take(0));
    list.push_back(quote);
    list.push_back(t);
    return;
  }
  SLToken* letter = NewToken(SLToken::kLTRL, 0);
  letter->SetText(&ch, 1);
  letter->fLocation = t->fLocation + 1;
  letter->fLength = 1;
  SLToken* closing = NewToken(SLToken::kQuote, (clean ? (unsigned)SLToken::kEnd : 0u) | (t->fFlags & SLToken::kWhiteSpaceAfter));
  closing->SetText(&close, 1);
  closing->fLocation = t->fLocation + 2;
  closing->fLength = 1;
  t->SetType(SLToken::kQuote);
  t->fFlags = clean ? (unsigned)SLToken::kStart : 0u;
  t->SetText(&open, 1);
  t->fLength = 1;
  list.push_back(t);
  list.push_back(letter);
  list.push_back(closing);
}

// ---------------------------------------------------------------------------
// Paragraphs

void SLPostLexerImpl::HandleParagraph(SLToken* t, SLTokenList& list) {
  SLToken* n = Peek(0);
  if (n && n->fType == SLToken::kPunct && First(n) == '\t') DropToken(Take(0));
  TakeLineMarks(*this, t);
  if (!HasFlag(t, SLToken::kWantAltPron)) {
    fTabSeen = false;
    fOpenMarks.clear();
    t->fFlags |= SLToken::kHasLookup;
    list.push_back(t);
    return;
  }
  if (!fTabSeen) {
    DropToken(t);
    return;
  }
  fTabSeen = false;
  for (unsigned long i = 0;; ++i) {
    SLToken* x = Peek(i);
    if (!x || x->fType == SLToken::kPara) break;
    if (x->fType == SLToken::kPunct && First(x) == '\t') {
      // Tab-separated rows keep their line breaks.
      t->fFlags &= ~SLToken::kWantAltPron;
      fOpenMarks.clear();
      t->fFlags |= SLToken::kHasLookup;
      list.push_back(t);
      return;
    }
  }
  DropToken(t);
}
