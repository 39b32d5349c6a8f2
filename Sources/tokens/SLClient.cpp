/*
 * Implements the flat C interface over tokens and homographs, and combines runs of buffered tokens
 * into one. Text and phoneme objects are made on first request, kept in the token or homograph and
 * lent to the caller. Combining takes tokens off the front of the buffer, feeds them to a stack of
 * unfinished builds and merges text, source range and readings. The marks decide whether a
 * finished build becomes a part of its parent or adds alternative readings to it.
 */
#include "SLClient.h"

#include <cstring>

#include "ObContainers.h"
#include "ObString.h"
#include "SLLexerBuffer.h"
#include "SLObArrayBuilder.h"
#include "ObStringData.h"
#include "SLNoThrow.h"
#include "SLPOSEng.h"

// The keys are constants, ready before any initialiser of another unit (a
// client's static tune table) can read them, and never released.
namespace {

OB_CONSTANT_STRING(sDurationKey, "Duration");
OB_CONSTANT_STRING(sPitchKey, "Pitch");
OB_CONSTANT_STRING(sPitchTargetsKey, "PitchTargets");
OB_CONSTANT_STRING(sLocationKey, "Location");

}  // namespace

// C clients read the tag set through the struct of SLClient.h.
static_assert(sizeof(SLWordTagSet) == (1 + SLWordTagSet::kMaxTags) * sizeof(unsigned short),
              "the tag set is a count and 7 tags");

extern "C" {
const ObString kObTuneDurationKey = &sDurationKey;
const ObString kObTunePitchKey = &sPitchKey;
const ObString kObTunePitchTargetsKey = &sPitchTargetsKey;
const ObString kObTuneLocationKey = &sLocationKey;
}

namespace {

// The value is copied with memcpy, so out needs no alignment, but it must have room for the exact
// type passed. A null out just asks whether there is an answer.
template <typename T>
bool Answer(void* out, T value) {
  if (out) std::memcpy(out, &value, sizeof value);
  return true;
}

ObNumber CreateFloat(float value) { return ObNumberCreate(kObNumberFloat32Type, &value); }

ObDictionary CreateTuneEntry(SLPhonTune const& tune) {
  SLObDictionaryBuilder entry;
  entry.push_back(kObTuneDurationKey, CreateFloat(tune.fDuration));
  // An entry without targets has no PitchTargets key at all, rather than an empty array, so
  // readers must check for the key.
  if (!tune.fTargets.empty()) {
    SLObArrayBuilder targets;
    for (SLPitchTarget const& target : tune.fTargets) {
      SLObDictionaryBuilder pitch;
      pitch.push_back(kObTunePitchKey, CreateFloat(target.fPitch));
      pitch.push_back(kObTuneLocationKey, CreateFloat(target.fPosition));
      targets.push_back(pitch.CreateDictionary());
    }
    entry.push_back(kObTunePitchTargetsKey, targets.CreateArray());
  }
  return entry.CreateDictionary();
}

}  // namespace

