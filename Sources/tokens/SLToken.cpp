/*
 * Implements the tokens a text is split into, the possible readings of each, and the lists that
 * hold them. A token keeps its UTF-16 text with a closing 0 unit, and its text edits end in
 * TextChanged(), which drops the string object made stale by the edit. It owns its readings, which
 * are narrowed by part of speech and tags until few or one remain. Lists hold plain pointers, and
 * may borrow list nodes from a pool and give them back when destroyed.
 */
#include "SLToken.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "ObBase.h"
#include "SLAssert.h"
#include "SLChar.h"
#include "SLTokenPool.h"

namespace {

const unsigned short kReplacementChar = 0xFFFD;
const unsigned short kNoText[1] = {0};

// Appends the UTF-16 form of a NUL-terminated UTF-8 string. Continuation
// bytes are taken as they come, but a NUL always ends the text: a sequence cut
// short by it, a byte that cannot begin a sequence, a value beyond the
// Unicode range and an overlong 0 (which would end the text inside it) each
// give one replacement character.
void AppendUTF8(std::vector<unsigned short>& out, const unsigned char* s) {
  while (*s) {
    unsigned char lead = *s++;
    unsigned long value;
    int more;
    if (lead < 0x80) {
      out.push_back(lead);
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      value = lead & 0x1F, more = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      // For the bytes E2 82 AC the lead leaves 2, and the loop below makes 0x82 and then 0x20AC.
      value = lead & 0x0F, more = 2;
    } else if ((lead & 0xF8) == 0xF0) {
      value = lead & 0x07, more = 3;
    } else {
      out.push_back(kReplacementChar);
      continue;
    }
    // Stops at a NUL without stepping over it, so that the outer loop meets the same byte and ends
    // too.
    for (; more > 0 && *s; --more) value = (value << 6) | (*s++ & 0x3F);
    if (more > 0 || value > 0x10FFFF || value == 0) {
      out.push_back(kReplacementChar);
    } else if (value >= 0x10000) {
      // Splits the value into a surrogate pair: 0x1F600 becomes 0xF600, whose upper ten bits give
      // 0xD83D and lower ten 0xDE00.
      value -= 0x10000;
      out.push_back((unsigned short)(0xD800 + (value >> 10)));
      out.push_back((unsigned short)(0xDC00 + (value & 0x3FF)));
    } else {
      out.push_back((unsigned short)value);
    }
  }
}

// The part of a range that lies inside [0, length), so that a bad range edits
// nothing outside the text.
ObRange Clamp(ObRange range, long length) {
  long start = std::min(std::max(range.location, 0L), length);
  if (range.length <= 0) return ObRangeMake(start, 0);
  // Compares before adding, so a huge length cannot overflow the sum. With a text of 10 units,
  // {-2, 5} gives {0, 3} and {12, 5} gives {10, 0}.
  long end = range.location < length - range.length ? range.location + range.length : length;
  return ObRangeMake(start, std::max(end - start, 0L));
}

// A recycled token keeps the room of a usual word's text; a longer buffer goes.
constexpr size_t kMaxKeptUnits = 256;

bool IsOpposite(SLWordTagSet const& tags, unsigned short tag) {
  return tags.find((unsigned short)(tag ^ 1));
}

}  // namespace

// ---------------------------------------------------------------------------
// Tag sets

bool SLWordTagSet::find(unsigned short tag) const {
  for (unsigned i = 0; i < fCount && i < kMaxTags; ++i)
    if (fTag[i] == tag) return true;
  return false;
}

// The last tag fills the gap, so the order of the tags is not kept. One removal is enough because
// push_back lets no duplicate in.
void SLWordTagSet::erase(unsigned short tag) {
  for (unsigned i = 0; i < fCount && i < kMaxTags; ++i) {
    if (fTag[i] == tag) {
      fTag[i] = fTag[fCount - 1];
      --fCount;
      return;
    }
  }
}

// A full set ignores a new tag without telling the caller.
void SLWordTagSet::push_back(unsigned short tag) {
  if (fCount < kMaxTags && !find(tag)) fTag[fCount++] = tag;
}

