// Shared: apostrophes and brackets. The possessive "'s" joined to its word or
// split off an acronym, the apostrophe after a word, and the stack of opening
// quotation marks and brackets that a closing mark is matched against.
#include "SLChar.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"

using namespace SLTokenTests;

namespace {

// Matches closing marks to the opening ones and joins or splits possessives. Opening marks wait in
// fOpenMarks, innermost last, and closing tests go through the sMatchingMarks table. The same
// stack decides whether a mark after a word is an apostrophe: one that would close the innermost
// open mark is not. HasPossessive only peeks, so HandlePossessive must follow it while the suffix
// is still next in the lookahead.
struct MatchingPair {
  unsigned short fOpen;
  unsigned short fClose[3];
};

// Each opening mark has one row, since the search stops at the first. Unused closing slots are
// zero.
const MatchingPair sMatchingMarks[] = {
    {0x0022, {0x0022}},         {0x0027, {0x0027, 0x00B4}}, {0x0060, {0x0027, 0x0060, 0x00B4}},
    {0x0028, {0x0029}},         {0x005B, {0x005D}},         {0x007B, {0x007D}},
    {0x00AB, {0x00BB}},         {0x00BB, {0x00AB}},         {0x2018, {0x2019, 0x201A}},
    {0x201A, {0x2019}},         {0x201B, {0x2019, 0x201A}}, {0x201C, {0x201D, 0x201E}},
    {0x201E, {0x201D}},         {0x201F, {0x201D, 0x201E}}, {0x2035, {0x2032}},
    {0x2036, {0x2033}},         {0x2039, {0x203A}},         {0x203A, {0x2039}},
};

}  // namespace

// ---------------------------------------------------------------------------
// Possessives

bool SLPostLexerImpl::HasPossessive(SLToken* t) {
  SLToken* s = Peek(0);
  if (!s || (t->fFlags & SLToken::kWhiteSpaceAfter) || s->fType != SLToken::kAlpha || s->TextLength() != 2 ||
      (s->fFlags & SLToken::kHasLookup) || !fPronouncer || !fPronouncer->HasApostropheS())
    return false;
  return Transcribe(s, kFoldUpper) == "'S";
}

void SLPostLexerImpl::HandlePossessive(SLToken* t) {
  SLToken* s = Take(0);
  if (!s) return;
  if (s->TextLength() >= 2) {
    s->fText[1] = 'S';
    s->TextChanged();
  }
  t->AppendToken(s);
  if (fPronouncer) fPronouncer->MakePossessive(t);
  DropToken(s);
}

// Splits the last two characters into a token of their own and lists the word before it. Shorter
// text passes through whole.
void SLPostLexerImpl::StripPossessive(SLToken* t, SLTokenList& list) {
  const long length = t->TextLength();
  if (length < 2) {
    list.push_back(t);
    return;
  }
  SLToken* p = NewToken(SLToken::kAlpha, t->fFlags & SLToken::kWhiteSpaceAfter);
  p->SetText(t->Text() + length - 2, 2);
  // The text ends in a zero that TextLength leaves out, so the range stops one short of the end to
  // keep it.
  t->fText.erase(t->fText.end() - 3, t->fText.end() - 1);
  t->TextChanged();
  if (t->fApostrophes > 0) --t->fApostrophes;
  // A zero length means no source range to divide. NASA's at 10 with length 6 becomes 10, length
  // 4, and a suffix at 14, length 2.
  if (t->fLength != 0) {
    p->fLocation = t->fLocation + length - 2;
    p->fLength = 2;
    t->fLength -= 2;
  }
  t->fFlags &= ~SLToken::kWhiteSpaceAfter;
  // With the suffix gone, NASA has 4 characters and 4 initial capitals, so it counts as all
  // capitals.
  if (t->TextLength() <= (long)t->fInitialCaps) {
    t->fFlags |= SLToken::kAllCaps;
    t->fFlags &= ~SLToken::kCamelCase;
  } else if (t->fFlags & SLToken::kCamelCase) {
    t->fFlags &= ~SLToken::kCamelCase;
    t->fClassified = 0;
  }
  list.push_back(t);
  list.push_back(p);
}

bool SLPostLexerImpl::HasApostrophe(SLToken* t) {
  SLToken* q = Peek(0);
  if (!q || (t->fFlags & SLToken::kWhiteSpaceAfter)) return false;
  if (q->fType != SLToken::kQuote || q->TextLength() == 0 || !SLChar::IsApostrophe(q->Char(0))) return false;
  if (fOpenMarks.empty()) return true;
  return !MatchingParenQuote(fOpenMarks.back(), q->Char(0));
}

// Inserts before the closing zero, adding one first if the text is empty. The source must not lie
// in t's own text, which the insertion may move.
void SLPostLexerImpl::AppendMorph(SLToken* t, const unsigned short* from, const unsigned short* to) {
  if (!from || !to || to <= from) return;
  if (t->fText.empty()) t->fText.push_back(0);
  t->fText.insert(t->fText.end() - 1, from, to);
  t->TextChanged();
}

// ---------------------------------------------------------------------------
// Matching marks

bool SLPostLexerImpl::MatchingParenQuote(unsigned short open, unsigned short close) {
  for (const MatchingPair& pair : sMatchingMarks) {
    if (pair.fOpen != open) continue;
    for (unsigned short c : pair.fClose)
      if (c && c == close) return true;
    return false;
  }
  return false;
}

bool SLPostLexerImpl::PeekMatchingQuote(unsigned short mark) {
  return !fOpenMarks.empty() && MatchingParenQuote(fOpenMarks.back(), mark);
}

bool SLPostLexerImpl::SeenMatchingParenQuote(unsigned short mark, bool closingOnly, SLTokenList& list) {
  if (!fOpenMarks.empty() && MatchingParenQuote(fOpenMarks.back(), mark)) {
    fOpenMarks.pop_back();
    return true;
  }
  const size_t n = fOpenMarks.size();
  // With ( and " open, a ) matches the second mark from the top, so both are popped and a closing
  // quote is inserted. A quotation mark cannot close past an open bracket this way.
  if (n >= 2 && MatchingParenQuote(fOpenMarks[n - 2], mark) &&
      !(!IsClosingBracket(mark) && IsOpeningBracket(fOpenMarks[n - 1]))) {
    // The inner mark was never closed: close it before the outer one.
    const unsigned short top = fOpenMarks[n - 1];
    fOpenMarks.resize(n - 2);
    list.push_back(InsertToken(IsOpeningBracket(top) ? ')' : '\'', SLToken::kEnd, -1, 0));
    return true;
  }
  if (!closingOnly) fOpenMarks.push_back(mark);
  return false;
}
