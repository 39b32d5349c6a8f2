// The English post-lexer: the language hooks of SLPostLexerImpl answered for
// English (single-letter words, the end-of-sentence test after abbreviations,
// compass directions, house numbers, punctuation readings, elapsed times).
#pragma once

#include "SLPostLexerImpl.h"

// Answers the questions that the inherited main loop and handlers put to the language, while
// queueing, dispatch and delivery stay in the base. As a finished word leaves, the base stores
// this class's place, duration, length and date answers in flags that the next finished token
// clears. The prediction hooks instead receive the following token while it is still queued,
// before its own dispatch.
class SLPostLexerEng : public SLPostLexerImpl {
public:
  SLPostLexerEng(SLLexer* source, SLDictLookup* lookup, SLPronouncer* pronouncer, unsigned options);
  ~SLPostLexerEng() override;

  bool SingleLetterWordAtEnd(unsigned short letter) override;
  bool SingleLetterWordAsPrefix(unsigned short letter, bool allCaps) override;
  bool SingleLetterWordAsInfix(unsigned short letter, bool allCaps) override;
  void HandlePunct(SLToken* t) override;
  bool StartsCurrencyRange(const SLSymbol* currency, SLToken* amount) override;
  void PredictAltNum(SLToken* word, SLToken* number) override;
  // Reached only when the queued token is a lone capital letter not marked as assembled.
  void PredictSingleLetter(SLToken* word, SLToken* letter) override;
  void HandleUnknownChar(SLToken* t, SLTokenList& list) override;
  bool NameCharacter(SLToken* t, SLTokenList& list) override;
  SLHomograph* CreateIPAHomograph(const unsigned char* codes, unsigned long count) override;
  bool FindElapsed(const std::string& text, unsigned long* row) override;
  bool ElapsedSequence(unsigned long a, unsigned long b) override;
  void ElapsedSymbol(const std::string& text, unsigned long row, bool plural, SLSymbol* out) override;
  bool PeriodIsEndOfSentence(const std::string& text, SLToken* t, SLToken* abbrev, SLToken* next) override;
  bool EmphasizeAgglomeratedWord(SLToken* part) override;
  bool IsCompassDirection(SLToken* t) override;
  bool IsHouseNumber(SLToken* t) override;
  // Asked of each finished word before its possessive is handled.
  bool CouldNameAPlace(SLToken* t) override;
  bool IsWeekdayName(SLToken* word);
  bool CuesDuration(SLToken* t) override;
  // Asked only when CuesDuration said no and the number ends in m: 100m can get here, 5s cannot.
  bool CuesLength(SLToken* t) override;
  // Asked only before a number of at most two characters with a slash tight after it: 9/11
  // qualifies, 2024/5 does not.
  bool CuesDate(SLToken* t) override;
  void AppendMorph(SLToken* t, const unsigned short* from, const unsigned short* to) override;

  struct ElapsedRow {
    const char* fAbbreviation;
    unsigned fUnit;
  };
  static const ElapsedRow sElapsedSym[16];
  static const char* const sElapsedNameSingular[7];
  static const char* const sElapsedNamePlural[7];

private:
  // A punctuation token becomes final with its boundary and phoneme.
  void PunctReading(SLToken* t, unsigned char boundary, unsigned char phoneme);
};
