// The language-neutral post-lexer. It queues raw tokens from the scanner,
// hands each to a handler chosen by its type and delivers a token only once
// it is final: a word that carries HasLookup, or a kind passed on unchanged.
// Every language hook has a neutral default; SLPostLexerEng overrides them.
//
// Its units lie in layers. The frame dispatches to the handler families; a
// family calls the shared layer and the frame, never another family: it
// hands a token to another family by putting it back into the lookahead
// (retyped when need be), where the frame's dispatch finds it. The shared
// units call each other only downwards (arrows) and the frame's services.
// tools/layers/unit_calls.py reads the calls and a test checks the layers.
//
//   frame     SLPostLexer.cpp          the interface and its factory
//             SLPostLexerImpl.cpp      main loop, lookahead, classification,
//                                      transcription, symbol ring, dictionaries
//             SLPostLexerDispatch.cpp  dispatch by type, which family reads a
//                                      word or a number, the neutral hooks
//                 |
//                 v  dispatches to one of
//   families  Words  Addresses  Numbers  AlphaNumeric  Roman  Money  Dates
//             Clock  Positions  Inserts  URLs  Symbols
//             Eng (SLPostLexerEng.cpp: the English answers to the hooks)
//                 |
//                 v  which call down into
//   shared    Lookup -> Abbreviations, Marks   words in the dictionaries
//             Amounts -> Ranges -> Vocabulary  number groups, ranges, units
//             Zones                            time-zone offsets
//             Entities                         character references (&amp;)
//             Marks                            possessives, matching marks
//                 |
//                 v  and all of them use the frame's services: the lookahead,
//             Classify, Transcribe, GenerateSymbol, the dictionary access and
//             the language hooks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SLDissecter.h"
#include "SLLexerBuffer.h"
#include "SLPostLexer.h"
#include "SLSymbol.h"
#include "SLToken.h"

class SLPhonTranslator;
class SLReadingMemo;
class SLDictionary;
struct SLHomograph;

class SLPostLexerImpl : public SLPostLexer, public SLLexerBuffer {
public:
  // How Transcribe folds the characters of a token.
  enum Fold { kFoldNone = 0, kFoldAll = 1, kFoldUpper = 2 };

  SLPostLexerImpl(SLLexer* source, SLDictLookup* lookup, SLPronouncer* pronouncer, unsigned options);
  ~SLPostLexerImpl() override;

  // The stage interface; everything but NextToken is kept by the scanner.
  SLToken* NextToken() override;
  unsigned int LexerBehavior() override;
  void SetLexerBehavior(unsigned int behavior) override;
  void SetDelim(unsigned short const* delim) override;
  unsigned short const* Delim() override;
  void SetErrorHandler(SLLexerErrorHandler handler) override;
  void SetTuples(SLTuples* tuples) override;

  // Language hooks, with their neutral answers.
  virtual bool MatchingParenQuote(unsigned short open, unsigned short close);
  virtual bool SingleLetterWordAtEnd(unsigned short letter);
  virtual bool SingleLetterWordAsPrefix(unsigned short letter, bool allCaps);
  virtual bool SingleLetterWordAsInfix(unsigned short letter, bool allCaps);
  virtual void HandlePunct(SLToken* t);
  virtual bool StartsCurrencyRange(const SLSymbol* currency, SLToken* amount);
  virtual void PredictAltNum(SLToken* word, SLToken* number);
  virtual void PredictSingleLetter(SLToken* word, SLToken* letter);
  virtual void HandleUnknownChar(SLToken* t, SLTokenList& list);
  virtual SLHomograph* CreateIPAHomograph(const unsigned char* codes, unsigned long count);
  virtual bool FindElapsed(const std::string& text, unsigned long* row);
  virtual bool ElapsedSequence(unsigned long a, unsigned long b);
  virtual void ElapsedSymbol(const std::string& text, unsigned long row, bool plural, SLSymbol* out);
  virtual bool PeriodIsEndOfSentence(const std::string& text, SLToken* t, SLToken* abbrev, SLToken* next);
  virtual bool EmphasizeAgglomeratedWord(SLToken* part);
  virtual bool IsCompassDirection(SLToken* t);
  virtual bool IsHouseNumber(SLToken* t);
  // Whether a finished word could name a place, so that a street word after
  // it (Elm Dr., Fifth St.) is one.
  virtual bool CouldNameAPlace(SLToken* t);
  // Whether a finished word makes a number glued to "s" after it a count of
  // seconds (wait 5s) rather than a plural (the 20s, in 2s and 3s).
  virtual bool CuesDuration(SLToken* t);
  // Whether a finished word makes a number glued to "m" after it a distance
  // (ran 100m) rather than minutes.
  virtual bool CuesLength(SLToken* t);
  // Whether a finished word makes a month and a day with a slash after it a
  // date (due 9/11, on 5/6) rather than a pair or a fraction.
  virtual bool CuesDate(SLToken* t);
  virtual void AppendMorph(SLToken* t, const unsigned short* from, const unsigned short* to);
  // Speaks one character by its name: on success the words are appended and
  // t is deleted. The neutral stage knows no names.
  virtual bool NameCharacter(SLToken* t, SLTokenList& list);

