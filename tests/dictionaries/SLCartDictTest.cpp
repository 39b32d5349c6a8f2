// Letter-to-sound trees: labelling, cleanup, stress, the split pair,
// concurrent lookups on one dictionary, and damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "ObLocale.h"
#include "SLCartDict.h"
#include "SLDictLookup.h"
#include "SLSplitCartDict.h"
#include "SLTestDictionaries.h"

namespace {

typedef SLCartWriter W;

// Labels (SLCartDictEng::sPhon).
enum : unsigned {
  kIX = 2, kEH = 3, kAE = 4, kAX = 6, kAA = 7, kStressedAE = 20, kl = 32, km = 33, kn = 34,
  kr = 37, kb = 39, kd = 40, kz = 44, ks = 48, kh = 50, kp = 51, kt = 52, kk = 53, kNull = 56
};

// A tree file: the simple one-label trees, with a few letters that look
// around them. c: s before e, else k. x: k for "+", s for "-". q: no nodes
// (default label k). w: missing.
std::vector<unsigned char> TestTrees() {
  W writer(kNull, 7);
  unsigned centre = writer.AddQuestionSet("+");
  unsigned e = writer.AddQuestionSet("e");
  unsigned pad = writer.AddQuestionSet("!");
  for (auto& l : SLTestSimpleLetterLabels()) {
    W::Tree tree;
    tree.fLetter = l.first;
    if (l.first == 'c') {
      tree.fNodes = {{3, centre, W::Node(1), W::Leaf(kNull)}, {4, e, W::Leaf(ks), W::Leaf(kk)}};
    } else if (l.first == 'x') {
      tree.fNodes = {{3, centre, W::Leaf(kk), W::Leaf(ks)}};
    } else if (l.first == 'q') {
      tree.fDefaultLabel = kk;
    } else if (l.first == 'h') {
      // h at the start of a word is silent ("!" before it), else h.
      tree.fNodes = {{3, centre, W::Node(1), W::Leaf(kNull)}, {2, pad, W::Leaf(kNull), W::Leaf(kh)}};
    } else if (l.first == 'i') {
      tree.fNodes = {{3, centre, W::Leaf(kIX), W::Leaf(kNull)}};
    } else if (l.first == 'y') {
      tree.fNodes = {{3, centre, W::Leaf(kStressedAE), W::Leaf(kNull)}};
    } else if (l.first == 'w') {
      continue;
    } else {
      tree.fNodes = {{3, centre, W::Leaf(l.second), W::Leaf(kNull)}};
    }
    EXPECT_TRUE(writer.AddTree(tree)) << writer.Error();
  }
  std::vector<unsigned char> bytes;
  EXPECT_TRUE(writer.Write(bytes)) << writer.Error();
  return bytes;
}

// An English tree dictionary over bytes in memory.
class TestCart : public SLCartDictEng {
public:
  explicit TestCart(const std::vector<unsigned char>& bytes) : SLCartDictEng(nullptr), fBytes(bytes) {
    Read(fBytes.data(), fBytes.size());
  }
  std::vector<unsigned char> fBytes;
};

std::string Say(SLDictionary& d, const std::string& word) {
  SLTestTokenPtr t(new SLToken(SLToken::kAlpha, 0));
  if (!SLDictLookup::Lookup(&d, word.data(), word.size(), t.get(), false)) return "(none)";
  return SLTestDescribe(t.get());
}

TEST(SLCartDict, LabelsCleanUpAndStress) {
  TestCart cart(TestTrees());
  ASSERT_TRUE(cart.IsValid());
  struct Case {
    const char* fWord;
    const char* fSaid;
  };
  Case cases[] = {
      {"bell", "Word b Stress1 EH l / Noun|Verb /"},            // l l collapses
      {"BeLL", "Word b Stress1 EH l / Noun|Verb /"},            // capitals are lowered
      {"b-e2l'l", "Word b Stress1 EH l / Noun|Verb /"},         // other bytes are dropped
      {"box", "Word b Stress1 AA k s / Noun|Verb /"},           // two labels, two phonemes
      {"cell", "Word s Stress1 EH l / Noun|Verb /"},            // c sees the e after it
      {"cab", "Word k Stress1 AE b / Noun|Verb /"},
      {"hah", "Word Stress1 AE h / Noun|Verb /"},              // h sees the pad before it
      {"bub", "Word b Stress1 AH b / Noun|Verb /"},             // only schwa: stressed, becomes AH
      {"bib", "Word b Stress1 IH b / Noun|Verb /"},
      {"buba", "Word b AX b Stress1 AE / Noun|Verb /"},         // a full vowel beats the schwa
      {"baby", "Word b AE b Stress1 AE / Noun|Verb /"},        // a stressed label keeps its place
      {"qq", "Word k / Noun|Verb /"},                           // a tree without nodes
      {"ttt", "Word t / Noun|Verb /"},                          // no vowel: no stress mark
      {"123", "Word / Noun|Verb /"},                            // no letters: still found
      {"", "Word / Noun|Verb /"},
      {"wet", "(none)"},                                        // w has no tree
  };
  for (const Case& c : cases) EXPECT_EQ(Say(cart, c.fWord), c.fSaid) << c.fWord;
}

TEST(SLCartDict, ReportsAWordInItsOrder) {
  TestCart cart(TestTrees());
  SLTestRecordingBuilder b;
  ASSERT_TRUE(cart.Lookup("AT", 2, &b, nullptr));
  EXPECT_EQ(b.fCalls, (std::vector<std::string>{"SetDictionary CART", "BeginWord", "SetText AT", "BeginHomograph",
                                               "AddPhoneme Word", "AddPhoneme Stress1", "AddPhoneme AE",
                                               "AddPhoneme t", "EndHomograph Noun|Verb", "EndWord"}));
  SLTestRecordingBuilder none;
  EXPECT_FALSE(cart.Lookup("WE", 2, &none, nullptr));
  EXPECT_TRUE(none.fCalls.empty());
}

TEST(SLCartDict, LongWordsAreLabelledWhole) {
  TestCart cart(TestTrees());
  // 70 letters: beyond one work area, the repeats still collapse across it.
  EXPECT_EQ(Say(cart, std::string(70, 'l') + "a"), "Word l Stress1 AE / Noun|Verb /");
  std::string word;
  std::string said = "Word";
  for (int i = 0; i < 40; ++i) {
    word += "ba";
    said += i == 0 ? " b Stress1 AE" : " b AE";
  }
  EXPECT_EQ(Say(cart, word), said + " / Noun|Verb /");
  // The letter after a piece boundary still sees its neighbours: c before e.
  EXPECT_EQ(Say(cart, std::string(63, 'b') + "ce"), "Word b s Stress1 EH / Noun|Verb /");
}

TEST(SLCartDict, OneDictionaryServesManyThreads) {
  TestCart cart(TestTrees());
  const char* words[] = {"bell", "cell", "box", "baby", "hah", "bub", "qq"};
  std::vector<std::string> expected;
  for (const char* w : words) expected.push_back(Say(cart, w));
  std::vector<std::thread> threads;
  std::vector<int> wrong(8, 0);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        size_t k = (size_t)(i + t) % 7;
        if (Say(cart, words[k]) != expected[k]) ++wrong[t];
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

TEST(SLSplitCartDict, GivesTheGeneralReadingThenTheNameReading) {
  SLSplitCartDict pair(new TestCart(TestTrees()), new TestCart(TestTrees()));
  EXPECT_EQ(Say(pair, "cab"), "Word k Stress1 AE b / Noun|Verb /; Word k Stress1 AE b / Noun / Name");
  SLTestTokenPtr t(new SLToken(SLToken::kAlpha, 0));
  ASSERT_TRUE(SLDictLookup::Lookup(&pair, "CAB", 3, t.get(), false));
  EXPECT_STREQ(t->fDict, "CART");
  EXPECT_EQ(SLTestText(t.get()), "CAB");
  EXPECT_EQ(Say(pair, "wet"), "(none)");
  // The names dictionary decides; without it nothing is found.
  SLSplitCartDict broken(new TestCart({}), new TestCart(TestTrees()));
  EXPECT_EQ(Say(broken, "cab"), "(none)");
}

TEST(SLSplitCartDict, ReplaysIntoABuilderWithoutAToken) {
  SLSplitCartDict pair(new TestCart(TestTrees()), new TestCart(TestTrees()));
  SLTestRecordingBuilder b;
  ASSERT_TRUE(pair.Lookup("AT", 2, &b, nullptr));
  EXPECT_EQ(b.fCalls, (std::vector<std::string>{
                          "BeginWord", "SetDictionary CART", "SetText AT",
                          "BeginHomograph", "AddPhoneme Word", "AddPhoneme Stress1", "AddPhoneme AE", "AddPhoneme t",
                          "SetTags", "EndHomograph Noun|Verb",
                          "BeginHomograph", "AddPhoneme Word", "AddPhoneme Stress1", "AddPhoneme AE", "AddPhoneme t",
                          "SetTags Name", "EndHomograph Noun", "EndWord"}));
}

TEST(SLCartDict, CreateRefusesOtherLanguages) {
  ObLocale french = ObLocaleCreate("fr_FR");
  testing::internal::CaptureStderr();
  EXPECT_EQ(SLCartDict::Create(french, nullptr), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "SLCartDict::Create unable to handle this locale.\n");
  ObRelease(french);
  ObLocale english = ObLocaleCreate("en_GB");
  std::unique_ptr<SLCartDict> none(SLCartDict::Create(english, nullptr));
  ASSERT_NE(none, nullptr);  // no file: a dictionary that finds nothing
  EXPECT_EQ(Say(*none, "cab"), "(none)");
  ObRelease(english);
}

// ---- Damaged files ----

TEST(SLCartDictFile, TreesThatCannotBeWalkedAreRefused) {
  std::vector<unsigned char> good = TestTrees();
  // The first tree record follows the letters and both symbol tables.
  size_t letters = 20 + 25 + 1;
  size_t symtab = letters + 13 + 4 + 4 + 3 * (4 + 1);
  size_t firstTree = symtab + 13 + 4 + 4;
  ASSERT_EQ(good[firstTree + 13], 3);  // node 0 of 'a': position 3
  auto patched = [&](size_t at, std::vector<unsigned char> bytes) {
    std::vector<unsigned char> b = good;
    std::copy(bytes.begin(), bytes.end(), b.begin() + at);
    return b;
  };
  struct Case {
    const char* fWhat;
    std::vector<unsigned char> fBytes;
  };
  Case cases[] = {
      {"window position past the window", patched(firstTree + 13, {7})},
      {"no such question set", patched(firstTree + 14, {3})},
      {"branch to a missing node", patched(firstTree + 15, {0x00, 0x05})},
      {"more trees than the file holds", patched(16, {0, 0, 0, 99})},
      {"even window of zero", patched(8, {0, 0, 0, 0})},
      {"symbol table longer than the file", patched(letters + 13, {0x7F, 0, 0, 0})},
      {"short header", std::vector<unsigned char>(good.begin(), good.begin() + 19)},
      {"no trees and no room for the letters", {0, 0, 0, 0, 0, 0, 0, 56, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    TestCart cart(c.fBytes);
    EXPECT_FALSE(cart.IsValid()) << c.fWhat;
    EXPECT_EQ(Say(cart, "cab"), "(none)") << c.fWhat;
  }
  // Nodes left unchecked when read: the walk meets the bad one and gives up
  // on the word, while the other trees still answer.
  for (size_t i = 0; i < 3; ++i) {
    SLCartDictEng cart(nullptr);
    ASSERT_TRUE(cart.Read(cases[i].fBytes.data(), cases[i].fBytes.size(), false)) << cases[i].fWhat;
    EXPECT_EQ(Say(cart, "cab"), "(none)") << cases[i].fWhat;
    EXPECT_NE(Say(cart, "b"), "(none)") << cases[i].fWhat;
  }
  // A tree whose nodes point back at each other ends the walk with no answer.
  TestCart loop(patched(firstTree + 15, {0x00, 0x00}));
  ASSERT_TRUE(loop.IsValid());
  EXPECT_EQ(Say(loop, "ab"), "(none)");
  EXPECT_NE(Say(loop, "b"), "(none)");
  // Labels beyond the label table are not phonemes of this language.
  TestCart beyond(patched(firstTree + 15, {0x80, 0x70}));
  EXPECT_EQ(Say(beyond, "ab"), "(none)");
}

TEST(SLCartDictFile, TruncatedOrDamagedFilesNeverReadOutside) {
  std::vector<unsigned char> good = TestTrees();
  auto probe = [](const std::vector<unsigned char>& bytes) {
    std::unique_ptr<unsigned char[]> copy(new unsigned char[bytes.size() + 1]);
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());  // no data to copy from an empty file
    // With the nodes checked when read, and with only the walk checking them.
    for (bool checkNodes : {true, false}) {
      SLCartDictEng cart(nullptr);
      cart.Read(copy.get(), bytes.size(), checkNodes);
      for (const char* w : {"cab", "box", "hello", "qqq", ""}) {
        SLTestRecordingBuilder b;
        cart.Lookup(w, std::strlen(w), &b, nullptr);
      }
    }
  };
  for (size_t cut = 0; cut < good.size(); ++cut) probe(std::vector<unsigned char>(good.begin(), good.begin() + cut));
  for (size_t at = 0; at < good.size(); ++at) {
    for (unsigned char value : {0x00, 0x01, 0x80, 0xFF}) {
      std::vector<unsigned char> bad = good;
      bad[at] = value;
      probe(bad);
    }
  }
}

TEST(SLCartWriter, RefusesTreesThatCannotBeRead) {
  struct Case {
    const char* fWhat;
    W::Tree fTree;
  };
  W::Tree cycle;
  cycle.fLetter = 'a';
  cycle.fNodes = {{3, 0, W::Node(1), W::Leaf(1)}, {3, 0, W::Node(0), W::Leaf(2)}};
  W::Tree position = cycle, question = cycle, missing = cycle, label = cycle, noLetter = cycle;
  position.fNodes = {{7, 0, W::Leaf(1), W::Leaf(2)}};
  question.fNodes = {{3, 1, W::Leaf(1), W::Leaf(2)}};
  missing.fNodes = {{3, 0, W::Node(4), W::Leaf(2)}};
  label.fNodes = {{3, 0, W::Leaf(0x8000), W::Leaf(2)}};
  noLetter.fLetter = 0;
  for (const Case& c : {Case{"cycle", cycle}, Case{"position", position}, Case{"question", question},
                        Case{"missing node", missing}, Case{"label", label}, Case{"no letter", noLetter}}) {
    W writer(56, 7);
    writer.AddQuestionSet("+");
    EXPECT_FALSE(writer.AddTree(c.fTree)) << c.fWhat;
    EXPECT_FALSE(writer.Error().empty()) << c.fWhat;
  }
  W writer(56, 7);
  W::Tree ok;
  ok.fLetter = 'a';
  EXPECT_TRUE(writer.AddTree(ok));
  EXPECT_FALSE(writer.AddTree(ok));  // one tree per letter
  std::vector<unsigned char> bytes;
  EXPECT_FALSE(W(56, 8).Write(bytes));  // even window
}

}  // namespace
