// tolvane_chooser: builds and measures the models of the context stages.
//
//   tolvane_chooser tagger LEXICON NGRAM TAGS OUT
//       the part-of-speech tagger model (resource POSTaggerEng) from
//       festival's WSJ lexicon and trigram model and data/chooser/tags.tsv
//   tolvane_chooser tag [TEXT...]
//       the tags the resource folder's tagger gives the words of the text
//       (standard input without TEXT), one "WORD/tag" each
//   tolvane_chooser train CORPUS OUT [SETTINGS]
//       the homograph choosers (resource HomographsEng) from the homograph
//       sentences of CORPUS (data/homographs), trained on all but the
//       held-out tenth, with the resource folder's dictionaries and tagger;
//       prints how they do on the held-out tenth. SETTINGS (for trying
//       others, --cv 1 scores them by cross-validation instead): see Usage()
//   tolvane_chooser eval CORPUS [--everyday FILE] [--verbose 1]
//       reads the held-out tenth (or with --everyday the marked sentences
//       of FILE, tests/resources/everyday-homographs.tsv) through the
//       pipeline with the resource folder's chooser and without it, and
//       prints how often the reading the sentence calls for comes first
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ChooserEvaluator.h"
#include "ChooserExamples.h"
#include "ChooserModelBuilder.h"
#include "PipelineRunner.h"
#include "SLHomographModelWriter.h"
#include "SLContextWord.h"
#include "TaggerSource.h"

namespace {

int Usage() {
  std::fputs(
      "usage: tolvane_chooser tagger LEXICON NGRAM TAGS OUT\n"
      "       tolvane_chooser tag [TEXT...]\n"
      "       tolvane_chooser train CORPUS OUT [--epochs N] [--rate R] [--penalty P] [--reach B,A,BAG]\n"
      "                             [--shared 0|1] [--shared-rate R] [--shared-penalty P] [--shared-epochs N]\n"
      "                             [--min-weight W] [--cv 1] [--verbose 1]\n"
      "       tolvane_chooser eval CORPUS [--everyday FILE] [--verbose 1]\n",
      stderr);
  return 2;
}

int BuildTagger(char** args) {
  TaggerSource source;
  if (!source.Read(args[0], args[1], args[2])) {
    std::fprintf(stderr, "tolvane_chooser: %s\n", source.Error().c_str());
    return 1;
  }
  std::string error;
  if (!SLWritePOSTaggerFile(source.Model(), args[3], error)) {
    std::fprintf(stderr, "tolvane_chooser: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s: %zu tags, %zu words\n", args[3], source.Model().fTags.size(), source.Model().fWords.size());
  return 0;
}

std::string ReadInput(int count, char** args) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? " " : "") + std::string(args[i]);
  if (count) return text;
  char block[1 << 16];
  size_t n;
  while ((n = std::fread(block, 1, sizeof block, stdin)) > 0) text.append(block, n);
  return text;
}

// Tags each sentence of the text as a whole.
int TagText(int count, char** args) {
  std::string error;
  std::unique_ptr<SLPOSTagger> tagger(SLPOSTagger::CreateFromBundle("POSTagger", error));
  PipelineRunner runner;
  if (!tagger || !runner.IsReady()) {
    std::fprintf(stderr, "tolvane_chooser: %s\n", tagger ? runner.Error().c_str() : error.c_str());
    return 1;
  }
  std::vector<SLContextWord> sentence;
  auto flush = [&] {
    SLContextWord::Tag(*tagger, sentence, true);
    for (const SLContextWord& w : sentence) std::printf("%s/%s ", w.fText, tagger->TagInfo(w.fTag).fName.c_str());
    if (!sentence.empty()) std::printf("\n");
    sentence.clear();
  };
  for (const auto& token : runner.Run(ReadInput(count, args), 0)) {
    SLContextWord w;
    if (!SLContextWord::FromToken(token.get(), w)) continue;
    sentence.push_back(w);
    if (w.fEndsSentence) flush();
  }
  flush();
  return 0;
}

