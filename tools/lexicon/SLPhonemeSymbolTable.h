// The curated phoneme-symbol table (data/phonemes/symbols.txt):
//     NAME | EXAMPLE | START END
// NAME is a phoneme of SLPhonEng; its symbol is the phoneme-input spelling
// of the inventory, so the palette and phoneme input cannot disagree.
#pragma once

#include <string>
#include <vector>

#include "SLPhonemeSymbolsWriter.h"

// False with a message naming the line for an unknown phoneme, a phoneme
// that cannot be typed, a phoneme listed twice, or a highlight outside the
// example word.
bool SLParsePhonemeSymbolTable(const std::string& text, std::vector<SLPhonemeSymbolRecord>& out,
                               std::string& error);
bool SLReadPhonemeSymbolTable(const std::string& path, std::vector<SLPhonemeSymbolRecord>& out,
                              std::string& error);
