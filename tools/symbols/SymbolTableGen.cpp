// Builds the English symbol table of the pronouncer from the curated rows in
// data/symbols/ and writes it as C++ source.
//
//   tolvane_symgen DATA_DIR OUT.cpp     writes the tables, and beside them
//                                       OUT.icu-names.txt: every name taken
//                                       from ICU, which the build record holds
//   tolvane_symgen DATA_DIR --words     prints every word a symbol text can speak
//   tolvane_symgen DATA_DIR --rows      prints row, key and text of every row
//
// keyed.txt holds symbols that are reached by key only, beyond the numbered
// rows (more units, currencies and magnitudes); they are written as a second
// table with its own sorted index.
//
// Emoji names come from the Unicode character names (ICU) unless
// emoji-names.txt gives one; flags are named after their regions (regions.txt).
// Every check failure stops the build with a message naming the file and line.
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SLSymbolKeyHash.h"

namespace {

const int kRowCount = 2091;
const int kIndexCount = 1982;
const int kEmojiFirstRow = 450;
const int kEmojiCount = 1632;
const char* const kEmojiPOS = "0x20101";
const char* const kEmojiTag = "!Name";

struct Row {
  bool present = false;
  bool reserved = false;  // filled by symbols.txt, possibly as an empty row
  bool hasKey = false;
  std::string key;
  std::string text;
  std::string pos;
  std::string tag;
  std::string name;  // for a row the readers fetch by number
};

typedef std::vector<unsigned> Sequence;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "tolvane_symgen: %s: %s\n", where.c_str(), what.c_str());
  std::exit(1);
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) parts.push_back(part);
  if (!s.empty() && s.back() == sep) parts.push_back("");
  return parts;
}

// Lines that are neither blank nor comments, with their line numbers. A
// comment starts with "#"; in a file whose keys may start with "#" itself
// (keyed.txt), only "#" followed by a blank or nothing.
std::vector<std::pair<int, std::string>> ReadLines(const std::string& path, bool keysMayStartWithHash = false) {
  std::ifstream in(path);
  if (!in) Fail(path, "cannot be read");
  std::vector<std::pair<int, std::string>> lines;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const bool comment = !line.empty() && line[0] == '#' && (!keysMayStartWithHash || line.size() == 1 || line[1] == ' ');
    if (line.empty() || comment) continue;
    lines.emplace_back(n, line);
  }
  return lines;
}

void PushUTF8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += (char)cp;
  } else if (cp < 0x800) {
    out += (char)(0xC0 | (cp >> 6));
    out += (char)(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += (char)(0xE0 | (cp >> 12));
    out += (char)(0x80 | ((cp >> 6) & 0x3F));
    out += (char)(0x80 | (cp & 0x3F));
  } else {
    out += (char)(0xF0 | (cp >> 18));
    out += (char)(0x80 | ((cp >> 12) & 0x3F));
    out += (char)(0x80 | ((cp >> 6) & 0x3F));
    out += (char)(0x80 | (cp & 0x3F));
  }
}

std::string Unescape(const std::string& s, const std::string& where) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (i + 3 >= s.size() || s[i + 1] != 'x') Fail(where, "bad escape in key");
    out += (char)std::strtol(s.substr(i + 2, 2).c_str(), nullptr, 16);
    i += 3;
  }
  return out;
}

Sequence ParseSequence(const std::string& s, const std::string& where) {
  Sequence seq;
  std::istringstream in(s);
  std::string hex;
  while (in >> hex) {
    char* end = nullptr;
    unsigned long cp = std::strtoul(hex.c_str(), &end, 16);
    if (*end != 0 || cp == 0 || cp > 0x10FFFF) Fail(where, "bad code point '" + hex + "'");
    seq.push_back((unsigned)cp);
  }
  if (seq.empty()) Fail(where, "empty sequence");
  return seq;
}

std::string SequenceUTF8(const Sequence& seq) {
  std::string out;
  for (unsigned cp : seq) PushUTF8(out, cp);
  return out;
}

