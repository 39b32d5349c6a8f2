#include "SLLexerBuffer.h"

#include "SLLexer.h"

SLLexerBuffer::SLLexerBuffer(SLLexer* source, bool ownsSource)
    : fSource(source), fOwnsSource(ownsSource) {}

SLLexerBuffer::~SLLexerBuffer() {
  if (fOwnsSource) delete fSource;
  for (SLToken* token : fQueue) delete token;
}

SLToken* SLLexerBuffer::Pull(unsigned long i) {
  if (!fSource) return nullptr;
  // Once the end mark is queued the source has nothing more to give.
  if (!fQueue.empty() && fQueue.back() == nullptr) return nullptr;
  while (fQueue.size() <= i) {
    SLToken* token = fSource->NextToken();
    if (!token) {
      // The end is marked once, and only right where it was asked for.
      if (fQueue.size() == i) fQueue.push_back(nullptr);
      return nullptr;
    }
    fQueue.push_back(token);
  }
  return fQueue[i];
}

void SLLexerBuffer::push_front(SLTokenList const& list) {
  fQueue.insert(fQueue.begin(), list.begin(), list.end());
}

void SLLexerBuffer::insert(unsigned long i, SLToken* token) {
  if (i > fQueue.size()) i = (unsigned long)fQueue.size();
  fQueue.insert(fQueue.begin() + (long)i, token);
}