extern "C" {

SLToken* SLTokenCreateTemp(void) {
  return SLNoThrow<SLToken*>(nullptr, [] { return new SLToken(SLToken::kAlpha, 0); });
}

void SLTokenRelease(SLToken* token) { delete token; }

ObString SLTokenGetText(SLToken* token) {
  if (!token) return ObStringGetEmpty();
  // The new string points into fText without copying it, so fText must stay alive and unchanged
  // while fString is in use. A token built from a buffer already has its own fString and skips
  // this.
  if (!token->fString) {
    if (token->fText.empty()) return ObStringGetEmpty();
    token->fString = SLNoThrow<ObString>(nullptr, [token] {
      return ObStringCreateWithCharactersNoCopy(token->fText.data(), token->TextLength());
    });
  }
  return token->fString;
}

void SLTokenAddHomographs(SLToken* token, SLToken* from) {
  // Joining a token to itself would insert a vector's own range into it and then clear it, losing
  // the readings.
  if (!token || !from || token == from) return;
  // Either every reading moves or none does.
  SLNoThrow([token, from] {
    token->fHomograph.insert(token->fHomograph.end(), from->fHomograph.begin(), from->fHomograph.end());
    from->fHomograph.clear();
  });
}

char SLTokenGetClass(SLToken* token) {
  if (!token) return '?';
  switch (token->fType) {
    case SLToken::kAlpha:
    case SLToken::kNumeric:
    case SLToken::kAlphaNum:
    case SLToken::kURL:
    case SLToken::kPHON:
    case SLToken::kIPA:
      return ' ';
    case SLToken::kTUNE:
      return !token->fHomograph.empty() && (token->fHomograph[0]->fPOS & SLPOSEng::kPunctMask)
                 ? '.'
                 : ' ';
    case SLToken::kPunct: return '.';
    case SLToken::kCommand: return '[';
    case SLToken::kPara: return '/';
    case SLToken::kInsert: return '+';
    case SLToken::kMelody: return '#';
    default: return '?';
  }
}

// The selector fixes the type written to out: "aprn" writes an unsigned short, "cap?" an unsigned
// int and "wher" a range. "cfnc" and "pos!" answer through the return value alone and leave out
// untouched.
bool SLTokenGetInfo(SLToken* token, unsigned int selector, void* out) {
  if (!token) return false;
  const unsigned flags = token->fFlags;
  const bool isCommand = token->fType == SLToken::kCommand;
  switch (selector) {
    case SLFourCharCode("aprn"): {
      const bool wanted = (flags & SLToken::kWantAltPron) != 0;
      // The letter is written even when the result is false: 'I' goes with false, 'H' with true.
      Answer(out, (unsigned short)(wanted ? 'H' : 'I'));
      return wanted;
    }
    case SLFourCharCode("bund"): return Answer(out, token->fBoundary);
    case SLFourCharCode("cap?"):
      return Answer(out, (unsigned int)(unsigned char)token->Capitalization());
    case SLFourCharCode("cfnc"): return (flags & SLToken::kWantCitFunc) != 0;
    case SLFourCharCode("cprm"): return isCommand && Answer(out, token->fParam);
    case SLFourCharCode("ctyp"): return isCommand && Answer(out, token->fCommand);
    case SLFourCharCode("dict"): return Answer(out, token->fDict);
    case SLFourCharCode("emph"): return Answer(out, token->fEmphasis);
    case SLFourCharCode("kind"):
      if (token->fType != SLToken::kPunct && token->fType != SLToken::kInsert) return false;
      return Answer(out, (unsigned char)(token->Text()[0] & 0xFF));
    case SLFourCharCode("pos!"): return (flags & SLToken::kForcePOS) != 0;
    case SLFourCharCode("wher"): return Answer(out, ObRangeMake(token->fLocation, token->fLength));
    default: return false;
  }
}

char SLTokenGetTupleGroup(SLToken* token, unsigned char* pos) {
  if (!token) return ' ';
  if (pos) *pos = token->fTuplePOS;
  return token->fTupleGroup;
}

long SLTokenCountHomographs(SLToken* token) {
  return token ? (long)token->fHomograph.size() : 0;
}

SLHomograph* SLTokenGetHomograph(SLToken* token, long index) {
  if (!token || index < 0 || index >= (long)token->fHomograph.size()) return nullptr;
  return token->fHomograph[(size_t)index];
}

unsigned int SLHomographGetPOS(SLHomograph* homograph) { return homograph ? homograph->fPOS : 0; }

SLWordTagSet SLHomographGetTags(SLHomograph* homograph) {
  return homograph ? homograph->fTags : SLWordTagSet();
}

ObData SLHomographGetPhonemes(SLHomograph* homograph) {
  if (!homograph) return nullptr;
  // As with token text, the data borrows fPhonemes and is made once, so the bytes must not change
  // after the first call.
  if (!homograph->fData)
    homograph->fData = SLNoThrow<ObData>(nullptr, [homograph] {
      return ObDataCreateWithBytesNoCopy(homograph->fPhonemes.data(), (long)homograph->fPhonemes.size());
    });
  return homograph->fData;
}

// Each call builds a new array, which the caller owns; null covers both a null homograph and one
// without a tune.
ObArray SLHomographCopyTune(SLHomograph* homograph) {
  if (!homograph || homograph->fTune.empty()) return nullptr;
  return SLNoThrow<ObArray>(nullptr, [homograph] {
    SLObArrayBuilder tune;
    for (SLPhonTune const& entry : homograph->fTune) tune.push_back(CreateTuneEntry(entry));
    return tune.CreateArray();
  });
}

}  // extern "C"

