// URLs, e-mail addresses and technical terms: the parts of a URL split by the
// scanner joined again, then read by the pronouncer.
#include <string>
#include <vector>

#include "SLChar.h"
#include "SLPostLexerImpl.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"

using namespace SLTokenTests;

namespace {

// _word_: underscores around a word mark emphasis in plain text; the word
// is read alone. Names of code (__init__, my_var) keep their underscores.
bool DropEmphasisUnderscores(SLPostLexerImpl& pl, SLToken* t) {
  const long n = t->TextLength();
  if (n < 3 || t->Char(0) != '_' || t->Char(n - 1) != '_') return false;
  for (long i = 1; i < n - 1; ++i)
    if (!SLChar::IsLetter(t->Char(i))) return false;
  t->RemoveRange(ObRangeMake(n - 1, 1));
  t->RemoveRange(ObRangeMake(0, 1));
  t->fLocation += 1;
  t->SetType(SLToken::kAlpha);
  t->fClassified = 0;
  pl.PushFront(t);
  return true;
}

// The elements of HTML that plain text copied from a page carries, in lower
// case and sorted: written bare (<b>, <p>) they are markup, where <year>
// and <name> are placeholders to read.
constexpr const char* kMarkupElements[] = {
    "a",      "abbr",  "article", "b",     "big",   "blockquote", "body",   "br",     "caption", "center",
    "cite",   "code",  "col",     "dd",    "del",   "div",        "dl",     "dt",     "em",      "figcaption",
    "figure", "font",  "footer",  "h1",    "h2",    "h3",         "h4",     "h5",     "h6",      "head",
    "header", "hr",    "html",    "i",     "ins",   "kbd",        "li",     "main",   "mark",    "nav",
    "ol",     "p",     "pre",     "q",     "s",     "samp",       "section", "small", "span",    "strike",
    "strong", "sub",   "sup",     "table", "tbody", "td",         "tfoot",  "th",     "thead",   "tr",
    "tt",     "u",     "ul",      "var",   "wbr"};

bool IsMarkupElement(const std::string& lower) {
  for (const char* e : kMarkupElements)
    if (lower == e) return true;
  return false;
}

// <b>, </b>, <br/>, <p class="x">: a tag of HTML or XML, which is not read.
// A closing tag, a tag that closes itself or one with attributes may name
// any element; a bare one must name an element of HTML.
bool IsMarkupTag(const SLToken* t) {
  const long n = t->TextLength();
  if (n < 3 || t->Char(0) != '<' || t->Char(n - 1) != '>') return false;
  long i = 1;
  const bool closing = t->Char(i) == '/';
  if (closing) ++i;
  std::string name;
  for (; i < n - 1 && (SLChar::IsLetter(t->Char(i)) || SLChar::IsDigit(t->Char(i))); ++i) {
    if (t->Char(i) >= 0x80) return false;
    name += (char)(t->Char(i) | 0x20);  // ASCII letters and digits: lower case
  }
  if (name.empty() || !SLChar::IsLetter((unsigned short)name[0])) return false;
  if (i == n - 1) return closing || IsMarkupElement(name);
  if (closing) return false;
  if (t->Char(i) == '/') return i == n - 2;
  if (!SLChar::IsSpace(t->Char(i))) return false;
  bool attribute = false;
  for (; i < n - 1; ++i) attribute = attribute || t->Char(i) == '=';
  return attribute || t->Char(n - 2) == '/' || IsMarkupElement(name);
}

}  // namespace

bool SLPostLexerImpl::JoinHomePath(SLToken* t) {
  SLToken* n = Peek(0);
  if (t->TextLength() != 1 || First(t) != '~' || !Glued(t, n) || First(n) != '/' ||
      (n->fType != SLToken::kURL && !(n->fType == SLToken::kPunct && n->TextLength() == 1)))
    return false;
  t->AppendToken(n);
  DropToken(Take(0));
  t->SetType(SLToken::kURL);
  PushFront(t);
  return true;
}

