// Letters and digits mixed in one token: mp3, A380, B-52, 22B. The token is
// split into runs, each read as a word, a number or spelled letters.
#include "SLBnd.h"
#include "SLChar.h"
#include "SLEmph.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLTag.h"

using namespace SLTokenTests;

namespace {

// One run of letters or digits inside a mixed token.
struct AlnumRun {
  long fStart = 0, fEnd = 0;
  bool fDigits = false, fLetters = false, fDotted = false, fLower = false, fVowel = false, fCamel = false,
       fDiacritics = false;
  unsigned fLeadingCaps = 0, fCapitals = 0;
  unsigned short fEnder = 0;  // the class of what ended it: kHyphen, kOther (or the end)
};

// Runs of letters and of digits; a dash ends a run and is dropped, a symbol
// ends one and opens the next, punctuation, apostrophes and blanks stay in.
std::vector<AlnumRun> SplitRuns(const SLToken* t) {
  std::vector<AlnumRun> runs;
  const long n = t->TextLength();
  AlnumRun run;
  bool open = false;
  auto close = [&](long end, unsigned short ender) {
    if (!open) return;
    run.fEnd = end;
    run.fEnder = ender;
    if (run.fEnd > run.fStart) runs.push_back(run);
    open = false;
  };
  auto start = [&](long at) {
    run = AlnumRun();
    run.fStart = at;
    open = true;
  };
  for (long i = 0; i <= n; ++i) {
    const unsigned short c = i < n ? t->Char(i) : 0;
    const unsigned short cls = i < n ? SLChar::BasicClass(c) : (unsigned short)SLChar::kOther;
    if (cls == SLChar::kLetter) {
      if (open && run.fDigits) close(i, SLChar::kLetter);
      if (!open) start(i);
      run.fLetters = true;
      if (SLChar::IsLower(c)) {
        if (!run.fLower && run.fCapitals > 1) run.fCamel = true;
        run.fLower = true;
      } else {
        if (run.fLower) run.fCamel = true;
        else ++run.fLeadingCaps;
        ++run.fCapitals;
      }
      if (SLChar::IsVowel(c)) run.fVowel = true;
      if (SLChar::HasDiacritic(c)) run.fDiacritics = true;
    } else if (cls == SLChar::kDigit) {
      if (open && run.fLetters) close(i, SLChar::kDigit);
      if (!open) start(i);
      run.fDigits = true;
    } else if (cls == SLChar::kHyphen) {
      close(i, SLChar::kHyphen);
    } else if (cls == SLChar::kPunct || cls == SLChar::kApostrophe || cls == SLChar::kSpace) {
      if (open && cls == SLChar::kPunct && i == run.fStart + 1) run.fDotted = true;
      if (!open && i < n) start(i);
    } else {
      close(i, SLChar::kOther);
      if (i < n) start(i);
    }
  }
  return runs;
}

// The parts of a mixed token and what they say about its reading.
struct AlphaNumericParts {
  SLTokenList fParts;
  std::vector<AlnumRun> fRuns;  // one per part
  unsigned fDigitRuns = 0;
  bool fDigitRun2 = false, fDigitRun3 = false, fSpellDigits = false, fLowerRun = false, fDotted = false;
};


// The mixed token itself as the spelled alternative of its parts, or gone.
void FinishAlternatives(SLPostLexerImpl& pl, SLToken* t, SLTokenList& list, bool) {
  if (!pl.fOfferAlternatives) {
    pl.DropToken(t);
    return;
  }
  list.push_front(pl.NewToken(SLToken::kBeginAlternatives, SLToken::kHasLookup));
  list.push_back(pl.NewToken(SLToken::kAlternative, SLToken::kHasLookup));
  t->SetType(SLToken::kLTRL);
  list.push_back(t);
  list.push_back(pl.NewToken(SLToken::kEndAlternatives, SLToken::kHasLookup));
}

// Two parts that are both names (a double name) share the stress.
bool DoubleName(SLPostLexerImpl& pl, SLToken* a, SLToken* b) {
  SLTokenList scratch(pl.TokenPool());
  std::unique_ptr<SLToken> x(pl.Copy(a)), y(pl.Copy(b));
  if (!pl.HandleLookup(x.get(), false, scratch) || !x->HasTag(SLTag::kName)) return false;
  scratch.clear();
  return pl.HandleLookup(y.get(), false, scratch) && y->HasTag(SLTag::kName);
}

void MakeAlphaNumericParts(SLPostLexerImpl& pl, SLToken* t, AlphaNumericParts& p) {
  const long n = t->TextLength();
  for (const AlnumRun& r : SplitRuns(t)) {
    SLToken* previous = p.fParts.empty() ? nullptr : p.fParts.back();
    const AlnumRun* previousRun = p.fRuns.empty() ? nullptr : &p.fRuns.back();
    const bool attached = previousRun && previousRun->fEnd == r.fStart && previousRun->fEnder != SLChar::kHyphen;
    const long length = r.fEnd - r.fStart;
    SLToken* part = nullptr;
    if (r.fDigits && !r.fLetters) {
      part = pl.NewToken(SLToken::kNumeric, 0);
      ++p.fDigitRuns;
      if (length >= 2) p.fDigitRun2 = true;
      if (length >= 3) p.fDigitRun3 = true;
      if (length >= 2 && attached) p.fSpellDigits = true;
    } else if (r.fDotted) {
      part = pl.NewToken(SLToken::kLTRLDotted, 0);
      p.fDotted = true;
    } else {
      const bool beforeDigit = r.fEnd < n && SLChar::IsDigit(t->Char(r.fEnd));
      if (previous && !(previous->fFlags & (SLToken::kWhiteSpaceAfter | SLToken::kHasUnits)) && !beforeDigit &&
          !(previous->fLocation == t->fLocation && r.fEnd == n) &&
          pl.FindUnit(t, (unsigned long)r.fStart, (unsigned long)r.fEnd, kSLKeyUnit)) {
        // Letters that name a unit stay with the number before them (5mm-10mm).
        SLToken unit(SLToken::kAlpha, 0);
        unit.SetTokenRange(t, ObRangeMake(r.fStart, length));
        previous->AppendToken(&unit);
        previous->fFlags |= SLToken::kHasUnits;
        p.fRuns.back().fEnd = r.fEnd;
        p.fRuns.back().fEnder = r.fEnder;
        continue;
      }
      if (previous && previous->fType == SLToken::kNumeric && attached && previousRun->fEnd - previousRun->fStart >= 2)
        p.fSpellDigits = true;  // letters straight after digits: a code such as 22B
      part = pl.NewToken(SLToken::kAlpha, 0);
      if (r.fCamel) part->fFlags |= SLToken::kCamelCase;
      if (r.fDiacritics) part->fFlags |= SLToken::kDiacritics;
      if (!r.fLower) part->fFlags |= SLToken::kAllCaps;
      if (r.fLower) p.fLowerRun = true;
      // Letter-to-sound only for a word with a vowel, in lower case or with
      // one leading capital.
      const bool readable = r.fVowel && (r.fCapitals == 0 || (r.fCapitals == 1 && r.fLeadingCaps == 1));
      if (!readable) part->fFlags |= SLToken::kProhibitLetterToSound;
      part->fInitialCaps = (unsigned char)(r.fLeadingCaps < 255 ? r.fLeadingCaps : 255);
      part->fClassified = 1;
    }
    part->SetTokenRange(t, ObRangeMake(r.fStart, length));
    if (r.fEnder == SLChar::kHyphen) part->fFlags |= SLToken::kWhiteSpaceAfter;
    if (r.fEnder == SLChar::kOther) part->fFlags |= t->fFlags & SLToken::kWhiteSpaceAfter;
    part->fBoundary = p.fParts.empty() ? t->fBoundary : (unsigned char)SLBnd::kAgglomerated;
    p.fParts.push_back(part);
    p.fRuns.push_back(r);
  }
  if (!p.fParts.empty()) {
    SLToken* last = p.fParts.back();
    last->fFlags = (last->fFlags & ~SLToken::kWhiteSpaceAfter) | (t->fFlags & SLToken::kWhiteSpaceAfter);
  }
}

// Each part in turn: emphasis on the second, digits and short capitals
// spelled, single letters spelled unless they are words between dashes.
void ReadAlphaNumericParts(SLPostLexerImpl& pl, SLToken* t, AlphaNumericParts& p, SLTokenList& list) {
  const size_t P = p.fParts.size();
  SLToken* first = p.fParts.front();
  unsigned long k = 0;
  size_t index = 0;
  for (auto it = p.fParts.begin(); it != p.fParts.end(); ++it, ++index) {
    SLToken* part = *it;
    const AlnumRun& r = p.fRuns[index];
    if (k == 1 && part->fType != SLToken::kNumeric) {
      if (P != 2 || first->fType != SLToken::kAlpha || !DoubleName(pl, first, part)) part->fEmphasis = SLEmph::kNotMinus;
    } else if (k == 1 && P != 2) {
      part->fEmphasis = SLEmph::kNotMinus;
    }
    unsigned long advance = 1;
    if (part->fType == SLToken::kNumeric && p.fSpellDigits) part->SetType(SLToken::kLTRL);
    if (part->fType == SLToken::kAlpha) {
      const long length = part->TextLength();
      const bool capitals = (part->fFlags & SLToken::kAllCaps) != 0;
      if (capitals && (length == 2 || length == 3)) {
        part->SetType(SLToken::kLTRL);
      } else if (length == 1) {
        const bool delimitedBefore = r.fStart == 0 || SLChar::IsHyphen(t->Char(r.fStart - 1));
        auto following = std::next(it);
        const bool between = delimitedBefore && r.fEnder == SLChar::kHyphen && following != p.fParts.end() &&
                             (*following)->fType == SLToken::kAlpha;
        bool isWord = false;
        if (between) {
          if (k == 0)
            isWord = pl.SingleLetterWordAsPrefix(part->Char(0), capitals);
          else if (p.fDigitRuns == 0)
            isWord = pl.SingleLetterWordAsInfix(part->Char(0), capitals);
        }
        if (isWord) {
          part->fFlags |= SLToken::kAssembled;
          ++advance;
        } else {
          part->SetType(SLToken::kLTRL);
          part->fEmphasis = SLEmph::kNotPlus;
        }
      }
    }
    if (std::next(it) != p.fParts.end()) part->fFlags |= SLToken::kNonFinal;
    if (part->fType == SLToken::kLTRLDotted)
      advance = (unsigned long)part->TextLength() / 2;
    else if (part->fType == SLToken::kLTRL)
      advance = (unsigned long)part->TextLength();
    k += advance ? advance : 1;
    list.push_back(part);
  }
  p.fParts.clear();
}

// 078-05-1120, 1-888-GO-FIND-IT, SN-2026-0042: three or more groups of
// letters or digits joined by single dashes, at least one of them digits,
// none of them a word in lower case.
bool IsDashedCode(const SLToken* t) {
  const long n = t->TextLength();
  unsigned dashes = 0, digitGroups = 0;
  long start = 0;
  for (long i = 0; i <= n; ++i) {
    const bool end = i == n || SLChar::IsHyphen(t->Char(i));
    if (!end) {
      const unsigned short c = t->Char(i);
      if (!SLChar::IsDigit(c) && !SLChar::IsLetter(c)) return false;
      continue;
    }
    if (i == start) return false;  // an empty group: a doubled or an outer dash
    bool digits = true, lower = false;
    for (long k = start; k < i; ++k) {
      digits &= SLChar::IsDigit(t->Char(k));
      lower |= SLChar::IsLower(t->Char(k));
    }
    if (lower && i - start >= 3) return false;
    if (digits) ++digitGroups;
    if (i < n) ++dashes;
    start = i + 1;
  }
  return dashes >= 2 && digitGroups >= 1;
}

}  // namespace

