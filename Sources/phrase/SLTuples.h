// The tuple stage: the last stage of the pipeline. It finds multi-word
// expressions ("tuples") of a read-only SQLite database over the next
// tokens, marks the members as one group, may force their part of speech,
// emphasis and readings, forbids phrase breaks inside the group and may
// insert ToBI prosody commands. The post-lexer asks it whether two words
// form an expression when it decides whether a period ends a sentence.
#pragma once

#include "ObBase.h"
#include "SLLexer.h"

class SLTuples : public SLLexer {
public:
  // The English stage over source (which it owns) for a language "en";
  // otherwise a message on the standard error stream and none.
  static SLTuples* Create(SLLexer* source, ObLocale locale);

  // Whether the words (UTF-8, as the stage's tokens spell them), joined by
  // "_", are a fixed expression of the database. The list of words ends
  // with a null pointer. A word holding "_" asks for no key: false.
  virtual bool HasTuple(char const* word, ...) = 0;
};
