// Shared: the groups of a long number. The scanner's groups of three joined
// into one number (1,234,567), for plain numbers and amounts of money alike.
#include "SLBnd.h"
#include "SLChar.h"
#include "SLDissecter.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLSymbolRowsEng.h"

using namespace SLTokenTests;

// 1,234,567: the scanner's groups joined into one number. kind is the key
// prefix of a unit on the last group: kSLKeyUnit after a plain number,
// kSLKeyMagnitudeLetter in an amount of money (1,000K).
void SLPostLexerImpl::HandleThousandsSeparators(SLToken* t, char kind) {
  const SLSymbol* row = fPronouncer ? fPronouncer->SymbolByKey(kRowThousandsSeparator) : nullptr;
  const unsigned short separator = row && row->fText && row->fText[0] ? (unsigned char)row->fText[0] : ',';
  SLDissecter::NumInfo info;
  fDissecter->DissectNumber(t, ObRangeMake(0, t->TextLength()), &info);
  unsigned long last = 0;  // lookahead position of the last accepted group
  bool rangeTail = false;
  if (info.fIntegerValue <= 999 && info.fLeadingZeros == 0 && info.fIntegerPart.length == t->TextLength()) {
    bool final = false;
    for (unsigned long i = 1;; i += 2) {
      SLToken* sep = Peek(i - 1);
      SLToken* g = Peek(i);
      if (!sep || !g || sep->fType != SLToken::kPunct || First(sep) != separator) break;
      if (g->fType == SLToken::kNumeric) {
        if (final || !SLChar::IsDigit(First(g))) {
          last = 0;
          break;
        }
        ObRange number = ObRangeMake(0, g->TextLength());
        if (HasFlag(g, SLToken::kHasUnits)) {
          SLDissecter::UnitInfo unit;
          fDissecter->DissectUnit(g, &unit);
          const unsigned long from = (unsigned long)unit.fUnitPart.location;
          const char k = kind == kSLKeyMagnitudeLetter && unit.fDashBeforeUnit ? static_cast<char>(kSLKeyMagnitudeWord) : kind;
          if (!FindUnit(g, from, from + (unsigned long)unit.fUnitPart.length, k)) {
            last = 0;
            break;
          }
          number = unit.fNumberPart;
          final = true;
        }
        SLDissecter::NumInfo group;
        fDissecter->DissectNumber(g, number, &group);
        if (group.fIntegerPart.length != 3 || group.fExponentPart.length > 0) {
          last = 0;
          break;
        }
        if (g->TextLength() > 3) final = true;
        last = i;
        SLToken* after = Peek(i + 1);
        if (HasFlag(g, SLToken::kWhiteSpaceAfter) || !after || after->fType != SLToken::kPunct ||
            First(after) != separator || HasFlag(after, SLToken::kWhiteSpaceAfter))
          break;
        continue;
      }
      if (g->fType == SLToken::kAlpha) {
        last = 0;
        break;
      }
      if ((g->fType == SLToken::kAlphaNum || g->fType == SLToken::kPhoneNum) && g->TextLength() >= 5 &&
          g->Char(3) == '-') {
        bool digits = true;
        for (long c = 0; c < g->TextLength(); ++c)
          if (c != 3 && !SLChar::IsDigit(g->Char(c))) digits = false;
        if (digits) {
          last = i;
          rangeTail = true;
        }
      }
      break;
    }
  }
  if (last > 0) {
    for (unsigned long i = 0; i <= last; ++i) {
      SLToken* x = Take(0);
      if (rangeTail && i == last) {
        // 1,000-2,000: the tail holds the end of this number and the start of the next.
        SLToken* rest = NewToken(SLToken::kNumeric, x->fFlags & SLToken::kWhiteSpaceAfter);
        rest->SetTokenRange(x, ObRangeMake(4, x->TextLength() - 4));
        SLTokenList to(TokenPool());
        to.fBoundary = SLBnd::kProhibited;
        AppendRangeWord(to, x->fLocation + 3, 1);
        to.push_back(rest);
        x->RemoveRange(ObRangeMake(3, x->TextLength() - 3));
        x->fFlags &= ~SLToken::kWhiteSpaceAfter;
        t->AppendToken(x);
        DropToken(x);
        push_front(to);
        break;
      }
      t->AppendToken(x);
      DropToken(x);
    }
  }
  t->fFlags |= SLToken::kProhibitThousandsSeparators;
  PushFront(t);
}
