#include "SLContextWord.h"

#include "ObRuntime.h"
#include "SLPhonEng.h"
#include "SLToken.h"

namespace {

bool EndsSentence(const SLToken* token) {
  if (token->fType == SLToken::kPara) return true;
  if (token->fType != SLToken::kPunct || token->fHomograph.empty()) return false;
  for (unsigned char p : token->fHomograph.front()->fPhonemes)
    if (p == SLPhonEng::kPeriod || p == SLPhonEng::kQuest || p == SLPhonEng::kExclam) return true;
  return false;
}

bool IsPunctuation(unsigned char type) {
  return type == SLToken::kPunct || type == SLToken::kInsert || type == SLToken::kQuote || type == SLToken::kParen;
}

bool IsOutsideText(unsigned char type) {
  switch (type) {
    case SLToken::kCommand:
    case SLToken::kBehavior:
    case SLToken::kBeginAlternatives:
    case SLToken::kEndAlternatives:
    case SLToken::kMelody:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool SLContextWord::FromToken(const SLToken* token, SLContextWord& w) {
  if (!token || IsOutsideText(token->fType)) return false;
  w.fText.clear();
  ObEncodeUTF8(token->Text(), (size_t)token->TextLength(), w.fText);
  // A unit read in two forms ("DOLLARS|DOLLAR") counts as its first.
  const size_t bar = w.fText.find('|');
  if (bar != std::string::npos && bar > 0) w.fText.resize(bar);
  w.fPOS = 0;
  for (const SLHomograph* h : token->fHomograph) w.fPOS |= h->fPOS;
  w.fCase = token->Capitalization();
  w.fEndsSentence = EndsSentence(token);
  w.fTag = SLPOSTagger::kNoTag;
  if (IsPunctuation(token->fType) || token->fType == SLToken::kPara) {
    w.fKind = SLPOSTagger::kPunctuation;
    while (!w.fText.empty() && (w.fText.back() == ' ' || w.fText.back() == '\n')) w.fText.pop_back();
  } else if (token->fType == SLToken::kNumeric && token->fHomograph.empty()) {
    w.fKind = SLPOSTagger::kNumber;
  } else {
    w.fKind = SLPOSTagger::kWord;
  }
  return true;
}

void SLContextWord::Tag(const SLPOSTagger& tagger, std::vector<SLContextWord>& words, bool atSentenceStart) {
  std::vector<SLPOSTagger::Word> run(words.size());
  for (size_t i = 0; i < words.size(); ++i) {
    const SLContextWord& w = words[i];
    run[i].fText = w.fText.c_str();
    run[i].fLength = w.fText.size();
    run[i].fPOS = w.fPOS;
    run[i].fKind = w.fKind;
    // A capital at the start of a sentence says nothing.
    run[i].fCapitalised = w.fCase == '+' && !(i == 0 && atSentenceStart);
  }
  std::vector<unsigned char> tags(words.size());
  tagger.TagWords(run.data(), run.size(), atSentenceStart, tags.data());
  for (size_t i = 0; i < words.size(); ++i) words[i].fTag = tags[i];
}
