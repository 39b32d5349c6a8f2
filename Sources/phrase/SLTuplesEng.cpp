/*
 * Turns the flag word of a found expression into parts of speech, member flags and ToBI commands.
 * The search in SLTuplesImpl calls the Parse methods to split the word and the Handle methods to
 * change the look-ahead buffer. A handler that inserts tokens must raise the caller's count, which
 * becomes the number of tokens handed out before the next search.
 */
#include "SLTuplesEng.h"

#include "ObStringData.h"
#include "SLEmph.h"
#include "SLPOSEng.h"

namespace {

const unsigned int kGlobalBits = 0xF;
const unsigned int kIndexBits = 0x7;
const unsigned int kElementFlagBits = 0xF;

// ToBI commands the stage inserts: (kind, value).
const unsigned int kToBIAfterKind = 6;      // after the expression (bit 2)
const unsigned int kToBIPairFirstKind = 2;  // after it (bit 3): this one, then
const unsigned int kToBIPairSecondKind = 5; // this one with the value 1
const unsigned int kToBIPairSecondValue = 1;
const unsigned int kToBIBeforeKind = 7;     // before a member (element flag 8)

OB_CONSTANT_STRING(sResourceName, "TuplesEng");

}  // namespace

const unsigned char SLTuplesEng::sTuplePOS[8] = {
    kNoPOS, SLPOSEng::kNoun, SLPOSEng::kAdj, SLPOSEng::kVerb, SLPOSEng::kAdv, SLPOSEng::kConj, SLPOSEng::kPrep,
    kNoPOS};

// Row 0 is the value the caller tests to leave a member's readings alone.
const unsigned int SLTuplesEng::sForcePOS[8] = {
    kNoForcing,
    SLPOSEng::kNounMask,
    SLPOSEng::kAdjMask | SLPOSEng::kQuantMask,
    SLPOSEng::kVerbMask | SLPOSEng::kVbeMask,
    SLPOSEng::kAdvMask,
    SLPOSEng::kConjMask | SLPOSEng::kCConjMask,
    SLPOSEng::kPrepMask | SLPOSEng::kPronMask,
    SLPOSEng::kInterjMask | SLPOSEng::kVPartMask};

SLTuplesEng::SLTuplesEng(SLLexer* source) : SLTuplesImpl(source, &sResourceName) {}

SLTuplesEng* SLCreateTuplesEng(SLLexer* source) { return new SLTuplesEng(source); }

void SLTuplesEng::ParseGlobalFlags(long long flags, unsigned int& global, unsigned char& pos) {
  // Flags 17 (binary 001 0001) give global 1, no break inside, and row 1, the noun.
  const unsigned long long bits = (unsigned long long)flags;
  global = (unsigned int)(bits & kGlobalBits);
  pos = sTuplePOS[(bits >> kPOSShift) & kIndexBits];
}

void SLTuplesEng::ParseElementFlags(unsigned long element, long long flags, unsigned int& elementFlags,
                                    unsigned int& forcePOS) {
  elementFlags = 0;
  forcePOS = kNoForcing;
  // Element 7 ends at bit 62; from element 9 on the shift would exceed the 64-bit word, which C++
  // leaves undefined.
  if (element >= kElements) return;
  // Element 1 is shifted by 14; a field of 49 there means element flag 1 and forcing row 3, the
  // verbs.
  const unsigned long long v = (unsigned long long)flags >> (kElementShift + kElementWidth * element);
  elementFlags = (unsigned int)(v & kElementFlagBits);
  forcePOS = sForcePOS[(v >> kForceShift) & kIndexBits];
}

void SLTuplesEng::HandleGlobalFlags(unsigned long& count, unsigned int global) {
  // The prosody goes before punctuation that closes the expression.
  SLToken* last = count > 0 ? (*this)[count - 1] : nullptr;
  // With three tokens, the last one punctuation, the command goes in at index 2 and the mark moves
  // to 3.
  const unsigned long at = last && last->fType == SLToken::kPunct ? count - 1 : count;
  if (global & kToBIAfter) {
    InsertToBI(at, kToBIAfterKind, 0);
    count += 1;
  } else if (global & kToBIPairAfter) {
    InsertToBI(at, kToBIPairFirstKind, 0);
    InsertToBI(at + 1, kToBIPairSecondKind, kToBIPairSecondValue);
    count += 2;
  }
}

void SLTuplesEng::HandleElementFlags(unsigned long& index, unsigned long& count, SLToken*, unsigned int elementFlags) {
  if (!(elementFlags & kToBIBefore)) return;
  InsertToBI(index, kToBIBeforeKind, 0);
  // The command took the member's place, so index follows the member and the caller's loop does
  // not meet it again.
  index += 1;
  count += 1;
}

bool SLTuplesEng::HandleAgglomerates(unsigned long count) {
  if (count != 2) return false;
  SLToken* verb = (*this)[0];
  SLToken* particle = (*this)[1];
  // Both tests come before any change, so a refused pair keeps its marks and emphasis.
  if (!verb->HasPOS(SLPOSEng::kVerbMask) || !particle->HasPOS(SLPOSEng::kPrepMask)) return false;
  verb->fTupleGroup = '<';
  particle->fTupleGroup = '>';
  particle->fEmphasis = SLEmph::kMinus;
  verb->fTuplePOS = particle->fTuplePOS = SLPOSEng::kNoun;
  return true;
}
