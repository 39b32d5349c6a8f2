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
        Case{"The 787-9 seats 296.", "THE SEVEN HUNDRED EIGHTY SEVEN NINE SEATS TWO HUNDRED NINETY SIX ."},
        Case{"See section 3.1-3.5 first.", "SEE SECTION THREE POINT ONE TO THREE POINT FIVE FIRST ."},
        Case{"Take 0.5-1.5 mg daily.", "TAKE POINT FIVE TO ONE POINT FIVE MILLIGRAMS DAILY ."},
        Case{"Open 9am-5pm daily.", "OPEN NINE A.M. TO FIVE P.M. DAILY ."},
        Case{"Open 9am-5 pm daily.", "OPEN NINE A.M. TO FIVE P.M. DAILY ."},
        Case{"Open 9am-noon daily.", "OPEN NINE A.M. TO NOON DAILY ."},
        Case{"Open 10 am\xE2\x80\x93noon daily.", "OPEN TEN AM TO NOON DAILY ."},
        Case{"Open noon-2pm and 10pm-midnight.", "OPEN NOON TO TWO P.M. AND TEN P.M. TO MIDNIGHT ."},
        Case{"Open Mon-Fri 8:30-17:00.", "OPEN MONDAY TO FRIDAY EIGHT THIRTY TO SEVENTEEN ZERO ZERO ."},
        // Hours after a weekday are opening hours, though the second is less.
        Case{"Open Sat 10-2, Sun 12-5.", "OPEN SATURDAY TEN TO TWO , SUNDAY TWELVE TO FIVE ."},
        Case{"Open Mon-Fri 9-5.", "OPEN MONDAY TO FRIDAY NINE TO FIVE ."},
        Case{"Open Saturday 10-2 only.", "OPEN SATURDAY TEN TO TWO ONLY ."},
        Case{"They won 3-1 today.", "THEY WON THREE ONE TODAY ."},
        // Hours that fall back before noon are a score; one meridiem after
        // two hours makes them a range of the clock.
        Case{"Sat 3-1 was a win.", "SATURDAY THREE ONE WAS A WIN ."},
        Case{"Open Sat 9am-1pm only.", "OPEN SATURDAY NINE A.M. TO ONE P.M. ONLY ."},
        Case{"Open 9-5 pm daily, lunch 11-2pm.", "OPEN NINE TO FIVE P.M. DAILY , LUNCH ELEVEN TO TWO P.M. ."},
        Case{"Closed Jan\xE2\x80\x93Mar each year.", "CLOSED JANUARY TO MARCH EACH YEAR ."},
        Case{"Meet 10:00-11:30 today.", "MEET TEN ZERO ZERO TO ELEVEN THIRTY TODAY ."}));

// A pair of numbers before a word of ratios reads TO; alone, or before any
// other word, as two numbers.
INSTANTIATE_TEST_SUITE_P(
    Ratios, HeardInRealText,
    ::testing::Values(Case{"Use a 3:1 ratio here.", "USE A THREE TO ONE RATIO HERE ."},
                      Case{"At 5:2 odds it won.", "AT FIVE TO TWO ODDS IT WON ."},
                      Case{"In 16:9 aspect ratio.", "IN SIXTEEN TO NINE ASPECT RATIO ."},
                      Case{"By a 2:1 majority.", "BY A TWO TO ONE MAJORITY ."},
                      Case{"It ended 3:2 today.", "IT ENDED THREE TWO TODAY ."},
                      // The scale of a map, however its large number is written.
                      Case{"A map at 1:50,000 scale.", "A MAP AT ONE TO FIFTY THOUSAND SCALE ."},
                      Case{"Use 1:25000 maps.", "USE ONE TO TWENTY FIVE THOUSAND MAPS ."},
                      Case{"A 1:1,000,000 map.", "A ONE TO ONE MILLION MAP ."},
                      Case{"At 1:50, we left.", "AT ONE FIFTY , WE LEFT ."}));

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
                      Case{"We are 5 - 3 ahead.", "WE ARE FIVE - THREE AHEAD ."},
                      Case{"Use it (>= 9) now.", "USE IT <Insert> GREATER THAN OR EQUAL TO NINE <Insert> NOW ."},
                      Case{"If a <= b and c != d.", "IF A LESS THAN OR EQUAL TO B AND C NOT EQUAL TO D ."},
                      Case{"If x == y stop.", "IF X EQUALS Y STOP ."},
                      // A row of equals signs under a heading is no row of
                      // comparisons.
                      Case{"Title\n=================\nText", "TITLE EQUALS EQUALS TEXT"},
                      Case{"Moved from Ann -> Bo.", "MOVED FROM ANN TO BO ."},
                      Case{"Wow! Great.", "WOW ! GREAT ."}));

