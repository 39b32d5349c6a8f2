/*
 * Loads the homograph data into memory and checks it strictly: the first bad row stops the reading
 * with an error that names its place. Labels are read first, because readings, training sentences
 * and curated sentences are all looked up against them. Each sentence is stored under its
 * upper-case homograph with byte offsets and a fold that decides whether it is trained on or held
 * out. ReadMarked uses the same labels but hands its sentences to the caller instead of storing
 * them.
 */
#include "HomographCorpus.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "SLLexiconText.h"
#include "SLResourceCheck.h"

namespace {

// Columns of wordids.tsv and of train/*.tsv (after the header line).
enum WordIdColumn { kIdHomograph, kIdWordId, kIdLabel, kIdIPA, kIdType, kIdFineType, kIdColumns };
enum SentenceColumn { kSentHomograph, kSentWordId, kSentText, kSentStart, kSentEnd, kSentColumns };

// Splits a line of tab-separated fields, each possibly in double quotes
// (a doubled quote inside stands for one).
std::vector<std::string> SplitQuoted(const std::string& line) {
  // A tab inside quotes belongs to the field, and a carriage return outside them is dropped, so
  // files with CRLF line ends read the same. The field "b ""c""" gives b "c". A line that ends in
  // a tab has an empty last field, which counts as a column.
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == '\t') {
      fields.push_back(field);
      field.clear();
    } else if (c != '\r') {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
}

std::string Upper(std::string text) {
  // The cast matters: toupper is undefined for negative values, which the bytes of UTF-8 letters
  // can be where char is signed.
  for (char& c : text) c = (char)std::toupper((unsigned char)c);
  return text;
}

// Nine digits at most keep the value below 1,000,000,000, so it cannot overflow even a 32-bit
// size_t. On failure value is left untouched.
bool ParseOffset(const std::string& text, size_t* value) {
  if (text.empty() || text.size() > 9) return false;
  size_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (size_t)(c - '0');
  }
  *value = n;
  return true;
}

}  // namespace

// The fold hangs on the text alone, so the same sentence under two labels falls on the same side,
// and adding sentences moves no others.
unsigned HomographCorpus::Fold(const std::string& sentence) {
  return SLResourceCheck::Checksum(sentence.data(), sentence.size()) % kFolds;
}

bool HomographCorpus::Fail(const std::string& path, size_t line, const std::string& message) {
  fError = path + (line ? ":" + std::to_string(line) : std::string()) + ": " + message;
  return false;
}

// The order of the steps is fixed by the lookups. After a failure the corpus may hold part of the
// data, so it should not be used.
bool HomographCorpus::Read(const std::string& folder) {
  fLabels.clear();
  fLabelIndex.clear();
  fSentences.clear();
  if (!ReadLabels(folder + "/wordids.tsv") || !ReadReadings(folder + "/readings.tsv")) return false;
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder + "/train", error))
    if (entry.path().extension() == ".tsv") files.push_back(entry.path().string());
  // If the folder cannot be opened, the iterator starts at its end and the loop does nothing. Only
  // this check tells that from an empty folder.
  if (error) return Fail(folder + "/train", 0, error.message());
  // The order of a directory listing is unspecified. Sorting gives the sentences, and so the
  // training that follows their order, the same sequence everywhere.
  std::sort(files.begin(), files.end());
  for (const std::string& file : files)
    if (!ReadSentences(file)) return false;
  if (!ReadCurated(folder + "/curated.tsv")) return false;
  // Checked last, when all readings are in, so that every label of a corpus read without error has
  // phonemes.
  for (const HomographLabel& label : fLabels)
    if (label.fPhonemes.empty()) return Fail(folder + "/readings.tsv", 0, "no reading for " + label.fWordId);
  return true;
}

bool HomographCorpus::ReadLines(const std::string& path, bool header,
                                const std::function<bool(const std::string&, size_t)>& row) {
  std::ifstream in(path);
  if (!in) return Fail(path, 0, "cannot be read");
  std::string line;
  // Skipped lines are counted too, so the number in a message is the line's real place in the
  // file.
  for (size_t number = 1; std::getline(in, line); ++number) {
    if ((header && number == 1) || line.empty() || line[0] == '#') continue;
    if (!row(line, number)) return false;
  }
  return true;
}

