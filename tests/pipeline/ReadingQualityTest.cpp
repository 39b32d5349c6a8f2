// What a listener hears for the messy English of running text: numbers in
// context, money, dates, times, measures, telephone numbers, addresses,
// symbols, emoji, Roman numerals and spelled words, through the whole
// pipeline over the shipped resources.
#include <gtest/gtest.h>

#include <string>

#include "SLTestHeard.h"

namespace {

// Checks English sentences through the whole pipeline in three ways, each with its own
// parameterised fixture and tables. Heard compares everything spoken for a text, ReadingOf the
// phonemes of one word in it, and RangeOf the characters that one word covers. The last two run
// the text, look the word up with Find() and then inspect the token, so they name the word as the
// pipeline delivers it, such as MINUTES for "min." Some delivered words carry a mark, as in OH~ or
// METERS~, which has to be written in the expected text too.
class ReadingQuality : public SLTestReadingSuite {};

using HeardCase = SLTestHeardCase;

// Joins the reading suite's Run with gtest's parameter, so that every table of HeardCase rows
// below shares the one test body.
class Heard : public ReadingQuality, public ::testing::WithParamInterface<HeardCase> {};

// Hands the complete case to the shared helper rather than only the expected string, so the checks
// themselves are in SLTestExpectHeard and a change there affects all the tables of this fixture.
TEST_P(Heard, AsWordsWithReadings) { SLTestExpectHeard(Run(GetParam().fText), GetParam()); }

// An 'N' joins a hundred or thousand to a final part below ten: 1,005 is ONE THOUSAND 'N' FIVE and
// 101st ends in 'N' FIRST, but 1,050 has none, nor has 105,000, where the five belongs to the
// thousands. Zeros in front count: 007 is read digit by digit and 05 with OH~, while the zero of
// 0.5 is dropped, so 0.5 and .5 sound alike. In 2.5e-3 the exponent becomes an ordinal, MINUS
// THIRD. Only the last word of a large ordinal changes, as in ONE MILLIONTH.
INSTANTIATE_TEST_SUITE_P(
    NumbersInContext, Heard,
    ::testing::Values(
        HeardCase{"She came 21st and he came 2nd.", "SHE CAME TWENTY FIRST AND HE CAME SECOND ."},
        HeardCase{"The 100th, 1000th, 12th, 20th and 101st.",
                  "THE ONE HUNDREDTH , ONE THOUSANDTH , TWELFTH , TWENTIETH AND ONE HUNDRED 'N' FIRST ."},
        HeardCase{"The 1,000,000th visitor.", "THE ONE MILLIONTH VISITOR ."},
        HeardCase{"It rose 15% and 0.5%.", "IT ROSE FIFTEEN PERCENT AND POINT FIVE PERCENT ."},
        HeardCase{"A fee of 1.5%/month here.", "A FEE OF ONE POINT FIVE PERCENT PER MONTH HERE ."},
        HeardCase{"It was -3 degrees.", "IT WAS MINUS THREE DEGREES ."},
        HeardCase{"Pi is 3.14.", "PI IS THREE POINT ONE FOUR ."},
        HeardCase{"The city has 1,234,567 people.",
                  "THE CITY HAS ONE MILLION TWO HUNDRED THIRTY FOUR THOUSAND FIVE HUNDRED SIXTY SEVEN PEOPLE ."},
        HeardCase{"It has 1,005 and 105 and 1,050 and 105,000.",
                  "IT HAS ONE THOUSAND 'N' FIVE AND ONE HUNDRED 'N' FIVE AND ONE THOUSAND FIFTY AND ONE HUNDRED FIVE "
                  "THOUSAND ."},
        HeardCase{"It is 007 and 05 and 0.5 and .5 here.",
                  "IT IS ZERO ZERO SEVEN AND OH~ FIVE AND POINT FIVE AND POINT FIVE HERE ."},
        HeardCase{"It is 1e5 and 2.5e-3.",
                  "IT IS ONE TIMES TEN TO THE FIFTH AND TWO POINT FIVE TIMES TEN TO THE MINUS THIRD ."},
        HeardCase{"About 50ish people in their 20s.", "ABOUT FIFTYISH PEOPLE IN THEIR TWENTIES ."},
        HeardCase{"In 2s and 3s and the 5ths.", "IN TWOS AND THREES AND THE FIFTHS ."},
        HeardCase{"Pages 100-120 and 2-3 hours.", "PAGES ONE HUNDRED TO ONE HUNDRED TWENTY AND TWO TO THREE HOURS ."},
        HeardCase{"Add \xC2\xBD cup and 2\xC2\xBD cups.", "ADD ONE HALF CUP AND TWO AND A HALF CUPS ."}));

// Two decimals are cents and one is a decimal fraction: $5.50 gives FIVE DOLLARS AND FIFTY CENTS,
// $5.5 gives FIVE POINT FIVE DOLLARS. A part that is zero is not spoken, so $0.50 has no dollars
// and $1.00 no cents, and $1.01 is singular in both parts. With a magnitude the decimals stay a
// number and the currency goes last. The literals are split after \xA3 and \xAC because a hex
// escape takes every hex digit that follows; joined, the 3 of 3.50 would be read as part of the
// escape.
INSTANTIATE_TEST_SUITE_P(
    Money, Heard,
    ::testing::Values(HeardCase{"It costs $5.50 today.", "IT COSTS FIVE DOLLARS AND FIFTY CENTS TODAY ."},
                      HeardCase{"It costs $1.01 or $0.50 or $1.00 today.",
                                "IT COSTS ONE DOLLAR AND ONE CENT OR FIFTY CENTS OR ONE DOLLAR TODAY ."},
                      HeardCase{"It costs $1,000.05 today.", "IT COSTS ONE THOUSAND DOLLARS AND FIVE CENTS TODAY ."},
                      HeardCase{"It costs $5.5 today.", "IT COSTS FIVE POINT FIVE DOLLARS TODAY ."},
                      HeardCase{"It costs $1.5M today.", "IT COSTS ONE POINT FIVE MILLION DOLLARS TODAY ."},
                      HeardCase{"It costs $2.5 billion today.", "IT COSTS TWO POINT FIVE BILLION DOLLARS TODAY ."},
                      HeardCase{"It earned $3.2 bn today.", "IT EARNED THREE POINT TWO BILLION DOLLARS TODAY ."},
                      // Magnitudes abbreviated without a currency, apart or
                      // glued; in capitals a state code stays.
                      HeardCase{"Debt of 3.2 bn and 40mn units.", "DEBT OF THREE POINT TWO BILLION AND FORTY MILLION UNITS ."},
                      HeardCase{"It rose 1.5bn, then 2 tn.", "IT ROSE ONE POINT FIVE BILLION , THEN TWO TRILLION ."},
                      HeardCase{"Take Route 9 MN today.", "TAKE ROUTE NINE MN TODAY ."},
                      HeardCase{"Oil is $92/bbl today.", "OIL IS NINETY TWO DOLLARS PER BARREL TODAY ."},
                      HeardCase{"I paid \xC2\xA3" "3.50 today.", "I PAID THREE POUNDS AND FIFTY PENCE TODAY ."},
                      HeardCase{"I paid \xE2\x82\xAC" "15 today.", "I PAID FIFTEEN EUROS TODAY ."},
                      HeardCase{"I paid 5\xC2\xA2 today.", "I PAID FIVE CENTS TODAY ."}));

// 3/4/2020 and 2020-03-04 must give the same words, which fixes the slashed form as month first.
// The order written decides the wording: "March 3" becomes MARCH THIRD, "29 June" THE TWENTY NINTH
// OF JUNE. Years go by pairs in 1905 and 1900, but 2004 and 2010 start with TWO THOUSAND. Zero
// minutes are silent before a meridiem, as in 12:00am, and spoken in 17:00; the zero seconds of
// 7:45:00pm are dropped. In 1:05:30.25 the minutes keep their zero as OH~ and the seconds their
// decimals.
INSTANTIATE_TEST_SUITE_P(
    DatesAndTimes, Heard,
    ::testing::Values(HeardCase{"On March 3, 2020 we met.", "ON MARCH THIRD , TWO THOUSAND TWENTY WE MET ."},
                      HeardCase{"On 3/4/2020 we met.", "ON MARCH FOURTH TWO THOUSAND TWENTY WE MET ."},
                      // A month and a day alone: a date when the day can be
                      // no month, or after a word that announces a date;
                      // fractions, ratings and 24/7 stay.
                      HeardCase{"Pay 12/31 or due 9/11, by 10/3.",
                                "PAY DECEMBER THIRTY FIRST OR DUE SEPTEMBER ELEVENTH , BY OCTOBER THIRD ."},
                      HeardCase{"Since 9/11, use 3/16 or 1/2 and 24/7.",
                                "SINCE NINE ELEVEN , USE THREE SIXTEENTHS OR ONE HALF AND TWENTY FOUR SEVEN ."},
                      HeardCase{"On 2020-03-04 we met.", "ON MARCH FOURTH TWO THOUSAND TWENTY WE MET ."},
                      HeardCase{"On 12/25/2004 we met.", "ON DECEMBER TWENTY FIFTH TWO THOUSAND FOUR WE MET ."},
                      HeardCase{"On 29 June 2007 it rained.",
                                "ON THE TWENTY NINTH OF JUNE TWO THOUSAND SEVEN IT RAINED ."},
                      HeardCase{"In 1905, 2010 and 1900.", "IN NINETEEN OH~ FIVE , TWO THOUSAND TEN AND NINETEEN HUNDRED ."},
                      HeardCase{"In the 1990s.", "IN THE NINETEEN NINETIES ."},
                      HeardCase{"At 9:30 am we left.", "AT NINE THIRTY A.M. WE LEFT ."},
                      HeardCase{"At 17:00 we left.", "AT SEVENTEEN ZERO ZERO WE LEFT ."},
                      HeardCase{"At 12:00am and 7:45:00pm.", "AT TWELVE A.M. AND SEVEN FORTY FIVE P.M. ."},
                      HeardCase{"It took 1:05:30.25 to finish.",
                                "IT TOOK ONE OH~ FIVE THIRTY POINT TWO FIVE TO FINISH ."}));

// The same sign is read by its neighbours. Between two measures the multiplication sign is BY,
// between bare numbers TIMES; "in" is INCHES after a number of feet and a preposition in "5 in the
// box"; 120/80 gets OVER with mmHg behind it. "Retry in 5s" means seconds, but "Count in 2s" a
// plural. A unit joined by a hyphen stays singular, FIVE FOOT POLE, while 12MP is plural before
// its noun. Literals are split before F and 26 because these are hex digits and would otherwise
// extend the escape; the N after \xB3 is not one and needs no split.
INSTANTIATE_TEST_SUITE_P(
    Measures, Heard,
    ::testing::Values(HeardCase{"It is 5 km away.", "IT IS FIVE KILOMETERS AWAY ."},
                      HeardCase{"It was 72\xC2\xB0" "F outside.", "IT WAS SEVENTY TWO DEGREES FAHRENHEIT OUTSIDE ."},
                      HeardCase{"It weighs 5kg now.", "IT WEIGHS FIVE KILOGRAMS NOW ."},
                      HeardCase{"A 5-foot pole.", "A FIVE FOOT POLE ."},
                      HeardCase{"Download 5 MB at 10 Mbit/s now.",
                                "DOWNLOAD FIVE MEGABYTES AT TEN MEGABITS PER SECOND NOW ."},
                      HeardCase{"He is 5'11\" tall.", "HE IS FIVE FEET ELEVEN INCHES TALL ."},
                      HeardCase{"He is 6 ft 2 in tall.", "HE IS SIX FEET TWO INCHES TALL ."},
                      HeardCase{"The room is 12' x 14' now.", "THE ROOM IS TWELVE FEET BY FOURTEEN FEET NOW ."},
                      HeardCase{"It is 30 cm \xC3\x97 20 cm.", "IT IS THIRTY CENTIMETERS BY TWENTY CENTIMETERS ."},
                      HeardCase{"So 6 \xC3\x97 7 is 42.", "SO SIX TIMES SEVEN IS FORTY TWO ."},
                      HeardCase{"He is 6 ft 1 in. tall.", "HE IS SIX FEET ONE INCH TALL ."},
                      HeardCase{"Put 5 in the box.", "PUT FIVE IN THE BOX ."},
                      HeardCase{"He ran it in 9.58s flat.", "HE RAN IT IN NINE POINT FIVE EIGHT SECONDS FLAT ."},
                      // Seconds after a decimal or a word of waiting; decades
                      // and plurals elsewhere stay.
                      HeardCase{"It took 1.0s here.", "IT TOOK ONE POINT ZERO SECONDS HERE ."},
                      HeardCase{"Wait 5s and retry every 10s.", "WAIT FIVE SECONDS AND RETRY EVERY TEN SECONDS ."},
                      HeardCase{"It loads within 3s now.", "IT LOADS WITHIN THREE SECONDS NOW ."},
                      // A glued m is minutes but for a distance or length
                      // after it.
                      HeardCase{"The 100m sprint, a 50m pool, 5m of cable, 3m long.",
                                "THE ONE HUNDRED METER~ SPRINT , A FIFTY METER~ POOL , FIVE METERS~ OF CABLE , THREE METERS~ LONG ."},
                      HeardCase{"It took 5m of it, 5m ago.", "IT TOOK FIVE MINUTES OF IT , FIVE MINUTES AGO ."},
                      HeardCase{"He ran 100m and swam 50m.", "HE RAN ONE HUNDRED METERS~ AND SWAM FIFTY METERS~ ."},
                      HeardCase{"Retry in 5s or sleep for 3s.", "RETRY IN FIVE SECONDS OR SLEEP FOR THREE SECONDS ."},
                      HeardCase{"Count in 2s and 3s, or in 10s.", "COUNT IN TWOS AND THREES , OR IN TENS ."},
                      HeardCase{"Wait 1.0 s or 1.5 kg.", "WAIT ONE POINT ZERO SECONDS OR ONE POINT FIVE KILOGRAMS ."},
                      HeardCase{"In the 1960s and after 1970s too.", "IN THE NINETEEN SIXTIES AND AFTER NINETEEN SEVENTIES TOO ."},
                      HeardCase{"He was in 20s then, in his 30s now.", "HE WAS IN TWENTIES THEN , IN HIS THIRTIES NOW ."},
                      HeardCase{"Roll two 6s now.", "ROLL TWO SIXES NOW ."},
                      HeardCase{"BP 120/80 mmHg today.", "BP ONE TWENTY OVER EIGHTY MILLIMETERS OF MERCURY TODAY ."},
                      HeardCase{"At 40\xC2\xB0" "26\xE2\x80\xB2" "46\xE2\x80\xB3N now.",
                                "AT FORTY DEGREES TWENTY SIX MINUTES FORTY SIX SECONDS NORTH NOW ."},
                      HeardCase{"Winds at 40\xC2\xB0" "NE and 120\xC2\xB0" "SSW now.",
                                "WINDS AT FORTY DEGREES NORTHEAST AND ONE HUNDRED TWENTY DEGREES SOUTH SOUTHWEST NOW ."},
                      HeardCase{"Head 40\xC2\xB0" "NW.", "HEAD FORTY DEGREES NORTHWEST ."},
                      HeardCase{"Room 3x4x5 here.", "ROOM THREE BY FOUR BY FIVE HERE ."},
                      // A power after a unit per which is measured.
                      HeardCase{"Density 1,200/km\xC2\xB2 and 9.8 m/s\xC2\xB2 here.",
                                "DENSITY ONE THOUSAND TWO HUNDRED PER KILOMETER SQUARED AND NINE POINT EIGHT METERS~ PER SECOND SQUARED HERE ."},
                      HeardCase{"A 12MP camera.", "A TWELVE MEGAPIXELS CAMERA ."}));

// Grouping decides between digits and numbers. The groups of 0161 496 0000 are read digit by
// digit, but "2020 1500" is a year and a number, and "007 123" has only its first group spelled.
// In 1-800-555-1212 the 800 is EIGHT HUNDRED and the rest single digits. The dots of an IP address
// are DOT, those of a version POINT. Web and mail addresses stand between two <Insert> tokens;
// inside them com is a word, while co and uk are spelled. The brackets of 401(k) are silent.
INSTANTIATE_TEST_SUITE_P(
    CodesAndAddresses, Heard,
    ::testing::Values(HeardCase{"Call 1-800-555-1212 now.", "CALL ONE EIGHT HUNDRED FIVE FIVE FIVE ONE TWO ONE TWO NOW ."},
                      // British numbers in groups apart: digit by digit; a
                      // number after a year is no telephone number.
                      HeardCase{"Call 020 7946 0958 now.",
                                "CALL ZERO TWO ZERO SEVEN NINE FOUR SIX ZERO NINE FIVE EIGHT NOW ."},
                      HeardCase{"Call 01632 960123.", "CALL ZERO ONE SIX THREE TWO NINE SIX ZERO ONE TWO THREE ."},
                      HeardCase{"Ring 0161 496 0000 today.",
                                "RING ZERO ONE SIX ONE FOUR NINE SIX ZERO ZERO ZERO ZERO TODAY ."},
                      HeardCase{"In 2020 1500 came, 007 123 left.",
                                "IN TWO THOUSAND TWENTY FIFTEEN HUNDRED CAME , ZERO ZERO SEVEN ONE HUNDRED TWENTY THREE LEFT ."},
                      HeardCase{"See 401(k) and 501(c)(3) here.", "SEE FOUR OH~ ONE K AND FIVE OH~ ONE C THREE HERE ."},
                      HeardCase{"The IP is 192.168.1.1 now.",
                                "THE IP IS ONE NINETY TWO DOT ONE SIXTY EIGHT DOT ONE DOT ONE NOW ."},
                      HeardCase{"Version 1.2.3 is out.", "VERSION ONE POINT TWO POINT THREE IS OUT ."},
                      HeardCase{"Visit www.example.com today.", "VISIT <Insert> WWW DOT EXAMPLE DOT COM <Insert> TODAY ."},
                      HeardCase{"Mail info@example.co.uk today.",
                                "MAIL <Insert> INFO AT EXAMPLE DOT C O DOT U K <Insert> TODAY ."},
                      HeardCase{"See www.gov.uk today.", "SEE <Insert> WWW DOT GOV~ DOT U K <Insert> TODAY ."}));

// The word before a Roman numeral picks its form: after a name it is an ordinal with THE, after
// Chapter or World War a cardinal. A written ending makes it an ordinal without a name, as in
// XXIst, but Mth is spelled and not taken for a thousandth. Each symbol name is enclosed by its
// own pair of <Insert> tokens, so a sequence read in pieces shows two of them side by side between
// its names, as after ADULT. HTMLParser is split where the capitals end and a word begins;
// McDonald stays whole.
INSTANTIATE_TEST_SUITE_P(
    NumeralsSymbolsAndSpelling, Heard,
    ::testing::Values(HeardCase{"Henry VIII had six wives.", "HENRY THE EIGHTH HAD SIX WIVES ."},
                      HeardCase{"Read Chapter IV now.", "READ CHAPTER FOUR NOW ."},
                      HeardCase{"World War II ended.", "WORLD WAR TWO ENDED ."},
                      HeardCase{"Louis XIV was king.", "LOUIS THE FOURTEENTH WAS KING ."},
                      HeardCase{"In the XXIst century.", "IN THE TWENTY FIRST CENTURY ."},
                      HeardCase{"It ends in XIVth.", "IT ENDS IN FOURTEENTH ."},
                      HeardCase{"Mrs Smith and the Mth row.", "MRS SMITH AND THE M T H ROW ."},
                      HeardCase{"I \xE2\x9D\xA4\xEF\xB8\x8F you \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD now.",
                                "I <Insert> RED HEART <Insert> YOU <Insert> THUMBS UP WITH MEDIUM SKIN TONE <Insert> NOW ."},
                      // A name made from the code point says no code; CJK is spelled.
                      HeardCase{"See \xE4\xB8\xAD here.", "SEE <Insert> C J K UNIFIED IDEOGRAPH <Insert> HERE ."},
                      // Sequences the table does not name are read piece by piece.
                      HeardCase{"I \xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x92\xBB code.",
                                "I <Insert> ADULT <Insert> <Insert> PERSONAL COMPUTER <Insert> CODE ."},
                      HeardCase{"So \xE2\x9D\xA4\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x94\xA5 now.",
                                "SO <Insert> RED HEART <Insert> <Insert> FIRE <Insert> NOW ."},
                      HeardCase{"Use & and \xE2\x84\xA2 here.", "USE AND AND <Insert> TRADE MARK <Insert> HERE ."},
                      HeardCase{"Use HTMLParser and McDonald here.", "USE H T M L PARSER AND MCDONALD HERE ."}));

// A period after an abbreviation ends the sentence when nothing, a new
// paragraph or a capitalised word follows it; inside a sentence a unit's
// period is part of the unit.
INSTANTIATE_TEST_SUITE_P(
    SentenceEnds, Heard,
    ::testing::Values(HeardCase{"Drive 10 mph.", "DRIVE TEN MILES PER HOUR ."},
                      HeardCase{"It runs at 2.4 GHz. Then it stops.",
                                "IT RUNS AT TWO POINT FOUR GIGAHERTZ . THEN IT STOPS ."},
                      HeardCase{"Use 5 in. of tape.", "USE FIVE INCHES OF TAPE ."},
                      HeardCase{"Rest 5 min.\n\nThen go.", "REST FIVE MINUTES . <Para> THEN GO ."},
                      HeardCase{"R.I.P.", "R I P ."},
                      HeardCase{"We live in the U.S.A.", "WE LIVE IN THE <AlphaNum> ."},
                      HeardCase{"The U.S.A. is big.", "THE <AlphaNum> IS BIG ."},
                      HeardCase{"We met at 5 p.m.", "WE MET AT FIVE P.M. ."},
                      HeardCase{"We met at 5:30 p.m.", "WE MET AT FIVE THIRTY P.M. ."}));

// A proper fraction written with a slash is heard as a fraction; pairs that
// are not one (24/7, 9/11) stay two numbers.
INSTANTIATE_TEST_SUITE_P(
    SlashFractions, Heard,
    ::testing::Values(HeardCase{"Add 1/2 cup.", "ADD ONE HALF CUP ."},
                      HeardCase{"Only 3/10 voted.", "ONLY THREE TENTHS VOTED ."},
                      HeardCase{"Cut 3/4 and 1/4 and 2/3.", "CUT THREE QUARTERS AND ONE QUARTER AND TWO THIRDS ."},
                      HeardCase{"Use a 5/16 drill.", "USE A FIVE SIXTEENTHS DRILL ."},
                      HeardCase{"Mix 2 1/2 cups.", "MIX TWO AND A HALF CUPS ."},
                      HeardCase{"Add 1 3/4 and 3 2/3.", "ADD ONE AND THREE QUARTERS AND THREE AND TWO THIRDS ."},
                      HeardCase{"Open 24/7 since 9/11.", "OPEN TWENTY FOUR SEVEN SINCE NINE ELEVEN ."}));

// Two amounts joined by a dash are heard as a range; a dash before an amount
// of money is its sign.
INSTANTIATE_TEST_SUITE_P(
    Ranges, Heard,
    ::testing::Values(HeardCase{"Prices rose 10-20% today.", "PRICES ROSE TEN TO TWENTY PERCENT TODAY ."},
                      HeardCase{"They cost $5-10 each.", "THEY COST FIVE TO TEN DOLLARS EACH ."},
                      HeardCase{"They cost $5-$10 or $5 - $10.",
                                "THEY COST FIVE DOLLARS TO TEN DOLLARS OR FIVE DOLLARS TO TEN DOLLARS ."},
                      HeardCase{"The 45th-50th floors.", "THE FORTY FIFTH TO FIFTIETH FLOORS ."},
                      HeardCase{"Bags of 5kg-10kg here.", "BAGS OF FIVE KILOGRAMS TO TEN KILOGRAMS HERE ."},
                      HeardCase{"A -$5 balance.", "A MINUS FIVE DOLLARS BALANCE ."},
                      HeardCase{"It rose 10%-20% last year.", "IT ROSE TEN PERCENT TO TWENTY PERCENT LAST YEAR ."},
                      HeardCase{"Keep it at 20-25\xC2\xB0" "C here.",
                                "KEEP IT AT TWENTY TO TWENTY FIVE DEGREES CELSIUS HERE ."},
                      HeardCase{"It costs $1.5-2 million.", "IT COSTS ONE POINT FIVE TO TWO MILLION DOLLARS ."},
                      HeardCase{"Raise $1.5-2.5M now.", "RAISE ONE POINT FIVE TO TWO POINT FIVE MILLION DOLLARS NOW ."},
                      HeardCase{"Pay $1.5-2 each.", "PAY ONE POINT FIVE TO TWO DOLLARS EACH ."},
                      HeardCase{"Pay $1.50-2.50 each.",
                                "PAY ONE DOLLAR AND FIFTY CENTS TO TWO DOLLARS AND FIFTY CENTS EACH ."},
                      HeardCase{"A $1.5-$2 fee.", "A ONE POINT FIVE DOLLARS TO TWO DOLLARS FEE ."}));

// Both spellings lead to the full month and an ordinal day. The period of "Sept." goes with the
// abbreviation and is not heard, since the day follows it; the comma before the year remains a
// token of its own, which is why it appears in the second case only.
INSTANTIATE_TEST_SUITE_P(
    MonthAbbreviations, Heard,
    ::testing::Values(HeardCase{"On Sept. 11 we met.", "ON SEPTEMBER ELEVENTH WE MET ."},
                      HeardCase{"On Sept 11, 2001 we met.", "ON SEPTEMBER ELEVENTH , TWO THOUSAND ONE WE MET ."}));

// An hour with a meridiem is a clock time whether or not minutes are written.
INSTANTIATE_TEST_SUITE_P(
    ClockHours, Heard,
    ::testing::Values(HeardCase{"At 9 am.", "AT NINE A.M. ."},
                      HeardCase{"Meet at 5pm or 11 P.M. today.", "MEET AT FIVE P.M. OR ELEVEN P.M. TODAY ."},
                      HeardCase{"Open 9am to 12 pm daily.", "OPEN NINE A.M. TO TWELVE P.M. DAILY ."},
                      HeardCase{"We were 13 am I right.", "WE WERE THIRTEEN AM I RIGHT ."}));

// One text and one word in it, for words whose spelling is right either way and whose sound alone
// shows whether the context was understood, such as ST. for a saint or a street.
struct ReadingCase {
  const char* fText;
  // Compared with the delivered token, so it is written in capitals and in its expanded form:
  // MINUTES where the text has "min.", OH~ for the zero of 1905.
  const char* fWord;
  const char* fReading;  // the first reading of the word
};

// gtest prints a parameter with this when a test fails; without it, it would dump the raw bytes of
// the struct. It has to be in the same namespace as ReadingCase to be found. The expected reading
// is left out, as the failed comparison prints it.
std::ostream& operator<<(std::ostream& out, ReadingCase const& c) { return out << c.fText << " / " << c.fWord; }

// Needs a fixture apart from Heard because gtest binds one parameter type to each, and the case
// here has three fields.
class ReadingOf : public ReadingQuality, public ::testing::WithParamInterface<ReadingCase> {};

// Words whose reading depends on what the number reader made of them: the
// unit, not the adjective "minute"; the letter O for a zero; the article in
// "and a half"; the plural ending after a voiceless sound.
TEST_P(ReadingOf, WordInContext) {
  // Kept in a variable, as word below points to a token that the run holds.
  SLTestRun run = Run(GetParam().fText);
  SLToken* word = run.Find(GetParam().fWord);
  // A miss usually means that the text was read as other words, so the message shows everything
  // that was spoken.
  ASSERT_NE(word, nullptr) << run.Spoken();
  // Guards the front() below, which is undefined on an empty vector.
  ASSERT_FALSE(word->fHomograph.empty()) << GetParam().fWord;
  // Only the first homograph counts, so a wrong choice among known readings fails even when the
  // right one is still in the list behind it.
  EXPECT_EQ(SLTestPhonemeNames(word->fHomograph.front()->fPhonemes), GetParam().fReading);
}

// The plural ending follows the sound before it: MINUTES and MEGABYTES end in "t s", SECONDS in "d
// z". The ordinal of "2nd" and the unit of "30 sec." differ in just that final z. A is the weak
// article, AX, in "two and a half", and not the name of the letter, which would be EY. The zero of
// 1905 sounds like the letter O, a plain OW.
INSTANTIATE_TEST_SUITE_P(
    NumberWords, ReadingOf,
    ::testing::Values(ReadingCase{"It took 5 min.", "MINUTES", "Word m Stress1 IH n AX t s"},
                      ReadingCase{"It took 30 sec.", "SECONDS", "Word s Stress1 EH k AX n d z"},
                      ReadingCase{"She came 2nd.", "SECOND", "Word s Stress1 EH k AX n d"},
                      ReadingCase{"In 1905.", "OH~", "Word Stress1 OW"},
                      ReadingCase{"Add 2\xC2\xBD cups.", "A", "Word AX"},
                      ReadingCase{"It is 5 MB.", "MEGABYTES", "Word m Stress1 EH g AX b Stress2 AY t s"},
                      ReadingCase{"At 9:30 am.", "A.M.", "Word Stress2 EY Stress1 EH m"}));

// An abbreviation of a title and a street word: the title before a name, the
// street after one; with no name on either side, the title.
INSTANTIATE_TEST_SUITE_P(
    StreetWords, ReadingOf,
    ::testing::Values(ReadingCase{"123 Main St.", "ST.", "Word s t r Stress1 IY t"},
                      ReadingCase{"We met on Main St. today.", "ST.", "Word s t r Stress1 IY t"},
                      ReadingCase{"She lives on 5th St. now.", "ST.", "Word s t r Stress1 IY t"},
                      ReadingCase{"St. Louis is big.", "ST.", "Word s Stress1 EY n t"},
                      ReadingCase{"She lives on Elm Dr.", "DR.", "Word d r Stress1 AY v"},
                      ReadingCase{"I saw the Dr. today.", "DR.", "Word d Stress1 AA k t AX r"},
                      ReadingCase{"Ask the Dr. about it.", "DR.", "Word d Stress1 AA k t AX r"}));

// Each word read out of a number covers the characters it stands for, so that
// a synthesizer can show what is being said.
struct RangeCase {
  // The rows below count characters in this text from zero, so any change to it moves the expected
  // locations.
  const char* fText;
  // Must be a word that Find() can meet as a whole token; for "the 21st" that is FIRST, as TWENTY
  // is delivered separately.
  const char* fWord;
  // Start of the source characters that the word stands for, not its place in the spoken words. It
  // is a long, like the token field it is compared with.
  long fLocation;
  // May be 0 for a word with no characters of its own, such as CENTS in $5.50; such a token marks
  // a place between characters.
  long fLength;
};

// Does for RangeCase what the operator above does for ReadingCase. The two numbers are not
// printed, since a failed comparison shows the expected and the actual value.
std::ostream& operator<<(std::ostream& out, RangeCase const& c) { return out << c.fText << " / " << c.fWord; }

// Shares the suite's Run with the other two fixtures and differs from them only in the type of its
// parameter.
class RangeOf : public ReadingQuality, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeOf, WordCoversItsCharacters) {
  SLTestRun run = Run(GetParam().fText);
  SLToken* word = run.Find(GetParam().fWord);
  // Leaves the test before word is dereferenced when the text gave no such word.
  ASSERT_NE(word, nullptr) << run.Spoken();
  // Both checks are EXPECT, so a wrong start does not hide the length, and one failure shows the
  // whole range.
  EXPECT_EQ(word->fLocation, GetParam().fLocation);
  EXPECT_EQ(word->fLength, GetParam().fLength);
}

