/*
 * Turns the corpus into examples grouped by word, each holding the features found around the
 * homograph in one sentence. Build first fixes a word's class order through Classes, then calls
 * Example for each sentence and fills in the class index, which Example leaves alone. Example runs
 * the pipeline with no flags, locates the homograph's token, cuts a window of words around it and
 * extracts features from that.
 */
#include "ChooserExamples.h"

#include <algorithm>

#include "PipelineRunner.h"
#include "SLContextWord.h"
#include "SLHomographChooser.h"
#include "SLPOSEng.h"
#include "SLPOSTagger.h"

namespace {

// Gives 1 for a verb that is neither noun nor adjective, -1 for a noun or adjective that is no
// verb, and 0 when both or neither apply.
int Verbal(unsigned int pos) {
  const bool verb = pos & SLPOSEng::kVerbMask, other = pos & (SLPOSEng::kNounMask | SLPOSEng::kAdjMask);
  return verb == other ? 0 : verb ? 1 : -1;
}

}  // namespace

// Only sentences that are not held out are counted, and a label without any gets no class. The
// most frequent comes first and ties keep the label order: counts 5, 9, 5 give second, first,
// third.
std::vector<std::string> ChooserExamples::Classes(const HomographCorpus& corpus, const std::string& word) {
  std::map<std::string, size_t> counts;
  for (const HomographSentence& s : corpus.Sentences(word))
    if (!s.fHeldOut) ++counts[s.fWordId];
  std::vector<std::string> classes;
  for (const HomographLabel& label : corpus.Labels())
    if (label.fWord == word && counts[label.fWordId] > 0) classes.push_back(label.fWordId);
  std::stable_sort(classes.begin(), classes.end(),
                   [&](const std::string& a, const std::string& b) { return counts[a] > counts[b]; });
  return classes;
}

bool ChooserExamples::Build(const HomographCorpus& corpus, PipelineRunner& runner, const SLPOSTagger& tagger,
                            const SLHomographFeatures::Reach& reach) {
  // Cleared before the readiness check, so a failed build leaves no examples from an earlier one.
  fWords.clear();
  if (!runner.IsReady()) {
    fError = runner.Error();
    return false;
  }
  for (const std::string& word : corpus.Words()) {
    ChooserWordExamples& w = fWords[word];
    w.fClasses = Classes(corpus, word);
    w.fVerbal.assign(w.fClasses.size(), 0);
    for (const HomographSentence& s : corpus.Sentences(word)) {
      ChooserExample e = Example(corpus, s, runner, tagger, reach);
      auto known = std::find(w.fClasses.begin(), w.fClasses.end(), s.fWordId);
      // A word id seen only in held-out sentences gets -1, yet its example is still kept.
      e.fClass = known == w.fClasses.end() ? -1 : (int)(known - w.fClasses.begin());
      // The last found example of a class sets its value; a class with none stays 0.
      if (e.fClass >= 0 && e.fFound) w.fVerbal[(size_t)e.fClass] = e.fVerbal;
      w.fExamples.push_back(std::move(e));
    }
  }
  return true;
}

ChooserExample ChooserExamples::Example(const HomographCorpus& corpus, const HomographSentence& sentence,
                                        PipelineRunner& runner, const SLPOSTagger& tagger,
                                        const SLHomographFeatures::Reach& reach) const {
  ChooserExample e;
  e.fWordId = sentence.fWordId;
  e.fSentence = sentence.fSentence;
  e.fHeldOut = sentence.fHeldOut;
  e.fFold = sentence.fFold;
  const long at = PipelineRunner::Utf16Offset(sentence.fSentence, sentence.fStart);
  std::vector<SLContextWord> words;
  size_t target = 0;
  const SLToken* found = nullptr;
  for (const auto& token : runner.Run(sentence.fSentence, 0)) {
    SLContextWord w;
    // Tokens that yield no context word are skipped, so target counts positions in words, not
    // tokens.
    if (!SLContextWord::FromToken(token.get(), w)) continue;
    if (!found && !token->fHomograph.empty() && token->fLocation <= at && at < token->fLocation + token->fLength) {
      found = token.get();
      // The word is pushed at the end of this pass, so the current size is the index it will get.
      target = words.size();
      const HomographLabel* label = corpus.Label(sentence.fWordId);
      const long reading = SLHomographChooser::FindReading(found, label->fPhonemes, label->fWord != w.Text());
      e.fFirstIsLabel = reading == 0;
      if (reading >= 0) e.fVerbal = Verbal(found->fHomograph[(size_t)reading]->fPOS);
      const std::vector<std::string> keys = SLHomographFeatures::Keys(w.Text());
      // Covering the offset is not enough: the labelled word must also be among the keys of the
      // token's text.
      e.fFound = std::find(keys.begin(), keys.end(), label->fWord) != keys.end();
    }
    words.push_back(std::move(w));
  }
  if (!e.fFound) return e;
  size_t begin, end;
  bool atStart;
  SLHomographFeatures::Window(words, target, reach, &begin, &end, &atStart);
  // Positions are now relative to the window: target 7 with begin 4 becomes 3.
  std::vector<SLContextWord> window(words.begin() + (long)begin, words.begin() + (long)end);
  SLContextWord::TagAround(tagger, window, target - begin, SLHomographFeatures::kTagReach, atStart);
  const size_t context = SLHomographFeatures::Extract(window, target - begin, atStart,
                                                     corpus.Label(sentence.fWordId)->fWord, reach, tagger, e.fFeatures);
  // The context features are the first ones Extract wrote, so they must be copied before the sort
  // below mixes them with the rest.
  e.fContext.assign(e.fFeatures.begin(), e.fFeatures.begin() + (long)context);
  std::sort(e.fFeatures.begin(), e.fFeatures.end());
  return e;
}
