/*
 * Parses the curated tuple lists: a [section] line sets the kind, and the lines after it give
 * words and, after "|", attributes that adjust the kind's defaults. Control runs from ReadFile or
 * ReadText through ReadLine, which checks the words, builds the row with SLMakeTupleRow and then
 * applies the attributes in the order written. Lines share the kind through fKind and fHasKind.
 * The first bad line stops the reading with its origin in fError, while rows read before it stay
 * in fRows.
 */
#include "SLTupleText.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "SLPOSEng.h"
#include "SLPhraseWord.h"
#include "SLTag.h"
#include "SLTuplesEng.h"

namespace {

struct Named {
  const char* fName;
  unsigned int fValue;
};

const Named sKinds[] = {
    {"compound", (unsigned)SLTupleKind::kCompound},   {"collocation", (unsigned)SLTupleKind::kCollocation},
    {"name", (unsigned)SLTupleKind::kName},           {"particle", (unsigned)SLTupleKind::kParticle},
    {"phrase", (unsigned)SLTupleKind::kPhrase},       {"abbreviation", (unsigned)SLTupleKind::kAbbreviation},
    {"pattern", (unsigned)SLTupleKind::kPattern},     {"exclude", (unsigned)SLTupleKind::kExclude},
};

// pos=... names the expression's part of speech.
const Named sGroupPOS[] = {
    {"none", SLTuplesEng::kTupleNoPOS}, {"noun", SLTuplesEng::kTupleNoun}, {"adj", SLTuplesEng::kTupleAdj},
    {"verb", SLTuplesEng::kTupleVerb},  {"adv", SLTuplesEng::kTupleAdv},   {"conj", SLTuplesEng::kTupleConj},
    {"prep", SLTuplesEng::kTuplePrep},
};

// N:force=... names what a member is narrowed to.
const Named sForce[] = {
    {"none", SLTuplesEng::kForceNothing}, {"noun", SLTuplesEng::kForceNoun}, {"adj", SLTuplesEng::kForceAdj},
    {"verb", SLTuplesEng::kForceVerb},    {"adv", SLTuplesEng::kForceAdv},   {"conj", SLTuplesEng::kForceConj},
    {"prep", SLTuplesEng::kForcePrep},    {"interj", SLTuplesEng::kForceInterj},
};

// N:... element flags.
const Named sElementFlags[] = {
    {"deaccent", SLTuplesImpl::kDeaccent},
    {"altpron", SLTuplesImpl::kAltPron},
    {"citfunc", SLTuplesImpl::kCitFunc},
    {"tobi-before", SLTuplesImpl::kToBIBefore},
};

const Named sGlobalFlags[] = {
    {"tobi-after", SLTuplesImpl::kToBIAfter},
    {"tobi-pair-after", SLTuplesImpl::kToBIPairAfter},
};

bool Find(const Named* table, size_t count, const std::string& name, unsigned int* value) {
  for (size_t i = 0; i < count; ++i)
    if (name == table[i].fName) {
      *value = table[i].fValue;
      return true;
    }
  return false;
}

template <size_t N>
bool Find(const Named (&table)[N], const std::string& name, unsigned int* value) {
  return Find(table, N, name, value);
}

std::string Trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// An empty last part is dropped: "A," gives one part, ",A" gives an empty one and "A", and an
// empty string gives none.
std::vector<std::string> Split(const std::string& s, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// Part-of-speech names joined by "+" ("Verb+Vbe"), as SLPOSEng names them.
bool POSMask(const std::string& names, unsigned int* mask) {
  *mask = 0;
  for (const std::string& name : Split(names, '+')) {
    bool found = false;
    for (unsigned c = 0; c < SLPOSEng::kCount && !found; ++c)
      if (name == SLPOSEng::sName[c]) {
        *mask |= 1u << c;
        found = true;
      }
    if (!found) return false;
  }
  // An empty list of names has set no bit and is refused. The mask is rebuilt on each call, so a
  // second must= on an element replaces the first.
  return *mask != 0;
}

// Tag names joined by "+" ("Name+Abbrev"), as SLTagEng::Name gives them.
bool Tags(const std::string& names, std::vector<unsigned short>* tags) {
  for (const std::string& name : Split(names, '+')) {
    bool found = false;
    for (unsigned code = SLTag::kFirst; code <= SLTagEng::kLast && !found; ++code)
      if (!name.empty() && name == SLTagEng::Name((unsigned short)code)) {
        // Codes are appended, so a repeated tag= adds to the tags already there, unlike the masks
        // of POSMask.
        tags->push_back((unsigned short)code);
        found = true;
      }
    if (!found) return false;
  }
  return true;
}

}  // namespace

bool SLTupleText::ReadFile(const std::string& path, const std::string& name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    fError = path + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ReadText(text.str(), name);
}

bool SLTupleText::ReadText(const std::string& text, const std::string& name) {
  // Each text has to open its own section; the kind of the text read before does not carry over.
  // fRows is not emptied here, so the rows of several texts add up.
  fHasKind = false;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number)
    if (!ReadLine(line, name + ":" + std::to_string(number))) return false;
  return true;
}

