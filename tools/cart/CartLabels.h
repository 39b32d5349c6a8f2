// The label alphabet of the letter-to-sound trees (SLCartDictEng::sPhon)
// and the rewriting of dictionary pronunciations into label strings.
#pragma once

#include <string>
#include <vector>

namespace cart {

// Labels 0-15 are unstressed vowels, 16-31 the same vowels carrying the
// primary stress, 32-55 consonants and 56 the null label (no phoneme).
enum : int {
  kLabelCount = 57,
  kStressedLow = 16,
  kStressedHigh = 31,
  kNullLabel = 56,
  kLabelAX = 6,
  kLabelIX = 2,
  kLabelIH = 1,
  kLabelStressedAH = 21,
};

bool IsStressedLabel(int label);
// The label with its stress removed; stressed AH has no unstressed form and
// stays as it is, so that alignment keeps AH apart from AX.
int Unstressed(int label);
// Printable name: the phoneme's name, "1" appended when stressed, "_" for
// the null label.
std::string LabelName(int label);

// Rewrites a pronunciation written with phoneme names ("r Stress1 EH k AX r
// d") into labels. Only the first primary stress keeps the stressed range;
// secondary stress is dropped (AH then becomes AX, which has an unstressed
// label); a word without a primary stress gets it where the lookup would put
// it. ER, YU, EL and EN are split into AX r, y UW, AX l and AX n. Adjacent
// equal labels collapse, as the lookup's cleanup does. False for a phoneme
// the labels cannot express.
bool RewritePronunciation(const std::string& phonemes, std::vector<int>* labels);

// The phonemes a lookup should give for a label string: Word, then each
// label's phoneme, Stress1 before stressed ones.
std::vector<unsigned char> TargetPhonemes(const std::vector<int>& labels);

// What the lookup makes of a label string (after its cleanup): as
// TargetPhonemes, but a string without a stressed label gets Stress1 where
// the lookup puts it, before its first vowel of the highest quality (full
// over reduced), a reduced one turning full (AX into AH, IX into IH).
std::vector<unsigned char> LookupPhonemes(const std::vector<int>& labels);

// The plain label of a stressed one (stressed AH, which has no plain label,
// gives AX); any other label is returned as it is.
int PlainLabel(int label);

// True, with *at the index of the stressed label, when the stress needs no
// label: the lookup gives the same phonemes with that label plain. Stressed
// AH is never left implicit (its plain form would be the schwa AX).
bool StressIsImplicit(const std::vector<int>& labels, size_t* at);

}  // namespace cart
