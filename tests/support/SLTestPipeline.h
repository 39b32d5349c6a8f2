// Runs texts through the whole pipeline (SLLexer::Create) over a dictionary
// set and a pronouncer, and describes the delivered tokens compactly.
//
//   SLTestPipeline pipeline;                  // resources from TOLVANE_RESOURCES
//   SLTestRun run = pipeline.Run("Dr. Smith");
//   run.Spoken()   == "DR. SMITH"
//   run.Types()    == "Alpha Alpha"
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ObLocale.h"
#include "ObString.h"
#include "SLDictLookup.h"
#include "SLLexer.h"
#include "SLPronouncer.h"
#include "SLTestTokens.h"
#include "SLTextSource.h"
#include "SLToken.h"

// The tokens one text gave, owned.
struct SLTestRun {
  std::vector<std::unique_ptr<SLToken>> fTokens;

  size_t size() const { return fTokens.size(); }
  SLToken* operator[](size_t i) const { return fTokens[i].get(); }

  // The words as spoken, blank-separated: each token's text up to a "|"
  // (a unit's plural form comes first), punctuation by its character, inserts
  // and markers by their type name in angle brackets.
  std::string Spoken() const {
    std::string out;
    for (const auto& t : fTokens) {
      std::string word;
      if (t->fType == SLToken::kAlpha || t->fType == SLToken::kLTRL) {
        word = SLTestText(t.get());
        const size_t bar = word.find('|');
        if (bar != std::string::npos) word.resize(bar);
      } else if (t->fType == SLToken::kPunct) {
        word = SLTestText(t.get());
        while (!word.empty() && word.back() == ' ') word.pop_back();
      } else {
        word = std::string("<") + SLToken::TypeName(t->fType) + ">";
      }
      if (word.empty()) continue;
      if (!out.empty()) out += ' ';
      out += word;
    }
    return out;
  }

  std::string Types() const {
    std::string out;
    for (const auto& t : fTokens) {
      if (!out.empty()) out += ' ';
      out += SLToken::TypeName(t->fType);
    }
    return out;
  }

  // The first token whose text (up to a "|") is word, or null.
  SLToken* Find(const std::string& word) const {
    for (const auto& t : fTokens) {
      std::string text = SLTestText(t.get());
      const size_t bar = text.find('|');
      if (bar != std::string::npos) text.resize(bar);
      if (text == word) return t.get();
    }
    return nullptr;
  }
};

class SLTestPipeline {
public:
  // Dictionaries from the resource folder that SLDictLookup::Create finds.
  explicit SLTestPipeline(const char* locale = "en_US") {
    fLocale = ObLocaleCreate(locale);
    ObLocale english = ObLocaleCreate("en_US");
    fLookup.reset(SLDictLookup::Create(english));
    if (fLookup) fPronouncer.reset(SLPronouncer::Create(english, fLookup.get()));
    ObRelease(english);
  }
  ~SLTestPipeline() { ObRelease(fLocale); }
  SLTestPipeline(SLTestPipeline const&) = delete;
  SLTestPipeline& operator=(SLTestPipeline const&) = delete;

  bool Ready() const { return fLookup && fPronouncer; }
  SLDictLookup* Lookup() const { return fLookup.get(); }
  SLPronouncer* Pronouncer() const { return fPronouncer.get(); }

  // Runs the text to its end. A pipeline that keeps delivering tokens long
  // after the text is used up stops the run (a test then sees the flood).
  SLTestRun Run(const std::string& utf8, unsigned options = 0, unsigned behavior = 0,
                const char* open = nullptr, const char* close = nullptr) const {
    ObString string = ObStringCreateWithCString(utf8.c_str());
    SLObStringTextSource source(string);
    ObRelease(string);
    SLTestRun run;
    std::unique_ptr<SLLexer> lexer(SLLexer::Create(&source, fLookup.get(), fPronouncer.get(), fLocale, options));
    if (!lexer) return run;
    if (behavior) lexer->SetLexerBehavior(behavior);
    if (open && close) {
      unsigned short delim[4] = {(unsigned short)open[0], (unsigned short)(open[0] ? open[1] : 0),
                                 (unsigned short)close[0], (unsigned short)(close[0] ? close[1] : 0)};
      lexer->SetDelim(delim);
    }
    const size_t limit = 64 + 64 * utf8.size();
    while (SLToken* token = lexer->NextToken()) {
      run.fTokens.emplace_back(token);
      if (run.fTokens.size() > limit) break;
    }
    return run;
  }

private:
  ObLocale fLocale = nullptr;
  std::unique_ptr<SLDictLookup> fLookup;
  std::unique_ptr<SLPronouncer> fPronouncer;
};
