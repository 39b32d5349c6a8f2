#include "SLHomographChooser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "ObLocale.h"
#include "SLLocale.h"
#include "ObString.h"
#include "SLContextModels.h"
#include "SLPhonEng.h"
#include "SLTag.h"
#include "SLToken.h"

namespace {

// How far the tagger looks around a word when there is no homograph model
// to say it.
const SLHomographFeatures::Reach kTaggerOnlyReach = {6, 6, 0};
const uint32_t kFnvOffset = 2166136261u;  // SLFnv1a's, over the units of an ASCII text
const uint32_t kFnvPrime = 16777619u;

// A token carries at most this many readings (the selection masks of
// SLToken hold 32).
const size_t kMaxReadings = 32;
// Scores of a reading against a tag (see data/chooser/tags.tsv).
enum TagFit { kNoFit = 0, kAlsoFit = 1, kSpoiledFit = 2, kFit = 3 };

// Tells once per process why the stage works without its models.
void ReportMissingModel(const std::string& reason) {
  static std::once_flag sOnce;
  std::call_once(sOnce, [&] { std::fprintf(stderr, "SLHomographChooser: %s\n", reason.c_str()); });
}

// Readings used only on request (a variant, the strong form of a function
// word, a letter's name) are never chosen by the tag.
bool OnRequestOnly(const SLHomograph* h) {
  for (unsigned i = 0; i < h->fTags.fCount; ++i) {
    const unsigned short t = h->fTags.fTag[i];
    if (t == SLTag::kAltPron || t == SLTag::kCitFunc || t == SLTag::kSpelling) return true;
  }
  return false;
}

// Whether two phoneme strings are the same but for Word and secondary stress.
bool SameReading(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  size_t i = 0, j = 0;
  for (;;) {
    while (i < a.size() && (a[i] == SLPhonEng::kStress2 || a[i] == SLPhonEng::kWord)) ++i;
    while (j < b.size() && (b[j] == SLPhonEng::kStress2 || b[j] == SLPhonEng::kWord)) ++j;
    if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
    if (a[i++] != b[j++]) return false;
  }
}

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

// Whether two of the readings a tag may choose are said differently and
// have different parts of speech.
bool ReadingsDifferByPartOfSpeech(const SLToken* token) {
  const SLHomograph* choosable[kMaxReadings];
  size_t count = 0;
  for (const SLHomograph* h : token->fHomograph)
    if (!OnRequestOnly(h) && count < kMaxReadings) choosable[count++] = h;
  for (size_t i = 0; i < count; ++i)
    for (size_t j = i + 1; j < count; ++j)
      if (choosable[i]->fPOS != choosable[j]->fPOS && !SameReading(choosable[i]->fPhonemes, choosable[j]->fPhonemes))
        return true;
  return false;
}

}  // namespace

SLHomographChooser* SLHomographChooser::Create(SLLexer* source, ObLocale locale) {
  if (!SLIsEnglishLocale(locale)) {
    std::fputs("SLHomographChooser::Create unable to handle this locale.\n", stderr);
    return nullptr;
  }
  SLContextModels models = SLContextModels::Shared();
  if (!models.fError.empty()) ReportMissingModel(models.fError + "; readings keep their order");
  return new SLHomographChooser(source, models.fTagger, models.fModel);
}

SLHomographChooser::SLHomographChooser(SLLexer* source, std::shared_ptr<const SLPOSTagger> tagger,
                                       std::shared_ptr<const SLHomographModel> model)
    : SLLexerBuffer(source, true), fTagger(std::move(tagger)), fModel(std::move(model)) {
  if (fTagger && !fTagger->IsValid()) fTagger.reset();
  if (fModel && !fModel->IsValid()) fModel.reset();
  fReach = fModel ? fModel->Reach() : kTaggerOnlyReach;
  fBehind.resize(fReach.fBehind + 1);
}

SLHomographChooser::~SLHomographChooser() {}

unsigned int SLHomographChooser::LexerBehavior() { return fSource->LexerBehavior(); }
void SLHomographChooser::SetLexerBehavior(unsigned int behavior) { fSource->SetLexerBehavior(behavior); }
void SLHomographChooser::SetDelim(unsigned short const* delim) { fSource->SetDelim(delim); }
unsigned short const* SLHomographChooser::Delim() { return fSource->Delim(); }
void SLHomographChooser::SetErrorHandler(SLLexerErrorHandler handler) { fSource->SetErrorHandler(handler); }

SLToken* SLHomographChooser::NextToken() {
  // Nothing read ahead: the token comes straight from the source, and goes
  // into the queue only when the words after it are needed.
  bool queued = !fQueue.empty();
  SLToken* token = queued ? fQueue.front() : fSource->NextToken();
  if (!token) {
    fQueue.clear();
    return nullptr;
  }
  // Every token leaves a snapshot in the ring's free slot (no copy to
  // remember it); only a homograph's neighbours become context words.
  SLTokenSnapshot& snapshot = fBehind[(fBehindFirst + fBehindCount) % fBehind.size()];
  if (SLTokenSnapshot::Take(token, snapshot)) {
    SLHomographModel::Word own;
    if (fTagger && token->fHomograph.size() > 1 && Chooses(token, snapshot, &own, &fKey)) {
      if (!queued) fQueue.push_front(token);
      queued = true;
      SLContextWord word;
      SLContextWord::FromSnapshot(snapshot, word);
      Choose(token, word, own, fKey);
    }
    Remember(snapshot);
  }
  if (queued) fQueue.pop_front();
  return token;
}

