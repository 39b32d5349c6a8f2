#include "SLHomographFeatures.h"

#include <algorithm>

namespace {

const char kBefore[] = "<s>";   // no word at that position before the homograph
const char kAfter[] = "</s>";   // nor after it
const char kPossessive[] = "'S";
const uint32_t kFnvOffset = 2166136261u;
const uint32_t kFnvPrime = 16777619u;

class Collector {
public:
  explicit Collector(std::vector<uint32_t>& out) : fOut(out) {}
  void Add(const char* name, const std::string& value) { fOut.push_back(SLHomographFeatures::Hash(name + value)); }
  void Add(const char* name, const std::string& a, const std::string& b) { Add(name, a + "|" + b); }

private:
  std::vector<uint32_t>& fOut;
};

}  // namespace

uint32_t SLHomographFeatures::Hash(const std::string& feature) {
  uint32_t h = kFnvOffset;
  for (char c : feature) h = (h ^ (unsigned char)c) * kFnvPrime;
  return h;
}

std::vector<std::string> SLHomographFeatures::Keys(const std::string& text) {
  const size_t n = sizeof kPossessive - 1;
  std::string whole = text;
  if (whole.size() > n && whole.compare(whole.size() - n, n, kPossessive) == 0) whole.resize(whole.size() - n);
  std::vector<std::string> keys{whole};
  const size_t last = whole.rfind('-'), first = whole.find('-');
  if (last != std::string::npos && last + 1 < whole.size()) keys.push_back(whole.substr(last + 1));
  if (first != std::string::npos && first > 0) keys.push_back(whole.substr(0, first));
  return keys;
}

void SLHomographFeatures::Window(const std::vector<SLContextWord>& all, size_t target, const Reach& reach,
                                 size_t* begin, size_t* end, bool* atSentenceStart) {
  size_t b = target;
  while (b > 0 && target - b < reach.fBehind && !all[b - 1].fEndsSentence) --b;
  *atSentenceStart = b == 0 || all[b - 1].fEndsSentence;
  size_t e = target + 1;
  if (!all[target].fEndsSentence)
    while (e < all.size() && e - target <= reach.fAhead) {
      ++e;
      if (all[e - 1].fEndsSentence) break;
    }
  *begin = b;
  *end = e;
}

void SLHomographFeatures::Extract(const std::vector<SLContextWord>& words, size_t target, bool atSentenceStart,
                                  const std::string& key, const Reach& reach, const SLPOSTagger& tagger,
                                  std::vector<uint32_t>& out) {
  Collector add(out);
  auto text = [&](long offset) -> std::string {
    const long i = (long)target + offset;
    if (i < 0) return kBefore;
    if (i >= (long)words.size()) return kAfter;
    return words[(size_t)i].fText;
  };
  auto tag = [&](long offset) -> std::string {
    const long i = (long)target + offset;
    if (i < 0) return kBefore;
    if (i >= (long)words.size()) return kAfter;
    const unsigned char t = words[(size_t)i].fTag;
    return t < tagger.TagCount() ? tagger.TagInfo(t).fName : "?";
  };
  auto written = [&](long offset) -> std::string {
    const long i = (long)target + offset;
    if (i < 0 || i >= (long)words.size()) return "";
    return std::string(1, words[(size_t)i].fCase);
  };

  const SLContextWord& w = words[target];
  add.Add("b", "");
  add.Add("c", written(0) + (target == 0 && atSentenceStart ? "^" : ""));
  if (w.fText != key) add.Add("tok=", w.fText);
  for (long d : {-2L, -1L, 1L, 2L}) {
    const std::string at = std::to_string(d);
    add.Add(("w" + at + "=").c_str(), text(d));
    add.Add(("t" + at + "=").c_str(), tag(d));
  }
  add.Add("c-1=", written(-1));
  add.Add("c+1=", written(1));
  add.Add("w-1w+1=", text(-1), text(1));
  add.Add("w-2w-1=", text(-2), text(-1));
  add.Add("w+1w+2=", text(1), text(2));
  add.Add("t0=", tag(0));
  add.Add("t-1t0=", tag(-1), tag(0));
  add.Add("t0t+1=", tag(0), tag(1));
  add.Add("t-2t-1=", tag(-2), tag(-1));
  add.Add("t+1t+2=", tag(1), tag(2));
  const size_t from = target > reach.fBag ? target - reach.fBag : 0;
  const size_t to = std::min(words.size(), target + reach.fBag + 1);
  for (size_t j = from; j < to; ++j)
    if (j != target && words[j].fKind == SLPOSTagger::kWord) add.Add("bag=", words[j].fText);
}
