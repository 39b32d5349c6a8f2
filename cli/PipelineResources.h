// What a run of the pipeline needs, made once: the locale, the dictionary
// set, the pronouncer and the element names, and the settings of the
// pipelines built over them. Shared by the command and the Python module,
// so that both read text alike.
#pragma once

#include <memory>
#include <string>

#include "ObBase.h"
#include "SLLexer.h"

class SLDictLookup;
class SLElementNames;
class SLPronouncer;
class SLTextSource;

// Readings chosen in context (the chooser stage) unless asked otherwise.
const unsigned int kChooseInContext = kSLLexerChooseInContext;

struct PipelineSettings {
  unsigned int fOptions = kChooseInContext;  // the options word of SLLexer::Create
  unsigned int fBehavior = 0;                // the scanner's behaviour word to start with
  // Embedded commands open with the first pair and close with the second;
  // all zero: no embedded commands.
  unsigned short fDelim[4] = {'[', '[', ']', ']'};
  SLLexerErrorHandler fErrorHandler;         // malformed input, by position
};

class PipelineResources {
public:
  PipelineResources();
  ~PipelineResources();
  PipelineResources(PipelineResources const&) = delete;
  PipelineResources& operator=(PipelineResources const&) = delete;

  // True for a locale the library has rules for (language "en").
  static bool IsEnglish(const char* locale);
  // Loads the dictionaries for the locale; false with a one-line reason in
  // error (the resource folder, the file and what is wrong with it).
  bool Load(const char* locale, std::string& error);

  SLDictLookup* Lookup() const { return fLookup.get(); }
  SLPronouncer* Pronouncer() const { return fPronouncer.get(); }
  SLElementNames const& Names() const { return *fNames; }
  ObLocale Locale() const { return fLocale; }

  // The whole pipeline over source (which must outlive it), or null.
  std::unique_ptr<SLLexer> CreatePipeline(SLTextSource& source, PipelineSettings const& settings) const;
  // The scanner alone, whose raw tokens need no dictionaries.
  static std::unique_ptr<SLLexer> CreateScanner(SLTextSource& source, const char* locale,
                                                PipelineSettings const& settings);

  // The resource folder the library reads, or "" when it found none.
  static std::string ResourceFolder();

private:
  ObLocale fLocale = nullptr;
  std::unique_ptr<SLDictLookup> fLookup;
  std::unique_ptr<SLPronouncer> fPronouncer;
  std::unique_ptr<SLElementNames> fNames;
};