// Goes from the last tag to the first, so when room runs short it is the later tags of rhs that
// get in.
SLWordTagSet& operator+=(SLWordTagSet& lhs, SLWordTagSet const& rhs) {
  for (int i = std::min<int>(rhs.fCount, SLWordTagSet::kMaxTags) - 1; i >= 0; --i)
    lhs.push_back(rhs.fTag[i]);
  return lhs;
}

// The lowest code wins: 0x82, verb and preposition, gives 1. An empty set gives 0xFF, which is no
// part of speech.
unsigned char SLFirstPOSInSet(unsigned int set) {
  for (unsigned char code = 0; code < 32; ++code)
    if (set & (1u << code)) return code;
  return 0xFF;
}

// ---------------------------------------------------------------------------
// Homographs

SLHomograph::SLHomograph(SLHomograph const& other)
    : fPOS(other.fPOS), fTags(other.fTags), fData(nullptr),
      fPhonemes(other.fPhonemes), fTune(other.fTune) {}

// fData stays with the homograph that holds it: a copy starts with null, and assignment releases
// the target's own. The self-check keeps an assignment to itself from losing it.
SLHomograph& SLHomograph::operator=(SLHomograph const& other) {
  if (this == &other) return *this;
  ObRelease(fData);
  fData = nullptr;
  fPOS = other.fPOS;
  fTags = other.fTags;
  fPhonemes = other.fPhonemes;
  fTune = other.fTune;
  return *this;
}

SLHomograph::~SLHomograph() { ObRelease(fData); }

// ---------------------------------------------------------------------------
// Tokens

const char* const SLToken::sTypeName[kTypeCount + 1] = {
    "Alpha", "Numeric", "AlphaNum", "Command", "Quote", "Paren", "Para", "URL",
    "PHON", "TUNE", "CitChar", "LTRL", "L.T.R.L.", "Punct", "PhoneNum", "Insert",
    "Melody", "Roman", "Time", "Elapsed", "NumericPair", "Dimension", "Unknown",
    "MusicalKey", "Date", "Behavior", "Fraction", "LegalSection",
    "x\xC2\xB0y\xE2\x80\xB2z\xE2\x80\xB3", "DottedNumbers", "Range",
    "NumericBullet", "Emoji", "IPA", "Alternative", "BeginAlternatives",
    "EndAlternatives", nullptr};

const char* const SLToken::sFlagName[kFlagCount + 1] = {
    "WhiteSpaceAfter", "Start", "End", "CamelCase", "AllCaps", "Diacritics",
    "HasLookup", "ProhibitThousandsSeparators", "ProhibitLetterToSound",
    "HasApostrophes", "WantAltPron", "WantCitFunc", "HasUnits", "CurrencySymbol",
    "Assembled", "PartOfURL", "RomanNumeral", "ForceOrdinal", "NumberBefore",
    "ForcePlural", "ForcePOS", "NonFinal", "DynasticOrdinal", "ElapsedSymbol",
    "NumericRange", nullptr};

SLToken::SLToken(unsigned char type, unsigned int flags)
    : fType(type), fBoundary(0), fEmphasis(0), fClassified(0), fApostrophes(0),
      fInitialCaps(0), fTupleGroup(' '), fCommand(0), fParam(0), fFlags(flags),
      fTuplePOS(0xFF), fDict("(None)"), fLocation(0), fLength(0), fString(nullptr) {}

SLToken::~SLToken() {
  for (SLHomograph* h : fHomograph) delete h;
  ObRelease(fString);
}

// Gives a used token the same field values as the constructor, so a new field must be set in both
// places.
void SLToken::Reset(unsigned char type, unsigned int flags) {
  clear();
  fType = type;
  fBoundary = 0;
  fEmphasis = 0;
  fClassified = 0;
  fApostrophes = 0;
  fInitialCaps = 0;
  fTupleGroup = ' ';
  fCommand = 0;
  fParam = 0;
  fFlags = flags;
  fTuplePOS = 0xFF;
  fDict = "(None)";
  fLocation = 0;
  fLength = 0;
  // clear() alone would keep the capacity; swapping with an empty vector frees it.
  if (fText.capacity() > kMaxKeptUnits) std::vector<unsigned short>().swap(fText);
  else fText.clear();
}

