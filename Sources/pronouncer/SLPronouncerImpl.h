// The language-neutral pronouncer. It implements every reading once and
// reaches the language only through virtual operations (the symbol table,
// boundaries, plural and possessive forms, months), so that a second language
// adds only a subclass.
#pragma once

#include <string>

#include "SLPronouncer.h"

class SLPronouncerImpl : public SLPronouncer {
public:
  // One row of a sorted key index into the symbol table.
  struct Lookup {
    const char* fKey;
    unsigned long fSymbol;  // row number
  };

  enum URLBndType {
    kURLBndDot = 0,          // before a dot
    kURLBndAt = 1,           // before "@"
    kURLBndSlash = 2,        // before a single "/"
    kURLBndDoubleSlash = 3,  // after "//"
    kURLBndShort = 4         // a strong boundary in a URL of fewer than six words
  };

  explicit SLPronouncerImpl(SLDictLookup const* lookup);
  ~SLPronouncerImpl() override;

  void PronounceCharByChar(SLToken* token, SLTokenList& list, unsigned long flags) override;
  void PronouncePhoneNumber(SLToken* token, SLTokenList& list) override;
  void PronounceWordByWord(SLToken* token, SLTokenList& list) override;
  void PronounceURL(SLToken* token, SLTokenList& list) override;
  void PronounceNumber(SLToken* token, SLTokenList& list, SLDissecter::NumInfo const& info, unsigned long flags,
                       unsigned long trailing) override;
  void PronounceInteger(SLToken* token, ObRange range, SLTokenList& list, unsigned long flags,
                        unsigned long trailing) override;
  void PronounceDigits(SLToken* token, ObRange range, SLTokenList& list, unsigned long flags,
                       unsigned long trailing) override;
  void PronounceRoman(SLToken* token, ObRange range, unsigned long value, SLTokenList& list, unsigned long flags,
                      unsigned long trailing) override;
  void PronounceFraction(SLToken* token, SLTokenList& list) override;
  void PronounceMoney(SLSymbol const* currency, SLToken* currencyToken, SLToken* numberToken,
                      SLDissecter::NumInfo& info, SLSymbol const* magnitude, ObRange magnitudeRange,
                      SLTokenCapitalization capitalization, SLTokenList& list) override;
  void PronounceYear(SLToken* token, SLTokenList& list, ObRange range, unsigned long flags,
                     unsigned long trailing) override;
  void PronounceDate(SLToken* token, SLTokenList& list, SLDissecter::DateInfo const& date) override;
  void PronounceTime(SLToken* token, SLTokenList& list, SLDissecter::TimeInfo const& time) override;
  void PronounceElapsedTime(SLToken* token, SLTokenList& list, SLDissecter::TimeInfo const& time) override;
  void PronounceNumericPair(SLToken* token, SLTokenList& list) override;
  void PronounceDimensions(SLToken* token, SLTokenList& list) override;
  void PronounceLegalSection(SLToken* token, SLTokenList& list) override;
  void PronounceGeoLoc(SLToken* token, SLTokenList& list, SLDissecter::GeoLocInfo const& geo) override;
  void PronounceDottedNumber(SLToken* token, SLTokenList& list, SLDissecter::DottedNumberInfo const& dotted) override;
  bool HasApostropheS() override;
  void MakePlural(SLToken* token) override;
  void MakePossessive(SLToken* token) override;
  bool MonthBeforeDay() override;
  void AppendSymbol(SLSymbol const* symbol, SLTokenList& list, long start, long length) override;
  void AppendUnit(SLSymbol const* unit, SLTokenList& list, bool plural, ObRange range) override;
  void AppendUnitModifier(SLSymbol const* unit, char modifier, bool plural, SLTokenList& list,
                          ObRange range) override;

  // Spelling of a character that has no name; appends nothing here.
  virtual void AppendUnknownCharacterSpelling(unsigned short c, SLTokenList& list, long start, long length);
  // Merges a unit's plural token with its singular token, which it takes over.
  virtual void MakePluralUnit(SLToken* plural, SLToken* singular);
  virtual bool ExponentIsOrdinal();
  virtual unsigned char URLBoundary(URLBndType type) = 0;
  virtual unsigned char TimeBoundary(bool strong) = 0;
  virtual SLSymbol const* Month(unsigned long month) = 0;

  // Binary search of a sorted index of count rows, comparing keys byte-wise.
  SLSymbol const* SymbolLookup(Lookup const* index, unsigned long count, char const* key) const;

  // Digit helpers; position is the source position of the first digit.
  void PronounceOneDigit(char d, long position, SLTokenList& list, unsigned long flags, unsigned long trailing);
  void PronounceTwoDigits(char t, char u, long position, SLTokenList& list, unsigned long flags,
                          unsigned long trailing);
  void PronounceThreeDigits(char h, char t, char u, long position, SLTokenList& list, unsigned long flags,
                            unsigned long trailing);

  // Spelling of one character; lower forces the lower-case reading.
  void AppendCharacterSpelling(unsigned short c, SLTokenList& list, long start, long length, bool lower);
  void AppendAccentedCharacterSpelling(unsigned short c, SLTokenList& list, long start, long length);
  bool IsURLDomain(std::string const& component, unsigned short before, unsigned short after,
                   SLSymbol const** symbol);
  void PronounceURLSymbol(unsigned short c, SLTokenList& list, long position);

protected:
  // AppendSymbol of a row fetched by number.
  void AppendRow(unsigned long row, SLTokenList& list, long start, long length);
  // The word looked up in the main set with recursion, then in the fallback set.
  // Readings come from spares when the list being filled has a pipeline's pool.
  bool LookupWord(SLToken* token, char const* word, unsigned long length, bool mainOnly,
                  SLTokenPool* spares = nullptr);

  SLDictLookup const* fLookup;  // not owned
};
