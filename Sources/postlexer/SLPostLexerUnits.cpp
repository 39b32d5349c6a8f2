// Vocabulary lookups in the pronouncer's symbol table (units, currencies,
// magnitudes, weekdays, months, directions, states) and the handlers for
// clock and elapsed times, dates, money and musical keys.
#include <algorithm>
#include <iterator>

#include "SLBnd.h"
#include "SLChar.h"
#include "SLDissecter.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLTag.h"
#include "SLTmpLookup.h"

using namespace SLTokenTests;

// ---------------------------------------------------------------------------
// Lookups

const SLSymbol* SLPostLexerImpl::FindUnit(SLToken* t, unsigned long from, unsigned long to, char kind) {
  // An empty range finds nothing. Without this test the key would be the kind character alone.
  if (!t || !fPronouncer || to <= from) return nullptr;
  std::string key(1, kind);
  key += Transcribe(t, kFoldNone, from, to);
  // The text as written is tried before its upper-case form, so entries that differ only in case
  // stay distinct.
  if (const SLSymbol* symbol = fPronouncer->Symbol(key.c_str())) return symbol;
  // A single character up to 0xFF is not folded unless the kind is '+'. Under '|' a lone m is not
  // retried as M, since case can tell two units apart, while under '+' the m of 5m is. Longer
  // texts are folded for any kind.
  if (kind == '+' || to - from > 1 || t->Char((long)from) > 0xFF) {
    key.assign(1, kind);
    key += Transcribe(t, kFoldUpper, from, to);
    if (const SLSymbol* symbol = fPronouncer->Symbol(key.c_str())) return symbol;
    // Sept is as common a way of writing the month as Sep.
    if (kind == '>' && key == ">SEPT") return fPronouncer->Symbol(">SEP");
    return nullptr;
  }
  return nullptr;
}

// Reads s as the sign that joins a second unit u to a unit before it. The result and *modifier
// must be read together: a slash or dot is reported with the unit it brings, a superscript with a
// null result and a nonzero *modifier, and anything else with null and 0. Both tokens may be null
// and neither is taken.
const SLSymbol* SLPostLexerImpl::FindUnitModifier(SLToken* s, SLToken* u, char* modifier) {
  *modifier = 0;
  if (!s || s->TextLength() != 1) return nullptr;
  switch (s->Char(0)) {
    case '/': *modifier = '/'; break;
    case 0x00B7:
    case 0x22C5: *modifier = '*'; break;
    case 0x00B2: *modifier = '2'; return nullptr;
    case 0x00B3: *modifier = '3'; return nullptr;
    default: return nullptr;
  }
  const SLSymbol* unit = nullptr;
  // The unit must follow the sign directly, so the slash in "m/ s" joins nothing. The unit tables
  // are tried before the dictionary, which lets an ordinary noun stand after the slash when no
  // unit matches.
  if (u && !HasFlag(s, SLToken::kWhiteSpaceAfter)) {
    unit = FindUnit(u, 0, Length(u), '|');
    if (!unit) unit = FindUnit(u, 0, Length(u), '#');
    if (!unit) unit = FindCommonCountable(u, 0);
  }
  // A slash or dot with no unit after it is withdrawn here, so the caller leaves it in the
  // lookahead as ordinary text.
  if (!unit) *modifier = 0;
  return unit;
}

// Makes a unit symbol out of a dictionary word tagged as a common countable noun, for words that
// the symbol table does not list. The text from the given offset to the end is looked up in upper
// case.
const SLSymbol* SLPostLexerImpl::FindCommonCountable(SLToken* t, unsigned long from) {
  if (!t || from >= Length(t)) return nullptr;
  const std::string text = Transcribe(t, kFoldUpper, from, Length(t));
  if (text.empty()) return nullptr;
  SLTmpLookup probe(text, fDictLookup);
  if (!probe.fFound || !probe.fToken->HasTag(SLTag::kCommonCountable)) return nullptr;
  return GenerateSymbol(text, 0x7FFFFFFF, SLTag::kCommonCountable, 0);
}

