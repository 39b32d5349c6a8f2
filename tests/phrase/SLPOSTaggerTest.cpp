// The part-of-speech tagger: decoding by context, words its lexicon lacks,
// damaged model files, and the committed English model on a few sentences.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SLPOSTagger.h"
#include "SLTestContextModels.h"

namespace {

std::vector<unsigned char> Tags(const SLPOSTagger& tagger, std::vector<SLPOSTagger::Word> words, bool start = true) {
  std::vector<unsigned char> tags(words.size());
  tagger.TagWords(words.data(), words.size(), start, tags.data());
  return tags;
}

SLPOSTagger::Word W(const char* text, unsigned int pos = 0) {
  SLPOSTagger::Word w;
  w.fText = text;
  w.fLength = std::strlen(text);
  w.fPOS = pos;
  return w;
}

TEST(SLPOSTagger, TheContextDecidesBetweenAWordsTags) {
  const std::vector<unsigned char> bytes = SLTestTaggerBytes();
  SLPOSTagger tagger(bytes.data(), bytes.size());
  ASSERT_TRUE(tagger.IsValid()) << tagger.Error();
  EXPECT_EQ(Tags(tagger, {W("TO"), W("RUN")}), (std::vector<unsigned char>{kTestTo, kTestVerb}));
  EXPECT_EQ(Tags(tagger, {W("the"), W("Run")}), (std::vector<unsigned char>{kTestDet, kTestNoun}));
  // Without the start of the sentence the first word is scored alone.
  EXPECT_EQ(Tags(tagger, {W("TO"), W("RUN")}, false), (std::vector<unsigned char>{kTestTo, kTestVerb}));
}

TEST(SLPOSTagger, AnUnlistedWordTakesWhatItsDictionaryReadingsAllow) {
  const std::vector<unsigned char> bytes = SLTestTaggerBytes();
  SLPOSTagger tagger(bytes.data(), bytes.size());
  // "the" makes a verb unlikely, but the dictionary knows only the verb.
  EXPECT_EQ(Tags(tagger, {W("THE"), W("ZORK", SLPOSEng::kVerbMask)})[1], kTestVerb);
  EXPECT_EQ(Tags(tagger, {W("TO"), W("ZORK", SLPOSEng::kNounMask)})[1], kTestNoun);
  // No fitting part of speech: any open class, by context.
  EXPECT_EQ(Tags(tagger, {W("TO"), W("ZORK", SLPOSEng::kPrepMask)})[1], kTestVerb);
  // A possessive is the noun it is made of.
  EXPECT_EQ(Tags(tagger, {W("TO"), W("RUN'S")})[1], kTestNoun);
}

TEST(SLPOSTagger, AListedWordMayBeTheVerbItsDictionaryReadingsAllow) {
  const std::vector<unsigned char> bytes = SLTestTaggerBytes();
  SLPOSTagger tagger(bytes.data(), bytes.size());
  // The lexicon lists WALK as a rare noun only.
  const unsigned int nounOrVerb = SLPOSEng::kNounMask | SLPOSEng::kVerbMask;
  EXPECT_EQ(Tags(tagger, {W("TO"), W("WALK", nounOrVerb)})[1], kTestVerb);
  EXPECT_EQ(Tags(tagger, {W("THE"), W("WALK", nounOrVerb)})[1], kTestNoun);
  EXPECT_EQ(Tags(tagger, {W("TO"), W("WALK", SLPOSEng::kNounMask)})[1], kTestNoun);
  // A common noun stays one after TO.
  EXPECT_EQ(Tags(tagger, {W("TO"), W("DOG", nounOrVerb)})[1], kTestNoun);
}

TEST(SLPOSTagger, AModelWithoutOpenClassesStillTagsAnUnlistedWord) {
  SLPOSTaggerModel model = SLTestTaggerModel();
  for (SLPOSTagger::Tag& tag : model.fTags) tag.fOpen = false;
  const std::vector<unsigned char> bytes = SLTestContent(SLWritePOSTagger, model);
  SLPOSTagger tagger(bytes.data(), bytes.size());
  ASSERT_TRUE(tagger.IsValid()) << tagger.Error();
  EXPECT_LT(Tags(tagger, {W("ZORK"), W("ZORK")})[1], (unsigned char)kTestTagCount);
}

TEST(SLPOSTagger, PunctuationAndNumbersTakeTheirOwnTags) {
  const std::vector<unsigned char> bytes = SLTestTaggerBytes();
  SLPOSTagger tagger(bytes.data(), bytes.size());
  SLPOSTagger::Word period = W(".");
  period.fKind = SLPOSTagger::kPunctuation;
  SLPOSTagger::Word number = W("12");
  number.fKind = SLPOSTagger::kNumber;
  EXPECT_EQ(Tags(tagger, {W("DOG"), period, number}),
            (std::vector<unsigned char>{kTestNoun, kTestPunct, kTestPunct}));
}

TEST(SLPOSTagger, ADamagedFileGivesATaggerThatTagsNothing) {
  const std::vector<unsigned char> good = SLTestTaggerBytes();
  struct Damage {
    const char* fWhat;
    size_t fAt;       // byte to change, or the new size when fTruncate
    unsigned char fValue;
    bool fTruncate;
  };
  const Damage damages[] = {
      {"magic", 0, 'X', false},
      {"version", SLPOSTagger::kVersionField + 1, 9, false},
      {"tag count above 64", SLPOSTagger::kTagCountField + 1, 65, false},
      {"special tag that does not exist", SLPOSTagger::kPunctTagField, 40, false},
      {"word slots beyond the end", SLPOSTagger::kSlotField, 0x7F, false},
      {"record area beyond the end", SLPOSTagger::kRecordSizeField, 0x7F, false},
      {"slot count not a power of two", SLPOSTagger::kSlotCountField + 3, 3, false},
      {"a word more than the slots hold", SLPOSTagger::kWordCountField + 3, 9, false},
      {"header cut short", 20, 0, true},
      {"emissions cut off", good.size() / 2, 0, true},
  };
  for (const Damage& d : damages) {
    std::vector<unsigned char> bad = good;
    if (d.fTruncate)
      bad.resize(d.fAt);
    else
      bad[d.fAt] = d.fValue;
    SLPOSTagger tagger(bad.data(), bad.size());
    EXPECT_FALSE(tagger.IsValid()) << d.fWhat;
    EXPECT_FALSE(tagger.Error().empty()) << d.fWhat;
    EXPECT_EQ(Tags(tagger, {W("THE"), W("DOG")}), (std::vector<unsigned char>{SLPOSTagger::kNoTag, SLPOSTagger::kNoTag}))
        << d.fWhat;
  }
  SLPOSTagger empty(nullptr, 0);
  EXPECT_FALSE(empty.IsValid());
}

// The committed model, on the verbs and nouns the homographs turn on.
TEST(SLPOSTagger, TheEnglishModelTagsRunningText) {
  std::string error;
  std::unique_ptr<SLPOSTagger> tagger(SLPOSTagger::CreateFromBundle("POSTagger", error));
  ASSERT_TRUE(tagger) << error;
  struct Case {
    std::vector<const char*> fWords;
    size_t fWord;
    const char* fTag;
    unsigned int fPOS;  // of the dictionary's readings of fWords[fWord]
  };
  const unsigned int nounOrVerb = SLPOSEng::kNounMask | SLPOSEng::kVerbMask;
  const Case cases[] = {
      {{"I", "WILL", "READ", "IT"}, 2, "vb", 0},
      {{"THE", "RECORD", "SHOWS", "IT"}, 1, "nn", 0},
      {{"THEY", "REFUSE", "TO", "GO"}, 1, "vbp", 0},
      {{"HE", "WOUND", "THE", "BANDAGE"}, 1, "vbd", 0},
      {{"TO", "WIND", "THE", "CLOCK"}, 1, "vb", 0},
      // A contraction whole, as the tokens have it: a bare verb follows.
      {{"DON'T", "DESERT", "YOUR", "FRIENDS"}, 0, "md", 0},
      {{"DON'T", "DESERT", "YOUR", "FRIENDS"}, 1, "vb", nounOrVerb},
      {{"IT", "ISN'T", "OVER"}, 1, "vbz", 0},
      // A possessive, unlike a personal pronoun, is followed by a noun.
      {{"THEY", "OPENED", "THEIR", "PRESENTS"}, 2, "dt", 0},
      {{"THEY", "OPENED", "THEIR", "PRESENTS"}, 3, "nns", nounOrVerb},
      // A verb the news text never has, after a modal.
      {{"HER", "MUSIC", "WILL", "ENTRANCE", "YOU"}, 3, "vb", nounOrVerb},
      {{"WHICH", "INSTRUMENT", "DO", "YOU", "PLAY"}, 1, "nn", nounOrVerb},
      // The deer's plural only where the context leaves nothing else.
      {{"THE", "DOES", "GAVE", "BIRTH"}, 1, "nns", 0},
      {{"WHAT", "DOES", "THIS", "MEAN"}, 1, "vbz", 0},
      {{"HOW", "MANY", "DOES", "HE", "HAVE"}, 2, "vbz", 0},
  };
  for (const Case& c : cases) {
    std::vector<SLPOSTagger::Word> words;
    for (const char* w : c.fWords) words.push_back(W(w));
    words[c.fWord].fPOS = c.fPOS;
    EXPECT_EQ(tagger->TagInfo(Tags(*tagger, words)[c.fWord]).fName, c.fTag) << c.fWords[c.fWord];
  }
}

}  // namespace
