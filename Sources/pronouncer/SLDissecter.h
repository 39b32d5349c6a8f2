// Parses the text of number-like tokens into small records that say where
// each part lies in the text (index and length in UTF-16 units of the token's
// text, not source positions) and the few values the readers need. The
// dissecter never changes a token and never emits words.
#pragma once

#include <cstdint>
#include <vector>

#include "ObBase.h"

class SLPronouncer;
class SLToken;

class SLDissecter {
public:
  // A range of length 0 means the part is absent.
  struct NumInfo {
    bool fHasThousandsSeparators;
    bool fFractionIsOne;    // the fraction digits read as one integer equal 1
    bool fIsOne;            // value 1, fraction 0, no exponent (or an empty one)
    bool fFractionNonZero;
    unsigned char fLeadingZeros;  // "0" digits before the first other digit, at most 255
    ObRange fIntegerPart;
    ObRange fFractionPart;  // after the decimal point
    ObRange fExponentPart;  // after "e" or "E"
    uint64_t fIntegerValue;  // grows only while at most 999999: seven significant digits
  };

  struct UnitInfo {
    bool fDashBeforeUnit;
    ObRange fNumberPart;  // starts at 0
    ObRange fUnitPart;
  };

  struct TimeInfo {
    unsigned char fHour;
    unsigned char fMinute;
    unsigned char fSecond;
    char fMeridiem;  // 'A', 'P' or ' '
    ObRange fHourPart;
    ObRange fMinutePart;
    ObRange fSecondPart;
    ObRange fFractionPart;
    ObRange fMeridiemPart;
  };

  struct DateInfo {
    bool fYearValid;
    unsigned short fYear;
    unsigned char fMonth;
    unsigned char fDay;
    ObRange fYearPart;
    ObRange fMonthPart;
    ObRange fDayPart;
  };

  struct GeoLocInfo {
    bool fDegreesIsOne;
    bool fMinutesIsOne;
    bool fSecondsIsOne;
    ObRange fDegrees;
    ObRange fDegreesSymbol;
    ObRange fMinutes;
    ObRange fMinutesSymbol;
    ObRange fSeconds;
    ObRange fSecondsSymbol;
    ObRange fTrailingDigits;
  };

  struct DottedNumberInfo {
    bool fHasLargeField;  // a field of more than 3 digits or above 255
    std::vector<ObRange> fFields;
  };

  struct NumericBulletInfo {
    bool fHasDecimal;
    ObRange fIndent;
    ObRange fSymbol;
    ObRange fNumber;
    ObRange fRest;
  };

  unsigned short fThousandsSeparator;
  unsigned short fDecimalPoint;
  bool fMonthBeforeDay;

  static SLDissecter* Create(SLPronouncer* pronouncer);
  explicit SLDissecter(SLPronouncer* pronouncer);

  void DissectNumber(SLToken* token, ObRange range, NumInfo* info) const;
  void DissectUnit(SLToken* token, UnitInfo* info) const;
  void DissectRoman(SLToken* token, UnitInfo* info) const;
  unsigned short EvaluateRoman(SLToken* token, ObRange range) const;
  void DissectTime(SLToken* token, TimeInfo* info) const;
  void DissectDate(SLToken* token, DateInfo* info) const;
  void DissectGeoLoc(SLToken* token, GeoLocInfo* info) const;
  void DissectDottedNumber(SLToken* token, DottedNumberInfo* info) const;
  void DissectNumericBullet(SLToken* token, NumericBulletInfo* info) const;
};
