// The English rule table. Rows are tried in this order; the first rule that
// finds the word ends the search. The short form (for stem finding) keeps the
// rows marked in its column.
#include "SLMorphRulesEng.h"
#include "SLTag.h"

namespace {

using P = SLPhonEng;
using POS = SLPOSEng;

// Usual stem mask of the suffix rows and result mask of every prefix row but A-. A row names a
// narrower result where the affix itself settles the class: NESS takes a stem of an open class and
// gives a noun, whatever the stem was.
constexpr unsigned int kOpenPOS = SLMorphRulesEng::kOpenClasses;
// Mostly a stem mask: 'S, S, ES and the prefixes other than A- use it to set no narrower limit on
// the stem. IN' is the one row that has it as its result as well.
constexpr unsigned int kAllPOS = SLMorphRulesEng::kAllClasses;
// The class masks are bit sets, so a row joins them with |. ING gives kNounPOS | kVingPOS |
// kAdjPOS because one spelling can serve as noun, verb form or adjective. In the -tion rules a
// reading passes when it shares at least one bit with the stem mask; it need not have them all.
constexpr unsigned int kNounPOS = POS::kNounMask;
// As a stem mask this sets ABLE apart from its neighbours: ABLE asks for a verb (READ + ABLE),
// while LESS and FUL accept a noun or a verb (HOPE + LESS). In the -tion table it is the stem mask
// of rows 1 to 14 and 16.
constexpr unsigned int kVerbPOS = POS::kVerbMask;
// A- is the row with this mask on both sides: it takes an -ing form and gives one back, as in
// A-GOING. ING, -ING and IZING list it among their results.
constexpr unsigned int kVingPOS = POS::kVingMask;
// Stem mask of BILITY and ILY, which build on an adjective (HAPPY, HAPPILY). As a result it stands
// alone for endings such as LESS and EST, and is joined with kVerbPOS for ED, 'D, IED and IZED,
// since a word like WANTED can be either.
constexpr unsigned int kAdjPOS = POS::kAdjMask;
// Used only as a result, by BLY, CALLY, LY and ILY. No row asks for an adverb stem by this mask
// alone.
constexpr unsigned int kAdvPOS = POS::kAdvMask;

// In these sets the number in front is the count of the tags listed after it. It is written by
// hand, so a tag added to or taken from a list needs the number changed too.
const SLWordTagSet kNoTags = {0, {}};
// For the two endings of class kSLMorphClassSaur, US and ID. Both ask for a noun stem, but US
// gives a noun and ID an adjective, so they share the tags and differ in the result mask.
const SLWordTagSet kNameTag = {1, {SLTag::kName}};
// For the apostrophe rows 'S and S'. S and ES need one tag more and have their own set below; with
// a single shared set, a tag meant for the endings without an apostrophe would reach these two as
// well.
const SLWordTagSet kNameAbbrev = {2, {SLTag::kName, SLTag::kAbbrev}};
// For S and ES. IES stands close to them in the table but has kNoTags, so a change here does not
// reach it.
const SLWordTagSet kNameAbbrevCountable = {3, {SLTag::kName, SLTag::kAbbrev, SLTag::kCommonCountable}};

// Marks a row that stays in the short form. No prefix, British or -tion row has it. For UNLOCKED
// the short form can still try ED, but UN is left to the full form.
constexpr bool kShort = true;
// The choice is made row by row and not by family of endings: ED, IZER and IZING stay in the short
// form, while IED, IZE and IZED do not. A new variant of an ending therefore needs its own
// decision in this column.
constexpr bool kFull = false;
// Found on prefix rows only. One row then covers both spellings, REENTER and RE-ENTER, because the
// hyphen is taken off together with the prefix.
constexpr bool kHyphen = true;
// A- and CO- have this because the hyphen is already in their affix: CO-OWNER begins with CO- and
// COOWNER does not. PER has it with no hyphen in the affix. Suffix rows all carry it, and a hyphen
// before a suffix gets a row of its own, as -ING does.
constexpr bool kNoHyphen = false;

// For rows where one fixed sequence of sounds would not do. S sounds different in CATS, DOGS and
// HORSES, and ED in WALKED, CALLED and WANTED, so those rows leave the column empty and name a
// class of their own. British rows leave it empty because they trade one spelling for another and
// add no sound.
constexpr SLPhonemes kNoPhonemes = SLMakePhonemes();

// A row of a British ending: no phonemes, open classes, no tags, full form.
SLMorphRowEng Brit(const char* british, const char* american) {
  // Only the two spellings differ between these rows, so the other columns are fixed here.
  // Brit("TRE", "TER") pairs CENTRE with CENTER: TRE becomes the affix and TER goes into the last
  // column, which is nullptr in the rows written out in full. The arguments must keep this order,
  // British first; swapped, the row would look for the American ending.
  return {british, kSLMorphClassBrit, kNoPhonemes, kOpenPOS, kOpenPOS, kNoTags, kFull, kNoHyphen, american};
}

}  // namespace

