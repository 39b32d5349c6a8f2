// The rules of text input. The build turns this file into a deterministic
// automaton with re2c; the generated unit is never edited.
//
// At each token start the automaton takes the longest run of input that some
// rule matches; among matches of equal length the earlier rule wins. Every unit
// is read through SLChar::sLexFold, so the rules see a reduced alphabet: any
// accented capital reads as U+00C0, accented small letter as U+00E0, other
// non-ASCII capital as U+00C6, other non-ASCII small letter as U+00E6, phonetic
// letter as U+0250, and º ˚ as °. A 0 unit ends the text and no rule reads past
// one; the source keeps a 0 after the text it has handed out, where the
// automaton asks for more (MoreAtLimit), so it never leaves the buffer.

#include "SLChar.h"
#include "SLLexerImpl.h"
#include "SLTextSource.h"
#include "SLToken.h"

namespace {

bool IsFoldedLetter(unsigned short c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == 0x00C0 || c == 0x00C6 ||
         c == 0x00E0 || c == 0x00E6 || c == 0x00B0;
}

bool OnlySpacesAfterLineEnd(unsigned short const* from, unsigned short const* to) {
  for (; from < to; ++from) {
    const unsigned short c = SLChar::LexFold(*from);
    if (c != ' ' && c != 0x00A0 && c != 0x202F) return false;
  }
  return true;
}

bool IsBlank(unsigned short c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x00A0 || c == 0x202F;
}

}  // namespace

// The automaton asks for more text only where it reaches the end of what the
// buffer holds (re2c's end-of-input mode, with 0 as the sentinel): true when
// more came. So a stream that pauses is read as far as it has arrived, and
// its tokens are the same however its text arrives.
bool SLLexerImpl::MoreAtLimit() {
  Refill(1);
  return fCursor < fLimit;
}

// The unit after the token just scanned, waiting for it when a paused
// source has not handed it out yet (0 at the end of the text).
unsigned short SLLexerImpl::UnitAfterToken() {
  if (fCursor == fLimit && fSource && fSource->Paused()) Refill(1);
  return fCursor < fLimit ? SLChar::LexFold(*fCursor) : 0;
}