bool SLHomographChooser::Chooses(const SLToken* token, const SLTokenSnapshot& snapshot, SLHomographModel::Word* own,
                                 std::string* key) const {
  own->fClassCount = 0;
  if (SLContextWord::KindOf(snapshot) != SLPOSTagger::kWord) return false;
  if (fModel) {
    // Most words have no chooser, and the hash of an ASCII text tells so
    // without making the text; a possessive or a hyphenated word may stand
    // for the word it is made of, and a plural for its singular.
    uint32_t hash = kFnvOffset, withoutLast = kFnvOffset;
    bool ascii = true, joined = false;
    for (size_t i = 0; i < snapshot.fLength; ++i) {
      const unsigned short u = snapshot.fUnits[i];
      ascii = ascii && u < 0x80;
      joined = joined || u == '\'' || u == '-';
      withoutLast = hash;
      hash = (hash ^ u) * kFnvPrime;
    }
    if (!ascii || joined || fModel->MayHave(hash) || fModel->MayHave(withoutLast)) {
      SLContextWord word;
      SLContextWord::FromSnapshot(snapshot, word);
      for (const std::string& candidate : SLHomographFeatures::Keys(word.Text()))
        if (fModel->Find(candidate, *own)) {
          *key = candidate;
          return true;
        }
    }
  }
  return !(token->fFlags & SLToken::kForcePOS) && ReadingsDifferByPartOfSpeech(token);
}

void SLHomographChooser::Choose(SLToken* token, const SLContextWord& word, const SLHomographModel::Word& own,
                                const std::string& key) {
  // A word with one reading in its chooser keeps it first, whatever the
  // context, unless the tag may choose between its readings: the training
  // sentences held only one of them (ENTRANCE, DESERT as nouns), and the
  // others are the words' everyday uses as often as not.
  const bool tagChooses = !(token->fFlags & SLToken::kForcePOS) && ReadingsDifferByPartOfSpeech(token);
  if (own.fClassCount == 1 && !tagChooses) {
    const long reading = FindReading(token, fModel->ClassPhonemes(own, 0), key != word.Text());
    if (reading < 0) return;
    MoveToFront(token, (size_t)reading);
    token->fFlags |= SLToken::kChosenInContext;
    return;
  }
  std::vector<SLContextWord> window(fBehindCount);
  window.reserve(fBehindCount + 1 + fReach.fAhead);
  for (size_t i = 0; i < fBehindCount; ++i)
    SLContextWord::FromSnapshot(fBehind[(fBehindFirst + i) % fBehind.size()], window[i]);
  const size_t target = window.size();
  window.push_back(word);
  ReadAhead(window);
  SLContextWord::TagAround(*fTagger, window, target, SLHomographFeatures::kTagReach, fBehindFromStart, &fTaggerWork);
  const bool chosen = own.fClassCount > 1 ? ChooseOwn(token, word, window, target, own, key)
                                           : ChooseByTag(token, window[target].fTag);
  if (chosen) token->fFlags |= SLToken::kChosenInContext;
}

bool SLHomographChooser::ChooseOwn(SLToken* token, const SLContextWord& word, const std::vector<SLContextWord>& window,
                                   size_t target, const SLHomographModel::Word& own, const std::string& key) const {
  std::vector<uint32_t> features;
  const size_t context = SLHomographFeatures::Extract(window, target, fBehindFromStart, key, fReach, *fTagger, features);
  const uint32_t c = fModel->Choose(own, features, context);
  const long reading = FindReading(token, fModel->ClassPhonemes(own, c), key != word.Text());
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
    if (OnRequestOnly(h)) continue;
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

void SLHomographChooser::Remember(const SLTokenSnapshot& snapshot) {
  if (snapshot.fEndsSentence) {
    fBehindFirst = (fBehindFirst + fBehindCount) % fBehind.size();
    fBehindCount = 0;
    fBehindFromStart = true;
    return;
  }
  // The word already stands in the free slot; past the reach, the oldest
  // goes (its slot is the next free one).
  if (fBehindCount == fReach.fBehind) {
    fBehindFirst = (fBehindFirst + 1) % fBehind.size();
    fBehindFromStart = false;
  } else {
    ++fBehindCount;
  }
}

long SLHomographChooser::FindReading(const SLToken* token, const std::vector<unsigned char>& phonemes,
                                     bool withinWord) {
  for (size_t i = 0; i < token->fHomograph.size(); ++i)
    if (SameReading(token->fHomograph[i]->fPhonemes, phonemes)) return (long)i;
  if (!withinWord) return -1;
  const std::vector<unsigned char> wanted = Comparable(phonemes, WordOffset(phonemes));
  if (wanted.empty()) return -1;
  for (size_t i = 0; i < token->fHomograph.size(); ++i) {
    const std::vector<unsigned char>& p = token->fHomograph[i]->fPhonemes;
    const std::vector<unsigned char> have = Comparable(p, WordOffset(p));
    if (std::search(have.begin(), have.end(), wanted.begin(), wanted.end()) != have.end()) return (long)i;
  }
  return -1;
}