// Keeps the phoneme column short. Both tables use it, so the #undef has to stay below the -tion
// table. In the rule table a prefix's sounds end with kSyll, and a suffix that adds a syllable
// boundary begins with it; IED, BLY, AL and A have none. A stress mark stands directly before its
// vowel, as in kStress1, kIY for RE.
#define PH SLMakePhonemes

// Several rows can fit one word, so moving a row can change which stem is found. HAPPINESS ends in
// S, INESS and NESS, and they are tried in that order. Length does not decide: LINESS stands
// before NESS, but ING before IZING and LY before ILY. British rows come last, so a word is
// respelled only after the other rules have failed. Row 59 stands for the whole -tion group; its
// affix is null and its masks are 0, so code that reads affixes must allow for that. Brit is an
// ordinary function, so the table may be filled at start-up, and the tag sets it copies must be
// defined above it.
const SLMorphRowEng SLMorphRulesEng::sRules[] = {
  // affix      class                    phonemes                                         result             stem         tags                  form    hyphen     American
  {"'S",     kSLMorphClassS,          kNoPhonemes,                                           kNounPOS,             kAllPOS,        kNameAbbrev,          kShort, kNoHyphen, nullptr},  // 1
  {"S'",     kSLMorphClassApostrophe, kNoPhonemes,                                           kOpenPOS,             kOpenPOS,       kNameAbbrev,          kShort, kNoHyphen, nullptr},  // 2
  {"S",      kSLMorphClassS,          kNoPhonemes,                                           kOpenPOS,             kAllPOS,        kNameAbbrevCountable, kShort, kNoHyphen, nullptr},  // 3
  {"IN'",    kSLMorphClassElvis,      kNoPhonemes,                                           kAllPOS,              kAllPOS,        kNoTags,              kShort, kNoHyphen, nullptr},  // 4
  {"X",      kSLMorphClassPrefix,     PH(P::kStress1, P::kEH, P::kk, P::ks, P::kSyll), kOpenPOS,             kAllPOS,        kNoTags,              kFull,  kHyphen,   nullptr},  // 5
  {"UN",     kSLMorphClassPrefix,     PH(P::kStress1, P::kAH, P::kn, P::kSyll),        kOpenPOS,             kAllPOS,        kNoTags,              kFull,  kHyphen,   nullptr},  // 6
  {"RE",     kSLMorphClassPrefix,     PH(P::kr, P::kStress1, P::kIY, P::kSyll),        kOpenPOS,             kAllPOS,        kNoTags,              kFull,  kHyphen,   nullptr},  // 7
  {"NON",    kSLMorphClassPrefix,     PH(P::kn, P::kStress1, P::kAA, P::kn, P::kSyll), kOpenPOS,             kAllPOS,        kNoTags,              kFull,  kHyphen,   nullptr},  // 8
  {"A-",     kSLMorphClassPrefix,     PH(P::kAX, P::kSyll),                            kVingPOS,             kVingPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 9
  {"CO-",    kSLMorphClassPrefix,     PH(P::kk, P::kStress1, P::kOW, P::kSyll),        kOpenPOS,             kAllPOS,        kNoTags,              kFull,  kNoHyphen, nullptr},  // 10
  {"DIS",    kSLMorphClassPrefix,     PH(P::kd, P::kStress1, P::kIH, P::ks, P::kSyll), kOpenPOS,             kAllPOS,        kNoTags,              kFull,  kHyphen,   nullptr},  // 11
  {"SADO",   kSLMorphClassPrefix,     PH(P::ks, P::kStress1, P::kEY, P::kd, P::kOW, P::kSyll), kOpenPOS,     kAllPOS,        kNoTags,              kFull,  kHyphen,   nullptr},  // 12
  {"ENDO",   kSLMorphClassPrefix,     PH(P::kStress1, P::kEH, P::kn, P::kd, P::kOW, P::kSyll), kOpenPOS,     kAllPOS,        kNoTags,              kFull,  kHyphen,   nullptr},  // 13
  {"EQUI",   kSLMorphClassPrefix,     PH(P::kStress1, P::kIY, P::kk, P::kw, P::kIY, P::kSyll), kOpenPOS,     kAllPOS,        kNoTags,              kFull,  kHyphen,   nullptr},  // 14
  {"EPI",    kSLMorphClassPrefix,     PH(P::kStress1, P::kEH, P::kp, P::kIX, P::kSyll), kOpenPOS,            kAllPOS,        kNoTags,              kFull,  kHyphen,   nullptr},  // 15
  {"HYPO",   kSLMorphClassPrefix,     PH(P::kh, P::kStress1, P::kAY, P::kp, P::kOW, P::kSyll), kOpenPOS,     kAllPOS,        kNoTags,              kFull,  kHyphen,   nullptr},  // 16
  {"INTRA",  kSLMorphClassPrefix,     PH(P::kStress1, P::kIH, P::kn, P::kt, P::kr, P::kAX, P::kSyll), kOpenPOS, kAllPOS,     kNoTags,              kFull,  kHyphen,   nullptr},  // 17
  {"MESO",   kSLMorphClassPrefix,     PH(P::km, P::kStress1, P::kEH, P::kz, P::kIX, P::kSyll), kOpenPOS,     kAllPOS,        kNoTags,              kFull,  kHyphen,   nullptr},  // 18
  {"PARA",   kSLMorphClassPrefix,     PH(P::kp, P::kStress1, P::kAE, P::kr, P::kAX, P::kSyll), kOpenPOS,     kAllPOS,        kNoTags,              kFull,  kHyphen,   nullptr},  // 19
  {"PER",    kSLMorphClassPrefix,     PH(P::kp, P::kAX, P::kr, P::kSyll),              kOpenPOS,             kAllPOS,        kNoTags,              kFull,  kNoHyphen, nullptr},  // 20
  {"DE",     kSLMorphClassPrefix,     PH(P::kd, P::kStress1, P::kIY, P::kSyll),        kOpenPOS,             kAllPOS,        kNoTags,              kFull,  kHyphen,   nullptr},  // 21
  {"ES",     kSLMorphClassES,         kNoPhonemes,                                           kOpenPOS,             kAllPOS,        kNameAbbrevCountable, kShort, kNoHyphen, nullptr},  // 22
  {"IES",    kSLMorphClassIES,        kNoPhonemes,                                           kNounPOS,             kNounPOS,       kNoTags,              kShort, kNoHyphen, nullptr},  // 23
  {"INESS",  kSLMorphClassY,          PH(P::kSyll, P::kn, P::kIX, P::ks),              kNounPOS,             kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 24
  {"LINESS", kSLMorphClassPlain,      PH(P::kSyll, P::kl, P::kIY, P::kn, P::kIX, P::ks), kNounPOS,           kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 25
  {"NESS",   kSLMorphClassPlain,      PH(P::kSyll, P::kn, P::kIX, P::ks),              kNounPOS,             kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 26
  {"LESS",   kSLMorphClassPlain,      PH(P::kSyll, P::kl, P::kIX, P::ks),              kAdjPOS,              kNounPOS | kVerbPOS, kNoTags,            kFull,  kNoHyphen, nullptr},  // 27
  {"FUL",    kSLMorphClassPlain,      PH(P::kSyll, P::kf, P::kAX, P::kl),              kAdjPOS,              kNounPOS | kVerbPOS, kNoTags,            kFull,  kNoHyphen, nullptr},  // 28
  {"ING",    kSLMorphClassE,          PH(P::kSyll, P::kIX, P::kNG),                    kNounPOS | kVingPOS | kAdjPOS, kOpenPOS,    kNoTags,              kShort, kNoHyphen, nullptr},  // 29
  {"-ING",   kSLMorphClassPlain,      PH(P::kSyll, P::kIX, P::kNG),                    kNounPOS | kVingPOS | kAdjPOS, kOpenPOS,    kNoTags,              kShort, kNoHyphen, nullptr},  // 30
  {"IZING",  kSLMorphClassE,          PH(P::kSyll, P::kAY, P::kz, P::kIH, P::kNG),     kNounPOS | kVingPOS | kAdjPOS, kOpenPOS,    kNoTags,              kShort, kNoHyphen, nullptr},  // 31
  {"ER",     kSLMorphClassE,          PH(P::kSyll, P::kAX, P::kr),                     kNounPOS,             kOpenPOS,       kNoTags,              kShort, kNoHyphen, nullptr},  // 32
  {"IZER",   kSLMorphClassE,          PH(P::kSyll, P::kAY, P::kz, P::kAX, P::kr),      kNounPOS,             kOpenPOS,       kNoTags,              kShort, kNoHyphen, nullptr},  // 33
  {"ED",     kSLMorphClassED,         kNoPhonemes,                                           kVerbPOS | kAdjPOS,      kOpenPOS,       kNoTags,              kShort, kNoHyphen, nullptr},  // 34
  {"'D",     kSLMorphClassED,         kNoPhonemes,                                           kVerbPOS | kAdjPOS,      kOpenPOS,       kNoTags,              kShort, kNoHyphen, nullptr},  // 35
  {"IEST",   kSLMorphClassY,          PH(P::kSyll, P::kIX, P::ks, P::kt),              kAdjPOS,              kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 36
  {"LIEST",  kSLMorphClassPlain,      PH(P::kSyll, P::kl, P::kIY, P::kIX, P::ks, P::kt), kAdjPOS,            kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 37
  {"EST",    kSLMorphClassPlain,      PH(P::kSyll, P::kIX, P::ks, P::kt),              kAdjPOS,              kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 38
  {"IED",    kSLMorphClassY,          PH(P::kd),                                       kVerbPOS | kAdjPOS,      kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 39
  {"IER",    kSLMorphClassIER,        PH(P::kSyll, P::kAX, P::kr),                     kOpenPOS,             kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 40
  {"IMENT",  kSLMorphClassY,          PH(P::kSyll, P::km, P::kAX, P::kn, P::kt),       kNounPOS,             kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 41
  {"MENT",   kSLMorphClassPlain,      PH(P::kSyll, P::km, P::kAX, P::kn, P::kt),       kNounPOS,             kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 42
  {"BLY",    kSLMorphClassBLY,        PH(P::kIY),                                      kAdvPOS,              kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 43
  {"CALLY",  kSLMorphClassCALLY,      PH(P::kSyll, P::kl, P::kIY),                     kAdvPOS,              kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 44
  {"LY",     kSLMorphClassPlain,      PH(P::kSyll, P::kl, P::kIY),                     kAdvPOS,              kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 45
  {"OR",     kSLMorphClassOR,         PH(P::kSyll, P::kAX, P::kr),                     kNounPOS,             kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 46
  {"IZE",    kSLMorphClassE,          PH(P::kSyll, P::kAY, P::kz),                     kVerbPOS,             kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 47
  {"IZED",   kSLMorphClassE,          PH(P::kSyll, P::kAY, P::kz, P::kd),              kVerbPOS | kAdjPOS,      kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 48
  {"BILITY", kSLMorphClassBILITY,     PH(P::kSyll, P::kb, P::kStress1, P::kIH, P::kl, P::kIX, P::kt, P::kIY), kNounPOS, kAdjPOS, kNoTags,        kFull,  kNoHyphen, nullptr},  // 49
  {"US",     kSLMorphClassSaur,       PH(P::kSyll, P::kIX, P::ks),                     kNounPOS,             kNounPOS,       kNameTag,                kShort, kNoHyphen, nullptr},  // 50
  {"ID",     kSLMorphClassSaur,       PH(P::kSyll, P::kIH, P::kd),                     kAdjPOS,              kNounPOS,       kNameTag,                kShort, kNoHyphen, nullptr},  // 51
  {"AL",     kSLMorphClassPlain,      PH(P::kAX, P::kl),                               kAdjPOS,              kOpenPOS,       kNoTags,              kShort, kNoHyphen, nullptr},  // 52
  {"A",      kSLMorphClassUM,         PH(P::kAX),                                      kNounPOS,             kNounPOS,       kNoTags,              kShort, kNoHyphen, nullptr},  // 53
  {"ISM",    kSLMorphClassE,          PH(P::kSyll, P::kIX, P::kz, P::kAX, P::km),      kNounPOS,             kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 54
  {"ABLE",   kSLMorphClassE,          PH(P::kSyll, P::kAX, P::kb, P::kAX, P::kl),      kAdjPOS,              kVerbPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 55
  {"ISH",    kSLMorphClassISH,        PH(P::kSyll, P::kIX, P::kSH),                    kAdjPOS,              kOpenPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 56
  {"ILY",    kSLMorphClassILY,        PH(P::kSyll, P::kl, P::kIY),                     kAdvPOS,              kAdjPOS,        kNoTags,              kFull,  kNoHyphen, nullptr},  // 57
  {"ITOUS",  kSLMorphClassITOUS,      kNoPhonemes,                                           kAdjPOS,              kNounPOS,       kNoTags,              kFull,  kNoHyphen, nullptr},  // 58
  {nullptr,  kSLMorphClassTionSet,    kNoPhonemes,                                           0,                 0,           kNoTags,              kFull,  kNoHyphen, nullptr},  // 59
  Brit("GRAMME", "GRAM"),   // 60
  Brit("IL", "ILL"),        // 61
  Brit("ELLED", "ELED"),    // 62
  Brit("ELLER", "ELER"),    // 63
  Brit("ELLING", "ELING"),  // 64
  Brit("BRE", "BER"),       // 65
  Brit("CHRE", "CHER"),     // 66
  Brit("DRE", "DER"),       // 67
  Brit("FRE", "FER"),       // 68
  Brit("GRE", "GER"),       // 69
  Brit("PRE", "PER"),       // 70
  Brit("TRE", "TER"),       // 71
  Brit("VRE", "VER"),       // 72
  Brit("YSE", "YZE"),       // 73
  Brit("ISE", "IZE"),       // 74
  Brit("CE", "SE"),         // 75
  Brit("OUR", "OR"),        // 76
  Brit("EXION", "ECTION"),  // 77
  Brit("EMENT", "MENT"),    // 78
  Brit("OGUE", "OG"),       // 79
};

// Taken from the array, so a new row is counted without an edit here; the row numbers in the
// trailing comments, and the mention of row 59 below, do need one. The null affix in row 59 is no
// end mark: the British rows follow it, and a loop has to run to this count, 79 for the rows
// above.
const size_t SLMorphRulesEng::sRuleCount = sizeof(sRules) / sizeof(sRules[0]);

// The -tion group (row 59). Every rule's result is Noun; the stem ending is
// how the stem is written and sounds without the suffix.
const SLTionRowEng SLMorphRulesEng::sTionRules[] = {
  // suffix      suffix phonemes                                                      stem ending  stem-ending phonemes                  stem                    British
  {"ISITION",  PH(P::kIX, P::kz, P::kStress1, P::kIH, P::kSH, P::kIX, P::kn),        "IRE",  PH(P::kAY, P::kAX, P::kr),                 kVerbPOS,                 false},  // 1
  {"UMPTION",  PH(P::kStress1, P::kAH, P::km, P::kp, P::kSH, P::kIX, P::kn),         "UME",  PH(P::kUW, P::km),                         kVerbPOS,                 false},  // 2
  {"IZATION",  PH(P::kIX, P::kz, P::kStress1, P::kEY, P::kSH, P::kIX, P::kn),        "IZE",  PH(P::kAY, P::kz),                         kVerbPOS,                 false},  // 3
  {"FACTION",  PH(P::kf, P::kStress1, P::kAE, P::kk, P::kSH, P::kIX, P::kn),         "FY",   PH(P::kf, P::kAY),                         kVerbPOS,                 false},  // 4
  {"ICATION",  PH(P::kIX, P::kk, P::kStress1, P::kEY, P::kSH, P::kIX, P::kn),        "Y",    PH(P::kAY),                                kVerbPOS,                 false},  // 5
  {"POSITION", PH(P::kp, P::kAX, P::kz, P::kStress1, P::kIH, P::kSH, P::kIX, P::kn), "POSE", PH(P::kp, P::kStress1, P::kOW, P::kz),     kVerbPOS,                 false},  // 6
  {"AMATION",  PH(P::kAX, P::km, P::kStress1, P::kEY, P::kSH, P::kIX, P::kn),        "AIM",  PH(P::kEY, P::km),                         kVerbPOS,                 false},  // 7
  {"IPTION",   PH(P::kStress1, P::kIH, P::kp, P::kSH, P::kIX, P::kn),                "IBE",  PH(P::kAY, P::kb),                         kVerbPOS,                 false},  // 8
  {"ATION",    PH(P::kStress1, P::kEY, P::kSH, P::kIX, P::kn),                       "ATE",  PH(P::kEY, P::kt),                         kVerbPOS,                 false},  // 9
  {"ETION",    PH(P::kStress1, P::kIY, P::kSH, P::kIX, P::kn),                       "ETE",  PH(P::kIY, P::kt),                         kVerbPOS,                 false},  // 10
  {"ITION",    PH(P::kStress1, P::kIH, P::kSH, P::kIX, P::kn),                       "ITE",  PH(P::kAY, P::kt),                         kVerbPOS,                 false},  // 11
  {"OTION",    PH(P::kStress1, P::kOW, P::kSH, P::kIX, P::kn),                       "OTE",  PH(P::kOW, P::kt),                         kVerbPOS,                 false},  // 12
  {"UTION",    PH(P::kStress1, P::kUW, P::kSH, P::kIX, P::kn),                       "UTE",  PH(P::kUW, P::kt),                         kVerbPOS,                 false},  // 13
  {"TION",     PH(P::kSH, P::kIX, P::kn),                                            "T",    PH(P::kt),                                 kVerbPOS,                 false},  // 14
  {"IZATION",  PH(P::kIX, P::kz, P::kStress1, P::kEY, P::kSH, P::kIX, P::kn),        "",     PH(),                                      kNounPOS | kVerbPOS | kAdjPOS,  false},  // 15
  {"ATION",    PH(P::kStress1, P::kEY, P::kSH, P::kIX, P::kn),                       "",     PH(),                                      kVerbPOS,                 false},  // 16
  {"ISATION",  PH(),                                                                 "IZATION", PH(),                                   kOpenPOS,                 true},   // 17
};

// Rows become rules in table order, so specific endings have to stay above general ones. TAXATION
// fits ATION in row 9, TION in row 14 and ATION again in row 16, which gives the stems TAXATE,
// TAXAT and TAX in turn. IZATION also stands twice: row 3 puts IZE back, and row 15 tries the bare
// stem and accepts nouns and adjectives too. With row 15 first, REALIZATION would be tried as REAL
// before REALIZE. Row 17 is British and holds a replacement spelling where the others hold a stem
// ending.
const size_t SLMorphRulesEng::sTionRuleCount = sizeof(sTionRules) / sizeof(sTionRules[0]);

#undef PH
