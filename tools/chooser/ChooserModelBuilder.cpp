/*
 * Turns labelled examples into homograph weights in two layers: a shared chooser between verbal
 * and nominal readings, and a chooser per word that learns what to add to the shared vote. The
 * constructor trains the shared models once, and the later training, building and scoring of words
 * only read them. Held-out examples enter no training. Build packs the weights for the model file,
 * while HeldOut and CrossValidate count right choices through the same Predict.
 */
#include "ChooserModelBuilder.h"

namespace {

enum SharedClass { kNominal = 0, kVerbalClass = 1, kSharedClasses = 2 };

// Decides whether the shared vote applies to a word at all, in training as in prediction: one
// class must be above 0 and another below. A word with the classes {1, 1} or {1, 0} gets no vote.
bool HasBothKinds(const ChooserWordExamples& word) {
  bool verbal = false, nominal = false;
  for (int v : word.fVerbal) {
    verbal = verbal || v > 0;
    nominal = nominal || v < 0;
  }
  return verbal && nominal;
}

bool Usable(const ChooserExample& e) { return e.fFound && e.fClass >= 0; }

}  // namespace

ChooserModelBuilder::ChooserModelBuilder(const HomographCorpus& corpus, const ChooserExamples& examples,
                                         const Settings& settings)
    : fCorpus(corpus), fExamples(examples), fSettings(settings) {
  if (!fSettings.fUseShared) return;
  // Held-out examples are skipped by their flag, so naming the held-out fold here leaves out
  // nothing more.
  fShared = TrainShared(HomographCorpus::kHeldOutFold);
  // The curated sentences are a fold of their own here, never tested.
  for (unsigned fold = 0; fold <= HomographCorpus::kCuratedFold; ++fold)
    if (fold != HomographCorpus::kHeldOutFold) fSharedWithout[fold] = TrainShared(fold);
}

// Pools the examples of all words with both kinds of readings. An example whose own reading is
// neither clearly verbal nor nominal has no class here and is passed over.
ChooserModelBuilder::Weights ChooserModelBuilder::TrainShared(unsigned leftOutFold) const {
  std::vector<const ChooserExample*> training;
  std::vector<int> classes;
  for (const auto& entry : fExamples.Words()) {
    if (!HasBothKinds(entry.second)) continue;
    for (const ChooserExample& e : entry.second.fExamples)
      if (!e.fHeldOut && e.fFold != leftOutFold && Usable(e) && e.fVerbal != 0) {
        training.push_back(&e);
        classes.push_back(e.fVerbal > 0 ? kVerbalClass : kNominal);
      }
  }
  return ChooserTrainer::Train(training, classes, kSharedClasses, {}, fSettings.fShared, fSettings.fMinWeight,
                               ChooserTrainer::kContextFeatures);
}

// Splits the shared vote evenly around 0, so that the gap between a verbal and a nominal class
// equals the shared gap. With votes of 1.0 verbal and 0.4 nominal, half is 0.3: verbal classes
// start at 0.3, nominal ones at -0.3, the others at 0.
std::vector<double> ChooserModelBuilder::Offset(const ChooserWordExamples& word, const ChooserExample& e,
                                                const Weights& shared) const {
  if (!fSettings.fUseShared || !HasBothKinds(word)) return {};
  const std::vector<double> vote = ChooserTrainer::Scores(shared, e, kSharedClasses, {}, ChooserTrainer::kContextFeatures);
  const double half = (vote[kVerbalClass] - vote[kNominal]) / 2;
  std::vector<double> offset(word.fClasses.size(), 0.0);
  for (size_t c = 0; c < offset.size(); ++c) offset[c] = word.fVerbal[c] * half;
  return offset;
}

ChooserModelBuilder::Weights ChooserModelBuilder::TrainWord(const ChooserWordExamples& word,
                                                            unsigned leftOutFold) const {
  const unsigned classCount = (unsigned)word.fClasses.size();
  // With no choice to learn, the empty weights make every score 0, and Best then gives class 0.
  if (classCount < 2) return {};
  // The three lists run in parallel. The test for offsets depends on the word and the settings
  // alone, so offsets holds one entry per example or none, as Train expects.
  std::vector<const ChooserExample*> training;
  std::vector<int> classes;
  std::vector<std::vector<double>> offsets;
  for (const ChooserExample& e : word.fExamples) {
    if (e.fHeldOut || e.fFold == leftOutFold || !Usable(e)) continue;
    training.push_back(&e);
    classes.push_back(e.fClass);
    // Cross-fitted: the shared vote of a model that did not see the example.
    if (HasBothKinds(word) && fSettings.fUseShared) offsets.push_back(Offset(word, e, fSharedWithout.at(e.fFold)));
  }
  return ChooserTrainer::Train(training, classes, classCount, offsets, fSettings.fTrainer, fSettings.fMinWeight);
}