// Collapses runs of blanks and trims the ends.
std::string Squeeze(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

class EmojiNamer {
public:
  explicit EmojiNamer(const std::string& dir) {
    for (auto& [n, line] : ReadLines(dir + "/emoji-names.txt")) {
      std::string where = dir + "/emoji-names.txt:" + std::to_string(n);
      auto cols = Split(line, '\t');
      if (cols.size() != 2 || cols[1].empty()) Fail(where, "expected sequence, tab, name");
      if (cols[0].rfind("tone ", 0) == 0) {
        fTones[ParseSequence(cols[0].substr(5), where).at(0)] = cols[1];
      } else if (!fNames.emplace(ParseSequence(cols[0], where), cols[1]).second) {
        Fail(where, "sequence named twice");
      }
    }
    for (auto& [n, line] : ReadLines(dir + "/regions.txt")) {
      std::string where = dir + "/regions.txt:" + std::to_string(n);
      auto cols = Split(line, '\t');
      if (cols.size() != 2 || cols[0].size() != 2) Fail(where, "expected code, tab, name");
      fRegions[cols[0]] = cols[1];
    }
  }

  // The spoken name in upper case, one dictionary word per blank-separated part.
  std::string Name(const Sequence& seq, const std::string& where) const {
    std::string name = RawName(seq, where);
    std::string out;
    for (char c : name) {
      if (c == '-' || c == '^') c = ' ';
      if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
      out += c;
    }
    return Squeeze(out);
  }

private:
  static bool IsRegional(unsigned cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

  std::string RawName(const Sequence& seq, const std::string& where) const {
    auto named = fNames.find(seq);
    if (named != fNames.end()) return named->second;
    Sequence plain;
    for (unsigned cp : seq)
      if (cp != 0xFE0F) plain.push_back(cp);
    if (plain != seq) return RawName(plain, where);
    if (seq.size() == 2 && fTones.count(seq[1])) {
      auto base = fNames.find(Sequence{seq[0]});
      if (base == fNames.end() || base->second.find('^') == std::string::npos)
        Fail(where, "skin-tone base has no name with ^ in emoji-names.txt");
      std::string text = base->second;
      text.replace(text.find('^'), 1, "WITH " + fTones.at(seq[1]) + " SKIN TONE");
      return text;
    }
    if (seq.size() == 2 && IsRegional(seq[0]) && IsRegional(seq[1])) {
      std::string code = {(char)('A' + seq[0] - 0x1F1E6), (char)('A' + seq[1] - 0x1F1E6)};
      auto region = fRegions.find(code);
      if (region == fRegions.end()) Fail(where, "no region name for " + code);
      return "FLAG OF " + region->second;
    }
    if (seq.size() != 1) Fail(where, "sequence without a name in emoji-names.txt");
    char buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = u_charName((UChar32)seq[0], U_UNICODE_CHAR_NAME, buffer, sizeof buffer, &status);
    if (U_FAILURE(status) || length <= 0) Fail(where, "ICU has no name for this character");
    std::string name(buffer, (size_t)length);
    fFromICU[seq[0]] = name;
    return name;
  }

public:
  // Every character named from ICU so far, by code point.
  mutable std::map<unsigned, std::string> fFromICU;

private:
  std::map<Sequence, std::string> fNames;
  std::map<unsigned, std::string> fTones;
  std::map<std::string, std::string> fRegions;
};

// A row's name becomes the C++ constant kRow<name>: letters and digits, a
// capital first, no name twice.
std::string RowName(const std::string& name, const std::string& where, std::set<std::string>& names) {
  bool ok = !name.empty() && name[0] >= 'A' && name[0] <= 'Z';
  for (char c : name) ok = ok && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
  if (!ok) Fail(where, "bad row name '" + name + "'");
  if (!names.insert(name).second) Fail(where, "row name '" + name + "' given twice");
  return name;
}

void ReadRows(const std::string& dir, std::vector<Row>& rows) {
  std::string path = dir + "/symbols.txt";
  std::set<int> seen;
  std::set<std::string> names;
  for (auto& [n, line] : ReadLines(path)) {
    std::string where = path + ":" + std::to_string(n);
    auto cols = Split(line, '\t');
    int row = std::atoi(cols[0].c_str());
    if (row < 0 || row >= kRowCount || std::to_string(row) != cols[0]) Fail(where, "bad row number");
    if (!seen.insert(row).second) Fail(where, "row listed twice");
    rows[(size_t)row].reserved = true;
    if (cols.size() == 1) continue;  // an empty row
    if ((cols.size() != 5 && cols.size() != 6) || cols[2].empty())
      Fail(where, "expected row, key, text, mask, tag and a name where the row has one");
    Row& r = rows[(size_t)row];
    if (cols.size() == 6) r.name = RowName(cols[5], where, names);
    r.present = true;
    r.hasKey = !cols[1].empty();
    r.key = Unescape(cols[1], where);
    r.text = cols[2];
    r.pos = cols[3];
    r.tag = cols[4];
  }
  for (int row = 0; row < kEmojiFirstRow; ++row)
    if (!seen.count(row)) Fail(path, "row " + std::to_string(row) + " missing");
}

unsigned TagCode(const std::string& name, int row) {
  static const std::map<std::string, unsigned> codes = {
      {"", 0}, {"!Name", 65}, {"Lang_French", 134}, {"CommonCountable", 86}};
  auto it = codes.find(name);
  if (it == codes.end()) Fail("symbols.txt row " + std::to_string(row), "unknown tag '" + name + "'");
  return it->second;
}

// The symbols of keyed.txt, sorted by key; a key of the numbered table may
// not appear again.
std::vector<Row> ReadKeyed(const std::string& dir, const std::vector<Row>& rows) {
  const std::string path = dir + "/keyed.txt";
  std::set<std::string> numbered;
  for (const Row& r : rows)
    if (r.present && r.hasKey) numbered.insert(r.key);
  std::vector<Row> keyed;
  std::set<std::string> seen;
  for (auto& [n, line] : ReadLines(path, true)) {
    const std::string where = path + ":" + std::to_string(n);
    auto cols = Split(line, '\t');
    if (cols.size() != 4 || cols[0].empty() || cols[1].empty()) Fail(where, "expected key, text, mask, tag");
    Row r;
    r.present = r.hasKey = true;
    r.key = Unescape(cols[0], where);
    r.text = cols[1];
    r.pos = cols[2];
    r.tag = cols[3];
    if (numbered.count(r.key)) Fail(where, "the numbered table has this key already");
    if (!seen.insert(r.key).second) Fail(where, "key listed twice");
    TagCode(r.tag, n);
    keyed.push_back(r);
  }
  std::sort(keyed.begin(), keyed.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
  return keyed;
}

// Places the emoji rows: pinned lines at their rows, the others in order
// through the rows that are still free.
// Places the emoji rows; the names taken from ICU go to icuNames.
void ReadEmoji(const std::string& dir, std::vector<Row>& rows, std::map<unsigned, std::string>& icuNames) {
  std::string path = dir + "/emoji.txt";
  EmojiNamer namer(dir);
  std::vector<bool> taken((size_t)kRowCount, false);
  for (int row = 0; row < kRowCount; ++row)
    taken[(size_t)row] = rows[(size_t)row].reserved;
  std::vector<std::pair<Sequence, std::string>> flowing;
  std::set<Sequence> seen;
  int count = 0;
  auto place = [&](int row, const Sequence& seq, const std::string& where) {
    Row& r = rows[(size_t)row];
    r.present = r.hasKey = true;
    r.key = SequenceUTF8(seq);
    r.text = "( " + namer.Name(seq, where) + " )";
    r.pos = kEmojiPOS;
    r.tag = kEmojiTag;
    taken[(size_t)row] = true;
  };
  for (auto& [n, line] : ReadLines(path)) {
    std::string where = path + ":" + std::to_string(n);
    std::string body = line;
    int pin = -1;
    if (line[0] == '@') {
      size_t tab = line.find('\t');
      if (tab == std::string::npos) Fail(where, "expected @ROW, tab, sequence");
      pin = std::atoi(line.substr(1, tab - 1).c_str());
      body = line.substr(tab + 1);
      if (pin < kEmojiFirstRow || pin >= kRowCount || taken[(size_t)pin]) Fail(where, "pinned row is not free");
    }
    Sequence seq = ParseSequence(body, where);
    if (!seen.insert(seq).second) Fail(where, "sequence listed twice");
    ++count;
    if (pin >= 0)
      place(pin, seq, where);
    else
      flowing.emplace_back(seq, where);
  }
  if (count != kEmojiCount) Fail(path, "expected " + std::to_string(kEmojiCount) + " sequences");
  int row = kEmojiFirstRow;
  for (auto& [seq, where] : flowing) {
    while (row < kRowCount && taken[(size_t)row]) ++row;
    if (row >= kRowCount) Fail(where, "no free row left");
    place(row, seq, where);
  }
  icuNames = namer.fFromICU;
}


// A C string literal; octal escapes cannot swallow the characters after them.
std::string Literal(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += (char)c;
    } else if (c < 0x20 || c >= 0x7F || c == '?') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += (char)c;
    }
  }
  return out + "\"";
}

