/*
 * Turns tokens into small fixed-size records and runs the tagger over them. A token is first
 * copied into a snapshot, which needs no encoding; the snapshot becomes a context word with UTF-8
 * text and a kind only when one is wanted. Tagging then lays a stretch of context words out in the
 * tagger's own form and writes the tags back into them.
 */
#include "SLContextWord.h"

#include <algorithm>
#include <cstring>

#include "ObRuntime.h"
#include "SLPhonEng.h"
#include "SLToken.h"

namespace {


// Looks only at the first reading of a punctuation token; one without readings ends nothing.
bool EndsSentence(const SLToken* token) {
  if (token->fType == SLToken::kPara) return true;
  if (token->fType != SLToken::kPunct || token->fHomograph.empty()) return false;
  for (unsigned char p : token->fHomograph.front()->fPhonemes)
    if (p == SLPhonEng::kPeriod || p == SLPhonEng::kQuest || p == SLPhonEng::kExclam) return true;
  return false;
}

bool IsPunctuation(unsigned char type) {
  return type == SLToken::kPunct || type == SLToken::kInsert || type == SLToken::kQuote || type == SLToken::kParen;
}

bool IsOutsideText(unsigned char type) {
  switch (type) {
    case SLToken::kCommand:
    case SLToken::kBehavior:
    case SLToken::kBeginAlternatives:
    case SLToken::kEndAlternatives:
    case SLToken::kMelody:
      return true;
    default:
      return false;
  }
}

// Sets the word's text from UTF-8 bytes, cut before the first "|" after
// the first byte and to the buffer, at a character boundary.
void SetText(SLContextWord& w, const char* bytes, size_t length) {
  // The search starts at the second byte, so a text that is itself "|" is kept, while "A|B"
  // becomes "A".
  const void* bar = length > 1 ? std::memchr(bytes + 1, '|', length - 1) : nullptr;
  if (bar) length = (size_t)(static_cast<const char*>(bar) - bytes);
  if (length >= SLContextWord::kTextBytes) {
    // One byte is left for the NUL. If the byte at the cut continues a character, the cut moves
    // back to where that character starts: with a two-byte character at bytes 30 and 31, 30 bytes
    // are kept instead of 31.
    length = SLContextWord::kTextBytes - 1;
    while (length > 0 && ((unsigned char)bytes[length] & 0xC0) == 0x80) --length;
  }
  std::memcpy(w.fText, bytes, length);
  w.fText[length] = 0;
  w.fLength = (unsigned char)length;
}

}  // namespace

// Each unit gives at least one byte of UTF-8, so 32 units fill the 31 bytes a context word can
// keep, and cutting the snapshot loses nothing from its text.
static_assert((int)SLTokenSnapshot::kUnits >= (int)SLContextWord::kTextBytes,
              "a snapshot holds as much text as a context word keeps");

bool SLTokenSnapshot::Take(const SLToken* token, SLTokenSnapshot& s) {
  if (!token || IsOutsideText(token->fType)) return false;
  const size_t length = std::min((size_t)token->TextLength(), (size_t)kUnits);
  std::memcpy(s.fUnits, token->Text(), length * sizeof s.fUnits[0]);
  s.fLength = (unsigned char)length;
  s.fType = token->fType;
  s.fCase = token->Capitalization();
  s.fEndsSentence = EndsSentence(token);
  s.fHasReadings = !token->fHomograph.empty();
  s.fPOS = 0;
  // The union over all readings, so the tagger sees every part of speech the word could have.
  for (const SLHomograph* h : token->fHomograph) s.fPOS |= h->fPOS;
  return true;
}

bool SLContextWord::FromToken(const SLToken* token, SLContextWord& w) {
  SLTokenSnapshot s;
  if (!SLTokenSnapshot::Take(token, s)) return false;
  FromSnapshot(s, w);
  return true;
}

void SLContextWord::FromSnapshot(const SLTokenSnapshot& s, SLContextWord& w) {
  // Word texts are nearly always ASCII: copied unit by unit, else encoded.
  char ascii[SLTokenSnapshot::kUnits];
  size_t i = 0;
  // Stops at the first unit that is not ASCII; i then falls short of fLength and the whole text is
  // encoded afresh.
  for (; i < s.fLength && s.fUnits[i] < 0x80; ++i) ascii[i] = (char)s.fUnits[i];
  if (i == s.fLength) {
    SetText(w, ascii, i);
  } else {
    std::string utf8;
    ObEncodeUTF8(s.fUnits, s.fLength, utf8);
    SetText(w, utf8.data(), utf8.size());
  }
  w.fPOS = s.fPOS;
  w.fCase = s.fCase;
  w.fEndsSentence = s.fEndsSentence;
  w.fTag = SLPOSTagger::kNoTag;
  w.fKind = KindOf(s);
  if (w.fKind == SLPOSTagger::kPunctuation)
    while (w.fLength > 0 && (w.fText[w.fLength - 1] == ' ' || w.fText[w.fLength - 1] == '\n')) w.fText[--w.fLength] = 0;
}

SLPOSTagger::Kind SLContextWord::KindOf(const SLTokenSnapshot& s) {
  if (IsPunctuation(s.fType) || s.fType == SLToken::kPara) return SLPOSTagger::kPunctuation;
  // A numeric token that already has readings counts as a word.
  if (s.fType == SLToken::kNumeric && !s.fHasReadings) return SLPOSTagger::kNumber;
  return SLPOSTagger::kWord;
}

void SLContextWord::Tag(const SLPOSTagger& tagger, std::vector<SLContextWord>& words, bool atSentenceStart) {
  // With target 0 and a reach of the full size, the run covers the whole vector.
  TagAround(tagger, words, 0, words.size(), atSentenceStart);
}

void SLContextWord::TagAround(const SLPOSTagger& tagger, std::vector<SLContextWord>& words, size_t target, size_t reach,
                              bool atSentenceStart, SLPOSTagger::Work* work) {
  // Compared first because the subtraction is unsigned. With a reach of 6, target 2 starts at 0,
  // and target 10 takes words 4 to 16 where they exist.
  const size_t from = target > reach ? target - reach : 0;
  const size_t to = std::min(words.size(), target + reach + 1);
  if (from >= to) return;
  // A run that starts further in does not begin the sentence, even if the vector does.
  atSentenceStart = atSentenceStart && from == 0;
  std::vector<SLPOSTagger::Word> run(to - from);
  for (size_t i = 0; i < run.size(); ++i) {
    const SLContextWord& w = words[from + i];
    run[i].fText = w.fText;
    run[i].fLength = w.fLength;
    run[i].fPOS = w.fPOS;
    run[i].fKind = w.fKind;
    // A capital at the start of a sentence says nothing.
    run[i].fCapitalised = w.fCase == '+' && !(i == 0 && atSentenceStart);
  }
  std::vector<unsigned char> tags(run.size());
  if (work)
    tagger.TagWords(run.data(), run.size(), atSentenceStart, tags.data(), *work);
  else
    tagger.TagWords(run.data(), run.size(), atSentenceStart, tags.data());
  for (size_t i = 0; i < run.size(); ++i) words[from + i].fTag = tags[i];
}
