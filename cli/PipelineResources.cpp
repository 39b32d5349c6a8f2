/*
 * Loads what the text pipeline reads from and builds lexers over it. Load must succeed before
 * CreatePipeline or Names is used: it checks the locale, then makes the dictionary set, the
 * pronouncer that reads it, and the element names. CreateScanner is static and needs none of
 * these, only a phoneme parser for its locale. Both kinds of lexer get their settings from
 * Configure.
 */
#include "PipelineResources.h"

#include "ObBundle.h"
#include "ObLocale.h"
#include "ObString.h"
#include "SLDictLookup.h"
#include "SLElementNames.h"
#include "SLLexerImpl.h"
#include "SLPhonemeParser.h"
#include "SLPronouncer.h"
#include "SLResources.h"

namespace {

const char kEnglish[] = "en";

void Configure(SLLexer& lexer, PipelineSettings const& settings) {
  lexer.SetLexerBehavior(settings.fBehavior);
  // A first unit of 0 leaves the lexer's own delimiters as they are, whatever the other three
  // hold.
  if (settings.fDelim[0]) lexer.SetDelim(settings.fDelim);
  if (settings.fErrorHandler) lexer.SetErrorHandler(settings.fErrorHandler);
}

}  // namespace

PipelineResources::PipelineResources() = default;

PipelineResources::~PipelineResources() {
  // The pronouncer reads the dictionary set, so it goes first.
  fPronouncer.reset();
  fLookup.reset();
  ObRelease(fLocale);
}

bool PipelineResources::IsEnglish(const char* locale) {
  ObLocale made = ObLocaleCreate(locale);
  ObString language = made ? ObLocaleGetLanguageCode(made) : nullptr;
  char code[8] = "";
  // Only the language counts, so a region after it makes no difference: en_GB gives "en". A locale
  // that cannot be made, or a code that cannot be copied out, is not English.
  const bool english = language && ObStringGetCString(language, code, sizeof code) &&
                       std::string(code) == kEnglish;
  ObRelease(made);
  return english;
}

bool PipelineResources::Load(const char* locale, std::string& error) {
  if (!IsEnglish(locale)) {
    error = std::string("no rules for the locale ") + locale + " (only English locales, en...)";
    return false;
  }
  fLocale = ObLocaleCreate(locale);
  std::string problem;
  fLookup.reset(SLDictLookup::Create(fLocale, &problem));
  if (!fLookup) {
    const std::string folder = ResourceFolder();
    // The folder is named only when one was found.
    error = "cannot load the resources" + (folder.empty() ? std::string() : " in " + folder) + ": " + problem;
    return false;
  }
  // The pronouncer gets a bare pointer to the dictionary set, which must therefore be loaded
  // first.
  fPronouncer.reset(SLPronouncer::Create(fLocale, fLookup.get()));
  fNames.reset(SLElementNames::Create(fLocale));
  if (!fPronouncer || !fNames) {
    error = "the pronouncer could not be built";
    return false;
  }
  return true;
}

std::unique_ptr<SLLexer> PipelineResources::CreatePipeline(SLTextSource& source,
                                                           PipelineSettings const& settings) const {
  // The lexer is handed bare pointers to the dictionary set and the pronouncer, which this object
  // goes on owning.
  std::unique_ptr<SLLexer> lexer(
      SLLexer::Create(&source, fLookup.get(), fPronouncer.get(), fLocale, settings.fOptions));
  if (lexer) Configure(*lexer, settings);
  return lexer;
}

std::unique_ptr<SLLexer> PipelineResources::CreateScanner(SLTextSource& source, const char* locale,
                                                          PipelineSettings const& settings) {
  ObLocale made = ObLocaleCreate(locale);
  SLPhonemeParser* parser = made ? SLPhonemeParser::Create(made) : nullptr;
  ObRelease(made);
  // Null covers both a locale that could not be made and one without a parser.
  if (!parser) return nullptr;
  std::unique_ptr<SLLexer> scanner(new SLLexerImpl(&source, parser));
  Configure(*scanner, settings);
  return scanner;
}

std::string PipelineResources::ResourceFolder() {
  char path[4096];
  ObBundle bundle = SLGetTolvaneBundle();
  return bundle && ObStringGetFileSystemRepresentation(ObBundleGetPath(bundle), path, sizeof path) ? path : "";
}
