// English answers to the post-lexer's language hooks.
#include "SLPostLexerEng.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <unicode/uchar.h>

#include "SLBnd.h"
#include "SLChar.h"
#include "SLDissecter.h"
#include "SLEmph.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLPhonTranslator.h"
#include "SLPhonTranslatorTablesEng.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLSymbolRowsEng.h"
#include "SLTag.h"
#include "SLTuples.h"

using namespace SLTokenTests;

SLPostLexer* SLCreatePostLexerEng(SLLexer* source, SLDictLookup* lookup, SLPronouncer* pronouncer,
                                  unsigned options) {
  return new SLPostLexerEng(source, lookup, pronouncer, options);
}

// English reads words given in IPA and in the dictionary respelling.
SLPostLexerEng::SLPostLexerEng(SLLexer* source, SLDictLookup* lookup, SLPronouncer* pronouncer, unsigned options)
    : SLPostLexerImpl(source, lookup, pronouncer, options) {
  fIPATranslator = SLPhonTranslator::Create(sSLIPAMapEngRules, kSLPhonTranslatorEngByteCount, sSLIPAMapEngIndex);
  fOxAmTranslator = SLPhonTranslator::Create(sSLOxAmMapEngRules, kSLPhonTranslatorEngByteCount, sSLOxAmMapEngIndex);
}

SLPostLexerEng::~SLPostLexerEng() {
  delete fIPATranslator;
  delete fOxAmTranslator;
  fIPATranslator = fOxAmTranslator = nullptr;
}

// ---------------------------------------------------------------------------
// Single letters

namespace {

unsigned short Upper(unsigned short c) { return SLChar::ToUpper(c); }

}  // namespace

bool SLPostLexerEng::SingleLetterWordAtEnd(unsigned short letter) { return letter == 'I'; }

bool SLPostLexerEng::SingleLetterWordAsPrefix(unsigned short letter, bool allCaps) {
  return Upper(letter) == 'A' && !allCaps;
}

bool SLPostLexerEng::SingleLetterWordAsInfix(unsigned short letter, bool) { return Upper(letter) == 'A'; }

// ---------------------------------------------------------------------------
// Punctuation

void SLPostLexerEng::PunctReading(SLToken* t, unsigned char boundary, unsigned char phoneme) {
  const unsigned short text[2] = {t->TextLength() > 0 ? t->Char(0) : (unsigned short)' ', ' '};
  ClearToken(t);
  t->SetText(text, 2);
  t->fBoundary = boundary;
  SLHomograph* reading = NewHomograph();
  reading->fPOS = SLPOSEng::kPunctMask;
  reading->fPhonemes.push_back(phoneme);
  t->fHomograph.push_back(reading);
  t->fFlags |= SLToken::kHasLookup;
  PushFront(t);
}

namespace {

// A period written between a name and a short word in lower case with no
// space on either side is the dot of a file's extension (autocleanups.h,
// *.ts), not the end of a sentence.
bool IsDotOfFileName(const SLToken* t, const SLToken* next) {
  constexpr long kLongestExtension = 5;
  if (HasFlag(t, SLToken::kWhiteSpaceAfter) || t->TextLength() != 1 || !next || next->fType != SLToken::kAlpha ||
      next->fLocation != t->fLocation + t->fLength || next->TextLength() > kLongestExtension)
    return false;
  for (long i = 0; i < next->TextLength(); ++i)
    if (!SLChar::IsLower(next->Char(i)) && !SLChar::IsDigit(next->Char(i))) return false;
  return true;
}

// A punctuation mark written against a second sign makes one sign with it
// (->, !=), read as the given words. False, with nothing taken, when the
// second sign is not there.
bool ReadSignPair(SLPostLexerImpl& pl, SLToken* t, unsigned short second, const SLSymbol* words) {
  SLToken* next = pl.Peek(0);
  if (!words || HasFlag(t, SLToken::kWhiteSpaceAfter) || t->TextLength() != 1 || !next ||
      next->fType != SLToken::kLTRL || next->TextLength() != 1 || First(next) != second ||
      next->fLocation != t->fLocation + t->fLength)
    return false;
  SLTokenList list(pl.TokenPool());
  pl.fPronouncer->AppendSymbol(words, list, t->fLocation, t->fLength + next->fLength);
  if (!list.empty()) list.back()->fFlags |= next->fFlags & SLToken::kWhiteSpaceAfter;
  pl.DropToken(pl.Take(0));
  pl.DropToken(t);
  pl.push_front(list);
  return true;
}

}  // namespace

