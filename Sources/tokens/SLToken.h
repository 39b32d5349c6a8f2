// Tokens, homographs, tag sets, tunes and token lists: the records that every
// stage of the pipeline passes on.
#pragma once

#include <cstddef>
#include <list>
#include <vector>

#include "ObBase.h"

// Word tags: at most 7, without duplicates. A tag t and t ^ 1 are opposites.
struct SLWordTagSet {
  enum { kMaxTags = 7 };

  unsigned short fCount = 0;
  unsigned short fTag[kMaxTags] = {};

  bool find(unsigned short tag) const;
  void erase(unsigned short tag);  // the last tag takes its place
  // Adds only while fewer than 7 tags are held; duplicates are skipped.
  void push_back(unsigned short tag);
};
// Adds rhs's tags, from its last to its first, each only if absent and while
// the count is below 7; further tags are dropped.
SLWordTagSet& operator+=(SLWordTagSet& lhs, SLWordTagSet const& rhs);

struct SLPitchTarget {
  float fPitch;
  float fPosition;  // where inside the phoneme the pitch applies
};

struct SLPhonTune {
  float fDuration = 0.0f;
  std::vector<SLPitchTarget> fTargets;
};

struct SLHomograph {
  unsigned int fPOS = 0;   // bit n = part-of-speech code n
  SLWordTagSet fTags;
  ObData fData = nullptr;  // over fPhonemes, made on demand by SLHomographGetPhonemes
  std::vector<unsigned char> fPhonemes;  // Melody tokens: 3 bytes per note instead
  std::vector<SLPhonTune> fTune;         // one entry per phoneme when present

  SLHomograph() = default;
  // A copy carries part of speech, tags, phonemes and tune, but no data object.
  SLHomograph(SLHomograph const& other);
  SLHomograph& operator=(SLHomograph const& other);
  ~SLHomograph();
};

// The lowest part-of-speech code in a set, or 0xFF for the empty set.
unsigned char SLFirstPOSInSet(unsigned int set);

enum SLTokenCapitalization : char {
  kSLCapLower = '-',
  kSLCapInitial = '+',
  kSLCapAll = '!',
  kSLCapMixed = '?'
};

class SLTokenPool;

class SLToken {
public:
  enum Type : unsigned char {
    kAlpha = 0, kNumeric, kAlphaNum, kCommand, kQuote, kParen, kPara, kURL,
    kPHON, kTUNE, kCitChar, kLTRL, kLTRLDotted, kPunct, kPhoneNum, kInsert,
    kMelody, kRoman, kTime, kElapsed, kNumericPair, kDimension, kUnknown,
    kMusicalKey, kDate, kBehavior, kFraction, kLegalSection, kGeoLoc,
    kDottedNumbers, kRange, kNumericBullet, kEmoji, kIPA, kAlternative,
    kBeginAlternatives, kEndAlternatives,
    kTypeCount
  };

  enum Flag : unsigned int {
    kWhiteSpaceAfter = 1u << 0,
    kStart = 1u << 1,
    kEnd = 1u << 2,
    kCamelCase = 1u << 3,
    kAllCaps = 1u << 4,
    kDiacritics = 1u << 5,
    kHasLookup = 1u << 6,
    kProhibitThousandsSeparators = 1u << 7,
    kProhibitLetterToSound = 1u << 8,
    kHasApostrophes = 1u << 9,
    kWantAltPron = 1u << 10,
    kWantCitFunc = 1u << 11,
    kHasUnits = 1u << 12,
    kCurrencySymbol = 1u << 13,
    kAssembled = 1u << 14,
    kPartOfURL = 1u << 15,
    kRomanNumeral = 1u << 16,
    kForceOrdinal = 1u << 17,
    kNumberBefore = 1u << 18,
    kForcePlural = 1u << 19,
    kForcePOS = 1u << 20,
    kNonFinal = 1u << 21,
    kDynasticOrdinal = 1u << 22,
    kElapsedSymbol = 1u << 23,
    kNumericRange = 1u << 24,
    kFlagCount = 25,
    // Beyond the named flags: the homograph chooser ordered the readings by
    // the sentence (the first is the one chosen). Clients read it as a bit;
    // it has no entry in the name table.
    kChosenInContext = 1u << 25
  };

