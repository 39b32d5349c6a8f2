// What the tolvane command shows of the phrase stages: a multi-word
// expression's group mark and part of speech, its forced readings and the
// de-accented repeats, in the table and in JSON.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandRun.h"

namespace {

// The output line of the first token whose text is word.
std::string LineOf(const std::string& out, const std::string& word) {
  const size_t at = out.find(word);
  if (at == std::string::npos) return "";
  const size_t start = out.rfind('\n', at);
  const size_t begin = start == std::string::npos ? 0 : start + 1;
  return out.substr(begin, out.find('\n', at) - begin);
}

// The cells of a table line, split at tabs.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  size_t at = 0;
  for (size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) cells.push_back(line.substr(at, tab - at));
  cells.push_back(line.substr(at));
  return cells;
}

TEST(TolvaneGroups, AnExpressionShowsItsGroupInBothForms) {
  CommandRun table = RunCommand({"Ice cream, and walk, walked."});
  ASSERT_EQ(table.fStatus, 0) << table.fErr;
  // type, text, range, boundary, emphasis, phonemes, pos, tags, note
  const std::vector<std::string> ice = Cells(LineOf(table.fOut, "\"ICE\""));
  const std::vector<std::string> cream = Cells(LineOf(table.fOut, "\"CREAM\""));
  const std::vector<std::string> walked = Cells(LineOf(table.fOut, "\"WALKED\""));
  const std::vector<std::string> plain = Cells(LineOf(table.fOut, "\"AND\""));
  ASSERT_EQ(ice.size(), 9u) << table.fOut;
  ASSERT_EQ(cream.size(), 9u) << table.fOut;
  ASSERT_EQ(walked.size(), 9u) << table.fOut;
  ASSERT_EQ(plain.size(), 9u) << table.fOut;
  EXPECT_EQ(ice[8], "tuple=<Noun forced");
  EXPECT_EQ(ice[6], "Noun");  // the verb reading is gone
  EXPECT_EQ(cream[3], "Prohibited");
  EXPECT_EQ(cream[4], "!emph-");
  EXPECT_EQ(cream[8], "tuple=>Noun forced");
  EXPECT_EQ(walked[4], "emph-");
  EXPECT_EQ(plain[8], "");

  CommandRun json = RunCommand({"--json", "Ice cream."});
  ASSERT_EQ(json.fStatus, 0) << json.fErr;
  EXPECT_NE(LineOf(json.fOut, "\"ICE\"").find("\"tuple\":\"<\",\"tuplePOS\":\"Noun\""), std::string::npos)
      << json.fOut;
  EXPECT_NE(LineOf(json.fOut, "\". \"").find("\"tuple\":\" \",\"tuplePOS\":\"\""), std::string::npos) << json.fOut;
}

}  // namespace