void SLPostLexerEng::HandlePunct(SLToken* t) {
  const unsigned short c = t->TextLength() > 0 ? t->Char(0) : 0;
  const bool alt = HasFlag(t, SLToken::kWantAltPron), space = HasFlag(t, SLToken::kWhiteSpaceAfter);
  SLToken* next = Peek(0);
  switch (c) {
    case ',':
      if (next && next->fType == SLToken::kNumeric && !space) next->fFlags |= SLToken::kProhibitThousandsSeparators;
      return PunctReading(t, SLBndEng::kPause, SLPhonEng::kComma);
    case 0x2026:
      return PunctReading(t, SLBndEng::kPause, SLPhonEng::kComma);
    case '-':
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
      if (alt && space) return PunctReading(t, SLBndEng::kColon, SLPhonEng::kColon);
      if (!alt && !space && c == '-' && next && next->fType == SLToken::kPunct &&
          HasFlag(next, SLToken::kCurrencySymbol) && !HasFlag(next, SLToken::kWhiteSpaceAfter) && Peek(1) &&
          Peek(1)->fType == SLToken::kNumeric && fPronouncer) {
        // -$5: a minus before an amount of money.
        SLTokenList list(TokenPool());
        fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(kRowMinus), list, t->fLocation, t->fLength);
        next->fBoundary = SLBnd::kProhibited;
        DropToken(t);
        push_front(list);
        return;
      }
      // X -> Y: an arrow written with a hyphen reads TO.
      if (c == '-' && fPronouncer && ReadSignPair(*this, t, '>', fPronouncer->SymbolByKey(kRowTo))) return;
      // A hyphen joins the words around it.
      if (next) next->fBoundary = (alt || space) ? SLBnd::kProhibited : SLBnd::kAgglomerated;
      DropToken(t);
      return;
    case '/':
      if (!(alt && space) || !next || next->fType == SLToken::kPunct) {
        // fortran/95503: a long number written against a slash names
        // something, as in a path.
        if (!space && next && next->fType == SLToken::kNumeric && next->fLocation == t->fLocation + t->fLength &&
            next->TextLength() >= 4 && !HasFlag(next, SLToken::kHasUnits))
          next->fFlags |= SLToken::kWantAltPron;
        DropToken(t);
        return;
      }
      return PunctReading(t, SLBndEng::kColon, SLPhonEng::kColon);
    case '\t':
      fTabSeen = true;
      return PunctReading(t, SLBndEng::kColon, SLPhonEng::kColon);
    case ':':
    case ';':
    case '|':
    case 0x2014:
      return PunctReading(t, SLBndEng::kColon, SLPhonEng::kColon);
    case '.':
      if (IsDotOfFileName(t, next) && fPronouncer) {
        // autocleanups.h, *.ts: the dot before a file's extension.
        SLTokenList list(TokenPool());
        fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(kRowDot), list, t->fLocation, t->fLength);
        if (!list.empty()) list.back()->fEmphasis = SLEmph::kNotMinus;
        next->fBoundary = SLBnd::kProhibited;
        DropToken(t);
        push_front(list);
        return;
      }
      return PunctReading(t, SLBndEng::kDecl, SLPhonEng::kPeriod);
    case '?':
      return PunctReading(t, SLBndEng::kQuest, SLPhonEng::kQuest);
    case '!':
      // a != b: not equal, no exclamation.
      if (fPronouncer && ReadSignPair(*this, t, '=', GenerateSymbol("NOT EQUAL TO", kSLSymbolAnyPOS, 0, 0))) return;
      return PunctReading(t, SLBndEng::kEmph, SLPhonEng::kExclam);
    default:
      SLPostLexerImpl::HandlePunct(t);
  }
}