std::vector<int> SortedIndex(const std::vector<Row>& rows) {
  std::vector<int> index;
  for (int row = 0; row < kRowCount; ++row)
    if (rows[(size_t)row].present && rows[(size_t)row].hasKey) index.push_back(row);
  // std::string compares as unsigned bytes, a prefix first.
  std::sort(index.begin(), index.end(), [&](int a, int b) { return rows[(size_t)a].key < rows[(size_t)b].key; });
  for (size_t i = 1; i < index.size(); ++i)
    if (rows[(size_t)index[i]].key == rows[(size_t)index[i - 1]].key)
      Fail("symbol table", "key of row " + std::to_string(index[i]) + " repeats row " + std::to_string(index[i - 1]));
  if ((int)index.size() != kIndexCount)
    Fail("symbol table", "expected " + std::to_string(kIndexCount) + " keys, found " + std::to_string(index.size()));
  return index;
}

// The hash table over both indexes: slots of (hash, entry), at most half
// full, each key in the first free slot from its hash onwards. A numbered
// key's entry is its position in sSymbolIndex, a keyed one's kKeyedEntry
// plus its position in sKeyedSymbolIndex (as SLPronouncerEng.h says).
void WriteHashTable(const std::vector<Row>& rows, const std::vector<int>& index, const std::vector<Row>& keyed,
                    std::ostringstream& out) {
  const int kKeyedEntry = 1 << 16, kNoEntry = -1;
  std::vector<std::pair<std::string, int>> keys;
  for (size_t i = 0; i < index.size(); ++i) keys.emplace_back(rows[(size_t)index[i]].key, (int)i);
  for (size_t i = 0; i < keyed.size(); ++i) keys.emplace_back(keyed[i].key, kKeyedEntry + (int)i);
  size_t size = 1;
  while (size < 2 * keys.size()) size *= 2;
  std::vector<std::pair<uint32_t, int>> slots(size, {0, kNoEntry});
  for (const auto& [key, entry] : keys) {
    const uint32_t hash = SLSymbolKeyHash(key.c_str());
    size_t slot = hash & (size - 1);
    while (slots[slot].second != kNoEntry) slot = (slot + 1) & (size - 1);
    slots[slot] = {hash, entry};
  }
  out << "\n// Both indexes by SLSymbolKeyHash of their keys.\n"
         "const unsigned long SLPronouncerEng::sSymbolHashMask = "
      << size - 1 << ";\n\nconst SLPronouncerEng::HashSlot SLPronouncerEng::sSymbolHash[" << size << "] = {\n";
  for (const auto& [hash, entry] : slots) out << "  {" << hash << "u, " << entry << "},\n";
  out << "};\n";
}

