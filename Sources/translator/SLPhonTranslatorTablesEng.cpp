// The English rule tables. A row reads: source text (UTF-8), target
// phonemes, weight (1.0 unless given). The index gives, for each first
// byte b, the first row of b's rules; the rows of b end where those of b + 1
// begin. The static_asserts below check the indexes against the rows.
#include "SLPhonTranslatorTablesEng.h"

#include <cstddef>

#include "SLPhonEng.h"

namespace {

typedef SLPhonEng P;
typedef SLPhonTranslator::Rule Rule;

struct Targets {
  unsigned char fCode[SLPhonTranslator::kMaxTarget];
};

constexpr unsigned char kE = SLPhonTranslator::kEmpty;
constexpr Targets T() { return {{kE, kE, kE, kE}}; }
constexpr Targets T(unsigned char a) { return {{a, kE, kE, kE}}; }
constexpr Targets T(unsigned char a, unsigned char b) { return {{a, b, kE, kE}}; }

template <size_t N>
constexpr Rule R(const char (&source)[N], Targets targets, float weight = 1.0f) {
  static_assert(N - 1 >= 1 && N - 1 <= SLPhonTranslator::kMaxSource, "a source has one to four bytes");
  Rule rule = {{kE, kE, kE, kE}, {targets.fCode[0], targets.fCode[1], targets.fCode[2], targets.fCode[3]}, weight, 0};
  for (size_t i = 0; i + 1 < N; ++i) rule.fSource[i] = (unsigned char)source[i];
  return rule;
}

}  // namespace

// IPA. Aspiration, syllabic marks and centralisation are read; stray
// diacritics and length marks have no rules and drop out.
// clang-format off
constexpr Rule sSLIPAMapEngRules[kSLIPAMapEngRuleCount] = {
    R("(h)w", T(P::kw)),
    R("(ə)", T()),
    R(".", T(P::kSyll)),
    R("aɪ", T(P::kAY)),
    R("aʊ", T(P::kAW)),
    R("a", T(P::kAE), 0.9f),
    R("b", T(P::kb)),
    R("dʒ", T(P::kJH)),
    R("d", T(P::kd)),
    R("eɪ", T(P::kEY)),
    R("f", T(P::kf)),
    R("g", T(P::kg)),
    R("hw", T(P::kw)),
    R("h", T(P::kh)),
    R("i", T(P::kIY)),
    R("j", T(P::ky)),
    R("kʰ", T(P::kk)),
    R("k", T(P::kk)),
    R("l\u0329", T(P::kIX, P::kl)),
    R("l", T(P::kl)),
    R("m\u0329", T(P::kIX, P::km)),
    R("m", T(P::km)),
    R("n\u0329", T(P::kIX, P::kn)),
    R("n", T(P::kn)),
    R("oʊ", T(P::kOW)),
    R("pʰ", T(P::kp)),
    R("p", T(P::kp)),
    R("r", T(P::kr)),
    R("s", T(P::ks)),
    R("tʃ", T(P::kCH)),
    R("tʰ", T(P::kt)),
    R("t", T(P::kt)),
    R("u", T(P::kUW)),
    R("v", T(P::kv)),
    R("w", T(P::kw)),
    R("x", T(P::kk, P::kh), 0.9f),
    R("y", T(P::ky)),
    R("z", T(P::kz)),
    R("æ", T(P::kAE)),
    R("ð", T(P::kDH)),
    R("ŋ", T(P::kNG)),
    R("ɑ", T(P::kAA)),
    R("ɒ", T(P::kAA)),
    R("ɒ", T(P::kAO), 0.9f),
    R("ɔə", T(P::kAO)),
    R("ɔɪ", T(P::kOY)),
    R("ɔ", T(P::kAO)),
    R("ə", T(P::kAX)),
    R("ɚ", T(P::kAX, P::kr)),
    R("ɛə", T(P::kEH)),
    R("ɛ", T(P::kEH)),
    R("ɜ", T(P::kAH)),
    R("ɦ", T(P::kh)),
    R("ɨ", T(P::kIX)),
    R("ɪə", T(P::kIH)),
    R("ɪ\u0308", T(P::kIX)),
    R("ɪ", T(P::kIH)),
    R("ɫ", T(P::kl)),
    R("ɵ", T(P::kAX)),
    R("ɹ\u0329", T(P::kAX, P::kr)),
    R("ɹ", T(P::kr)),
    R("ɾ", T(P::kr)),
    R("ʃ", T(P::kSH)),
    R("ʊə", T(P::kUH)),
    R("ʊ\u0308", T(P::kAX)),
    R("ʊ", T(P::kUH)),
    R("ʌ", T(P::kAH)),
    R("ʍ", T(P::kw), 0.9f),
    R("ʒ", T(P::kZH)),
    R("ʤ", T(P::kJH)),
    R("ʧ", T(P::kCH)),
    R("ˈ", T(P::kStress1)),
    R("ˌ", T(P::kStress2)),
    R("θ", T(P::kTH)),
};
// clang-format on