// ---------------------------------------------------------------------------
// Currency ranges: $1.5 to $2.5 million

bool SLPostLexerEng::StartsCurrencyRange(const SLSymbol* currency, SLToken*) {
  SLToken* to = Peek(0);
  if (!to || to->fType != SLToken::kAlpha || Transcribe(to, kFoldUpper) != "TO") return false;
  SLToken* sign = Peek(1);
  SLToken* amount = Peek(2);
  if (!sign || !amount || FindUnit(sign, 0, (unsigned long)sign->TextLength(), kSLKeyCurrency) != currency) return false;
  return AmountHasMagnitude(2);
}

// ---------------------------------------------------------------------------
// Predictions about the token after a finished word

void SLPostLexerEng::PredictAltNum(SLToken* word, SLToken* number) {
  if (number->fType == SLToken::kNumeric && word->HasTag(SLTagEng::kForceAltNum)) {
    if (HasFlag(number, SLToken::kHasUnits)) {
      number->SetType(SLToken::kLTRL);
    } else if (number->TextLength() >= 3) {
      number->fFlags |= SLToken::kWantAltPron;
      if (number->fBoundary == 0) number->fBoundary = SLBnd::kProhibited;
    }
    return;
  }
  if (word->HasTag(SLTagEng::kNumericRange) || (IsWeekdayName(word) && IsHourRange(number)))
    number->fFlags |= SLToken::kNumericRange;  // Saturday 10-2: the opening hours
}

// A weekday written out (Saturday): the name its first three letters stand for.
bool SLPostLexerEng::IsWeekdayName(SLToken* word) {
  constexpr unsigned long kWeekdayKeyLength = 3;
  if (word->fType != SLToken::kAlpha || word->TextLength() <= (long)kWeekdayKeyLength || word->fInitialCaps == 0)
    return false;
  const SLSymbol* day = FindUnit(word, 0, kWeekdayKeyLength, kSLKeyWeekday);
  return day && day->fText && Transcribe(word, kFoldUpper) == day->fText;
}

void SLPostLexerEng::PredictSingleLetter(SLToken* word, SLToken* letter) {
  if (word->HasTag(SLTagEng::kForceSingleLetter)) letter->SetType(SLToken::kLTRL);
}

// ---------------------------------------------------------------------------
// Readings of words given in phonetic notation

namespace {

bool IsVowelCode(unsigned char code) {
  return code < SLPhonEng::kCount && (SLPhonEng::sFlags[code] & SLPhonEng::kSyllabic) != 0;
}

unsigned char Stressed(unsigned char vowel) {
  return vowel == SLPhonEng::kAX || vowel == SLPhonEng::kIX ? (unsigned char)SLPhonEng::kAH : vowel;
}

}  // namespace

SLHomograph* SLPostLexerEng::CreateIPAHomograph(const unsigned char* codes, unsigned long count) {
  SLHomograph* reading = NewHomograph();
  reading->fPOS = SLPOSEng::kNounMask | SLPOSEng::kVerbMask;
  std::vector<unsigned char>& out = reading->fPhonemes;
  out.push_back(SLPhonEng::kWord);
  // A stress mark waits for the vowel it belongs to.
  unsigned char pending = 0;
  bool primary = false;
  long firstUnstressed = -1;
  for (unsigned long i = 0; codes && i < count; ++i) {
    const unsigned char code = codes[i];
    if (code == SLPhonEng::kStress1 || code == SLPhonEng::kStress2) {
      pending = code;
      if (code == SLPhonEng::kStress1) primary = true;
      continue;
    }
    if (IsVowelCode(code)) {
      if (pending) {
        out.push_back(pending);
        out.push_back(Stressed(code));
        pending = 0;
        continue;
      }
      if (firstUnstressed < 0) firstUnstressed = (long)out.size();
    }
    out.push_back(code);
  }
  if (!primary && firstUnstressed >= 0) {
    out[(size_t)firstUnstressed] = Stressed(out[(size_t)firstUnstressed]);
    out.insert(out.begin() + firstUnstressed, (unsigned char)SLPhonEng::kStress1);
  }
  return reading;
}

