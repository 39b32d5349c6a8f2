// The tagger read from the resource folder, where the checksum vouches for
// the file: its slot table is not counted through when it is attached.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "SLModelFile.h"
#include "SLPOSTagger.h"
#include "SLResourceCheck.h"
#include "SLTestDictionaries.h"

namespace {

void PutBE32(std::vector<unsigned char>& bytes, size_t at, uint32_t value) {
  for (unsigned b = 0; b < 4; ++b) bytes[at + b] = (unsigned char)(value >> (24 - 8 * b));
}

// The committed model with every empty slot of its lexicon pointing at the
// first word's record, and its checksum made to match again.
std::vector<unsigned char> ModelWithoutAnEmptySlot() {
  std::ifstream file(std::string(TOLVANE_RESOURCES_DIR) + "/POSTaggerEng", std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < SLResourceCheck::kTrailerSize) return {};
  const SLModelFile model(bytes.data(), bytes.size());
  const uint32_t slots = model.U32(SLPOSTagger::kSlotField), count = model.U32(SLPOSTagger::kSlotCountField);
  uint32_t taken = 0;
  for (uint32_t i = 0; i < count && !taken; ++i) taken = model.U32(slots + 4 * (size_t)i);
  for (uint32_t i = 0; i < count; ++i)
    if (model.U32(slots + 4 * (size_t)i) == 0) PutBE32(bytes, slots + 4 * (size_t)i, taken);
  const size_t summed = bytes.size() - SLResourceCheck::kTrailerSize + SLResourceCheck::kChecksumField;
  PutBE32(bytes, summed, SLResourceCheck::Checksum(bytes.data(), summed));
  return bytes;
}

SLPOSTagger::Word W(const char* text) {
  SLPOSTagger::Word w;
  w.fText = text;
  w.fLength = std::strlen(text);
  return w;
}

// The writer always leaves slots empty, and an empty slot ends a search:
// without one, the search for a word the lexicon lacks must still end.
TEST(SLPOSTaggerFile, ASearchEndsInAVerifiedLexiconWithoutAnEmptySlot) {
  const std::vector<unsigned char> bytes = ModelWithoutAnEmptySlot();
  ASSERT_FALSE(bytes.empty());
  SLTestResourceFolder folder;
  ASSERT_TRUE(folder.WriteFile("POSTaggerEng", bytes));
  std::string error;
  std::unique_ptr<SLPOSTagger> tagger(SLPOSTagger::CreateFromBundle("POSTagger", error));
  ASSERT_TRUE(tagger) << error;
  const SLPOSTagger::Word words[] = {W("THE"), W("QUXBLORF")};
  unsigned char tags[2];
  tagger->TagWords(words, 2, true, tags);
  EXPECT_EQ(tagger->TagInfo(tags[0]).fName, "dt");
  EXPECT_LT(tags[1], tagger->TagCount());
}

}  // namespace
