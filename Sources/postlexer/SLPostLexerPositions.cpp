// Compass points and geographic positions: 40°26′46″N, 40°NE, 12°SSW, and
// the marks of feet and inches (5'11").
#include "SLChar.h"
#include "SLDissecter.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLSymbolRowsEng.h"

using namespace SLTokenTests;

void SLPostLexerImpl::HandleGeoLoc(SLToken* t, SLTokenList& list) {
  if (!fPronouncer || !fDissecter) return KeepLiteral(t, list);
  SLDissecter::GeoLocInfo info;
  fDissecter->DissectGeoLoc(t, &info);
  const long n = t->TextLength();
  const bool alt = HasFlag(t, SLToken::kWantAltPron);
  if (alt && (!HasFlag(t, SLToken::kHasApostrophes) || info.fSeconds.length == 0) && n >= 2 &&
      t->Char(n - 1) != t->Char(n - 2) && PeekMatchingQuote(t->Char(n - 1))) {
    // The last mark closes a quotation, it is no measure sign.
    SLToken* quote = NewToken(SLToken::kQuote, SLToken::kEnd);
    quote->SetTokenRange(t, ObRangeMake(n - 1, 1));
    quote->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
    t->RemoveRange(ObRangeMake(n - 1, 1));
    t->fType = SLToken::kNumeric;
    t->fFlags = 0;
    list.push_back(t);
    list.push_back(quote);
    return;
  }
  fPronouncer->PronounceGeoLoc(t, list, info);
  DropToken(t);
  // 12' x 14': the x between two measures reads BY.
  SLToken* by = Peek(0);
  SLToken* other = by ? Peek(1) : nullptr;
  if (alt && other && by->fType == SLToken::kAlpha && by->TextLength() == 1 && SLChar::ToUpper(First(by)) == 'X' &&
      HasFlag(by, SLToken::kWhiteSpaceAfter) && (other->fType == SLToken::kGeoLoc || other->fType == SLToken::kNumeric)) {
    fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(kRowBy), list, by->fLocation, by->fLength);
    DropToken(Take(0));
    return;
  }
  SLToken* letter = Peek(0);
  // Two- and three-letter points (40°NE, 12°SSW) are heard as their names as
  // well; the compass test itself keeps ordinary words out.
  if (!alt && letter && letter->fType == SLToken::kAlpha && letter->TextLength() <= 3 && IsCompassDirection(letter)) {
    if (const SLSymbol* direction = FindUnit(letter, 0, static_cast<unsigned long>(letter->TextLength()), kSLKeyCompass)) {
      Take(0);
      fPronouncer->AppendUnit(direction, list, false, ObRangeMake(letter->fLocation, letter->fLength));
      DropToken(letter);
    }
  }
}

// 40°NE after a number: the degree sign keeps its own reading and the letters
// after it are the point of the compass, not a word to spell.
bool SLPostLexerImpl::SplitDegreesCompass(SLToken* t) {
  const long n = t->TextLength();
  if (!fPronouncer || !HasFlag(t, SLToken::kNumberBefore) || n < 2 || n > 4 || t->Char(0) != 0x00B0) return false;
  std::unique_ptr<SLToken> letters(NewToken(SLToken::kAlpha, 0));
  letters->SetTokenRange(t, ObRangeMake(1, n - 1));
  if (!IsCompassDirection(letters.get())) return false;
  const SLSymbol* direction = FindUnit(letters.get(), 0, (unsigned long)(n - 1), kSLKeyCompass);
  if (!direction) return false;
  SLTokenList list(TokenPool());
  fPronouncer->AppendUnit(direction, list, false, ObRangeMake(letters->fLocation, letters->fLength));
  if (list.empty()) return false;
  list.back()->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
  t->RemoveRange(ObRangeMake(1, n - 1));
  t->fFlags &= ~SLToken::kWhiteSpaceAfter;
  push_front(list);
  PushFront(t);
  return true;
}