// ---------------------------------------------------------------------------
// Characters nothing else reads: spoken by their Unicode names

void SLPostLexerEng::HandleUnknownChar(SLToken* t, SLTokenList& list) {
  t->SetType(SLToken::kAlpha);
  if (HandleTokenInDictionary(t)) return;
  if (!NameCharacter(t, list)) DropToken(t);
}

namespace {

// A name made from the code point (CJK UNIFIED IDEOGRAPH-4E2D) ends in that
// code in hexadecimal, which tells a listener nothing: it is left out.
std::string WithoutCodePoint(std::string name) {
  constexpr size_t kShortestCode = 4, kLongestCode = 6;
  const size_t dash = name.rfind('-');
  if (dash == std::string::npos) return name;
  const std::string code = name.substr(dash + 1);
  const auto hex = [](char c) { return std::isdigit((unsigned char)c) || (c >= 'A' && c <= 'F'); };
  const auto digit = [](char c) { return std::isdigit((unsigned char)c) != 0; };
  if (code.size() >= kShortestCode && code.size() <= kLongestCode && std::all_of(code.begin(), code.end(), hex) &&
      std::any_of(code.begin(), code.end(), digit))
    name.erase(dash);
  return name;
}

// A word of a name without a vowel (CJK) is an abbreviation: its letters
// are spelled one by one.
std::string SpellVowellessWords(const std::string& name) {
  std::string out;
  size_t start = 0;
  while (start <= name.size()) {
    const size_t end = std::min(name.find(' ', start), name.size());
    const std::string word = name.substr(start, end - start);
    const bool spell = word.size() >= 2 && word.find_first_of("AEIOUY") == std::string::npos &&
                       std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (!out.empty()) out += ' ';
    for (size_t i = 0; i < word.size(); ++i) {
      if (i > 0 && spell) out += ' ';
      out += word[i];
    }
    start = end + 1;
  }
  return out;
}

}  // namespace

