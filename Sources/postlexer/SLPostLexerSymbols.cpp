// Everything that is not a word or a number: punctuation, quotation marks
// and brackets, paragraphs, URLs, literals, quoted characters, emoji, IPA
// words and characters read by their names.
#include <mutex>

#include "ObBase.h"
#include "SLChar.h"
#include "SLDissecter.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"

using namespace SLTokenTests;

namespace {

bool IsOpeningBracket(unsigned short c) { return c == '(' || c == '[' || c == '{'; }
bool IsClosingBracket(unsigned short c) { return c == ')' || c == ']' || c == '}'; }

SLToken* InsertToken(unsigned short mark, unsigned flags, long location, long length) {
  SLToken* t = new SLToken(SLToken::kInsert, flags | SLToken::kHasLookup);
  t->SetText(&mark, 1);
  t->fLocation = location;
  t->fLength = length;
  return t;
}

struct MatchingPair {
  unsigned short fOpen;
  unsigned short fClose[3];
};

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

// ---------------------------------------------------------------------------
// Quotation marks and brackets

bool SLPostLexerImpl::IsCopyright(SLToken* t, SLTokenList& list) {
  SLToken* c = Peek(0);
  SLToken* close = c ? Peek(1) : nullptr;
  SLToken* year = close ? Peek(2) : nullptr;
  if (!c || !close || !year || c->TextLength() != 1 || SLChar::ToUpper(c->Char(0)) != 'C' ||
      HasFlag(c, SLToken::kWhiteSpaceAfter) || First(close) != ')' || close->TextLength() != 1)
    return false;
  bool ok = false;
  if (year->fType == SLToken::kNumeric && year->TextLength() == 4 && !HasFlag(year, SLToken::kHasUnits)) ok = true;
  if (year->fType == SLToken::kAlpha) {
    if (HasFlag(year, SLToken::kRomanNumeral) && !HasFlag(year, SLToken::kHasUnits) &&
        SLChar::ToUpper(First(year)) == 'M')
      ok = true;
    if (Transcribe(year, kFoldUpper) == "COPYRIGHT") ok = true;
  }
  if (!ok) return false;
  SLToken* letter = Take(0);
  SLToken* paren = Take(0);
  t->fFlags = (t->fFlags & ~SLToken::kWhiteSpaceAfter) | (paren->fFlags & SLToken::kWhiteSpaceAfter);
  delete letter;
  delete paren;
  t->SetType(SLToken::kLTRL);
  t->fFlags &= ~(SLToken::kStart | SLToken::kEnd);
  const unsigned short sign = 0x00A9;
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
        delete t;
        return;
      }
    } else if (n->fType == SLToken::kGeoLoc && HasFlag(n, SLToken::kWantAltPron) &&
               !HasFlag(n, SLToken::kHasApostrophes) && fDissecter) {
      SLDissecter::GeoLocInfo geo;
      fDissecter->DissectGeoLoc(n, &geo);
      const long at = geo.fSecondsSymbol.location;
      if (geo.fSeconds.length == 2 && at >= 0 && at < n->TextLength() && PeekMatchingQuote(n->Char(at))) {
        delete t;  // the apostrophe belongs to the measure that closes the quote
        return;
      }
    }
  }
  SLTokenList closed;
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
    if (t->fType == SLToken::kQuote) SplitClosingPrime(t, mark);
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

// An opening quote looks for its partner; a measure written with a prime
// that stands where the partner should be (5' or 5" before the closing
// mark) gives up its last character as the closing quote.
void SLPostLexerImpl::SplitClosingPrime(SLToken* t, unsigned short mark) {
  for (unsigned long i = 0; i < 100; ++i) {
    SLToken* x = Peek(i);
    if (!x) return;
    if (x->fType == SLToken::kQuote && MatchingParenQuote(mark, First(x))) return;
    if (x->fType != SLToken::kGeoLoc || !HasFlag(x, SLToken::kWantAltPron)) continue;
    const long n = x->TextLength();
    if (n < 2 || x->Char(n - 1) == x->Char(n - 2) || !MatchingParenQuote(mark, x->Char(n - 1))) continue;
    if (HasFlag(t, SLToken::kHasApostrophes) && fDissecter) {
      SLDissecter::GeoLocInfo geo;
      fDissecter->DissectGeoLoc(x, &geo);
      if (geo.fSeconds.length > 0) continue;
    }
    SLToken* quote = new SLToken(SLToken::kQuote, x->fFlags & SLToken::kWhiteSpaceAfter);
    quote->SetTokenRange(x, ObRangeMake(n - 1, 1));
    x->RemoveRange(ObRangeMake(n - 1, 1));
    x->fType = SLToken::kNumeric;
    x->fFlags = 0;
    x->fClassified = 0;
    insert(i + 1, quote);
    return;
  }
}

