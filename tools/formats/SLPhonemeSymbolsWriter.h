// Writes the phoneme-symbol file (resource "PhonemeSymbols", read by
// SLDictLookup::CreatePhonemeSymbols): a 16-bit record count, then one
// 54-byte record per phoneme, all numbers most significant byte first, then
// the checksum trailer of SLResourceCheck (format "PHSY").
#pragma once

#include <string>
#include <vector>

struct SLPhonemeSymbolRecord {
  unsigned short fOpcode = 0;     // phoneme code
  std::string fSymbol;            // phoneme-input spelling, UTF-8, at most 15 bytes
  std::string fExample;           // example word, UTF-8, at most 31 bytes
  unsigned short fHiliteStart = 0;  // letters of the example that carry the sound
  unsigned short fHiliteEnd = 0;
};

// False (with a message in error) when a text is too long or there are more
// than 65535 records.
bool SLWritePhonemeSymbols(const std::vector<SLPhonemeSymbolRecord>& records,
                           std::vector<unsigned char>& out, std::string& error);
bool SLWritePhonemeSymbolsFile(const std::vector<SLPhonemeSymbolRecord>& records,
                               const std::string& path, std::string& error);
