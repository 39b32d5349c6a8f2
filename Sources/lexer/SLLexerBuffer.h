// A look-ahead queue over a source stage.
#pragma once

#include <deque>

#include "SLToken.h"

class SLLexer;

class SLLexerBuffer {
public:
  SLLexerBuffer(SLLexer* source, bool ownsSource);
  virtual ~SLLexerBuffer();
  SLLexerBuffer(SLLexerBuffer const&) = delete;
  SLLexerBuffer& operator=(SLLexerBuffer const&) = delete;

  // The i-th queued token, pulling from the source as needed; null past the
  // end (an end mark is appended once, when the queue holds exactly i tokens).
  // Queued tokens are asked for far more often than new ones are pulled, so
  // that case is inline.
  SLToken* operator[](unsigned long i) { return i < fQueue.size() ? fQueue[i] : Pull(i); }
  void push_front(SLTokenList const& list);
  void insert(unsigned long i, SLToken* token);

  SLLexer* fSource;
  bool fOwnsSource;
  std::deque<SLToken*> fQueue;  // owned; a null entry marks the end

private:
  SLToken* Pull(unsigned long i);  // reads from the source up to token i
};