// Appends a unit and the chain of modifiers behind it. The unit's own token must be gone from the
// lookahead already, while the sign named by modifier, and its unit for '/' and '*', must still be
// at the front, because they are taken here.
void SLPostLexerImpl::AppendFullUnit(const SLSymbol* unit, SLTokenList& list, ObRange range, bool plural,
                                     const SLSymbol* modifierUnit, char modifier) {
  if (!fPronouncer) return;
  // In a product the plural waits for the later unit: for a plural N·m the first unit is singular
  // and the second plural. In m/s the first is plural and the second singular.
  bool madePlural = plural && !(modifier == '*' && modifierUnit);
  fPronouncer->AppendUnit(unit, list, madePlural, range);
  while (modifier != 0) {
    const bool q = madePlural ? false : plural;
    const bool withUnit = modifier == '/' || modifier == '*';
    SLToken* sign = Peek(0);
    SLToken* unitToken = withUnit ? Peek(1) : nullptr;
    if (!sign || (withUnit && !unitToken)) break;
    char next = 0;
    const SLSymbol* nextUnit = nullptr;
    // The next modifier is found before anything is taken, so its offset counts from the current
    // front: 2 past a sign and its unit, 1 past a superscript. In m/s² the round for the slash
    // peeks at offset 2, finds the superscript, and the next round reads it with no unit. White
    // space ends the chain.
    if (!HasFlag(withUnit ? unitToken : sign, SLToken::kWhiteSpaceAfter)) {
      const unsigned long after = withUnit ? 2 : 1;
      nextUnit = FindUnitModifier(Peek(after), Peek(after + 1), &next);
    }
    const bool modifierPlural = q && !(next == '*' && nextUnit);
    const SLToken* at = withUnit ? unitToken : sign;
    fPronouncer->AppendUnitModifier(modifierUnit, modifier, modifierPlural, list,
                                    ObRangeMake(at->fLocation, at->fLength));
    madePlural = modifierPlural;
    // The tokens are freed after their positions have been used for the range above; at points to
    // one of them and is dead from here on.
    delete Take(0);
    if (withUnit) delete Take(0);
    modifier = next;
    modifierUnit = nextUnit;
  }
}

// ---------------------------------------------------------------------------
// Money