void WriteTables(const std::vector<Row>& rows, const std::vector<Row>& keyed, const std::string& outPath) {
  std::vector<int> index = SortedIndex(rows);
  std::ostringstream out;
  out << "// Generated by tools/symbols from data/symbols/ and the character names of\n"
         "// ICU " U_ICU_VERSION " (Unicode " U_UNICODE_VERSION "). Do not edit.\n"
         "#include \"SLPronouncerEng.h\"\n\n"
         "const SLSymbol SLPronouncerEng::sSymbols[" << kRowCount << "] = {\n";
  for (int row = 0; row < kRowCount; ++row) {
    const Row& r = rows[(size_t)row];
    if (!r.present) {
      out << "  {nullptr, 0, 0, 0},  // " << row << "\n";
      continue;
    }
    out << "  {" << Literal(r.text) << ", " << r.pos << ", " << TagCode(r.tag, row) << ", 0},  // " << row << "\n";
  }
  out << "};\n\nconst SLPronouncerImpl::Lookup SLPronouncerEng::sSymbolIndex[" << kIndexCount << "] = {\n";
  for (int row : index) out << "  {" << Literal(rows[(size_t)row].key) << ", " << row << "},\n";
  out << "};\n\n// keyed.txt, sorted by key.\nconst unsigned long SLPronouncerEng::sKeyedSymbolCount = " << keyed.size()
      << ";\n\nconst SLSymbol SLPronouncerEng::sKeyedSymbols[] = {\n";
  for (const Row& r : keyed)
    out << "  {" << Literal(r.text) << ", " << r.pos << ", " << TagCode(r.tag, 0) << ", 0},  // " << Literal(r.key) << "\n";
  out << "};\n\nconst SLPronouncerImpl::Lookup SLPronouncerEng::sKeyedSymbolIndex[] = {\n";
  for (size_t i = 0; i < keyed.size(); ++i) out << "  {" << Literal(keyed[i].key) << ", " << i << "},\n";
  out << "};\n";
  WriteHashTable(rows, index, keyed, out);
  std::ofstream file(outPath);
  file << out.str();
  if (!file) Fail(outPath, "cannot be written");
}

