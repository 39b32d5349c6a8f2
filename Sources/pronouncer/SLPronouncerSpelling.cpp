// Text that is not pronounced as words: single characters, tokens spelled
// character by character, identifiers made of joined words, URLs and e-mail
// addresses.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "SLBnd.h"
#include "SLChar.h"
#include "SLDictLookup.h"
#include "SLPronouncerImpl.h"
#include "SLSymbolRowsEng.h"
#include "SLTag.h"

namespace {

bool IsLowerLetter(unsigned short c) { return SLChar::IsLetter(c) && SLChar::IsLower(c); }
bool IsUpperLetter(unsigned short c) { return SLChar::IsLetter(c) && !SLChar::IsLower(c); }

unsigned DiacriticKind(unsigned short c) {
  return (SLChar::ClassWord(c) & SLChar::kDiacriticKindMask) >> SLChar::kDiacriticKindShift;
}

// The characters of one URL component or spelled key, upper-cased, as UTF-8.
std::string UpperUTF8(const unsigned short* text, long length) {
  std::string out;
  for (long i = 0; i < length; ++i) SLChar::PushUTF8(out, SLChar::ToUpper(text[i]));
  return out;
}

long CharacterCount(std::string const& utf8) {
  long n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

bool IsURLSeparatorOrEnd(unsigned short c) { return c == 0 || std::strchr("!%/:@", (int)c) != nullptr; }

// An operating-system product word that reads as a name and a spelled last letter.
const char* const kProductWordWithLetter = "TOLVOS";

}  // namespace

void SLPronouncerImpl::AppendCharacterSpelling(unsigned short c, SLTokenList& list, long start, long length,
                                               bool lower) {
  bool asLower = lower || IsLowerLetter(c);
  std::string key;
  SLChar::PushUTF8(key, SLChar::ToUpper(c));
  if (SLSymbol const* symbol = Symbol(key.c_str())) {
    AppendSymbol(symbol, list, start, length);
    return;
  }
  SLToken* letter = list.NewToken(SLToken::kAlpha, 0);
  if (LookupWord(letter, key.data(), key.size(), true, list.Pool())) {
    letter->fLocation = start;
    letter->fLength = length;
    letter->fClassified = 1;
    SLWordTagSet spelling;
    spelling.push_back(SLTag::kSpelling);
    letter->SelectHomographsToPool(0x7FFFFFFF, spelling, list.Pool());
    if (IsUpperLetter(c) && !asLower) letter->fFlags |= SLToken::kAllCaps;
    list.push_back(letter);
    return;
  }
  list.DropToken(letter);
  if (DiacriticKind(c) != 0)
    AppendAccentedCharacterSpelling(c, list, start, length);
  else
    AppendUnknownCharacterSpelling(c, list, start, length);
}

void SLPronouncerImpl::AppendAccentedCharacterSpelling(unsigned short c, SLTokenList& list, long start,
                                                       long length) {
  unsigned short base = SLChar::FoldAll(c);
  // A letter that folds to itself has no plainer spelling to fall back on.
  if (base == c) {
    AppendUnknownCharacterSpelling(c, list, start, length);
    return;
  }
  AppendCharacterSpelling(base, list, start, length, IsLowerLetter(c));
  unsigned kind = DiacriticKind(c);
  // The names of the diacritic kinds 1 to 7 run from the umlaut.
  if (kind >= 1 && kind <= 7) AppendRow(kRowUmlaut + (kind - 1), list, 0, 0);
}

void SLPronouncerImpl::PronounceCharByChar(SLToken* token, SLTokenList& list, unsigned long flags) {
  if (!token) return;
  long unit = (flags & kSpellPairs) ? 2 : 1;
  long length = token->TextLength();
  long spelled = (token->fFlags & SLToken::kForcePlural) && length > 0 ? length - 1 : length;
  size_t before = list.size();
  for (long i = 0; i < spelled; ++i) {
    unsigned short c = token->Char(i);
    if (c < 0x20 && !(flags & kSpellControlChars)) continue;
    if (i == unit && (length > 2 * unit || (token->fFlags & SLToken::kNonFinal)) &&
        token->fEmphasis != SLEmph::kNotMinus)
      list.fEmphasis = SLEmph::kNotMinus;
    if ((flags & kSpellAmpersandN) && c == '&') {
      AppendRow(kRowAmpersandN, list, token->fLocation + i, 1);
      continue;
    }
    if ((flags & kSpellPairs) && i % 2 == 1) continue;
    if (unit == 1 && c >= 0xD800 && c <= 0xDBFF && i + 1 < spelled) {
      // A character beyond the 16-bit range (an emoji) is two units; said by
      // its name when the table has one rather than dropped as two halves.
      std::string key;
      SLChar::PushUTF8(key, c, token->Char(i + 1));
      if (SLSymbol const* symbol = Symbol(key.c_str())) {
        AppendSymbol(symbol, list, token->fLocation + i, 2);
        ++i;
        continue;
      }
    }
    AppendCharacterSpelling(c, list, token->fLocation + i, unit, false);
  }
  if (list.size() == before) return;
  auto first = list.begin();
  std::advance(first, (long)before);
  (*first)->fBoundary = token->fBoundary;
  (*first)->fEmphasis = token->fEmphasis;
  for (auto it = std::next(first); it != list.end(); ++it) (*it)->fBoundary = SLBnd::kAgglomerated;
  if (token->fFlags & SLToken::kWhiteSpaceAfter) list.back()->fFlags |= SLToken::kWhiteSpaceAfter;
  if (token->fFlags & SLToken::kForcePlural) MakePlural(list.back());  // CDs: C D'S
}

namespace {

struct WordPiece {
  long start;
  long end;
  bool capitalised;
  bool vowel;
  bool plural;  // an upper-case run that took a plural "s"
};

}  // namespace

void SLPronouncerImpl::PronounceWordByWord(SLToken* token, SLTokenList& list) {
  if (!token) return;
  const unsigned short* t = token->Text();
  long n = token->TextLength();
  std::vector<WordPiece> pieces;
  long pos = 0;
  while (pos < n) {
    if (SLChar::IsApostrophe(t[pos])) {
      // rock'n'roll: a letter between apostrophes may be a word of its own.
      if (pos + 2 < n && SLChar::IsLetter(t[pos + 1]) && SLChar::IsApostrophe(t[pos + 2]) && fLookup &&
          fLookup->PrefixDictionary()) {
        std::string key = "'";
        SLChar::PushUTF8(key, SLChar::ToUpper(t[pos + 1]));
        key += "'";
        SLToken probe(SLToken::kAlpha, 0);
        if (SLDictLookup::Lookup(fLookup->PrefixDictionary(), key.data(), key.size(), &probe, false)) {
          pieces.push_back({pos, pos + 3, true, true, false});
          pos += 3;
          continue;
        }
      }
      ++pos;  // skipped between pieces
      continue;
    }
    WordPiece piece = {pos, pos + 1, false, false, false};
    piece.capitalised = n - pos >= 2 && (IsLowerLetter(t[pos]) || IsLowerLetter(t[pos + 1]));
    long end = pos + 1;
    if (piece.capitalised) {
      while (end < n && IsLowerLetter(t[end])) piece.vowel |= SLChar::IsVowel(t[end++]);
    } else {
      end = pos;
      while (end < n && !IsLowerLetter(t[end]) && !SLChar::IsApostrophe(t[end])) ++end;
      if (end < n && IsLowerLetter(t[end])) {
        if (t[end] == 's' && (end + 1 == n || SLChar::IsApostrophe(t[end + 1]) || IsUpperLetter(t[end + 1]))) {
          piece.plural = true;  // CDs
          ++end;
        } else if (end - pos > 1 && IsUpperLetter(t[end - 1])) {
          --end;  // HTMLParser: the last capital starts the next word
        }
      }
      if (end == pos) end = pos + 1;
    }
    if (end < n && SLChar::IsApostrophe(t[end]) && end == n - 2 && (t[n - 1] == 's' || t[n - 1] == 'S') &&
        HasApostropheS())
      end = n;  // the possessive stays with its word
    piece.end = end;
    pieces.push_back(piece);
    pos = end;
  }

  long units = 0;  // capitalised pieces, plus one per letter of upper-case runs
  for (size_t k = 0; k < pieces.size(); ++k) {
    WordPiece const& piece = pieces[k];
    bool last = k + 1 == pieces.size();
    if (units == 1) list.fEmphasis = SLEmph::kNotMinus;
    SLToken* word;
    bool mac = k == 0 && piece.end - piece.start == 2 && t[piece.start] == 'M' && t[piece.start + 1] == 'c';
    if (mac) {
      // McDonald: MAC and Donald.
      SLTokenList mc(list.Pool());
      AppendRow(kRowMac, mc, token->fLocation, 2);
      if (mc.empty()) continue;
      word = mc.front();
      mc.pop_front();
      for (SLToken* rest : mc) delete rest;
      word->fFlags &= ~(unsigned)SLToken::kCamelCase;
      word->fInitialCaps = 1;
    } else {
      word = list.NewToken(piece.capitalised ? SLToken::kAlpha : SLToken::kLTRL, 0);
      word->SetTokenRange(token, ObRangeMake(piece.start, piece.end - piece.start));
      word->fClassified = 1;
      for (long i = piece.start; i < piece.end; ++i)
        if (SLChar::IsLetter(t[i]) && SLChar::HasDiacritic(t[i])) word->fFlags |= SLToken::kDiacritics;
      if (piece.capitalised) {
        if (IsUpperLetter(t[piece.start])) word->fInitialCaps = 1;
        if (!piece.vowel) word->fFlags |= SLToken::kProhibitLetterToSound;
      } else {
        if (piece.plural) word->fFlags |= SLToken::kForcePlural;
        if (!(last && !(token->fFlags & SLToken::kNonFinal))) word->fFlags |= SLToken::kNonFinal;
      }
    }
    if (last && (token->fFlags & SLToken::kWhiteSpaceAfter)) word->fFlags |= SLToken::kWhiteSpaceAfter;
    list.push_back(word);
    if (k == 0) {
      word->fBoundary = token->fBoundary;
      word->fEmphasis = token->fEmphasis;
    } else {
      word->fBoundary = SLBnd::kAgglomerated;
    }
    units += piece.capitalised ? 1 : piece.end - piece.start;
  }
}

bool SLPronouncerImpl::IsURLDomain(std::string const& component, unsigned short before, unsigned short after,
                                   SLSymbol const** symbol) {
  SLSymbol const* found = nullptr;
  bool result = false;
  bool decided = false;
  if (after == '.') {
    // A component that leads a dotted name: alt.music, comp.lang.
    if (before != 0 && !IsURLSeparatorOrEnd(before)) {
      decided = true;
    } else {
      found = Symbol(("/<" + component).c_str());
      if (found || CharacterCount(component) < 3) result = decided = true;
    }
  }
  if (!decided && before == '.') {
    // A component after a dot: a domain suffix.
    if (IsURLSeparatorOrEnd(after)) {
      found = Symbol(("/>" + component).c_str());
      result = found || CharacterCount(component) < 3;
    }
  }
  if (symbol) *symbol = found;
  return result;
}

void SLPronouncerImpl::PronounceURLSymbol(unsigned short c, SLTokenList& list, long position) {
  if (c >= 0x80 && SLChar::IsHyphen(c)) c = '-';
  if (c >= 0x80) {
    AppendCharacterSpelling(c, list, position, 1, false);
    return;
  }
  std::string key = "/";
  key += (char)c;
  if (SLSymbol const* symbol = Symbol(key.c_str()))
    AppendSymbol(symbol, list, position, 1);
  else
    AppendCharacterSpelling(c, list, position, 1, false);
}

namespace {

SLToken* URLMarker(SLTokenList& list, const char* text, unsigned int flag, long location) {
  SLToken* marker = list.NewToken(SLToken::kInsert, flag);
  marker->SetText(text);
  marker->fLocation = location;
  marker->fLength = 0;
  return marker;
}

// A URL component read as a word, or spelled when it is too short to be one
// (one lower-case letter, or two letters with a capital); made from the
// pool of the list it goes to.
SLToken* URLComponent(SLTokenList& list, SLToken* token, long start, long end, bool hasUpper, bool atEnd) {
  SLToken* word = list.NewToken(SLToken::kAlpha, SLToken::kPartOfURL | SLToken::kProhibitLetterToSound);
  word->SetTokenRange(token, ObRangeMake(start, end - start));
  long letters = end - start;
  if (hasUpper ? letters < 3 : letters < 2) {
    word->SetType(SLToken::kLTRL);
    if (!atEnd) word->fFlags |= SLToken::kNonFinal;
  }
  return word;
}

}  // namespace

void SLPronouncerImpl::PronounceURL(SLToken* token, SLTokenList& list) {
  if (!token) return;
  const unsigned short* t = token->Text();
  long n = token->TextLength();
  size_t before = list.size();
  list.push_back(URLMarker(list, "<", SLToken::kStart, token->fLocation));

  unsigned short separator = 0;  // the last separator read
  unsigned short previous = 0;   // the previous character
  // The last component after a dot, kept until a country code shows whether it
  // was part of the domain.
  SLToken* saved = nullptr;
  std::string savedText;
  long compStart = -1;

  auto closeComponent = [&](long end, unsigned short next) {
    if (compStart < 0) return;
    long start = compStart;
    compStart = -1;
    std::string c = UpperUTF8(t + start, end - start);
    bool hasUpper = false;
    for (long i = start; i < end; ++i) hasUpper |= IsUpperLetter(t[i]);
    bool atEnd = next == 0;
    ObRange range = ObRangeMake(token->fLocation + start, end - start);
    SLSymbol const* symbol = nullptr;
    if (c == kProductWordWithLetter) {
      SLToken* name = list.NewToken(SLToken::kAlpha, SLToken::kPartOfURL | SLToken::kProhibitLetterToSound);
      name->SetTokenRange(token, ObRangeMake(start, 5));
      list.push_back(name);
      list.push_back(list.NewToken(SLToken::kLTRL, 0));
      list.back()->SetTokenRange(token, ObRangeMake(start + 5, 1));
      saved = nullptr;
    } else if (IsURLDomain(c, separator, next, &symbol)) {
      SLSymbol const* savedSymbol = nullptr;
      if (separator == '.' && CharacterCount(c) == 2 && saved && IsURLDomain(savedText, '.', 0, &savedSymbol)) {
        // .gov.uk reads the government component, .co.uk spells both.
        auto at = std::find(list.begin(), list.end(), saved);
        if (savedSymbol && at != list.end()) {
          SLTokenList words(list.Pool());
          AppendSymbol(savedSymbol, words, saved->fLocation, saved->fLength);
          if (!words.empty()) {
            words.front()->fBoundary = saved->fBoundary;
            words.front()->fEmphasis = saved->fEmphasis;
            list.insert(at, words.begin(), words.end());
            list.erase(at);
            delete saved;
          }
        } else {
          saved->SetType(SLToken::kLTRL);
          saved->fFlags |= SLToken::kNonFinal;
        }
      }
      saved = nullptr;
      size_t count = list.size();
      if (symbol) {
        AppendSymbol(symbol, list, range.location, range.length);
        // A symbol whose words no dictionary knows says nothing; the
        // component is then read as any other rather than lost.
        if (list.size() == count) list.push_back(URLComponent(list, token, start, end, hasUpper, atEnd));
      } else {
        SLToken* code = list.NewToken(SLToken::kLTRL, atEnd ? 0u : (unsigned)SLToken::kNonFinal);
        code->SetTokenRange(token, ObRangeMake(start, end - start));
        list.push_back(code);
      }
    } else {
      SLToken* word = URLComponent(list, token, start, end, hasUpper, atEnd);
      list.push_back(word);
      saved = separator == '.' ? word : nullptr;
      savedText = c;
    }
  };

  for (long i = 0; i <= n; ++i) {
    unsigned short x = i < n ? t[i] : 0;
    if (i < n && SLChar::IsLetter(x)) {
      if (compStart < 0) compStart = i;
      previous = x;
      continue;
    }
    closeComponent(i, x);
    if (i == n) break;
    if (x == '.')
      list.fBoundary = URLBoundary(kURLBndDot);
    else if (x == '@')
      list.fBoundary = URLBoundary(kURLBndAt);
    else if (x == '/' && separator != ':' && previous != '/')
      list.fBoundary = URLBoundary(kURLBndSlash);
    if (!(x >= '0' && x <= '9')) list.fEmphasis = SLEmph::kNotMinus;
    PronounceURLSymbol(x, list, token->fLocation + i);
    if (x == '/' && previous == '/') list.fBoundary = URLBoundary(kURLBndDoubleSlash);
    separator = x;
    previous = x;
  }
  list.push_back(URLMarker(list, ">", SLToken::kEnd, token->fLocation + token->fLength));

  auto first = list.begin();
  std::advance(first, (long)before);
  if (list.size() - before < 6) {
    // A short address: the markers ask for the short reading.
    (*first)->fFlags |= SLToken::kWantAltPron;
    list.back()->fFlags |= SLToken::kWantAltPron;
    for (auto it = std::next(first); it != list.end(); ++it)
      if ((*it)->fBoundary >= 3) (*it)->fBoundary = URLBoundary(kURLBndShort);
  }
}
