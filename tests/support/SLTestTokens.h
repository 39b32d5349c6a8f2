// Small helpers for tests of every subsystem: tokens with UTF-8 text,
// homographs written as phoneme names, and readings printed back as text.
//
//   SLToken* t = SLTestMakeToken("York", SLToken::kAlpha, 4, 4);
//   SLTestAddHomograph(t, "Word Stress1 y OR k", SLPOSEng::kNounMask);
//   EXPECT_EQ(SLTestReadings(t), (std::vector<std::string>{"Word Stress1 y OR k"}));
#pragma once

#include <cstring>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SLChar.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLTag.h"
#include "SLToken.h"

// Owns a token in a test; SLToken has no ownership of its own.
using SLTestTokenPtr = std::unique_ptr<SLToken>;

// Phoneme codes from names as in SLPhonEng::sName ("Word Stress1 AE t").
// An unknown name gives the code 255, which no reading carries, so the
// mistake shows in the comparison.
inline std::vector<unsigned char> SLTestPhonemes(const std::string& names) {
  std::vector<unsigned char> codes;
  std::istringstream words(names);
  std::string name;
  while (words >> name) {
    unsigned char code = SLPhonEng::kNone;
    for (unsigned c = 0; c < SLPhonEng::kCount; ++c)
      if (name == SLPhonEng::sName[c]) code = (unsigned char)c;
    codes.push_back(code);
  }
  return codes;
}

// Phoneme names of a code string, joined by single spaces.
inline std::string SLTestPhonemeNames(const std::vector<unsigned char>& codes) {
  std::string text;
  for (unsigned char c : codes) {
    if (!text.empty()) text += ' ';
    text += c < SLPhonEng::kCount ? SLPhonEng::sName[c] : "#" + std::to_string(c);
  }
  return text;
}

inline SLWordTagSet SLTestTags(std::initializer_list<unsigned short> tags) {
  SLWordTagSet set;
  for (unsigned short t : tags) set.push_back(t);
  return set;
}

// A new homograph (owned by the caller) with phonemes given by name.
inline SLHomograph* SLTestMakeHomograph(const std::string& phonemes, unsigned int pos = 0,
                                        std::initializer_list<unsigned short> tags = {}) {
  SLHomograph* h = new SLHomograph();
  h->fPhonemes = SLTestPhonemes(phonemes);
  h->fPOS = pos;
  h->fTags = SLTestTags(tags);
  return h;
}

// Appends a homograph to the token and returns it.
inline SLHomograph* SLTestAddHomograph(SLToken* token, const std::string& phonemes,
                                       unsigned int pos = 0,
                                       std::initializer_list<unsigned short> tags = {}) {
  token->fHomograph.push_back(SLTestMakeHomograph(phonemes, pos, tags));
  return token->fHomograph.back();
}

// A new token (owned by the caller) with UTF-8 text and a source range. The
// length defaults to the text's length in UTF-16 units.
inline SLToken* SLTestMakeToken(const char* utf8, unsigned char type = SLToken::kAlpha,
                                long location = 0, long length = -1, unsigned int flags = 0) {
  SLToken* token = new SLToken(type, flags);
  token->SetText(utf8);
  token->fLocation = location;
  token->fLength = length < 0 ? token->TextLength() : length;
  return token;
}

// The token's text as UTF-8 (without the terminator).
inline std::string SLTestText(const SLToken* token) {
  std::string text;
  const unsigned short* units = token->Text();
  const long n = token->TextLength();
  for (long i = 0; i < n; ++i) {
    if (i + 1 < n && units[i] >= 0xD800 && units[i] < 0xDC00 && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      SLChar::PushUTF8(text, units[i], units[i + 1]);
      ++i;
    } else {
      SLChar::PushUTF8(text, units[i]);
    }
  }
  return text;
}

// Each homograph's phonemes by name, in order.
inline std::vector<std::string> SLTestReadings(const SLToken* token) {
  std::vector<std::string> readings;
  for (const SLHomograph* h : token->fHomograph) readings.push_back(SLTestPhonemeNames(h->fPhonemes));
  return readings;
}

// Part-of-speech names of a set, joined by "|" ("Noun|Punct").
inline std::string SLTestPOSNames(unsigned int set) {
  std::string text;
  for (unsigned c = 0; c < 32; ++c) {
    if (!(set & (1u << c))) continue;
    if (!text.empty()) text += '|';
    text += SLPOSEng::sName[c];
  }
  return text;
}

// Every reading as "phonemes / parts of speech / tags", for comparing whole
// tokens at once.
inline std::string SLTestDescribe(const SLToken* token) {
  std::string text;
  for (const SLHomograph* h : token->fHomograph) {
    if (!text.empty()) text += "; ";
    text += SLTestPhonemeNames(h->fPhonemes) + " / " + SLTestPOSNames(h->fPOS) + " /";
    for (unsigned i = 0; i < h->fTags.fCount; ++i) text += std::string(" ") + SLTagEng::Name(h->fTags.fTag[i]);
  }
  return text;
}
