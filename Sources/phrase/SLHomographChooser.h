// The stage that reads homographs in context: it puts first the reading of a
// word that its sentence calls for (the others stay, in their order) and
// marks the token with the flag kChosenInContext.
//
// A word with a chooser of its own in the homograph model (BASS, LEAD, READ,
// RECORD, ...; a plural or third person, TEARS, takes its singular's) takes
// the reading that chooser votes for from the words and tags around it; any
// other word whose readings differ in part of speech (and in phonemes), and
// a word whose chooser knows one reading only, takes the reading that fits
// the tag the tagger gives it.
// What an earlier stage forced stays: only readings the token still has are
// chosen, and a token with ForcePOS keeps its order unless its own chooser
// tells readings of one part of speech apart.
//
// It streams: it keeps at most the model's reach of words behind the token
// it hands out and reads at most that many ahead, never past the end of the
// sentence. Without its models (resources "POSTagger" and "Homographs") it
// hands the tokens on unchanged.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SLContextWord.h"
#include "SLHomographFeatures.h"
#include "SLHomographModel.h"
#include "SLLexer.h"
#include "SLLexerBuffer.h"
#include "SLPOSTagger.h"

class SLHomographChooser : public SLLexer, public SLLexerBuffer {
public:
  // The stage over source (owned from then on) with the models of the
  // library's bundle (SLContextModels); when a model cannot be read it says
  // why on the standard error stream (once per process) and passes tokens
  // on. For a locale other than English it says so and makes none (the
  // source stays the caller's).
  static SLHomographChooser* Create(SLLexer* source, ObLocale locale);
  // The stage with the given models (either may be null).
  SLHomographChooser(SLLexer* source, std::shared_ptr<const SLPOSTagger> tagger,
                     std::shared_ptr<const SLHomographModel> model);
  ~SLHomographChooser() override;

  SLToken* NextToken() override;
  unsigned int LexerBehavior() override;
  void SetLexerBehavior(unsigned int behavior) override;
  void SetDelim(unsigned short const* delim) override;
  unsigned short const* Delim() override;
  void SetErrorHandler(SLLexerErrorHandler handler) override;

  // The index of the token's reading whose phonemes (after Word) are these,
  // ignoring secondary stress; with withinWord also the first that holds
  // them (the word inside a possessive or a hyphenated word). -1 when there
  // is none.
  static long FindReading(const SLToken* token, const std::vector<unsigned char>& phonemes, bool withinWord);

private:
  // The chooser of a word: its own (with the key it was found under) when the
  // model has one, else none (own->fClassCount 0) and whether the tag may choose.
  bool Chooses(const SLToken* token, const SLTokenSnapshot& snapshot, SLHomographModel::Word* own,
               std::string* key) const;
  void Choose(SLToken* token, const SLContextWord& word, const SLHomographModel::Word& own, const std::string& key);
  bool ChooseOwn(SLToken* token, const SLContextWord& word, const std::vector<SLContextWord>& window,
                 size_t target, const SLHomographModel::Word& own, const std::string& key) const;
  bool ChooseByTag(SLToken* token, unsigned char tag) const;
  size_t ReadAhead(std::vector<SLContextWord>& ahead);
  void Remember(const SLTokenSnapshot& snapshot);

  std::shared_ptr<const SLPOSTagger> fTagger;
  std::shared_ptr<const SLHomographModel> fModel;
  SLHomographFeatures::Reach fReach;
  // The words of the sentence already handed out, at most the reach behind:
  // a ring of fBehindCount snapshots from fBehindFirst on, with one slot
  // more, for the token being handed out.
  std::vector<SLTokenSnapshot> fBehind;
  size_t fBehindFirst = 0, fBehindCount = 0;
  bool fBehindFromStart = true;  // the first of them begins the sentence
  std::string fKey;              // and the key of its chooser
  SLPOSTagger::Work fTaggerWork;
};
