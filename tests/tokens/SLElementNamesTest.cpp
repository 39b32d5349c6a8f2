/*
 * Checks how numeric codes for phonemes, parts of speech, tags, boundaries and emphasis turn into
 * names. A locale goes to a factory, which returns a set of names or null with a message on
 * standard error. The base set is then compared with the English one, which adds codes and gives
 * some shared codes another meaning.
 */
#include "SLElementNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ObLocale.h"
#include "SLTestTokens.h"

namespace {

// Capturing spans only the Create call, so messages holds exactly what that call printed. The
// locale is released before the names are used, so they must work without the caller's reference.
std::unique_ptr<SLElementNames> CreateFor(const char* identifier, std::string* messages) {
  ObLocale locale = ObLocaleCreate(identifier);
  ::testing::internal::CaptureStderr();
  std::unique_ptr<SLElementNames> names(SLElementNames::Create(locale));
  *messages = ::testing::internal::GetCapturedStderr();
  ObRelease(locale);
  return names;
}

TEST(SLElementNames, CreateForEnglishOnly) {
  std::string messages;
  std::unique_ptr<SLElementNames> english = CreateFor("en_US", &messages);
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(messages, "");
  EXPECT_STREQ(english->PhonName(37), "NG");

  std::unique_ptr<SLElementNames> french = CreateFor("fr_FR", &messages);
  EXPECT_EQ(french, nullptr);
  EXPECT_EQ(messages, "SLElementNames::Create unable to handle this locale.\n");

  ::testing::internal::CaptureStderr();
  // A null locale is refused with the same message as an unsupported one.
  EXPECT_EQ(SLElementNames::Create(nullptr), nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "SLElementNames::Create unable to handle this locale.\n");
}

TEST(SLElementNames, BaseKnowsSharedCodesOnly) {
  SLElementNames base;
  struct PhonCase {
    unsigned char code;
    const char* name;
    const char* text;
  } phon[] = {{0, "SIL", "%"}, {37, "Stress1", "1"}, {1, "Stress1", "1"}, {255, "None", "???"}};
  // Code 37 is "Stress1" here but "NG" in English, so a code means something only together with
  // its set.
  for (const PhonCase& c : phon) {
    EXPECT_STREQ(base.PhonName(c.code), c.name) << (int)c.code;
    EXPECT_STREQ(base.PhonText(c.code), c.text) << (int)c.code;
  }
  EXPECT_STREQ(base.POSName(0), "Noun");
  EXPECT_STREQ(base.POSName(1), "Undef");
  EXPECT_STREQ(base.POSName(31), "Undef");
  EXPECT_STREQ(base.TagName(78), "RomanNumeral");
  EXPECT_STREQ(base.TagName(1025), "");
  EXPECT_STREQ(base.BndName(2), "Prohibited");
  EXPECT_STREQ(base.BndName(9), "");
  EXPECT_STREQ(base.EmphName(4), "!emph-");
  EXPECT_STREQ(base.EmphName(6), "");
}

TEST(SLElementNames, English) {
  std::unique_ptr<SLElementNames> names(SLCreateElementNamesEng());
  struct TagCase {
    unsigned short tag;
    const char* name;
  } tags[] = {{78, "RomanNumeral"}, {100, ""}, {1025, "Saint"}, {1060, ""}};
  // The English set still answers the shared tag 78 and adds 1025, which the base leaves empty.
  for (const TagCase& c : tags) EXPECT_STREQ(names->TagName(c.tag), c.name) << c.tag;
  EXPECT_STREQ(names->BndName(9), "ParenL");
  EXPECT_STREQ(names->BndName(2), "Prohibited");
  EXPECT_STREQ(names->PhonName(37), "NG");
  EXPECT_STREQ(names->PhonText(SLPhonEng::kER), "AXr");
  EXPECT_STREQ(names->PhonName(255), "");
  EXPECT_STREQ(names->EmphName(2), "emph-");

  // A part-of-speech set 0x80000001 names Noun and Punct.
  std::string named;
  // The set has bits 0 and 31; the shift uses 1u because bit 31 does not fit a signed int.
  for (unsigned c = 0; c < 32; ++c)
    if (0x80000001u & (1u << c)) named += std::string(names->POSName((unsigned char)c)) + " ";
  EXPECT_EQ(named, "Noun Punct ");
  // 32 is one past the last bit and gives an empty name.
  EXPECT_STREQ(names->POSName(32), "");
}

}  // namespace