bool SLPostLexerEng::NameCharacter(SLToken* t, SLTokenList& list) {
  const long n = t->TextLength();
  UChar32 cp = n > 0 ? t->Char(0) : 0;
  if (n >= 2 && cp >= 0xD800 && cp < 0xDC00 && t->Char(1) >= 0xDC00 && t->Char(1) < 0xE000)
    cp = 0x10000 + ((cp - 0xD800) << 10) + (t->Char(1) - 0xDC00);
  if (cp < 128 || !u_isgraph(cp) || (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFFFC || cp == 0xFFFD ||
      !fPronouncer)
    return false;
  char name[128];
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = u_charName(cp, U_CHAR_NAME_ALIAS, name, sizeof name, &status);
  if (U_FAILURE(status) || length <= 0) {
    status = U_ZERO_ERROR;
    length = u_charName(cp, U_EXTENDED_CHAR_NAME, name, sizeof name, &status);
  }
  // A code-point label such as <unassigned-50000> is no name.
  if (U_FAILURE(status) || length <= 0 || length >= (int32_t)sizeof name || name[0] == '<') return false;
  const std::string text = std::string("( ") + SpellVowellessWords(WithoutCodePoint(std::string(name, (size_t)length))) + " )";
  const size_t before = list.size();
  fPronouncer->AppendSymbol(GenerateSymbol(text, SLPOSEng::kNounMask, SLTag::kNotName, 0), list, t->fLocation,
                            t->fLength);
  if (list.size() == before) return false;
  DropToken(t);
  return true;
}

// ---------------------------------------------------------------------------
// Elapsed times: 2h 30min

const SLPostLexerEng::ElapsedRow SLPostLexerEng::sElapsedSym[16] = {
    {"Y", 0}, {"YR", 0}, {"M", 1}, {"MO", 1}, {"W", 2}, {"WK", 2}, {"D", 3},  {"DY", 3},
    {"H", 4}, {"HR", 4}, {"M", 5}, {"MIN", 5}, {"MN", 5}, {"S", 6}, {"SEC", 6}, {"", 0}};
const char* const SLPostLexerEng::sElapsedNameSingular[7] = {"YEAR", "MONTH", "WEEK", "DAY",
                                                             "HOUR", "MINUTE", "SECOND"};
const char* const SLPostLexerEng::sElapsedNamePlural[7] = {"YEARS", "MONTHS", "WEEKS", "DAYS",
                                                           "HOURS", "MINUTES", "SECONDS"};

bool SLPostLexerEng::FindElapsed(const std::string& text, unsigned long* row) {
  std::string s = text;
  if (s.size() >= 2 && s.back() == 'S') s.pop_back();
  for (unsigned long i = *row; i < 15; ++i) {
    if (s == sElapsedSym[i].fAbbreviation) {
      *row = i;
      return true;
    }
  }
  return false;
}

bool SLPostLexerEng::ElapsedSequence(unsigned long a, unsigned long b) {
  if (a >= 15 || b >= 15) return false;
  if (sElapsedSym[b].fUnit == sElapsedSym[a].fUnit + 1) return true;
  if (a < 2 && (b == 4 || b == 5)) return true;
  return (a == 2 || a == 3) && (b == 6 || b == 7);
}

void SLPostLexerEng::ElapsedSymbol(const std::string& text, unsigned long row, bool plural, SLSymbol* out) {
  const unsigned unit = sElapsedSym[row < 15 ? row : 0].fUnit;
  const bool many = plural || (text.size() >= 2 && text.back() == 'S');
  out->fText = many ? sElapsedNamePlural[unit] : sElapsedNameSingular[unit];
  out->fPOS = SLPOSEng::kNounMask;
  out->fTag1 = SLTag::kNotName;
  out->fTag2 = 0;
}

// ---------------------------------------------------------------------------
// Does a period after an abbreviation end the sentence?

bool SLPostLexerEng::PeriodIsEndOfSentence(const std::string& text, SLToken* t, SLToken* a, SLToken* n) {
  if (text == "NO.") {
    // No. 5B, No. 12-34: a code that starts with a digit is numbered too.
    if (n && (n->fType == SLToken::kAlphaNum || (n->fType == SLToken::kNumeric && HasFlag(n, SLToken::kHasUnits))) &&
        SLChar::IsDigit(First(n)))
      return false;
    if (n && n->fType == SLToken::kNumeric && !HasFlag(n, SLToken::kHasUnits) && fDissecter) {
      SLDissecter::NumInfo info;
      fDissecter->DissectNumber(n, ObRangeMake(0, n->TextLength()), &info);
      if (info.fIntegerPart.length > 0 && info.fIntegerPart.length == n->TextLength() &&
          info.fFractionPart.length == 0 && info.fExponentPart.length == 0)
        return false;  // No. 5: the period belongs to the abbreviation
    }
    a->fFlags &= ~SLToken::kHasLookup;
    return true;
  }
  bool title = false;
  if (a->HasTag(SLTagEng::kTitular)) {
    if (t->fInitialCaps == 1) {
      title = true;
    } else {
      SLWordTagSet notTitular;
      notTitular.push_back(SLTagEng::kNotTitular);
      if (!a->HasTag(SLTagEng::kNotTitular) || !a->SelectHomographs(0xFFFFFFFFu, notTitular))
        a->fFlags &= ~SLToken::kHasLookup;
    }
  }
  if (!n) return true;
  if (n->fType != SLToken::kAlpha || (n->TextLength() > 0 && SLChar::IsLetter(n->Char(0)) &&
                                      SLChar::IsLower(n->Char(0))))
    return false;
  if (title || text == "VS.") return false;
  // A fixed expression of the two (Ft. Worth) keeps the period with the
  // abbreviation; otherwise the capitalised word starts a new sentence.
  if (!fTuples) return true;
  const std::string next = Transcribe(n, kFoldUpper);
  // A word holding a NUL cannot be asked for whole, so it is no expression.
  if (text.find('\0') != std::string::npos || next.find('\0') != std::string::npos) return true;
  return !fTuples->HasTuple(text.c_str(), next.c_str(), nullptr);
}

bool SLPostLexerEng::EmphasizeAgglomeratedWord(SLToken* part) {
  return SLPostLexerImpl::EmphasizeAgglomeratedWord(part) &&
         part->HasPOS(SLPOSEng::kNounMask | SLPOSEng::kVerbMask | SLPOSEng::kAdjMask);
}

// ---------------------------------------------------------------------------
// Addresses: 123 N. Main St.

bool SLPostLexerEng::IsCompassDirection(SLToken* t) {
  const long n = t->TextLength();
  auto is = [](unsigned short c, const char* set) { return c < 128 && c && std::strchr(set, (char)c); };
  if (n == 1) return is(t->Char(0), "NSWE");
  if (n == 2) return is(t->Char(0), "NS") && is(t->Char(1), "EW");
  if (n == 3) return is(t->Char(0), "NSWE") && is(t->Char(1), "NS") && is(t->Char(2), "EW");
  return false;
}

// A word with a capital that is no function word (Elm, Main, the words of
// 5th); "the Dr." and "to St." name no place.
bool SLPostLexerEng::CouldNameAPlace(SLToken* t) {
  const unsigned int functionWords = SLPOSEng::kDetMask | SLPOSEng::kPrepMask | SLPOSEng::kPronMask |
                                     SLPOSEng::kConjMask | SLPOSEng::kCConjMask | SLPOSEng::kInterrMask |
                                     SLPOSEng::kSubjPronMask | SLPOSEng::kObjPronMask | SLPOSEng::kVauxMask |
                                     SLPOSEng::kVbeMask;
  if (t->fType != SLToken::kAlpha || t->TextLength() == 0 || !SLChar::IsLetter(t->Char(0)) ||
      SLChar::IsLower(t->Char(0)))
    return false;
  return !t->HasPOS(functionWords);
}

namespace {

// Words after which a number glued to "s" counts seconds (wait 5s, took 3s,
// every 10s).
constexpr const char* kDurationWords[] = {"WAIT", "WAITED", "WAITING", "TOOK", "TAKES", "AFTER", "EVERY", "WITHIN"};
constexpr long kLongestDurationWord = 7;
// Words after which it counts seconds only when it is no round ten (in his
// 20s, in 10s) and no plural of a list follows (in 2s and 3s): retry in 5s.
constexpr const char* kWeakDurationWords[] = {"IN", "FOR"};
// The words that join such a list.
constexpr const char* kListJoiners[] = {"AND", "OR"};

// The word's letters, any case, against a word in capitals.
bool SpellsWord(const SLToken* t, const char* word) {
  long i = 0;
  for (; word[i] != 0; ++i)
    if (i >= t->TextLength() || SLChar::ToUpper(t->Char(i)) != (unsigned short)word[i]) return false;
  return i == t->TextLength();
}

template <size_t N>
bool SpellsOneOf(const SLToken* t, const char* const (&words)[N]) {
  for (const char* word : words)
    if (SpellsWord(t, word)) return true;
  return false;
}

// 5s but not 20s: the digit before the letters is no zero.
bool EndsInNonZeroDigit(const SLToken* number) {
  long i = 0;
  while (i < number->TextLength() && SLChar::IsDigit(number->Char(i))) ++i;
  return i > 0 && number->Char(i - 1) != '0';
}

}  // namespace

bool SLPostLexerEng::CuesDuration(SLToken* t) {
  if (t->fType != SLToken::kAlpha || t->TextLength() < 2 || t->TextLength() > kLongestDurationWord) return false;
  if (SpellsOneOf(t, kDurationWords)) return true;
  if (!SpellsOneOf(t, kWeakDurationWords)) return false;
  SLToken* number = Peek(0);
  if (!number || !EndsInNonZeroDigit(number)) return false;
  SLToken* joiner = Peek(1);
  SLToken* plural = joiner ? Peek(2) : nullptr;
  return !(joiner && joiner->fType == SLToken::kAlpha && SpellsOneOf(joiner, kListJoiners) && plural &&
           plural->fType == SLToken::kNumeric && (plural->fFlags & SLToken::kHasUnits));
}

namespace {

// Words of having gone a distance, after which a number glued to "m" is
// metres (he ran 100m). Not the imperatives: "run 5m" in a plan of
// exercise is as often minutes.
constexpr const char* kLengthWords[] = {"RAN", "SWAM", "JUMPED", "THREW", "SPRINTED", "CLIMBED", "DIVED"};
constexpr long kLongestLengthWord = 8;

}  // namespace

bool SLPostLexerEng::CuesLength(SLToken* t) {
  return t->fType == SLToken::kAlpha && t->TextLength() >= 3 && t->TextLength() <= kLongestLengthWord &&
         SpellsOneOf(t, kLengthWords);
}

namespace {

// Words after which a month and a day with a slash are a date (due 9/11,
// until 10/3). "Since" is none: since 9/11 names the day as a number.
constexpr const char* kDateWords[] = {"ON", "DUE", "BY", "UNTIL", "TILL", "THROUGH", "DATED", "EXPIRES", "BEFORE"};
constexpr long kLongestDateWord = 7;

}  // namespace

bool SLPostLexerEng::CuesDate(SLToken* t) {
  return t->fType == SLToken::kAlpha && t->TextLength() >= 2 && t->TextLength() <= kLongestDateWord &&
         SpellsOneOf(t, kDateWords);
}

bool SLPostLexerEng::IsHouseNumber(SLToken*) {
  bool sawCompass = false;
  for (unsigned long i = 0; i <= 6; ++i) {
    SLToken* w = Peek(i);
    if (!w) return false;
    if (w->fType == SLToken::kNumeric) continue;
    if (w->fType != SLToken::kAlpha) return false;
    SLToken* after = Peek(i + 1);
    const bool period = after && !HasFlag(w, SLToken::kWhiteSpaceAfter) && after->fType == SLToken::kPunct &&
                        after->TextLength() > 0 && after->Char(0) == '.';
    Classify(w);
    const bool capitals = HasFlag(w, SLToken::kAllCaps) && !HasFlag(w, SLToken::kCamelCase);
    if (capitals && IsCompassDirection(w)) {
      sawCompass = true;
      if (period) ++i;
      continue;
    }
    if (w->fInitialCaps != 1) return false;
    std::string key = Transcribe(w, kFoldUpper);
    if (period) key += '.';
    std::unique_ptr<SLToken> probe = Probe(key);
    if (probe && probe->HasTag(SLTagEng::kStreetAddress)) {
      if (!sawCompass) return true;
      // Speak the direction before the street name in full.
      SLTokenList list(TokenPool());
      unsigned long taken = 0;
      while (taken < i) {
        SLToken* x = Take(0);
        ++taken;
        if (!x) break;
        Classify(x);
        const bool compass = x->fType == SLToken::kAlpha && HasFlag(x, SLToken::kAllCaps) && IsCompassDirection(x);
        const SLSymbol* name = compass ? FindUnit(x, 0, (unsigned long)x->TextLength(), kSLKeyCompass) : nullptr;
        if (!name || !fPronouncer) {
          list.push_back(x);
          continue;
        }
        SLToken* dot = Peek(0);
        if (taken < i && dot && !HasFlag(x, SLToken::kWhiteSpaceAfter) && dot->fType == SLToken::kPunct &&
            dot->TextLength() > 0 && dot->Char(0) == '.') {
          DropToken(Take(0));
          ++taken;
        }
        fPronouncer->AppendUnit(name, list, false, ObRangeMake(x->fLocation, x->fLength));
        DropToken(x);
      }
      push_front(list);
      return true;
    }
    if (period) ++i;
  }
  return false;
}

void SLPostLexerEng::AppendMorph(SLToken* t, const unsigned short* from, const unsigned short* to) {
  if (from && to && to > from && t->TextLength() > 0 && Upper(*from) == 'E' &&
      Upper(t->Char(t->TextLength() - 1)) == 'E')
    ++from;
  SLPostLexerImpl::AppendMorph(t, from, to);
}
