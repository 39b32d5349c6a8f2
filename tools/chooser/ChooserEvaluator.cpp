/*
 * Scores how often the wanted reading of a homograph comes first, both with the chooser on and
 * with it off. Run and RunMarked put each sentence through FirstIs twice and add the two answers
 * to the tallies as a pair, so both percentages share one sentence count. The tallies are never
 * reset here, so repeated runs add up, and the print methods show whatever has been gathered so
 * far.
 */
#include "ChooserEvaluator.h"

#include "PipelineRunner.h"
#include "SLLexer.h"
#include "SLHomographChooser.h"

namespace {

const char kPartOfSpeechKind[] = "PoS";

// An empty tally gives 0 instead of a division by zero; 3 of 4 gives 75.
double Percent(size_t part, size_t whole) { return whole ? 100.0 * (double)part / (double)whole : 0; }

}  // namespace

// A sentence where no homograph token covers the offset returns false, so it counts as a miss
// rather than being left out.
bool ChooserEvaluator::FirstIs(const std::string& sentence, size_t start, const std::vector<unsigned char>& phonemes,
                               const std::string& word, PipelineRunner& runner, bool choose) {
  const long at = PipelineRunner::Utf16Offset(sentence, start);
  for (const auto& token : runner.Run(sentence, choose ? (unsigned int)kSLLexerChooseInContext : 0u)) {
    // The token's span is half-open: location 4 with length 3 covers offsets 4 to 6.
    if (token->fHomograph.empty() || at < token->fLocation || at >= token->fLocation + token->fLength) continue;
    std::string text;
    for (long i = 0; i < token->TextLength(); ++i) text += (char)token->Char(i);
    // The first homograph token over the offset decides. FindReading gives an index into the
    // token's readings, so only 0 means the wanted one leads.
    return SLHomographChooser::FindReading(token.get(), phonemes, text != word) == 0;
  }
  return false;
}

void ChooserEvaluator::Run(const HomographCorpus& corpus, PipelineRunner& runner, FILE* report) {
  for (const std::string& word : corpus.Words())
    for (const HomographSentence& s : corpus.Sentences(word)) {
      if (!s.fHeldOut) continue;
      const HomographLabel* label = corpus.Label(s.fWordId);
      const bool chosen = FirstIs(s.fSentence, s.fStart, label->fPhonemes, label->fWord, runner, true);
      const bool first = FirstIs(s.fSentence, s.fStart, label->fPhonemes, label->fWord, runner, false);
      const std::string& kind = label->fFineType;
      fAll.Add(chosen, first);
      fByKind[kind].Add(chosen, first);
      // The tallies overlap: such a sentence counts in fAll, under its own kind and here.
      if (kind.find(kPartOfSpeechKind) != std::string::npos) fPartOfSpeech.Add(chosen, first);
      // Only misses with the chooser on are reported; a miss with it off shows up in the
      // percentages alone.
      if (report && !chosen) std::fprintf(report, "miss %s (%s): %s\n", word.c_str(), s.fWordId.c_str(), s.fSentence.c_str());
    }
}

void ChooserEvaluator::RunMarked(const std::vector<MarkedSentence>& sentences, PipelineRunner& runner, FILE* report) {
  for (const MarkedSentence& s : sentences) {
    const bool chosen = FirstIs(s.fSentence, s.fStart, s.fPhonemes, s.fWord, runner, true);
    const bool first = FirstIs(s.fSentence, s.fStart, s.fPhonemes, s.fWord, runner, false);
    fMarked.Add(chosen, first);
    fByWord[s.fWord].Add(chosen, first);
    if (report && !chosen) std::fprintf(report, "miss %s (%s): %s\n", s.fWord.c_str(), s.fReading.c_str(), s.fSentence.c_str());
  }
}

void ChooserEvaluator::PrintLine(FILE* out, const std::string& name, const Tally& t) {
  std::fprintf(out, "%-32s %5zu sentences: chooser %6.2f%%, most frequent reading %6.2f%%\n", name.c_str(),
               t.fSentences, Percent(t.fChosen, t.fSentences), Percent(t.fFirst, t.fSentences));
}

void ChooserEvaluator::PrintMarked(FILE* out) const {
  PrintLine(out, "everyday sentences", fMarked);
  // A word with 9 of 10 right is listed, one with 10 of 10 is not.
  for (const auto& word : fByWord)
    if (word.second.fChosen < word.second.fSentences) PrintLine(out, "  " + word.first, word.second);
}

void ChooserEvaluator::Print(FILE* out) const {
  auto line = [out](const std::string& name, const Tally& t) { PrintLine(out, name, t); };
  line("held-out tenth", fAll);
  line("readings differ in part of speech", fPartOfSpeech);
  for (const auto& kind : fByKind) line("  " + kind.first, kind.second);
}