  // --- Frame services (SLPostLexerImpl.cpp) ---
  void clear();
  void Classify(SLToken* t);
  void push_front(const SLTokenList& list);
  bool IsInitial(SLToken* t, unsigned long position);
  std::string Transcribe(SLToken* t, Fold fold, unsigned long from, unsigned long to);
  std::string Transcribe(SLToken* t, Fold fold);  // the whole text
  const SLSymbol* GenerateSymbol(const std::string& text, unsigned pos, unsigned short tag1, unsigned short tag2);
  // The i-th lookahead token (pulling from upstream), or null.
  SLToken* Peek(unsigned long i) { return SLLexerBuffer::operator[](i); }
  // Takes the token at position i out of the lookahead (it must be there).
  SLToken* Take(unsigned long i);
  // Puts one token at the front of the lookahead.
  void PushFront(SLToken* t);
  // A token of the same kind, text, range and readings.
  static SLToken* Copy(const SLToken* t);
  // A token that cannot be read here goes on as literal text, spelled later.
  static void KeepLiteral(SLToken* t, SLTokenList& list);
  // Words made without a place of their own sit where the word before them
  // ended, never before the token they were read from.
  static void PlaceWords(SLTokenList& list, long start);
  // A dotted abbreviation written as one token that ends the text or the
  // paragraph still ends its sentence.
  void EndSentenceAfter(long end);
  // Dictionary access that tolerates missing parts of the dictionary set.
  bool LookupIn(SLDictionary* dictionary, const std::string& s, SLToken* into, bool recurse);
  // A fingerprint of the dictionary sets' members, for the memo.
  unsigned long long SetsMembership() const;
  bool LookupMain(const std::string& s, SLToken* into);
  bool LookupPrefix(const std::string& s, SLToken* into);
  bool LookupFallback(const std::string& s, SLToken* into);
  // Whether the prefix dictionary lists this exact form: a scratch token
  // with its readings, or null.
  std::unique_ptr<SLToken> Probe(const std::string& s);
  bool FollowedByPeriod(SLToken* t);

  // --- The frame's dispatch (SLPostLexerDispatch.cpp) ---
  // Which family reads a word, and which a number.
  void HandleAlpha(SLToken* t);
  void HandleNumber(SLToken* t, SLTokenList& list);

