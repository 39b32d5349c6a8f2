// Writes a run's tokens one output line per input line, each word as its
// first reading in a notation and punctuation as the source has it:
//
//   Hello, world.   ->  _h1EHlOW, _w1AXrld.     (phoneme input)
//                   ->  həˈloʊ, ˈwɝld.          (IPA)
//
// Phoneme-input lines read back, as phoneme input, to the same phonemes:
// codes that the notation spells with another code's letters (ER as AXr,
// TX as t) come back as those; markers it cannot type at all (the compound
// mark, emphatic stress, part-of-speech marks) are left out, and so is
// punctuation that it would read as a symbol. Embedded commands, paragraph
// marks and melodies write nothing.
#pragma once

#include <array>
#include <memory>
#include <string>

struct SLHomograph;
class SLPhonemeParser;
class SLToken;
class TextWindow;

class LineWriter {
public:
  enum Notation { kPhonemeInput, kIPA };

  LineWriter(Notation notation, TextWindow& window);
  ~LineWriter();

  // Appends the token's part of the output, with the line ends before it.
  void Add(SLToken const& token, std::string& out);
  // Appends the line ends after the last token: the output has as many lines as the text.
  void Finish(std::string& out);

private:
  enum Kind { kSkip, kWord, kMark };

  Kind KindOf(SLToken const& token) const;
  void AppendWord(SLHomograph const& reading, std::string& out) const;
  void AppendMark(SLToken const& token, std::string& out) const;
  bool KeepsMark(unsigned short unit) const;
  void EndLinesBefore(long position, std::string& out);
  bool SpaceBefore(long position) const;

  Notation fNotation;
  TextWindow& fWindow;
  std::unique_ptr<SLPhonemeParser> fParser;
  std::array<bool, 256> fTypeable{};  // phoneme codes the notation can spell
  long fPosition = 0;                 // the line ends before it are written
  Kind fLast = kSkip;                 // what the current line ends with
};
