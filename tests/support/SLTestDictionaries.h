// Helpers for tests that need dictionaries: small prefix dictionaries and
// letter-to-sound files built with the format writers, in memory or in a
// resource folder that SLDictLookup::Create finds.
//
//   SLTestPrefixDict dict({{"DOG", {{"d Stress1 AO g", SLPOSEng::kNounMask}}},
//                          {"DR.", {{"d Stress1 AA k t ER", SLPOSEng::kNounMask, {SLTag::kAbbrev}}}}});
//   SLTestTokenPtr t(new SLToken(SLToken::kAlpha, 0));
//   SLDictLookup::Lookup(dict.Dictionary(), "DOG", 3, t.get(), false);
//
//   SLTestResourceFolder folder;           // a temporary folder, named by TOLVANE_RESOURCES
//   folder.WritePrefixDictionary(words);   // PrefixDictionaryEng
//   folder.WriteLetterToSound();           // CartLiteEng and CartNamesEng: one phoneme per letter
//   SLDictLookup* lookup = SLDictLookup::Create(locale);
//
// Phonemes are given by name without the leading Word, which readers add.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ObBundle.h"
#include "ObString.h"
#include "SLCartWriter.h"
#include "SLPrefixDict.h"
#include "SLPrefixDictWriter.h"
#include "SLTestTempFolder.h"
#include "SLTestTokens.h"
#include "SLWordBuilder.h"

// A builder that writes down every call, for checking the order in which a
// dictionary reports a word: "BeginWord", "SetDictionary CART",
// "SetText DOG", "BeginHomograph", "AddPhoneme Word", "SetTags Name",
// "EndHomograph Noun" (with the part-of-speech set at that point), ...
class SLTestRecordingBuilder : public SLWordBuilder {
public:
  std::vector<std::string> fCalls;

  void SetDictionary(const char* name) override { fCalls.push_back(std::string("SetDictionary ") + name); }
  void BeginWord() override { fCalls.push_back("BeginWord"); }
  void SetText(const char* text, unsigned long length) override {
    fCalls.push_back("SetText " + std::string(text, length));
  }
  void SetBoundary(unsigned char b) override { fCalls.push_back("SetBoundary " + std::to_string(b)); }
  void SetEmphasis(char e) override { fCalls.push_back("SetEmphasis " + std::to_string((int)e)); }
  void SetPosition(unsigned long location, unsigned long length) override {
    fCalls.push_back("SetPosition " + std::to_string(location) + " " + std::to_string(length));
  }
  void EndWord() override { fCalls.push_back("EndWord"); }
  void BeginHomograph() override {
    SLWordBuilder::BeginHomograph();
    fCalls.push_back("BeginHomograph");
  }
  void BeginSyllable() override {
    SLWordBuilder::BeginSyllable();
    fCalls.push_back("BeginSyllable");
  }
  void AddPhoneme(unsigned char p) override {
    fCalls.push_back("AddPhoneme " + SLTestPhonemeNames({p}));
  }
  void SetTags(const SLWordTagSet& tags) override {
    std::string text = "SetTags";
    for (unsigned i = 0; i < tags.fCount; ++i) text += std::string(" ") + SLTagEng::Name(tags.fTag[i]);
    fCalls.push_back(text);
  }
  void EndHomograph() override { fCalls.push_back("EndHomograph " + SLTestPOSNames(fPOS)); }
};

struct SLTestReading {
  SLTestReading(std::string phonemes, unsigned int pos = SLPOSEng::kNounMask,
                std::vector<unsigned short> tags = {})
      : fPhonemes(std::move(phonemes)), fPOS(pos), fTags(std::move(tags)) {}

  std::string fPhonemes;  // names, without Word ("d Stress1 AO g")
  unsigned int fPOS;
  std::vector<unsigned short> fTags;
};

struct SLTestWord {
  std::string fWord;
  std::vector<SLTestReading> fReadings;
};

inline SLFormatHomograph SLTestFormatHomograph(const SLTestReading& reading) {
  SLFormatHomograph h;
  h.fPhonemes = SLTestPhonemes(reading.fPhonemes);
  h.fPOS = reading.fPOS;
  h.fTags = reading.fTags;
  return h;
}

// The bytes of a prefix dictionary holding the words; empty when the writer
// refuses them (the message goes to error).
inline std::vector<unsigned char> SLTestPrefixBytes(const std::vector<SLTestWord>& words,
                                                    const SLPrefixDictWriter::Options& options = {},
                                                    std::string* error = nullptr) {
  SLPrefixDictWriter writer(options);
  std::vector<unsigned char> bytes;
  bool ok = true;
  for (const SLTestWord& w : words) {
    std::vector<SLFormatHomograph> homographs;
    for (const SLTestReading& r : w.fReadings) homographs.push_back(SLTestFormatHomograph(r));
    ok = ok && writer.Add(w.fWord, homographs);
  }
  ok = ok && writer.Write(bytes);
  if (!ok) {
    if (error) *error = writer.Error();
    bytes.clear();
  }
  return bytes;
}

