// Phoneme, tune, song and literal input: notations in which the client
// dictates pronunciations, melodies or spelling itself.

#include <cstring>
#include <string>

#include "SLChar.h"
#include "SLLexerImpl.h"
#include "SLPOSEng.h"
#include "SLPhonemeParser.h"
#include "SLToken.h"

namespace {

constexpr unsigned int Code(const char (&name)[5]) {
  return ((unsigned)(unsigned char)name[0] << 24) | ((unsigned)(unsigned char)name[1] << 16) |
         ((unsigned)(unsigned char)name[2] << 8) | (unsigned)(unsigned char)name[3];
}

bool IsDigit(unsigned short c) { return c >= '0' && c <= '9'; }
bool IsBlank(unsigned short c) { return c == ' ' || c == '\t' || c == 0x00A0 || c == 0x202F; }
// White space between words of the input notations, line ends included.
bool IsWhite(unsigned short c) { return SLChar::IsSpace(c) || c == '\r' || c == 0x000B; }

bool IsFoldedLetter(unsigned short c) {
  const unsigned short f = SLChar::LexFold(c);
  return (f >= 'a' && f <= 'z') || (f >= 'A' && f <= 'Z') || f == 0x00C0 || f == 0x00C6 || f == 0x00E0 ||
         f == 0x00E6 || f == 0x00B0;
}

unsigned char Byte(unsigned int value) { return value > 255 ? 255 : (unsigned char)value; }

// Appends a space after a token's text, before its terminator.
void AppendSpace(SLToken* token) { token->fText.insert(token->fText.end() - 1, (unsigned short)' '); }

const char kPhonemeInput[] = "PhonemeInput";
const char kTuneInput[] = "TuneInput";
const unsigned short kNote = 0x266B;  // the text of a tune word without a "w" attribute

}  // namespace

unsigned char SLLexerImpl::WordPhoneme(unsigned short unit) {
  return (unsigned char)SLPhonemeParserEng::WordPhoneme(unit);
}

// The symbol at the cursor: how many units it takes (0: none) and its code.
unsigned long SLLexerImpl::NextPhoneme(unsigned char* code) {
  if (!fParser || PeekInToken() == 0) return 0;
  PeekNext();  // the parser looks at two units; the second may need a refill
  return fParser->IsPhoneme(fCursor, code);
}

// Skips white space before a word. At the end of the text, or where an
// embedded command opens, *stop is set: the caller returns null.
SLToken* SLLexerImpl::SkipToWordStart(bool* stop) {
  *stop = false;
  while (IsWhite(Peek())) ++fCursor;
  fTokenStart = fCursor;
  const unsigned short c = Peek();
  if (c == 0x0010) {
    ++fCursor;
    BeginCommand();
    *stop = true;
  } else if (c == 0) {
    *stop = true;
  }
  return nullptr;
}

// A punctuation mark in phoneme input is read as in text input.
SLToken* SLLexerImpl::PunctuationToken() { return NextTextToken(); }

SLToken* SLLexerImpl::NextPhonemeToken() {
  bool stop;
  SkipToWordStart(&stop);
  if (stop) return nullptr;

  unsigned char code = 0;
  unsigned long used = NextPhoneme(&code);
  if (used == 0) {
    if (SLChar::IsPunct(*fCursor)) return PunctuationToken();
    ++fCursor;  // not a symbol of the notation
    Error();
    return nullptr;
  }
  SLHomograph* homograph = new SLHomograph();
  homograph->fPOS = fParser->PhoneticPOS();
  if (fParser->IsWordMarker(code)) {
    homograph->fPhonemes.push_back(code);
    fCursor += used;
  } else {
    homograph->fPhonemes.push_back(fParser->DefaultWordMarker());
  }
  // A word ends at the first unit that is not a symbol, or where the next word's marker starts.
  while ((used = NextPhoneme(&code)) != 0 && !fParser->IsWordMarker(code)) {
    homograph->fPhonemes.push_back(code);
    fCursor += used;
  }
  SLToken* token = CreateToken(SLToken::kPHON, SLToken::kHasLookup);
  AppendSpace(token);
  token->fDict = kPhonemeInput;
  token->fHomograph.push_back(homograph);
  return token;
}

bool SLLexerImpl::SkipToNextAttr(bool quiet) {
  bool reported = quiet;
  for (;;) {
    const unsigned short c = PeekInToken();
    if (c == 0 || c == '}' || c == 0x0010) return false;
    ++fCursor;
    if (c == ';') return true;
    if (IsWhite(c)) continue;
    if (!reported) {
      Error();
      reported = true;
    }
  }
}

void SLLexerImpl::AttrError() {
  Error();
  SkipToNextAttr(true);
}

