// The post-lexer frame: creation, the main loop and the finishing of a token
// on its way out, the lookahead, letter classification, transcription into
// dictionary keys and the symbol ring.
#include "SLPostLexerImpl.h"

#include <algorithm>

#include "SLBnd.h"
#include "SLChar.h"
#include "SLClient.h"
#include "SLEmph.h"
#include "SLDictLookup.h"
#include "SLDissecter.h"
#include "SLPostLexerTokens.h"
#include "SLPronouncer.h"
#include "SLReadingMemo.h"
#include "SLTag.h"

using namespace SLTokenTests;

// ---------------------------------------------------------------------------
// Creation

SLPostLexerImpl::SLPostLexerImpl(SLLexer* source, SLDictLookup* lookup, SLPronouncer* pronouncer,
                                 unsigned options)
    : SLLexerBuffer(source, true),
      fDictLookup(lookup),
      fReadingMemo(lookup && SLReadingMemo::Enabled() ? new SLReadingMemo : nullptr),
      fPronouncer(pronouncer),
      fDissecter(SLDissecter::Create(pronouncer)),
      fEchoRaw((options & kSLLexerEchoRaw) != 0),
      fOfferAlternatives((options & kSLLexerSpelledAlternative) != 0) {}

SLPostLexerImpl::~SLPostLexerImpl() {
  delete fDissecter;
  delete fReadingMemo;
}

// ---------------------------------------------------------------------------
// The stage interface: the scanner keeps behaviour, delimiter and handler.

unsigned int SLPostLexerImpl::LexerBehavior() {
  return SLLexerBuffer::fSource ? SLLexerBuffer::fSource->LexerBehavior() : fBehavior;
}

void SLPostLexerImpl::SetLexerBehavior(unsigned int behavior) {
  fBehavior = behavior;
  if (SLLexerBuffer::fSource) SLLexerBuffer::fSource->SetLexerBehavior(behavior);
}

void SLPostLexerImpl::SetDelim(unsigned short const* delim) {
  if (SLLexerBuffer::fSource) SLLexerBuffer::fSource->SetDelim(delim);
}

unsigned short const* SLPostLexerImpl::Delim() {
  return SLLexerBuffer::fSource ? SLLexerBuffer::fSource->Delim() : sNoDelim;
}

void SLPostLexerImpl::SetErrorHandler(SLLexerErrorHandler handler) {
  if (SLLexerBuffer::fSource) SLLexerBuffer::fSource->SetErrorHandler(handler);
}

void SLPostLexerImpl::SetTuples(SLTuples* tuples) { fTuples = tuples; }

// ---------------------------------------------------------------------------
// Lookahead helpers

SLToken* SLPostLexerImpl::Take(unsigned long i) {
  if (i >= fQueue.size()) return nullptr;
  SLToken* t = fQueue[i];
  if (t) fQueue.erase(fQueue.begin() + (long)i);
  return t;
}

void SLPostLexerImpl::PushFront(SLToken* t) {
  if (t) fQueue.push_front(t);
}

void SLPostLexerImpl::clear() {
  fTabSeen = false;
  fAtStart = true;
  fPrevAllCaps = false;
  ForgetPreviousWord();
  for (SLToken* t : fQueue) DropToken(t);
  fQueue.clear();
  fEchoToken = nullptr;
}

void SLPostLexerImpl::push_front(const SLTokenList& list) {
  if (list.fBoundary != 0) {
    unsigned long p = !list.empty() && HasPossessive(list.back()) ? 1 : 0;
    SLToken* target = Peek(p);
    if (target && target->fBoundary == 0) target->fBoundary = list.fBoundary;
  }
  SLLexerBuffer::push_front(list);
}

// ---------------------------------------------------------------------------
// The main loop