void SLPostLexerImpl::HandleCurrency(const SLSymbol* currency, SLToken* t) {
  // The token after the sign is taken as the amount. From here t and n belong to this method until
  // they are pushed back, put in the list or deleted.
  SLToken* n = Take(0);
  if (!n || !fPronouncer || !fDissecter) {
    // PushFront reverses order, so the amount goes back first and the sign ends up before it
    // again.
    if (n) PushFront(n);
    t->SetType(SLToken::kLTRL);
    PushFront(t);
    return;
  }
  SLToken* sep = Peek(0);
  if (!HasFlag(n, SLToken::kWhiteSpaceAfter | SLToken::kProhibitThousandsSeparators) && sep &&
      sep->fType == SLToken::kPunct && !HasFlag(sep, SLToken::kWhiteSpaceAfter) &&
      First(sep) == fDissecter->fThousandsSeparator) {
    // n is handed over and taken again from the front, which relies on the call leaving the amount
    // there. The old pointer must not be used after it.
    HandleThousandsSeparators(n, '+');
    n = Take(0);
  }

  const SLSymbol* magnitude = nullptr;
  ObRange magnitudeRange = ObRangeMake(0, 0);
  SLTokenCapitalization capitalization = kSLCapMixed;
  ObRange number = ObRangeMake(0, n->TextLength());
  // A magnitude comes either as the next word (5 million) or written on the number (5M). Both ways
  // end with its symbol and source range set, and number covering the digits alone.
  if (!HasFlag(n, SLToken::kHasUnits)) {
    SLToken* word = Peek(0);
    if (word && word->fType == SLToken::kAlpha) {
      if ((magnitude = FindUnit(word, 0, Length(word), '*'))) {
        magnitudeRange = ObRangeMake(word->fLocation, word->fLength);
        capitalization = word->Capitalization();
        // The number takes over the word's white-space flag, as the word is deleted here. The
        // tests for a minus or dash further down then see the gap after the magnitude, not the one
        // before it.
        n->fFlags = (n->fFlags & ~SLToken::kWhiteSpaceAfter) | (word->fFlags & SLToken::kWhiteSpaceAfter);
        delete Take(0);
      }
    }
  } else {
    SLDissecter::UnitInfo unit;
    fDissecter->DissectUnit(n, &unit);
    const unsigned long from = (unsigned long)unit.fUnitPart.location;
    magnitude = FindUnit(n, from, from + (unsigned long)unit.fUnitPart.length, unit.fDashBeforeUnit ? '*' : '+');
    if (!magnitude) {
      SLDissecter::NumInfo info;
      fDissecter->DissectNumber(n, unit.fNumberPart, &info);
      // The attached unit is no magnitude, so the amount is retyped for another reading: with a
      // fraction, as in 5.5, it becomes kURL, otherwise kAlphaNum.
      n->SetType(info.fFractionPart.length > 0 ? SLToken::kURL : SLToken::kAlphaNum);
      PushFront(n);
      // The sign is read on its own once the amount is re-read.
      t->fFlags &= ~SLToken::kCurrencySymbol;
      PushFront(t);
      return;
    }
    magnitudeRange = ObRangeMake(n->fLocation + unit.fUnitPart.location, unit.fUnitPart.length);
    number = unit.fNumberPart;
  }

  SLDissecter::NumInfo info;
  fDissecter->DissectNumber(n, number, &info);
  SLTokenList list;
  // Two fraction digits count as a subunit when the currency's text holds a semicolon. For such a
  // currency 1.50 qualifies and 1.5 does not.
  const bool subunit = info.fFractionPart.length == 2 && std::string(currency->fText).find(';') != std::string::npos;
  if (!HasFlag(n, SLToken::kWhiteSpaceAfter)) SplitAttachedMinus(0, n->fLocation + n->fLength);
  // An amount in dollars and cents keeps its own currency words; a plain
  // number before the dash leaves them to the end of the range.
  const bool carried = !magnitude && CarryCurrencyAcrossDash(t);
  // Traced for a currency with a subunit: in $1.5-2 the sign was carried over, so 1.5 is read as a
  // bare number. In $1.50-2 the sign is carried over too, but the first amount still gets its own
  // currency words.
  if (!magnitude && !subunit &&
      ((info.fFractionPart.length > 0 && StartsCurrencyRange(currency, n)) || carried))
    fPronouncer->PronounceNumber(n, list, info, 0, 0);
  else
    fPronouncer->PronounceMoney(currency, t, n, info, magnitude, magnitudeRange, capitalization, list);
  // This and the dash test below need the token after the amount at the front, so they must run
  // before the words are pushed there.
  if (SLToken* next = Peek(0)) next->fBoundary = SLBnd::kProhibited;
  DashToCurrencyRange(HasFlag(n, SLToken::kWhiteSpaceAfter));
  if (list.empty()) {
    // No words for the amount: spell it rather than lose it.
    n->SetType(SLToken::kLTRL);
    // The list now holds n, and clearing the pointer keeps the delete at the end from freeing it.
    list.push_back(n);
    n = nullptr;
  }
  // The words go back to the front of the lookahead, not to an output list. The sign's location is
  // read before the sign is deleted.
  PlaceWords(list, t->fLocation);
  push_front(list);
  delete t;
  delete n;
}

