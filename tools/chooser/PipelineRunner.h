// Runs texts through the library's whole pipeline, as the command does, and
// hands back the tokens: what the trainer and the evaluator see is what the
// context stage sees at run time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ObBase.h"
#include "SLToken.h"

class SLDictLookup;
class SLPronouncer;

class PipelineRunner {
public:
  // The dictionaries and pronouncer of the resource folder; IsReady() is
  // false (with Error()) when they cannot be loaded.
  PipelineRunner();
  ~PipelineRunner();
  PipelineRunner(PipelineRunner const&) = delete;
  PipelineRunner& operator=(PipelineRunner const&) = delete;

  bool IsReady() const { return fReady; }
  const std::string& Error() const { return fError; }

  // The tokens of a UTF-8 text with the given options word of SLLexer::Create.
  std::vector<std::unique_ptr<SLToken>> Run(const std::string& text, unsigned int options);

  // The UTF-16 position of a byte offset of a UTF-8 text.
  static long Utf16Offset(const std::string& text, size_t byteOffset);

private:
  ObLocale fLocale = nullptr;
  std::unique_ptr<SLDictLookup> fLookup;
  std::unique_ptr<SLPronouncer> fPronouncer;
  bool fReady = false;
  std::string fError;
};
