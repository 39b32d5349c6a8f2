// Writes prefix dictionary files (resource "PrefixDictionary", read by
// SLPrefixDict), ending with the checksum trailer of SLResourceCheck
// (format "SLPD").
//
// Input: words (UTF-8 byte strings, normally upper case, without NUL bytes),
// each with one or more homographs in preference order:
//
//     SLPrefixDictWriter writer;                      // or writer(options)
//     SLFormatHomograph h;
//     h.fPhonemes = {SLPhonEng::kDH, SLPhonEng::kStress1, SLPhonEng::kAE, SLPhonEng::kt};
//     h.fPOS = 1u << SLPOSEng::kDet;
//     h.fTags = {SLTag::kCitFunc};
//     if (!writer.Add("THAT", {h})) fprintf(stderr, "%s\n", writer.Error().c_str());
//     ...
//     if (!writer.WriteFile("Resources/PrefixDictionaryEng")) ...
//
// Rules the writer enforces (Add or Write fail with a message in Error()):
// - a word is not empty, holds no NUL byte and is added once;
// - every homograph's phonemes are codes 0-62 and do not start with Word
//   (the reader adds Word); at most 7 distinct tags;
// - at most 16383 distinct part-of-speech sets and 16383 distinct tags;
// - the layout limits of the format (65535 index keys, 64 KiB of strings
//   per page, 64 MiB of pages), which only huge inputs reach.
//
// Layout: words are grouped into pages under shared leading prefixes of up
// to five bytes; a prefix gets its own page (and longer prefixes below it)
// only while its page would exceed the page target, so pages stay small and
// lookups short. Inside a page up to three leading phoneme strings common to
// many homographs are stored once. Part-of-speech sets and tags are numbered
// by frequency, so the common ones take one byte. Output is deterministic.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "SLFormatHomograph.h"

class SLPrefixDictWriter {
public:
  struct Options {
    std::string fName = "Dictionary";  // dictionary name given to every word found
    bool fBigEndian = true;            // byte order of the file (readers accept both)
    unsigned char fImplicitPhoneme = 1;  // Stress1: a stressed vowel takes one byte
    size_t fPageTarget = 1024;         // split a prefix's page above this many bytes
  };

  struct Stats {
    size_t fWords = 0;
    size_t fHomographs = 0;
    size_t fKeys = 0;           // page index entries (entry 0 included)
    size_t fPages = 0;          // non-empty pages
    size_t fPOSSets = 0;
    size_t fTags = 0;
    size_t fSharedPrefixes = 0; // phoneme prefixes stored once per page
    size_t fBytes = 0;          // file size
  };

  SLPrefixDictWriter();
  explicit SLPrefixDictWriter(const Options& options);

  // Adds a word; false (and Error()) for a word or homograph that breaks the rules.
  bool Add(const std::string& word, const std::vector<SLFormatHomograph>& homographs);
  size_t WordCount() const { return fWords.size(); }

  // Serialises every word added so far.
  bool Write(std::vector<unsigned char>& out);
  bool WriteFile(const std::string& path);

  const std::string& Error() const { return fError; }
  const Stats& LastStats() const { return fStats; }

private:
  struct Page;
  struct Layout;

  bool Fail(const std::string& message);

  Options fOptions;
  std::map<std::string, std::vector<SLFormatHomograph>> fWords;  // sorted by unsigned bytes
  std::string fError;
  Stats fStats;
};
