#include "SLIPAWriter.h"

#include <vector>

#include "SLIPATableEng.h"
#include "SLPhonEng.h"
#include "SLToken.h"

namespace {

typedef SLPhonEng P;
typedef SLIPATableEng Table;

// One written sound of a word: a phoneme, or schwa and r as one r-coloured
// vowel.
struct Segment {
  const char* fText;
  unsigned char fFirst;  // its first and last phoneme
  unsigned char fLast;
  bool fNucleus;          // it carries a syllable
  unsigned char fStress;  // the stress of its syllable, or 0
  bool fBreakBefore;      // a syllable boundary precedes it
  bool fBreakWritten;     // and the phonemes wrote it (Syll)
};

bool IsStress(unsigned char c) { return c == P::kStress1 || c == P::kStress2 || c == P::kEmphStress; }

bool IsNucleus(unsigned char c) { return c < P::kCount && (P::sFlags[c] & P::kSyllabic) != 0; }

// A phoneme written as a sound of its own.
bool IsWrittenSound(unsigned char c) { return c < P::kCount && *Table::sSymbol[c] && !IsStress(c) && c != P::kSyll; }

// Whether a vowel comes next after position i, stress marks aside.
bool VowelFollows(const unsigned char* codes, unsigned long i, unsigned long end) {
  while (i < end && IsStress(codes[i])) ++i;
  return i < end && IsNucleus(codes[i]);
}

// The sounds of one word, codes [from, end), which holds no Word code.
std::vector<Segment> Segments(const unsigned char* codes, unsigned long from, unsigned long end) {
  std::vector<Segment> out;
  unsigned char stress = 0;
  bool boundary = false, written = false;
  for (unsigned long i = from; i < end; ++i) {
    const unsigned char c = codes[i];
    if (IsStress(c)) {
      stress = c;
      continue;
    }
    if (c == P::kSyll || c == P::kComp) {
      boundary = true;
      written |= c == P::kSyll;
      continue;
    }
    if (!IsWrittenSound(c)) continue;
    Segment s = {Table::sSymbol[c], c, c, IsNucleus(c), 0, boundary, written};
    const bool rhotic = c == P::kAX && i + 1 < end && codes[i + 1] == P::kr;
    if (rhotic && (stress || !VowelFollows(codes, i + 2, end))) {
      s.fText = stress ? Table::sStressedRhoticSchwa : Table::sRhoticSchwa;
      s.fLast = P::kr;
      ++i;
    }
    if (s.fNucleus) {
      s.fStress = stress;
      stress = 0;
    }
    out.push_back(s);
    boundary = written = false;
  }
  return out;
}

// Whether the consonants [from, to) may begin a syllable.
bool IsOnset(const std::vector<Segment>& s, size_t from, size_t to) {
  const size_t n = to - from;
  if (n == 0) return true;
  if (n == 1) return s[from].fFirst != P::kNG;
  if (n > Table::kOnsetLength) return false;
  for (const unsigned char* row : Table::sOnsets) {
    bool same = true;
    for (size_t i = 0; i < Table::kOnsetLength && same; ++i)
      same = i < n ? row[i] == s[from + i].fFirst : row[i] == kSLIPAEmpty;
    if (same) return true;
  }
  return false;
}

// Where the syllable of the nucleus v begins, given that the one before it
// ends no earlier than lo: at the word's start or a written boundary if
// there is one, else at the longest cluster before v that may begin a
// syllable.
size_t SyllableStart(const std::vector<Segment>& s, size_t lo, size_t v, bool first) {
  for (size_t k = v + 1; k-- > lo;) {
    if (s[k].fBreakBefore) {
      lo = k;
      break;
    }
  }
  if (first || s[lo].fBreakBefore) return lo;
  for (size_t j = lo; j < v; ++j)
    if (IsOnset(s, j, v)) return j;
  return v;
}

bool KeptApart(unsigned char a, unsigned char b) {
  for (const unsigned char* pair : Table::sKeptApart)
    if (pair[0] == a && pair[1] == b) return true;
  return false;
}

const char* StressMark(unsigned char stress) {
  return stress == P::kStress2 ? Table::sSecondaryStress : Table::sPrimaryStress;
}

void WriteWord(const std::vector<Segment>& s, std::string& out) {
  std::vector<unsigned char> markBefore(s.size(), 0);
  bool first = true;
  size_t lo = 0;
  for (size_t v = 0; v < s.size(); ++v) {
    if (!s[v].fNucleus) continue;
    if (s[v].fStress) markBefore[SyllableStart(s, lo, v, first)] = s[v].fStress;
    first = false;
    lo = v + 1;
  }
  for (size_t k = 0; k < s.size(); ++k) {
    if (markBefore[k]) out += StressMark(markBefore[k]);
    else if (k > 0 && (s[k].fBreakWritten || KeptApart(s[k - 1].fLast, s[k].fFirst))) out += Table::sSyllableBreak;
    out += s[k].fText;
  }
}

}  // namespace

std::string SLIPAWriter::Write(const unsigned char* codes, unsigned long count) {
  std::string out;
  if (!codes) return out;
  for (unsigned long from = 0; from < count;) {
    unsigned long end = from;
    while (end < count && codes[end] != P::kWord) ++end;
    const std::vector<Segment> word = Segments(codes, from, end);
    if (!word.empty()) {
      if (!out.empty()) out += Table::sWordBreak;
      WriteWord(word, out);
    }
    from = end + 1;
  }
  return out;
}

std::string SLIPAWriter::Write(const SLHomograph& reading) {
  return Write(reading.fPhonemes.data(), reading.fPhonemes.size());
}