void SLPostLexerImpl::HandleURL(SLToken* t, SLTokenList& list) {
  if (IsMarkupTag(t)) {
    DropToken(t);
    return;
  }
  if (HasFlag(t, SLToken::kWantAltPron) && t->TextLength() >= 2) {
    t->fText.erase(t->fText.begin());
    t->fText.erase(t->fText.end() - 2);
    t->TextChanged();
    t->fLocation += 1;
    t->fLength = t->fLength >= 2 ? t->fLength - 2 : 0;
    t->fFlags &= ~SLToken::kWantAltPron;
    t->fFlags |= SLToken::kWhiteSpaceAfter;
  }
  if (DropEmphasisUnderscores(*this, t) || HandleTokenInDictionary(t) || HandleURLInSymbols(t, list) ||
      ReadHourWithMeridiem(t) || SplitDottedLetters(t, list) || ReadZoneWithOffset(t, list))
    return;
  if (!HasFlag(t, SLToken::kWhiteSpaceAfter)) {
    SLToken* n = Peek(0);
    SLToken* nn = n ? Peek(1) : nullptr;
    if (n && n->fType == SLToken::kURL) {
      t->AppendToken(n);
      DropToken(Take(0));
      PushFront(t);
      return;
    }
    // /root/.profile: a file whose name starts with a dot goes on the path.
    const bool dotFile = nn && Last(t) == '/' && First(n) == '.' && n->TextLength() == 1 &&
                         (nn->fType == SLToken::kAlpha || nn->fType == SLToken::kAlphaNum);
    if (n && nn && n->fType == SLToken::kPunct && !HasFlag(n, SLToken::kWhiteSpaceAfter) &&
        (nn->fType == SLToken::kURL || dotFile) && Glued(n, nn)) {
      t->AppendToken(n);
      DropToken(Take(0));
      t->AppendToken(nn);
      DropToken(Take(0));
      PushFront(t);
      return;
    }
  }
  if (!fPronouncer) {
    t->SetType(SLToken::kLTRL);
    PushFront(t);
    return;
  }
  if (!HasFlag(t, SLToken::kWhiteSpaceAfter)) SplitJoiningDash(t->fLocation + t->fLength);
  const bool possessive = HasPossessive(t);
  SLTokenList read(TokenPool());
  fPronouncer->PronounceURL(t, read);
  if (possessive) {
    for (auto it = read.rbegin(); it != read.rend(); ++it) {
      if ((*it)->fType != SLToken::kInsert) {
        HandlePossessive(*it);
        break;
      }
    }
  }
  for (SLToken* x : read) list.push_back(x);
  if (read.fBoundary) list.fBoundary = read.fBoundary;
  DropToken(t);
}

namespace {

// The letters of a text split at single dots, or empty when the text is not
// letters and single dots only (B.C, p.m.pst, e.g).
std::vector<ObRange> DottedGroups(const SLToken* t, long from) {
  std::vector<ObRange> groups;
  long start = from;
  const long n = t->TextLength();
  for (long i = from; i <= n; ++i) {
    if (i < n && SLChar::IsLetter(t->Char(i))) continue;
    if ((i < n && t->Char(i) != '.') || i == start) return {};
    groups.push_back(ObRangeMake(start, i - start));
    start = i + 1;
  }
  return groups.size() >= 2 ? groups : std::vector<ObRange>();
}

// Ph.D., B.Sc.: groups of one or two letters between dots, capitalised,
// with the period after the last: an abbreviation, read as the dictionary
// lists it with its period (PH.D.), else letter by letter. The period goes
// with it and, at the end of the text or paragraph, still ends the
// sentence. False, with nothing taken, for any other text.
bool ReadShortDottedAbbreviation(SLPostLexerImpl& pl, SLToken* t, const std::vector<ObRange>& groups,
                                 SLTokenList& list) {
  constexpr long kLongestGroup = 2;
  SLToken* period = pl.Peek(0);
  if (!IsCapital(First(t)) || !IsPeriod(period) || period->TextLength() != 1 || HasFlag(t, SLToken::kWhiteSpaceAfter) ||
      period->fLocation != t->fLocation + t->fLength)
    return false;
  for (const ObRange& g : groups)
    if (g.length > kLongestGroup) return false;
  t->AppendToken(period);
  pl.DropToken(pl.Take(0));
  const long end = t->fLocation + t->fLength;
  SLToken* after = pl.Peek(0);
  if (!after || (after->fType == SLToken::kPara && !HasFlag(after, SLToken::kWantAltPron))) pl.EndSentenceAfter(end);
  if (pl.Probe(pl.Transcribe(t, SLPostLexerImpl::kFoldUpper))) {
    t->SetType(SLToken::kAlpha);
    t->fClassified = 0;
    return pl.HandleLookup(t, true, list);
  }
  for (size_t i = 0; i < groups.size(); ++i) {
    const bool last = i + 1 == groups.size();
    SLToken* letters = pl.NewToken(SLToken::kLTRL, last ? t->fFlags & SLToken::kWhiteSpaceAfter : 0u);
    letters->SetTokenRange(t, ObRangeMake(groups[i].location, groups[i].length + 1));
    letters->SetText(t->Text() + groups[i].location, groups[i].length);
    list.push_back(letters);
  }
  pl.DropToken(t);
  return true;
}

}  // namespace

