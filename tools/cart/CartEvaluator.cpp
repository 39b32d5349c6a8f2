/*
 * Runs a lookup over words and adds up how its phonemes differ from the targets made from the
 * words' labels. Evaluate compares each answer twice: whole, for an exact match, and with word and
 * stress marks removed by Plain, for the edit distance. Stress is judged apart, by which vowel
 * carries it, so it can count as right when phonemes are wrong.
 */
#include "CartEvaluator.h"

#include <algorithm>

#include "CartLabels.h"
#include "SLPhonEng.h"

namespace cart {

namespace {

// The phonemes without Word and stress marks.
std::vector<unsigned char> Plain(const std::vector<unsigned char>& p) {
  std::vector<unsigned char> out;
  for (unsigned char c : p)
    if (c != SLPhonEng::kWord && c != SLPhonEng::kStress1 && c != SLPhonEng::kStress2)
      out.push_back(c);
  return out;
}

long EditDistance(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  std::vector<long> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    // One row is enough: diag keeps the value up and to the left, which the previous turn has
    // overwritten.
    long diag = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      long up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] != b[j - 1])});
      diag = up;
    }
  }
  return row[b.size()];
}

bool IsVowel(unsigned char p) {
  return p < SLPhonEng::kCount && (SLPhonEng::sFlags[p] & SLPhonEng::kSyllabic);
}

// Index among the vowels of the vowel after the only Stress1; -1 when there
// is not exactly one.
int StressedVowel(const std::vector<unsigned char>& p) {
  int marks = 0, vowels = 0, at = -1;
  // The mark may stand before consonants, so it waits for the next vowel; a mark with no vowel
  // after it leaves -1.
  bool pending = false;
  for (unsigned char c : p) {
    if (c == SLPhonEng::kStress1) { ++marks; pending = true; continue; }
    if (IsVowel(c)) {
      if (pending) at = vowels;
      pending = false;
      ++vowels;
    }
  }
  return marks == 1 ? at : -1;
}

}  // namespace

std::string PhonemeText(const std::vector<unsigned char>& phonemes) {
  std::string out;
  for (unsigned char c : phonemes) {
    if (c == SLPhonEng::kWord) continue;
    if (!out.empty()) out += ' ';
    out += c == SLPhonEng::kStress1 ? "1" : c < SLPhonEng::kCount ? SLPhonEng::sName[c] : "?";
  }
  return out;
}

Score Evaluate(const std::vector<const Word*>& words, const LookupFunction& lookup,
               std::ostream* errors, std::vector<char>* right) {
  Score s;
  std::vector<unsigned char> got;
  for (const Word* w : words) {
    ++s.words;
    const std::vector<unsigned char> target = TargetPhonemes(w->labels);
    const std::vector<unsigned char> plainTarget = Plain(target);
    s.phonemeReference += plainTarget.size();
    got.clear();
    if (!lookup(w->spelling, &got)) {
      ++s.failed;
      // A failed lookup costs as much as an empty answer, and right still gets its entry, so it
      // stays in step with words.
      s.phonemeErrors += plainTarget.size();
      if (right) right->push_back(0);
      continue;
    }
    const std::vector<unsigned char> plainGot = Plain(got);
    long d = EditDistance(plainTarget, plainGot);
    s.phonemeErrors += d;
    if (d == 0) ++s.exactNoStress;
    if (right) right->push_back(d == 0);
    if (got == target) ++s.exact;
    int ts = StressedVowel(target);
    // Without ts >= 0, two readings that both lack a single Stress1 would agree at -1.
    if (ts >= 0 && ts == StressedVowel(got)) ++s.stressRight;
    if (errors && d != 0)
      *errors << w->spelling << "\t" << PhonemeText(target) << "\t" << PhonemeText(got) << "\n";
  }
  return s;
}

}  // namespace cart
