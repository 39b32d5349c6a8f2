// Clock times and durations: 9:30 am, 5pm, 17:00, 1:05:30, 2h 30min.
#include <algorithm>
#include <iterator>

#include "SLBnd.h"
#include "SLDissecter.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"

using namespace SLTokenTests;

namespace {


// The meridiem word leaves the stream; written p.m. at the end of the text or
// paragraph its period also ended the sentence.
void TakeMeridiemWord(SLPostLexerImpl& pl) {
  SLToken* word = pl.Take(0);
  const long n = word->TextLength();
  const bool dotted = n > 1 && word->Char(n - 1) == '.';
  // The end position has to be read before DropToken gives the word up; EndSentenceAfter needs it
  // afterwards.
  const long end = word->fLocation + word->fLength;
  pl.DropToken(word);
  SLToken* after = pl.Peek(0);
  if (dotted && (!after || (after->fType == SLToken::kPara && !HasFlag(after, SLToken::kWantAltPron))))
    pl.EndSentenceAfter(end);
}

std::string UnitText(SLPostLexerImpl& pl, SLToken* t) {
  SLDissecter::UnitInfo unit;
  pl.fDissecter->DissectUnit(t, &unit);
  const unsigned long from = (unsigned long)unit.fUnitPart.location;
  return pl.Transcribe(t, SLPostLexerImpl::kFoldUpper, from, from + (unsigned long)unit.fUnitPart.length);
}

}  // namespace

// ---------------------------------------------------------------------------
// Clock times

bool SLPostLexerImpl::HandleClockHour(SLToken* t, SLTokenList& list) {
  // Up to the point where the hour is accepted the lookahead is only peeked at, so a false return
  // leaves the word after the number in place for the readers HandleNumber tries next.
  if (fBehavior & kSLBehaviorTimeAsNumber) return false;
  SLToken* word = nullptr;
  ObRange number = ObRangeMake(0, t->TextLength());
  ObRange meridiemPart;
  char meridiem = 0;
  if (HasFlag(t, SLToken::kHasUnits)) {
    SLDissecter::UnitInfo unit;
    fDissecter->DissectUnit(t, &unit);
    if (unit.fDashBeforeUnit || unit.fUnitPart.length <= 0) return false;
    const unsigned long from = (unsigned long)unit.fUnitPart.location;
    meridiem = Meridiem(Transcribe(t, kFoldUpper, from, from + (unsigned long)unit.fUnitPart.length));
    number = unit.fNumberPart;
    meridiemPart = unit.fUnitPart;
  } else {
    word = Peek(0);
    // The meridiem is the next word, or written against the number when the
    // scanner did not join them (6A.M.).
    if (!word || (!HasFlag(t, SLToken::kWhiteSpaceAfter) && word->fLocation != t->fLocation + t->fLength) ||
        (word->fType != SLToken::kAlpha && word->fType != SLToken::kAlphaNum))
      return false;
    meridiem = Meridiem(Transcribe(word, kFoldUpper));
    // The range counts from the start of t, not of the word, so it can lie beyond t's own text:
    // for "9 am" with the 9 at location 20, the word at 22 gives location 2, length 2.
    meridiemPart = ObRangeMake(word->fLocation - t->fLocation, word->fLength);
  }
  if (!meridiem) return false;
  SLDissecter::NumInfo info;
  fDissecter->DissectNumber(t, number, &info);
  // 1.45 p.m.: the minutes after a dot.
  const ObRange minutes = info.fFractionPart;
  // The dot counts as a minute separator only with exactly two digits right behind it that end the
  // number. In 1.45 the integer part is 0 to 1, the fraction starts at 2 and ends at 4, the
  // number's length; 1.5 fails here and is refused below.
  const bool dotted = minutes.length == 2 && minutes.location == info.fIntegerPart.location + info.fIntegerPart.length + 1 &&
                      minutes.location + 2 == number.location + number.length && info.fExponentPart.length == 0;
  const unsigned minute = dotted ? (unsigned)((t->Char(minutes.location) - '0') * 10 + (t->Char(minutes.location + 1) - '0')) : 0;
  // Without dotted minutes the integer part must cover the whole number. 13 pm is refused by the
  // hour and 1.75 pm by the minute.
  if ((info.fIntegerPart.length != number.length && !dotted) || info.fIntegerPart.length > 2 ||
      info.fIntegerValue < 1 || info.fIntegerValue > 12 || minute > 59)
    return false;
  SLDissecter::TimeInfo time = {};
  time.fHour = (unsigned char)info.fIntegerValue;
  time.fMeridiem = meridiem;
  time.fHourPart = info.fIntegerPart;
  time.fMeridiemPart = meridiemPart;
  if (dotted) {
    time.fMinute = (unsigned char)minute;
    time.fMinutePart = minutes;
  }
  if (word) {
    // The meridiem word is about to be dropped, so its trailing white space moves to t first, and
    // from there to the last word spoken.
    t->fFlags = (t->fFlags & ~SLToken::kWhiteSpaceAfter) | (word->fFlags & SLToken::kWhiteSpaceAfter);
    TakeMeridiemWord(*this);
  }
  fPronouncer->PronounceTime(t, list, time);
  if (!list.empty()) list.back()->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
  DropToken(t);
  ReadZoneAfterTime(list);
  return true;
}