// The parts of a version after its dots: a dash before a whole number is a
// short pause, never MINUS, unless a unit makes the pair a range.
INSTANTIATE_TEST_SUITE_P(
    Versions, HeardInRealText,
    ::testing::Values(Case{"Update to 2.29-6 now.", "UPDATE TO TWO POINT TWO NINE SIX NOW ."},
                      Case{"Fixed in 1.0.20-1 today.", "FIXED IN ONE POINT ZERO POINT TWENTY ONE TODAY ."},
                      Case{"Fixed in 1.7.0-0.1 today.", "FIXED IN ONE POINT SEVEN POINT ZERO ZERO POINT ONE TODAY ."},
                      Case{"Set C.UTF-8 now.", "SET <Insert> C DOT U T F <Insert> EIGHT NOW ."},
                      Case{"Built (7.2.5.1-3) here.", "BUILT <Insert> SEVEN DOT TWO DOT FIVE DOT ONE THREE <Insert> HERE ."},
                      Case{"Try 4~rc.2-1 now.", "TRY FOUR <Insert> R C DOT TWO <Insert> ONE NOW ."},
                      Case{"See clause 227.7202-1 here.",
                           "SEE CLAUSE TWO HUNDRED TWENTY SEVEN POINT SEVEN TWO ZERO TWO ONE HERE ."},
                      Case{"It took 2.5-3 hours.", "IT TOOK TWO POINT FIVE TO THREE HOURS ."},
                      Case{"So 4.5-2=2.5 here.", "SO FOUR POINT FIVE MINUS TWO EQUALS TWO POINT FIVE HERE ."}));

// The copyright sign, written or as (c) before its years, reads COPYRIGHT
// once, also after the word itself; (c) elsewhere is a letter.
INSTANTIATE_TEST_SUITE_P(
    Copyright, HeardInRealText,
    ::testing::Values(Case{"Copyright (C) 2020 Acme.", "COPYRIGHT TWO THOUSAND TWENTY ACME ."},
                      Case{"Copyright \xC2\xA9 2020 Acme.", "COPYRIGHT TWO THOUSAND TWENTY ACME ."},
                      Case{"\xC2\xA9 2020 Acme.", "COPYRIGHT TWO THOUSAND TWENTY ACME ."},
                      Case{"(c) 2019-2021 Acme.", "COPYRIGHT TWO THOUSAND NINETEEN TO TWO THOUSAND TWENTY ONE ACME ."},
                      Case{"Copyright (c) Acme.", "COPYRIGHT ACME ."},
                      Case{"(c) Copyright 2020 Acme.", "COPYRIGHT TWO THOUSAND TWENTY ACME ."},
                      Case{"Item (c) is next.", "ITEM <Insert> C <Insert> IS NEXT ."}));

// The offset of a time zone after a clock time or a zone name: its sign, its
// hours and its minutes unless they are zero.
INSTANTIATE_TEST_SUITE_P(
    ZoneOffsets, HeardInRealText,
    ::testing::Values(Case{"Sent 12:17:15 -0400 today.", "SENT TWELVE SEVENTEEN FIFTEEN MINUS FOUR TODAY ."},
                      Case{"Sent 10:00 +0530 today.", "SENT TEN ZERO ZERO PLUS FIVE THIRTY TODAY ."},
                      Case{"Sent 10:00 +1000 today.", "SENT TEN ZERO ZERO PLUS TEN TODAY ."},
                      Case{"It is UTC+5:30 there.", "IT IS U T C PLUS FIVE THIRTY THERE ."},
                      Case{"It is GMT-8 there.", "IT IS G M T MINUS EIGHT THERE ."},
                      Case{"It is UTC-08:00 there.", "IT IS U T C MINUS EIGHT THERE ."},
                      Case{"Sent 10:00 +2500 today.", "SENT TEN ZERO ZERO PLUS TWO THOUSAND FIVE HUNDRED TODAY ."}));