// The names taken from ICU, one "U+XXXX<TAB>NAME" line each: what a change of
// the build machine's ICU would change in the table.
void WriteICUNames(const std::map<unsigned, std::string>& icuNames, const std::string& path) {
  std::ofstream file(path);
  file << "# Character names from ICU " U_ICU_VERSION " (Unicode " U_UNICODE_VERSION ")\n";
  char code[16];
  for (const auto& [cp, name] : icuNames) {
    std::snprintf(code, sizeof code, "U+%04X", cp);
    file << code << '\t' << name << '\n';
  }
  if (!file) Fail(path, "cannot be written");
}

// The named rows as constants, in row order, each with its text so that a
// reader of the header sees what the row says.
void WriteNames(const std::vector<Row>& rows, const std::string& outPath) {
  std::ostringstream out;
  out << "// Generated by tools/symbols from data/symbols/symbols.txt (the rows' last\n"
         "// column). Do not edit: name a row there instead.\n"
         "#pragma once\n\n"
         "// The rows of the English symbol table that the readers fetch by number.\n"
         "enum SLSymbolRowEng : unsigned long {\n";
  for (int row = 0; row < kRowCount; ++row) {
    const Row& r = rows[(size_t)row];
    if (!r.name.empty()) out << "  kRow" << r.name << " = " << row << ",  // " << r.text << "\n";
  }
  out << "};\n";
  std::ofstream file(outPath);
  file << out.str();
  if (!file) Fail(outPath, "cannot be written");
}

// Every word a reader may look up: all sections of every text, without the
// unspoken "!" marker, the parentheses and the code texts of number suffixes.
void PrintWords(const std::vector<Row>& rows) {
  std::set<std::string> words;
  for (const Row& r : rows) {
    if (!r.present) continue;
    std::string text = r.text;
    if (text[0] == '+' || text[0] == '-' || text[0] == '@' || text == "," || text == ".") continue;
    for (char& c : text)
      if (c == ';' || c == '|') c = ' ';
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
      word.erase(0, word.find_first_not_of('!'));
      if (!word.empty() && word != "(" && word != ")") words.insert(word);
    }
  }
  for (const std::string& w : words) std::printf("%s\n", w.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc >= 3 ? argv[2] : "";
  if (argc != (mode == "--names" ? 4 : 3)) {
    std::fprintf(stderr, "usage: tolvane_symgen DATA_DIR (OUT.cpp | --names OUT.h | --words | --rows)\n");
    return 2;
  }
  std::vector<Row> rows((size_t)kRowCount);
  ReadRows(argv[1], rows);
  std::map<unsigned, std::string> icuNames;
  ReadEmoji(argv[1], rows, icuNames);
  SortedIndex(rows);
  const std::vector<Row> keyed = ReadKeyed(argv[1], rows);
  if (mode == "--names") {
    WriteNames(rows, argv[3]);
  } else if (mode == "--words") {
    std::vector<Row> all = rows;
    all.insert(all.end(), keyed.begin(), keyed.end());
    PrintWords(all);
  } else if (mode == "--rows") {
    for (int row = 0; row < kRowCount; ++row) {
      const Row& r = rows[(size_t)row];
      std::printf("%d\t%s\t%s\n", row, r.hasKey ? r.key.c_str() : "", r.present ? r.text.c_str() : "");
    }
  } else {
    WriteTables(rows, keyed, mode);
    WriteICUNames(icuNames, mode + ".icu-names.txt");
  }
  return 0;
}