// ---------------------------------------------------------------------------
// Building one token out of a run of buffered tokens.
//
// The grammar nests: a group of alternatives is one part of the token being
// built, and each alternative is built like a token of its own. The nesting is
// kept on an explicit stack so that no input, however deeply nested or long,
// can exhaust the call stack.

namespace {

// Combining parts multiplies their readings; beyond this many the product is
// cut, so that a long run of ambiguous words cannot grow without bound.
const size_t kMaxCombinedReadings = 32;

SLHomograph* PhonemesOnly(std::vector<unsigned char> phonemes) {
  SLHomograph* h = new SLHomograph();
  h->fPhonemes = std::move(phonemes);
  return h;
}

// Phonemes-only copies of the token's readings, one per distinct phoneme string.
std::vector<SLHomograph*> DistinctPronunciations(SLToken const* token) {
  std::vector<SLHomograph*> distinct;
  for (SLHomograph const* h : token->fHomograph) {
    bool seen = false;
    for (SLHomograph const* d : distinct) seen = seen || d->fPhonemes == h->fPhonemes;
    if (!seen) distinct.push_back(PhonemesOnly(h->fPhonemes));
  }
  return distinct;
}

void DeleteAll(std::vector<SLHomograph*>& homographs) {
  for (SLHomograph* h : homographs) delete h;
  homographs.clear();
}

void ReduceToDistinct(SLToken* token) {
  std::vector<SLHomograph*> distinct = DistinctPronunciations(token);
  DeleteAll(token->fHomograph);
  token->fHomograph.swap(distinct);
}

// Passes the front token to the caller, who must delete it or hand it on; null means the buffer
// has run out.
SLToken* TakeFront(SLLexerBuffer* buffer) {
  SLToken* token = (*buffer)[0];
  if (token) buffer->fQueue.pop_front();
  return token;
}

// The start of every (nested) build: true when it already gives its result.
bool Prologue(SLLexerBuffer* buffer, SLToken** result) {
  *result = nullptr;
  SLToken* first = (*buffer)[0];
  if (!first) return true;
  // A mark right at the start means an empty alternative. It is used up, and the null result adds
  // nothing to the parent.
  if (first->fType == SLToken::kAlternative || first->fType == SLToken::kEndAlternatives) {
    delete TakeFront(buffer);
    return true;
  }
  // A last token on its own is handed back itself, keeping its type and text; just its readings
  // are reduced.
  if (!(*buffer)[1]) {
    *result = TakeFront(buffer);
    ReduceToDistinct(*result);
    return true;
  }
  return false;
}

struct Build {
  enum Awaiting { kGroup, kAlternative };