// clang-format off
constexpr short sSLIPAMapEngIndex[kSLPhonTranslatorEngByteCount + 1] = {
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  // 00-0F
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  // 10-1F
     0,  0,  0,  0,  0,  0,  0,  0,  0,  2,  2,  2,  2,  2,  2,  3,  // 20-2F
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 30-3F
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 40-4F
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 50-5F
     3,  3,  6,  7,  7,  9, 10, 11, 12, 14, 15, 16, 18, 20, 22, 24,  // 60-6F
    25, 27, 27, 28, 29, 32, 33, 34, 35, 36, 37, 38, 38, 38, 38, 38,  // 70-7F
    38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38,  // 80-8F
    38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38,  // 90-9F
    38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38,  // A0-AF
    38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38,  // B0-BF
    38, 38, 38, 38, 40, 40, 41, 41, 41, 41, 62, 71, 73, 73, 73, 74,  // C0-CF
};
// clang-format on

// The dictionary respelling notation: capitals for the digraph consonants,
// macrons and breves for the vowels.
// clang-format off
constexpr Rule sSLOxAmMapEngRules[kSLOxAmMapEngRuleCount] = {
    R("(h)w", T(P::kw)),
    R("CH", T(P::kCH)),
    R("KH", T(P::kk, P::kh)),
    R("NG", T(P::kNG)),
    R("SH", T(P::kSH)),
    R("TH", T(P::kTH)),
    R("T\u035FH", T(P::kDH)),
    R("ZH", T(P::kZH)),
    R("a", T(P::kAE)),
    R("b", T(P::kb)),
    R("ch", T(P::kCH)),
    R("d", T(P::kd)),
    R("e(ə", T(P::kEH)),
    R("e", T(P::kEH)),
    R("f", T(P::kf)),
    R("g", T(P::kg)),
    R("h", T(P::kh)),
    R("i(ə", T(P::kIH)),
    R("i", T(P::kIH)),
    R("j", T(P::kJH)),
    R("k", T(P::kk)),
    R("l", T(P::kl)),
    R("m", T(P::km)),
    R("ng", T(P::kNG)),
    R("n", T(P::kn)),
    R("oi", T(P::kOY)),
    R("ou", T(P::kAW)),
    R("oō", T(P::kUW)),
    R("oŏ", T(P::kUH)),
    R("o\u035Do", T(P::kUH)),
    R("p", T(P::kp)),
    R("r", T(P::kr)),
    R("sh", T(P::kSH)),
    R("s", T(P::ks)),
    R("t", T(P::kt)),
    R("v", T(P::kv)),
    R("w", T(P::kw)),
    R("y", T(P::ky)),
    R("zh", T(P::kZH)),
    R("z", T(P::kz)),
    R("ä", T(P::kAA)),
    R("ð", T(P::kDH)),
    R("ô", T(P::kAO)),
    R("ā", T(P::kEY)),
    R("ē", T(P::kIY)),
    R("ī", T(P::kAY)),
    R("ō", T(P::kOW)),
    R("ər", T(P::kAX, P::kr)),
    R("ə", T(P::kAX)),
    R("ˈ", T(P::kStress1)),
    R("ˌ", T(P::kStress2)),
    R("θ", T(P::kTH)),
};
// clang-format on

// clang-format off
constexpr short sSLOxAmMapEngIndex[kSLPhonTranslatorEngByteCount + 1] = {
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  // 00-0F
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  // 10-1F
     0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  1,  1,  // 20-2F
     1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 30-3F
     1,  1,  1,  1,  2,  2,  2,  2,  2,  2,  2,  2,  3,  3,  3,  4,  // 40-4F
     4,  4,  4,  4,  5,  7,  7,  7,  7,  7,  7,  8,  8,  8,  8,  8,  // 50-5F
     8,  8,  9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22, 23, 25,  // 60-6F
    30, 31, 31, 32, 34, 35, 35, 36, 37, 37, 38, 40, 40, 40, 40, 40,  // 70-7F
    40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40,  // 80-8F
    40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40,  // 90-9F
    40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40,  // A0-AF
    40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40,  // B0-BF
    40, 40, 40, 40, 43, 46, 47, 47, 47, 47, 49, 49, 51, 51, 51, 52,  // C0-CF
};
// clang-format on

namespace {

// Whether the index matches the rows: every row of byte b starts with b,
// rows come in the order of their first byte, and the last entry counts
// them all.
template <size_t NRules>
constexpr bool IndexMatches(const Rule (&rules)[NRules], const short (&index)[kSLPhonTranslatorEngByteCount + 1]) {
  if (index[0] != 0 || (size_t)index[kSLPhonTranslatorEngByteCount] != NRules) return false;
  for (size_t b = 0; b < kSLPhonTranslatorEngByteCount; ++b) {
    if (index[b + 1] < index[b]) return false;
    for (short r = index[b]; r < index[b + 1]; ++r)
      if (rules[r].fSource[0] != b) return false;
  }
  return true;
}

static_assert(IndexMatches(sSLIPAMapEngRules, sSLIPAMapEngIndex), "the IPA index matches its rows");
static_assert(IndexMatches(sSLOxAmMapEngRules, sSLOxAmMapEngIndex), "the respelling index matches its rows");

}  // namespace