// A time ends in one of two ways: its words go into the list and t is dropped, or t goes into the
// list under another type, which Dispatch puts back into the lookahead for that type's handler.
void SLPostLexerImpl::HandleTime(SLToken* t, SLTokenList& list) {
  DashToRange(t->fLocation + t->fLength);
  if (fBehavior & kSLBehaviorTimeAsNumber) {
    t->fType = SLToken::kElapsed;
    list.push_back(t);
    return;
  }
  if (!fPronouncer || !fDissecter) return KeepLiteral(t, list);
  if (ReadMapScale(t, list)) return;
  SLDissecter::TimeInfo info;
  fDissecter->DissectTime(t, &info);
  // The split shortens t, so info no longer fits it and the time is dissected afresh.
  // SplitTimeZone also clears kHasUnits, which makes it refuse the second time and ends the
  // recursion.
  if (SplitTimeZone(t, info)) return HandleTime(t, list);
  SLToken* meridiem = nullptr;
  if (!HasFlag(t, SLToken::kHasUnits)) {
    SLToken* n = Peek(0);
    if (n && (n->fType == SLToken::kAlpha || n->fType == SLToken::kAlphaNum)) {
      const std::string word = Transcribe(n, kFoldUpper);
      if (word == "AM" || word == "PM" || word == "A.M." || word == "P.M.") {
        meridiem = n;
        info.fMeridiem = word[0];
        info.fMeridiemPart = ObRangeMake(n->fLocation - t->fLocation, n->TextLength());
      }
    }
  }
  const bool withMeridiem = info.fMeridiem == 'A' || info.fMeridiem == 'P';
  // Hours run to 12 with a meridiem and to 24 without; second 60 is let through. A meridiem word
  // is taken only inside this branch, so after 13:05 pm it stays in the lookahead.
  if (info.fHour < (withMeridiem ? 13 : 25) && info.fMinute < 60 && info.fSecond < 61) {
    long end = t->fLocation + t->fLength;
    if (meridiem) {
      end = meridiem->fLocation + meridiem->fLength;
      t->fFlags = (t->fFlags & ~SLToken::kWhiteSpaceAfter) | (meridiem->fFlags & SLToken::kWhiteSpaceAfter);
      TakeMeridiemWord(*this);
    }
    // The list may already hold words, and only those added from here on are clipped.
    const size_t before = list.size();
    fPronouncer->PronounceTime(t, list, info);
    // The words of the time stay inside the time and its meridiem word.
    auto it = list.begin();
    std::advance(it, (long)before);
    // With the time at 10 and a two-letter meridiem at 15, end is 17: a word at 15 with length 5
    // is cut to 2. The lower bound of 0 keeps a word starting past the end from getting a negative
    // length.
    for (; it != list.end(); ++it)
      if ((*it)->fLocation + (*it)->fLength > end) (*it)->fLength = std::max(0L, end - (*it)->fLocation);
    DropToken(t);
    ReadZoneAfterTime(list);
    return;
  }
  // 25:10 becomes a duration, while 9:75 fits neither reading and goes on as kURL.
  t->fType = (HasFlag(t, SLToken::kHasUnits) || info.fMinute > 59 || info.fSecond > 59) ? SLToken::kURL
                                                                                        : SLToken::kElapsed;
  list.push_back(t);
}