// The lookahead amount at i carries a magnitude, written on it (2.5M) or as
// the word after it (2.5 million).
bool SLPostLexerImpl::AmountHasMagnitude(unsigned long i) {
  // Works by peeking alone, so the lookahead is unchanged whatever the answer. The choice between
  // '*' and '+' is the same as in HandleCurrency, which keeps the two in agreement on what a
  // magnitude is.
  SLToken* amount = Peek(i);
  if (!amount) return false;
  if (!HasFlag(amount, SLToken::kHasUnits)) {
    SLToken* word = Peek(i + 1);
    return word && FindUnit(word, 0, (unsigned long)word->TextLength(), '*');
  }
  if (!fDissecter) return false;
  SLDissecter::UnitInfo unit;
  fDissecter->DissectUnit(amount, &unit);
  const unsigned long from = (unsigned long)unit.fUnitPart.location;
  const unsigned long to = from + (unsigned long)unit.fUnitPart.length;
  return FindUnit(amount, from, to, unit.fDashBeforeUnit ? '*' : '+') != nullptr;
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
  // A copy is inserted because the caller deletes the original sign. It has length 0 at the
  // amount's start, as no character stands there in the text, and no white space after it, which
  // DashToCurrencyRange requires of a sign. The lookahead "-", "2" becomes "-", "$", "2".
  SLToken* moved = Copy(sign);
  moved->fLocation = amount->fLocation;
  moved->fLength = 0;
  moved->fFlags &= ~SLToken::kWhiteSpaceAfter;
  insert(1, moved);
  return true;
}

// ---------------------------------------------------------------------------
// Weekdays and months

bool SLPostLexerImpl::HandleDayAbbr(const SLSymbol* day, SLToken* t) {
  if (!fPronouncer) return false;
  SLTmpLookup probe(Transcribe(t, kFoldUpper), fDictLookup);
  // A word unknown to the dictionary, or a capitalised one not tagged as a name, is accepted at
  // once. Any other needs a date or time after it: if the dictionary lists SAT, "sat down" is left
  // alone.
  bool accept = !probe.fFound || (!probe.fToken->HasTag(SLTag::kName) && t->fInitialCaps == 1);
  bool period = false;
  if (!accept) {
    // i steps over an attached period and then a comma to the token that must prove the day. In
    // "Sun., Jan. 5" it moves from 0 to 1 to 2 and stops at Jan.
    unsigned long i = 0;
    SLToken* n = Peek(0);
    if (!n) return false;
    if (!HasFlag(t, SLToken::kWhiteSpaceAfter)) {
      if (n->fType != SLToken::kPunct) return false;
      if (First(n) == '.') {
        period = true;
        i = 1;
        // With nothing after the period the word has no support, and the period is left to end the
        // sentence.
        if (!Peek(1)) return false;
      }
    }
    SLToken* x = Peek(i);
    if (x && x->fType == SLToken::kPunct && First(x) == ',') {
      ++i;
      x = Peek(i);
      if (!x) return false;
    }
    if (!x) return false;
    if (x->fType == SLToken::kAlpha && FindUnit(x, 0, Length(x), '>')) {
      SLToken* y = Peek(i + 1);
      // A month needs a number after it. The period of a three-letter month is skipped, so for
      // "Jan. 5" the token tested is the 5.
      if (y && IsPeriod(y) && x->TextLength() == 3 && !HasFlag(x, SLToken::kWhiteSpaceAfter)) y = Peek(i + 2);
      if (!y || y->fType != SLToken::kNumeric) return false;
    } else if (x->fType != SLToken::kTime && x->fType != SLToken::kDate && x->fType != SLToken::kNumeric) {
      return false;
    }
  }
  return ReadAbbreviation(day, t, period);
}

// A weekday or month abbreviation read as its full name in the word's
// capitalisation; the period after it, when it belongs to the abbreviation,
// goes with it. False, with nothing changed, when the name has no words.
bool SLPostLexerImpl::ReadAbbreviation(const SLSymbol* name, SLToken* t, bool dropPeriod) {
  SLTokenList list;
  // The words are made before anything is changed, so on failure the caller still owns t and the
  // period is still in the lookahead. On success t has been deleted and must not be used again.
  fPronouncer->AppendSymbol(name, list, t->fLocation, t->fLength);
  if (list.empty()) return false;
  list.front()->SetCapitalization(t->Capitalization());
  if (dropPeriod) {
    SLToken* p = Take(0);
    // The last word inherits the white space that followed the period, which would otherwise be
    // lost with it.
    if (p) list.back()->fFlags |= p->fFlags & SLToken::kWhiteSpaceAfter;
    delete p;
  }
  delete t;
  push_front(list);
  return true;
}

