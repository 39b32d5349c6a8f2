"""Word tag names of the English inventory (general tags 64-153, English
tags 1024-1059). Tags t and t ^ 1 exclude each other."""

GENERAL = (
    "Name", "!Name", "CitFunc", "!CitFunc", "Abbrev", "!Abbrev", "AllCaps",
    "MixedCaps", "AltPron", "RegularPron", "UnderArticulated",
    "FullyArticulated", "Spelling", "!Spelling", "RomanNumeral", "Barbarian",
    "Dynastic", "Plebeian", "RomanContext", "BarbarianContext", "Possessive",
    "!Possessive", "CommonCountable", "!CommonCountable", "ConferenceContext",
    "!ConferenceContext", "Emphatic", "!Emphatic", "NameInTitle",
    "!NameInTitle",
)
LANGUAGES = (
    "English", "Spanish", "Portuguese", "French", "German", "Italian",
    "Russian", "Hindi", "Hebrew", "Yiddish", "Arabic", "Japanese", "Cherokee",
)
ENGLISH = (
    "Street", "Saint", "Drive", "Doctor", "Fort", "Feet", "Reflexive",
    "!Reflexive", "TheIY", "!TheIY", "TheIX", "!TheIX", "Titular", "!Titular",
    "Nobility", "!Nobility", "ForceNounUnits", "!ForceNounUnits", "Numeric",
    "!Numeric", "ForceAltNum", "!ForceAltNum", "SpokenAsPart", "SpokenAsPoint",
    "Indefinite", "!Indefinite", "ForceSingleLetter", "!ForceSingleLetter",
    "NoteModifier", "!NoteModifier", "UsedZD", "UsedST", "StreetAddress",
    "!StreetAddress", "NumericRange", "!NumericRange",
)

CODES = {}
for _i, _n in enumerate(GENERAL):
    CODES[_n] = 64 + _i
for _i, _n in enumerate(LANGUAGES):
    CODES["Lang_" + _n] = 128 + 2 * _i
    CODES["!Lang_" + _n] = 129 + 2 * _i
for _i, _n in enumerate(ENGLISH):
    CODES[_n] = 1024 + _i


def is_tag(name):
    return name in CODES


def code(name):
    return CODES[name]
