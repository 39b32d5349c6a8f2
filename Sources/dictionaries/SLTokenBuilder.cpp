#include "SLTokenBuilder.h"

#include "SLTokenPool.h"

SLTokenBuilder::SLTokenBuilder(SLToken* token) : fToken(token), fAllowShortcut(true) {}

SLTokenBuilder::SLTokenBuilder(SLToken* token, SLTokenPool* spares)
    : fToken(token), fSpares(spares), fAllowShortcut(true) {}

SLTokenBuilder::SLTokenBuilder(SLWordBuilder* outer, bool shortcut) : fToken(nullptr), fAllowShortcut(false) {
  SLToken* outerToken = outer ? outer->WrappedToken() : nullptr;
  if (shortcut && outerToken && outer->AllowShortcut()) {
    fToken = outerToken;
    fAllowShortcut = true;
    return;
  }
  const unsigned caseFlags = SLToken::kCamelCase | SLToken::kAllCaps;
  fTarget = outer;
  // A builder over a pipeline's token builder shares its spares.
  if (SLTokenBuilder* tokenBuilder = dynamic_cast<SLTokenBuilder*>(outer)) fSpares = tokenBuilder->fSpares;
  const unsigned flags = outerToken ? outerToken->fFlags & caseFlags : 0;
  fToken = SLTakeToken(fSpares, SLToken::kAlpha, flags);
  fOwnsToken = true;
}

SLTokenBuilder::~SLTokenBuilder() {
  delete fHomograph;
  // The scratch token is this builder's own, with an outer builder or without.
  if (fOwnsToken) SLGiveToken(fSpares, fToken);
}

void SLTokenBuilder::SetDictionary(const char* name) { fToken->fDict = name; }
void SLTokenBuilder::BeginWord() { SLClearToken(fSpares, fToken); }
void SLTokenBuilder::SetText(const char* text, unsigned long length) { fText.assign(text, length); }
void SLTokenBuilder::SetBoundary(unsigned char boundary) { fToken->fBoundary = boundary; }
void SLTokenBuilder::SetEmphasis(char emphasis) { fToken->fEmphasis = (unsigned char)emphasis; }

void SLTokenBuilder::SetPosition(unsigned long location, unsigned long length) {
  fToken->fLocation = (long)location;
  fToken->fLength = (long)length;
}

void SLTokenBuilder::EndWord() {}

void SLTokenBuilder::BeginHomograph() {
  SLWordBuilder::BeginHomograph();
  delete fHomograph;  // one begun and never ended is dropped
  fHomograph = SLTakeHomograph(fSpares);
  // Room for a usual word's phonemes, so that they do not grow one by one.
  fHomograph->fPhonemes.reserve(kUsualPhonemes);
}

void SLTokenBuilder::BeginSyllable() { SLWordBuilder::BeginSyllable(); }

void SLTokenBuilder::AddPhoneme(unsigned char phoneme) {
  if (fHomograph) fHomograph->fPhonemes.push_back(phoneme);
}

void SLTokenBuilder::SetTags(const SLWordTagSet& tags) {
  if (fHomograph) fHomograph->fTags = tags;
}

void SLTokenBuilder::EndHomograph() {
  if (!fHomograph) return;
  fHomograph->fPOS = fPOS;
  // Most words have a few readings: room for them in one allocation.
  if (fToken->fHomograph.empty()) fToken->fHomograph.reserve(kUsualHomographs);
  fToken->fHomograph.push_back(fHomograph);
  fHomograph = nullptr;
}

SLToken* SLTokenBuilder::WrappedToken() { return fToken; }
bool SLTokenBuilder::AllowShortcut() { return fAllowShortcut; }

namespace {

// The token's text is already the ASCII text found (the usual case): setting
// it again would only convert it once more. A NUL, which would cut the text
// short, is left to SetText.
bool HasASCIIText(SLToken const* token, std::string const& text) {
  if ((long)text.size() != token->TextLength()) return false;
  const unsigned short* units = token->Text();
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == 0 || (unsigned char)text[i] >= 0x80 || units[i] != (unsigned char)text[i]) return false;
  return true;
}

}  // namespace

void SLTokenBuilder::Build() {
  if (!fText.empty() && !HasASCIIText(fToken, fText)) fToken->SetText(fText.c_str());
  fToken->fFlags |= SLToken::kHasLookup;
}

void SLTokenBuilder::Forward() {
  if (!fTarget) {
    Build();
    return;
  }
  SLWordBuilder* target = fTarget;
  SLToken* token = fToken;
  target->BeginWord();
  target->SetDictionary(token->fDict);
  target->SetText(fText.data(), fText.size());
  if (token->fBoundary) target->SetBoundary(token->fBoundary);
  if (token->fEmphasis) target->SetEmphasis((char)token->fEmphasis);
  if (token->fLength) target->SetPosition((unsigned long)token->fLocation, (unsigned long)token->fLength);
  for (SLHomograph* h : token->fHomograph) {
    target->BeginHomograph();
    for (unsigned char p : h->fPhonemes) target->AddPhoneme(p);
    target->SetPartOfSpeech(h->fPOS);
    target->SetTags(h->fTags);
    target->EndHomograph();
  }
  target->EndWord();
  if (SLToken* outer = target->WrappedToken()) {
    const unsigned caseFlags = SLToken::kCamelCase | SLToken::kAllCaps;
    outer->fFlags = (outer->fFlags & ~caseFlags) | (token->fFlags & caseFlags);
  }
}