// Judges x as the number after a month and may mark it to be read as an ordinal. False means a
// fraction or exponent. *ord is true for a plain number or one with an ordinal suffix, even
// outside the day range: 5 is marked, while 1945 returns true with *ord true but stays unmarked.
// The caller must have tested fDissecter.
bool SLPostLexerImpl::ExamineDayNumber(SLToken* x, bool* ord) {
  *ord = true;
  ObRange number = ObRangeMake(0, x->TextLength());
  if (HasFlag(x, SLToken::kHasUnits)) {
    SLDissecter::UnitInfo unit;
    fDissecter->DissectUnit(x, &unit);
    const unsigned long from = (unsigned long)unit.fUnitPart.location;
    const SLSymbol* suffix = FindUnit(x, from, from + (unsigned long)unit.fUnitPart.length, '#');
    *ord = suffix && suffix->fText[0] == '@' && std::string(suffix->fText).find('+') == std::string::npos;
    number = unit.fNumberPart;
  }
  SLDissecter::NumInfo info;
  fDissecter->DissectNumber(x, number, &info);
  if (info.fFractionPart.length > 0 || info.fExponentPart.length > 0) return false;
  if (*ord && info.fIntegerValue >= 1 && info.fIntegerValue <= 32) x->fFlags |= SLToken::kForceOrdinal;
  return true;
}

// Reads a month abbreviation as its full name when the word itself or what follows it is
// convincing enough. False leaves t with the caller; true means t is gone and the name stands at
// the front of the lookahead.
bool SLPostLexerImpl::HandleMonthAbbr(const SLSymbol* month, SLToken* t) {
  if (!fPronouncer || !fDissecter) return false;
  SLTmpLookup probe(Transcribe(t, kFoldUpper), fDictLookup);
  Classify(t);
  const bool isName = probe.fFound && probe.fToken->HasTag(SLTag::kName);
  // Being sure takes a word unknown to the dictionary, or one initial capital on a word that is
  // not a name or has a number before it. If the dictionary tags JAN as a name, "5 Jan" is sure,
  // while a bare "Jan" must be followed by a day.
  const bool sure = !probe.fFound || (t->fInitialCaps == 1 && (!isName || HasFlag(t, SLToken::kNumberBefore)));
  SLToken* n = Peek(0);
  const bool attached = !HasFlag(t, SLToken::kWhiteSpaceAfter);
  const bool period = attached && IsPeriod(n);
  if (attached && n && n->fType != SLToken::kPunct) return false;
  SLToken* x = period ? Peek(1) : n;
  bool dropPeriod = false;

  // Letters with a unit part are accepted as a numeral only if they form a Roman ordinal and do
  // not start with M, D or L.
  auto romanCandidate = [&](SLToken* r) {
    if (!HasFlag(r, SLToken::kRomanNumeral)) return false;
    const unsigned short c = SLChar::ToUpper(First(r));
    if (HasFlag(r, SLToken::kHasUnits) && (c == 'M' || c == 'D' || c == 'L' || !IsRomanOrdinal(r))) return false;
    return true;
  };

  if (sure) {
    // For a sure month the next token decides only whether the period belongs to the abbreviation.
    // At the end of the text x is null and the period stays.
    if (period && x) {
      if (x->fType == SLToken::kNumeric) {
        dropPeriod = true;
        bool ord;
        // Called for the ordinal mark it may leave on x. Its result does not matter here, as the
        // month is read in any case.
        ExamineDayNumber(x, &ord);
      } else if (x->fType == SLToken::kAlpha && HasFlag(x, SLToken::kRomanNumeral)) {
        if (romanCandidate(x)) {
          x->fType = SLToken::kRoman;
          dropPeriod = true;
        }
      } else if (x->fType == SLToken::kAlpha) {
        // A lower-case word shows that the sentence goes on: "Dec. and" drops the period, "Dec.
        // The" keeps it as a possible sentence end.
        dropPeriod = SLChar::IsLetter(First(x)) && SLChar::IsLower(First(x));
      }
    } else if (x && x->fType == SLToken::kNumeric) {
      bool ord;
      ExamineDayNumber(x, &ord);
    }
  } else {
    if (!x) return false;
    if (x->fType == SLToken::kAlpha && HasFlag(x, SLToken::kRomanNumeral) &&
        !(x->TextLength() == 1 && SLChar::ToUpper(First(x)) == 'I') && romanCandidate(x))
      x->fType = SLToken::kRoman;
    if (x->fType == SLToken::kRoman) {
      dropPeriod = period;
    } else if (x->fType == SLToken::kNumeric) {
      bool ord;
      if (!ExamineDayNumber(x, &ord) || !ord) return false;
      dropPeriod = period;
    } else {
      return false;
    }
  }

  return ReadAbbreviation(month, t, dropPeriod);
}

