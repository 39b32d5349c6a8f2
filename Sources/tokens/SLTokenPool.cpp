#include "SLTokenPool.h"

#include "SLPoison.h"
#include "SLToken.h"

SLTokenPool::~SLTokenPool() {
  for (SLToken* token : fSpare) {
    SLUnpoisonSpare(token, sizeof *token);
    delete token;
  }
}

SLToken* SLTokenPool::Take(unsigned char type, unsigned int flags) {
  if (fSpare.empty()) return new SLToken(type, flags);
  SLToken* token = fSpare.back();
  fSpare.pop_back();
  SLUnpoisonSpare(token, sizeof *token);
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
  // Emptied now, so that a spare token holds no text object or readings.
  token->Reset(SLToken::kAlpha, 0);
  fSpare.push_back(token);
  SLPoisonSpare(token, sizeof *token);
}
