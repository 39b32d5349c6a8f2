// IPA output: words written as a broad American transcription, the stress
// mark before the stressed syllable, and every reading of the shipped
// dictionary read back through the IPA translator as the same phonemes.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "../resources/SLTestEnglishDictionary.h"
#include "SLIPAVariants.h"
#include "SLIPAWriter.h"
#include "SLPhonTranslator.h"
#include "SLPhonTranslatorTablesEng.h"
#include "SLTestTokens.h"

namespace {

typedef SLPhonEng P;

std::string IPAOf(const std::string& names) {
  const std::vector<unsigned char> codes = SLTestPhonemes(names);
  return SLIPAWriter::Write(codes.data(), codes.size());
}

// IPA read as IPA input is read: variants folded, then mapped.
std::vector<unsigned char> ReadBack(const std::string& ipa) {
  static std::unique_ptr<SLPhonTranslator> translator(
      SLPhonTranslator::Create(sSLIPAMapEngRules, kSLPhonTranslatorEngByteCount, sSLIPAMapEngIndex));
  const std::string source = SLIPAVariants::Fold(ipa);
  std::vector<unsigned char> codes(2 * source.size());
  codes.resize(translator->Map(source.size(), source.data(), codes.size(), codes.data()));
  return codes;
}

// A reading as the dictionary stores it: Word first, each stress mark just
// before its vowel. The IPA puts the mark before the syllable and may part
// two sounds with a syllable break, which carry no sound: this moves the
// marks to their vowels and drops the breaks.
std::vector<unsigned char> AsStored(const std::vector<unsigned char>& codes) {
  std::vector<unsigned char> out = {P::kWord};
  unsigned char stress = 0;
  for (unsigned char c : codes) {
    if (c == P::kStress1 || c == P::kStress2) {
      stress = c;
      continue;
    }
    if (c == P::kSyll) continue;
    if (stress && c < P::kCount && (P::sFlags[c] & P::kSyllabic)) {
      out.push_back(stress);
      stress = 0;
    }
    out.push_back(c);
  }
  return out;
}

TEST(SLIPAWriter, WritesBroadAmericanIPA) {
  struct Case {
    const char* fPhonemes;
    const char* fIPA;
  } cases[] = {
      {"Word h AX l Stress1 OW", "həˈloʊ"},
      {"Word AX b Stress1 AW t", "əˈbaʊt"},
      {"Word Stress1 AE b s t r AE k t", "ˈæbstɹækt"},
      {"Word k AX n s t r Stress1 AH k t", "kənˈstɹʌkt"},  // the longest onset that English allows
      {"Word Stress1 EH k s t r AX", "ˈɛkstɹə"},
      {"Word IX k s p Stress1 l EY n", "ɨkˈspleɪn"},
      {"Word Stress2 IH n f AX r m Stress1 EY SH AX n", "ˌɪnfɚˈmeɪʃən"},
      {"Word b Stress1 AX r d", "ˈbɝd"},  // stressed r-coloured schwa
      {"Word Stress1 b AH t AX r", "ˈbʌtɚ"},
      {"Word s Stress1 EH p AX r AX t", "ˈsɛpəɹət"},  // r before a vowel begins a syllable
      {"Word AX r Stress1 AY z", "əˈɹaɪz"},
      {"Word Stress1 k AO r t SH IH p", "ˈkɔɹt.ʃɪp"},  // t.ʃ, not the affricate
      {"Word d r Stress1 AO IH NG", "ˈdɹɔ.ɪŋ"},        // ɔ.ɪ, not the diphthong
      {"Word Stress1 JH AH JH", "ˈdʒʌdʒ"},
      {"Word Stress1 SH IH NG IX NG", "ˈʃɪŋɨŋ"},
      {"Word Stress1 TH IH NG k", "ˈθɪŋk"},
      {"Word s Stress1 IH NG AX r", "ˈsɪŋɚ"},  // NG never begins a syllable
      {"Word h AX l Stress1 OW Word w Stress1 AX r l d", "həˈloʊ ˈwɝld"},
      {"Word r Stress1 OW z Syll IX z", "ˈɹoʊz.ɨz"},                // a syllable mark is written
      {"Word Stress1 h AO r s Comp Stress2 p l EY", "ˈhɔɹsˌpleɪ"},  // a compound boundary parts syllables
      {"Word y UW Stress1 EN", "juˈn̩"},
      {"Word Stress1 IY Word Comma", "ˈi"},  // markers write nothing
      {"Word Stress1", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(IPAOf(c.fPhonemes), c.fIPA) << c.fPhonemes;
  EXPECT_EQ(SLIPAWriter::Write(nullptr, 4), "");
}

TEST(SLIPAWriter, VariantSpellingsReadAsTheTableKnowsThem) {
  struct Case {
    const char* fIPA;
    const char* fCodes;
  } cases[] = {
      {"ɡuːs", "g UW s"},  // the IPA letter ɡ
      {"bɝd", "b AX r d"}, {"bə˞d", "b AX r d"}, {"t͡ʃaɪ", "CH AY"}, {"d͜ʒ", "JH"}, {"hə'loʊ", "h AX Stress1 l OW"},
  };
  for (const Case& c : cases) EXPECT_EQ(SLTestPhonemeNames(ReadBack(c.fIPA)), c.fCodes) << c.fIPA;
}

// Any string of the phonemes that readings hold reads back, not only the
// sequences the dictionary happens to have: every neighbour pair occurs.
TEST(SLIPAWriter, AnyStoredPhonemeStringReadsBack) {
  std::vector<unsigned char> sounds;
  for (unsigned c = P::kIY; c <= P::kUW; ++c)
    if (c != P::kER) sounds.push_back((unsigned char)c);
  for (unsigned c = P::kIX; c <= P::kJH; ++c)
    if (c == P::kIX || c >= P::kw) sounds.push_back((unsigned char)c);
  std::mt19937 random(14);
  for (int i = 0; i < 50000; ++i) {
    std::vector<unsigned char> codes = {P::kWord};
    const int n = 1 + (int)(random() % 8);
    for (int k = 0; k < n; ++k) {
      const unsigned char c = sounds[random() % sounds.size()];
      const unsigned roll = random() % 8;
      if (P::sFlags[c] & P::kSyllabic && roll < 2) codes.push_back(roll ? P::kStress2 : P::kStress1);
      codes.push_back(c);
    }
    const std::string ipa = SLIPAWriter::Write(codes.data(), codes.size());
    ASSERT_EQ(SLTestPhonemeNames(AsStored(ReadBack(ipa))), SLTestPhonemeNames(codes)) << ipa;
  }
}

// The codes the table calls lossy read back as what it says.
TEST(SLIPAWriter, LossyCodesReadBackAsDocumented) {
  struct Case {
    const char* fPhonemes;
    const char* fBack;
  } cases[] = {
      {"Word b ER d", "Word b AX r d"}, {"Word YU", "Word y UW"},
      {"Word IR", "Word IY r"},         {"Word UR", "Word UH r"},
      {"Word EL", "Word AX l"},         {"Word EN", "Word IX n"},
      {"Word LX RX", "Word l r"},       {"Word AA DX AX", "Word AA t AX"},
      {"Word AA QX AX", "Word AA AX"},  {"Word EmphStress AA", "Word Stress1 AA"},
      {"Word DD", "Word DH"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SLTestPhonemeNames(AsStored(ReadBack(IPAOf(c.fPhonemes)))), c.fBack) << c.fPhonemes;
}

// Every word of a prefix dictionary file: the keys of its page index joined
// with the rest-strings of their pages.
std::set<std::string> DictionaryWords(const SLPrefixDict* dict) {
  std::set<std::string> words;
  const SLPDHeader& h = *dict->fHeader;
  const unsigned char* file = dict->fFile;
  auto read16 = [dict](const unsigned char* at) {
    const unsigned v = (unsigned)at[0] | (unsigned)at[1] << 8;
    return dict->fSwap ? (v >> 8 | (v & 0xFF) << 8) : v;
  };
  for (unsigned k = 1; k <= 5; ++k) {
    for (unsigned i = h.fBound[k - 1]; i < h.fBound[k]; ++i) {
      const unsigned char* entry = file + h.fIndexOffset + 8 * (size_t)i;
      const unsigned page = (unsigned)entry[5] << 16 | (unsigned)entry[6] << 8 | entry[7];
      const unsigned char* p = file + h.fPageOffset + 4 * (size_t)page;
      const unsigned n = read16(p + 6);
      const unsigned char* strings = p + 8 + 2 * n;
      for (unsigned e = 0; e < n; ++e) {
        const char* rest = (const char*)strings + read16(p + 8 + 2 * e);
        words.insert(std::string((const char*)entry, k) + rest);
        if (i == 0) words.insert(rest);  // entry 0's page also holds words no key matches
      }
    }
  }
  return words;
}

TEST(SLIPAWriter, EveryDictionaryReadingReadsBack) {
  SLPrefixDict* dict = SLTestEnglishDictionary();
  ASSERT_TRUE(dict->IsValid());
  const std::set<std::string> words = DictionaryWords(dict);
  unsigned long readings = 0, mismatches = 0;
  std::string shown;
  for (const std::string& word : words) {
    SLTestTokenPtr token = SLTestEnglishWord(word);
    if (!token) continue;
    for (const SLHomograph* h : token->fHomograph) {
      ++readings;
      const std::string ipa = SLIPAWriter::Write(*h);
      const std::vector<unsigned char> back = AsStored(ReadBack(ipa));
      if (back == h->fPhonemes) continue;
      if (++mismatches <= 20)
        shown +=
            word + ": " + SLTestPhonemeNames(h->fPhonemes) + " -> " + ipa + " -> " + SLTestPhonemeNames(back) + "\n";
    }
  }
  EXPECT_GT(words.size(), 100000u);
  EXPECT_GT(readings, words.size());
  EXPECT_EQ(mismatches, 0u) << shown;
}

}  // namespace
