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
  unsigned int fPOS;  // 0x7FFFFFFF: any part of speech
  unsigned short fTag1;
  unsigned short fTag2;
};