// 12:17:15 -0400: the offset of the time's zone after it, as mail and
// changelog dates write it (a sign and four digits). 2:30 PM EST.: the
// zone's name after it is spelled, also where it could be an abbreviation
// of something else.
void SLPostLexerImpl::ReadZoneAfterTime(SLTokenList& list) {
  constexpr long kWrittenOffset = 5;
  SLToken* n = Peek(0);
  if (n && n->fType == SLToken::kAlpha && IsTimeZone(n)) {
    // Only the type changes; the zone stays in the lookahead and is delivered after the words of
    // the time.
    n->SetType(SLToken::kLTRL);
    return;
  }
  if (!n || n->fType != SLToken::kNumeric || HasFlag(n, SLToken::kHasUnits) || n->TextLength() != kWrittenOffset)
    return;
  // The offset leaves the lookahead for the attempt and is put back at the front if ReadZoneOffset
  // refuses it, so the order of the tokens is kept.
  SLToken* offset = Take(0);
  if (ReadZoneOffset(offset, 0, list))
    DropToken(offset);
  else
    PushFront(offset);
}

// 10:30EST: letters after the digits of a time that are no meridiem (a time
// zone) are split off as a word of their own, spelled when in capitals.
bool SLPostLexerImpl::SplitTimeZone(SLToken* t, const SLDissecter::TimeInfo& info) {
  if (!HasFlag(t, SLToken::kHasUnits) || info.fMeridiem == 'A' || info.fMeridiem == 'P') return false;
  // Walks back over the trailing letters: 10:30EST has length 8 and from stops at 5, just behind
  // the last digit.
  long from = t->TextLength();
  while (from > 0 && SLChar::IsLetter(t->Char(from - 1))) --from;
  if (from == 0 || from == t->TextLength() || !SLChar::IsDigit(t->Char(from - 1))) return false;
  SLToken* zone = NewToken(SLToken::kAlpha, t->fFlags & SLToken::kWhiteSpaceAfter);
  // The zone has to copy its letters before RemoveRange cuts them from t. The white space after t
  // now belongs to the zone, so t loses that flag below.
  zone->SetTokenRange(t, ObRangeMake(from, t->TextLength() - from));
  Classify(zone);
  if (HasFlag(zone, SLToken::kAllCaps)) zone->SetType(SLToken::kLTRL);
  t->RemoveRange(ObRangeMake(from, t->TextLength() - from));
  t->fFlags &= ~(SLToken::kHasUnits | SLToken::kWhiteSpaceAfter);
  zone->fBoundary = 0;
  PushFront(zone);
  return true;
}

// ---------------------------------------------------------------------------
// Durations

void SLPostLexerImpl::HandleElapsedTime(SLToken* t, SLTokenList& list) {
  DashToRange(t->fLocation + t->fLength);
  if (!fPronouncer || !fDissecter) return KeepLiteral(t, list);
  SLDissecter::TimeInfo info;
  fDissecter->DissectTime(t, &info);
  // Hours have no limit here. Minutes or seconds of 60 and more make no duration, and the token is
  // passed on as kURL.
  if (info.fMinute < 60 && info.fSecond < 60) {
    fPronouncer->PronounceElapsedTime(t, list, info);
    if (HasFlag(t, SLToken::kHasUnits) && info.fMeridiemPart.length > 0) {
      // Letters behind a duration are kept as a token of their own to be spelled, and carry the
      // white space that followed t.
      SLToken* letters = NewToken(SLToken::kLTRL, t->fFlags & SLToken::kWhiteSpaceAfter);
      letters->SetTokenRange(t, info.fMeridiemPart);
      list.push_back(letters);
    }
    DropToken(t);
    return;
  }
  t->fType = SLToken::kURL;
  list.push_back(t);
}

