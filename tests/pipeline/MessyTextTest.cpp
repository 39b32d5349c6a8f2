// What a listener hears for the forms of real text that sit between the
// readers of numbers, dates, times, units, addresses and identifiers: one
// table of cases per family, through the whole pipeline over the shipped
// resources.
#include <gtest/gtest.h>

#include "SLTestHeard.h"

namespace {

using Case = SLTestHeardCase;

class HeardInRealText : public SLTestReadingSuite, public ::testing::WithParamInterface<Case> {};

TEST_P(HeardInRealText, AsWordsWithReadings) { SLTestExpectHeard(Run(GetParam().fText), GetParam()); }

// A dash between two numbers, times or amounts reads TO when the second is
// the larger; a difference in an equation keeps MINUS, and a pair whose
// second number is smaller (a score, a package version) is read as it is.
INSTANTIATE_TEST_SUITE_P(
    Ranges, HeardInRealText,
    ::testing::Values(
        Case{"He served 1975-1982 in office.", "HE SERVED NINETEEN SEVENTY FIVE TO NINETEEN EIGHTY TWO IN OFFICE ."},
        Case{"In 1960-75 things changed.", "IN NINETEEN SIXTY TO NINETEEN SEVENTY FIVE THINGS CHANGED ."},
        Case{"The 2019-20 season ended.", "THE TWO THOUSAND NINETEEN TO TWO THOUSAND TWENTY SEASON ENDED ."},
        Case{"Add 3-4 kg of salt.", "ADD THREE TO FOUR KILOGRAMS OF SALT ."},
        Case{"Bake 25-30 minutes.", "BAKE TWENTY FIVE TO THIRTY MINUTES ."},
        Case{"The score was 3-2.", "THE SCORE WAS THREE TWO ."},
        Case{"Open 9am-5pm daily.", "OPEN NINE A.M. TO FIVE P.M. DAILY ."},
        Case{"Open 9am-5 pm daily.", "OPEN NINE A.M. TO FIVE P.M. DAILY ."},
        Case{"Open Mon-Fri 8:30-17:00.", "OPEN MONDAY TO FRIDAY EIGHT THIRTY TO SEVENTEEN ZERO ZERO ."},
        Case{"Closed Jan\xE2\x80\x93Mar each year.", "CLOSED JANUARY TO MARCH EACH YEAR ."},
        Case{"Meet 10:00-11:30 today.", "MEET TEN ZERO ZERO TO ELEVEN THIRTY TODAY ."}));

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, HeardInRealText,
    ::testing::Values(Case{"We know 7-2=5 is true.", "WE KNOW SEVEN MINUS TWO EQUALS FIVE IS TRUE ."},
                      Case{"So 10 - 3 = 7 here.", "SO TEN MINUS THREE EQUALS SEVEN HERE ."},
                      Case{"So 6 \xC3\x97 7 = 42 here.", "SO SIX TIMES SEVEN EQUALS FORTY TWO HERE ."},
                      Case{"So 8 \xC3\xB7 2 = 4 here.", "SO EIGHT DIVIDED BY TWO EQUALS FOUR HERE ."},
                      Case{"So 5 x 4 = 20 here.", "SO FIVE TIMES FOUR EQUALS TWENTY HERE ."},
                      Case{"A 2 x 4 m board.", "A TWO BY FOUR METERS~ BOARD ."},
                      Case{"It is 30 x 20 x 15 cm.", "IT IS THIRTY BY TWENTY BY FIFTEEN CENTIMETERS ."},
                      Case{"It is 3.5x faster.", "IT IS THREE POINT FIVE TIMES FASTER ."},
                      Case{"We are 5 - 3 ahead.", "WE ARE FIVE - THREE AHEAD ."}));

}  // namespace
