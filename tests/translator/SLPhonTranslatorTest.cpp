// The phoneme translator: the English tables as listed, Map over IPA and
// respelling input (compared with a plain step-by-step search on many short
// inputs), both Match forms, tables of other shapes, and hostile input.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SLPhonTranslator.h"
#include "SLPhonTranslatorTablesEng.h"
#include "SLTestTokens.h"

namespace {

typedef SLPhonTranslator::Rule Rule;

std::unique_ptr<SLPhonTranslator> IPA() {
  return std::unique_ptr<SLPhonTranslator>(
      SLPhonTranslator::Create(sSLIPAMapEngRules, kSLPhonTranslatorEngByteCount, sSLIPAMapEngIndex));
}

std::unique_ptr<SLPhonTranslator> Respelling() {
  return std::unique_ptr<SLPhonTranslator>(
      SLPhonTranslator::Create(sSLOxAmMapEngRules, kSLPhonTranslatorEngByteCount, sSLOxAmMapEngIndex));
}

// Map with the capacity the post-lexer gives: twice the input length.
std::vector<unsigned char> MapCodes(SLPhonTranslator* t, const std::string& in) {
  std::vector<unsigned char> out(2 * in.size() + 1);
  const unsigned long n = t->Map(in.size(), in.data(), 2 * in.size(), out.data());
  EXPECT_LE(n, 2 * in.size()) << in;
  out.resize(n);
  return out;
}

std::string MapNames(SLPhonTranslator* t, const std::string& in) { return SLTestPhonemeNames(MapCodes(t, in)); }

// The search exactly as it is described step by step: all hypotheses move
// one step per iteration, and a hypothesis replaces one at the same place
// only with a strictly greater score.
std::vector<unsigned char> StepByStepMap(const Rule* rules, const short* index, const std::string& in) {
  struct Hypothesis {
    size_t fRemaining;
    std::vector<unsigned char> fOutput;
    float fScore;
  };
  std::vector<Hypothesis> current = {{in.size(), {}, 1.0f}};
  for (;;) {
    std::vector<Hypothesis> next;
    bool progress = false;
    auto add = [&](const Hypothesis& h) {
      if (h.fRemaining) progress = true;
      for (Hypothesis& x : next) {
        if (x.fRemaining != h.fRemaining) continue;
        if (h.fScore > x.fScore) x = h;
        return;
      }
      next.push_back(h);
    };
    for (const Hypothesis& h : current) {
      if (h.fRemaining == 0) {
        add(h);
        continue;
      }
      const size_t at = in.size() - h.fRemaining;
      const unsigned char b = (unsigned char)in[at];
      for (short r = b < kSLPhonTranslatorEngByteCount ? index[b] : 0;
           b < kSLPhonTranslatorEngByteCount && r < index[b + 1]; ++r) {
        size_t n = 0;
        while (n < 4 && rules[r].fSource[n] != 255) ++n;
        if (n > h.fRemaining || in.compare(at, n, (const char*)rules[r].fSource, n) != 0) continue;
        Hypothesis s = {h.fRemaining - n, h.fOutput, rules[r].fWeight * 0.999f * h.fScore};
        for (size_t i = 0; i < 4 && rules[r].fTarget[i] != 255; ++i) s.fOutput.push_back(rules[r].fTarget[i]);
        if (s.fScore > 0) add(s);
      }
      add({h.fRemaining - 1, h.fOutput, h.fScore * 0.5f});
    }
    current.swap(next);
    if (!progress) break;
  }
  return current.empty() ? std::vector<unsigned char>() : current.front().fOutput;
}

TEST(SLPhonTranslator, TablesHoldTheListedRulesInOrder) {
  EXPECT_EQ(sizeof(Rule), 16u);
  EXPECT_EQ(sSLIPAMapEngIndex[kSLPhonTranslatorEngByteCount], 74);
  EXPECT_EQ(sSLOxAmMapEngIndex[kSLPhonTranslatorEngByteCount], 52);
  struct Row {
    const Rule* fTable;
    int fRow;
    const char* fSource;
    const char* fTarget;
    float fWeight;
  } rows[] = {
      {sSLIPAMapEngRules, 0, "(h)w", "w", 1.0f},
      {sSLIPAMapEngRules, 1, "(\xC9\x99)", "", 1.0f},
      {sSLIPAMapEngRules, 5, "a", "AE", 0.9f},
      {sSLIPAMapEngRules, 18, "l\xCC\xA9", "IX l", 1.0f},
      {sSLIPAMapEngRules, 35, "x", "k h", 0.9f},
      {sSLIPAMapEngRules, 43, "\xC9\x92", "AO", 0.9f},
      {sSLIPAMapEngRules, 73, "\xCE\xB8", "TH", 1.0f},
      {sSLOxAmMapEngRules, 6, "T\xCD\x9FH", "DH", 1.0f},
      {sSLOxAmMapEngRules, 29, "o\xCD\x9Do", "UH", 1.0f},
      {sSLOxAmMapEngRules, 47, "\xC9\x99r", "AX r", 1.0f},
      {sSLOxAmMapEngRules, 51, "\xCE\xB8", "TH", 1.0f},
  };
  for (const Row& r : rows) {
    const Rule& rule = r.fTable[r.fRow];
    std::string source;
    for (unsigned char b : rule.fSource)
      if (b != 255) source += (char)b;
    std::vector<unsigned char> target;
    for (unsigned char c : rule.fTarget)
      if (c != 255) target.push_back(c);
    EXPECT_EQ(source, r.fSource) << r.fRow;
    EXPECT_EQ(SLTestPhonemeNames(target), r.fTarget) << r.fRow;
    EXPECT_FLOAT_EQ(rule.fWeight, r.fWeight) << r.fRow;
    EXPECT_EQ(rule.fReserved, 0u);
  }
}

TEST(SLPhonTranslator, MapsIPA) {
  auto ipa = IPA();
  struct Case {
    const char* fIPA;
    const char* fCodes;
  } cases[] = {
      {"aɪ", "AY"},  // one diphthong, not AE IH
      {"x", "k h"},
      {"ɚ", "AX r"},
      {"l̩", "IX l"},  // syllabic l
      {"ˈhɛloʊ", "Stress1 h EH l OW"},
      {"h ɛ", "h EH"},      // a blank drops out
      {"h\x01ɛ☃", "h EH"},  // unknown bytes and symbols drop out
      {"kʰæt", "k AE t"},   // aspiration
      {"(h)wɛn", "w EH n"},
      {"ɒ", "AA"},           // the first of its two rules
      {"tʃ", "CH"},          // one affricate
      {"t.ʃ", "t Syll SH"},  // a syllable break keeps them apart
      {"ɔɪə", "OY AX"},      // of equal scores the earlier rule
      {"ɪ̈", "IX"},
      {"ʍ", "w"},
  };
  for (const Case& c : cases) EXPECT_EQ(MapNames(ipa.get(), c.fIPA), c.fCodes) << c.fIPA;
}

TEST(SLPhonTranslator, MapsRespelling) {
  auto ox = Respelling();
  struct Case {
    const char* fText;
    const char* fCodes;
  } cases[] = {
      {"ər", "AX r"}, {"ə", "AX"},                                                            // alone
      {"T͟H", "DH"},   {"TH", "TH"}, {"o͝o", "UH"}, {"ˈfō", "Stress1 f OW"}, {"e(ər", "EH r"},  // as in air
      {"KH", "k h"},
  };
  for (const Case& c : cases) EXPECT_EQ(MapNames(ox.get(), c.fText), c.fCodes) << c.fText;
}

TEST(SLPhonTranslator, MapAgreesWithTheStepByStepSearch) {
  // Every source of both tables, and bytes without rules.
  std::vector<std::string> pieces = {" ", "\xCB\x90", "\xCC\x88", "\xC9\xA1", "e", "o", "(", ")", "\xFF", "\xC9"};
  for (const Rule* table : {sSLIPAMapEngRules, sSLOxAmMapEngRules}) {
    const int n = table == sSLIPAMapEngRules ? 74 : 52;
    for (int r = 0; r < n; ++r) {
      std::string s;
      for (unsigned char b : table[r].fSource)
        if (b != 255) s += (char)b;
      pieces.push_back(s);
    }
  }
  std::mt19937 random(14);
  for (int i = 0; i < 20000; ++i) {
    std::string in;
    const int length = 1 + (int)(random() % 10);
    for (int k = 0; k < length; ++k) in += pieces[random() % pieces.size()];
    const bool ipaTable = i % 2 == 0;
    auto t = ipaTable ? IPA() : Respelling();
    const std::vector<unsigned char> expected = ipaTable ? StepByStepMap(sSLIPAMapEngRules, sSLIPAMapEngIndex, in)
                                                         : StepByStepMap(sSLOxAmMapEngRules, sSLOxAmMapEngIndex, in);
    ASSERT_EQ(SLTestPhonemeNames(MapCodes(t.get(), in)), SLTestPhonemeNames(expected))
        << (ipaTable ? "IPA " : "respelling ") << in;
  }
}

TEST(SLPhonTranslator, EmptyInputAndCapacity) {
  auto ipa = IPA();
  unsigned char out[8] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
  EXPECT_EQ(ipa->Map(0, "", sizeof out, out), 0u);
  EXPECT_EQ(ipa->Map(5, nullptr, sizeof out, out), 0u);
  EXPECT_EQ(ipa->Map(1, "x", 0, out), 0u);  // k h does not fit in nothing
  EXPECT_EQ(out[0], 0xAA);
  EXPECT_EQ(ipa->Map(1, "x", 1, out), 1u);  // the first code only
  EXPECT_EQ(out[0], SLPhonEng::kk);
  EXPECT_EQ(out[1], 0xAA);
  EXPECT_EQ(ipa->Map(1, "x", 4, nullptr), 0u);

  // A table that writes four codes per byte stops at the capacity.
  static const Rule wide[] = {{{'a', 255, 255, 255}, {3, 4, 5, 6}, 1.0f, 0}};
  static short index['a' + 2];
  for (int b = 0; b <= 'a' + 1; ++b) index[b] = b > 'a' ? 1 : 0;
  std::unique_ptr<SLPhonTranslator> t(SLPhonTranslator::Create(wide, 'a' + 1, index));
  EXPECT_EQ(t->Map(2, "aa", 6, out), 6u);
  EXPECT_EQ(out[5], 4);
  EXPECT_EQ(out[6], 0xAA);
}

TEST(SLPhonTranslator, OddTablesFindNothingWithoutFailing) {
  static const Rule empty[] = {{{255, 255, 255, 255}, {3, 255, 255, 255}, 1.0f, 0},    // no source
                               {{'a', 255, 255, 255}, {3, 255, 255, 255}, 0.0f, 0},    // weight 0
                               {{'b', 255, 255, 255}, {3, 255, 255, 255}, -1.0f, 0}};  // negative
  static const short index[4] = {0, 1, 2, 3};  // bytes 0, 1, 2 ('a' and 'b' sit in wrong rows)
  unsigned char out[8];
  std::unique_ptr<SLPhonTranslator> none(SLPhonTranslator::Create(nullptr, 207, nullptr));
  EXPECT_EQ(none->Map(3, "abc", sizeof out, out), 0u);
  EXPECT_EQ(none->Match(1, "a", 1, "\x03", nullptr, nullptr), 0.0f);
  std::unique_ptr<SLPhonTranslator> odd(SLPhonTranslator::Create(empty, 3, index));
  EXPECT_EQ(odd->Map(4, "\x00\x01\x02\x61", sizeof out, out), 0u);  // 'a' sits in the wrong row
  static const short backwards[3] = {0, 0, -2};
  std::unique_ptr<SLPhonTranslator> bad(SLPhonTranslator::Create(empty, 2, backwards));
  EXPECT_EQ(bad->Map(2, "\x01\x00", sizeof out, out), 0u);
}

TEST(SLPhonTranslator, MatchScoresAPairOfSequences) {
  auto ipa = IPA();
  const std::vector<unsigned char> SH = SLTestPhonemes("SH"), s = SLTestPhonemes("s");
  const std::vector<unsigned char> AY = SLTestPhonemes("AY"), AEIH = SLTestPhonemes("AE IH");
  unsigned long a = 99, b = 99;
  EXPECT_FLOAT_EQ(ipa->Match(2, "\xCA\x83", 1, SH.data(), &a, &b), 1.0f);  // ʃ against SH
  EXPECT_EQ(a, 99u);                                                       // not set on success
  EXPECT_EQ(ipa->Match(2, "\xCA\x83", 1, s.data(), &a, &b), 0.0f);         // ʃ against s
  EXPECT_EQ(a, 0u);
  EXPECT_EQ(b, 0u);
  EXPECT_FLOAT_EQ(ipa->Match(3, "a\xC9\xAA", 1, AY.data(), &a, &b), 1.0f);
  EXPECT_FLOAT_EQ(ipa->Match(3, "a\xC9\xAA", 2, AEIH.data(), &a, &b), 0.9f);  // a (0.9) then ɪ
  EXPECT_FLOAT_EQ(ipa->Match(0, "", 0, nullptr, &a, &b), 1.0f);

  // hɛx against h EH k k: x gives k h, so the search stops after hɛ.
  const std::vector<unsigned char> hEHkk = SLTestPhonemes("h EH k k");
  EXPECT_EQ(ipa->Match(4, "h\xC9\x9Bx", 4, hEHkk.data(), &a, &b), 0.0f);
  EXPECT_EQ(a, 3u);
  EXPECT_EQ(b, 2u);
  // A used up before B.
  EXPECT_EQ(ipa->Match(1, "h", 2, hEHkk.data(), &a, &b), 0.0f);
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 1u);
}