  // --- Shared layer: what every handler family may ask ---
  // Dictionary lookups of words (SLPostLexerLookup.cpp).
  bool HandleLookup(SLToken* t, bool deliver, SLTokenList& list);
  bool HandleTokenInDictionary(SLToken* t);
  bool HandleNameInitial(const std::string& s, SLToken* t, SLTokenList& list);
  static bool LooksLikeName(SLToken* t, bool lenient);
  bool FollowedByAllCaps();
  // Abbreviations with their period (SLPostLexerAbbreviations.cpp).
  bool HandleAbbreviation(const std::string& text, SLToken* t);
  // The word a lower-case letter with its period stands for before a number
  // (p. 231: PAGE), or null.
  static const char* LetterAbbreviationBeforeNumber(const SLToken* t, const SLToken* period, const SLToken* next);
  // The symbol table's vocabulary (SLPostLexerVocabulary.cpp).
  const SLSymbol* FindUnit(SLToken* t, unsigned long from, unsigned long to, char kind);
  const SLSymbol* FindUnitModifier(SLToken* sign, SLToken* following, char* modifier);
  const SLSymbol* FindCommonCountable(SLToken* t, unsigned long from);
  // The word reads COPYRIGHT (the word itself, or the sign read as it).
  bool SaysCopyright(SLToken* word);
  void AppendFullUnit(const SLSymbol* unit, SLTokenList& list, ObRange range, bool plural,
                      const SLSymbol* modifierUnit, char modifier);
  // The unit written as the word at lookahead position at (5 kg), as two
  // words (5 sq ft) or with its power (20 m2); *words is the number of
  // tokens it takes. Null when there is none.
  const SLSymbol* FindUnitWord(unsigned long at, unsigned long* words);
  // Removes the unit's words at the front of the lookahead, with the period
  // of an abbreviated unit (in.) when asked and the period does not end the
  // sentence; returns the range of all, whiteSpace the spacing after them.
  ObRange TakeUnitWord(bool withPeriod, unsigned* whiteSpace, unsigned long words = 1);
  // A symbol that is a unit rather than a number suffix (+, -, @).
  static bool IsUnitText(const SLSymbol* unit);
  // $30/mo, 4/kg: a slash and a unit at the front of the lookahead read PER
  // and the unit; false, with nothing taken, when they are not there.
  bool AppendPerUnit(SLTokenList& list);
  // The amount at lookahead position i carries a magnitude (2.5M, 2.5 million).
  bool AmountHasMagnitude(unsigned long i);
  bool IsRomanOrdinal(SLToken* t);
  bool HandleURLInSymbols(SLToken* t, SLTokenList& list);
  // A currency code written as a word (EUR, USD, CAD): in capitals, or in any
  // case when it is no word of the dictionary (try, rub and cad are words).
  const SLSymbol* FindCurrencyCode(SLToken* t);
  // 'A' or 'P' when the upper-case letters are a meridiem (AM, p.m.), else 0.
  static char Meridiem(const std::string& upper);
  // Possessives and matching marks (SLPostLexerMarks.cpp).
  bool HasPossessive(SLToken* t);
  void HandlePossessive(SLToken* t);
  void StripPossessive(SLToken* t, SLTokenList& list);
  bool HasApostrophe(SLToken* t);
  bool SeenMatchingParenQuote(unsigned short mark, bool closingOnly, SLTokenList& list);
  bool PeekMatchingQuote(unsigned short mark);
  // Ranges (SLPostLexerRanges.cpp): the dash of a range, read TO; the dash
  // after a time, after an amount or inside one marked as a range.
  void HandleRange(SLToken* t, SLTokenList& list);
  void AppendRangeWord(SLTokenList& list, long location, long length);
  void DashToRange(long end);
  void DashToCurrencyRange(bool spaceBefore);
  void SplitAttachedMinus(unsigned long i, long end);
  void MarkDecimalRange(SLToken* t);
  void SplitJoiningDash(long end);
  bool CarryCurrencyAcrossDash(SLToken* sign);
  bool SplitAmountRange(SLToken* sign);
  bool SplitClockRange(SLToken* t, SLTokenList& list);
  // 10-2, 9-5: two hours of the clock around a dash, as opening hours are written.
  static bool IsHourRange(const SLToken* t);
  // The month m, a slash and the day d written tight (3/9, 12/31): when they
  // make a valid month and a day from firstDay on, not the start of a longer
  // date (3/9/26), the month's name is appended to `name` over m's range.
  // False otherwise.
  bool AppendSlashedMonth(SLToken* m, SLToken* slash, SLToken* d, SLToken* after, unsigned long firstDay,
                          SLTokenList& name);
  // 1:50,000 and 1:25000, the scale of a map (a time or a pair of numbers to
  // the scanner): the colon reads TO and the digits after it, which the
  // scanner ended early, run on into one number. False, with nothing made,
  // for any other token.
  bool ReadMapScale(SLToken* t, SLTokenList& list);
  bool ReadAlphaNumericRange(SLToken* t, SLTokenList& parts, SLTokenList& list);
  // Time-zone offsets (SLPostLexerZones.cpp): the offset whose sign is at
  // index `sign` of t's text (+0100, -8, +5:30), and a zone written with its
  // offset (UTC+5:30, GMT-8). On success the words are in list; t is left to
  // the caller by the first and deleted by the second.
  bool ReadZoneOffset(SLToken* t, long sign, SLTokenList& list);
  bool ReadZoneWithOffset(SLToken* t, SLTokenList& list);
  // A zone's abbreviation in capitals (EST, CEST), to be spelled.
  bool IsTimeZone(SLToken* t);
  // Groups of long numbers (SLPostLexerAmounts.cpp).
  void HandleThousandsSeparators(SLToken* t, char kind);

