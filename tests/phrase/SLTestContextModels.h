// Small tagger and homograph models for the tests of the context stage,
// built with the resource writers, and a source stage that hands out given
// tokens and counts how many were taken.
//
//   std::vector<unsigned char> bytes = SLTestTaggerBytes();
//   SLPOSTagger tagger(bytes.data(), bytes.size());
//   // tags nn, vb, dt, to, punc: "the" is dt, "to" to, "dog" and "walk" nn,
//   // "run" nn or vb;
//   // a noun follows "the", a verb follows "to"
#pragma once

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "SLHomographModelWriter.h"
#include "SLLexer.h"
#include "SLPOSEng.h"
#include "SLPOSTaggerWriter.h"
#include "SLResourceCheck.h"
#include "SLTestTokens.h"

enum SLTestTag : unsigned { kTestNoun, kTestVerb, kTestDet, kTestTo, kTestPunct, kTestTagCount };

inline SLPOSTaggerModel SLTestTaggerModel() {
  SLPOSTaggerModel m;
  m.fTags = {{"nn", SLPOSEng::kNounMask, 0, 0, true},
             {"vb", SLPOSEng::kVerbMask, 0, SLPOSEng::kVpastMask, true},
             {"dt", SLPOSEng::kDetMask, 0, 0, false},
             {"to", SLPOSEng::kInfMask, 0, 0, false},
             {"punc", SLPOSEng::kPunctMask, 0, 0, false}};
  m.fStart1 = kTestNoun;
  m.fStart2 = m.fPunctTag = m.fNumberTag = kTestPunct;
  m.fProperTag = kTestNoun;
  const unsigned t = kTestTagCount;
  const double even = std::log(1.0 / t), likely = std::log(0.8), unlikely = std::log(0.01);
  m.fTrigram.assign(t * t * t, even);
  for (unsigned a = 0; a < t; ++a) {
    m.fTrigram[(a * t + kTestDet) * t + kTestNoun] = likely;
    m.fTrigram[(a * t + kTestDet) * t + kTestVerb] = unlikely;
    m.fTrigram[(a * t + kTestTo) * t + kTestVerb] = likely;
    m.fTrigram[(a * t + kTestTo) * t + kTestNoun] = unlikely;
  }
  m.fBigram.assign(t * t, even);
  m.fBigram[kTestTo * t + kTestVerb] = likely;
  m.fBigram[kTestTo * t + kTestNoun] = unlikely;
  m.fUnigram.assign(t, even);
  m.fUnknownLower.assign(t, -INFINITY);
  m.fUnknownLower[kTestNoun] = m.fUnknownLower[kTestVerb] = -5;
  m.fUnknownCapital = m.fUnknownLower;
  m.fWords["the"] = {{kTestDet, 0}};
  m.fWords["to"] = {{kTestTo, 0}};
  m.fWords["dog"] = {{kTestNoun, -1}};
  m.fWords["walk"] = {{kTestNoun, -4}};  // a rare noun, never a verb here
  m.fWords["run"] = {{kTestNoun, -2}, {kTestVerb, -2}};
  return m;
}

// The bytes a writer makes of a model, without the checksum trailer (the
// readers take the content; the trailer is checked when a file is mapped).
template <class Data>
std::vector<unsigned char> SLTestContent(bool (*write)(const Data&, std::vector<unsigned char>&, std::string&),
                                         const Data& data) {
  std::vector<unsigned char> bytes;
  std::string error;
  if (!write(data, bytes, error)) return {};
  bytes.resize(bytes.size() - SLResourceCheck::kTrailerSize);
  return bytes;
}

inline std::vector<unsigned char> SLTestTaggerBytes() { return SLTestContent(SLWritePOSTagger, SLTestTaggerModel()); }

// BASS: the instrument (class 0) unless FISH is near (class 1). RECORD: the
// noun (class 0) unless the shared chooser hears a verb ("TO RECORD").
// PLONK: one reading, the noun.
inline SLHomographModelData SLTestHomographModel() {
  SLHomographModelData m;
  m.fReach = {2, 2, 2};
  SLHomographModelData::Word& bass = m.fWords["BASS"];
  bass.fClasses = {SLTestPhonemes("b Stress1 EY s"), SLTestPhonemes("b Stress1 AE s")};
  bass.fWeights[SLHomographFeatures::Hash("bag=FISH")] = {-1.0, 1.0};
  SLHomographModelData::Word& record = m.fWords["RECORD"];
  record.fClasses = {SLTestPhonemes("r Stress1 EH k AX r d"), SLTestPhonemes("r AX k Stress1 AO r d")};
  record.fKinds = {SLHomographModel::kNominal, SLHomographModel::kVerbal};
  record.fWeights[SLHomographFeatures::Hash("b")] = {0.5, 0.0};
  // PLONK: its training sentences held only the noun.
  m.fWords["PLONK"].fClasses = {SLTestPhonemes("p l Stress1 AA n k")};
  SLHomographModelData::Word& shared = m.fWords[SLHomographModel::kSharedKey];
  shared.fClasses = {{}, {}};
  shared.fKinds = {SLHomographModel::kNominal, SLHomographModel::kVerbal};
  shared.fWeights[SLHomographFeatures::Hash("w-1=TO")] = {-2.0, 2.0};
  return m;
}

inline std::vector<unsigned char> SLTestHomographBytes() {
  return SLTestContent(SLWriteHomographModel, SLTestHomographModel());
}

// A source stage over given tokens (it owns those not yet taken).
class SLTestTokenSource : public SLLexer {
public:
  explicit SLTestTokenSource(std::vector<SLToken*> tokens) : fTokens(tokens.begin(), tokens.end()) {}
  ~SLTestTokenSource() override {
    for (SLToken* t : fTokens) delete t;
  }
  SLToken* NextToken() override {
    if (fTokens.empty()) return nullptr;
    ++fTaken;
    SLToken* t = fTokens.front();
    fTokens.pop_front();
    return t;
  }
  unsigned int LexerBehavior() override { return fBehavior; }
  void SetLexerBehavior(unsigned int behavior) override { fBehavior = behavior; }
  void SetDelim(unsigned short const* delim) override { fDelim = delim; }
  unsigned short const* Delim() override { return fDelim; }
  void SetErrorHandler(SLLexerErrorHandler handler) override { fHandler = handler; }

  size_t fTaken = 0;
  unsigned int fBehavior = 0;
  unsigned short const* fDelim = nullptr;
  SLLexerErrorHandler fHandler;

private:
  std::deque<SLToken*> fTokens;
};

// A word token with readings given as "phonemes" and parts of speech.
inline SLToken* SLTestWord(const char* text, std::initializer_list<std::pair<const char*, unsigned int>> readings = {}) {
  SLToken* t = SLTestMakeToken(text);
  for (const auto& r : readings) SLTestAddHomograph(t, r.first, r.second);
  return t;
}

// A sentence-ending period as the post-lexer gives it.
inline SLToken* SLTestPeriod() {
  SLToken* t = SLTestMakeToken(". ", SLToken::kPunct);
  SLTestAddHomograph(t, "Period", SLPOSEng::kPunctMask);
  return t;
}