// A new or reset token has no terminator of its own yet, so a shared 0 unit serves as its text.
// The pointer is good only until the next text edit.
const unsigned short* SLToken::Text() const { return fText.empty() ? kNoText : fText.data(); }

void SLToken::TextChanged() {
  ObRelease(fString);
  fString = nullptr;
}

// The readings go together with kHasLookup, so the flag cannot claim a lookup whose results are
// gone. The text stays.
void SLToken::SetType(unsigned char type) {
  fType = type;
  fFlags &= ~(unsigned)kHasLookup;
  clear();
}

void SLToken::clear() {
  TextChanged();
  for (SLHomograph* h : fHomograph) delete h;
  fHomograph.clear();
}

// Null gives an empty text. fLocation and fLength keep their values, so a token with replaced text
// still refers to the same place in the source.
void SLToken::SetText(char const* utf8) {
  fText.clear();
  // A text never has more UTF-16 units than UTF-8 bytes: one allocation at most.
  if (utf8) {
    fText.reserve(std::strlen(utf8) + 1);
    AppendUTF8(fText, reinterpret_cast<const unsigned char*>(utf8));
  }
  fText.push_back(0);
  TextChanged();
}

// The units must not lie in this token's own text, which is cleared before they are copied.
void SLToken::SetText(unsigned short const* units, long length) {
  fText.clear();
  if (units && length > 0) {
    fText.reserve((size_t)length + 1);
    fText.assign(units, units + length);
  }
  fText.push_back(0);
  TextChanged();
}

void SLToken::AppendToken(SLToken* other) {
  if (!other) return;
  // Copied first: appending a token to itself reads the text it grows.
  std::vector<unsigned short> appended(other->Text(), other->Text() + other->TextLength());
  if (fText.empty()) fText.push_back(0);
  // Inserts in front of the terminator, which so stays last.
  fText.insert(fText.end() - 1, appended.begin(), appended.end());
  const unsigned carried = kWhiteSpaceAfter | kHasUnits;
  // What follows the joined word is what followed its second part, so these two flags are taken
  // from there, set or not.
  fFlags = (fFlags & ~carried) | (other->fFlags & carried);
  // The source range grows only if the parts touch: 3 units at 4 followed by 2 at 7 make 5 at 4.
  // Otherwise it still covers just the first part.
  if (other->fLocation == fLocation + fLength) fLength += other->fLength;
  TextChanged();
}

// Sets text and source range only; flags and readings stay as they were. A part {2, 3} of a token
// at 10 is placed at 12 with length 3.
void SLToken::SetTokenRange(SLToken* source, ObRange range) {
  if (!source) return;
  ObRange r = Clamp(range, source->TextLength());
  if (source == this) {
    // A part of its own text: cut out in place.
    fText.erase(fText.begin() + r.location + r.length, fText.end());
    // The front goes last, since erasing it shifts the positions that the cut above relies on. Of
    // "abcde", {1, 3} leaves "abcd" and then "bcd".
    fText.erase(fText.begin(), fText.begin() + r.location);
  } else {
    // Into the room the text already has, with the terminator's.
    fText.reserve((size_t)r.length + 1);
    fText.assign(source->Text() + r.location, source->Text() + r.location + r.length);
  }
  fText.push_back(0);
  fLocation = source->fLocation + r.location;
  fLength = r.length;
  TextChanged();
}

void SLToken::RemoveRange(ObRange range) {
  // TextLength() does not count the terminator, so no range can remove it.
  ObRange r = Clamp(range, TextLength());
  fText.erase(fText.begin() + r.location, fText.begin() + r.location + r.length);
  fLength -= r.length;
  TextChanged();
}

// Copies before it cuts. Both steps clamp the range against the same unchanged source text, so
// exactly the copied units are removed. A token cannot be its own source, as the second step would
// cut into the result of the first.
void SLToken::TransferTokenRange(SLToken* source, ObRange range) {
  if (!source || source == this) return;
  SetTokenRange(source, range);
  source->RemoveRange(range);
}

