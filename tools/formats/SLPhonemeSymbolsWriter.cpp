/*
 * Encodes phoneme symbol records as a count, fixed-size records and a checksum trailer, and on
 * request writes the result to a file. A text that is too long stops the work before the output
 * vector is touched.
 */
#include "SLPhonemeSymbolsWriter.h"

#include "SLFormatBytes.h"
#include "SLResourceCheck.h"

namespace {

const size_t kSymbolField = 16;
const size_t kExampleField = 32;

// Writes a length byte, the text and zeros up to the field size: "EY" in 16 bytes is 2, the two
// letters and 13 zeros. The text must be shorter than the field, or the padding count wraps
// around.
void PutPascal(SLFormatBytes& file, const std::string& text, size_t field) {
  file.Put8((unsigned)text.size());
  file.PutString(text);
  file.PutZeros(field - 1 - text.size());
}

}  // namespace

bool SLWritePhonemeSymbols(const std::vector<SLPhonemeSymbolRecord>& records,
                           std::vector<unsigned char>& out, std::string& error) {
  if (records.size() > 0xFFFF) {
    error = "more than 65535 phoneme symbols";
    return false;
  }
  SLFormatBytes file(true);
  file.Put16((unsigned)records.size());
  for (const SLPhonemeSymbolRecord& r : records) {
    // The length byte uses up one byte of each field, hence >= and not >.
    if (r.fSymbol.size() >= kSymbolField || r.fExample.size() >= kExampleField) {
      error = "phoneme symbol " + std::to_string(r.fOpcode) +
              ": symbol takes at most 15 bytes, example at most 31";
      return false;
    }
    file.Put16(r.fOpcode);
    PutPascal(file, r.fSymbol, kSymbolField);
    PutPascal(file, r.fExample, kExampleField);
    file.Put16(r.fHiliteStart);
    file.Put16(r.fHiliteEnd);
  }
  file.PutChecksumTrailer(SLResourceCheck::kPhonemeSymbols);
  out = std::move(file.Bytes());
  return true;
}

bool SLWritePhonemeSymbolsFile(const std::vector<SLPhonemeSymbolRecord>& records,
                               const std::string& path, std::string& error) {
  std::vector<unsigned char> bytes;
  return SLWritePhonemeSymbols(records, bytes, error) && SLWriteBytesToFile(bytes, path, error);
}
