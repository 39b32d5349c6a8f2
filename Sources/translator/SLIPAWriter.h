// Writes phoneme strings (SLPhonEng codes) as IPA for people and tools: a
// broad American transcription in UTF-8, with the stress marks ˈ and ˌ
// before the stressed syllable, a blank between words and markers that
// carry no sound (Word, punctuation, pitch marks) left out. The symbols are
// those of SLIPATableEng; what is written reads back through the IPA
// translator (after SLIPAVariants::Fold) as the same phonemes, with the
// stress marks before their syllables and "." read as Syll.
//
//   SLIPAWriter::Write(*homograph)   // "Word h AX l Stress1 OW" -> "həˈloʊ"
#pragma once

#include <string>

struct SLHomograph;

class SLIPAWriter {
public:
  static std::string Write(const unsigned char* codes, unsigned long count);
  static std::string Write(const SLHomograph& reading);
};
