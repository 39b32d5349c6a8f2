#include "SLTuplesImpl.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "ObBundle.h"
#include "ObString.h"
#include "SLBnd.h"
#include "SLClient.h"
#include "SLEmph.h"
#include "SLPhraseWord.h"
#include "SLResources.h"
#include "SLTag.h"
#include "SLTupleConstraints.h"

namespace {

// Scores: each concrete word adds 100 and a wildcard 99, so that longer keys
// win and a concrete key beats an abstract one of the same length; a key
// anchored on the previous context starts far ahead of the others.
const int kWordScore = 100;
const int kWildcardScore = 99;
const int kAnchorScore = 10000;
const int kWildcardStart = -1;

const char kSeparator = '_';
const char kWildcard[] = "*";
const char kEndContext[] = ".";

// Classes of SLTokenGetClass.
const char kWordClass = ' ';
const char kPunctClass = '.';
const char kInsertClass = '+';
const char kParagraphClass = '/';
const char kMelodyClass = '#';
const char kCommandClass = '[';
const char kOtherClass = '?';

// A punctuation token's text is its character and the one after it.
const long kPunctTextLength = 2;
const unsigned short kEmDash = 0x2014;

const unsigned int kToBIKindShift = 24;
const unsigned int kAllPOS = 0xFFFFFFFFu;

}  // namespace

SLTuplesImpl::SLTuplesImpl(SLLexer* source, ObString name) : SLLexerBuffer(source, true), fURL(nullptr) {
  ObBundle bundle = SLGetTolvaneBundle();
  if (bundle && name) fURL = ObBundleCopyResourceURL(bundle, name, nullptr, nullptr);
}

SLTuplesImpl::~SLTuplesImpl() { ObRelease(fURL); }

// ---------------------------------------------------------------------------
// The stage interface: everything but NextToken is kept by the scanner.

unsigned int SLTuplesImpl::LexerBehavior() { return fSource ? fSource->LexerBehavior() : 0; }

void SLTuplesImpl::SetLexerBehavior(unsigned int behavior) {
  if (fSource) fSource->SetLexerBehavior(behavior);
}

void SLTuplesImpl::SetDelim(unsigned short const* delim) {
  if (fSource) fSource->SetDelim(delim);
}

unsigned short const* SLTuplesImpl::Delim() {
  static const unsigned short sNone[2] = {0, 0};
  return fSource ? fSource->Delim() : sNone;
}

void SLTuplesImpl::SetErrorHandler(SLLexerErrorHandler handler) {
  if (fSource) fSource->SetErrorHandler(std::move(handler));
}

// ---------------------------------------------------------------------------
// Database

bool SLTuplesImpl::HasTupleDB() {
  if (fDatabase.IsOpen()) return true;
  if (!fURL) return false;
  // One attempt only: the URL goes whatever the outcome.
  ObString path = ObURLCopyFileSystemPath(fURL);
  ObRelease(fURL);
  fURL = nullptr;
  char buffer[4096];
  const bool named = path && ObStringGetFileSystemRepresentation(path, buffer, sizeof buffer);
  ObRelease(path);
  if (!named) return false;
  if (fDatabase.Open(buffer)) return true;
  // A missing file leaves the stage without tuples as intended; a file that
  // is there but unusable is a broken installation worth a line.
  if (access(buffer, F_OK) == 0)
    std::fprintf(stderr, "Tolvane: the tuple database %s is not usable (%s); multi-word expressions are off.\n",
                 buffer, fDatabase.Error().c_str());
  return false;
}

long long SLTuplesImpl::TupleLookup(char const* key) {
  if (!key || !HasTupleDB()) return 0;
  return fDatabase.Lookup(key);
}

long long SLTuplesImpl::AbstractTupleLookup(char const* key) {
  if (key && (!HasTupleDB() || !fDatabase.BeginAbstract(key))) return 0;
  long long flags;
  const unsigned char* constraints;
  unsigned long size;
  while (fDatabase.NextAbstract(&flags, &constraints, &size))
    if (SLTupleConstraintsMatch(constraints, size, *this)) return flags;
  return 0;
}

