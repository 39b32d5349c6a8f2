/*
 * Turns rows of phoneme name, example word and highlight range into symbol records, in the order
 * of the text. The file reader loads the whole file and hands it to the text parser, which checks
 * row by row and stops at the first bad one. Errors travel back as a false result with a message
 * in the caller's string.
 */
#include "SLPhonemeSymbolTable.h"

#include <fstream>
#include <set>
#include <sstream>

#include "SLLexiconText.h"
#include "SLPhonEng.h"

namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool Fail(size_t line, const std::string& message, std::string& error) {
  error = "line " + std::to_string(line) + ": " + message;
  return false;
}

// A phoneme can be typed when reading its spelling back gives the phoneme
// itself (codes with a spelling of their own) or its first part (ER "AXr").
bool Typeable(int code) {
  const char* text = SLPhonEng::sText[code];
  if (!text[0]) return false;
  // A one-letter spelling passes its terminating zero as the second character.
  unsigned char found = SLPhonEng::Find(text[0], text[1]);
  return found == code || (code == SLPhonEng::kER && found == SLPhonEng::kAX);
}

bool ParseRow(const std::string& line, size_t number, SLPhonemeSymbolRecord& r,
              std::string& error) {
  std::vector<std::string> f;
  std::stringstream in(line);
  // getline yields no empty piece after a final bar, so "A|b|" has two fields and is refused,
  // while "A|b|0 1|" still has three.
  for (std::string piece; std::getline(in, piece, '|');) f.push_back(Trim(piece));
  if (f.size() != 3) return Fail(number, "expected NAME | EXAMPLE | START END", error);
  int code = SLLexiconText::PhonemeCode(f[0]);
  if (code < 0) return Fail(number, "unknown phoneme " + f[0], error);
  if (!Typeable(code)) return Fail(number, f[0] + " cannot be typed", error);
  std::istringstream range(f[2]);
  long start = -1, end = -1;
  std::string rest;
  // END may equal the word's length and START may equal END: for "about", "0 5" and "2 2" pass, "0
  // 6" fails. Reading into rest catches anything after the two numbers.
  if (!(range >> start >> end) || (range >> rest) || start < 0 || end < start ||
      (size_t)end > f[1].size())
    return Fail(number, "highlight " + f[2] + " does not fit \"" + f[1] + "\"", error);
  r.fOpcode = (unsigned short)code;
  r.fSymbol = SLPhonEng::sText[code];
  r.fExample = f[1];
  r.fHiliteStart = (unsigned short)start;
  r.fHiliteEnd = (unsigned short)end;
  return true;
}

}  // namespace

bool SLParsePhonemeSymbolTable(const std::string& text, std::vector<SLPhonemeSymbolRecord>& out,
                               std::string& error) {
  out.clear();
  std::set<unsigned short> seen;
  std::istringstream in(text);
  std::string line;
  // Skipped lines count too, so the number matches the text's own lines.
  for (size_t number = 1; std::getline(in, line); ++number) {
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    SLPhonemeSymbolRecord r;
    if (!ParseRow(t, number, r, error)) return false;
    if (!seen.insert(r.fOpcode).second)
      return Fail(number, std::string(SLPhonEng::sName[r.fOpcode]) + " is listed twice", error);
    // Rows accepted before a bad one stay in out when parsing fails.
    out.push_back(r);
  }
  return true;
}

bool SLReadPhonemeSymbolTable(const std::string& path, std::vector<SLPhonemeSymbolRecord>& out,
                              std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!SLParsePhonemeSymbolTable(text.str(), out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}