// The marks of plain-text layout are not read: the star that opens a list
// item, the number signs of a heading, stars and underscores tight around
// emphasised words. A star or a number sign elsewhere is.
INSTANTIATE_TEST_SUITE_P(
    PlainTextMarks, HeardInRealText,
    ::testing::Values(Case{"* Fixed the build.", "FIXED THE BUILD ."},
                      Case{"Changes:\n  * Fixed it.\n  * Added one.", "CHANGES : FIXED IT . ADDED ONE ."},
                      Case{"Changes:\n  + Fixed it.", "CHANGES : FIXED IT ."},
                      Case{"## Getting started\nRun it.", "GETTING STARTED RUN IT ."},
                      Case{"Fixes #123 now.", "FIXES NUMBER ONE HUNDRED TWENTY THREE NOW ."},
                      Case{"It is **very** good.", "IT IS VERY GOOD ."},
                      Case{"It is *very good* indeed.", "IT IS VERY GOOD INDEED ."},
                      Case{"It is _very_ good.", "IT IS VERY GOOD ."},
                      Case{"Call my_var now.", "CALL MY VAR NOW ."},
                      Case{"So a * b here.", "SO A ASTERISK B HERE ."},
                      Case{"Keep wasm* files.", "KEEP WASM ASTERISK FILES ."}));

// Groups of digits joined by dashes (telephone, social-security and serial
// numbers) are read group by group with a pause, never with DASH or MINUS.
INSTANTIATE_TEST_SUITE_P(
    DigitGroups, HeardInRealText,
    ::testing::Values(
        Case{"Call +1-212-555-0147 today.",
             "CALL COUNTRY CODE ONE TWO ONE TWO FIVE FIVE FIVE ZERO ONE FOUR SEVEN TODAY ."},
        Case{"Her number is 078-05-1120.", "HER NUMBER IS ZERO SEVEN EIGHT ZERO FIVE ONE ONE TWO ZERO ."},
        // The letters of a vanity number are spelled, as they are dialled.
        Case{"Dial 1-888-GO-FIND-IT now.", "DIAL ONE EIGHT EIGHT EIGHT G O F I N D I T NOW ."},
        Case{"Call 1-800-FLOWERS now.", "CALL ONE EIGHT HUNDRED F L O DOUBLE U E R S NOW ."},
        Case{"See ref 2026-0042-US here.", "SEE REF TWO ZERO TWO SIX ZERO ZERO FOUR TWO U S HERE ."},
        Case{"See ref 12-4477-B please.", "SEE REF ONE TWO FOUR FOUR SEVEN SEVEN B PLEASE ."},
        Case{"Serial SN-2026-0042 here.", "SERIAL S N TWO ZERO TWO SIX ZERO ZERO FOUR TWO HERE ."},
        Case{"Buy the model-3-pro now.", "BUY THE MODEL THREE PRO NOW ."}));

