// The models of the stage that reads homographs in context, read once per
// process from the library's bundle and shared by every such stage (they
// are read-only, so any number of pipelines and threads may use them): an
// engine that makes a pipeline for each utterance must not map, check and
// index two files each time.
#pragma once

#include <memory>
#include <string>

#include "SLHomographModel.h"
#include "SLPOSTagger.h"

struct SLContextModels {
  std::shared_ptr<const SLPOSTagger> fTagger;
  std::shared_ptr<const SLHomographModel> fModel;
  std::string fError;  // why a model is missing; "" when both are there

  // The models of the bundle's files as they are now: a file replaced since
  // the last call (a new file renamed over the old) is read again, while
  // stages made earlier keep the models they have.
  static SLContextModels Shared();
};