SLToken* SLPostLexerImpl::NextToken() {
  if (fAtStart) {
    SLToken* first = Peek(0);
    if (first && first->fType == SLToken::kPunct && first->TextLength() > 0 && first->Char(0) == '\t')
      DropToken(Take(0));
    fAtStart = false;
  }
  unsigned long dispatched = 0;
  for (;;) {
    if (!Peek(0)) {
      EndOfInput();
      return nullptr;
    }
    SLToken* t = Take(0);
    if (t->fFlags & SLToken::kHasLookup) {
      bool again = false;
      SLToken* delivered = Finish(t, &again);
      if (!again) return delivered;
      continue;
    }
    if (fEchoRaw) {
      if (t != fEchoToken) return Echo(t);
      if (t->fString) {
        ObRelease(t->fString);
        t->fString = nullptr;
      }
      fEchoToken = nullptr;
    }
    // Every handler makes progress on the text; should a token ever keep
    // coming back unfinished, it leaves as it is rather than hold the
    // pipeline forever.
    if (++dispatched > kMaxDispatches) {
      t->fFlags |= SLToken::kHasLookup;
      return t;
    }
    if (SLToken* passed = Dispatch(t)) return passed;
  }
}

// Echo mode shows each raw token before its processed form. The caller gets
// a copy it owns, so that it may release every token it receives; the
// original stays queued and is processed on the next call.
SLToken* SLPostLexerImpl::Echo(SLToken* t) {
  fEchoToken = t;
  PushFront(t);
  return Copy(t);
}

SLToken* SLPostLexerImpl::Copy(const SLToken* t) {
  SLToken* copy = new SLToken(t->fType, t->fFlags);
  copy->fBoundary = t->fBoundary;
  copy->fEmphasis = t->fEmphasis;
  copy->fClassified = t->fClassified;
  copy->fApostrophes = t->fApostrophes;
  copy->fInitialCaps = t->fInitialCaps;
  copy->fCommand = t->fCommand;
  copy->fParam = t->fParam;
  copy->fTuplePOS = t->fTuplePOS;
  copy->fTupleGroup = t->fTupleGroup;
  copy->fDict = t->fDict;
  copy->fLocation = t->fLocation;
  copy->fLength = t->fLength;
  copy->fText = t->fText;
  for (SLHomograph* h : t->fHomograph) copy->fHomograph.push_back(new SLHomograph(*h));
  return copy;
}

// A token that cannot be read here goes on as literal text, spelled later.
void SLPostLexerImpl::KeepLiteral(SLToken* t, SLTokenList& list) {
  t->SetType(SLToken::kLTRL);
  list.push_back(t);
}

void SLPostLexerImpl::EndOfInput() { clear(); }

// What the last word delivered said of the next token holds for one token only.
void SLPostLexerImpl::ForgetPreviousWord() {
  fPrevNamesAPlace = false;
  fPrevCuesDuration = false;
  fPrevCuesLength = false;
  fPrevCuesDate = false;
}

