/*
 * Turns a homograph and the words around it into hashed features for the homograph model, and
 * lists the keys under which a word may be looked up there. Features are numbers, each the hash of
 * a short name followed by a word, a tag or a pair of them. Extract reads tags already set on the
 * words, so tagging has to come first. It does not look for sentence ends either: the words it
 * gets must already be cut to the sentence, as Window works out for a longer list.
 */
#include "SLHomographFeatures.h"

#include <algorithm>
#include <cstring>

namespace {

const char kBefore[] = "<s>";   // no word at that position before the homograph
const char kAfter[] = "</s>";   // nor after it
const char kUnknownTag[] = "?";
const char kPossessive[] = "'S";
const char kPairSeparator = '|';
// A plural or a verb's third person stands for the word without its s
// (TEARS: TEAR, INCREASES: INCREASE), when it is longer than this.
const char kPluralEnding = 'S';
const size_t kShortestPlural = 3;
const uint32_t kFnvOffset = 2166136261u;

// A word's text, or a name, without measuring it again.
struct Bytes {
  // Borrowed, not owned: the text must outlive the call that hashes it.
  const char* fBytes;
  size_t fLength;
};

// FNV-1a goes byte by byte, so carrying h from one piece to the next gives the hash of the joined
// text: "w-1=" and then "THE" hash as "w-1=THE".
uint32_t Mix(uint32_t h, const char* text, size_t length) { return SLFnv1a(text, length, h); }
uint32_t Mix(uint32_t h, const char* text) { return Mix(h, text, std::strlen(text)); }
uint32_t Mix(uint32_t h, const std::string& text) { return Mix(h, text.data(), text.size()); }
uint32_t Mix(uint32_t h, Bytes text) { return Mix(h, text.fBytes, text.fLength); }

// Hashes "name" + value, or "name" + a + "|" + b, as Hash() hashes the whole
// text, without building it.
class Collector {
public:
  explicit Collector(std::vector<uint32_t>& out) : fOut(out) {}
  template <class Value>
  void Add(const char* name, const Value& value) {
    fOut.push_back(Mix(Mix(kFnvOffset, name), value));
  }
  template <class A, class B>
  void Add(const char* name, const A& a, const B& b) {
    // Keeps pairs apart that would join to the same text, such as "A", "BC" and "AB", "C". The
    // closing 0 lets Mix measure it as a C string.
    const char separator[] = {kPairSeparator, 0};
    fOut.push_back(Mix(Mix(Mix(Mix(kFnvOffset, name), a), separator), b));
  }

private:
  std::vector<uint32_t>& fOut;
};

// Sorts out[from, end) and drops repeats there (a word twice near the
// homograph counts once); returns the new end.
size_t SortedPart(std::vector<uint32_t>& out, size_t from) {
  std::sort(out.begin() + (long)from, out.end());
  out.erase(std::unique(out.begin() + (long)from, out.end()), out.end());
  return out.size();
}

}  // namespace

uint32_t SLHomographFeatures::Hash(const std::string& feature) { return Mix(kFnvOffset, feature); }

// The order counts, since the chooser takes the first key the model knows: the whole word without
// 'S, then the part after the last hyphen, the part before the first, and the word without its
// final S. MOTHER-IN-LAW'S gives MOTHER-IN-LAW, LAW and MOTHER; TEARS gives TEARS and TEAR; BUS,
// with only three letters, stays as it is. The size checks keep empty keys out.
std::vector<std::string> SLHomographFeatures::Keys(const std::string& text) {
  const size_t n = sizeof kPossessive - 1;
  std::string whole = text;
  if (whole.size() > n && whole.compare(whole.size() - n, n, kPossessive) == 0) whole.resize(whole.size() - n);
  std::vector<std::string> keys{whole};
  const size_t last = whole.rfind('-'), first = whole.find('-');
  if (last != std::string::npos && last + 1 < whole.size()) keys.push_back(whole.substr(last + 1));
  if (first != std::string::npos && first > 0) keys.push_back(whole.substr(0, first));
  if (whole.size() > kShortestPlural && whole.back() == kPluralEnding) keys.push_back(whole.substr(0, whole.size() - 1));
  return keys;
}