// Numeric dates written day first, with dots or with one-digit groups; a day
// before its month name, with or without its ordinal suffix; a month and its
// year; slashes that make no date.
INSTANTIATE_TEST_SUITE_P(
    Dates, HeardInRealText,
    ::testing::Values(
        Case{"Due 24.12.2026 at noon.", "DUE DECEMBER TWENTY FOURTH TWO THOUSAND TWENTY SIX AT NOON ."},
        Case{"Due 24-12-2026 at noon.", "DUE DECEMBER TWENTY FOURTH TWO THOUSAND TWENTY SIX AT NOON ."},
        Case{"Due 2026-3-4 at noon.", "DUE MARCH FOURTH TWO THOUSAND TWENTY SIX AT NOON ."},
        Case{"On 25th December 2026 we rest.", "ON THE TWENTY FIFTH OF DECEMBER TWO THOUSAND TWENTY SIX WE REST ."},
        Case{"On 12 sept. we left.", "ON THE TWELFTH OF SEPTEMBER WE LEFT ."},
        Case{"By 12/2026 it was done.", "BY DECEMBER TWO THOUSAND TWENTY SIX IT WAS DONE ."},
        Case{"Meet Mon 3/9 at noon.", "MEET MONDAY MARCH NINTH AT NOON ."},
        Case{"Due Wed. 4/15 at noon.", "DUE WEDNESDAY APRIL FIFTEENTH AT NOON ."},
        Case{"Due Tue, 12/1 at noon.", "DUE TUESDAY , DECEMBER FIRST AT NOON ."},
        Case{"Eat 3/9 of it.", "EAT THREE NINTHS OF IT ."},
        Case{"Open Mon to Fri now.", "OPEN MONDAY TO FRIDAY NOW ."},
        Case{"Born c. 1850, died ca. 1920.", "BORN CIRCA EIGHTEEN FIFTY , DIED CIRCA NINETEEN TWENTY ."},
        Case{"See item c. 5 here.", "SEE ITEM C . FIVE HERE ."},
        Case{"Open Sat and Sun only.", "OPEN SATURDAY AND SUNDAY ONLY ."},
        Case{"We sat and sun shone.", "WE SAT AND SUN SHONE ."},
        Case{"Odd 31/31/100 here.", "ODD THIRTY ONE SLASH THIRTY ONE SLASH ONE HUNDRED HERE ."},
        Case{"Version 2.4.1 is out.", "VERSION TWO POINT FOUR POINT ONE IS OUT ."},
        Case{"The 12 may go.", "THE TWELVE MAY GO ."}));

// Addresses: the house number as it is said, street words after the street
// name, the state before its postal code, ZIP+4 in its two groups.
INSTANTIATE_TEST_SUITE_P(
    Addresses, HeardInRealText,
    ::testing::Values(
        Case{"Visit 123 Main St. today.", "VISIT ONE TWENTY THREE MAIN ST. TODAY ."},
        Case{"Go to 1600 N Main St. now.", "GO TO SIXTEEN HUNDRED NORTH MAIN ST. NOW ."},
        Case{"They moved to 15 Elm Ave. in May.", "THEY MOVED TO FIFTEEN ELM AVE. IN MAY ."},
        Case{"Visit 200 SW Elm St today.", "VISIT TWO HUNDRED SOUTHWEST ELM ST TODAY ."},
        Case{"Visit 12345 Main St. today.", "VISIT ONE TWO THREE FOUR FIVE MAIN ST. TODAY ."},
        Case{"Mail it to Austin, TX 78701 soon.", "MAIL IT TO AUSTIN , TEXAS SEVEN EIGHT SEVEN ZERO ONE SOON ."},
        Case{"Send it to MA 02134-1234 today.",
             "SEND IT TO MASSACHUSETTS ZERO TWO ONE THREE FOUR ONE TWO THREE FOUR TODAY ."}));

// Units written as the word after a number (also of two words, or with
// their power), after a slash with PER, after a magnitude word, and after a
// fraction.
INSTANTIATE_TEST_SUITE_P(
    Units, HeardInRealText,
    ::testing::Values(Case{"It costs $30/mo now.", "IT COSTS THIRTY DOLLARS PER MONTH NOW ."},
                      Case{"Pay \xE2\x82\xAC" "9/wk here.", "PAY NINE EUROS PER WEEK HERE ."},
                      Case{"Apples at 4/kg today.", "APPLES AT FOUR PER KILOGRAM TODAY ."},
                      Case{"We get 940 Mbps down.", "WE GET NINE HUNDRED FORTY MEGABITS PER SECOND DOWN ."},
                      Case{"The car gets 35 mpg.", "THE CAR GETS THIRTY FIVE MILES PER GALLON ."},
                      Case{"The room is 20 m2 big.", "THE ROOM IS TWENTY SQUARE METERS BIG ."},
                      Case{"The flat is 850 sq ft.", "THE FLAT IS EIGHT HUNDRED FIFTY SQUARE FEET ."},
                      Case{"They shipped 100 million kg of grain.",
                           "THEY SHIPPED ONE HUNDRED MILLION KILOGRAMS OF GRAIN ."},
                      Case{"Use 1 1/2 tsp salt.", "USE ONE AND A HALF TEASPOONS SALT ."},
                      Case{"Add 2 Tbsp. oil and 200 g flour.", "ADD TWO TABLESPOONS OIL AND TWO HUNDRED GRAMS FLOUR ."},
                      Case{"Put 5 in the box.", "PUT FIVE IN THE BOX ."}));

