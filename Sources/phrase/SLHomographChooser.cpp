#include "SLHomographChooser.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "ObLocale.h"
#include "ObString.h"
#include "SLPhonEng.h"
#include "SLTag.h"
#include "SLToken.h"

namespace {

const char kTaggerResource[] = "POSTagger";
const char kModelResource[] = "Homographs";
// How far the tagger looks around a word when there is no homograph model
// to say it.
const SLHomographFeatures::Reach kTaggerOnlyReach = {6, 6, 0};
// Scores of a reading against a tag (see data/chooser/tags.tsv).
enum TagFit { kNoFit = 0, kAlsoFit = 1, kSpoiledFit = 2, kFit = 3 };

// Tells once per process why the stage works without its models.
void ReportMissingModel(const std::string& reason) {
  static std::once_flag sOnce;
  std::call_once(sOnce, [&] { std::fprintf(stderr, "SLHomographChooser: %s\n", reason.c_str()); });
}

bool IsAltPron(const SLHomograph* h) { return h->fTags.find(SLTag::kAltPron); }

// The phonemes without Word at the front and without secondary stress.
std::vector<unsigned char> Comparable(const std::vector<unsigned char>& phonemes, size_t from) {
  std::vector<unsigned char> out;
  for (size_t i = from; i < phonemes.size(); ++i)
    if (phonemes[i] != SLPhonEng::kStress2) out.push_back(phonemes[i]);
  return out;
}

size_t WordOffset(const std::vector<unsigned char>& phonemes) {
  return !phonemes.empty() && phonemes[0] == SLPhonEng::kWord ? 1 : 0;
}

void MoveToFront(SLToken* token, size_t index) {
  SLHomograph* chosen = token->fHomograph[index];
  token->fHomograph.erase(token->fHomograph.begin() + (long)index);
  token->fHomograph.insert(token->fHomograph.begin(), chosen);
}

// Whether two of the readings (variants left aside) are said differently
// and have different parts of speech.
bool ReadingsDifferByPartOfSpeech(const SLToken* token) {
  const std::vector<SLHomograph*>& h = token->fHomograph;
  for (size_t i = 0; i < h.size(); ++i)
    for (size_t j = i + 1; j < h.size(); ++j)
      if (!IsAltPron(h[i]) && !IsAltPron(h[j]) && h[i]->fPOS != h[j]->fPOS &&
          Comparable(h[i]->fPhonemes, WordOffset(h[i]->fPhonemes)) !=
              Comparable(h[j]->fPhonemes, WordOffset(h[j]->fPhonemes)))
        return true;
  return false;
}

}  // namespace

SLHomographChooser* SLHomographChooser::Create(SLLexer* source, ObLocale locale) {
  std::unique_ptr<SLPOSTagger> tagger;
  std::unique_ptr<SLHomographModel> model;
  ObString language = locale ? ObLocaleGetLanguageCode(locale) : nullptr;
  char code[8] = "";
  if (!language || !ObStringGetCString(language, code, sizeof code) || std::string(code) != "en") {
    ReportMissingModel("no models for this locale; readings keep their order");
  } else {
    std::string error;
    tagger.reset(SLPOSTagger::CreateFromBundle(kTaggerResource, error));
    if (tagger) model.reset(SLHomographModel::CreateFromBundle(kModelResource, error));
    if (!tagger || !model) ReportMissingModel(error + "; readings keep their order");
  }
  return new SLHomographChooser(source, std::move(tagger), std::move(model));
}

SLHomographChooser::SLHomographChooser(SLLexer* source, std::unique_ptr<SLPOSTagger> tagger,
                                       std::unique_ptr<SLHomographModel> model)
    : SLLexerBuffer(source, true), fTagger(std::move(tagger)), fModel(std::move(model)) {
  if (fTagger && !fTagger->IsValid()) fTagger.reset();
  if (fModel && !fModel->IsValid()) fModel.reset();
  fReach = fModel ? fModel->Reach() : kTaggerOnlyReach;
}

SLHomographChooser::~SLHomographChooser() {}

unsigned int SLHomographChooser::LexerBehavior() { return fSource->LexerBehavior(); }
void SLHomographChooser::SetLexerBehavior(unsigned int behavior) { fSource->SetLexerBehavior(behavior); }
void SLHomographChooser::SetDelim(unsigned short const* delim) { fSource->SetDelim(delim); }
unsigned short const* SLHomographChooser::Delim() { return fSource->Delim(); }
void SLHomographChooser::SetErrorHandler(SLLexerErrorHandler handler) { fSource->SetErrorHandler(handler); }