  // --- Handler families, called by the frame ---
  // Words (SLPostLexerWords.cpp).
  void HandleApostrophes(SLToken* t, SLTokenList& list);
  bool HandleSingleLetter(SLToken* t, SLToken* n, SLToken* nn);
  bool ReadCirca(SLToken* t);
  // Addresses (SLPostLexerAddresses.cpp).
  enum StateCode { kStateNoCode, kStateNotFound, kStateRead };
  StateCode HandleStateCode(SLToken* t, SLToken* n);
  void ReadHouseNumber(SLToken* t, SLTokenList& list);
  // Numbers (SLPostLexerNumbers.cpp).
  bool JoinDashedGroups(SLToken* t);
  bool JoinSpacedGroups(SLToken* t);
  // ~/.bashrc, ~/bin: the tilde of a home folder before a slash starts a
  // path, which goes back into the lookahead as one address (URLs).
  bool JoinHomePath(SLToken* t);
  // Character references (SLPostLexerEntities.cpp): &amp;, &#39;, &nbsp;.
  struct CharacterReference {
    unsigned short fChar = 0;
    unsigned char fType = 0;        // the kind of token the scanner gives fChar
    bool fSpace = false;            // a space: nothing is left to read
    unsigned long fTokens = 0;      // tokens after the ampersand, up to the semicolon
    long fEnd = 0;                  // where the semicolon ends in the source
    unsigned fWhiteSpaceAfter = 0;  // the semicolon's
  };
  // Whether the ampersand amp, with the lookahead from position `at` on,
  // writes a reference; out then tells which.
  bool ReadCharacterReference(const SLToken* amp, unsigned long at, CharacterReference* out);
  // An ampersand that starts a reference becomes the character; a word
  // before an apostrophe written as one (it&#39;s) joins the word after it.
  // True when the tokens were replaced in the lookahead.
  bool DecodeCharacterReference(SLToken* t);
  bool ReadMeasuredNumber(SLToken* t, SLTokenList& list);
  void ReadPlainNumber(SLToken* t, SLTokenList& list);
  bool HandleSlashFraction(SLToken* t, SLTokenList& list);
  void HandleFraction(SLToken* t);
  void HandleNumericBullet(SLToken* t, SLTokenList& list);
  void HandleDottedNumbers(SLToken* t, SLTokenList& list);
  void HandleSimpleNumberKind(SLToken* t, SLTokenList& list);
  // Mixed letters and digits (SLPostLexerAlphaNumeric.cpp).
  void HandleAlphaNumeric(SLToken* t, SLTokenList& list);
  // Roman numerals (SLPostLexerRoman.cpp).
  void HandleRomanNumeral(SLToken* t, SLTokenList& list);
  void PredictRomanNumeral(SLToken* candidate, SLToken* before, SLToken* probeAfter);
  bool OrdinalSuffixAlone(SLToken* candidate);
  bool IsNoticeYear(SLToken* candidate);
  // Money (SLPostLexerMoney.cpp).
  void HandleCurrency(const SLSymbol* currency, SLToken* t);
  bool ReadCurrencyWithPeriod(SLToken* t);
  bool ReadCurrencySign(SLToken* t);
  bool ReadCurrencyPrefix(SLToken* t);
  bool ReadCodeAfterAmount(SLToken* t);
  // Dates (SLPostLexerDates.cpp).
  bool HandleDayAbbr(const SLSymbol* day, SLToken* t);
  bool ReadNameRange(SLToken* t, SLTokenList& list);
  bool HandleMonthAbbr(const SLSymbol* month, SLToken* t);
  bool ReadDayOfMonth(SLToken* t, SLTokenList& list);
  bool ReadMonthYear(SLToken* t, SLTokenList& list);
  bool ReadSeparatedDate(SLToken* t, SLTokenList& list);
  bool ReadDate(SLToken* t, SLDissecter::DateInfo& info, SLTokenList& list);
  bool ReadSlashedNumbers(SLToken* t, SLTokenList& list);
  void HandleDate(SLToken* t, SLTokenList& list);
  // Clock times and durations (SLPostLexerClock.cpp).
  bool HandleClockHour(SLToken* t, SLTokenList& list);
  void HandleTime(SLToken* t, SLTokenList& list);
  bool SplitTimeZone(SLToken* t, const SLDissecter::TimeInfo& info);
  void ReadZoneAfterTime(SLTokenList& list);
  void HandleElapsedTime(SLToken* t, SLTokenList& list);
  void HandleElapsedSymbol(SLToken* t, SLTokenList& list);
  void PronounceElapsed(SLToken* t, unsigned long row, SLTokenList& list);
  // Compass points and positions (SLPostLexerPositions.cpp).
  void HandleGeoLoc(SLToken* t, SLTokenList& list);
  bool SplitDegreesCompass(SLToken* t);
  // Quotation marks, brackets and paragraphs (SLPostLexerInserts.cpp).
  bool IsCopyright(SLToken* t, SLTokenList& list);
  static constexpr unsigned short kCopyrightSign = 0x00A9;
  // After the word copyright the sign, (C) or ©, is not read again.
  void DropCopyrightSign(SLToken* word);
  void HandleInsert(SLToken* t, SLTokenList& list);
  void HandleParagraph(SLToken* t, SLTokenList& list);
  void HandleCitChar(SLToken* t, SLTokenList& list);
  // URLs (SLPostLexerURLs.cpp).
  void HandleURL(SLToken* t, SLTokenList& list);
  bool ReadHourWithMeridiem(SLToken* t);
  bool SplitDottedLetters(SLToken* t, SLTokenList& list);
  // Symbols (SLPostLexerSymbols.cpp).
  void HandleLiteral(SLToken* t, bool dotted, SLTokenList& list);
  void HandleEmoji(SLToken* t, SLTokenList& list);
  void HandleIPA(SLToken* t, SLTokenList& list);
  void HandleMusicalKey(SLToken* t, SLTokenList& list);

