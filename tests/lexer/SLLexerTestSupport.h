// Runs texts through the scanner and describes the tokens compactly, so that
// a test states whole token sequences in one line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ObLocale.h"
#include "ObString.h"
#include "SLLexer.h"
#include "SLLexerImpl.h"
#include "SLPhonemeParser.h"
#include "SLTestTokens.h"
#include "SLTextSource.h"
#include "SLToken.h"

// "Type text" or, with flags, "Type text Flag|Flag". The text is UTF-8 with
// control units written as \n, \t or \u{XXXX}.
inline std::string SLTestTokenFlags(unsigned int flags) {
  std::string names;
  for (unsigned long bit = 0; bit < SLToken::kFlagCount; ++bit) {
    if (!(flags & (1u << bit))) continue;
    if (!names.empty()) names += '|';
    names += SLToken::FlagName(bit);
  }
  return names;
}

inline std::string SLTestVisibleText(SLToken const* token) {
  std::string out;
  for (char c : SLTestText(token)) {
    if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else if ((unsigned char)c < 0x20) {
      char buffer[12];
      snprintf(buffer, sizeof buffer, "\\u{%X}", (unsigned)(unsigned char)c);
      out += buffer;
    } else out += c;
  }
  return out;
}

inline std::string SLTestDescribeToken(SLToken const* token, bool withFlags = true,
                                       unsigned int ignored = SLToken::kWhiteSpaceAfter) {
  std::string out = std::string(SLToken::TypeName(token->fType)) + " " + SLTestVisibleText(token);
  const std::string flags = SLTestTokenFlags(token->fFlags & ~ignored);
  if (withFlags && !flags.empty()) out += " " + flags;
  return out;
}

// A source that hands its text out a few units at a time, as a stream
// whose writer is slow: before every piece a read would wait, so each
// refill stops (Paused) at the end of what has arrived.
class SLTestTrickleSource : public SLObStringTextSource {
public:
  SLTestTrickleSource(ObString text, size_t piece)
      : SLObStringTextSource(nullptr), fText(text ? ObStringCreateCopy(text) : nullptr), fPiece((long)piece) {}
  ~SLTestTrickleSource() override { ObRelease(fText); }
  ObString CreateMoreText() override {
    const long left = fText ? ObStringGetLength(fText) - fAt : 0;
    if (left <= 0) return nullptr;
    const long n = left < fPiece ? left : fPiece;
    std::vector<UniChar> units((size_t)n);
    ObStringGetCharacters(fText, ObRangeMake(fAt, n), units.data());
    fAt += n;
    return ObStringCreateWithCharacters(units.data(), n);
  }
  bool MoreTextWouldWait() override { return fText && fAt < ObStringGetLength(fText); }

private:
  ObString fText;
  long fPiece;
  long fAt = 0;
};

// A scanner over a UTF-8 text, with optional delimiters and behaviour; with
// a piece size, the text trickles in that many units at a time.
class SLTestScanner {
public:
  explicit SLTestScanner(const std::string& utf8, const char* open = nullptr, const char* close = nullptr,
                         unsigned int behavior = 0, size_t piece = 0) {
    ObString string = ObStringCreateWithCString(utf8.c_str());
    fSource.reset(piece ? new SLTestTrickleSource(string, piece) : new SLObStringTextSource(string));
    ObRelease(string);
    ObLocale locale = ObLocaleCreate("en_US");
    fScanner.reset(new SLLexerImpl(fSource.get(), SLPhonemeParser::Create(locale)));
    ObRelease(locale);
    if (open) {
      unsigned short delim[4] = {(unsigned short)open[0], (unsigned short)(open[0] ? open[1] : 0),
                                 (unsigned short)close[0], (unsigned short)(close[0] ? close[1] : 0)};
      fScanner->SetDelim(delim);
    }
    fScanner->SetLexerBehavior(behavior);
    fScanner->SetErrorHandler([this](long position) { fErrors.push_back(position); });
  }

  // Every token to the end; the scanner must stop within a bound.
  std::vector<SLTestTokenPtr> All(size_t bound = 100000) {
    std::vector<SLTestTokenPtr> tokens;
    while (tokens.size() < bound) {
      SLToken* token = fScanner->NextToken();
      if (!token) break;
      tokens.emplace_back(token);
    }
    return tokens;
  }

  SLLexerImpl* operator->() { return fScanner.get(); }

  std::vector<long> fErrors;

private:
  std::unique_ptr<SLObStringTextSource> fSource;
  std::unique_ptr<SLLexerImpl> fScanner;
};

// The tokens of a text, described; the leading line-start token is dropped
// when it is the empty Para that every text starting with a word gets.
inline std::vector<std::string> SLTestScan(const std::string& utf8, bool withFlags = true,
                                           const char* open = nullptr, const char* close = nullptr,
                                           unsigned int behavior = 0) {
  SLTestScanner scanner(utf8, open, close, behavior);
  std::vector<std::string> out;
  for (auto& token : scanner.All()) {
    if (out.empty() && token->fType == SLToken::kPara && token->TextLength() == 0 && token->fLocation == 0)
      continue;
    out.push_back(SLTestDescribeToken(token.get(), withFlags));
  }
  return out;
}
