// The tokens of the Python module: plain records copied out of the
// pipeline's tokens, so that they outlive the pipeline and can be made
// while the interpreter lock is released.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PipelineResources.h"
#include "SLTextSource.h"

class SLElementNames;
struct SLHomograph;
class SLToken;

struct PythonReading {
  std::vector<std::string> fPhonemes;  // phoneme names; melodies: none
  std::vector<std::string> fPOS;
  std::vector<std::string> fTags;
  std::string fDict;                   // lookups only: the dictionary that answered
  std::string fSet;                    // lookups only: "main" or "fallback"
};

struct PythonToken {
  std::string fType;
  std::string fText;
  long fStart = 0;  // code points of the Python string: text[start:end] is the source
  long fEnd = 0;
  std::string fBoundary;
  std::string fEmphasis;
  std::string fDict;
  std::string fTuple;
  bool fChosen = false;  // the first reading was chosen in context
  std::vector<std::string> fFlags;
  std::vector<PythonReading> fReadings;
};

PythonReading MakeReading(SLHomograph const& homograph, SLElementNames const& names);

// A pipeline over one text whose tokens are taken in batches.
class PythonTokenRun {
public:
  PythonTokenRun(PipelineResources const& resources, std::u16string text, PipelineSettings const& settings);
  ~PythonTokenRun();

  bool Valid() const { return fLexer != nullptr; }
  // Up to count further tokens appended to batch; false once there are no more.
  // Touches no Python object, so it runs without the interpreter lock.
  bool Take(size_t count, std::vector<PythonToken>& batch);

private:
  long CodePoint(long unit) const;

  PipelineResources const& fResources;
  std::u16string fText;
  std::vector<long> fCodePoints;  // by UTF-16 unit, where the text has surrogate pairs
  std::unique_ptr<SLObStringTextSource> fSource;
  std::unique_ptr<SLLexer> fLexer;
};