bool SLLexerImpl::ScanFloat(float* value) {
  while (IsBlank(PeekInToken())) ++fCursor;
  bool negative = false;
  if ((PeekInToken() == '-' || *fCursor == '+') && (IsDigit(PeekNext()) || fCursor[1] == '.')) {
    negative = *fCursor == '-';
    ++fCursor;
  }
  double number = 0;
  bool digits = false;
  for (; IsDigit(PeekInToken()); ++fCursor) {
    number = number * 10 + (*fCursor - '0');
    digits = true;
  }
  if (PeekInToken() == '.' && IsDigit(PeekNext())) {
    ++fCursor;
    for (double scale = 0.1; IsDigit(PeekInToken()); ++fCursor, scale /= 10) number += (*fCursor - '0') * scale;
    digits = true;
  }
  if (!digits) return false;
  *value = (float)(negative ? -number : number);
  return true;
}

bool SLLexerImpl::ScanInt(unsigned int* value) {
  while (IsBlank(PeekInToken())) ++fCursor;
  if (!IsDigit(PeekInToken())) return false;
  unsigned int number = 0;
  for (; IsDigit(PeekInToken()); ++fCursor) number = number > 100000000u ? number : number * 10 + (*fCursor - '0');
  *value = number;
  return true;
}

unsigned long SLLexerImpl::ScanIdent(char* buffer, unsigned long size) {
  while (IsBlank(PeekInToken())) ++fCursor;
  unsigned long length = 0;
  for (unsigned short c; (c = PeekInToken()) != 0 && c < 0x80 && !IsWhite(c) && c != ';' && c != '}'; ++fCursor)
    if (length + 1 < size) buffer[length++] = (char)c;
  if (size) buffer[length] = 0;
  return length;
}

bool SLLexerImpl::ScanWord(SLToken* token) {
  while (IsBlank(PeekInToken())) ++fCursor;
  std::vector<unsigned short> word;
  for (unsigned short c; (c = PeekInToken()) != 0 && !IsWhite(c) && c != ';' && c != '}' && c != 0x0010; ++fCursor)
    word.push_back(c);
  if (word.empty()) return false;
  word.push_back(0);
  token->fText.swap(word);
  return true;
}

// One attribute list "{...}" after a symbol of tune input; it applies to the
// symbol's tune entry and, for "w", to the word. False when the text ends in it.
bool SLLexerImpl::ScanTuneAttributes(SLToken* word, SLHomograph* homograph) {
  ++fCursor;  // "{"
  SLPhonTune& entry = homograph->fTune.back();
  for (;;) {
    while (IsWhite(PeekInToken())) ++fCursor;
    const unsigned short c = PeekInToken();
    if (c == '}') {
      ++fCursor;
      return true;
    }
    if (c == 0 || c == 0x0010) return false;
    ++fCursor;
    if (c == ';') continue;
    bool ok = true;
    if (c == 'D') {
      ok = ScanFloat(&entry.fDuration);
    } else if (c == 'P') {
      SLPitchTarget target;
      ok = false;
      for (;;) {
        const long before = Position(fCursor);
        if (!ScanFloat(&target.fPitch)) {
          fCursor = AtPosition(before);
          break;
        }
        if (PeekInToken() != ':' || (++fCursor, !ScanFloat(&target.fPosition))) {
          ok = false;
          break;
        }
        entry.fTargets.push_back(target);
        ok = true;
      }
    } else if (c == 'w') {
      ok = ScanWord(word);
      char name[64];
      for (bool first = true; ok && ScanIdent(name, sizeof name) > 0; first = false) {
        const unsigned char pos = first ? fParser->FindPOS(name) : 255;
        if (pos < 32) homograph->fPOS = 1u << pos;
        else if (unsigned short tag = fParser->FindTag(name)) homograph->fTags.push_back(tag);
      }
    } else {
      ok = false;
    }
    if (!ok) AttrError();
    else SkipToNextAttr(false);
  }
}