SLToken* SLLexerImpl::NextTextToken() {
  struct WaitForUnitAfterToken {
    explicit WaitForUnitAfterToken(bool& flag) : fFlag(flag), fWas(flag) { fFlag = true; }
    ~WaitForUnitAfterToken() { fFlag = fWas; }
    bool& fFlag;
    bool fWas;
  } waiting(fWaitForUnitAfterToken);
  // White space between tokens is skipped here rather than by the caller:
  // it can neither end the text nor change the input mode.
  for (;;) {
  fTokenStart = fCursor;
  unsigned short yych;

/*!re2c
  re2c:define:YYCTYPE = "unsigned short";
  re2c:define:YYPEEK = "SLChar::LexFold(*fCursor)";
  re2c:define:YYSKIP = "++fCursor;";
  re2c:define:YYBACKUP = "fMarker = fCursor;";
  re2c:define:YYRESTORE = "fCursor = fMarker;";
  re2c:define:YYBACKUPCTX = "fCtxMarker = fCursor;";
  re2c:define:YYRESTORECTX = "fCursor = fCtxMarker;";
  re2c:define:YYLESSTHAN = "(fLimit - fCursor) < @@";
  re2c:define:YYFILL = "MoreAtLimit()";
  re2c:eof = 0;
  re2c:api:style = free-form;
  re2c:define:YYSHIFT = "fCursor += @@;";
  re2c:yych:emit = 0;
  re2c:indent:top = 1;

  // Letters, digits, apostrophes (class 4), blanks.
  U    = [A-Z\u00C0\u00C6];
  l    = [a-z\u00E0\u00E6\u00B0];
  L    = U | l;
  d    = [0-9];
  an   = L | d;
  apo  = [\x27\u02BB\u02BC\u02BD\u02F4\u2018\u2019\u201B\u2032\u2035];
  ws   = [ \u00A0\u202F];
  sp   = [ \t\u00A0\u202F];
  nl   = "\r\n" | "\n" | "\r";
  hy   = [\-\u2013];
  // Anything that cannot continue a word or number, the end of the text included.
  notan = [^A-Za-z0-9\u00C0\u00C6\u00E0\u00E6\u00B0];

  num  = d+ ("." d+)? | "." d+;
  snum = [+\-]? num;
  exp  = [eE] [+\-]? d+;

  // Roman numerals in capitals, never empty.
  rm_t = "M"{1,3};
  rm_h = "CM" | "CD" | "D" "C"{0,3} | "C"{1,3};
  rm_x = "XC" | "XL" | "L" "X"{0,3} | "X"{1,3};
  rm_i = "IX" | "IV" | "V" "I"{0,3} | "I"{1,3};
  roman = rm_t rm_h? rm_x? rm_i? | rm_h rm_x? rm_i? | rm_x rm_i? | rm_i;

  elapsed = [ywdhms] | ("yr" | "mo" | "wk" | "dy" | "hr" | "min" | "mn" | "sec") "s"?;

  inch = ["\u2033\u201D];
  foot = [\x27\u2032];
  deg  = num "\u00B0";
  // A compass letter standing alone after an angle (40°N, 45°30′ S).
  compass = [NSEW] notan;

  // Pieces of URLs and paths.
  word  = an+;
  label = an+ ("-" an+)*;
  urlc  = [^\x00-\x20\x7F\u00A0\u202F\u2028\u2029"<>];
  urle  = [^\x00-\x20\x7F\u00A0\u202F\u2028\u2029"<>.,;:!?)\]}\x27\u2019\u201D];
  body  = urlc* urle;
  segc  = an | [_~%+\-];
  seg   = segc+ ("." segc+)*;

  // Emoji with their modifiers.
  emo_supp = [\U0001F000-\U0001FAFF];
  emo_bmp  = [\u231A\u231B\u2328\u23CF\u23E9-\u23F3\u23F8-\u23FA\u25AA\u25AB\u25B6\u25C0\u25FB-\u25FE\u2600-\u2668\u2670-\u27BF\u2934\u2935\u2B05-\u2B07\u2B1B\u2B1C\u2B50\u2B55\u3030\u303D\u3297\u3299];
  emo_vsb  = [\u2639\u263A\u2660-\u2667\u2763\u2764];
  vs16     = "\uFE0F";
  skin     = [\U0001F3FB-\U0001F3FF];
  emo_tags = [\U000E0020-\U000E007E]+ "\U000E007F";
  regional = [\U0001F1E6-\U0001F1FF];
  emo_one  = emo_supp vs16? skin? emo_tags? | emo_vsb vs16? skin? | emo_bmp skin?;
  emoji    = emo_one ("\u200D" emo_one)* | regional regional | [0-9#*] vs16? "\u20E3";

  tag_value = ["] [^\x00\n\r"]* ["] | [\x27] [^\x00\n\r\x27]* [\x27] | [^\x00\n\r\t "\x27<>=]+;
  tag_attr  = L (an | [\-_:.])* sp* "=" sp* tag_value;

  ipac = an | "\u0250" | [\u02B9-\u02FF\u0300-\u036F] | [ .,\-\x27];
  // Transcriptions written with plain letters only (/ˈkæt/, [baː]) still
  // carry a stress or length mark beside a letter.
  ipam = [\u02C8\u02CC\u02D0];
  ipa_marked = ipac* (ipam ipac* L | L ipac* ipam) ipac*;

  "\x00"  { fCursor = fTokenStart; return nullptr; }
  $       { fCursor = fTokenStart; return nullptr; }
  "\x10"  { BeginCommand(); return nullptr; }

  // Line ends. The line end that the source puts before the text makes the
  // start of the text look like the start of a line; alone before the end of
  // the text it stands for nothing.
  sp* nl sp* / "\x00" {
    if (fOffset < 0 && fTokenStart == fBufferStart) return nullptr;
    return CreateToken(SLToken::kPara, SLToken::kWantAltPron);
  }
  sp* nl sp* {
    // At the start of the text the line start stands alone, so that it is the
    // same empty token whether or not spaces (or an opening delimiter, which
    // the source leaves as a space) come first.
    if (fOffset < 0 && fTokenStart == fBufferStart && OnlySpacesAfterLineEnd(fTokenStart + 1, fCursor))
      fCursor = fTokenStart + 1;
    return CreateToken(SLToken::kPara, SLToken::kWantAltPron);
  }
  (sp* nl){2,} sp* | "\x0B"        { return CreateToken(SLToken::kPara, 0); }
  (sp* nl)+ sp* [\-\u2022] / sp    { return CreateToken(SLToken::kPara, 0); }
  (sp* nl)+ sp* ([\-\u2022] sp+)? d+ ("." d+)* [.)] / sp { return CreateToken(SLToken::kNumericBullet, 0); }

  ws+                              { continue; }
  sp* "\t" sp*                     { return CreateToken(SLToken::kPunct, 0, (unsigned short)'\t'); }

  emoji                            { return CreateToken(SLToken::kEmoji, 0); }

  // Words.
  roman                            { return CreateToken(SLToken::kAlpha, SLToken::kRomanNumeral); }
  roman l{1,3}                     { return CreateToken(SLToken::kAlpha, SLToken::kRomanNumeral | SLToken::kHasUnits); }
  roman apo "s"                    { return CreateToken(SLToken::kAlpha, SLToken::kRomanNumeral | SLToken::kHasApostrophes); }
  apo? L+ (apo L+)* apo?           { return CreateToken(SLToken::kAlpha, 0); }

  // Numbers and number shapes.
  d+ elapsed                       { return CreateToken(SLToken::kNumeric, SLToken::kHasUnits | SLToken::kElapsedSymbol); }
  snum exp? (L | "\u00A2")+        { return CreateToken(SLToken::kNumeric, SLToken::kHasUnits); }
  snum exp?                        { return CreateToken(SLToken::kNumeric, 0); }

  d{1,2} ":" d{2} (":" d{2})?      { return CreateToken(SLToken::kTime, 0); }
  d{1,2} ":" d{2} (":" d{2})? L+   { return CreateToken(SLToken::kTime, SLToken::kHasUnits); }
  d{1,2} ":" d{2} (":" d{2})? "." d+ { return CreateToken(SLToken::kElapsed, 0); }
  d+ ":" d                         { return CreateToken(SLToken::kNumericPair, 0); }

  d{1,2} "/" d{1,2} "/" (d{4} | d{2}) { return CreateToken(SLToken::kDate, SLToken::kWantAltPron); }
  d{2} "-" d{2} "-" d{4}           { return CreateToken(SLToken::kDate, SLToken::kWantAltPron); }
  d{4} "/" d{1,2} "/" d{1,2}       { return CreateToken(SLToken::kDate, 0); }
  d{4} "-" d{2} "-" d{2}           { return CreateToken(SLToken::kDate, 0); }

  d{3} "-" d{4}
  | d{3} "-" d{3} "-" d{4}
  | d{3} "." d{3} "." d{4}
  | "1-" d{3} "-" d{3} "-" d{4}
  | ("1 ")? "(" d{3} ")" " "? d{3} "-" d{4}
  | "+" d{1,3} (" " d{2,4}){3,4}   { return CreateToken(SLToken::kPhoneNum, 0); }

  d+ "." d+ "." d+                 { return CreateToken(SLToken::kDottedNumbers, 0); }
  d+ "." d+ "." d+ "." d+          { return CreateToken(SLToken::kDottedNumbers, SLToken::kWantAltPron); }

  num ("x" num)+                   { return CreateToken(SLToken::kDimension, 0); }

  [\u00BC-\u00BE\u2153-\u215E]     { return CreateToken(SLToken::kFraction, 0); }

  // Angles. Degrees alone are a number with a unit (12°, 98.6°F) unless a
  // compass letter follows, which the angle leaves as a word of its own.
  deg " "* num foot " "* num inch  { return CreateToken(SLToken::kGeoLoc, 0); }
  deg " "* num foot / (notan | compass) { return CreateToken(SLToken::kGeoLoc, 0); }
  deg / " "* compass               { return CreateToken(SLToken::kGeoLoc, 0); }
  num foot / notan                 { return CreateToken(SLToken::kGeoLoc, SLToken::kWantAltPron | SLToken::kHasApostrophes); }
  num inch                         { return CreateToken(SLToken::kGeoLoc, SLToken::kWantAltPron); }
  num foot num inch                { return CreateToken(SLToken::kGeoLoc, SLToken::kWantAltPron | SLToken::kHasApostrophes); }

  d+ ("(" an+ ")")+                { return CreateToken(SLToken::kLegalSection, 0); }

  [A-Ha-h] [#\u266F\u266D]         { return CreateToken(SLToken::kMusicalKey, 0); }

  // Letters mixed with digits, joined words, dotted abbreviations.
  an* (L d | d L) an*              { return CreateToken(SLToken::kAlphaNum, 0); }
  word (apo word)* (hy word (apo word)*)+ { return CreateToken(SLToken::kAlphaNum, 0); }
  word ("_"+ word)+                { return CreateToken(SLToken::kAlphaNum, 0); }
  (L ".") (L ".")+                 { return CreateToken(SLToken::kAlphaNum, 0); }

  ["\u201C\u201D] L ["\u201C\u201D] { return CreateToken(SLToken::kCitChar, 0); }

  "/" ipac* "\u0250" ipac* "/"     { return CreateToken(SLToken::kIPA, 0); }
  "[" ipac* "\u0250" ipac* "]"     { return CreateToken(SLToken::kIPA, 0); }
  "/" ipa_marked "/"               { return CreateToken(SLToken::kIPA, 0); }
  "[" ipa_marked "]"               { return CreateToken(SLToken::kIPA, 0); }

  // URLs, addresses, paths.
  L (an | [+.\-])* ":" body        { return CreateToken(SLToken::kURL, 0); }
  "www." label ("." label)* ("/" body?)? { return CreateToken(SLToken::kURL, 0); }
  word ("." word)+                 { return CreateToken(SLToken::kURL, 0); }
  d+ (":" d+){2,}                  { return CreateToken(SLToken::kURL, 0); }
  word ([._%+\-] word)* "@" label ("." label)* { return CreateToken(SLToken::kURL, 0); }
  "/" seg ("/" seg?)+              { return CreateToken(SLToken::kURL, 0); }
  "."{1,2} "/" seg ("/" seg?)*     { return CreateToken(SLToken::kURL, 0); }
  word ("+" word)+ ("=" word)*     { return CreateToken(SLToken::kURL, 0); }
  "_"+ word ("_"+ word)* "_"* | word ("_"+ word)* "_"+ { return CreateToken(SLToken::kURL, 0); }
  // A tag's attributes are name=value pairs, so that words between angle
  // brackets ("<name of author>") stay words.
  "<" "/"? L an* (sp+ tag_attr)* sp* "/"? ">" { return CreateToken(SLToken::kURL, SLToken::kWantAltPron); }

  U+ ("&" U+)+                     { return CreateToken(SLToken::kLTRL, SLToken::kWantAltPron); }
  [@*=<>\u00A9\u00AE\u2122\u00A7\u00D7\u2030\u00A2] { return CreateToken(SLToken::kLTRL, 0); }

  ["\u201C\u201D\u00AB\u00BB] | apo { return CreateToken(SLToken::kQuote, 0); }
  [([{]                            { return CreateToken(SLToken::kParen, SLToken::kStart); }
  [)\]}]                           { return CreateToken(SLToken::kParen, SLToken::kEnd); }

  "..."                            { return CreateToken(SLToken::kPunct, 0, (unsigned short)0x2026); }
  "--" | "---"                     { return CreateToken(SLToken::kPunct, 0, (unsigned short)0x2014); }
  [$\u20AC\u00A3\u00A5]            { return CreateToken(SLToken::kPunct, SLToken::kCurrencySymbol); }
  [\-\u2010-\u2013] {
    // A hyphen before a letter or between blanks may be read as a minus or a dash.
    const unsigned short next = UnitAfterToken();
    const bool alt = IsFoldedLetter(next) || (fWhiteSpaceBefore && IsBlank(next));
    return CreateToken(SLToken::kPunct, alt ? (unsigned)SLToken::kWantAltPron : 0u);
  }
  [.,;:!?/%&#+|\u2026\u2014]       { return CreateToken(SLToken::kPunct, 0); }

  [\U00010000-\U0010FFFF]          { return CreateToken(SLToken::kUnknown, 0); }
  *                                { return CreateToken(SLToken::kUnknown, 0); }
*/
  }
}