bool SLTuplesImpl::HasTuple(char const* word, ...) {
  std::string key;
  bool usable = word != nullptr;
  va_list words;
  va_start(words, word);
  for (char const* w = word; w; w = va_arg(words, char const*)) {
    // A "_" inside a word would ask for a key of other words.
    if (std::strchr(w, kSeparator)) usable = false;
    if (w != word) key += kSeparator;
    key += w;
  }
  va_end(words);
  return usable && TupleLookup(key.c_str()) != 0;
}

// ---------------------------------------------------------------------------
// Neutral hooks: flags mean nothing without a language.

void SLTuplesImpl::ParseGlobalFlags(long long, unsigned int& global, unsigned char& pos) {
  global = 0;
  pos = kNoPOS;
}

void SLTuplesImpl::ParseElementFlags(unsigned long, long long, unsigned int& elementFlags, unsigned int& forcePOS) {
  elementFlags = 0;
  forcePOS = kNoForcing;
}

void SLTuplesImpl::HandleGlobalFlags(unsigned long&, unsigned int) {}

void SLTuplesImpl::HandleElementFlags(unsigned long&, unsigned long&, SLToken*, unsigned int) {}

bool SLTuplesImpl::HandleAgglomerates(unsigned long) { return false; }

// ---------------------------------------------------------------------------
// Tokens

const char* SLTuplesImpl::TokenContext(SLToken* token) {
  if (!token) return kEndContext;
  const char kind = SLTokenGetClass(token);
  if (kind == kInsertClass || kind == kParagraphClass) return kEndContext;
  if (kind != kPunctClass || token->TextLength() != kPunctTextLength) return "";
  switch (token->Char(0)) {
    case '!': case '.': case '?': return kEndContext;
    case ':': case kEmDash: return ":";
    default: return ",";
  }
}

SLToken* SLTuplesImpl::ToBIToken(unsigned int kind, unsigned int value) {
  SLToken* token = new SLToken(SLToken::kCommand, 0);
  token->fCommand = SLFourCharCode("tobi");
  token->fParam = kind << kToBIKindShift | value;
  return token;
}

void SLTuplesImpl::InsertToBI(unsigned long index, unsigned int kind, unsigned int value) {
  SLToken* token = ToBIToken(kind, value);
  SLToken* before = index > 0 ? (*this)[index - 1] : nullptr;
  SLToken* after = (*this)[index];
  if (before) token->fLocation = before->fLocation + before->fLength;
  else if (after) token->fLocation = after->fLocation;
  insert(index, token);
}

// ---------------------------------------------------------------------------
// Search

unsigned SLTuplesImpl::Alternatives(SLToken* token, Alternative out[2]) {
  if (!token) {
    out[0] = {kEndContext, 1, false};
    return 1;
  }
  const char kind = SLTokenGetClass(token);
  if (kind == kWordClass) {
    // The word after the front one is the front one of the next search.
    if (token != fWordToken) {
      fWordToken = token;
      fWordUsable = SLPhraseWordText(token, fWord) && fWord.find(kSeparator) == std::string::npos;
    }
    // A word that no key can spell ends the search.
    if (!fWordUsable) return 0;
    out[0] = {fWord.data(), fWord.size(), false};
    out[1] = {kWildcard, 1, true};
    return 2;
  }
  if (kind == kPunctClass || kind == kParagraphClass || kind == kInsertClass) {
    const char* context = TokenContext(token);
    out[0] = {context, std::strlen(context), false};
    return 1;
  }
  return 0;
}