// A final token on its way out: case memory, possessive "'s", predictions
// about the next token, spelled abbreviations and emphasis runs. Sets *again
// when the token went back into the lookahead instead.
SLToken* SLPostLexerImpl::Finish(SLToken* t, bool* again) {
  const char cls = SLTokenGetClass(t);
  ForgetPreviousWord();
  if (cls != ' ') {
    if (cls == '+' || cls == '.' || cls == '/') fPendingEmphasis = 0;
    return t;
  }
  fPrevNamesAPlace = CouldNameAPlace(t);
  if (t->fFlags & SLToken::kAssembled) {
    t->fFlags &= ~SLToken::kAssembled;
    t->fFlags |= SLToken::kCamelCase;
  }
  if (t->fType == SLToken::kAlpha && t->TextLength() >= 2 && !t->HasTag(SLTag::kAllCaps))
    fPrevAllCaps = (t->fFlags & SLToken::kAllCaps) && !(t->fFlags & SLToken::kCamelCase);

  if (HasPossessive(t)) HandlePossessive(t);

  if (SLToken* n = Peek(0)) {
    if (n->fType == SLToken::kNumeric || n->fType == SLToken::kAlphaNum) PredictAltNum(t, n);
    // Asked only before a number with letters (wait 5s): most words have none.
    if (n->fType == SLToken::kNumeric && (n->fFlags & SLToken::kHasUnits)) {
      fPrevCuesDuration = CuesDuration(t);
      fPrevCuesLength = !fPrevCuesDuration && SLTokenTests::Last(n) == 'm' && CuesLength(t);  // ran 100m
    }
    // And only before a short number with a slash after it (due 9/11).
    if (n->fType == SLToken::kNumeric && n->TextLength() <= 2 && !(n->fFlags & SLToken::kWhiteSpaceAfter)) {
      SLToken* slash = Peek(1);
      if (slash && slash->fType == SLToken::kPunct && slash->TextLength() == 1 && slash->Char(0) == '/')
        fPrevCuesDate = CuesDate(t);
    }
    if (n->fFlags & SLToken::kRomanNumeral) {
      SLToken* after = Peek(1);
      if (after && after->fType == SLToken::kAlpha) {
        std::unique_ptr<SLToken> probe = Probe(Transcribe(after, kFoldUpper));
        PredictRomanNumeral(n, t, probe.get());
      } else {
        PredictRomanNumeral(n, t, nullptr);
      }
    }
    if (n->fType == SLToken::kAlpha && n->TextLength() == 1 && SLChar::IsLetter(n->Char(0)) &&
        !SLChar::IsLower(n->Char(0)) && !(n->fFlags & SLToken::kAssembled))
      PredictSingleLetter(t, n);
  }

  // A single letter spelled gives the same letter back: it stays a word.
  const long letters = t->TextLength() - (t->TextLength() > 0 && t->Char(t->TextLength() - 1) == '.' ? 1 : 0);
  if ((fBehavior & kSLBehaviorSpellAbbrev) && t->HasTag(SLTag::kAbbrev) && letters > 1) {
    SLWordTagSet plain;
    plain.push_back(SLTag::kNotAbbrev);
    if (!t->SelectHomographs(0xFFFFFFFFu, plain)) {
      // Letters with periods between them (A.M.) are spelled as letters;
      // a lone final period (Dr.) is dropped.
      const bool dotted = std::find(t->fText.begin(), t->fText.begin() + letters, '.') != t->fText.begin() + letters;
      t->SetType(dotted ? SLToken::kLTRLDotted : SLToken::kLTRL);
      if (!dotted && t->TextLength() > 0 && t->Char(t->TextLength() - 1) == '.') t->fText.erase(t->fText.end() - 2);
      t->TextChanged();
      PushFront(t);
      *again = true;
      return nullptr;
    }
  }

  if (t->fEmphasis == SLEmph::kNotPlus) {
    t->fEmphasis = SLEmph::kPlus;
  } else if (t->fEmphasis == SLEmph::kPlus) {
    fPendingEmphasis = SLEmph::kMinus;
  } else if (t->fEmphasis == SLEmph::kNone) {
    t->fEmphasis = fPendingEmphasis;
  }
  return t;
}

void SLPostLexerImpl::PlaceWords(SLTokenList& list, long start) {
  long end = start;
  for (SLToken* x : list) {
    if (x->fLocation < start || (x->fLength == 0 && x->fLocation < end)) {
      x->fLocation = end;
      x->fLength = 0;
    }
    end = std::max(end, x->fLocation + x->fLength);
  }
}

void SLPostLexerImpl::EndSentenceAfter(long end) {
  unsigned long i = 0;
  for (SLToken* x = Peek(0); x && x->fType != SLToken::kPara; x = Peek(++i)) {
  }
  if (i > 0) {
    SLToken* last = Peek(i - 1);
    if (last->fType == SLToken::kPunct && last->TextLength() > 0 && last->Char(0) == '.') return;
  }
  SLToken* period = NewToken(SLToken::kPunct, SLToken::kWhiteSpaceAfter);
  period->fText = {'.', 0};
  period->fLocation = end;
  period->fLength = 0;
  insert(i, period);
}

// ---------------------------------------------------------------------------
// Letter classification

void SLPostLexerImpl::Classify(SLToken* t) {
  if (!t->fClassified) {
    t->fClassified = 1;
    t->fApostrophes = 0;
    t->fInitialCaps = 0;
    t->fFlags &= ~(SLToken::kCamelCase | SLToken::kAllCaps);
    unsigned capitals = 0;
    bool lower = false, apostrophe = false, letter = false, vowel = false;
    for (long i = 0; i < t->TextLength(); ++i) {
      const unsigned short word = SLChar::ClassWord(t->Char(i));
      const unsigned short basic = word & SLChar::kClassMask;
      if (basic == SLChar::kApostrophe) {
        if (t->fApostrophes < 255) ++t->fApostrophes;
        apostrophe = true;
        continue;
      }
      if (basic != SLChar::kLetter) continue;
      if (word & SLChar::kLower) {
        if (!lower && capitals > 1) t->fFlags |= SLToken::kCamelCase;
        lower = true;
      } else if (lower) {
        t->fFlags |= SLToken::kCamelCase;
      } else if (!apostrophe) {
        if (capitals < 255) ++capitals;
        t->fInitialCaps = (unsigned char)capitals;
      }
      if (word & SLChar::kDiacritic) t->fFlags |= SLToken::kDiacritics;
      if (word & SLChar::kVowel) vowel = true;
      letter = true;
    }
    if (letter) {
      if (!lower) t->fFlags |= SLToken::kAllCaps;
      if (!vowel) t->fFlags |= SLToken::kProhibitLetterToSound;
    }
  }
  if (t->fFlags & SLToken::kAssembled) t->fFlags &= ~(SLToken::kCamelCase | SLToken::kAllCaps);
}