// Every currency of the symbol table with a magnitude, before or after the
// amount, also a sign the scanner does not mark and letters naming a dollar.
INSTANTIATE_TEST_SUITE_P(
    Currency, HeardInRealText,
    ::testing::Values(Case{"They raised \xE2\x82\xA9" "460 billion.", "THEY RAISED FOUR HUNDRED SIXTY BILLION WON ."},
                      Case{"Pay \xE2\x82\xB9" "500 now.", "PAY FIVE HUNDRED RUPEES NOW ."},
                      Case{"They spent \xC2\xA5" "30b.", "THEY SPENT THIRTY BILLION YEN ."},
                      Case{"Debt hit US$76 trillion.", "DEBT HIT SEVENTY SIX TRILLION U S DOLLARS ."},
                      Case{"It cost A$5 here.", "IT COST FIVE AUSTRALIAN DOLLARS HERE ."},
                      Case{"It cost 30 USD here.", "IT COST THIRTY U S DOLLARS HERE ."},
                      Case{"It cost GBP 5 here.", "IT COST FIVE POUNDS HERE ."},
                      Case{"It raised $3.5mn and $5 thousand.",
                           "IT RAISED THREE POINT FIVE MILLION DOLLARS AND FIVE THOUSAND DOLLARS ."},
                      Case{"Pay $1.5 or $2.125 each.",
                           "PAY ONE POINT FIVE DOLLARS OR TWO POINT ONE TWO FIVE DOLLARS EACH ."}));

// Dotted abbreviations without their last period or run into the next word,
// read as their letters, never with DOT; time zones spelled, also when
// written against the time.
INSTANTIATE_TEST_SUITE_P(
    DottedAbbreviationsAndTimeZones, HeardInRealText,
    ::testing::Values(Case{"Built in 400 B.C today.", "BUILT IN FOUR HUNDRED B C TODAY ."},
                      Case{"Meet at 2:15 p.m.pst please.", "MEET AT TWO FIFTEEN <AlphaNum> PST PLEASE ."},
                      Case{"Wake at 6A.M.!", "WAKE AT SIX A.M. !"},
                      Case{"The call is at 10:30EST today.", "THE CALL IS AT TEN THIRTY E S T TODAY ."},
                      Case{"It ends at 11 GMT or 1 CET.", "IT ENDS AT ELEVEN GMT OR ONE C E T ."},
                      Case{"Read pp. 12-19 first.", "READ PP. TWELVE TO NINETEEN FIRST ."},
                      Case{"Roe, Ph.D., spoke.", "ROE , PH.D. , SPOKE ."},
                      Case{"She got a B.Sc. in it.", "SHE GOT A B S C IN IT ."},
                      Case{"She has a Ph.D.", "SHE HAS A PH.D. ."},
                      Case{"See example.com. Then go.", "SEE <Insert> EXAMPLE DOT COM <Insert> . THEN GO ."},
                      // A word that is also an abbreviation is the abbreviation
                      // before a number, and stays a word before a sentence.
                      Case{"See fig. 3 in vol. 2 now.", "SEE FIG. THREE IN VOL. TWO NOW ."},
                      Case{"I ate a fig. Then I left.", "I ATE A FIG . THEN I LEFT ."},
                      // A lower-case p. before a number is the page; the
                      // capital before a name stays an initial.
                      Case{"See p. 231 now.", "SEE PAGE TWO HUNDRED THIRTY ONE NOW ."},
                      Case{"Ask John P. Smith now.", "ASK JOHN P SMITH NOW ."}));