// ---------------------------------------------------------------------------
// Clock times, durations and dates

// $5-$10 and $5 - $10: the dash between two amounts reads TO.
void SLPostLexerImpl::DashToCurrencyRange(bool spaceBefore) {
  SLToken* dash = Peek(0);
  // The white space must be the same on both sides of the dash. "$5 -$10" does not match, and its
  // dash stays punctuation.
  if (!dash || dash->fType != SLToken::kPunct || dash->TextLength() != 1 || !SLChar::IsHyphen(First(dash)) ||
      HasFlag(dash, SLToken::kWhiteSpaceAfter) != spaceBefore)
    return;
  SLToken* sign = Peek(1);
  SLToken* amount = sign ? Peek(2) : nullptr;
  if (amount && sign->fType == SLToken::kPunct && HasFlag(sign, SLToken::kCurrencySymbol) &&
      !HasFlag(sign, SLToken::kWhiteSpaceAfter) && amount->fType == SLToken::kNumeric)
    dash->fType = SLToken::kRange;
}

// Makes the dash in 9:00-10:30 a range. It looks at the front of the lookahead, so the time
// handlers call it first, before they take anything.
void SLPostLexerImpl::DashToRange() {
  SLToken* dash = Peek(0);
  SLToken* after = dash ? Peek(1) : nullptr;
  if (dash && after && dash->fType == SLToken::kPunct && SLChar::IsHyphen(First(dash)) &&
      (after->fType == SLToken::kTime || after->fType == SLToken::kElapsed))
    dash->fType = SLToken::kRange;
}

// Consumes t: it is pronounced and deleted, or passed on in the list, retyped when it is no valid
// clock time.
void SLPostLexerImpl::HandleTime(SLToken* t, SLTokenList& list) {
  DashToRange();
  if (fBehavior & 0x40) {
    t->fType = SLToken::kElapsed;
    list.push_back(t);
    return;
  }
  if (!fPronouncer || !fDissecter) return KeepLiteral(t, list);
  SLDissecter::TimeInfo info;
  fDissecter->DissectTime(t, &info);
  SLToken* meridiem = nullptr;
  if (!HasFlag(t, SLToken::kHasUnits)) {
    SLToken* n = Peek(0);
    if (n && (n->fType == SLToken::kAlpha || n->fType == SLToken::kAlphaNum)) {
      const std::string word = Transcribe(n, kFoldUpper);
      if (word == "AM" || word == "PM" || word == "A.M." || word == "P.M.") {
        meridiem = n;
        info.fMeridiem = word[0];
        // The range counts from the start of t and may lie beyond its text: for "9:30 pm" it
        // starts at 5 with length 2.
        info.fMeridiemPart = ObRangeMake(n->fLocation - t->fLocation, n->TextLength());
      }
    }
  }
  const bool withMeridiem = info.fMeridiem == 'A' || info.fMeridiem == 'P';
  // The hour may reach 12 with a meridiem and 24 without, and second 60 is allowed for a leap
  // second.
  if (info.fHour < (withMeridiem ? 13 : 25) && info.fMinute < 60 && info.fSecond < 61) {
    long end = t->fLocation + t->fLength;
    if (meridiem) {
      // The end and the white-space flag are read from the meridiem word before TakeMeridiemWord
      // removes it from the lookahead.
      end = meridiem->fLocation + meridiem->fLength;
      t->fFlags = (t->fFlags & ~SLToken::kWhiteSpaceAfter) | (meridiem->fFlags & SLToken::kWhiteSpaceAfter);
      TakeMeridiemWord();
    }
    // The list may already hold earlier words, so the count marks where those of this time begin
    // and the trimming leaves the others alone. With the end at 7, a word at 5 of length 4 is cut
    // to 2, and one starting past the end gets 0.
    const size_t before = list.size();
    fPronouncer->PronounceTime(t, list, info);
    // The words of the time stay inside the time and its meridiem word.
    auto it = list.begin();
    std::advance(it, (long)before);
    for (; it != list.end(); ++it)
      if ((*it)->fLocation + (*it)->fLength > end) (*it)->fLength = std::max(0L, end - (*it)->fLocation);
    delete t;
    return;
  }
  // 25:10 can still be a duration and becomes kElapsed, while 9:75 or 13:05pm fits neither reading
  // and becomes kURL. A separate meridiem word was only peeked at and stays in the lookahead.
  t->fType = (HasFlag(t, SLToken::kHasUnits) || info.fMinute > 59 || info.fSecond > 59) ? SLToken::kURL
                                                                                        : SLToken::kElapsed;
  list.push_back(t);
}