  unsigned char fType;
  unsigned char fBoundary;
  unsigned char fEmphasis;
  unsigned char fClassified;
  unsigned char fApostrophes;
  unsigned char fInitialCaps;
  char fTupleGroup;          // ' ' none, '<' first, '-' inner, '>' last member
  unsigned int fCommand;     // Command tokens: four-character command type
  unsigned int fParam;       // Command: parameter; Behavior: the behaviour word
  unsigned int fFlags;
  unsigned char fTuplePOS;   // 0xFF = none
  const char* fDict;         // "(None)" until a dictionary supplies readings
  long fLocation;            // source range, in UTF-16 units of the whole text
  long fLength;
  ObString fString;          // owned, made on demand by SLTokenGetText
  std::vector<unsigned short> fText;       // the text and one 0 unit
  std::vector<SLHomograph*> fHomograph;    // owned

  SLToken(unsigned char type, unsigned int flags);
  SLToken(SLToken const&) = delete;
  SLToken& operator=(SLToken const&) = delete;
  ~SLToken();

  // Makes the token what the constructor makes, but keeps the room its text
  // and readings had, so that a pipeline reusing it allocates nothing.
  void Reset(unsigned char type, unsigned int flags);

  // Text access: the text without its terminator.
  long TextLength() const { return fText.empty() ? 0 : (long)fText.size() - 1; }
  const unsigned short* Text() const;  // never null; "" for an empty array
  unsigned short Char(long i) const { return fText[(size_t)i]; }

  void SetType(unsigned char type);  // clears HasLookup, then clear()
  void clear();                      // drops text object and homographs
  // UTF-8 to UTF-16 plus terminator. A byte that cannot begin a sequence, a
  // sequence cut short by the NUL, a value beyond U+10FFFF and an overlong 0
  // each become U+FFFD.
  void SetText(char const* utf8);
  void SetText(unsigned short const* units, long length);
  void AppendToken(SLToken* other);
  // Ranges are cut to the part that lies inside the text.
  void SetTokenRange(SLToken* source, ObRange range);
  void RemoveRange(ObRange range);
  void TransferTokenRange(SLToken* source, ObRange range);

  SLTokenCapitalization Capitalization() const;
  void SetCapitalization(SLTokenCapitalization capitalization);
  // The same for the character itself ('-', '+', '!' or any other).
  void SetCapitalization(char capitalization) {
    SetCapitalization(static_cast<SLTokenCapitalization>(capitalization));
  }

  void ChooseHomograph(SLHomograph* homograph);  // null changes nothing
  // Narrows the readings to the full, else the partial matches of the pattern;
  // readings meeting posMask keep only those parts of speech, selected or not.
  bool SelectHomographs(unsigned int posMask, SLWordTagSet const& tags);
  // The same, giving the readings it drops to a pipeline's pool (null: deleted).
  bool SelectHomographsToPool(unsigned int posMask, SLWordTagSet const& tags, SLTokenPool* spares);
  // Drops the readings carrying any of the tags. A call that would leave no
  // reading is a caller error: it is reported and changes nothing.
  bool ExcludeHomographs(SLWordTagSet const& tags);
  bool HasTag(unsigned short tag) const;
  bool HasPOS(unsigned int mask) const;

  static const char* TypeName(unsigned char type);
  static const char* FlagName(unsigned long bit);

  // Drops the cached text object; every change of the text calls it.
  void TextChanged();

  static const char* const sTypeName[kTypeCount + 1];
  static const char* const sFlagName[kFlagCount + 1];
};

// A list of tokens that a stage hands on at once. It does not own the tokens.
class SLTokenList : public std::list<SLToken*> {
public:
  typedef std::list<SLToken*> Nodes;

  SLTokenList() = default;
  // A list of a pipeline's: the nodes it pushes come from the pool's spare
  // ones and go back when the list goes, and the stages that fill it take
  // their new tokens and readings from the pool (not owned; null: none).
  explicit SLTokenList(SLTokenPool* pool) : fPool(pool) {}
  // Copies and moves carry the tokens and marks, never the pool.
  SLTokenList(SLTokenList const& other);
  SLTokenList(SLTokenList&& other) noexcept;
  SLTokenList& operator=(SLTokenList const& other);
  SLTokenList& operator=(SLTokenList&& other) noexcept;
  ~SLTokenList();

  unsigned char fBoundary = 0;  // given to the next token pushed
  unsigned char fEmphasis = 0;

  void push_back(SLToken* token);

  SLTokenPool* Pool() const { return fPool; }
  // A token as SLToken(type, flags) makes it, from the pool when there is one.
  SLToken* NewToken(unsigned char type, unsigned int flags);
  // Ends a token made by NewToken that went nowhere.
  void DropToken(SLToken* token);

  // Enough for the longest reading a stage usually makes of one token.
  static constexpr size_t kMaxSpareNodes = 64;

private:
  SLTokenPool* fPool = nullptr;
};
