/*
 * Wraps the C++ lexer, dictionary, pronouncer and name tables in flat functions that C can call.
 * Objects leave as raw pointers that the caller hands back to the matching release function. A
 * pipeline joins one text source to the lexer reading it, and tokens are pulled from it one at a
 * time until null.
 */
#include "SLPipeline.h"

#include <memory>

#include "SLDictLookup.h"
#include "SLElementNames.h"
#include "SLLexer.h"
#include "SLPronouncer.h"
#include "SLTextSource.h"

// The text source lives as long as the stages that read it.
struct SLPipeline {
  explicit SLPipeline(ObString text) : fSource(text) {}

  // Must stay declared before fLexer: members are destroyed in reverse order, so the lexer goes
  // while its source still exists.
  SLObStringTextSource fSource;
  std::unique_ptr<SLLexer> fLexer;
};

extern "C" {

SLDictLookup* SLDictLookupCreateForLocale(ObLocale locale) { return SLDictLookup::Create(locale); }

void SLDictLookupRelease(SLDictLookup* lookup) { delete lookup; }

SLPronouncer* SLPronouncerCreateForLocale(ObLocale locale, SLDictLookup* lookup) {
  // A null lookup gives a null pronouncer, which SLPipelineCreate refuses in turn, so a client can
  // check just the last result.
  return lookup ? SLPronouncer::Create(locale, lookup) : nullptr;
}

void SLPronouncerRelease(SLPronouncer* pronouncer) { delete pronouncer; }

SLPipeline* SLPipelineCreate(ObString text, SLDictLookup* lookup, SLPronouncer* pronouncer,
                             ObLocale locale, unsigned int options) {
  if (!text || !lookup || !pronouncer || !locale) return nullptr;
  std::unique_ptr<SLPipeline> pipeline(new SLPipeline(text));
  // The lexer gets the address of a member, so the pipeline is put on the heap first and must not
  // be moved afterwards.
  pipeline->fLexer.reset(SLLexer::Create(&pipeline->fSource, lookup, pronouncer, locale, options));
  return pipeline->fLexer ? pipeline.release() : nullptr;
}

SLToken* SLPipelineCreateNextToken(SLPipeline* pipeline) {
  return pipeline ? pipeline->fLexer->NextToken() : nullptr;
}

void SLPipelineRecycleToken(SLPipeline* pipeline, SLToken* token) {
  // With no pipeline to take it back, the token is released.
  if (pipeline) pipeline->fLexer->Recycle(token);
  else SLTokenRelease(token);
}

void SLPipelineSetBehavior(SLPipeline* pipeline, unsigned int behavior) {
  if (pipeline) pipeline->fLexer->SetLexerBehavior(behavior);
}

void SLPipelineRelease(SLPipeline* pipeline) { delete pipeline; }

SLElementNames* SLElementNamesCreateForLocale(ObLocale locale) { return SLElementNames::Create(locale); }

// Unlike the pipeline functions, the name getters need a non-null names object.
const char* SLElementNamesGetPhonemeName(SLElementNames const* names, unsigned char phoneme) {
  return names->PhonName(phoneme);
}

const char* SLElementNamesGetPhonemeText(SLElementNames const* names, unsigned char phoneme) {
  return names->PhonText(phoneme);
}

const char* SLElementNamesGetPOSName(SLElementNames const* names, unsigned char pos) {
  return names->POSName(pos);
}

const char* SLElementNamesGetTagName(SLElementNames const* names, unsigned short tag) {
  return names->TagName(tag);
}

void SLElementNamesRelease(SLElementNames* names) { delete names; }

}  // extern "C"
