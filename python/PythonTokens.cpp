/*
 * Runs the pipeline over one Python string and copies each token into a plain record of strings
 * and numbers. The constructor keeps the text, wraps it in a text source and builds the lexer on
 * that source; Take then pulls tokens and turns names and offsets into what Python shows. Offsets
 * leave the pipeline as UTF-16 units and go through CodePoint, which uses a table only if the text
 * has surrogate pairs. MakeReading also serves dictionary lookups.
 */
#include "PythonTokens.h"

#include <algorithm>
#include <new>

#include "ObString.h"
#include "SLElementNames.h"
#include "SLToken.h"
#include "TokenNames.h"
#include "UnitText.h"

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

std::string UTF8(SLToken const& token) {
  std::string text;
  AppendUnitsUTF8(text, token.Text(), token.TextLength());
  return text;
}

}  // namespace

// fDict and fSet stay empty here; the dictionary lookup fills them in afterwards.
PythonReading MakeReading(SLHomograph const& homograph, SLElementNames const& names) {
  PythonReading reading;
  for (unsigned char code : homograph.fPhonemes) reading.fPhonemes.push_back(names.PhonName(code));
  ForEachPOSName(homograph.fPOS, names, [&](const char* name) { reading.fPOS.push_back(name); });
  ForEachTagName(homograph.fTags, names, [&](const char* name) { reading.fTags.push_back(name); });
  return reading;
}

PythonTokenRun::PythonTokenRun(PipelineResources const& resources, std::u16string text,
                               PipelineSettings const& settings)
    : fResources(resources), fText(std::move(text)) {
  // Python counts code points, the pipeline UTF-16 units; they differ after
  // the first character beyond U+FFFF, which takes a surrogate pair.
  if (std::any_of(fText.begin(), fText.end(), IsHighSurrogate)) {
    // One entry more than there are units, because a token may end at the very end of the text.
    // For "a", a pair and "b" the table is 0, 1, 2, 2, 3.
    fCodePoints.resize(fText.size() + 1);
    long points = 0;
    for (size_t i = 0; i < fText.size(); ++i) {
      fCodePoints[i] = points;
      if (!IsLowSurrogate(fText[i])) ++points;
    }
    fCodePoints[fText.size()] = points;
  }
  // Reads fText, since the parameter has already been moved from.
  ObString string = ObStringCreateWithCharacters((const UniChar*)fText.data(), (long)fText.size());
  fSource.reset(new SLObStringTextSource(string));
  ObRelease(string);
  fLexer = resources.CreatePipeline(*fSource, settings);
}

// The lexer was built on *fSource, so it goes before the source does.
PythonTokenRun::~PythonTokenRun() { fLexer.reset(); }

long PythonTokenRun::CodePoint(long unit) const {
  // Clamping keeps the index within the table, whose last valid index is the text size.
  if (unit < 0) unit = 0;
  if (unit > (long)fText.size()) unit = (long)fText.size();
  return fCodePoints.empty() ? unit : fCodePoints[(size_t)unit];
}

bool PythonTokenRun::Take(size_t count, std::vector<PythonToken>& batch) {
  SLElementNames const& names = fResources.Names();
  for (size_t i = 0; i < count; ++i) {
    std::unique_ptr<SLToken> token(fLexer ? fLexer->NextToken() : nullptr);
    // A null token means either the end or a failure, so this test must come before the plain
    // return.
    if (!token && fLexer && fLexer->Failed()) throw std::bad_alloc();  // MemoryError, not a cut text
    // Tokens appended earlier in this call stay in batch, so the caller has to use them even when
    // the result is false.
    if (!token) return false;
    PythonToken t;
    const char* type = SLToken::TypeName(token->fType);
    t.fType = type ? type : "?";
    t.fText = UTF8(*token);
    t.fStart = CodePoint(token->fLocation);
    t.fEnd = CodePoint(token->fLocation + token->fLength);
    t.fBoundary = token->fBoundary ? names.BndName(token->fBoundary) : "";
    t.fEmphasis = token->fEmphasis ? names.EmphName(token->fEmphasis) : "";
    t.fDict = token->fDict ? token->fDict : "";
    t.fTuple = std::string(1, token->fTupleGroup);
    t.fChosen = (token->fFlags & SLToken::kChosenInContext) != 0;
    ForEachFlagName(token->fFlags, [&](const char* name) { t.fFlags.push_back(name); });
    for (SLHomograph const* homograph : token->fHomograph) t.fReadings.push_back(MakeReading(*homograph, names));
    // Only the phoneme names are dropped; the parts of speech and tags of a melody's readings
    // remain.
    if (token->fType == SLToken::kMelody)
      for (PythonReading& reading : t.fReadings) reading.fPhonemes.clear();
    batch.push_back(std::move(t));
  }
  return true;
}