void SLPostLexerImpl::HandleAlphaNumeric(SLToken* t, SLTokenList& list) {
  if (HandleTokenInDictionary(t) || HandleURLInSymbols(t, list) || SplitClockRange(t, list) ||
      ReadZoneWithOffset(t, list))
    return;
  if (IsDashedCode(t)) {
    // Read group by group with a pause between, as a telephone number is.
    t->SetType(SLToken::kPhoneNum);
    list.push_back(t);
    return;
  }
  AlphaNumericParts p;
  MakeAlphaNumericParts(*this, t, p);
  if (p.fParts.empty()) return KeepLiteral(t, list);
  const size_t P = p.fParts.size();
  SLToken* first = p.fParts.front();
  SLToken* last = p.fParts.back();
  enum { kCodeCheck, kRangeCheck, kParts, kCode } step = kCodeCheck;
  if (p.fDigitRuns == 1 && (first->fType == SLToken::kNumeric || last->fType == SLToken::kNumeric)) {
    p.fLowerRun = true;  // no code reading
    if (P == 2 && first->fType == SLToken::kNumeric && first->TextLength() == 3 && last->TextLength() == 1)
      first->fFlags |= SLToken::kWantAltPron;
    // The number of a code: four digits in two pairs (7734-B), five or more
    // one by one (ABC-12345).
    SLToken* number = first->fType == SLToken::kNumeric ? first : last;
    if (number->TextLength() == 4) number->fFlags |= SLToken::kWantAltPron;
    p.fSpellDigits = number->TextLength() >= 5;
  } else if (p.fDigitRuns == 2 && P == 2) {
    step = IsHouseNumber(t) ? kCode : kRangeCheck;
  } else if (p.fDigitRuns == 3 && P == 3 && !p.fDigitRun3) {
    step = kRangeCheck;
  }
  if (step == kRangeCheck) {
    if (ReadAlphaNumericRange(t, p.fParts, list)) {
      FinishAlternatives(*this, t, list, true);
      return;
    }
    step = kParts;
  }
  if (step == kCodeCheck) step = (p.fDigitRun2 && !p.fLowerRun && !p.fDotted) ? kCode : kParts;
  if (step == kCode) {
    for (SLToken* x : p.fParts) DropToken(x);
    t->fType = SLToken::kURL;
    if (!fOfferAlternatives) {
      list.push_back(t);
      return;
    }
    SLToken* spelled = Copy(t);
    t->clear();
    list.push_back(t);
    FinishAlternatives(*this, spelled, list, false);
    return;
  }
  ReadAlphaNumericParts(*this, t, p, list);
  FinishAlternatives(*this, t, list, true);
}

