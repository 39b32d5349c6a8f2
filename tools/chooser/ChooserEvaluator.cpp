#include "ChooserEvaluator.h"

#include "PipelineRunner.h"
#include "SLLexer.h"
#include "SLHomographChooser.h"

namespace {

const char kPartOfSpeechKind[] = "PoS";

double Percent(size_t part, size_t whole) { return whole ? 100.0 * (double)part / (double)whole : 0; }

}  // namespace

bool ChooserEvaluator::FirstIsLabel(const HomographCorpus& corpus, const HomographSentence& s, PipelineRunner& runner,
                                    bool choose) const {
  const long at = PipelineRunner::Utf16Offset(s.fSentence, s.fStart);
  const HomographLabel* label = corpus.Label(s.fWordId);
  for (const auto& token : runner.Run(s.fSentence, choose ? (unsigned int)kSLLexerChooseInContext : 0u)) {
    if (token->fHomograph.empty() || at < token->fLocation || at >= token->fLocation + token->fLength) continue;
    std::string text;
    for (long i = 0; i < token->TextLength(); ++i) text += (char)token->Char(i);
    return SLHomographChooser::FindReading(token.get(), label->fPhonemes, text != label->fWord) == 0;
  }
  return false;
}

void ChooserEvaluator::Run(const HomographCorpus& corpus, PipelineRunner& runner, FILE* report) {
  for (const std::string& word : corpus.Words())
    for (const HomographSentence& s : corpus.Sentences(word)) {
      if (!s.fHeldOut) continue;
      const bool chosen = FirstIsLabel(corpus, s, runner, true);
      const bool first = FirstIsLabel(corpus, s, runner, false);
      const std::string& kind = corpus.Label(s.fWordId)->fFineType;
      fAll.Add(chosen, first);
      fByKind[kind].Add(chosen, first);
      if (kind.find(kPartOfSpeechKind) != std::string::npos) fPartOfSpeech.Add(chosen, first);
      if (report && !chosen) std::fprintf(report, "miss %s (%s): %s\n", word.c_str(), s.fWordId.c_str(), s.fSentence.c_str());
    }
}

void ChooserEvaluator::Print(FILE* out) const {
  auto line = [out](const char* name, const Tally& t) {
    std::fprintf(out, "%-32s %5zu sentences: chooser %6.2f%%, most frequent reading %6.2f%%\n", name, t.fSentences,
                 Percent(t.fChosen, t.fSentences), Percent(t.fFirst, t.fSentences));
  };
  line("held-out tenth", fAll);
  line("readings differ in part of speech", fPartOfSpeech);
  for (const auto& kind : fByKind) line(("  " + kind.first).c_str(), kind.second);
}
