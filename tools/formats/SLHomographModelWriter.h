// Writes homograph chooser models (resource "Homographs", read by
// SLHomographModel, whose header describes the layout).
//
//     SLHomographModelData model;
//     model.fReach = {6, 6, 6};
//     SLHomographModelData::Word& bass = model.fWords["BASS"];
//     bass.fClasses = {SLTestPhonemes("b Stress1 EY s"), SLTestPhonemes("b Stress1 AE s")};
//     bass.fWeights[SLHomographFeatures::Hash("bag=FISH")] = {-1.5, 1.5};
//     if (!SLWriteHomographModelFile(model, path, error)) ...
//
// Weights are stored times the weight unit, rounded, within 16 bits. The
// writer checks: words in upper case without NUL bytes, 1 to 255 classes of
// at most 65535 phonemes each, a kind for every class or none, one weight
// per class for every feature.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SLHomographModel.h"

struct SLHomographModelData {
  struct Word {
    std::vector<std::vector<unsigned char>> fClasses;       // readings without Word, commonest first
    std::vector<SLHomographModel::Kind> fKinds;             // one per class, or none: all kOther
    std::map<uint32_t, std::vector<double>> fWeights;        // feature hash -> one weight per class
  };
  SLHomographFeatures::Reach fReach;
  unsigned fWeightUnit = 1024;
  std::map<std::string, Word> fWords;
};

bool SLWriteHomographModel(const SLHomographModelData& model, std::vector<unsigned char>& out, std::string& error);
bool SLWriteHomographModelFile(const SLHomographModelData& model, const std::string& path, std::string& error);