void SLHomographFeatures::Window(const std::vector<SLContextWord>& all, size_t target, const Reach& reach,
                                 size_t* begin, size_t* end, bool* atSentenceStart) {
  size_t b = target;
  while (b > 0 && target - b < reach.fBehind && !all[b - 1].fEndsSentence) --b;
  *atSentenceStart = b == 0 || all[b - 1].fEndsSentence;
  // The end is one past the last word taken. With target 5 and a reach ahead of 2 it goes from 6
  // to 8, taking words 6 and 7.
  size_t e = target + 1;
  if (!all[target].fEndsSentence)
    while (e < all.size() && e - target <= reach.fAhead) {
      // Moved before the test, so the word that ends the sentence is still inside the window.
      ++e;
      if (all[e - 1].fEndsSentence) break;
    }
  *begin = b;
  *end = e;
}

// Appends to out and leaves what was there. The new features form two parts, each sorted and
// without repeats: first those tied to a position, then the bag of nearby words. The result is the
// length of the first part, which the model needs to tell them apart.
size_t SLHomographFeatures::Extract(const std::vector<SLContextWord>& words, size_t target, bool atSentenceStart,
                                  const std::string& key, const Reach& reach, const SLPOSTagger& tagger,
                                  std::vector<uint32_t>& out) {
  const size_t start = out.size();
  Collector add(out);
  auto at = [&](long offset) -> const SLContextWord* {
    // Signed, so that an offset before the first word gives a negative index and not a huge one.
    const long i = (long)target + offset;
    return i < 0 || i >= (long)words.size() ? nullptr : &words[(size_t)i];
  };
  auto edge = [](long offset) { return offset < 0 ? Bytes{kBefore, sizeof kBefore - 1} : Bytes{kAfter, sizeof kAfter - 1}; };
  auto text = [&](long offset) -> Bytes {
    const SLContextWord* w = at(offset);
    return w ? Bytes{w->fText, w->fLength} : edge(offset);
  };
  auto tag = [&](long offset) -> Bytes {
    const SLContextWord* w = at(offset);
    if (!w) return edge(offset);
    if (w->fTag >= tagger.TagCount()) return Bytes{kUnknownTag, sizeof kUnknownTag - 1};
    const std::string& name = tagger.TagInfo(w->fTag).fName;
    return Bytes{name.data(), name.size()};
  };

  const SLContextWord& w = words[target];
  // The same feature for every homograph, whatever stands around it.
  add.Add("b", "");
  // A capitalised word gives "c+" inside a sentence and "c+^" at its start.
  add.Add("c", std::string(1, w.fCase) + (target == 0 && atSentenceStart ? "^" : ""));
  // Only when the word was found under another form: TEARS under the key TEAR adds "tok=TEARS".
  if (key.compare(0, std::string::npos, w.fText, w.fLength) != 0) add.Add("tok=", Bytes{w.fText, w.fLength});
  static const char* const kWordAt[] = {"w-2=", "w-1=", "w1=", "w2="};
  static const long kWordOffsets[] = {-2, -1, 1, 2};
  // The names are part of what is hashed, so respelling one makes it a different feature.
  for (size_t k = 0; k < 4; ++k) add.Add(kWordAt[k], text(kWordOffsets[k]));
  add.Add("t-1=", tag(-1));
  add.Add("t1=", tag(1));
  add.Add("w-2w-1=", text(-2), text(-1));
  add.Add("w+1w+2=", text(1), text(2));
  add.Add("t0=", tag(0));
  add.Add("t-1t0=", tag(-1), tag(0));
  add.Add("t0t+1=", tag(0), tag(1));
  // Sorted before the bag is added, so that the two parts do not mix.
  const size_t context = SortedPart(out, start);
  const size_t from = target > reach.fBag ? target - reach.fBag : 0;
  const size_t to = std::min(words.size(), target + reach.fBag + 1);
  for (size_t j = from; j < to; ++j)
    if (j != target && words[j].fKind == SLPOSTagger::kWord) add.Add("bag=", Bytes{words[j].fText, words[j].fLength});
  // Starts at the end of the first part, whose order and length stay as they were.
  SortedPart(out, context);
  return context - start;
}