  SLToken* fToken;
  ObMutableString fText;  // the token's own string, kept mutable while parts arrive
  bool fHasParts;
  Awaiting fAwaiting;  // what the nested build this one started gives back
};

Build StartBuild() {
  SLToken* token = new SLToken(SLToken::kAlpha, SLToken::kHasLookup);
  ObMutableString text = ObStringCreateMutable(0);
  token->fString = (ObString)text;
  return Build{token, text, false, Build::kGroup};
}

// Each reading so far is followed by each distinct reading of the part, heads first: A, B followed
// by x, y gives Ax, Ay, Bx, By.
void CombineReadings(SLToken* built, SLToken const* part) {
  std::vector<SLHomograph*>& readings = built->fHomograph;
  if (readings.empty()) {
    readings = DistinctPronunciations(part);
  } else if (part->fHomograph.size() == 1) {
    std::vector<unsigned char> const& tail = part->fHomograph[0]->fPhonemes;
    for (SLHomograph* h : readings) h->fPhonemes.insert(h->fPhonemes.end(), tail.begin(), tail.end());
  } else {
    std::vector<SLHomograph*> tails = DistinctPronunciations(part);
    std::vector<SLHomograph*> product;
    for (SLHomograph const* head : readings) {
      for (SLHomograph const* tail : tails) {
        // With 8 heads and 5 tails, the first 6 heads give 30 readings, the seventh gives 2 and
        // the last gives none.
        if (product.size() == kMaxCombinedReadings) break;
        std::vector<unsigned char> phonemes = head->fPhonemes;
        phonemes.insert(phonemes.end(), tail->fPhonemes.begin(), tail->fPhonemes.end());
        product.push_back(PhonemesOnly(std::move(phonemes)));
      }
    }
    DeleteAll(tails);
    DeleteAll(readings);
    readings.swap(product);
  }
}

// Adds one part to the token being built and deletes the part.
void AddPart(Build& build, SLToken* part) {
  SLToken* built = build.fToken;
  if (!build.fHasParts) built->fLocation = part->fLocation;
  // The range runs from the first part to the end of the latest, gaps included: parts at 10 with
  // length 3 and at 14 with length 5 give 14 + 5 - 10 = 9.
  built->fLength = part->fLocation + part->fLength - built->fLocation;
  // Set afresh for each part, so the white-space flag is that of the last part and the parts'
  // other flags are dropped.
  built->fFlags = SLToken::kHasLookup | (part->fFlags & SLToken::kWhiteSpaceAfter);
  ObMutableString text = build.fText;
  if (build.fHasParts) {
    const UniChar space = ' ';
    ObStringAppendCharacters(text, &space, 1);
  }
  // The text may be borrowed from the part, so it must be appended before the part is deleted.
  ObStringAppend(text, SLTokenGetText(part));
  build.fHasParts = true;
  CombineReadings(built, part);
  delete part;
}


// The builds in progress are on stack, so that a failure can delete them.
SLToken* CreateFromBuffer(SLLexerBuffer* buffer, std::vector<Build>& stack) {
  // Take a, Begin, b, Alternative, c, End, d. The outer build takes a and awaits a group, a second
  // takes b and awaits an alternative, a third takes c. End closes the third, whose readings join
  // those of b; the second then closes too and becomes a part of the outer build, which goes on to
  // d. The text is "a b d", with the readings of both b and c in the middle.
  SLToken* result = nullptr;
  enum { kStart, kScan, kReturn } state = kStart;
  for (;;) {
    switch (state) {
      case kStart:
        if (Prologue(buffer, &result)) {
          state = kReturn;
        } else {
          stack.push_back(StartBuild());
          state = kScan;
        }
        break;

      case kScan: {
        Build& build = stack.back();
        SLToken* token = TakeFront(buffer);
        // Running out counts as an end mark, so groups left open are still closed, one after
        // another.
        const unsigned char type = token ? token->fType : (unsigned char)SLToken::kEndAlternatives;
        if (type == SLToken::kEndAlternatives) {  // or the buffer ran out
          delete token;
          result = build.fToken;
          stack.pop_back();
          state = kReturn;
        } else if (type == SLToken::kAlternative || type == SLToken::kBeginAlternatives) {
          delete token;
          build.fAwaiting = type == SLToken::kAlternative ? Build::kAlternative : Build::kGroup;
          state = kStart;
        } else {
          AddPart(build, token);
        }
        break;
      }

      case kReturn: {
        // An end mark at the outermost level stops the build here and leaves later tokens in the
        // buffer for the next call.
        if (stack.empty()) return result;
        Build& build = stack.back();
        if (build.fAwaiting == Build::kGroup) {
          // An empty group gives null and adds neither text nor a space.
          if (result) AddPart(build, result);
          state = kScan;
        } else {
          // The next alternative's readings join this one's, and this build ends too.
          if (result) {
            SLTokenAddHomographs(build.fToken, result);
            delete result;
          }
          // The state stays kReturn, so one end mark unwinds a whole chain of alternatives. The
          // first alternative's text and range are kept; the others give just their readings.
          result = build.fToken;
          stack.pop_back();
        }
        break;
      }
    }
  }
}

}  // namespace

// A null result does not prove that the buffer is empty: a leading mark is used up and gives null,
// and so does a failure, after which tokens already taken are not put back.
extern "C" SLToken* SLTokenCreateFromBuffer(SLLexerBuffer* buffer) {
  if (!buffer) return nullptr;
  std::vector<Build> stack;
  try {
    return CreateFromBuffer(buffer, stack);
  } catch (...) {
    for (Build& build : stack) delete build.fToken;
    return nullptr;
  }
}