// The order of the tests decides: kAllCaps beats the rest, and a single capital such as "A" counts
// as all capitals while "Bob" counts as initial.
SLTokenCapitalization SLToken::Capitalization() const {
  if (fFlags & kAllCaps) return kSLCapAll;
  if (fInitialCaps == 1) return TextLength() == 1 ? kSLCapAll : kSLCapInitial;
  if (fFlags & kCamelCase) return kSLCapMixed;
  // Must come before fText[0], which does not exist in a token without text.
  if (TextLength() == 0) return kSLCapMixed;
  return SLChar::BasicClass(fText[0]) == SLChar::kLetter ? kSLCapLower : kSLCapMixed;
}

void SLToken::SetCapitalization(SLTokenCapitalization capitalization) {
  fFlags &= ~(unsigned)kCamelCase;
  switch (capitalization) {
    case kSLCapLower: break;
    case kSLCapInitial: fInitialCaps = 1; break;
    case kSLCapAll: fFlags |= kAllCaps; break;
    default: fFlags |= kCamelCase; break;
  }
}

// Expects one of the token's own readings. The token owns the pointer afterwards and deletes it
// later, so a reading owned elsewhere must not be passed.
void SLToken::ChooseHomograph(SLHomograph* homograph) {
  if (!homograph) return;  // dropping every reading is never what a caller means
  for (SLHomograph* h : fHomograph)
    if (h != homograph) delete h;
  fHomograph.assign(1, homograph);
}

bool SLToken::SelectHomographs(unsigned int posMask, SLWordTagSet const& tags) {
  return SelectHomographsToPool(posMask, tags, nullptr);
}

// Keeps the full matches, or the partial ones if there are none, and gives the others away.
// Pointers to readings that were not kept must not be used afterwards. With an empty tag set, each
// reading that shares a part of speech with posMask matches fully.
bool SLToken::SelectHomographsToPool(unsigned int posMask, SLWordTagSet const& tags, SLTokenPool* spares) {
  if (fHomograph.empty()) return false;
  enum Match { kNone, kPartial, kFull };
  // A homograph matches fully with every tag, partly with some and none
  // opposed. Narrowing its POS never changes this answer, so the second pass
  // asks again instead of keeping the answers of the first in a heap array.
  auto match = [&](SLHomograph const* h) {
    if ((h->fPOS & posMask) == 0) return kNone;
    bool hasAll = true;
    for (unsigned k = 0; k < tags.fCount && k < SLWordTagSet::kMaxTags; ++k) {
      if (!h->fTags.find(tags.fTag[k])) hasAll = false;
      // An opposed tag ends the search; the tags seen so far decide.
      if (IsOpposite(h->fTags, tags.fTag[k])) return hasAll ? kFull : kNone;
    }
    // A reading with none of the tags is partial too, as long as nothing opposes them. If kName
    // and kAbbrev are wanted, one with only kAbbrev is partial and one with kNotName is no match.
    return hasAll ? kFull : kPartial;
  };
  bool anyFull = false, anyPartial = false;
  for (SLHomograph* h : fHomograph) {
    // Left unmasked, so that it keeps its parts of speech if nothing matches and every reading
    // stays. Otherwise match() rejects it in the second pass.
    if ((h->fPOS & posMask) == 0) continue;
    h->fPOS &= posMask;  // stays narrowed whatever is selected
    const Match m = match(h);
    anyFull |= m == kFull;
    anyPartial |= m == kPartial;
  }
  if (!anyFull && !anyPartial) return false;
  const Match wanted = anyFull ? kFull : kPartial;
  // Compacts in place: kept never passes the reading being examined, and the order of those that
  // stay is preserved.
  size_t kept = 0;
  for (SLHomograph* h : fHomograph) {
    if (match(h) == wanted) fHomograph[kept++] = h;
    else SLGiveHomograph(spares, h);
  }
  fHomograph.resize(kept);
  return true;
}

