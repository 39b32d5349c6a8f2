// Drives the scanner with arbitrary text in every input mode. The first byte
// chooses the mode, the command delimiters, how the rest is decoded (UTF-8,
// or raw UTF-16 units so that lone surrogates, 0 and U+0010 reach the
// scanner) and into how many strings the source cuts it. Every token must lie
// inside the text, and the scanner must come to an end.
//
//   make fuzz && build-fuzz/bin/fuzz_lexer -dict=fuzz/fuzz_lexer.dict -max_len=3000 CORPUS_DIR
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ObString.h"
#include "SLLexerImpl.h"
#include "SLPhonemeParser.h"
#include "SLTextSource.h"
#include "SLToken.h"

namespace {

// Hands out the text as several strings, one after the other.
class PiecesSource : public SLObStringTextSource {
public:
  PiecesSource(std::vector<unsigned short> const& units, size_t pieces)
      : SLObStringTextSource(nullptr), fUnits(units), fStep(units.size() / pieces + 1) {}
  ObString CreateMoreText() override {
    if (fNext >= fUnits.size()) return nullptr;
    const size_t count = std::min(fStep, fUnits.size() - fNext);
    ObString string = ObStringCreateWithCharacters(fUnits.data() + fNext, (long)count);
    fNext += count;
    return string;
  }

private:
  std::vector<unsigned short> const& fUnits;
  size_t fStep;
  size_t fNext = 0;
};

std::vector<unsigned short> Decode(const uint8_t* data, size_t size, bool raw) {
  std::vector<unsigned short> units;
  if (raw) {
    for (size_t i = 0; i + 1 < size; i += 2) units.push_back((unsigned short)(data[i] | data[i + 1] << 8));
    return units;
  }
  std::string text(reinterpret_cast<const char*>(data), size);
  ObString string = ObStringCreateWithCString(text.c_str());
  if (!string) return units;
  units.resize((size_t)ObStringGetLength(string));
  ObStringGetCharacters(string, ObRangeMake(0, (long)units.size()), units.data());
  ObRelease(string);
  return units;
}

#define Check(condition)                                        \
  do {                                                          \
    if (!(condition)) {                                         \
      fprintf(stderr, "fuzz_lexer: failed: %s\n", #condition); \
      abort();                                                  \
    }                                                           \
  } while (0)

bool IsDropped(unsigned short unit) {
  return unit == ' ' || unit == 0x00A0 || unit == 0x202F || unit == 0 || unit == 0x0010;
}

bool AllBlank(std::vector<unsigned short> const& units) {
  for (unsigned short unit : units)
    if (!IsDropped(unit) && unit != '\t' && unit != '\n' && unit != '\r' && unit != 0x000B) return false;
  return true;
}

// In text input without commands nothing is lost: a unit that no token
// covers is white space.
void CheckCoverage(std::vector<unsigned short> const& units, std::vector<std::pair<long, long>> const& ranges) {
  if (AllBlank(units)) return;
  long covered = 0;
  for (auto const& range : ranges) {
    if (range.second == 0) continue;
    Check(range.first >= covered);
    for (long i = covered; i < range.first; ++i) Check(IsDropped(units[(size_t)i]));
    covered = range.first + range.second;
  }
  for (long i = covered; i < (long)units.size(); ++i) Check(IsDropped(units[(size_t)i]));
}

void Scan(SLTextSource* source, uint8_t setup, long length,
          std::vector<std::pair<long, long>>* ranges = nullptr) {
  static const unsigned short kTwo[4] = {'[', '[', ']', ']'};
  static const unsigned short kOne[4] = {'{', 0, '}', 0};
  static const unsigned int kModes[8] = {0, 1, 2, 3, 4, 0x10, 0x1F0, 7};
  SLLexerImpl scanner(source, SLCreatePhonemeParserEng());
  scanner.SetLexerBehavior(kModes[setup & 7]);
  if (setup & 8) scanner.SetDelim(setup & 16 ? kOne : kTwo);
  long errors = 0;
  scanner.SetErrorHandler([&errors, length](long position) {
    Check(position >= -1 && position <= length);
    ++errors;
  });
  // Every token but the zero-length ones consumes text, and each of those
  // follows text that was consumed, so the count is bounded by the length.
  const long bound = 4 * length + 8;
  long count = 0;
  while (SLToken* token = scanner.NextToken()) {
    Check(++count <= bound);
    Check(token->fLocation >= 0 && token->fLength >= 0 && token->fLocation + token->fLength <= length);
    Check(!token->fText.empty() && token->fText.back() == 0);
    if (ranges) ranges->emplace_back(token->fLocation, token->fLength);
    delete token;
  }
  Check(scanner.NextToken() == nullptr);
  Check(errors <= 2 * length + 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t setup = data[0];
  std::vector<unsigned short> units = Decode(data + 1, size - 1, (setup & 32) != 0);
  const size_t pieces = 1 + (setup >> 6);
  {
    PiecesSource source(units, pieces);
    const bool plainText = (setup & 7) == 0 && !(setup & 8);
    std::vector<std::pair<long, long>> ranges;
    Scan(&source, setup, (long)units.size(), plainText ? &ranges : nullptr);
    if (plainText) CheckCoverage(units, ranges);
  }
  {
    // A token's own text, read in place as the later stages do.
    SLToken token(SLToken::kAlpha, 0);
    // A token's text holds no 0 before its terminator.
    token.fText = units;
    for (unsigned short& unit : token.fText)
      if (unit == 0) unit = ' ';
    token.fText.push_back(0);
    SLTokenTextSource source(&token);
    Scan(&source, setup, (long)units.size() + 1);
  }
  return 0;
}