void SLPostLexerImpl::HandleElapsedSymbol(SLToken* t, SLTokenList& list) {
  SLToken* n = Peek(0);
  // A single symbol is no sequence: without a second one t just loses its flag and goes back as an
  // ordinary number.
  if (n && HasFlag(n, SLToken::kElapsedSymbol) && fDissecter) {
    const std::string s1 = UnitText(*this, t), s2 = UnitText(*this, n);
    bool fits = false;
    unsigned long i = 0, j = 0;
    // Looks for a row of the first unit that the second unit's row may follow. FindElapsed takes
    // the row to start from and hands back the row found in the same variable. If rows 2 and 5 do
    // not fit, from becomes 2 and the loop resumes at 3.
    for (unsigned long from = 0; from < 15; ++from) {
      i = from;
      if (!FindElapsed(s1, &i)) break;
      j = i + 1;
      if (!FindElapsed(s2, &j)) break;
      if (ElapsedSequence(i, j)) {
        fits = true;
        break;
      }
      from = i;
    }
    if (fits) {
      unsigned long previous = j;
      // Each further symbol must continue from the row before it; one that does not makes the
      // whole run unfit, not just its own part.
      for (unsigned long k = 1;; ++k) {
        SLToken* x = Peek(k);
        if (!x || !HasFlag(x, SLToken::kElapsedSymbol)) break;
        unsigned long r = previous + 1;
        if (!FindElapsed(UnitText(*this, x), &r) || !ElapsedSequence(previous, r)) {
          fits = false;
          break;
        }
        previous = r;
      }
    }
    if (fits) {
      PronounceElapsed(t, i, list);
      return;
    }
    // The flags of the whole run are cleared, or HandleNumber would send the remaining tokens back
    // here and a part of the refused run could be read as a duration.
    for (unsigned long k = 0;; ++k) {
      SLToken* x = Peek(k);
      if (!x || !HasFlag(x, SLToken::kElapsedSymbol)) break;
      x->fFlags &= ~SLToken::kElapsedSymbol;
    }
  }
  t->fFlags &= ~SLToken::kElapsedSymbol;
  list.push_back(t);
}

// Reads the run HandleElapsedSymbol has accepted, starting at the row found for its first unit,
// and consumes t and each flagged token after it.
void SLPostLexerImpl::PronounceElapsed(SLToken* t, unsigned long row, SLTokenList& list) {
  while (t) {
    SLDissecter::UnitInfo unit;
    fDissecter->DissectUnit(t, &unit);
    const unsigned long from = (unsigned long)unit.fUnitPart.location;
    const std::string s = Transcribe(t, kFoldUpper, from, from + (unsigned long)unit.fUnitPart.length);
    // Moves row on to this unit's own row. Together with the increment at the end of the loop this
    // repeats the search made when the run was checked.
    FindElapsed(s, &row);
    SLDissecter::NumInfo info;
    fDissecter->DissectNumber(t, unit.fNumberPart, &info);
    fPronouncer->PronounceNumber(t, list, info, 0, 0);
    SLSymbol symbol;
    // The third argument tells whether the number is other than one, so that 1h and 2h can get
    // different words.
    ElapsedSymbol(s, row, !info.fIsOne, &symbol);
    // Set before the unit is appended, so that no boundary comes between the number and its unit.
    list.fBoundary = SLBnd::kProhibited;
    fPronouncer->AppendSymbol(&symbol, list, t->fLocation + unit.fUnitPart.location, unit.fUnitPart.length);
    if (!list.empty()) list.back()->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
    DropToken(t);
    // The loop goes on only if the next token is flagged too; otherwise t stays null and the run
    // is over.
    t = nullptr;
    SLToken* n = Peek(0);
    if (n && HasFlag(n, SLToken::kElapsedSymbol)) {
      n->fBoundary = fPronouncer->NumericBoundary(false);
      t = Take(0);
      ++row;
    }
  }
}