// Clock times with the minutes after a dot, or run into their meridiem; the
// 24-hour readings of whole hours and leading zeros stay as they were.
INSTANTIATE_TEST_SUITE_P(
    ClockTimes, HeardInRealText,
    ::testing::Values(Case{"Lunch at 1.45 p.m. today.", "LUNCH AT ONE FORTY FIVE P.M. TODAY ."},
                      Case{"At 9.30am we left.", "AT NINE THIRTY A.M. WE LEFT ."},
                      Case{"At 6a.m. we ate.", "AT SIX A.M. WE ATE ."},
                      Case{"Doors open at 07:00 sharp.", "DOORS OPEN AT ZERO SEVEN ZERO ZERO SHARP ."},
                      Case{"They sold 1.45 million.", "THEY SOLD ONE POINT FOUR FIVE MILLION ."},
                      Case{"Call at 2:30 PM EST. Thanks.", "CALL AT TWO THIRTY P.M. E S T . THANKS ."},
                      Case{"Call at 5 pm CEST today.", "CALL AT FIVE P.M. C E S T TODAY ."},
                      Case{"Ends 11:59 p.m. ET Sunday.", "ENDS ELEVEN FIFTY NINE P.M. E T SUNDAY ."},
                      Case{"Open at 10:00 West Gate.", "OPEN AT TEN ZERO ZERO WEST GATE ."},
                      Case{"Gates open at 0900 hrs today.", "GATES OPEN AT OH~ NINE HUNDRED HOURS TODAY ."},
                      Case{"Kickoff at 1530 hours sharp.", "KICKOFF AT FIFTEEN THIRTY HOURS SHARP ."},
                      Case{"It took 1000 hours of work.", "IT TOOK ONE THOUSAND HOURS OF WORK ."}));

// Identifiers: the digits of codes in pairs or one by one, numbers that name
// something after a word that announces them, https spelled.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, HeardInRealText,
    ::testing::Values(Case{"The ticket is ABC-12345 now.", "THE TICKET IS A B C ONE TWO THREE FOUR FIVE NOW ."},
                      Case{"Part 7734-B fits.", "PART SEVENTY SEVEN THIRTY FOUR B FITS ."},
                      Case{"Card ending 4421 was used.", "CARD ENDING FORTY FOUR TWENTY ONE WAS USED ."},
                      Case{"Flight 1234 left.", "FLIGHT TWELVE THIRTY FOUR LEFT ."},
                      Case{"See RFC 3986 and RFC 822.", "SEE RFC THIRTY NINE EIGHTY SIX AND RFC EIGHT TWENTY TWO ."},
                      Case{"Order 100234987 shipped.", "ORDER ONE ZERO ZERO TWO THREE FOUR NINE EIGHT SEVEN SHIPPED ."},
                      Case{"Use HTTPS now.", "USE HTTPS NOW ."},
                      Case{"Closes: #487963.", "CLOSES : NUMBER FOUR EIGHT SEVEN NINE SIX THREE ."},
                      Case{"See PR fortran/95503 now.", "SEE PR FORTRAN NINE FIVE FIVE ZERO THREE NOW ."},
                      Case{"It takes 1/2000 of a second.", "IT TAKES ONE TWO THOUSAND OF A SECOND ."},
                      Case{"COVID-19 cases rose.", "COVID NINETEEN CASES ROSE ."},
                      Case{"Mail <jo@example.org>, now.",
                           "MAIL <Insert> JO AT EXAMPLE DOT ORG <Insert> , NOW ."},
                      Case{"If a < b and c > d.", "IF A LESS THAN B AND C GREATER THAN D ."},
                      Case{"Copyright 2026 <name of author>", "COPYRIGHT TWO THOUSAND TWENTY SIX NAME OF AUTHOR"},
                      Case{"So x<y and y>z here.", "SO X LESS THAN Y AND Y GREATER THAN Z HERE ."},
                      Case{"Edit atk-cleanups.h and gui/*.ts now.",
                           "EDIT ATK CLEANUPS DOT H AND GUI ASTERISK DOT TS NOW ."},
                      Case{"It ends here. then", "IT ENDS HERE . THEN"},
                      // A home folder and a file whose name starts with a dot
                      // stay on their path.
                      Case{"Edit ~/.bashrc or /root/.profile now.",
                           "EDIT <Insert> TILDE SLASH DOT B A S H R C <Insert> OR <Insert> SLASH ROOT SLASH DOT PROFILE <Insert> NOW ."},
                      // A numbered code after No. or a lower-case ref.: the
                      // period belongs to the abbreviation.
                      Case{"Pay invoice No. 2026-0415, item No. 5B, ref. AB-12 now.",
                           "PAY INVOICE NO. TWO THOUSAND TWENTY SIX ZERO FOUR ONE FIVE , ITEM NO. FIVE B , REF. A B TWELVE NOW ."}));

