// Suffixes as the dictionary writes them. The tails of -ness, -less, -tion,
// -es, -ed and the others have the reduced vowel the morph suffix rules write
// (IX), and an inflected or derived form keeps its stem's reduced vowels, so
// that a listed form equals the form the rules derive; words that only look
// alike at the end keep the open data's schwa. Regular -s and -ed are voiced
// as the stem's last consonant asks, where the open data slipped.
#include <gtest/gtest.h>

#include <string>

#include "SLTestEnglishDictionary.h"

namespace {

struct Case {
  const char* fWord;
  const char* fFirstReading;
};

void ExpectFirstReadings(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    SLTestTokenPtr t = SLTestEnglishWord(c->fWord);
    ASSERT_TRUE(t) << c->fWord << " is not listed";
    ASSERT_FALSE(t->fHomograph.empty()) << c->fWord;
    EXPECT_EQ(SLTestPhonemeNames(t->fHomograph[0]->fPhonemes), c->fFirstReading) << c->fWord;
  }
}

TEST(SuffixReadings, TailsAreWrittenAsTheSuffixRulesWriteThem) {
  const Case cases[] = {
      {"KINDNESS", "Word k Stress1 AY n d n IX s"},
      {"BUSINESSES", "Word b Stress1 IH z n IX s IX z"},      // -ness and the plural after it
      {"HOMELESS", "Word h Stress1 OW m l IX s"},
      {"CARELESSNESS", "Word k Stress1 EH r l IX s n IX s"},
      {"NATION", "Word n Stress1 EY SH IX n"},
      {"STATIONS", "Word s t Stress1 EY SH IX n z"},
      {"VISION", "Word v Stress1 IH ZH IX n"},                 // -sion with ZH
      {"BUSHES", "Word b Stress1 UH SH IX z"},                 // plural after a sibilant
      {"JUDGES", "Word JH Stress1 AH JH IX z"},
      {"WAITED", "Word w Stress1 EY t IX d"},                  // past after t and d
      {"FADED", "Word f Stress1 EY d IX d"},
      {"MODEST", "Word m Stress1 AA d IX s t"},
      {"HAPPILY", "Word h Stress1 AE p IX l IY"},
  };
  ExpectFirstReadings(std::begin(cases), std::end(cases));
}

TEST(SuffixReadings, FormsKeepTheirStemsReducedVowels) {
  const Case cases[] = {
      {"MENTION", "Word m Stress1 EH n SH IX n"},
      {"MENTIONED", "Word m Stress1 EH n SH IX n d"},          // the open data has AX here
      {"HARNESSING", "Word h Stress1 AA r n IX s IX NG"},
      {"ANNUITY", "Word AX n Stress1 UW AX t IY"},
      {"ANNUITIES", "Word AX n Stress1 UW AX t IY z"},         // the open data has IX here
      {"FABRICATION", "Word f Stress2 AE b r AX k Stress1 EY SH IX n"},  // as FABRICATE
      {"CLARIFICATION", "Word k l Stress2 EH r AX f IX k Stress1 EY SH IX n"},  // -ification
  };
  ExpectFirstReadings(std::begin(cases), std::end(cases));
}

TEST(SuffixReadings, LookalikeEndingsKeepTheSchwa) {
  const Case cases[] = {
      {"LETTUCE", "Word l Stress1 EH t AX s"},
      {"CANVAS", "Word k Stress1 AE n v AX s"},
      {"LOTUS", "Word l Stress1 OW t AX s"},
      {"HUNDRED", "Word h Stress1 AH n d r AX d"},             // -ed, but not after t or d
      {"MOSES", "Word m Stress1 OW z AX s"},                   // -es, but the tail is not "AX z"
  };
  ExpectFirstReadings(std::begin(cases), std::end(cases));
}

TEST(SuffixReadings, RegularEndingsAreVoicedAsTheStemEnds) {
  const Case cases[] = {
      {"BOBCATS", "Word b Stress1 AA b k Stress2 AE t s"},    // the open data has t z
      {"CADS", "Word k Stress1 AE d z"},                      // d s
      {"TUBERS", "Word t Stress1 UW b AX r z"},               // r s
      {"YELPED", "Word y Stress1 EH l p t"},                  // p d
      {"FIGHT'S", "Word f Stress1 AY t s"},                   // the possessive alike
      // names and forms after a vowel keep the sources' reading
      {"FRANCES", "Word f r Stress1 AE n s IX s"},
      {"LAS", "Word l Stress1 AA s"},
      {"LOS", "Word l Stress1 OW s"},
  };
  ExpectFirstReadings(std::begin(cases), std::end(cases));
}

}  // namespace
