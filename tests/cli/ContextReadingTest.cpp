// Homographs read in context through the command, as a listener hears them:
// the reading each sentence calls for comes first, the token says it was
// chosen in context, and --no-context keeps the dictionary's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandRun.h"

namespace {

// The first reading ("r Stress1 EH d", without Word) of each token of the
// JSON lines whose text is word, and whether it was chosen in context.
struct Reading {
  std::string fPhonemes;
  bool fChosen;
};

std::vector<Reading> FirstReadings(const std::string& json, const std::string& word) {
  std::vector<Reading> out;
  size_t line = 0;
  while (line < json.size()) {
    size_t end = json.find('\n', line);
    if (end == std::string::npos) end = json.size();
    const std::string row = json.substr(line, end - line);
    line = end + 1;
    if (row.find("\"text\":\"" + word + "\"") == std::string::npos) continue;
    const size_t list = row.find("\"phonemes\":[");
    if (list == std::string::npos) continue;
    const size_t close = row.find(']', list);
    std::string phonemes;
    for (size_t at = row.find('"', list + 12); at < close; at = row.find('"', at + 1)) {
      const size_t to = row.find('"', at + 1);
      const std::string name = row.substr(at + 1, to - at - 1);
      if (name != "Word") phonemes += (phonemes.empty() ? "" : " ") + name;
      at = to;
    }
    out.push_back({phonemes, row.find("\"chosen\":true") != std::string::npos});
  }
  return out;
}

struct Sentence {
  const char* fText;
  const char* fWord;
  std::vector<std::string> fReadings;  // of the word's tokens, in order
};

const Sentence kSentences[] = {
    {"I read the book yesterday; I will read it again", "READ", {"r Stress1 EH d", "r Stress1 IY d"}},
    {"the wind was too strong to wind the clock", "WIND", {"w Stress1 IH n d", "w Stress1 AY n d"}},
    {"they refuse to take out the refuse", "REFUSE",
     {"r AX f y Stress1 UW z", "r Stress1 EH f y Stress2 UW s"}},
    {"he wound the bandage around the wound", "WOUND", {"w Stress1 AW n d", "w Stress1 UW n d"}},
    {"lead the way to the lead mine", "LEAD", {"l Stress1 IY d", "l Stress1 EH d"}},
    {"a bass player caught a bass", "BASS", {"b Stress1 EY s", "b Stress1 AE s"}},
    {"the record shows they record everything", "RECORD", {"r Stress1 EH k AX r d", "r AX k Stress1 AO r d"}},
    // Everyday verb and adjective uses that encyclopaedia sentences rarely hold.
    {"I object to that plan, and the object is heavy", "OBJECT",
     {"AX b JH Stress1 EH k t", "Stress1 AA b JH EH k t"}},
    {"I am content with the content", "CONTENT", {"k AX n t Stress1 EH n t", "k Stress1 AA n t Stress2 EH n t"}},
    {"their stories conflict with each other", "CONFLICT", {"k AX n f l Stress1 IH k t"}},
    {"they had a terrible row about the front row", "ROW", {"r Stress1 AW", "r Stress1 OW"}},
    {"what does a herd do when two does and a stag appear", "DOES", {"d Stress1 AH z", "d Stress1 OW z"}},
    {"she will graduate in June as the first graduate of her family", "GRADUATE",
     {"g r Stress1 AE JH AX w Stress2 EY t", "g r Stress1 AE JH AX w AX t"}},
};

TEST(ContextReading, EachHomographReadsAsItsSentenceCallsFor) {
  for (const Sentence& s : kSentences) {
    CommandRun run = RunCommand({"--json", s.fText});
    ASSERT_EQ(run.fStatus, 0) << run.fErr;
    const std::vector<Reading> readings = FirstReadings(run.fOut, s.fWord);
    ASSERT_EQ(readings.size(), s.fReadings.size()) << s.fText;
    for (size_t i = 0; i < readings.size(); ++i) {
      EXPECT_EQ(readings[i].fPhonemes, s.fReadings[i]) << s.fText << ", " << s.fWord << " " << i + 1;
      EXPECT_TRUE(readings[i].fChosen) << s.fText;
    }
  }
}

TEST(ContextReading, WithoutContextTheDictionarysOrderStays) {
  CommandRun run = RunCommand({"--json", "--no-context", "I read the book yesterday"});
  ASSERT_EQ(run.fStatus, 0) << run.fErr;
  const std::vector<Reading> readings = FirstReadings(run.fOut, "READ");
  ASSERT_EQ(readings.size(), 1u);
  EXPECT_EQ(readings[0].fPhonemes, "r Stress1 IY d");  // the commoner reading
  EXPECT_FALSE(readings[0].fChosen);
  EXPECT_EQ(run.fOut.find("\"chosen\""), std::string::npos);
}

}  // namespace
