/*
 * Turns tokens into lines of phonemes and punctuation that follow the lines of the source. Add
 * sorts each token with KindOf, writes the line ends that precede it through EndLinesBefore, then
 * appends the word or mark with a space where one is due. Finish must come after the last Add, to
 * write the line ends that remain. fPosition marks how far line ends have been written, and fLast
 * tells what the current line ends with. Token locations are positions in the text window, which
 * is told to forget text as fPosition moves on.
 */
#include "LineWriter.h"

#include "SLChar.h"
#include "SLIPAWriter.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLPhonemeParser.h"
#include "SLToken.h"
#include "TextWindow.h"

namespace {

const unsigned short kLineFeed = '\n';

bool IsWhite(unsigned short unit) {
  return unit == 0 || unit == ' ' || unit == '\t' || unit == '\n' || unit == '\r' || unit == 0xA0 ||
         unit == 0x202F;
}

// A text of the notation, read as phoneme input, uses every one of its units.
bool ReadsWhole(SLPhonemeParser& parser, const char* text) {
  // At most seven units are copied, so a zero unit follows the text in the array.
  unsigned short units[8] = {};
  size_t length = 0;
  for (; text[length] && length + 1 < sizeof units / sizeof *units; ++length)
    units[length] = (unsigned char)text[length];
  if (length == 0) return false;
  // The text may pass as several symbols in a row, but fails where no symbol can be read.
  for (size_t at = 0; at < length;) {
    unsigned char code;
    const unsigned long used = parser.IsPhoneme(units + at, &code);
    if (used == 0) return false;
    at += used;
  }
  return true;
}

}  // namespace

LineWriter::LineWriter(Notation notation, TextWindow& window)
    : fNotation(notation), fWindow(window), fParser(SLCreatePhonemeParserEng()) {
  // Worked out once here, so that AppendWord only looks codes up. Codes from kCount on stay false.
  for (unsigned code = 0; code < SLPhonEng::kCount; ++code)
    fTypeable[code] = ReadsWhole(*fParser, SLPhonEng::sText[code]);
}

LineWriter::~LineWriter() = default;

LineWriter::Kind LineWriter::KindOf(SLToken const& token) const {
  switch (token.fType) {
    case SLToken::kPunct:
    case SLToken::kInsert:
    case SLToken::kQuote:
    case SLToken::kParen:
      return kMark;
    case SLToken::kMelody:
    case SLToken::kCommand:
    case SLToken::kBehavior:
    case SLToken::kPara:
      return kSkip;
    default:
      break;
  }
  // Add takes the first reading of a word without checking, so a token that has none must not get
  // past here as kWord.
  if (token.fHomograph.empty() || token.fHomograph[0]->fPhonemes.empty()) return kSkip;
  // A punctuation mark of tune input is a token of its own.
  if (token.fType == SLToken::kTUNE && (token.fHomograph[0]->fPOS & SLPOSEng::kPunctMask)) return kMark;
  return kWord;
}

void LineWriter::AppendWord(SLHomograph const& reading, std::string& out) const {
  if (fNotation == kIPA) {
    out += SLIPAWriter::Write(reading);
    return;
  }
  for (unsigned char code : reading.fPhonemes)
    if (fTypeable[code]) out += SLPhonEng::sText[code];
}

bool LineWriter::KeepsMark(unsigned short unit) const {
  if (IsWhite(unit)) return false;
  // Read back as phoneme input, a mark must stay a mark: punctuation that is
  // no symbol of the notation.
  return fNotation == kIPA || (SLChar::IsPunct(unit) && SLPhonemeParserEng::WordPhoneme(unit) == 0);
}

void LineWriter::AppendMark(SLToken const& token, std::string& out) const {
  for (long at = token.fLocation; at < token.fLocation + token.fLength; ++at) {
    const unsigned short unit = fWindow.At(at);
    if (KeepsMark(unit)) fWindow.AppendUTF8(out, at, at + 1);
  }
}

bool LineWriter::SpaceBefore(long position) const { return position <= 0 || IsWhite(fWindow.At(position - 1)); }

void LineWriter::EndLinesBefore(long position, std::string& out) {
  // A token at or before fPosition adds no line ends, so none is counted twice.
  if (position <= fPosition) return;
  const long ends = fWindow.CountLineEnds(fPosition, position);
  if (ends > 0) {
    out.append((size_t)ends, '\n');
    // A fresh line counts as having nothing on it, so its first item gets no space before it.
    fLast = kSkip;
  }
  fPosition = position;
  fWindow.Forget(fPosition);
}

void LineWriter::Add(SLToken const& token, std::string& out) {
  const Kind kind = KindOf(token);
  // fPosition stays put for a skipped token; the line ends before it are written with a later
  // token or by Finish.
  if (kind == kSkip) return;
  EndLinesBefore(token.fLocation, out);
  std::string item;
  if (kind == kWord)
    AppendWord(*token.fHomograph[0], item);
  else
    AppendMark(token, item);
  // The line ends are already out, so a mark that loses all its units still keeps the lines in
  // step.
  if (item.empty()) return;
  // Words always stand apart; a mark keeps the source's spacing.
  if (fLast != kSkip && ((kind == kWord && fLast == kWord) || SpaceBefore(token.fLocation))) out += ' ';
  out += item;
  fLast = kind;
}

void LineWriter::Finish(std::string& out) {
  const long end = fWindow.End();
  // For "a", a line feed and "b", this writes the one line end between them and the test below
  // adds the second.
  EndLinesBefore(end, out);
  // The last line ends even when the text's does not.
  if (end > 0 && fWindow.At(end - 1) != kLineFeed) out += '\n';
  fLast = kSkip;
}
