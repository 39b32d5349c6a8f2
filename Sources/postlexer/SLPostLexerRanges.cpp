// Shared: ranges. A dash between two amounts, times or measures is read TO:
// the families that read the amounts mark the dash (a Range token, read
// here when it reaches the front) or ask for the word itself; arithmetic
// keeps its minus.
#include "SLBnd.h"
#include "SLChar.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLSymbolRowsEng.h"

using namespace SLTokenTests;

namespace {

// The position of the dash in an amount range such as 5-10 or 1.5-2, else 0.
long AmountRangeDash(const SLToken* t) {
  long dash = 0;
  bool digitBefore = false, digitAfter = false, pointBefore = false, pointAfter = false;
  for (long i = 0; i < t->TextLength(); ++i) {
    const unsigned short c = t->Char(i);
    bool& digit = dash ? digitAfter : digitBefore;
    bool& point = dash ? pointAfter : pointBefore;
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && digit && !point) {
      point = true;
    } else if (c == '-' && !dash && digitBefore && t->Char(i - 1) != '.') {
      dash = i;
    } else {
      return 0;
    }
  }
  return digitAfter && t->Char(t->TextLength() - 1) != '.' ? dash : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// The dash of a range

void SLPostLexerImpl::AppendRangeWord(SLTokenList& list, long location, long length) {
  if (fPronouncer) fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(kRowTo), list, location, length);
}

void SLPostLexerImpl::HandleRange(SLToken* t, SLTokenList& list) {
  AppendRangeWord(list, t->fLocation, t->fLength);
  if (SLToken* next = Peek(0)) next->fBoundary = SLBnd::kProhibited;
  delete t;
}

void SLPostLexerImpl::DashToRange() {
  SLToken* dash = Peek(0);
  SLToken* after = dash ? Peek(1) : nullptr;
  if (dash && after && dash->fType == SLToken::kPunct && SLChar::IsHyphen(First(dash)) &&
      (after->fType == SLToken::kTime || after->fType == SLToken::kElapsed))
    dash->fType = SLToken::kRange;
}

// $5-$10 and $5 - $10: the dash between two amounts reads TO.
void SLPostLexerImpl::DashToCurrencyRange(bool spaceBefore) {
  SLToken* dash = Peek(0);
  if (!dash || dash->fType != SLToken::kPunct || dash->TextLength() != 1 || !SLChar::IsHyphen(First(dash)) ||
      HasFlag(dash, SLToken::kWhiteSpaceAfter) != spaceBefore)
    return;
  SLToken* sign = Peek(1);
  SLToken* amount = sign ? Peek(2) : nullptr;
  if (amount && sign->fType == SLToken::kPunct && HasFlag(sign, SLToken::kCurrencySymbol) &&
      !HasFlag(sign, SLToken::kWhiteSpaceAfter) && amount->fType == SLToken::kNumeric)
    dash->fType = SLToken::kRange;
}

// A number directly after an amount or a percent sign with its own minus
// (10%-20%, $1.5-2): the minus is the dash of a range.
void SLPostLexerImpl::SplitAttachedMinus(unsigned long i, long end) {
  SLToken* n = Peek(i);
  if (!n || n->fType != SLToken::kNumeric || n->TextLength() < 2 || n->Char(0) != '-' || n->fLocation != end ||
      n->Char(1) < '0' || n->Char(1) > '9')
    return;
  SLToken* number = Take(i);
  SLToken* dash = new SLToken(SLToken::kRange, 0);
  dash->SetTokenRange(number, ObRangeMake(0, 1));
  SLToken* rest = new SLToken(SLToken::kNumeric, number->fFlags);
  rest->SetTokenRange(number, ObRangeMake(1, number->TextLength() - 1));
  delete number;
  insert(i, rest);
  insert(i, dash);
}

// $1.5-2 million, $1.5-2: the sign is heard after the amount that closes the
// range (and its magnitude), so it moves to the second amount.
bool SLPostLexerImpl::CarryCurrencyAcrossDash(SLToken* sign) {
  SLToken* dash = Peek(0);
  SLToken* amount = dash ? Peek(1) : nullptr;
  if (!amount || dash->TextLength() != 1 || !SLChar::IsHyphen(First(dash)) ||
      (dash->fType != SLToken::kPunct && dash->fType != SLToken::kRange) || HasFlag(dash, SLToken::kWhiteSpaceAfter) ||
      amount->fType != SLToken::kNumeric)
    return false;
  SLToken* moved = Copy(sign);
  moved->fLocation = amount->fLocation;
  moved->fLength = 0;
  moved->fFlags &= ~SLToken::kWhiteSpaceAfter;
  insert(1, moved);
  return true;
}

// ---------------------------------------------------------------------------
// Amounts written as one token: 5-10, 1990-95, 10-20%

// $5-10: FIVE TO TEN DOLLARS, the currency said after the second amount. The
// amounts after the sign are split at their dash, which reads TO.
bool SLPostLexerImpl::SplitAmountRange(SLToken* sign) {
  SLToken* n = Peek(0);
  const long dash = n ? AmountRangeDash(n) : 0;
  if (!dash) return false;
  SLToken* amounts = Take(0);
  SLToken* from = new SLToken(SLToken::kNumeric, 0);
  from->SetTokenRange(amounts, ObRangeMake(0, dash));
  SLToken* to = new SLToken(SLToken::kRange, 0);
  to->SetTokenRange(amounts, ObRangeMake(dash, 1));
  SLToken* upper = new SLToken(SLToken::kNumeric, amounts->fFlags & SLToken::kWhiteSpaceAfter);
  upper->SetTokenRange(amounts, ObRangeMake(dash + 1, amounts->TextLength() - dash - 1));
  delete amounts;
  PushFront(upper);
  PushFront(sign);
  PushFront(to);
  PushFront(from);
  return true;
}

// Two numbers joined by a dash before a countable noun, or after a word that
// announces a range: the first number TO the second. The caller finishes the
// mixed token it split into parts.
bool SLPostLexerImpl::ReadAlphaNumericRange(SLToken* t, SLTokenList& parts, SLTokenList& list) {
  if (parts.size() != 2 || !fPronouncer) return false;
  SLToken* first = parts.front();
  SLToken* last = parts.back();
  SLToken* next = Peek(0);
  const bool range = (t->fFlags & SLToken::kNumericRange) != 0;
  // 10-20%, 45th-50th, 5kg-10kg: two amounts of one kind are a range.
  const bool percent = next && next->fType == SLToken::kPunct && First(next) == '%' &&
                       !(t->fFlags & SLToken::kWhiteSpaceAfter) && first->fType == SLToken::kNumeric &&
                       last->fType == SLToken::kNumeric;
  const bool measured = first->fType == SLToken::kNumeric && last->fType == SLToken::kNumeric &&
                        (last->fFlags & SLToken::kHasUnits);
  if (!range && !percent && !measured && !(next && FindCommonCountable(next, 0))) return false;
  if (range && first->TextLength() == 4 && last->TextLength() == 2) {
    // 1990-95: the second year takes the century of the first.
    std::vector<unsigned short> text(first->Text(), first->Text() + 2);
    text.insert(text.end(), last->Text(), last->Text() + last->TextLength());
    const long location = last->fLocation, length = last->fLength;
    last->SetText(text.data(), (long)text.size());
    last->fLocation = location;
    last->fLength = length;
  }
  parts.pop_back();
  list.push_back(first);
  AppendRangeWord(list, last->fLocation - 1, 1);
  last->fBoundary = SLBnd::kProhibited;
  list.push_back(last);
  return true;
}