// The offset has to be built as in TrainWord, since the word's weights were fitted on top of it
// and mean little without it.
unsigned ChooserModelBuilder::Predict(const ChooserWordExamples& word, const Weights& weights,
                                      const ChooserExample& e, const Weights& shared) const {
  const unsigned classCount = (unsigned)word.fClasses.size();
  return ChooserTrainer::Best(ChooserTrainer::Scores(weights, e, classCount, Offset(word, e, shared)));
}

SLHomographModelData ChooserModelBuilder::Build() const {
  SLHomographModelData model;
  model.fReach = fSettings.fReach;
  for (const auto& entry : fExamples.Words()) {
    const ChooserWordExamples& w = entry.second;
    if (w.fClasses.empty()) continue;
    SLHomographModelData::Word& word = model.fWords[entry.first];
    // Readings and kinds are added in the order of the word's classes, because the weights of each
    // feature are stored by that index. Every class must be a label of the corpus, as the result
    // of Label is used unchecked.
    for (size_t c = 0; c < w.fClasses.size(); ++c) {
      word.fClasses.push_back(fCorpus.Label(w.fClasses[c])->fPhonemes);
      word.fKinds.push_back(w.fVerbal[c] > 0 ? SLHomographModel::kVerbal
                                             : w.fVerbal[c] < 0 ? SLHomographModel::kNominal : SLHomographModel::kOther);
    }
    word.fWeights = TrainWord(w, HomographCorpus::kHeldOutFold);
  }
  if (fSettings.fUseShared) {
    SLHomographModelData::Word& shared = model.fWords[SLHomographModel::kSharedKey];
    // The shared entry has classes but no phonemes of its own. Its kinds follow the order of
    // SharedClass, which is also the order of its weights.
    shared.fClasses.assign(kSharedClasses, {});
    shared.fKinds = {SLHomographModel::kNominal, SLHomographModel::kVerbal};
    shared.fWeights = fShared;
  }
  return model;
}

// The word weights come from the model passed in, the shared vote from this builder, so the model
// should be one that this builder made.
ChooserModelBuilder::Score ChooserModelBuilder::HeldOut(const SLHomographModelData& model, FILE* report) const {
  Score score;
  for (const auto& entry : fExamples.Words()) {
    const ChooserWordExamples& w = entry.second;
    auto trained = model.fWords.find(entry.first);
    for (const ChooserExample& e : w.fExamples) {
      if (!e.fHeldOut) continue;
      ++score.fSentences;
      // A sentence whose homograph was not found, or whose label has no class, still counts as a
      // sentence and so as a miss.
      const bool usable = Usable(e) && trained != model.fWords.end();
      const unsigned predicted = usable ? Predict(w, trained->second.fWeights, e, fShared) : 0;
      const bool right = usable && predicted == (unsigned)e.fClass;
      score.fRight += right;
      if (report && !right)
        std::fprintf(report, "miss %s: %s as %s: %s\n", entry.first.c_str(), e.fWordId.c_str(),
                     usable ? w.fClasses[predicted].c_str() : "(not found)", e.fSentence.c_str());
    }
  }
  return score;
}

ChooserModelBuilder::Score ChooserModelBuilder::CrossValidate() const {
  Score score;
  for (const auto& entry : fExamples.Words()) {
    const ChooserWordExamples& w = entry.second;
    // The loop ends before the curated fold, so curated sentences are trained on in each round and
    // never tested.
    for (unsigned fold = 0; fold < HomographCorpus::kFolds; ++fold) {
      if (fold == HomographCorpus::kHeldOutFold) continue;
      const Weights weights = TrainWord(w, fold);
      // Without the shared chooser the map is empty and at() would throw. The empty fShared only
      // stands in as an argument then, as Offset returns before reading it.
      const Weights& shared = fSettings.fUseShared ? fSharedWithout.at(fold) : fShared;
      for (const ChooserExample& e : w.fExamples) {
        if (e.fHeldOut || e.fFold != fold) continue;
        ++score.fSentences;
        score.fRight += Usable(e) && Predict(w, weights, e, shared) == (unsigned)e.fClass;
      }
    }
  }
  return score;
}
