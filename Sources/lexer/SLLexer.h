// The stage interface that every pipeline stage implements, and the factory
// that assembles a pipeline.
#pragma once

#include <functional>

#include "ObBase.h"

class SLTextSource;
class SLDictLookup;
class SLPronouncer;

// Receives the position in the whole text of the last unit read when an
// input mode meets malformed input. An empty function is no handler.
typedef std::function<void(long)> SLLexerErrorHandler;

// The behaviour word kept by the scanner.
enum SLLexerBehaviorBits : unsigned int {
  kSLBehaviorModeMask = 0xF,        // 0 text, 1 command, 2 phoneme, 3 tune, 4 song
  kSLBehaviorText = 0,
  kSLBehaviorCommand = 1,
  kSLBehaviorPhonemes = 2,
  kSLBehaviorTune = 3,
  kSLBehaviorSong = 4,
  kSLBehaviorLiteral = 0x10,        // characters spelled
  kSLBehaviorDigits = 0x20,         // numbers read digit by digit
  kSLBehaviorTimeAsNumber = 0x40,   // times read as numbers
  kSLBehaviorSpellRoman = 0x80,     // Roman numerals spelled
  kSLBehaviorSpellAbbrev = 0x100    // abbreviations spelled
};

// The options word of SLLexer::Create.
enum SLLexerOptions : unsigned int {
  kSLLexerEchoRaw = 1,            // each raw token is delivered before its processed form
  kSLLexerSpelledAlternative = 2, // unknown words come with a spelled alternative
  kSLLexerChooseInContext = 4     // homographs read in context: the reading the sentence calls for first
};

class SLToken;

class SLLexer {
public:
  // Assembles scanner, post-lexer, stem tracker and tuple stage over the
  // source. The caller owns the result; deleting it deletes the whole
  // pipeline except the text source.
  static SLLexer* Create(SLTextSource* source, SLDictLookup* lookup, SLPronouncer* pronouncer,
                         ObLocale locale, unsigned int options);

  virtual SLToken* NextToken() = 0;  // owned by the caller; null at the end
  // Gives back a token that NextToken returned and the caller has finished
  // with, instead of deleting it: a pipeline that Create made fills it again
  // for a later token, which then costs no allocation. Null is ignored.
  virtual void Recycle(SLToken* token);
  virtual unsigned int LexerBehavior() = 0;
  virtual void SetLexerBehavior(unsigned int behavior) = 0;
  virtual void SetDelim(unsigned short const* delim) = 0;
  virtual unsigned short const* Delim() = 0;
  virtual void SetErrorHandler(SLLexerErrorHandler handler) = 0;
  // Whether the pipeline gave up before the end of its text: NextToken ran
  // out of memory (or met an internal fault), returned null and returns
  // null from then on. Nothing is thrown out of a pipeline that Create made;
  // a caller that sees null checks this to tell a cut text from its end.
  virtual bool Failed();
  virtual ~SLLexer();
};
