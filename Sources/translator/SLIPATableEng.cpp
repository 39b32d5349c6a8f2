// The English IPA table (see SLIPATableEng.h). Sounds are written as a broad
// American transcription: r as ɹ, the reduced vowel of roses as ɨ, the
// diphthongs eɪ aɪ ɔɪ aʊ oʊ, the affricates tʃ dʒ, and g as the plain
// letter g (the IPA letter ɡ is read as a variant).
#include "SLIPATableEng.h"

typedef SLPhonEng P;

// clang-format off
const char* const SLIPATableEng::sSymbol[SLPhonEng::kCount] = {
    "",    // SIL
    "ˈ",   // Stress1: before the syllable
    "",    // Word: a blank between words
    "i",   // IY
    "ɪ",   // IH
    "ɛ",   // EH
    "æ",   // AE
    "ɑ",   // AA
    "ʌ",   // AH
    "ɔ",   // AO
    "ʊ",   // UH
    "ə",   // AX
    "ɚ",   // ER: lossy, reads back as AX r (the same two engine phones)
    "eɪ",  // EY
    "aɪ",  // AY
    "ɔɪ",  // OY
    "aʊ",  // AW
    "oʊ",  // OW
    "u",   // UW
    "ju",  // YU: lossy, reads back as y UW (the same engine phones)
    "iɹ",  // IR: lossy, reads back as IY r (the same engine phones)
    "ɛɹ",  // XR: lossy, reads back as EH r (the same engine phones)
    "ɑɹ",  // AR: lossy, reads back as AA r (the same engine phones)
    "ɔɹ",  // OR: lossy, reads back as AO r (the same engine phones)
    "ʊɹ",  // UR: lossy, reads back as UH r (the same engine phones)
    "ɨ",   // IX
    "ɹ",   // RX: lossy, reads back as r
    "ɫ",   // LX (dark l): lossy, reads back as l
    "əl",  // EL: lossy, reads back as AX l (the same engine phones)
    "n\u0329",   // EN: lossy, reads back as IX n (the same engine phones)
    "w",   // w
    "j",   // y
    "ɹ",   // r
    "l",   // l
    "h",   // h
    "m",   // m
    "n",   // n
    "ŋ",   // NG
    "f",   // f
    "v",   // v
    "θ",   // TH
    "ð",   // DH
    "s",   // s
    "z",   // z
    "ʃ",   // SH
    "ʒ",   // ZH
    "p",   // p
    "b",   // b
    "t",   // t
    "d",   // d
    "k",   // k
    "g",   // g
    "tʃ",  // CH
    "dʒ",  // JH
    "t",   // TX: lossy, reads back as t
    "t",   // DX (flap): lossy, reads back as t; broad transcription writes the t
    "ʔ",   // QX (glottal stop): lossy, the rule table has no glottal stop
    "ð",   // DD: lossy, reads back as DH (the same engine phone)
    "ˌ",   // Stress2: before the syllable
    "ˈ",   // EmphStress: lossy, reads back as Stress1
    ".",   // Syll
    "",    // Comp: a syllable boundary, not written
    "",    // pRise
    "",    // pFall
    "",    // dInc
    "",    // dDec
    "",    // Prep
    "",    // Verb
    "",    // Comma
    "",    // Colon
    "",    // Period
    "",    // Quest
    "",    // Exclam
    "",    // Para
    "",    // EmphWord
    "",    // FuncWord
};
// clang-format on

const char* const SLIPATableEng::sRhoticSchwa = "ɚ";
const char* const SLIPATableEng::sStressedRhoticSchwa = "ɝ";
const char* const SLIPATableEng::sPrimaryStress = "ˈ";
const char* const SLIPATableEng::sSecondaryStress = "ˌ";
const char* const SLIPATableEng::sSyllableBreak = ".";
const char* const SLIPATableEng::sWordBreak = " ";

// clang-format off
const unsigned char SLIPATableEng::sOnsets[kOnsetCount][kOnsetLength] = {
    {P::kp, P::kl, kSLIPAEmpty},  {P::kp, P::kr, kSLIPAEmpty},  {P::kp, P::ky, kSLIPAEmpty},
    {P::kb, P::kl, kSLIPAEmpty},  {P::kb, P::kr, kSLIPAEmpty},  {P::kb, P::ky, kSLIPAEmpty},
    {P::kt, P::kr, kSLIPAEmpty},  {P::kt, P::kw, kSLIPAEmpty},  {P::kd, P::kr, kSLIPAEmpty},
    {P::kd, P::kw, kSLIPAEmpty},  {P::kk, P::kl, kSLIPAEmpty},  {P::kk, P::kr, kSLIPAEmpty},
    {P::kk, P::kw, kSLIPAEmpty},  {P::kk, P::ky, kSLIPAEmpty},  {P::kg, P::kl, kSLIPAEmpty},
    {P::kg, P::kr, kSLIPAEmpty},  {P::kg, P::kw, kSLIPAEmpty},  {P::kg, P::ky, kSLIPAEmpty},
    {P::kf, P::kl, kSLIPAEmpty},  {P::kf, P::kr, kSLIPAEmpty},  {P::kf, P::ky, kSLIPAEmpty},
    {P::kv, P::ky, kSLIPAEmpty},  {P::kTH, P::kr, kSLIPAEmpty}, {P::kTH, P::kw, kSLIPAEmpty},
    {P::kSH, P::kr, kSLIPAEmpty}, {P::ks, P::kp, kSLIPAEmpty},  {P::ks, P::kt, kSLIPAEmpty},
    {P::ks, P::kk, kSLIPAEmpty},  {P::ks, P::km, kSLIPAEmpty},  {P::ks, P::kn, kSLIPAEmpty},
    {P::ks, P::kl, kSLIPAEmpty},  {P::ks, P::kw, kSLIPAEmpty},  {P::ks, P::kf, kSLIPAEmpty},
    {P::km, P::ky, kSLIPAEmpty},  {P::kh, P::ky, kSLIPAEmpty},  {P::ks, P::kp, P::kl},
    {P::ks, P::kp, P::kr},        {P::ks, P::kp, P::ky},        {P::ks, P::kt, P::kr},
    {P::ks, P::kk, P::kr},        {P::ks, P::kk, P::kw},        {P::ks, P::kk, P::ky},
    {P::ks, P::kk, P::kl},
};
// clang-format on

// clang-format off
const unsigned char SLIPATableEng::sKeptApart[kKeptApartCount][2] = {
    {P::kt, P::kSH},   // tʃ would read CH
    {P::kd, P::kZH},   // dʒ would read JH
    {P::kh, P::kw},    // hw would read w
    {P::kAO, P::kAX},  // ɔə would read AO
    {P::kAO, P::kIH},  // ɔɪ would read OY
    {P::kEH, P::kAX},  // ɛə would read EH
    {P::kIH, P::kAX},  // ɪə would read IH
    {P::kUH, P::kAX},  // ʊə would read UH
};
// clang-format on

// clang-format off
const SLIPATableEng::Variant SLIPATableEng::sVariants[kVariantCount] = {
    {"\u0261", "g"},  // the IPA letter ɡ
    {"\u025D", "ɚ"},  // ɝ, stressed r-coloured schwa: under stress the reading is the same
    {"\u02DE", "ɹ"},  // the rhotic hook after a vowel (ə˞, ɑ˞)
    {"\u0361", ""},   // tie bar above (t͡ʃ): the pair is the affricate the table knows
    {"\u035C", ""},   // tie bar below (d͜ʒ)
    {"'", "ˈ"},        // an apostrophe typed for the stress mark
};
// clang-format on