// Improper fractions below two with a small denominator, fractions with an
// ordinal denominator; pairs that are no fraction stay two numbers, but for
// a rating with a decimal (OUT OF) and a blood pressure (OVER).
INSTANTIATE_TEST_SUITE_P(
    Fractions, HeardInRealText,
    ::testing::Values(Case{"Eat 7/4 of it.", "EAT SEVEN QUARTERS OF IT ."},
                      Case{"Take 2/4th of the cake.", "TAKE TWO FOURTHS OF THE CAKE ."},
                      Case{"Only 1/16th left.", "ONLY ONE SIXTEENTH LEFT ."},
                      Case{"Open 24/7 since 9/11.", "OPEN TWENTY FOUR SEVEN SINCE NINE ELEVEN ."},
                      Case{"Rated 4.5/5 by all.", "RATED FOUR POINT FIVE OUT OF FIVE BY ALL ."},
                      Case{"A GPA of 3.8/4.0 here.", "A GPA OF THREE POINT EIGHT OUT OF FOUR POINT ZERO HERE ."},
                      Case{"See 10.1000/182 now.", "SEE TEN POINT ONE ZERO ZERO ZERO ONE HUNDRED EIGHTY TWO NOW ."},
                      Case{"Blood pressure 120/80 today.", "BLOOD PRESSURE ONE TWENTY OVER EIGHTY TODAY ."},
                      Case{"Pressure 90/60 today.", "PRESSURE NINETY OVER SIXTY TODAY ."},
                      Case{"An 80/20 split.", "AN EIGHTY TWENTY SPLIT ."}));

// The tags of HTML or XML copied into plain text are not read, the text
// between them is; a placeholder in brackets and a comparison still are.
INSTANTIATE_TEST_SUITE_P(
    Markup, HeardInRealText,
    ::testing::Values(Case{"A <b>bold</b> move<br/>here.", "A BOLD MOVE HERE ."},
                      Case{"<p class=\"note\">Read <EM>this</EM>.</p>", "READ THIS ."},
                      Case{"Go <br /> on <item id=3>now</item>.", "GO ON NOW ."},
                      Case{"<!DOCTYPE html><!-- a note --> Hi <?xml version=\"1.0\"?> there.", "HI THERE ."},
                      Case{"Sign as <name of author> here.", "SIGN AS NAME OF AUTHOR HERE ."},
                      Case{"If a<b and c>d here.", "IF A LESS THAN B AND C GREATER THAN D HERE ."},
                      // Character references read as the characters they
                      // name, an apostrophe inside its word; others are text.
                      Case{"Tom &amp; Jo &lt;3 it&#39;s&nbsp;fine.", "TOM AND JO LESS THAN THREE IT'S FINE ."},
                      Case{"Don&#8217;t say &quot;no&quot; &ndash; ok?", "DON'T SAY <Insert> NO <Insert> OK ?"},
                      Case{"Use &frac12; cup of R&D; now.", "USE ONE HALF CUP OF R 'N' D ; NOW ."}));

// Plurals of numbers, also with an apostrophe or a stray space.
INSTANTIATE_TEST_SUITE_P(
    PluralsOfNumbers, HeardInRealText,
    ::testing::Values(Case{"In the 1990s we danced.", "IN THE NINETEEN NINETIES WE DANCED ."},
                      Case{"In the 1980 s it rained.", "IN THE NINETEEN EIGHTIES IT RAINED ."},
                      Case{"Roll 4s and 6s.", "ROLL FOURS AND SIXES ."},
                      Case{"Wait 5 s now.", "WAIT FIVE SECONDS NOW ."}));

}  // namespace
