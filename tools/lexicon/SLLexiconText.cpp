/*
 * Parses the lexicon's text form, one reading per line, into homographs grouped by key. ReadFile
 * loads the file and passes it to Parse, which drops blank and comment lines and hands the others
 * to ParseLine. There a line is split into key, phonemes, parts of speech and tags, the names are
 * turned into codes, and the reading is stored once the whole line has passed. The first bad line
 * ends the parse, and its number goes into the error.
 */
#include "SLLexiconText.h"

#include <fstream>
#include <sstream>

#include "SLPOSEng.h"
#include "SLPhonEng.h"
#include "SLTag.h"

namespace {

// Keeps empty pieces, so n separators give n + 1 pieces: "A||B" split at | is A, an empty string
// and B. ParseLine's field count relies on this when a field is blank.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

// Names separated by `separator`; empty pieces (an empty field) are skipped.
std::vector<std::string> Names(const std::string& field, char separator) {
  std::vector<std::string> out;
  for (const std::string& piece : Split(field, separator))
    if (!piece.empty()) out.push_back(piece);
  return out;
}

// Codes a stored pronunciation never holds: the reader adds Word itself;
// syllable marks would break the suffix rules' tail matches; the
// r-coloured, syllabic and flapped codes are written as their parts (AX r,
// AX l, y UW, t) so that dictionary, morphology and letter-to-sound agree.
bool Storable(unsigned char code) {
  switch (code) {
    case SLPhonEng::kWord: case SLPhonEng::kER: case SLPhonEng::kYU: case SLPhonEng::kIR:
    case SLPhonEng::kXR: case SLPhonEng::kAR: case SLPhonEng::kOR: case SLPhonEng::kUR:
    case SLPhonEng::kRX: case SLPhonEng::kLX: case SLPhonEng::kEL: case SLPhonEng::kEN:
    case SLPhonEng::kTX: case SLPhonEng::kDX: case SLPhonEng::kQX: case SLPhonEng::kDD:
    case SLPhonEng::kSyll:
      return false;
    default:
      return code <= 62;
  }
}

}  // namespace

int SLLexiconText::PhonemeCode(const std::string& name) {
  for (int c = 0; c < SLPhonEng::kCount; ++c)
    if (name == SLPhonEng::sName[c]) return c;
  return -1;
}

int SLLexiconText::POSCode(const std::string& name) {
  if (name.empty()) return -1;
  for (int c = 0; c < SLPOSEng::kCount; ++c)
    if (name == SLPOSEng::sName[c]) return c;
  return -1;
}

// The general tags are searched before the English ones, so a name present in both tables gets the
// general code.
int SLLexiconText::TagCode(const std::string& name) {
  if (name.empty()) return -1;
  for (int t = SLTag::kFirst; t <= SLTag::kLast; ++t)
    if (name == SLTag::Name((unsigned short)t)) return t;
  for (int t = SLTagEng::kFirst; t <= SLTagEng::kLast; ++t)
    if (name == SLTagEng::Name((unsigned short)t)) return t;
  return -1;
}

bool SLLexiconText::Fail(size_t line, const std::string& message) {
  fError = "line " + std::to_string(line) + ": " + message;
  return false;
}

bool SLLexiconText::ParseLine(const std::string& line, size_t number, std::string& lastKey) {
  std::vector<std::string> fields = Split(line, '\t');
  if (fields.size() != 4) return Fail(number, "expected 4 tab-separated fields");
  const std::string& key = fields[0];
  if (key.empty()) return Fail(number, "empty key");
  // For keys A, B, A the third line fails: A is already stored but is no longer the last key.
  // Repeated keys in a row add readings.
  if (key != lastKey && fWords.count(key))
    return Fail(number, "readings of " + key + " are not consecutive");
  lastKey = key;

  SLFormatHomograph h;
  for (const std::string& name : Names(fields[1], ' ')) {
    int code = PhonemeCode(name);
    if (code < 0) return Fail(number, "unknown phoneme " + name);
    if (!Storable((unsigned char)code)) return Fail(number, name + " is not stored in entries");
    h.fPhonemes.push_back((unsigned char)code);
  }
  // Only Stress1 is counted, and a reading without one is accepted.
  size_t primary = 0;
  for (unsigned char code : h.fPhonemes) primary += code == SLPhonEng::kStress1;
  if (primary > 1) return Fail(number, key + " has more than one Stress1");
  for (const std::string& name : Names(fields[2], '|')) {
    int code = POSCode(name);
    if (code < 0) return Fail(number, "unknown part of speech " + name);
    h.fPOS |= 1u << code;
  }
  for (const std::string& name : Names(fields[3], '|')) {
    int code = TagCode(name);
    if (code < 0) return Fail(number, "unknown tag " + name);
    h.fTags.push_back((unsigned short)code);
  }
  // A part of speech named twice just sets the same bit again, but a tag named twice is stored
  // twice and counts twice towards the 7.
  if (h.fTags.size() > 7) return Fail(number, key + " has more than 7 tags");
  // Readings are appended in file order, so the order of the lines becomes the order of the
  // homographs.
  fWords[key].push_back(h);
  return true;
}

// Starts afresh on each call. After a failure the readings of the lines before the bad one are
// still in fWords, so the result is to be used only when this returns true.
bool SLLexiconText::Parse(const std::string& text) {
  fWords.clear();
  fError.clear();
  std::istringstream in(text);
  std::string line, lastKey;
  // Skipped lines are counted too, so the reported number matches the one an editor shows.
  for (size_t number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!ParseLine(line, number, lastKey)) return false;
  }
  return true;
}

bool SLLexiconText::ReadFile(const std::string& path) {
  // Binary mode passes line endings through unchanged; Parse removes the carriage return of a CRLF
  // ending itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    fError = "cannot read " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!Parse(text.str())) {
    fError = path + ": " + fError;
    return false;
  }
  return true;
}