bool ParseTrainSettings(int count, char** args, ChooserModelBuilder::Settings& s, bool& crossValidate,
                        bool& verbose) {
  for (int i = 0; i + 1 < count; i += 2) {
    const std::string name = args[i];
    const char* value = args[i + 1];
    if (name == "--epochs")
      s.fTrainer.fEpochs = (unsigned)std::atoi(value);
    else if (name == "--rate")
      s.fTrainer.fRate = std::atof(value);
    else if (name == "--penalty")
      s.fTrainer.fPenalty = std::atof(value);
    else if (name == "--shared")
      s.fUseShared = std::atoi(value) != 0;
    else if (name == "--shared-rate")
      s.fShared.fRate = std::atof(value);
    else if (name == "--shared-penalty")
      s.fShared.fPenalty = std::atof(value);
    else if (name == "--shared-epochs")
      s.fShared.fEpochs = (unsigned)std::atoi(value);
    else if (name == "--sparsity")
      s.fTrainer.fSparsity = s.fShared.fSparsity = std::atof(value);
    else if (name == "--min-weight")
      s.fMinWeight = std::atof(value);
    else if (name == "--cv")
      crossValidate = std::atoi(value) != 0;
    else if (name == "--verbose")
      verbose = std::atoi(value) != 0;
    else if (name == "--reach" && std::sscanf(value, "%u,%u,%u", &s.fReach.fBehind, &s.fReach.fAhead, &s.fReach.fBag) == 3)
      continue;
    else
      return false;
  }
  return count % 2 == 0;
}

int Train(int count, char** args) {
  ChooserModelBuilder::Settings settings;
  bool crossValidate = false, verbose = false;
  if (count < 2 || !ParseTrainSettings(count - 2, args + 2, settings, crossValidate, verbose)) return Usage();
  HomographCorpus corpus;
  if (!corpus.Read(args[0])) {
    std::fprintf(stderr, "tolvane_chooser: %s\n", corpus.Error().c_str());
    return 1;
  }
  std::string error;
  std::unique_ptr<SLPOSTagger> tagger(SLPOSTagger::CreateFromBundle("POSTagger", error));
  if (!tagger) {
    std::fprintf(stderr, "tolvane_chooser: %s\n", error.c_str());
    return 1;
  }
  PipelineRunner runner;
  ChooserExamples examples;
  if (!examples.Build(corpus, runner, *tagger, settings.fReach)) {
    std::fprintf(stderr, "tolvane_chooser: %s\n", examples.Error().c_str());
    return 1;
  }
  ChooserModelBuilder builder(corpus, examples, settings);
  if (crossValidate) {
    const ChooserModelBuilder::Score cv = builder.CrossValidate();
    std::printf("cross-validation over the training folds: %.2f%% of %zu\n", cv.Percent(), cv.fSentences);
    return 0;
  }
  const SLHomographModelData model = builder.Build();
  if (!SLWriteHomographModelFile(model, args[1], error)) {
    std::fprintf(stderr, "tolvane_chooser: %s\n", error.c_str());
    return 1;
  }
  const ChooserModelBuilder::Score held = builder.HeldOut(model, verbose ? stdout : nullptr);
  std::printf("%s: %zu words; held-out tenth: %.2f%% of %zu sentences\n", args[1], model.fWords.size(),
              held.Percent(), held.fSentences);
  return 0;
}

int Evaluate(int count, char** args) {
  if (count < 1 || count % 2 == 0) return Usage();
  bool verbose = false;
  const char* everyday = nullptr;
  for (int i = 1; i + 1 < count; i += 2) {
    if (std::strcmp(args[i], "--verbose") == 0)
      verbose = std::atoi(args[i + 1]) != 0;
    else if (std::strcmp(args[i], "--everyday") == 0)
      everyday = args[i + 1];
    else
      return Usage();
  }
  HomographCorpus corpus;
  std::vector<MarkedSentence> marked;
  if (!corpus.Read(args[0]) || (everyday && !corpus.ReadMarked(everyday, marked))) {
    std::fprintf(stderr, "tolvane_chooser: %s\n", corpus.Error().c_str());
    return 1;
  }
  PipelineRunner runner;
  if (!runner.IsReady()) {
    std::fprintf(stderr, "tolvane_chooser: %s\n", runner.Error().c_str());
    return 1;
  }
  ChooserEvaluator evaluator;
  if (everyday) {
    evaluator.RunMarked(marked, runner, verbose ? stdout : nullptr);
    evaluator.PrintMarked(stdout);
    return 0;
  }
  evaluator.Run(corpus, runner, verbose ? stdout : nullptr);
  evaluator.Print(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "tagger" && argc == 6) return BuildTagger(argv + 2);
  if (command == "tag") return TagText(argc - 2, argv + 2);
  if (command == "train") return Train(argc - 2, argv + 2);
  if (command == "eval") return Evaluate(argc - 2, argv + 2);
  return Usage();
}
