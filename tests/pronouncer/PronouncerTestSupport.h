// A pronouncer over a small fixture dictionary, and helpers that show what a
// reading appended: the words, their source ranges and their marks.
#pragma once

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SLDictLookup.h"
#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLPronouncer.h"
#include "SLTag.h"
#include "SLToken.h"
#include "SLEncyclopedia.h"
#include "SLWordBuilder.h"

// Knows every upper-case ASCII word except those it is told to miss. Each word has
// one reading, a noun and adjective ending in AH; a single letter is also a
// spelling.
class FixtureDict : public SLDictionary {
public:
  std::set<std::string> fUnknown;
  size_t fEmptyLookups = 0;  // lookups of an empty key

  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary*) override {
    std::string word(text, length);
    if (word.empty()) ++fEmptyLookups;
    if (word.empty() || fUnknown.count(word)) return false;
    for (unsigned char c : word)
      if ((c >= 'a' && c <= 'z') || c >= 0x80) return false;
    builder->BeginWord();
    builder->SetDictionary("Fixture");
    builder->SetText(text, length);
    builder->BeginHomograph();
    const unsigned char phonemes[] = {SLPhonEng::kWord, SLPhonEng::kStress1, SLPhonEng::kAH};
    builder->AddPhonemes(phonemes, 3);
    builder->SetPartOfSpeech(SLPOSEng::kNounMask | SLPOSEng::kAdjMask);
    SLWordTagSet tags;
    if (length == 1) tags.push_back(SLTag::kSpelling);
    builder->SetTags(tags);
    builder->EndHomograph();
    builder->EndWord();
    return true;
  }
};

struct PronouncerFixture {
  FixtureDict* fDict = new FixtureDict();
  std::unique_ptr<SLDictLookup> fLookup;
  std::unique_ptr<SLPronouncer> fPronouncer;

  PronouncerFixture() {
    auto* main = new SLEncyclopedia();
    main->PushBack(fDict);
    fLookup.reset(new SLDictLookup(main, new SLEncyclopedia(), fDict, nullptr));
    fPronouncer.reset(SLCreatePronouncerEng(fLookup.get()));
  }
};

// A token list that deletes its tokens.
struct OwnedList : SLTokenList {
  OwnedList() = default;
  OwnedList(OwnedList const&) = delete;
  ~OwnedList() {
    for (SLToken* t : *this) delete t;
  }
};

inline std::string Utf8(SLToken const* token) {
  std::string out;
  for (long i = 0; i < token->TextLength(); ++i) {
    unsigned c = token->Char(i);
    if (c < 0x80) {
      out += (char)c;
    } else if (c < 0x800) {
      out += (char)(0xC0 | (c >> 6));
      out += (char)(0x80 | (c & 0x3F));
    } else {
      out += (char)(0xE0 | (c >> 12));
      out += (char)(0x80 | ((c >> 6) & 0x3F));
      out += (char)(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The spoken words: each token's text up to a "|" (a merged unit shows its
// plural) and without the "~" that selects a dedicated entry, joined by blanks.
inline std::string Words(SLTokenList const& list) {
  std::string out;
  for (SLToken const* t : list) {
    std::string text = Utf8(t);
    text = text.substr(0, text.find('|'));
    if (!text.empty() && text.back() == '~') text.pop_back();
    if (!out.empty()) out += ' ';
    out += text;
  }
  return out;
}

// Each token's source range as location:length, joined by blanks.
inline std::string Ranges(SLTokenList const& list) {
  std::ostringstream out;
  for (SLToken const* t : list) {
    if (out.tellp() > 0) out << ' ';
    out << t->fLocation << ':' << t->fLength;
  }
  return out.str();
}

// Each token's boundary code, joined by blanks.
inline std::string Boundaries(SLTokenList const& list) {
  std::ostringstream out;
  for (SLToken const* t : list) {
    if (out.tellp() > 0) out << ' ';
    out << (int)t->fBoundary;
  }
  return out.str();
}

inline std::string Emphases(SLTokenList const& list) {
  std::ostringstream out;
  for (SLToken const* t : list) {
    if (out.tellp() > 0) out << ' ';
    out << (int)t->fEmphasis;
  }
  return out.str();
}

inline std::unique_ptr<SLToken> MakeToken(const char* utf8, unsigned char type = SLToken::kNumeric,
                                          unsigned int flags = 0, long location = 0) {
  auto token = std::make_unique<SLToken>(type, flags);
  token->SetText(utf8);
  token->fLocation = location;
  token->fLength = token->TextLength();
  return token;
}
