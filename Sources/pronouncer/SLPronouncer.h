// The pronouncer: turns numbers, symbols, units, currencies, dates, times,
// characters, URLs and emoji into word tokens whose readings come from the
// dictionaries. Every operation appends new tokens to the caller's list and
// leaves the tokens already in it alone, unless it says otherwise.
#pragma once

#include "ObBase.h"
#include "SLDissecter.h"
#include "SLSymbol.h"
#include "SLToken.h"

class SLDictLookup;

class SLPronouncer {
public:
  // Reading flags of the number readers.
  enum PronounceFlags : unsigned long {
    kPronounceOrdinal = 0x1,       // the last word is an ordinal
    kPronouncePlural = 0x2,        // the last word is made plural (a decade)
    kPronounceNoZero = 0x4,        // an integer part without significant digits says nothing
    kPronounceLeadingOh = 0x8,     // a digit-by-digit reading starts a leading 0 with OH
    kPronounceNoOh = 0x10,         // two digits with a leading 0 read ZERO and the digit
    kPronounceSeparators = 0x20,   // a thousands separator follows every group of three
    kPronounceDigitPlusTwo = 0x80, // three significant digits read as a digit and a pair
    kPronounceValue = 0x100,       // leading zeros are skipped and the value is read
    kPronounceTheOf = 0x200        // framed as THE ... OF (a day before its month)
  };

  // Flags of PronounceCharByChar.
  enum SpellFlags : unsigned long {
    kSpellPairs = 0x20,         // letters alternate with separators (U.S.A.)
    kSpellControlChars = 0x40,  // characters below U+0020 are spelled too
    kSpellAmpersandN = 0x80     // "&" reads 'N'
  };

  // For the language code "en" an English pronouncer over the lookup; for any
  // other locale a message on the standard error stream and null.
  static SLPronouncer* Create(ObLocale locale, SLDictLookup const* lookup);

  virtual ~SLPronouncer();

  virtual void PronounceCharByChar(SLToken* token, SLTokenList& list, unsigned long flags) = 0;
  virtual void PronouncePhoneNumber(SLToken* token, SLTokenList& list) = 0;
  virtual void PronounceWordByWord(SLToken* token, SLTokenList& list) = 0;
  virtual void PronounceURL(SLToken* token, SLTokenList& list) = 0;
  virtual void PronounceNumber(SLToken* token, SLTokenList& list, SLDissecter::NumInfo const& info,
                               unsigned long flags, unsigned long trailing) = 0;
  virtual void PronounceInteger(SLToken* token, ObRange range, SLTokenList& list, unsigned long flags,
                                unsigned long trailing) = 0;
  virtual void PronounceDigits(SLToken* token, ObRange range, SLTokenList& list, unsigned long flags,
                               unsigned long trailing) = 0;
  virtual void PronounceRoman(SLToken* token, ObRange range, unsigned long value, SLTokenList& list,
                              unsigned long flags, unsigned long trailing) = 0;
  virtual void PronounceFraction(SLToken* token, SLTokenList& list) = 0;
  virtual void PronounceMoney(SLSymbol const* currency, SLToken* currencyToken, SLToken* numberToken,
                              SLDissecter::NumInfo& info, SLSymbol const* magnitude, ObRange magnitudeRange,
                              SLTokenCapitalization capitalization, SLTokenList& list) = 0;
  virtual void PronounceYear(SLToken* token, SLTokenList& list, ObRange range, unsigned long flags,
                             unsigned long trailing) = 0;
  virtual void PronounceDate(SLToken* token, SLTokenList& list, SLDissecter::DateInfo const& date) = 0;
  virtual void PronounceTime(SLToken* token, SLTokenList& list, SLDissecter::TimeInfo const& time) = 0;
  virtual void PronounceElapsedTime(SLToken* token, SLTokenList& list, SLDissecter::TimeInfo const& time) = 0;
  virtual void PronounceNumericPair(SLToken* token, SLTokenList& list) = 0;
  virtual void PronounceDimensions(SLToken* token, SLTokenList& list) = 0;
  virtual void PronounceLegalSection(SLToken* token, SLTokenList& list) = 0;
  virtual void PronounceGeoLoc(SLToken* token, SLTokenList& list, SLDissecter::GeoLocInfo const& geo) = 0;
  virtual void PronounceDottedNumber(SLToken* token, SLTokenList& list,
                                     SLDissecter::DottedNumberInfo const& dotted) = 0;
  // The boundary code between the parts of long numbers.
  virtual unsigned char NumericBoundary(bool strong) = 0;
  virtual bool HasApostropheS() = 0;
  virtual void MakePlural(SLToken* token) = 0;
  virtual void MakePossessive(SLToken* token) = 0;
  virtual bool MonthBeforeDay() = 0;
  virtual SLSymbol const* Symbol(char const* key) const = 0;
  virtual SLSymbol const* SymbolByKey(unsigned long row) const = 0;
  virtual unsigned long SymbolCount() const = 0;
  virtual void AppendSymbol(SLSymbol const* symbol, SLTokenList& list, long start, long length) = 0;
  virtual void AppendUnit(SLSymbol const* unit, SLTokenList& list, bool plural, ObRange range) = 0;
  virtual void AppendUnitModifier(SLSymbol const* unit, char modifier, bool plural, SLTokenList& list,
                                  ObRange range) = 0;
};

// A new English pronouncer over the lookup (not owned; it must outlive the pronouncer).
SLPronouncer* SLCreatePronouncerEng(SLDictLookup const* lookup);