bool HomographCorpus::ReadLabels(const std::string& path) {
  return ReadLines(path, true, [&](const std::string& line, size_t number) {
    std::vector<std::string> f = SplitQuoted(line);
    if (f.size() != kIdColumns) return Fail(path, number, "expected 6 columns");
    if (fLabelIndex.count(f[kIdWordId])) return Fail(path, number, "second row for " + f[kIdWordId]);
    // Stores the position the label is about to take, so this must come before the push_back.
    // Positions stay right when the vector grows, where pointers would not.
    fLabelIndex[f[kIdWordId]] = fLabels.size();
    fLabels.push_back({f[kIdWordId], Upper(f[kIdHomograph]), f[kIdFineType], {}});
    return true;
  });
}

bool HomographCorpus::ReadReadings(const std::string& path) {
  return ReadLines(path, false, [&](const std::string& line, size_t number) {
    // Without a tab, substr takes the whole line, so the lookup and the message still work before
    // the missing tab is reported.
    const size_t tab = line.find('\t');
    auto found = fLabelIndex.find(line.substr(0, tab));
    if (tab == std::string::npos || found == fLabelIndex.end())
      return Fail(path, number, "not a label of wordids.tsv: " + line.substr(0, tab));
    HomographLabel& label = fLabels[found->second];
    // ParsePhonemes appends, so a second row would otherwise run on from the first reading.
    if (!label.fPhonemes.empty()) return Fail(path, number, "second reading for " + label.fWordId);
    std::string bad;
    if (!ParsePhonemes(line.substr(tab + 1), label.fPhonemes, &bad)) return Fail(path, number, bad);
    return true;
  });
}

bool HomographCorpus::ReadSentences(const std::string& path) {
  return ReadLines(path, true, [&](const std::string& line, size_t number) {
    std::vector<std::string> f = SplitQuoted(line);
    if (f.size() != kSentColumns) return Fail(path, number, "expected 5 columns");
    const HomographLabel* label = Label(f[kSentWordId]);
    // The label must also belong to the homograph named in the row, as the sentence is filed under
    // the label's word.
    if (!label || label->fWord != Upper(f[kSentHomograph]))
      return Fail(path, number, "unknown label " + f[kSentWordId]);
    HomographSentence s;
    s.fWordId = f[kSentWordId];
    s.fSentence = f[kSentText];
    // The end is exclusive: in "a bass" the homograph has start 2 and end 6. These checks ensure a
    // non-empty range that lies inside the sentence.
    if (!ParseOffset(f[kSentStart], &s.fStart) || !ParseOffset(f[kSentEnd], &s.fEnd) || s.fStart >= s.fEnd ||
        s.fEnd > s.fSentence.size())
      return Fail(path, number, "offsets outside the sentence");
    s.fFold = Fold(s.fSentence);
    s.fHeldOut = s.fFold == kHeldOutFold;
    fSentences[label->fWord].push_back(std::move(s));
    return true;
  });
}

bool HomographCorpus::ReadCurated(const std::string& path) {
  return ReadLines(path, false, [&](const std::string& line, size_t number) {
    const size_t tab = line.find('\t');
    const HomographLabel* label = Label(line.substr(0, tab));
    if (tab == std::string::npos || !label) return Fail(path, number, "unknown label " + line.substr(0, tab));
    HomographSentence s;
    s.fWordId = label->fWordId;
    s.fSentence = line.substr(tab + 1);
    std::string word;
    // Unmark changes the stored sentence itself, so the offsets refer to the text without
    // brackets.
    if (!Unmark(s.fSentence, &s.fStart, &s.fEnd, &word) || word != label->fWord)
      return Fail(path, number, "the homograph " + label->fWord + " is not marked [like this]");
    // Fold 10 lies outside the 0 to 9 that Fold can give, and fHeldOut stays false, so a curated
    // sentence is never held out, whatever its checksum.
    s.fFold = kCuratedFold;
    s.fCurated = true;
    fSentences[label->fWord].push_back(std::move(s));
    return true;
  });
}