SLToken* SLLexerImpl::NextTuneToken() {
  bool stop;
  SkipToWordStart(&stop);
  if (stop) return nullptr;
  unsigned char code = 0;
  if (fParser && fParser->IsTunePhoneme(fCursor, &code)) {
    ++fCursor;
    SLToken* mark = CreateToken(SLToken::kTUNE, SLToken::kHasLookup);
    AppendSpace(mark);
    mark->fDict = kTuneInput;
    SLHomograph* homograph = new SLHomograph();
    homograph->fPOS = SLPOSEng::kPunctMask;
    homograph->fPhonemes.push_back(code);
    mark->fHomograph.push_back(homograph);
    return mark;
  }
  unsigned long used = NextPhoneme(&code);
  if (used == 0) {
    if (*fCursor == '{') {
      // Attributes with no symbol before them: the whole list is skipped with one report.
      ++fCursor;
      Error();
      SkipToNextAttr(true);
      while (PeekInToken() == ';' && (++fCursor, SkipToNextAttr(true))) {
      }
      if (PeekInToken() == '}') ++fCursor;
    } else {
      ++fCursor;
      Error();
    }
    return nullptr;
  }

  SLToken word(SLToken::kTUNE, 0);  // holds the text of a "w" attribute
  SLHomograph* homograph = new SLHomograph();
  homograph->fPOS = fParser->PhoneticPOS();
  homograph->fPhonemes.push_back(fParser->IsWordMarker(code) ? code : fParser->DefaultWordMarker());
  homograph->fTune.emplace_back();
  if (fParser->IsWordMarker(code)) fCursor += used;
  long end = Position(fCursor);  // the end of the last symbol or attribute list
  for (;;) {
    while (IsWhite(PeekInToken())) ++fCursor;
    const unsigned short c = PeekInToken();
    if (c == 0 || c == 0x0010 || fParser->IsTunePhoneme(fCursor, &code)) break;
    if (c == '{') {
      if (!ScanTuneAttributes(&word, homograph)) break;
      end = Position(fCursor);
      continue;
    }
    used = NextPhoneme(&code);
    if (used == 0) {
      ++fCursor;
      Error();
      continue;
    }
    if (fParser->IsWordMarker(code)) break;  // the next word starts
    homograph->fPhonemes.push_back(code);
    homograph->fTune.emplace_back();
    fCursor += used;
    end = Position(fCursor);
  }
  unsigned short* resume = fCursor;
  if (end < Position(fCursor)) fCursor = AtPosition(end);
  SLToken* token = word.fText.empty() ? CreateToken(SLToken::kTUNE, SLToken::kHasLookup, kNote)
                                      : CreateToken(SLToken::kTUNE, SLToken::kHasLookup, word.fText.data(),
                                                    word.fText.data() + word.fText.size() - 1);
  fCursor = resume;
  token->fDict = kTuneInput;
  token->fHomograph.push_back(homograph);
  return token;
}

SLToken* SLLexerImpl::NextLiteralToken() {
  bool stop;
  SkipToWordStart(&stop);
  if (stop) return nullptr;
  const unsigned short c = *fCursor;
  if (IsFoldedLetter(c)) {
    while (IsFoldedLetter(PeekInToken())) ++fCursor;
  } else if (SLChar::IsDigit(c)) {
    while (SLChar::IsDigit(PeekInToken())) ++fCursor;
  } else {
    ++fCursor;
    if (c >= 0xD800 && c < 0xDC00) {
      const unsigned short low = PeekInToken();
      if (low >= 0xDC00 && low < 0xE000) ++fCursor;
    }
  }
  return CreateToken(SLToken::kLTRL, 0);
}

// "{" in song input: a melody of notes, or a "swing" or "trans" setting.
SLToken* SLLexerImpl::MelodyToken() {
  fTokenStart = fCursor;
  ++fCursor;  // "{"
  while (IsBlank(PeekInToken())) ++fCursor;
  if (IsFoldedLetter(PeekInToken())) {
    const long keyword = Position(fCursor);
    char name[8];
    ScanIdent(name, sizeof name);
    for (char* p = name; *p; ++p)
      if (*p >= 'A' && *p <= 'Z') *p = (char)(*p + 32);
    const unsigned int code = std::strcmp(name, "swing") == 0 ? Code("swng")
                              : std::strcmp(name, "trans") == 0 ? Code("trsp") : 0;
    SLToken* token = nullptr;
    if (code) {
      // The command's text is the setting without its braces.
      const long start = Position(fTokenStart);
      fTokenStart = AtPosition(keyword);
      token = SimpleCommand(code, kArgUnsignedFixed);
      if (!token) fTokenStart = AtPosition(start);
    }
    if (!token) AttrError();
    else SkipToNextAttr(false);
    while (PeekInToken() == ';' && (++fCursor, SkipToNextAttr(false))) {
    }
    if (PeekInToken() == '}') ++fCursor;
    return token;
  }

  SLHomograph* homograph = new SLHomograph();
  for (;;) {
    unsigned short c;
    while ((c = PeekInToken()) == ';' || IsWhite(c)) ++fCursor;
    if (c == '}') {
      ++fCursor;
      break;
    }
    if (c == 0 || c == 0x0010) break;  // the melody ends with the text
    unsigned int note = 0, first = 0, second = 0;
    bool ok = ScanInt(&note) && PeekInToken() == ':' && (++fCursor, ScanInt(&first));
    if (ok && PeekInToken() == '/') ok = (++fCursor, ScanInt(&second));
    if (!ok) {
      // The unit that fits no note is skipped, but never the end of the text.
      const unsigned short bad = PeekInToken();
      if (bad != 0 && bad != 0x0010) ++fCursor;
      AttrError();
      continue;
    }
    homograph->fPhonemes.push_back(Byte(note));
    homograph->fPhonemes.push_back(second ? Byte(first) : 1);
    homograph->fPhonemes.push_back(Byte(second ? second : first));
  }
  SLToken* token = CreateToken(SLToken::kMelody, 0);
  token->fHomograph.push_back(homograph);
  return token;
}

SLToken* SLLexerImpl::NextSongToken() {
  // Spaces are skipped here, since a melody may follow them.
  for (;;) {
    fTokenStart = fCursor;
    const unsigned short c = Peek();
    if (c != ' ' && c != 0x00A0 && c != 0x202F) break;
    ++fCursor;
  }
  if (Peek() == '{') return MelodyToken();
  return NextTextToken();
}