// The hours have no upper limit here, unlike in a clock time; minutes and seconds must be below
// 60, or the token goes out as kURL.
void SLPostLexerImpl::HandleElapsedTime(SLToken* t, SLTokenList& list) {
  DashToRange();
  if (!fPronouncer || !fDissecter) return KeepLiteral(t, list);
  SLDissecter::TimeInfo info;
  fDissecter->DissectTime(t, &info);
  if (info.fMinute < 60 && info.fSecond < 60) {
    fPronouncer->PronounceElapsedTime(t, list, info);
    if (HasFlag(t, SLToken::kHasUnits) && info.fMeridiemPart.length > 0) {
      // Letters written on a duration are spelled after its words. The new token takes its range
      // from t, so it must be made before t is deleted.
      SLToken* letters = new SLToken(SLToken::kLTRL, t->fFlags & SLToken::kWhiteSpaceAfter);
      letters->SetTokenRange(t, info.fMeridiemPart);
      list.push_back(letters);
    }
    delete t;
    return;
  }
  t->fType = SLToken::kURL;
  list.push_back(t);
}

void SLPostLexerImpl::HandleDate(SLToken* t, SLTokenList& list) {
  if (fPronouncer && fDissecter) {
    SLDissecter::DateInfo info;
    fDissecter->DissectDate(t, &info);
    if (info.fYearValid && info.fMonth >= 1 && info.fMonth <= 12 && info.fDay >= 1 && info.fDay <= 32) {
      const size_t before = list.size();
      fPronouncer->PronounceDate(t, list, info);
      // The pronouncer may add no words even for a valid date. Then t is kept and goes out as
      // kAlphaNum, so the text is not lost.
      if (list.size() != before) {
        delete t;
        return;
      }
    }
  }
  t->fType = SLToken::kAlphaNum;
  t->fFlags &= ~SLToken::kWantAltPron;
  list.push_back(t);
}

// ---------------------------------------------------------------------------
// Elapsed symbols: 2h 30min