// The reading is tried as a label first and as phoneme names only when no label matches. Sentences
// appended before a failing line stay in out.
bool HomographCorpus::ReadMarked(const std::string& path, std::vector<MarkedSentence>& out) {
  return ReadLines(path, false, [&](const std::string& line, size_t number) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) return Fail(path, number, "expected a reading, a tab and a sentence");
    MarkedSentence m;
    m.fReading = line.substr(0, tab);
    m.fSentence = line.substr(tab + 1);
    if (!Unmark(m.fSentence, &m.fStart, &m.fEnd, &m.fWord))
      return Fail(path, number, "no homograph marked [like this]");
    const HomographLabel* label = Label(m.fReading);
    std::string bad;
    if (label && label->fWord != m.fWord)
      return Fail(path, number, m.fReading + " is a reading of " + label->fWord + ", not of " + m.fWord);
    if (label)
      m.fPhonemes = label->fPhonemes;
    else if (!ParsePhonemes(m.fReading, m.fPhonemes, &bad))
      return Fail(path, number, "neither a label nor a reading: " + bad);
    out.push_back(std::move(m));
    return true;
  });
}

// Takes the first bracket of each kind. In "a [bass] b" open is 2 and close 7, which leaves "a
// bass b" with start 2 and end 6. Missing, empty or reversed brackets are refused, as is
// "[bass]es".
bool HomographCorpus::Unmark(std::string& sentence, size_t* start, size_t* end, std::string* word) {
  const size_t open = sentence.find('['), close = sentence.find(']');
  if (open == std::string::npos || close == std::string::npos || close <= open + 1) return false;
  const size_t after = close + 1;
  if (after < sentence.size() && std::isalnum((unsigned char)sentence[after])) return false;  // part of a word
  *word = Upper(sentence.substr(open + 1, close - open - 1));
  // The later bracket goes first, so that open still points at its own. Removing the opening one
  // then shifts the word left by one, hence close - 1.
  sentence.erase(close, 1);
  sentence.erase(open, 1);
  *start = open;
  *end = close - 1;
  return true;
}

// Codes are appended to out, and the final check looks at out as a whole, so callers pass an empty
// vector. Names before an unknown one remain in it on failure. bad is written only on failure.
bool HomographCorpus::ParsePhonemes(const std::string& names, std::vector<unsigned char>& out, std::string* bad) {
  std::istringstream in(names);
  std::string name;
  while (in >> name) {
    const int code = SLLexiconText::PhonemeCode(name);
    if (code < 0) {
      *bad = "unknown phoneme " + name;
      return false;
    }
    out.push_back((unsigned char)code);
  }
  if (out.empty()) *bad = "empty reading";
  return !out.empty();
}

// The pointer leads into fLabels and is good until the corpus is read again.
const HomographLabel* HomographCorpus::Label(const std::string& wordId) const {
  auto found = fLabelIndex.find(wordId);
  return found == fLabelIndex.end() ? nullptr : &fLabels[found->second];
}

// A homograph has one entry per label, so repeats are removed, and unique needs them side by side,
// hence the sort first.
std::vector<std::string> HomographCorpus::Words() const {
  std::vector<std::string> words;
  for (const HomographLabel& label : fLabels) words.push_back(label.fWord);
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

const std::vector<HomographSentence>& HomographCorpus::Sentences(const std::string& word) const {
  // A static empty list lets an unknown word return a reference that stays valid.
  static const std::vector<HomographSentence> kNone;
  auto found = fSentences.find(word);
  return found == fSentences.end() ? kNone : found->second;
}

// A label without such sentences is missing from the map rather than present with 0.
std::map<std::string, size_t> HomographCorpus::LabelCounts() const {
  std::map<std::string, size_t> counts;
  for (const auto& word : fSentences)
    for (const HomographSentence& s : word.second)
      if (!s.fCurated) ++counts[s.fWordId];
  return counts;
}