TEST(SLPhonTranslator, MatchScoresEachReadingOfAToken) {
  // A table over phoneme codes: AA reads AA, or AO at half weight; AO reads AO.
  typedef SLPhonEng P;
  static const Rule rules[] = {{{P::kAA, 255, 255, 255}, {P::kAA, 255, 255, 255}, 1.0f, 0},
                               {{P::kAA, 255, 255, 255}, {P::kAO, 255, 255, 255}, 0.5f, 0},
                               {{P::kAO, 255, 255, 255}, {P::kAO, 255, 255, 255}, 1.0f, 0}};
  static_assert(P::kAA == 7 && P::kAO == 9, "rows of AA and AO");
  static const short index[P::kAO + 2] = {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 3};
  std::unique_ptr<SLPhonTranslator> t(SLPhonTranslator::Create(rules, P::kAO + 1, index));

  SLTestTokenPtr token(SLTestMakeToken("x", SLToken::kAlpha, 0, 1));
  for (const char* reading : {"AA", "AO", "IY", "AO AO AO"}) SLTestAddHomograph(token.get(), reading, 0);
  const std::vector<unsigned char> AO = SLTestPhonemes("AO"), AOAO = SLTestPhonemes("AO AO");
  float scores[4] = {7, 7, 7, 7};
  unsigned long best = 9, a = 9, b = 9;
  EXPECT_FLOAT_EQ(t->Match(token.get(), 1, AO.data(), &best, scores, &a, &b), 1.0f);
  EXPECT_EQ(best, 1u);
  EXPECT_FLOAT_EQ(scores[0], 0.5f);
  EXPECT_FLOAT_EQ(scores[1], 1.0f);
  EXPECT_EQ(scores[2], 0.0f);
  EXPECT_EQ(scores[3], 0.0f);
  // Nothing matches AO AO whole: the longest reading got furthest.
  EXPECT_EQ(t->Match(token.get(), 2, AOAO.data(), &best, scores, &a, &b), 0.0f);
  EXPECT_EQ(best, 3u);
  EXPECT_EQ(a, 2u);
  EXPECT_EQ(b, 2u);

  SLTestTokenPtr bare(SLTestMakeToken("y", SLToken::kAlpha, 0, 1));
  EXPECT_EQ(t->Match(bare.get(), 1, AO.data(), &best, nullptr, &a, &b), 0.0f);
  EXPECT_EQ(best, 0u);
  EXPECT_EQ(t->Match(nullptr, 1, AO.data(), &best, nullptr, nullptr, nullptr), 0.0f);
}

