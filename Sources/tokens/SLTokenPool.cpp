#include "SLTokenPool.h"

#include "ObBase.h"
#include "SLPoison.h"
#include "SLToken.h"

namespace {

// A kept reading holds the phonemes of a usual word; a longer buffer goes.
constexpr size_t kMaxKeptPhonemes = 256;
// The room every spare token has: a usual word's text and readings.
constexpr size_t kUsualUnits = 24;
constexpr size_t kUsualHomographs = 4;

template <class Object>
void DeleteSpares(std::vector<Object*>& spares) {
  for (Object* object : spares) {
    SLUnpoisonSpare(object, sizeof *object);
    delete object;
  }
  spares.clear();
}

template <class Object>
Object* TakeSpare(std::vector<Object*>& spares) {
  Object* object = spares.back();
  spares.pop_back();
  SLUnpoisonSpare(object, sizeof *object);
  return object;
}

template <class Object>
void KeepSpare(std::vector<Object*>& spares, Object* object) {
  spares.push_back(object);
  SLPoisonSpare(object, sizeof *object);
}

}  // namespace

SLTokenPool::~SLTokenPool() {
  DeleteSpares(fSpare);
  DeleteSpares(fSpareHomographs);
}

SLToken* SLTokenPool::Take(unsigned char type, unsigned int flags) {
  if (fSpare.empty()) return new SLToken(type, flags);
  SLToken* token = TakeSpare(fSpare);
  token->fType = type;
  token->fFlags = flags;
  return token;
}

void SLTokenPool::Give(SLToken* token) {
  if (!token) return;
  if (fSpare.size() >= kMaxSpareTokens) {
    delete token;
    return;
  }
  // Emptied now, so that a spare token holds no text object or readings,
  // and given the room of a usual word once, so that it never grows for one.
  GiveReadings(token);
  token->Reset(SLToken::kAlpha, 0);
  token->fText.reserve(kUsualUnits);
  token->fHomograph.reserve(kUsualHomographs);
  KeepSpare(fSpare, token);
}

SLHomograph* SLTokenPool::TakeHomograph() {
  return fSpareHomographs.empty() ? new SLHomograph : TakeSpare(fSpareHomographs);
}

void SLTokenPool::GiveHomograph(SLHomograph* h) {
  if (!h) return;
  if (fSpareHomographs.size() >= kMaxSpareHomographs) {
    delete h;
    return;
  }
  ObRelease(h->fData);
  h->fData = nullptr;
  h->fPOS = 0;
  h->fTags = SLWordTagSet();
  if (h->fPhonemes.capacity() > kMaxKeptPhonemes) std::vector<unsigned char>().swap(h->fPhonemes);
  else h->fPhonemes.clear();
  h->fTune.clear();
  KeepSpare(fSpareHomographs, h);
}

void SLTokenPool::GiveReadings(SLToken* token) {
  for (SLHomograph* h : token->fHomograph) GiveHomograph(h);
  token->fHomograph.clear();
}

SLToken* SLTakeToken(SLTokenPool* pool, unsigned char type, unsigned int flags) {
  return pool ? pool->Take(type, flags) : new SLToken(type, flags);
}

void SLGiveToken(SLTokenPool* pool, SLToken* token) {
  if (pool) pool->Give(token);
  else delete token;
}

SLHomograph* SLTakeHomograph(SLTokenPool* pool) { return pool ? pool->TakeHomograph() : new SLHomograph; }

void SLGiveHomograph(SLTokenPool* pool, SLHomograph* homograph) {
  if (pool) pool->GiveHomograph(homograph);
  else delete homograph;
}

void SLClearToken(SLTokenPool* pool, SLToken* token) {
  if (pool) pool->GiveReadings(token);
  token->clear();
}