SLToken* SLHomographChooser::NextToken() {
  SLToken* token = (*this)[0];
  if (!token) {
    fQueue.clear();
    return nullptr;
  }
  SLContextWord word;
  if (SLContextWord::FromToken(token, word)) {
    SLHomographModel::Word own;
    std::string key;
    if (fTagger && token->fHomograph.size() > 1 && Chooses(token, word, &own, &key)) Choose(token, word, own, key);
    Remember(word);
  }
  fQueue.pop_front();
  return token;
}

bool SLHomographChooser::Chooses(const SLToken* token, const SLContextWord& word, SLHomographModel::Word* own,
                                 std::string* key) const {
  if (word.fKind != SLPOSTagger::kWord) return false;
  if (fModel)
    for (const std::string& candidate : SLHomographFeatures::Keys(word.fText))
      if (fModel->Find(candidate, *own)) {
        *key = candidate;
        return true;
      }
  own->fClassCount = 0;
  return !(token->fFlags & SLToken::kForcePOS) && ReadingsDifferByPartOfSpeech(token);
}

void SLHomographChooser::Choose(SLToken* token, const SLContextWord& word, const SLHomographModel::Word& own,
                                const std::string& key) {
  std::vector<SLContextWord> window(fBehind.begin(), fBehind.end());
  const size_t target = window.size();
  window.push_back(word);
  ReadAhead(window);
  SLContextWord::Tag(*fTagger, window, fBehindFromStart);
  const bool chosen =
      own.fClassCount ? ChooseOwn(token, word, window, target, own, key) : ChooseByTag(token, window[target].fTag);
  if (chosen) token->fFlags |= SLToken::kChosenInContext;
}

bool SLHomographChooser::ChooseOwn(SLToken* token, const SLContextWord& word, const std::vector<SLContextWord>& window,
                                   size_t target, const SLHomographModel::Word& own, const std::string& key) const {
  std::vector<uint32_t> features;
  SLHomographFeatures::Extract(window, target, fBehindFromStart, key, fReach, *fTagger, features);
  const uint32_t c = fModel->Choose(own, features);
  const long reading = FindReading(token, fModel->ClassPhonemes(own, c), key != word.fText);
  if (reading < 0) return false;
  MoveToFront(token, (size_t)reading);
  return true;
}

bool SLHomographChooser::ChooseByTag(SLToken* token, unsigned char tag) const {
  if (tag >= fTagger->TagCount()) return false;
  const SLPOSTagger::Tag& info = fTagger->TagInfo(tag);
  long best = -1;
  int bestFit = kNoFit;
  for (size_t i = 0; i < token->fHomograph.size(); ++i) {
    const SLHomograph* h = token->fHomograph[i];
    if (IsAltPron(h)) continue;
    int fit = kNoFit;
    if (h->fPOS & info.fWant)
      fit = (h->fPOS & info.fAvoid) ? kSpoiledFit : kFit;
    else if (h->fPOS & info.fAlso)
      fit = kAlsoFit;
    if (fit > bestFit) {
      bestFit = fit;
      best = (long)i;
    }
  }
  if (best < 0) return false;
  MoveToFront(token, (size_t)best);
  return true;
}

size_t SLHomographChooser::ReadAhead(std::vector<SLContextWord>& window) {
  size_t read = 0;
  if (window.back().fEndsSentence) return read;
  for (unsigned long i = 1; read < fReach.fAhead; ++i) {
    SLToken* next = (*this)[i];
    if (!next) break;
    SLContextWord w;
    if (!SLContextWord::FromToken(next, w)) continue;
    window.push_back(w);
    ++read;
    if (w.fEndsSentence) break;
  }
  return read;
}

void SLHomographChooser::Remember(const SLContextWord& word) {
  if (word.fEndsSentence) {
    fBehind.clear();
    fBehindFromStart = true;
    return;
  }
  if (fReach.fBehind == 0) {
    fBehindFromStart = false;
    return;
  }
  if (fBehind.size() == fReach.fBehind) {
    fBehind.pop_front();
    fBehindFromStart = false;
  }
  fBehind.push_back(word);
}

long SLHomographChooser::FindReading(const SLToken* token, const std::vector<unsigned char>& phonemes,
                                     bool withinWord) {
  const std::vector<unsigned char> wanted = Comparable(phonemes, WordOffset(phonemes));
  long holding = -1;
  for (size_t i = 0; i < token->fHomograph.size(); ++i) {
    const std::vector<unsigned char>& p = token->fHomograph[i]->fPhonemes;
    const std::vector<unsigned char> have = Comparable(p, WordOffset(p));
    if (have == wanted) return (long)i;
    if (withinWord && holding < 0 && !wanted.empty() &&
        std::search(have.begin(), have.end(), wanted.begin(), wanted.end()) != have.end())
      holding = (long)i;
  }
  return holding;
}
