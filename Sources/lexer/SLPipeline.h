// The pipeline for clients written in C (or reached through a C foreign-
// function interface). A client makes the dictionary set and the pronouncer
// once per process, then one pipeline per text, and reads the tokens with
// the flat functions of SLClient.h:
//
//   ObLocale locale = ObLocaleCreate("en_US");
//   SLDictLookup* lookup = SLDictLookupCreateForLocale(locale);
//   SLPronouncer* pronouncer = SLPronouncerCreateForLocale(locale, lookup);
//   SLPipeline* pipeline = SLPipelineCreate(text, lookup, pronouncer, locale, 0);
//   for (SLToken* token; (token = SLPipelineCreateNextToken(pipeline)); SLPipelineRecycleToken(pipeline, token))
//     ...
//   SLPipelineRelease(pipeline); SLPronouncerRelease(pronouncer); SLDictLookupRelease(lookup);
//
// Everything named Create is released by the caller with the matching
// Release function; the dictionary set and the pronouncer must outlive every
// pipeline made over them. C++ clients use SLLexer::Create instead.
#pragma once

#include "ObBase.h"
#include "SLClient.h"

#ifdef __cplusplus
class SLDictLookup;
class SLPronouncer;
class SLElementNames;
struct SLPipeline;
#else
typedef struct SLDictLookup SLDictLookup;
typedef struct SLPronouncer SLPronouncer;
typedef struct SLElementNames SLElementNames;
typedef struct SLPipeline SLPipeline;
#endif

OB_EXTERN_C_BEGIN

// The dictionary set of an English locale, or null: another language, or
// resources that cannot be read (a line on the standard error stream says so).
SLDictLookup* SLDictLookupCreateForLocale(ObLocale locale);
void SLDictLookupRelease(SLDictLookup* lookup);  // null is ignored

SLPronouncer* SLPronouncerCreateForLocale(ObLocale locale, SLDictLookup* lookup);
void SLPronouncerRelease(SLPronouncer* pronouncer);  // null is ignored

// A whole pipeline over its own copy of text. options is the options word
// of SLLexer::Create (1: raw tokens too, 2: spelled alternatives for unknown
// words, 4: readings chosen in context); null when the pipeline cannot be built.
SLPipeline* SLPipelineCreate(ObString text, SLDictLookup* lookup, SLPronouncer* pronouncer,
                             ObLocale locale, unsigned int options);
// The next token, owned by the caller (SLTokenRelease), or null at the end.
SLToken* SLPipelineCreateNextToken(SLPipeline* pipeline);
// Instead of SLTokenRelease: gives a token this pipeline made back to it, to
// be filled again for a later token without allocating. Null is ignored.
void SLPipelineRecycleToken(SLPipeline* pipeline, SLToken* token);
// The scanner's behaviour word (input mode and reading switches).
void SLPipelineSetBehavior(SLPipeline* pipeline, unsigned int behavior);
void SLPipelineRelease(SLPipeline* pipeline);  // null is ignored

// Names of phonemes, parts of speech and tags; the strings are constant.
SLElementNames* SLElementNamesCreateForLocale(ObLocale locale);
const char* SLElementNamesGetPhonemeName(SLElementNames const* names, unsigned char phoneme);
const char* SLElementNamesGetPhonemeText(SLElementNames const* names, unsigned char phoneme);
const char* SLElementNamesGetPOSName(SLElementNames const* names, unsigned char pos);
const char* SLElementNamesGetTagName(SLElementNames const* names, unsigned short tag);
void SLElementNamesRelease(SLElementNames* names);  // null is ignored

OB_EXTERN_C_END