void SLPostLexerImpl::HandleElapsedSymbol(SLToken* t, SLTokenList& list) {
  // A run such as 2h 30min is read as one duration if its units follow each other in the elapsed
  // table. Otherwise the tokens lose their mark and are read singly.
  SLToken* n = Peek(0);
  if (n && HasFlag(n, SLToken::kElapsedSymbol) && fDissecter) {
    const std::string s1 = UnitText(t), s2 = UnitText(n);
    bool fits = false;
    unsigned long i = 0, j = 0;
    // FindElapsed moves its index to the row it matched. The second unit is sought from the row
    // after the first; if the pair does not fit, the first is sought again further on.
    for (unsigned long from = 0; from < 15; ++from) {
      i = from;
      if (!FindElapsed(s1, &i)) break;
      j = i + 1;
      if (!FindElapsed(s2, &j)) break;
      if (ElapsedSequence(i, j)) {
        fits = true;
        break;
      }
      // With the loop's increment, the next search starts one row after the one just tried.
      from = i;
    }
    if (fits) {
      // Later tokens must continue from the row before them. One that does not fit rejects the
      // whole run, not just itself.
      unsigned long previous = j;
      for (unsigned long k = 1;; ++k) {
        SLToken* x = Peek(k);
        if (!x || !HasFlag(x, SLToken::kElapsedSymbol)) break;
        unsigned long r = previous + 1;
        if (!FindElapsed(UnitText(x), &r) || !ElapsedSequence(previous, r)) {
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
    // The marks are cleared along the whole run, so its later tokens are not tried as the start of
    // another one.
    for (unsigned long k = 0;; ++k) {
      SLToken* x = Peek(k);
      if (!x || !HasFlag(x, SLToken::kElapsedSymbol)) break;
      x->fFlags &= ~SLToken::kElapsedSymbol;
    }
  }
  t->fFlags &= ~SLToken::kElapsedSymbol;
  list.push_back(t);
}

// Gives the unit part in upper case, so 30min and 30MIN match alike. The caller must have tested
// fDissecter.
std::string SLPostLexerImpl::UnitText(SLToken* t) {
  SLDissecter::UnitInfo unit;
  fDissecter->DissectUnit(t, &unit);
  const unsigned long from = (unsigned long)unit.fUnitPart.location;
  return Transcribe(t, kFoldUpper, from, from + (unsigned long)unit.fUnitPart.length);
}

// Reads t and then the marked tokens that follow, taking and deleting them. The run must have been
// checked by HandleElapsedSymbol, so the lookup of each row is not tested again.
void SLPostLexerImpl::PronounceElapsed(SLToken* t, unsigned long row, SLTokenList& list) {
  while (t) {
    SLDissecter::UnitInfo unit;
    fDissecter->DissectUnit(t, &unit);
    const unsigned long from = (unsigned long)unit.fUnitPart.location;
    const std::string s = Transcribe(t, kFoldUpper, from, from + (unsigned long)unit.fUnitPart.length);
    FindElapsed(s, &row);
    SLDissecter::NumInfo info;
    fDissecter->DissectNumber(t, unit.fNumberPart, &info);
    fPronouncer->PronounceNumber(t, list, info, 0, 0);
    SLSymbol symbol;
    // The unit is plural unless the number is one: in 1h 30min the hour is singular and the
    // minutes plural.
    ElapsedSymbol(s, row, !info.fIsOne, &symbol);
    // Set between the number and its unit word so that no break falls between them.
    list.fBoundary = SLBnd::kProhibited;
    fPronouncer->AppendSymbol(&symbol, list, t->fLocation + unit.fUnitPart.location, unit.fUnitPart.length);
    if (!list.empty()) list.back()->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
    delete t;
    t = nullptr;
    SLToken* n = Peek(0);
    if (n && HasFlag(n, SLToken::kElapsedSymbol)) {
      n->fBoundary = fPronouncer->NumericBoundary(false);
      t = Take(0);
      // The next unit is sought below the row just used, the same order in which the run was
      // checked.
      ++row;
    }
  }
}

// ---------------------------------------------------------------------------
// Musical keys: C#, B flat

void SLPostLexerImpl::HandleMusicalKey(SLToken* t, SLTokenList& list) {
  if (t->TextLength() < 2) return KeepLiteral(t, list);
  unsigned short accidental = t->Char(1);
  if (accidental == '#') accidental = 0x266F;
  // The accidental copies the flags while t still has its white-space flag, so the gap after the
  // key moves to the second token. For C# at position 10 the letter covers 10 and the sign 11.
  SLToken* u = new SLToken(SLToken::kUnknown, t->fFlags);
  u->SetText(&accidental, 1);
  u->fLocation = t->fLocation + 1;
  u->fLength = 1;
  u->fBoundary = SLBnd::kProhibited;
  // The letter is saved before SetText replaces the text it comes from.
  const unsigned short letter = t->Char(0);
  t->SetType(SLToken::kLTRL);
  t->SetText(&letter, 1);
  t->fLength = 1;
  t->fFlags &= ~SLToken::kWhiteSpaceAfter;
  t->fEmphasis = SLEmph::kMinus;
  list.push_back(t);
  list.push_back(u);
}
