// The committed English prefix dictionary, opened once per test program.
//
//   SLTestTokenPtr t = SLTestEnglishWord("RECORD");   // null when not listed
//   bool tagged = SLTestHasTag(t.get(), SLTag::kNoun);
#pragma once

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ObBundle.h"
#include "ObString.h"
#include "SLDictLookup.h"
#include "SLPrefixDict.h"
#include "SLTestTokens.h"

inline std::string SLTestResourcePath(const char* name) {
  return std::string(TOLVANE_RESOURCES_DIR) + "/" + name;
}

inline bool SLTestReadBytes(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

inline SLPrefixDict* SLTestEnglishDictionary() {
  static SLPrefixMappedFileDict* dict = [] {
    ObString path = ObStringCreateWithCString(SLTestResourcePath("PrefixDictionaryEng").c_str());
    ObURL url = ObURLCreateWithFileSystemPath(path);
    SLPrefixMappedFileDict* d = new SLPrefixMappedFileDict(url);
    ObRelease(url);
    ObRelease(path);
    return d;
  }();
  return dict;
}

// The word's token as the prefix dictionary alone gives it; null when the
// word is not listed.
inline SLTestTokenPtr SLTestEnglishWord(const std::string& word) {
  SLTestTokenPtr token(new SLToken(SLToken::kAlpha, 0));
  if (!SLDictLookup::Lookup(SLTestEnglishDictionary(), word.c_str(), word.size(), token.get(), false))
    return nullptr;
  return token;
}

inline bool SLTestHasTag(const SLHomograph* h, unsigned short tag) {
  for (unsigned i = 0; i < h->fTags.fCount; ++i)
    if (h->fTags.fTag[i] == tag) return true;
  return false;
}

// Index of the first reading with the tag, or -1.
inline int SLTestFindTag(const SLToken* token, unsigned short tag) {
  for (size_t i = 0; i < token->fHomograph.size(); ++i)
    if (SLTestHasTag(token->fHomograph[i], tag)) return (int)i;
  return -1;
}