// A prefix dictionary over bytes in memory, owned with them.
class SLTestPrefixDict {
public:
  explicit SLTestPrefixDict(const std::vector<SLTestWord>& words,
                            const SLPrefixDictWriter::Options& options = {})
      : fBytes(SLTestPrefixBytes(words, options)) {
    fDictionary.SetFileInfo(fBytes.data(), -1, fBytes.size());
  }
  explicit SLTestPrefixDict(std::vector<unsigned char> bytes) : fBytes(std::move(bytes)) {
    fDictionary.SetFileInfo(fBytes.data(), -1, fBytes.size());
  }
  SLPrefixDict* Dictionary() { return &fDictionary; }
  const std::vector<unsigned char>& Bytes() const { return fBytes; }

private:
  std::vector<unsigned char> fBytes;
  SLPrefixDict fDictionary;
};

// A letter-to-sound file in which every letter a-z answers one fixed label
// (its first label; the second is the null label), e.g. {'a', 4} for AE.
// Letters not listed get no tree.
inline std::vector<unsigned char> SLTestCartBytes(const std::vector<std::pair<char, unsigned>>& labels) {
  SLCartWriter writer(56, 7);
  unsigned centre = writer.AddQuestionSet("+");
  for (auto& l : labels) {
    SLCartWriter::Tree tree;
    tree.fLetter = l.first;
    tree.fNodes.push_back({3, centre, SLCartWriter::Leaf(l.second), SLCartWriter::Leaf(56)});
    writer.AddTree(tree);
  }
  std::vector<unsigned char> bytes;
  writer.Write(bytes);
  return bytes;
}

// Labels that read each letter as one plausible phoneme (vowels unstressed).
inline std::vector<std::pair<char, unsigned>> SLTestSimpleLetterLabels() {
  return {{'a', 4},  {'b', 39}, {'c', 53}, {'d', 40}, {'e', 3},  {'f', 46}, {'g', 41},
          {'h', 50}, {'i', 1},  {'j', 55}, {'k', 53}, {'l', 32}, {'m', 33}, {'n', 34},
          {'o', 7},  {'p', 51}, {'q', 53}, {'r', 37}, {'s', 48}, {'t', 52}, {'u', 6},
          {'v', 42}, {'w', 38}, {'x', 53}, {'y', 36}, {'z', 44}};
}

inline bool SLTestWriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// A temporary resource folder named by TOLVANE_RESOURCES for its lifetime
// (the previous value comes back afterwards). Files are removed with it.
class SLTestResourceFolder {
public:
  SLTestResourceFolder() {
    fPath = SLTestMakeTempFolder("tolvane-resources");
    const char* old = getenv("TOLVANE_RESOURCES");
    fHadOld = old != nullptr;
    if (old) fOld = old;
    setenv("TOLVANE_RESOURCES", fPath.c_str(), 1);
  }
  ~SLTestResourceFolder() {
    for (const std::string& f : fFiles) std::remove(f.c_str());  // files, FIFOs and empty folders
    rmdir(fPath.c_str());
    if (fHadOld) setenv("TOLVANE_RESOURCES", fOld.c_str(), 1);
    else unsetenv("TOLVANE_RESOURCES");
  }
  SLTestResourceFolder(SLTestResourceFolder const&) = delete;
  SLTestResourceFolder& operator=(SLTestResourceFolder const&) = delete;

  const std::string& Path() const { return fPath; }

  bool WriteFile(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::string path = fPath + "/" + name;
    fFiles.push_back(path);
    return SLTestWriteFile(path, bytes);
  }
  bool Remove(const std::string& name) { return std::remove((fPath + "/" + name).c_str()) == 0; }
  // Something that is not a regular file in a resource's place.
  bool MakeFifo(const std::string& name) {
    fFiles.push_back(fPath + "/" + name);
    return mkfifo(fFiles.back().c_str(), 0600) == 0;
  }
  bool MakeFolder(const std::string& name) {
    fFiles.push_back(fPath + "/" + name);
    return mkdir(fFiles.back().c_str(), 0700) == 0;
  }
  bool WritePrefixDictionary(const std::vector<SLTestWord>& words) {
    std::vector<unsigned char> bytes = SLTestPrefixBytes(words);
    return !bytes.empty() && WriteFile("PrefixDictionaryEng", bytes);
  }
  bool WriteLetterToSound() {
    std::vector<unsigned char> bytes = SLTestCartBytes(SLTestSimpleLetterLabels());
    return WriteFile("CartLiteEng", bytes) && WriteFile("CartNamesEng", bytes);
  }

private:
  std::string fPath;
  std::string fOld;
  bool fHadOld = false;
  std::vector<std::string> fFiles;
};
