// One row of the pronouncer's symbol table: a spoken form with the part of
// speech and tags that narrow the readings of its words.
//
// fText holds upper-case words separated by single blanks. A word ending in "~"
// selects a dedicated dictionary entry (a letter name, a spelled form). ";"
// starts a secondary form (a currency's sub-unit, a fraction after a whole
// number); "|" separates singular from plural; a leading "!" marks a unit whose
// abbreviation is also a common word; the words "(" and ")" become parentheses.
// A few texts are codes read by the number handlers: "+", "-", "@" with an
// optional digit and "+".
#pragma once

struct SLSymbol {
  const char* fText;
  unsigned int fPOS;  // kSLSymbolAnyPOS: any part of speech
  unsigned short fTag1;
  unsigned short fTag2;
};

// A symbol's part-of-speech mask that narrows nothing.
const unsigned int kSLSymbolAnyPOS = 0x7FFFFFFF;

// The first character of a key says which reader formed it and what follows
// it; a key without a prefix is the UTF-8 of a character or emoji sequence.
// URL keys have prefixes of two characters: "/<" the first component of a
// URL, "/>" its last, "//" a number-like word with a fixed reading, "/" and
// the character alone a character inside a URL.
enum SLSymbolKeyPrefix : char {
  kSLKeyUnit = '#',            // a unit abbreviation or a number suffix, upper-cased (KG, TH)
  kSLKeyCaseUnit = '|',        // a unit symbol whose case matters, as written (mW, MW)
  kSLKeyCurrency = '$',        // a currency sign or code ($, EUR)
  kSLKeyMagnitudeLetter = '+', // a magnitude letter after a number (5K, 3BN)
  kSLKeyMagnitudeWord = '*',   // a magnitude word after a number (5 MILLION)
  kSLKeyWeekday = '<',         // a weekday abbreviation (MON)
  kSLKeyMonth = '>',           // a month name or abbreviation (SEP, SEPTEMBER)
  kSLKeyCompass = '^',         // a compass direction (N, SSW)
  kSLKeyState = ':',           // a United States postal state code (NY)
  kSLKeyURL = '/'              // the URL keys above
};