// ---------------------------------------------------------------------------
// Paragraphs

void SLPostLexerImpl::HandleParagraph(SLToken* t, SLTokenList& list) {
  SLToken* n = Peek(0);
  if (n && n->fType == SLToken::kPunct && First(n) == '\t') delete Take(0);
  if (!HasFlag(t, SLToken::kWantAltPron)) {
    fTabSeen = false;
    fOpenMarks.clear();
    t->fFlags |= SLToken::kHasLookup;
    list.push_back(t);
    return;
  }
  if (!fTabSeen) {
    delete t;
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
  delete t;
}

// ---------------------------------------------------------------------------
// Punctuation (the language-neutral reading: spelled)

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

void SLPostLexerImpl::HandlePunct(SLToken* t) {
  SLToken* n = Peek(0);
  if (n && n->fType == SLToken::kNumeric && HasFlag(t, SLToken::kCurrencySymbol)) {
    if (const SLSymbol* currency = FindUnit(t, 0, (unsigned long)t->TextLength(), '$')) {
      HandleCurrency(currency, t);
      return;
    }
  }
  if (n && n->fType == SLToken::kAlphaNum && HasFlag(t, SLToken::kCurrencySymbol) &&
      !HasFlag(t, SLToken::kWhiteSpaceAfter) && FindUnit(t, 0, (unsigned long)t->TextLength(), '$')) {
    if (const long dash = AmountRangeDash(n)) {
      // $5-10: FIVE TO TEN DOLLARS, the currency said after the second
      // amount.
      SLToken* amounts = Take(0);
      SLToken* from = new SLToken(SLToken::kNumeric, 0);
      from->SetTokenRange(amounts, ObRangeMake(0, dash));
      SLToken* to = new SLToken(SLToken::kRange, 0);
      to->SetTokenRange(amounts, ObRangeMake(dash, 1));
      SLToken* upper = new SLToken(SLToken::kNumeric, amounts->fFlags & SLToken::kWhiteSpaceAfter);
      upper->SetTokenRange(amounts, ObRangeMake(dash + 1, amounts->TextLength() - dash - 1));
      delete amounts;
      PushFront(upper);
      PushFront(t);
      PushFront(to);
      PushFront(from);
      return;
    }
  }
  if (First(t) == '-') {
    delete t;
    return;
  }
  t->SetType(SLToken::kLTRL);
  PushFront(t);
}

// ---------------------------------------------------------------------------
// URLs and technical terms

bool SLPostLexerImpl::HandleURLInSymbols(SLToken* t, SLTokenList& list) {
  if (!fPronouncer) return false;
  const std::string key = "//" + Transcribe(t, kFoldUpper);
  const SLSymbol* symbol = fPronouncer->Symbol(key.c_str());
  if (!symbol) return false;
  list.push_back(InsertToken('<', SLToken::kStart, t->fLocation, 0));
  fPronouncer->AppendSymbol(symbol, list, t->fLocation, t->fLength);
  list.push_back(InsertToken('>', SLToken::kEnd | (t->fFlags & SLToken::kWhiteSpaceAfter),
                             t->fLocation + t->fLength, 0));
  delete t;
  return true;
}

void SLPostLexerImpl::HandleURL(SLToken* t, SLTokenList& list) {
  if (HasFlag(t, SLToken::kWantAltPron) && t->TextLength() >= 2) {
    t->fText.erase(t->fText.begin());
    t->fText.erase(t->fText.end() - 2);
    t->TextChanged();
    t->fLocation += 1;
    t->fLength = t->fLength >= 2 ? t->fLength - 2 : 0;
    t->fFlags &= ~SLToken::kWantAltPron;
    t->fFlags |= SLToken::kWhiteSpaceAfter;
  }
  if (HandleTokenInDictionary(t) || HandleURLInSymbols(t, list)) return;
  if (!HasFlag(t, SLToken::kWhiteSpaceAfter)) {
    SLToken* n = Peek(0);
    SLToken* nn = n ? Peek(1) : nullptr;
    if (n && n->fType == SLToken::kURL) {
      t->AppendToken(n);
      delete Take(0);
      PushFront(t);
      return;
    }
    if (n && nn && n->fType == SLToken::kPunct && !HasFlag(n, SLToken::kWhiteSpaceAfter) &&
        nn->fType == SLToken::kURL) {
      t->AppendToken(n);
      delete Take(0);
      t->AppendToken(nn);
      delete Take(0);
      PushFront(t);
      return;
    }
  }
  if (!fPronouncer) {
    t->SetType(SLToken::kLTRL);
    PushFront(t);
    return;
  }
  const bool possessive = HasPossessive(t);
  SLTokenList read;
  fPronouncer->PronounceURL(t, read);
  if (possessive) {
    for (auto it = read.rbegin(); it != read.rend(); ++it) {
      if ((*it)->fType != SLToken::kInsert) {
        HandlePossessive(*it);
        break;
      }
    }
  }
  for (SLToken* x : read) list.push_back(x);
  if (read.fBoundary) list.fBoundary = read.fBoundary;
  delete t;
}

// ---------------------------------------------------------------------------
// Literals: spelled character by character

void SLPostLexerImpl::HandleLiteral(SLToken* t, bool dotted, SLTokenList& list) {
  unsigned long flags = 0;
  if (dotted) flags |= SLPronouncer::kSpellPairs;
  if (HasFlag(t, SLToken::kWantAltPron)) flags |= SLPronouncer::kSpellAmpersandN;
  long last = t->TextLength() - 1;
  if (dotted && last > 0 && t->Char(last) == '.') --last;
  if (last >= 0 && SLChar::ToUpper(t->Char(last)) == 'S' && HasApostrophe(t)) delete Take(0);

  if (t->TextLength() == 1) {
    // A row of dashes or stars is spelled three times at most.
    const unsigned short c = t->Char(0);
    unsigned long same = 0;
    for (;; ++same) {
      SLToken* x = Peek(same);
      if (!x || (x->fType != SLToken::kPunct && x->fType != SLToken::kLTRL) || x->TextLength() != 1 ||
          x->Char(0) != c)
        break;
    }
    if (same + 1 >= 4) {
      SLToken* lastKept = Peek(1);
      for (unsigned long i = 2; i < same; ++i) {
        SLToken* extra = Take(2);
        if (i + 1 == same && lastKept)
          lastKept->fFlags = (lastKept->fFlags & ~SLToken::kWhiteSpaceAfter) |
                             (extra->fFlags & SLToken::kWhiteSpaceAfter);
        delete extra;
      }
    }
  }
  if (!fPronouncer) {
    t->fFlags |= SLToken::kHasLookup;
    list.push_back(t);
    return;
  }
  const size_t before = list.size();
  fPronouncer->PronounceCharByChar(t, list, flags);
  if (list.size() != before) {
    // A literal that took in a period (an initial, an abbreviation read as
    // letters) still covers it: the last letter reaches the literal's end.
    SLToken* lastLetter = list.back();
    const long end = t->fLocation + t->fLength;
    if (lastLetter->fLength > 0 && lastLetter->fLocation >= t->fLocation &&
        lastLetter->fLocation + lastLetter->fLength < end)
      lastLetter->fLength = end - lastLetter->fLocation;
  }
  if (list.size() == before) {
    // Nothing in the symbol table or the dictionaries: one character is
    // read by its name; anything else stays as a silent token rather than
    // being lost from the token stream.
    const long n = t->TextLength();
    const bool pair = n == 2 && t->Char(0) >= 0xD800 && t->Char(0) < 0xDC00 && t->Char(1) >= 0xDC00 &&
                      t->Char(1) < 0xE000;
    if (((n == 1 && t->Char(0) >= 0x80) || pair) && NameCharacter(t, list)) return;
    t->clear();
    t->fFlags |= SLToken::kHasLookup;
    list.push_back(t);
    return;
  }
  delete t;
}

// ---------------------------------------------------------------------------
// Quoted single characters: 'x'

void SLPostLexerImpl::HandleCitChar(SLToken* t, SLTokenList& list) {
  if (t->TextLength() != 3) return KeepLiteral(t, list);
  const unsigned short open = t->Char(0), ch = t->Char(1), close = t->Char(2);
  const bool clean = !PeekMatchingQuote(open) && MatchingParenQuote(open, close);
  SLToken* n = Peek(0);
  if (!clean && n && n->fType == SLToken::kAlpha && !HasFlag(t, SLToken::kWhiteSpaceAfter)) {
    SLToken* quote = new SLToken(SLToken::kQuote, 0);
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
    delete Take(0);
    list.push_back(quote);
    list.push_back(t);
    return;
  }
  SLToken* letter = new SLToken(SLToken::kLTRL, 0);
  letter->SetText(&ch, 1);
  letter->fLocation = t->fLocation + 1;
  letter->fLength = 1;
  SLToken* closing = new SLToken(SLToken::kQuote, (clean ? (unsigned)SLToken::kEnd : 0u) | (t->fFlags & SLToken::kWhiteSpaceAfter));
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
// Emoji

namespace {

bool RegionIsMainlandChina() {
  static std::once_flag once;
  static bool china = false;
  std::call_once(once, [] {
    const char* country = std::getenv("TOLVANE_COUNTRY");
    china = country && std::string(country) == "CN";
  });
  return china;
}

void PushPairOrTwo(std::string& key, unsigned short a, unsigned short b) {
  if (a >= 0xD800 && b < 0xE000) {
    SLChar::PushUTF8(key, a, b);
  } else {
    SLChar::PushUTF8(key, a);
    SLChar::PushUTF8(key, b);
  }
}

std::string EmojiKey(const SLToken* t) {
  const unsigned short* u = t->Text();
  std::string key;
  switch (t->TextLength()) {
    case 1: SLChar::PushUTF8(key, u[0]); break;
    case 2: PushPairOrTwo(key, u[0], u[1]); break;
    case 3:
      if (u[0] >= 0xD800 && u[1] < 0xE000) {
        PushPairOrTwo(key, u[0], u[1]);
        SLChar::PushUTF8(key, u[2]);
      } else {
        SLChar::PushUTF8(key, u[0]);
        SLChar::PushUTF8(key, u[1], u[2]);
      }
      break;
    case 4:
      if (u[0] == 0xD83C && u[1] == 0xDDF9 && u[2] == 0xD83C && u[3] == 0xDDFC && RegionIsMainlandChina()) break;
      SLChar::PushUTF8(key, u[0], u[1]);
      SLChar::PushUTF8(key, u[2], u[3]);
      break;
    case 5:
      SLChar::PushUTF8(key, u[0], u[1]);
      SLChar::PushUTF8(key, u[2]);
      SLChar::PushUTF8(key, u[3], u[4]);
      break;
    case 8:
      SLChar::PushUTF8(key, u[0], u[1]);
      SLChar::PushUTF8(key, u[2]);
      PushPairOrTwo(key, u[3], u[4]);
      SLChar::PushUTF8(key, u[5]);
      SLChar::PushUTF8(key, u[6], u[7]);
      break;
    case 11:
      SLChar::PushUTF8(key, u[0], u[1]);
      SLChar::PushUTF8(key, u[2]);
      PushPairOrTwo(key, u[3], u[4]);
      SLChar::PushUTF8(key, u[5]);
      SLChar::PushUTF8(key, u[6], u[7]);
      SLChar::PushUTF8(key, u[8]);
      SLChar::PushUTF8(key, u[9], u[10]);
      break;
    default: break;
  }
  return key;
}

}  // namespace

void SLPostLexerImpl::HandleEmoji(SLToken* t, SLTokenList& list) {
  const std::string key = EmojiKey(t);
  const SLSymbol* symbol = fPronouncer && !key.empty() ? fPronouncer->Symbol(key.c_str()) : nullptr;
  if (symbol) {
    fPronouncer->AppendSymbol(symbol, list, t->fLocation, t->fLength);
    delete t;
    return;
  }
  HandleUnknownChar(t, list);
}

// ---------------------------------------------------------------------------
// Words in phonetic notation, and characters nothing else reads

void SLPostLexerImpl::HandleIPA(SLToken* t, SLTokenList& list) {
  // Several words between one pair of delimiters: the first word keeps the
  // delimiters, a comma between words becomes a pause, the rest is a new
  // phonetic token handled in its turn.
  const long n = t->TextLength();
  auto separator = [t](long i) { return t->Char(i) == ' ' || t->Char(i) == ','; };
  long first = -1;
  for (long i = 1; i + 1 < n && first < 0; ++i)
    if (separator(i)) first = i;
  if (first > 0) {
    long next = first;
    bool comma = false;
    while (next + 1 < n && separator(next)) comma |= t->Char(next++) == ',';
    if (next + 1 < n) {
      SLToken* rest = new SLToken(SLToken::kIPA, t->fFlags);
      rest->SetTokenRange(t, ObRangeMake(next - 1, n - (next - 1)));
      rest->fText[0] = t->Char(0);
      rest->TextChanged();
      SLToken* pause = nullptr;
      if (comma) {
        for (long i = first; i < next; ++i) {
          if (t->Char(i) != ',') continue;
          pause = new SLToken(SLToken::kPunct, SLToken::kWhiteSpaceAfter);
          pause->SetTokenRange(t, ObRangeMake(i, 1));
          break;
        }
      }
      const unsigned short close = t->Char(n - 1);
      t->RemoveRange(ObRangeMake(first, n - first));
      t->fText.insert(t->fText.end() - 1, close);
      t->TextChanged();
      t->fLength = first + 1;
      t->fFlags &= ~SLToken::kWhiteSpaceAfter;
      list.push_back(t);
      if (pause) list.push_back(pause);
      list.push_back(rest);
      return;
    }
  }
  // Without a phoneme translator the notation cannot be read.
  delete t;
}

bool SLPostLexerImpl::NameCharacter(SLToken*, SLTokenList&) { return false; }

void SLPostLexerImpl::HandleUnknownChar(SLToken* t, SLTokenList&) {
  t->SetType(SLToken::kAlpha);
  if (HandleTokenInDictionary(t)) return;
  delete t;
}