bool SLTupleText::ReadLine(const std::string& raw, const std::string& origin) {
  // Without a "#" find gives npos and the whole line is kept. The cut comes before the words are
  // read, so no word can contain "#".
  const std::string line = Trim(raw.substr(0, raw.find('#')));
  if (line.empty()) return true;
  std::string why;
  if (line.front() == '[') {
    unsigned int kind;
    // A lone "[" fails the test of the last character first, so size() - 2 is not reached with a
    // length of one.
    if (line.back() != ']' || !Find(sKinds, line.substr(1, line.size() - 2), &kind)) {
      fError = origin + ": unknown section " + line;
      return false;
    }
    fKind = (SLTupleKind)kind;
    fHasKind = true;
    return true;
  }
  if (!fHasKind) {
    fError = origin + ": a row before the first [section]";
    return false;
  }
  const size_t bar = line.find('|');
  std::vector<std::string> words;
  if (!ReadWords(line.substr(0, bar), words, why)) {
    fError = origin + ": " + why;
    return false;
  }
  SLTupleRow row = SLMakeTupleRow(fKind, words, origin);
  if (bar != std::string::npos) {
    std::istringstream attributes(line.substr(bar + 1));
    std::string attribute;
    while (attributes >> attribute)
      if (!ReadAttribute(attribute, row, why)) {
        fError = origin + ": " + why;
        return false;
      }
  }
  // The row is stored only after its last attribute is accepted, so a refused line leaves no
  // half-changed row behind.
  fRows.push_back(row);
  return true;
}

bool SLTupleText::ReadWords(const std::string& text, std::vector<std::string>& words, std::string& why) const {
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    // SLTupleSet files a row with "*" as abstract whatever its kind, but only pattern rows have
    // constraints to go with it.
    if (word == "*" && fKind != SLTupleKind::kPattern) {
      why = "a wildcard outside [pattern]";
      return false;
    }
    // "_" joins the words of a key, so "A_B C" and "A B_C" would share the key A_B_C. Bytes from
    // 0x80 up pass, which lets UTF-8 letters through.
    for (char c : word)
      if ((c >= 'a' && c <= 'z') || c == '_' || (unsigned char)c < 0x20) {
        why = "\"" + word + "\" is not written as the pipeline spells words (upper case, no \"_\")";
        return false;
      }
    if (word.size() > kSLPhraseWordMaxBytes) {
      why = "\"" + word + "\" is longer than a key's element may be";
      return false;
    }
    words.push_back(word);
  }
  // A leading context word counts towards the minimum of two but not towards kElements: ". ST" has
  // two words and covers one.
  const size_t covered = words.size() - (!words.empty() && SLIsTupleContextWord(words.front()) ? 1 : 0);
  if (words.size() < 2 || covered > SLTuplesEng::kElements) {
    why = "an expression has 2 to 8 words";
    return false;
  }
  return true;
}

bool SLTupleText::ReadAttribute(const std::string& attribute, SLTupleRow& row, std::string& why) const {
  unsigned int value;
  if (attribute.compare(0, 4, "pos=") == 0 && Find(sGroupPOS, attribute.substr(4), &value)) {
    row.fPOS = value;
    return true;
  }
  if (attribute == "break") {
    row.fGlobal &= ~(unsigned)SLTuplesImpl::kNoBreak;
    return true;
  }
  if (Find(sGlobalFlags, attribute, &value)) {
    row.fGlobal |= value;
    return true;
  }
  const size_t colon = attribute.find(':');
  if (colon != std::string::npos && colon > 0) {
    // Words are numbered from 1, after a leading context word: in ". A B | 2:deaccent" element 2
    // is B, held in fElements[1]. Text that does not start with a number gives 0 and is refused
    // like a number out of range.
    const unsigned long element = std::strtoul(attribute.substr(0, colon).c_str(), nullptr, 10);
    if (element < 1 || element > row.fElements.size()) {
      why = "no word " + attribute.substr(0, colon) + " in the expression";
      return false;
    }
    for (const std::string& item : Split(attribute.substr(colon + 1), ','))
      if (!ReadElementItem(item, row, element - 1, why)) return false;
    return true;
  }
  why = "unknown attribute " + attribute;
  return false;
}

bool SLTupleText::ReadElementItem(const std::string& item, SLTupleRow& row, size_t element, std::string& why) const {
  SLTupleElementSpec& spec = row.fElements[element];
  unsigned int value;
  if (Find(sElementFlags, item, &value)) {
    spec.fFlags |= value;
    return true;
  }
  if (item == "accent") {
    // Takes back the de-accent a compound gives its later words, or one set earlier in the same
    // line.
    spec.fFlags &= ~(unsigned)SLTuplesImpl::kDeaccent;
    return true;
  }
  if (item.compare(0, 6, "force=") == 0 && Find(sForce, item.substr(6), &value)) {
    spec.fForce = value;
    return true;
  }
  const size_t equals = item.find('=');
  const std::string name = item.substr(0, equals), names = equals == std::string::npos ? "" : item.substr(equals + 1);
  // fConstraints has entries for pattern rows only, so the kind must be tested before the index is
  // used. A name that POSMask or Tags does not know falls through to the error below.
  if (row.fKind == SLTupleKind::kPattern) {
    SLTupleConstraintSpec& c = row.fConstraints[element];
    if (name == "must" && POSMask(names, &c.fRequiredPOS)) return true;
    if (name == "mustnot" && POSMask(names, &c.fForbiddenPOS)) return true;
    if (name == "tag" && Tags(names, &c.fRequiredTags)) return true;
    if (name == "nottag" && Tags(names, &c.fForbiddenTags)) return true;
  }
  why = "unknown element attribute " + item;
  return false;
}
