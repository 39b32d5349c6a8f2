// Symbols: literals spelled character by character, emoji read by their
// names, words given in phonetic notation, and musical keys (C#, B flat).
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "ObBase.h"
#include "SLBnd.h"
#include "SLChar.h"
#include "SLEmph.h"
#include "SLIPAVariants.h"
#include "SLPhonTranslator.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLSymbolRowsEng.h"

using namespace SLTokenTests;

namespace {

// A row of dashes or stars is spelled three times at most. The rest of the
// row leaves the lookahead one token at a time as it comes, so that a run of
// any length holds no more than the three in memory.
void SpellRunThrice(SLPostLexerImpl& pl, SLToken* t) {
  const unsigned short c = t->Char(0);
  auto same = [c](const SLToken* x) {
    return x && (x->fType == SLToken::kPunct || x->fType == SLToken::kLTRL) && x->TextLength() == 1 && x->Char(0) == c;
  };
  if (!same(pl.Peek(0)) || !same(pl.Peek(1)) || !same(pl.Peek(2))) return;
  SLToken* lastKept = pl.Peek(1);
  while (same(pl.Peek(2))) {
    SLToken* extra = pl.Take(2);
    lastKept->fFlags = (lastKept->fFlags & ~SLToken::kWhiteSpaceAfter) | (extra->fFlags & SLToken::kWhiteSpaceAfter);
    pl.DropToken(extra);
  }
}

bool IsSign(const SLToken* t, unsigned short c) {
  return t && t->fType == SLToken::kLTRL && t->TextLength() == 1 && First(t) == c;
}

// <name@example.org>, <name of author>: angle brackets written tight around
// an address or the words of a placeholder on one line only frame them and
// are not read, when nothing is written against them outside. The brackets
// leave; the last word framed keeps the white space after the closing one.
bool DropAngleBrackets(SLPostLexerImpl& pl, SLToken* t) {
  constexpr unsigned long kLongestFramed = 16;  // tokens between the brackets
  SLToken* first = IsSign(t, '<') && !HasFlag(t, SLToken::kWhiteSpaceAfter) ? pl.Peek(0) : nullptr;
  if (!first || first->fLocation != t->fLocation + t->fLength || first->fType == SLToken::kPunct ||
      first->fType == SLToken::kPara || IsSign(first, '>'))
    return false;
  for (unsigned long i = 1; i <= kLongestFramed; ++i) {
    SLToken* close = pl.Peek(i);
    if (!close || close->fType == SLToken::kPara || IsSign(close, '<')) return false;
    if (!IsSign(close, '>')) continue;
    SLToken* last = pl.Peek(i - 1);
    SLToken* after = pl.Peek(i + 1);
    if (HasFlag(last, SLToken::kWhiteSpaceAfter) || close->fLocation != last->fLocation + last->fLength ||
        (!HasFlag(close, SLToken::kWhiteSpaceAfter) && after && after->fType != SLToken::kPunct))
      return false;  // x<y and y>z compares
    last->fFlags |= close->fFlags & SLToken::kWhiteSpaceAfter;
    pl.DropToken(pl.Take(i));
    pl.DropToken(t);
    return true;
  }
  return false;
}

// <!DOCTYPE html>, <!-- a note -->, <?xml version="1.0"?>: a declaration,
// comment or processing instruction of HTML or XML is not read, up to the
// closing bracket within the paragraph.
bool DropMarkupDeclaration(SLPostLexerImpl& pl, SLToken* t) {
  constexpr unsigned long kLongestDeclaration = 64;  // tokens up to the bracket
  SLToken* mark = IsSign(t, '<') && !HasFlag(t, SLToken::kWhiteSpaceAfter) ? pl.Peek(0) : nullptr;
  if (!mark || mark->fType != SLToken::kPunct || (First(mark) != '!' && First(mark) != '?') ||
      mark->fLocation != t->fLocation + t->fLength)
    return false;
  for (unsigned long i = 1; i <= kLongestDeclaration; ++i) {
    SLToken* close = pl.Peek(i);
    if (!close || close->fType == SLToken::kPara) return false;
    if (!IsSign(close, '>')) continue;
    for (unsigned long k = 0; k <= i; ++k) pl.DropToken(pl.Take(0));
    pl.DropToken(t);
    return true;
  }
  return false;
}

constexpr unsigned short kMultiplicationSign = 0x00D7;

// >=, <= and == written as two signs: read as one comparison. False, with
// nothing taken, for a sign alone, and for a row of equals signs (======
// under a heading), which is a row spelled three times at most.
bool ReadComparison(SLPostLexerImpl& pl, SLToken* t, SLTokenList& list) {
  SLToken* equals = pl.Peek(0);
  const unsigned short c = First(t);
  if (!pl.fPronouncer || t->TextLength() != 1 || (c != '>' && c != '<' && c != '=') || HasFlag(t, SLToken::kWhiteSpaceAfter) ||
      !equals || equals->fType != SLToken::kLTRL || equals->TextLength() != 1 || First(equals) != '=' ||
      equals->fLocation != t->fLocation + t->fLength || (IsSign(pl.Peek(1), '=') && Glued(equals, pl.Peek(1))))
    return false;
  const char* words = c == '>' ? "GREATER THAN OR EQUAL TO" : c == '<' ? "LESS THAN OR EQUAL TO" : "EQUALS";
  pl.fPronouncer->AppendSymbol(pl.GenerateSymbol(words, kSLSymbolAnyPOS, 0, 0), list, t->fLocation,
                               t->fLength + equals->fLength);
  if (!list.empty()) list.back()->fFlags |= equals->fFlags & SLToken::kWhiteSpaceAfter;
  pl.DropToken(pl.Take(0));
  pl.DropToken(t);
  return true;
}

bool IsStar(const SLToken* t) { return IsSign(t, '*'); }

long End(const SLToken* t) { return t->fLocation + t->fLength; }

// The number of stars written tight one after the other from lookahead
// position i on (at most three), the first of them starting at `at`.
unsigned long StarRun(SLPostLexerImpl& pl, unsigned long i, long at) {
  constexpr unsigned long kLongestRun = 3;
  unsigned long run = 0;
  for (SLToken* x = pl.Peek(i); run < kLongestRun && IsStar(x) && x->fLocation == at; x = pl.Peek(i + run)) {
    ++run;
    at = End(x);
    if (HasFlag(x, SLToken::kWhiteSpaceAfter)) break;
  }
  return run;
}

// *this* and **a few words**: stars written tight around words on one line
// mark emphasis in plain text and are not read. t is the first star of the
// opening run; the closing run has as many stars, tight after a word and
// not before one. A star alone, apart, or without its partner is read.
bool DropEmphasisStars(SLPostLexerImpl& pl, SLToken* t) {
  constexpr unsigned long kLongestEmphasis = 12;  // tokens between the runs
  if (!IsStar(t) || HasFlag(t, SLToken::kWhiteSpaceAfter)) return false;
  const unsigned long run = 1 + StarRun(pl, 0, End(t));
  SLToken* word = pl.Peek(run - 1);
  const SLToken* lastOpening = run > 1 ? pl.Peek(run - 2) : t;
  if (!word || IsStar(word) || HasFlag(lastOpening, SLToken::kWhiteSpaceAfter) || word->fLocation != End(lastOpening) ||
      (word->fType != SLToken::kAlpha && word->fType != SLToken::kAlphaNum && word->fType != SLToken::kNumeric))
    return false;
  for (unsigned long i = run; i < run - 1 + kLongestEmphasis; ++i) {
    SLToken* c = pl.Peek(i);
    if (!c || c->fType == SLToken::kPara) return false;
    if (!IsStar(c)) continue;
    SLToken* before = pl.Peek(i - 1);
    if (End(before) != c->fLocation || StarRun(pl, i, c->fLocation) != run) return false;
    SLToken* last = pl.Peek(i + run - 1);
    SLToken* after = pl.Peek(i + run);
    if (!HasFlag(last, SLToken::kWhiteSpaceAfter) && after && after->fType != SLToken::kPunct) return false;
    before->fFlags |= last->fFlags & SLToken::kWhiteSpaceAfter;
    for (unsigned long k = 0; k < run; ++k) pl.DropToken(pl.Take(i));
    for (unsigned long k = 1; k < run; ++k) pl.DropToken(pl.Take(0));
    pl.DropToken(t);
    return true;
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Literals: spelled character by character

void SLPostLexerImpl::HandleLiteral(SLToken* t, bool dotted, SLTokenList& list) {
  if (DropMarkupDeclaration(*this, t) || DropAngleBrackets(*this, t) || DropEmphasisStars(*this, t) || ReadComparison(*this, t, list)) return;
  SLToken* operand = Peek(0);
  if (fPronouncer && First(t) == kMultiplicationSign && t->TextLength() == 1 && operand &&
      operand->fType == SLToken::kNumeric) {
    // 30 cm × 20 cm: the sign after a measure, before the next one, reads
    // BY (between two plain numbers it has been read TIMES already).
    fPronouncer->AppendSymbol(fPronouncer->SymbolByKey(kRowBy), list, t->fLocation, t->fLength);
    DropToken(t);
    return;
  }
  unsigned long flags = 0;
  if (dotted) flags |= SLPronouncer::kSpellPairs;
  if (HasFlag(t, SLToken::kWantAltPron)) flags |= SLPronouncer::kSpellAmpersandN;
  long last = t->TextLength() - 1;
  if (dotted && last > 0 && t->Char(last) == '.') --last;
  if (last >= 0 && SLChar::ToUpper(t->Char(last)) == 'S' && HasApostrophe(t)) DropToken(Take(0));

  if (t->TextLength() == 1) SpellRunThrice(*this, t);
  // #487963: a long number after a number sign names something (a bug, an
  // order) and is read digit by digit.
  SLToken* number = Peek(0);
  if (t->TextLength() == 1 && t->Char(0) == '#' && number && number->fType == SLToken::kNumeric &&
      number->fLocation == t->fLocation + t->fLength && number->TextLength() >= 5 &&
      !HasFlag(number, SLToken::kHasUnits))
    number->fFlags |= SLToken::kWantAltPron;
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
    // A literal whose text is longer than the source it stands for (A.M.
    // read out of "8:30A") keeps its letters inside that source.
    for (auto it = std::next(list.begin(), (long)before); it != list.end(); ++it) {
      SLToken* letter = *it;
      if (letter->fLocation > end) letter->fLocation = end, letter->fLength = 0;
      if (letter->fLocation + letter->fLength > end) letter->fLength = end - letter->fLocation;
    }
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
  // 1.5%/month: a rate per unit after the percent sign reads PER.
  if (First(t) == '%' && t->TextLength() == 1 && !HasFlag(t, SLToken::kWhiteSpaceAfter)) AppendPerUnit(list);
  DropToken(t);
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

constexpr unsigned short kZeroWidthJoiner = 0x200D;

bool IsRegionalIndicator(const SLToken* t, long i) {
  return t->Char(i) == 0xD83C && t->Char(i + 1) >= 0xDDE6 && t->Char(i + 1) <= 0xDDFF;
}

// Where a sequence that has no name of its own comes apart: after the first
// emoji joined by a zero-width joiner (the joiner itself says nothing), or
// between two regional indicators that name no flag. 0 when it is one piece.
long EmojiSplit(const SLToken* t) {
  const long n = t->TextLength();
  for (long i = 1; i + 1 < n; ++i)
    if (t->Char(i) == kZeroWidthJoiner) return i;
  if (n == 4 && IsRegionalIndicator(t, 0) && IsRegionalIndicator(t, 2)) return 2;
  return 0;
}

}  // namespace

void SLPostLexerImpl::HandleEmoji(SLToken* t, SLTokenList& list) {
  const std::string key = EmojiKey(t);
  const SLSymbol* symbol = fPronouncer && !key.empty() ? fPronouncer->Symbol(key.c_str()) : nullptr;
  if (symbol) {
    fPronouncer->AppendSymbol(symbol, list, t->fLocation, t->fLength);
    DropToken(t);
    return;
  }
  // A sequence newer than the table (a person with a laptop, a flag
  // with a rainbow) is read piece by piece rather than by its first
  // character alone; each piece is handled again.
  if (const long split = EmojiSplit(t)) {
    const bool joined = t->Char(split) == kZeroWidthJoiner;
    SLToken* rest = NewToken(SLToken::kEmoji, t->fFlags);
    const long from = joined ? split + 1 : split;
    rest->TransferTokenRange(t, ObRangeMake(from, t->TextLength() - from));
    if (joined) t->RemoveRange(ObRangeMake(split, 1));
    t->fFlags &= ~SLToken::kWhiteSpaceAfter;
    list.push_back(t);
    list.push_back(rest);
    return;
  }
  HandleUnknownChar(t, list);
}

// ---------------------------------------------------------------------------
// Words in phonetic notation

namespace {

// One word in phonetic notation gets its reading; false when the language
// has no translator for the notation.
bool ReadPhoneticWord(SLPostLexerImpl& pl, SLToken* t) {
  SLPhonTranslator* translator = HasFlag(t, SLToken::kWantAltPron) ? pl.fOxAmTranslator : pl.fIPATranslator;
  const long n = t->TextLength();
  if (!translator || n < 2) return false;
  // IPA is written in many ways: the variants the rules know under another
  // letter are folded first. The respelling's marks mean other things.
  std::string source = pl.Transcribe(t, SLPostLexerImpl::kFoldNone, 1, (unsigned long)(n - 1));
  if (translator == pl.fIPATranslator) source = SLIPAVariants::Fold(source);
  std::vector<unsigned char> codes(2 * source.size());
  codes.resize(translator->Map(source.size(), source.data(), codes.size(), codes.data()));
  SLHomograph* reading = pl.CreateIPAHomograph(codes.data(), codes.size());
  if (!reading) return false;
  t->fHomograph.push_back(reading);
  t->fFlags |= SLToken::kHasLookup;
  // The word's range leaves out its delimiters.
  t->fLocation += 1;
  t->fLength = t->fLength >= 2 ? t->fLength - 2 : 0;
  return true;
}

}  // namespace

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
      SLToken* rest = NewToken(SLToken::kIPA, t->fFlags);
      rest->SetTokenRange(t, ObRangeMake(next - 1, n - (next - 1)));
      rest->fText[0] = t->Char(0);
      rest->TextChanged();
      SLToken* pause = nullptr;
      if (comma) {
        for (long i = first; i < next; ++i) {
          if (t->Char(i) != ',') continue;
          pause = NewToken(SLToken::kPunct, SLToken::kWhiteSpaceAfter);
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
  if (ReadPhoneticWord(*this, t)) list.push_back(t);
  else DropToken(t);
}

// ---------------------------------------------------------------------------
// Musical keys: C#, B flat

void SLPostLexerImpl::HandleMusicalKey(SLToken* t, SLTokenList& list) {
  if (t->TextLength() < 2) return KeepLiteral(t, list);
  unsigned short accidental = t->Char(1);
  if (accidental == '#') accidental = 0x266F;
  SLToken* u = NewToken(SLToken::kUnknown, t->fFlags);
  u->SetText(&accidental, 1);
  u->fLocation = t->fLocation + 1;
  u->fLength = 1;
  u->fBoundary = SLBnd::kProhibited;
  const unsigned short letter = t->Char(0);
  t->SetType(SLToken::kLTRL);
  t->SetText(&letter, 1);
  t->fLength = 1;
  t->fFlags &= ~SLToken::kWhiteSpaceAfter;
  t->fEmphasis = SLEmph::kMinus;
  list.push_back(t);
  list.push_back(u);
}