// 9.30am, 6A.M: an hour (with its minutes after a dot) and a meridiem that
// the scanner took for part of a URL are split into the number and the
// meridiem word (with the period after a dotted meridiem), which the clock
// reader takes together.
bool SLPostLexerImpl::ReadHourWithMeridiem(SLToken* t) {
  const long n = t->TextLength();
  long digits = 0;
  while (digits < n && SLChar::IsDigit(t->Char(digits))) ++digits;
  if (digits < 1 || digits > 2) return false;
  const unsigned hour = digits == 1 ? t->Char(0) - '0' : (t->Char(0) - '0') * 10 + (t->Char(1) - '0');
  long letters = digits;
  if (letters + 3 <= n && t->Char(letters) == '.' && SLChar::IsDigit(t->Char(letters + 1)) &&
      SLChar::IsDigit(t->Char(letters + 2)) && t->Char(letters + 1) < '6')
    letters += 3;
  if (letters == n || hour < 1 || hour > 12) return false;
  SLToken* period = Peek(0);
  const bool takesPeriod = period && IsPeriod(period) && period->TextLength() == 1 &&
                           !HasFlag(t, SLToken::kWhiteSpaceAfter) && t->Char(n - 1) != '.';
  std::string word = Transcribe(t, kFoldUpper, (unsigned long)letters, (unsigned long)n);
  if (!Meridiem(word) && !(takesPeriod && Meridiem(word + "."))) return false;
  SLToken* meridiem = NewToken(SLToken::kAlphaNum, t->fFlags & SLToken::kWhiteSpaceAfter);
  meridiem->SetTokenRange(t, ObRangeMake(letters, n - letters));
  if (takesPeriod && word.find('.') != std::string::npos) {
    meridiem->AppendToken(period);
    DropToken(Take(0));
  }
  t->RemoveRange(ObRangeMake(letters, n - letters));
  t->SetType(SLToken::kNumeric);
  t->fFlags &= ~SLToken::kWhiteSpaceAfter;
  PushFront(meridiem);
  PushFront(t);
  return true;
}

// B.C, p.m.pst, e.g: letters between single dots that the scanner took for
// a URL. Single letters between dots are spelled as the letters of an
// abbreviation; a dotted abbreviation that the dictionary lists, run into a
// word (p.m.pst), is that abbreviation and the word.
bool SLPostLexerImpl::SplitDottedLetters(SLToken* t, SLTokenList& list) {
  const std::vector<ObRange> groups = DottedGroups(t, 0);
  if (groups.empty()) return false;
  size_t single = 0;
  while (single < groups.size() && groups[single].length == 1) ++single;
  if (single == groups.size()) {
    // Each letter with the dot after it.
    for (size_t i = 0; i < groups.size(); ++i) {
      const bool last = i + 1 == groups.size();
      SLToken* letter = NewToken(SLToken::kLTRL, last ? t->fFlags & SLToken::kWhiteSpaceAfter : 0u);
      letter->SetTokenRange(t, ObRangeMake(groups[i].location, last ? 1 : 2));
      letter->SetText(t->Text() + groups[i].location, 1);
      list.push_back(letter);
    }
    DropToken(t);
    return true;
  }
  if (ReadShortDottedAbbreviation(*this, t, groups, list)) return true;
  if (single < 2) return false;
  const long cut = groups[single].location;  // after the dot that ends the abbreviation
  std::string abbreviation = Transcribe(t, kFoldUpper, 0, (unsigned long)cut);
  if (!Probe(abbreviation)) return false;
  SLToken* letters = NewToken(SLToken::kAlphaNum, 0);
  letters->SetTokenRange(t, ObRangeMake(0, cut));
  SLToken* word = NewToken(SLToken::kAlpha, t->fFlags & SLToken::kWhiteSpaceAfter);
  word->SetTokenRange(t, ObRangeMake(cut, t->TextLength() - cut));
  list.push_back(letters);
  list.push_back(word);
  DropToken(t);
  return true;
}