// ---------------------------------------------------------------------------
// Initials: J. Smith, J. R. R. Tolkien

bool SLPostLexerImpl::IsInitial(SLToken* t, unsigned long position) {
  if (!t || t->TextLength() != 1 || !SLChar::IsLetter(t->Char(0)) || SLChar::IsLower(t->Char(0)) ||
      (t->fFlags & SLToken::kWhiteSpaceAfter))
    return false;
  SLToken* period = Peek(position);
  if (!period || period->fType != SLToken::kPunct || period->TextLength() == 0 || period->Char(0) != '.' ||
      !(period->fFlags & SLToken::kWhiteSpaceAfter))
    return false;
  SLToken* next = Peek(position + 1);
  if (!next || next->fType != SLToken::kAlpha) return false;
  if (!LooksLikeName(next, true) && !IsInitial(next, position + 2)) return false;
  if (position <= 1) {
    if (position == 1) Take(0);  // the initial itself, still first in the lookahead
    SLToken* dot = Take(0);
    t->fFlags |= dot->fFlags & SLToken::kWhiteSpaceAfter;  // the literal ends where its period did
    DropToken(dot);
    t->SetType(SLToken::kLTRL);
    t->fLength += 1;
    PushFront(t);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Transcription into dictionary keys

namespace {

// Ligatures spelled out by the upper-case and full folds.
const char* LigatureLetters(unsigned short c) {
  static const char* const sLigatures[] = {"FF", "FI", "FL", "FFI", "FFL", "ST", "ST"};
  return c >= 0xFB00 && c <= 0xFB06 ? sLigatures[c - 0xFB00] : nullptr;
}

// Letters that the full fold spells as two.
const char* FoldAllLetters(unsigned short c) {
  switch (c) {
    case 0x00C6: return "AE";
    case 0x0132: return "IJ";
    case 0x0152: return "OE";
    case 0x1E9E: return "SS";
    default: return nullptr;
  }
}

bool IsHighSurrogate(unsigned short c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(unsigned short c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::string SLPostLexerImpl::Transcribe(SLToken* t, Fold fold) {
  return Transcribe(t, fold, 0, (unsigned long)t->TextLength());
}

namespace {

// One unit that is not half of a surrogate pair, as a dictionary key spells it.
void TranscribeUnit(std::string& out, unsigned short c, SLPostLexerImpl::Fold fold) {
  if (SLChar::ClassWord(c) == SLChar::kApostrophe) {
    out += '\'';
    return;
  }
  if (c == 0x00AD) return;
  if (fold != SLPostLexerImpl::kFoldNone) {
    if (const char* letters = LigatureLetters(c)) {
      out += letters;
      return;
    }
    c = fold == SLPostLexerImpl::kFoldUpper ? SLChar::ToUpper(c) : SLChar::FoldAll(c);
    if (fold == SLPostLexerImpl::kFoldAll) {
      if (const char* letters = FoldAllLetters(c)) {
        out += letters;
        return;
      }
    }
  }
  SLChar::PushUTF8(out, c);
}

const unsigned kFolds = 3;
const unsigned kASCIIUnits = 0x80;
const short kNotOneByte = -1;

// What each ASCII unit becomes in each fold, when that is one byte: most
// keys are ASCII, and a table spares their units the general way.
struct SLASCIITranscription {
  short fByte[kFolds][kASCIIUnits];
  SLASCIITranscription() {
    for (unsigned fold = 0; fold < kFolds; ++fold) {
      for (unsigned c = 0; c < kASCIIUnits; ++c) {
        std::string one;
        TranscribeUnit(one, (unsigned short)c, (SLPostLexerImpl::Fold)fold);
        fByte[fold][c] = one.size() == 1 ? (short)(unsigned char)one[0] : kNotOneByte;
      }
    }
  }
};

}  // namespace

std::string SLPostLexerImpl::Transcribe(SLToken* t, Fold fold, unsigned long from, unsigned long to) {
  static const SLASCIITranscription sASCII;  // made once from the constant character tables
  std::string out;
  if (!t) return out;
  Classify(t);
  const unsigned long length = (unsigned long)t->TextLength();
  if (to > length) to = length;
  if (to <= from) return out;
  const short* ascii = sASCII.fByte[fold];
  const unsigned short* units = t->Text();
  // The ASCII run at the start straight into place, then the rest unit by unit.
  out.resize(to - from);
  unsigned long i = from;
  for (; i < to && units[i] < kASCIIUnits && ascii[units[i]] != kNotOneByte; ++i)
    out[i - from] = (char)ascii[units[i]];
  out.resize(i - from);
  for (; i < to; ++i) {
    const unsigned short c = units[i];
    if (c < kASCIIUnits && ascii[c] != kNotOneByte) {
      out.push_back((char)ascii[c]);
    } else if (SLChar::ClassWord(c) != SLChar::kApostrophe && IsHighSurrogate(c) && i + 1 < to &&
               IsLowSurrogate(units[i + 1])) {
      SLChar::PushUTF8(out, c, units[i + 1]);
      ++i;
    } else {
      TranscribeUnit(out, c, fold);
    }
  }
  return out;
}

// ---------------------------------------------------------------------------
// Symbols made at run time

const SLSymbol* SLPostLexerImpl::GenerateSymbol(const std::string& text, unsigned pos, unsigned short tag1,
                                                unsigned short tag2) {
  const unsigned i = fSymbolRingIndex;
  fSymbolText[i] = text;
  fSymbolRing[i].fText = fSymbolText[i].c_str();
  fSymbolRing[i].fPOS = pos;
  fSymbolRing[i].fTag1 = tag1;
  fSymbolRing[i].fTag2 = tag2;
  fSymbolRingIndex = (i + 1) % 4;
  return &fSymbolRing[i];
}

// ---------------------------------------------------------------------------
// Dictionary access

// A host may add or remove dictionaries of the sets between two texts; the
// memo must not answer from the sets as they were.
unsigned long long SLPostLexerImpl::SetsMembership() const {
  unsigned long long print = 0;
  if (fDictLookup->fMainSet) print ^= fDictLookup->fMainSet->Membership();
  if (fDictLookup->fFallbackSet) print ^= fDictLookup->fFallbackSet->Membership() * 31;
  return print;
}

// Words repeat: every lookup goes through the memo when there is one.
bool SLPostLexerImpl::LookupIn(SLDictionary* dictionary, const std::string& s, SLToken* into, bool recurse) {
  if (!dictionary || s.empty()) return false;
  if (fReadingMemo) {
    fReadingMemo->Follow(SetsMembership());
    return fReadingMemo->Lookup(dictionary, s.data(), s.size(), into, recurse, fTokenPool);
  }
  return SLDictLookup::Lookup(dictionary, s.data(), s.size(), into, recurse, fTokenPool);
}

bool SLPostLexerImpl::LookupMain(const std::string& s, SLToken* into) {
  return fDictLookup && LookupIn(fDictLookup->MainSet(), s, into, true);
}

bool SLPostLexerImpl::LookupPrefix(const std::string& s, SLToken* into) {
  return fDictLookup && LookupIn(fDictLookup->PrefixDictionary(), s, into, false);
}

bool SLPostLexerImpl::LookupFallback(const std::string& s, SLToken* into) {
  return fDictLookup && LookupIn(fDictLookup->FallbackSet(), s, into, false);
}

std::unique_ptr<SLToken> SLPostLexerImpl::Probe(const std::string& s) {
  std::unique_ptr<SLToken> probe(NewToken(SLToken::kAlpha, 0));
  if (!LookupPrefix(s, probe.get())) probe.reset();
  return probe;
}

// A period straight after the token, with nothing between them.
bool SLPostLexerImpl::FollowedByPeriod(SLToken* t) {
  SLToken* p = Peek(0);
  return p && !HasFlag(t, SLToken::kWhiteSpaceAfter) && p->fLocation == t->fLocation + t->fLength &&
         p->fType == SLToken::kPunct && First(p) == '.';
}
