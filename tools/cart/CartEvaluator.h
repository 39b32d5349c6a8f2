// Scores a lookup against the rewritten targets of held-out words.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "CartLexicon.h"

namespace cart {

// Gives the phonemes (starting with Word) of a word; false when it fails.
using LookupFunction = std::function<bool(const std::string&, std::vector<unsigned char>*)>;

struct Score {
  long words = 0;
  long failed = 0;             // lookups that answered false
  long exact = 0;              // phonemes and stress marks right
  long exactNoStress = 0;      // phonemes right, stress marks ignored
  long stressRight = 0;        // one Stress1, on the target's stressed vowel
  long phonemeErrors = 0;      // edit distance, stress marks excluded
  long phonemeReference = 0;   // target phonemes, stress marks excluded

  Score& operator+=(const Score& o) {
    words += o.words;
    failed += o.failed;
    exact += o.exact;
    exactNoStress += o.exactNoStress;
    stressRight += o.stressRight;
    phonemeErrors += o.phonemeErrors;
    phonemeReference += o.phonemeReference;
    return *this;
  }

  double WordAccuracy() const { return words ? double(exact) / words : 0; }
  double WordAccuracyNoStress() const { return words ? double(exactNoStress) / words : 0; }
  double PhonemeAccuracy() const {
    return phonemeReference ? 1.0 - double(phonemeErrors) / phonemeReference : 0;
  }
  double StressAccuracy() const { return words ? double(stressRight) / words : 0; }
};

// Scores every word; when errors is given, writes "word  target  got" for
// each word whose phonemes are wrong; when right is given, appends one entry
// per word, 1 where its phonemes are right (stress ignored).
Score Evaluate(const std::vector<const Word*>& words, const LookupFunction& lookup,
               std::ostream* errors = nullptr, std::vector<char>* right = nullptr);

std::string PhonemeText(const std::vector<unsigned char>& phonemes);

}  // namespace cart
