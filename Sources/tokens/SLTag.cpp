/*
 * Turns a tag code into its printable name by taking the first code of its range off and indexing
 * a table. The general and the English tags have a table each, and the English lookup passes lower
 * codes on to the general one, so it can be asked about either kind. The names must stay in the
 * order of the enums.
 */
#include "SLTag.h"

// Code 64 + index; 94-127 are unused and named "".
const char* const SLTag::sName[90] = {
    "Name", "!Name", "CitFunc", "!CitFunc", "Abbrev", "!Abbrev", "AllCaps",
    "MixedCaps", "AltPron", "RegularPron", "UnderArticulated", "FullyArticulated",
    "Spelling", "!Spelling", "RomanNumeral", "Barbarian", "Dynastic", "Plebeian",
    "RomanContext", "BarbarianContext", "Possessive", "!Possessive",
    "CommonCountable", "!CommonCountable", "ConferenceContext",
    "!ConferenceContext", "Emphatic", "!Emphatic", "NameInTitle", "!NameInTitle",
    // 94-127
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    // 128-153
    "Lang_English", "!Lang_English", "Lang_Spanish", "!Lang_Spanish",
    "Lang_Portuguese", "!Lang_Portuguese", "Lang_French", "!Lang_French",
    "Lang_German", "!Lang_German", "Lang_Italian", "!Lang_Italian",
    "Lang_Russian", "!Lang_Russian", "Lang_Hindi", "!Lang_Hindi",
    "Lang_Hebrew", "!Lang_Hebrew", "Lang_Yiddish", "!Lang_Yiddish",
    "Lang_Arabic", "!Lang_Arabic", "Lang_Japanese", "!Lang_Japanese",
    "Lang_Cherokee", "!Lang_Cherokee",
};

// Code 153 gives index 89, the last of the 90 names. The result is never null, so it can be
// printed unchecked.
const char* SLTag::Name(unsigned short tag) {
  return tag >= kFirst && tag <= kLast ? sName[tag - kFirst] : "";
}

// Code 1024 + index.
const char* const SLTagEng::sName[36] = {
    "Street", "Saint", "Drive", "Doctor", "Fort", "Feet", "Reflexive",
    "!Reflexive", "TheIY", "!TheIY", "TheIX", "!TheIX", "Titular", "!Titular",
    "Nobility", "!Nobility", "ForceNounUnits", "!ForceNounUnits", "Numeric",
    "!Numeric", "ForceAltNum", "!ForceAltNum", "SpokenAsPart", "SpokenAsPoint",
    "Indefinite", "!Indefinite", "ForceSingleLetter", "!ForceSingleLetter",
    "NoteModifier", "!NoteModifier", "UsedZD", "UsedST", "StreetAddress",
    "!StreetAddress", "NumericRange", "!NumericRange",
};

// Lower codes must leave first, because tag - kFirst would be negative for them. Codes 154 to 1023
// also go that way and come back as "".
const char* SLTagEng::Name(unsigned short tag) {
  if (tag < kFirst) return SLTag::Name(tag);
  return tag <= kLast ? sName[tag - kFirst] : "";
}