void SLTuplesImpl::Extend(SLTupleHypothesis const& h, unsigned long long lead, Alternative const& alternative,
                          unsigned long index, bool atEnd, Expression& best) {
  const bool wildcard = alternative.fWildcard;
  if (h.fWords.empty()) {
    // The first word alone is never an expression.
    fExtended.push_back({wildcard, h.fScore + (wildcard ? kWildcardStart : 0),
                         std::string(alternative.fText, alternative.fLength)});
    return;
  }
  const bool abstract = h.fAbstract || wildcard;
  // Most keys of two elements begin nothing: the filter tells without the
  // key being written out. A longer key's beginning passed already.
  if (lead && !fDatabase.MayHoldLead(abstract, SLTupleKeyFilter::Continue(
                                                   lead, std::string_view(alternative.fText, alternative.fLength))))
    return;
  const int score = h.fScore + (wildcard ? kWildcardScore : kWordScore);
  fKey.assign(h.fWords);
  fKey += kSeparator;
  fKey.append(alternative.fText, alternative.fLength);
  bool goesOn = false;
  auto consider = [&](long long flags) {
    if (flags != kOnlyABeginning && score > best.fScore) best = {flags, index + 1, atEnd, score};
    if (flags & kGoesOn) goesOn = true;
  };
  if (!abstract) {
    if (long long flags = TupleLookup(fKey.c_str())) consider(flags);
  } else {
    for (long long flags = AbstractTupleLookup(fKey.c_str()); flags; flags = AbstractTupleLookup(nullptr))
      consider(flags);
  }
  if (goesOn) fExtended.push_back({abstract, score, fKey});
}

// What Search asks of the filters before its keys reach the database: the
// keys of two elements that the front word and the next can make, with the
// previous context in front or not. False when the filters know none of
// them, so that nothing can be found; that is the answer for most words.
bool SLTuplesImpl::MayBeginHere() {
  Alternative first[2], second[2];
  if (Alternatives((*this)[0], first) == 0) return false;
  using F = SLTupleKeyFilter;
  const std::string_view separator(&kSeparator, 1);
  // The context word before the front word: ".", "," or ":" and the front word.
  if (!fPreviousContext.empty()) {
    const auto anchor = F::Continue(F::Continue(F::Start(), fPreviousContext), separator);
    for (const Alternative& a : first)
      if (fDatabase.MayHoldLead(a.fWildcard, F::Continue(anchor, std::string_view(a.fText, a.fLength))))
        return true;
  }
  // The front word's text goes into its lead before the next word's text
  // takes its place.
  const auto wordLead = F::Continue(F::Continue(F::Start(), std::string_view(first[0].fText, first[0].fLength)), separator);
  const auto wildcardLead = F::Continue(F::Continue(F::Start(), kWildcard), separator);
  const unsigned count = Alternatives((*this)[1], second);
  for (unsigned a = 0; a < count; ++a) {
    const std::string_view text(second[a].fText, second[a].fLength);
    if (fDatabase.MayHoldLead(second[a].fWildcard, F::Continue(wordLead, text)) ||
        fDatabase.MayHoldLead(true, F::Continue(wildcardLead, text)))
      return true;
  }
  return false;
}

SLTuplesImpl::Expression SLTuplesImpl::Search() {
  Expression best;
  fHypotheses.clear();
  fHypotheses.push_back({false, 0, std::string()});
  if (!fPreviousContext.empty()) fHypotheses.push_back({false, kAnchorScore, fPreviousContext});
  for (unsigned long i = 0; !fHypotheses.empty(); ++i) {
    SLToken* token = (*this)[i];
    Alternative alternatives[2];
    const unsigned count = Alternatives(token, alternatives);
    if (count == 0) break;
    fExtended.clear();
    for (SLTupleHypothesis const& h : fHypotheses) {
      // A key of one element so far makes a key of two: its lead is hashed
      // here once for every alternative.
      unsigned long long lead = 0;
      if (!h.fWords.empty() && h.fWords.find(kSeparator) == std::string::npos) {
        const char separator[] = {kSeparator};
        lead = SLTupleKeyFilter::Continue(SLTupleKeyFilter::Continue(SLTupleKeyFilter::Start(), h.fWords),
                                          std::string_view(separator, 1));
      }
      for (unsigned a = 0; a < count; ++a) Extend(h, lead, alternatives[a], i, token == nullptr, best);
    }
    fHypotheses.swap(fExtended);
    if (!token) break;  // the end of input is the last element
  }
  return best;
}