// One shared tag is enough to exclude a reading. The result is true only if something was removed,
// and the order of the rest may change.
bool SLToken::ExcludeHomographs(SLWordTagSet const& tags) {
  auto excluded = [&tags](SLHomograph const* h) {
    for (unsigned k = 0; k < tags.fCount && k < SLWordTagSet::kMaxTags; ++k)
      if (h->fTags.find(tags.fTag[k])) return true;
    return false;
  };
  // A token must keep a reading: a call that would leave none changes nothing.
  bool keepsOne = std::any_of(fHomograph.begin(), fHomograph.end(),
                              [&](SLHomograph const* h) { return !excluded(h); });
  // A token without readings ends here as well, since any_of finds nothing in an empty range.
  if (!keepsOne) {
    SLAssertFailed("fHomograph.size() > 0", "Sources/SLToken");
    return false;
  }

  bool removed = false;
  for (size_t i = 0; i < fHomograph.size();) {
    if (!excluded(fHomograph[i])) {
      ++i;
      continue;
    }
    delete fHomograph[i];
    fHomograph[i] = fHomograph.back();  // the moved reading is examined next
    fHomograph.pop_back();
    removed = true;
  }
  return removed;
}

bool SLToken::HasTag(unsigned short tag) const {
  for (SLHomograph const* h : fHomograph)
    if (h->fTags.find(tag)) return true;
  return false;
}

bool SLToken::HasPOS(unsigned int mask) const {
  for (SLHomograph const* h : fHomograph)
    if (h->fPOS & mask) return true;
  return false;
}

// Accepts kTypeCount itself, whose entry is the closing null, so a caller can count up until null
// comes back.
const char* SLToken::TypeName(unsigned char type) {
  return type <= kTypeCount ? sTypeName[type] : nullptr;
}

// Takes a bit position and not a mask: 3 gives "CamelCase". The position after the last name gives
// null.
const char* SLToken::FlagName(unsigned long bit) {
  return bit <= kFlagCount ? sFlagName[bit] : nullptr;
}

// ---------------------------------------------------------------------------
// Token lists

SLTokenList::SLTokenList(SLTokenList const& other)
    : Nodes(other), fBoundary(other.fBoundary), fEmphasis(other.fEmphasis) {}

SLTokenList::SLTokenList(SLTokenList&& other) noexcept
    : Nodes(std::move(other)), fBoundary(other.fBoundary), fEmphasis(other.fEmphasis) {}

// Copies pointers, so both lists then refer to the same tokens. The pending boundary and emphasis
// come along, but fPool does not: the list stays with its own pool.
SLTokenList& SLTokenList::operator=(SLTokenList const& other) {
  Nodes::operator=(other);
  fBoundary = other.fBoundary;
  fEmphasis = other.fEmphasis;
  return *this;
}

SLTokenList& SLTokenList::operator=(SLTokenList&& other) noexcept {
  Nodes::operator=(std::move(other));
  // Still valid after the move, which takes only the nodes of the base class.
  fBoundary = other.fBoundary;
  fEmphasis = other.fEmphasis;
  return *this;
}

// Hands over the list nodes and not the tokens they point to, which are not freed here. The pool
// must outlive the list. If the spares would exceed kMaxSpareNodes, none are given and the base
// class frees them.
SLTokenList::~SLTokenList() {
  if (!fPool) return;
  Nodes& spare = fPool->SpareNodes();
  if (spare.size() + size() <= kMaxSpareNodes) spare.splice(spare.end(), *this);
}

SLToken* SLTokenList::NewToken(unsigned char type, unsigned int flags) {
  return SLTakeToken(fPool, type, flags);
}

void SLTokenList::DropToken(SLToken* token) {
  SLGiveToken(fPool, token);
}

// A boundary or emphasis waiting in the list goes to the next token and is then cleared, so just
// one token gets it. A null pointer is appended too, but leaves them waiting.
void SLTokenList::push_back(SLToken* token) {
  if (token) {
    if (fBoundary) token->fBoundary = fBoundary, fBoundary = 0;
    if (fEmphasis) token->fEmphasis = fEmphasis, fEmphasis = 0;
  }
  if (!fPool || fPool->SpareNodes().empty()) {
    Nodes::push_back(token);
    return;
  }
  Nodes& spare = fPool->SpareNodes();
  // Relinks a spare node without allocating. It still holds the pointer from its former list, so
  // the next line must overwrite it.
  splice(end(), spare, spare.begin());
  back() = token;
}