  SLDictLookup* fDictLookup;         // not owned
  SLReadingMemo* fReadingMemo;       // owned; none when switched off
  SLPronouncer* fPronouncer;         // not owned
  SLDissecter* fDissecter;           // owned
  SLTuples* fTuples = nullptr;       // not owned
  SLPhonTranslator* fIPATranslator = nullptr;   // owned; English only
  SLPhonTranslator* fOxAmTranslator = nullptr;  // owned; English only
  std::vector<unsigned short> fOpenMarks;       // opening marks not yet closed
  bool fEchoRaw;                     // options bit 0
  bool fOfferAlternatives;           // options bit 1
  bool fTabSeen = false;
  bool fAtStart = true;
  bool fPrevAllCaps = false;
  bool fPrevNamesAPlace = false;     // the last word delivered could name a street (Elm, Fifth)
  bool fPrevCuesDuration = false;    // the last word delivered was one of waiting (took, every)
  bool fPrevCuesLength = false;      // the last word delivered was one of going a distance (ran, swam)
  bool fPrevCuesDate = false;        // the last word delivered was one before a date (due, until)
  SLToken* fEchoToken = nullptr;     // the token last delivered unprocessed
  unsigned int fBehavior = 0;
  unsigned char fPendingEmphasis = 0;
  unsigned fSymbolRingIndex = 0;
  SLSymbol fSymbolRing[4] = {};
  std::string fSymbolText[4];

private:
  // Raw tokens handled for one delivered token before the front token is
  // delivered as it is.
  static const unsigned long kMaxDispatches = 100000;

  SLToken* Dispatch(SLToken* t);
  SLToken* Finish(SLToken* t, bool* again);
  // Clears what the last word delivered says of the next token (fPrev...).
  void ForgetPreviousWord();
  SLToken* Echo(SLToken* t);
  void EndOfInput();
};