void SLTuplesImpl::Apply(Expression const& expression) {
  unsigned long n = expression.fLength - (expression.fEndsAtEnd ? 1 : 0);
  unsigned int global;
  unsigned char pos;
  ParseGlobalFlags(expression.fFlags, global, pos);
  for (unsigned long k = 0; k < n; ++k) {
    SLToken* t = (*this)[k];
    // Punctuation that a key ends with keeps its own boundary: "no break
    // inside" is about the words, and a question must stay a question.
    if (k > 0 && (global & kNoBreak) && SLTokenGetClass(t) == kWordClass && t->fBoundary != SLBnd::kAgglomerated &&
        t->fBoundary != SLBnd::kExplicit)
      t->fBoundary = SLBnd::kProhibited;
    unsigned int elementFlags, force;
    ParseElementFlags(k, expression.fFlags, elementFlags, force);
    if (elementFlags & kDeaccent) t->fEmphasis = SLEmph::kNotMinus;
    if (elementFlags & kAltPron) t->fFlags |= SLToken::kWantAltPron;
    if (elementFlags & kCitFunc) t->fFlags |= SLToken::kWantCitFunc;
    if (elementFlags >= kToBIBefore) HandleElementFlags(k, n, t, elementFlags);
    if (force != kNoForcing) {
      t->fFlags |= SLToken::kForcePOS;
      t->SelectHomographs(force, SLWordTagSet());
    }
    if (pos != kNoPOS) {
      t->fTuplePOS = pos;
      t->fTupleGroup = k == 0 ? '<' : k + 1 == n ? '>' : '-';
    }
  }
  HandleGlobalFlags(n, global);
  fPending = n;
}

unsigned long SLTuplesImpl::AgglomeratedRun() {
  SLToken* front = (*this)[0];
  if (!front || front->fBoundary == SLBnd::kAgglomerated) return 1;
  unsigned long m = 1;
  while (SLToken* t = (*this)[m]) {
    if (t->fBoundary != SLBnd::kAgglomerated) break;
    ++m;
  }
  return m >= 2 && HandleAgglomerates(m) ? m : 1;
}

// ---------------------------------------------------------------------------
// Hand-out

SLToken* SLTuplesImpl::NextToken() {
  if (fPending == 0) {
    SLToken* front = (*this)[0];
    if (!front || SLTokenGetClass(front) != kWordClass) {
      fPending = 1;
    } else if (!HasTupleDB() || !MayBeginHere()) {
      fPending = AgglomeratedRun();  // no expression to look for
    } else {
      Expression found = Search();
      if (found.fScore >= 0) Apply(found);
      else fPending = AgglomeratedRun();
    }
  }
  return HandOut();
}

SLToken* SLTuplesImpl::HandOut() {
  if (fPending > 0) --fPending;
  SLToken* token = (*this)[0];
  if (!token) {
    for (SLToken* t : fQueue) delete t;  // only end marks are left
    fQueue.clear();
    fPending = 0;
    return nullptr;
  }
  PreferRegularReading(token);
  fQueue.pop_front();
  if (token == fWordToken) fWordToken = nullptr;  // the caller may free it and its place be reused
  const char kind = SLTokenGetClass(token);
  if (kind != kMelodyClass && kind != kOtherClass && kind != kCommandClass) fPreviousContext = TokenContext(token);
  return token;
}

// A one-character word said as a word (the article a, the pronoun I) rather
// than as its letter's name, unless it is written in capitals.
void SLTuplesImpl::PreferRegularReading(SLToken* token) {
  if (token->TextLength() != 1 || (token->fFlags & SLToken::kAllCaps)) return;
  if (!(token->fFlags & SLToken::kWantAltPron)) {
    SLWordTagSet regular;
    regular.push_back(SLTag::kRegularPron);
    token->SelectHomographs(kAllPOS, regular);
  }
  SLWordTagSet notSpelling;
  notSpelling.push_back(SLTag::kNotSpelling);
  token->SelectHomographs(kAllPOS, notSpelling);
}
