// The flat functions through which a speech engine reads tokens and homographs.
// Functions named Create or Copy return what the caller owns; everything else
// is borrowed from the token or homograph. The header is C as well as C++:
// a C client sees the token, homograph and buffer as opaque structs and the
// tag set as a struct of the same layout.
#pragma once

#include "ObBase.h"

#ifdef __cplusplus
#include "SLToken.h"
class SLLexerBuffer;
#else
typedef struct SLToken SLToken;
typedef struct SLHomograph SLHomograph;
typedef struct SLLexerBuffer SLLexerBuffer;
typedef struct SLWordTagSet {
  unsigned short fCount;
  unsigned short fTag[7];
} SLWordTagSet;
#endif

#ifdef __cplusplus
extern "C" {
#endif

extern const ObString kObTuneDurationKey;      // "Duration"
extern const ObString kObTunePitchKey;         // "Pitch"
extern const ObString kObTunePitchTargetsKey;  // "PitchTargets"
extern const ObString kObTuneLocationKey;      // "Location"

SLToken* SLTokenCreateTemp(void);
void SLTokenRelease(SLToken* token);
ObString SLTokenGetText(SLToken* token);
void SLTokenAddHomographs(SLToken* token, SLToken* from);
char SLTokenGetClass(SLToken* token);
bool SLTokenGetInfo(SLToken* token, unsigned int selector, void* out);
char SLTokenGetTupleGroup(SLToken* token, unsigned char* pos);
long SLTokenCountHomographs(SLToken* token);
SLHomograph* SLTokenGetHomograph(SLToken* token, long index);  // null for a bad index
unsigned int SLHomographGetPOS(SLHomograph* homograph);
// The tag set is plain data (a count and 7 codes) that C callers read as a
// struct of the same layout; its C++ initialiser is what clang objects to.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
SLWordTagSet SLHomographGetTags(SLHomograph* homograph);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
ObData SLHomographGetPhonemes(SLHomograph* homograph);
ObArray SLHomographCopyTune(SLHomograph* homograph);
// Consumes tokens from the front of the buffer and combines them into one,
// with the alternatives grammar of the Alternative, BeginAlternatives and
// EndAlternatives marks. Readings of consecutive parts multiply, up to 32.
SLToken* SLTokenCreateFromBuffer(SLLexerBuffer* buffer);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// Four-character codes pack the first character in the most significant byte.
constexpr unsigned int SLFourCharCode(const char (&code)[5]) {
  return ((unsigned)(unsigned char)code[0] << 24) | ((unsigned)(unsigned char)code[1] << 16) |
         ((unsigned)(unsigned char)code[2] << 8) | (unsigned)(unsigned char)code[3];
}
#endif