// In "the 21st" the 2 is at 4 and belongs to TWENTY, so FIRST starts at 5 and takes 1, s and t. In
// "in 1980s" the digits 19 at 3 and 4 are NINETEEN, which leaves 80s, three characters from 5, for
// EIGHTIES. THOUSAND in "a 1,234" has only the comma at 3 to point to. DECEMBER covers the two
// digits of the month, although the word is much longer. CENTS lies at 5, just past the last digit
// of $5.50, and has length 0.
INSTANTIATE_TEST_SUITE_P(
    NumberWords, RangeOf,
    ::testing::Values(RangeCase{"the 21st", "FIRST", 5, 3},      // the digit and its suffix
                      RangeCase{"in 1980s", "EIGHTIES", 5, 3},   // the digits and the plural s
                      RangeCase{"at 9:30am", "A.M.", 7, 2},
                      RangeCase{"on 12/25/2004", "DECEMBER", 3, 2},
                      RangeCase{"it is 5 km", "KILOMETERS", 8, 2},
                      RangeCase{"Henry VIII", "EIGHTH", 6, 4},   // the whole numeral
                      RangeCase{"a 1,234", "THOUSAND", 3, 1},  // the scale word covers the comma
                      RangeCase{"$5.50", "CENTS", 5, 0},  // after the digits it is read from
                      RangeCase{"2\xC2\xBD", "AND", 1, 0},  // between the number and the fraction
                      RangeCase{"at 9 am", "A.M.", 5, 2}));

}  // namespace