TEST(SLPhonTranslator, HostileInputMapsOrDropsOut) {
  auto ipa = IPA();
  // Invalid UTF-8, lone combining marks, cut-off sequences.
  for (const char* in : {"\xFF\xFE", "\xCC\x88\xCC\xA9", "\xC9", "\xCA\x83\xC9", "\xED\xA0\x80"})
    EXPECT_LE(MapCodes(ipa.get(), in).size(), 1u) << in;
  // Every code point of the IPA blocks, alone and all together.
  std::string all;
  for (unsigned cp = 0x250; cp <= 0x2FF; ++cp) {
    std::string one = {(char)(0xC0 | cp >> 6), (char)(0x80 | (cp & 0x3F))};
    MapCodes(ipa.get(), one);
    all += one;
  }
  EXPECT_FALSE(MapCodes(ipa.get(), all).empty());
  // Long runs of bytes without rules do not wear the score down to nothing:
  // what follows them is still read.
  std::string noise(300, ' ');
  EXPECT_EQ(MapNames(ipa.get(), noise + "\xCA\x83" + noise + "i"), "SH IY");
  std::string marks;
  for (int i = 0; i < 40000; ++i) marks += "\xCB\x90";  // 80 KB of length marks
  EXPECT_EQ(MapNames(ipa.get(), marks + "\xCA\x83"), "SH");
  // 64 KB of IPA in one piece.
  std::string word = "\xCB\x88h\xC9\x9Blo\xCA\x8A";
  std::string text;
  while (text.size() < 65536) text += word;
  EXPECT_EQ(MapCodes(ipa.get(), text).size(), 5 * (text.size() / word.size()));
}

}  // namespace
