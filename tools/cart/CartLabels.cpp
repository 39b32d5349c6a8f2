#include "CartLabels.h"

#include <sstream>

#include "SLCartDict.h"
#include "SLPhonEng.h"

namespace cart {

using P = SLPhonEng;

bool IsStressedLabel(int label) { return label >= kStressedLow && label <= kStressedHigh; }

int Unstressed(int label) {
  if (IsStressedLabel(label) && label != kLabelStressedAH) return label - 16;
  return label;
}

std::string LabelName(int label) {
  if (label < 0 || label >= kLabelCount) return "?";
  if (label == kNullLabel) return "_";
  std::string name = P::sName[SLCartDictEng::sPhon[label]];
  return IsStressedLabel(label) ? name + "1" : name;
}

namespace {

// AH has no unstressed label: it is AH only under the primary stress and AX
// anywhere else. It is kept as its own value until stress is settled.
constexpr int kBaseAH = -1;

struct Item {
  int base;    // unstressed label, or kBaseAH
  int stress;  // vowels: 0, 1 or 2
  bool vowel;
};

// The unstressed label of a phoneme, or kBaseAH; -2 when there is none.
int BaseLabel(unsigned char phoneme) {
  if (phoneme == P::kAH) return kBaseAH;
  for (int l = 0; l < kLabelCount - 1; ++l)
    if (l != 5 && !IsStressedLabel(l) && SLCartDictEng::sPhon[l] == phoneme) return l;
  return -2;
}

unsigned char PhonemeByName(const std::string& name) {
  for (int c = 0; c < P::kCount; ++c)
    if (name == P::sName[c]) return c;
  return P::kNone;
}

int VowelQuality(int base) { return (base == kLabelAX || base == kLabelIX) ? 1 : 2; }

// A word without a primary stress gets one where the lookup would put it:
// the first secondary stress, else the first vowel of the highest quality,
// a reduced one turning full (AX into AH, IX into IH) as the lookup does.
void PlaceStress(std::vector<Item>& items) {
  Item* best = nullptr;
  for (Item& it : items) {
    if (!it.vowel) continue;
    if (it.stress == 2) { it.stress = 1; return; }
    if (!best || VowelQuality(it.base) > VowelQuality(best->base)) best = &it;
  }
  if (!best) return;
  if (best->base == kLabelAX) best->base = kBaseAH;
  else if (best->base == kLabelIX) best->base = kLabelIH;
  best->stress = 1;
}

int FinalLabel(const Item& it) {
  if (it.base == kBaseAH) return it.stress == 1 ? kLabelStressedAH : kLabelAX;
  if (it.vowel && it.stress == 1) return it.base + 16;
  return it.base;
}

// A phoneme without a label of its own is spelled as its phoneme-input
// text spells it (ER "AXr", YU "yUW", the r-coloured vowels as vowel + r,
// RX "r", DX "t", ...); the stress goes on the vowel of the spelling. False
// when the spelling has a phoneme without a label.
bool AppendSpelled(unsigned char ph, int stress, std::vector<Item>& items) {
  const char* text = P::sText[ph];
  std::vector<Item> spelled;
  for (size_t i = 0; text[i];) {
    const char c1 = text[i], c2 = text[i + 1];
    unsigned char part = P::Find(c1, c2);
    const bool twoLetters = c1 >= 'A' && c1 <= 'Z' && part != P::kNone &&
                            std::string(P::sName[part]).size() == 2 && P::sText[part][1] == c2;
    i += twoLetters && c2 ? 2 : 1;
    if (part == ph || part == P::kNone) return false;
    const int base = BaseLabel(part);
    if (base == -2) return false;
    const bool vowel = P::sFlags[part] & P::kSyllabic;
    spelled.push_back({base, vowel ? stress : 0, vowel});
  }
  items.insert(items.end(), spelled.begin(), spelled.end());
  return true;
}

}  // namespace

bool RewritePronunciation(const std::string& phonemes, std::vector<int>* labels) {
  std::vector<Item> items;
  std::istringstream in(phonemes);
  std::string name;
  int stress = 0;
  while (in >> name) {
    unsigned char ph = PhonemeByName(name);
    if (ph == P::kStress1 || ph == P::kStress2) {
      stress = ph == P::kStress1 ? 1 : 2;
      continue;
    }
    if (ph == P::kWord || ph == P::kSyll) continue;
    const bool vowel = ph < P::kCount && (P::sFlags[ph] & P::kSyllabic);
    if (ph == P::kNone || ph >= P::kCount) return false;
    const int base = BaseLabel(ph);
    if (base != -2) items.push_back({base, vowel ? stress : 0, vowel});
    else if (!AppendSpelled(ph, stress, items)) return false;
    if (vowel) stress = 0;
  }
  // One primary stress per word: the first; later ones count as secondary.
  bool seen = false;
  for (Item& it : items) {
    if (!it.vowel || it.stress != 1) continue;
    if (seen) it.stress = 2;
    seen = true;
  }
  if (!seen) PlaceStress(items);
  labels->clear();
  for (const Item& it : items) {
    int label = FinalLabel(it);
    if (!labels->empty() && labels->back() == label) continue;
    labels->push_back(label);
  }
  return true;
}

std::vector<unsigned char> TargetPhonemes(const std::vector<int>& labels) {
  std::vector<unsigned char> out{P::kWord};
  for (int label : labels) {
    if (IsStressedLabel(label)) out.push_back(P::kStress1);
    if (SLCartDictEng::sPhon[label] != P::kSIL) out.push_back(SLCartDictEng::sPhon[label]);
  }
  return out;
}

std::vector<unsigned char> LookupPhonemes(const std::vector<int>& labels) {
  std::vector<unsigned char> out{P::kWord};
  bool own = false;
  int bestQuality = 0;
  size_t bestAt = 0;
  for (int label : labels) {
    if (IsStressedLabel(label)) {
      out.push_back(P::kStress1);
      own = true;
    }
    const unsigned char ph = SLCartDictEng::sPhon[label];
    if (ph == P::kSIL) continue;
    const int quality = !(P::sFlags[ph] & P::kSyllabic) ? 0 : (ph == P::kAX || ph == P::kIX) ? 1 : 2;
    if (!own && quality > bestQuality) {
      bestQuality = quality;
      bestAt = out.size();
    }
    out.push_back(ph);
  }
  if (!own && bestQuality > 0) {
    unsigned char& ph = out[bestAt];
    if (ph == P::kAX) ph = P::kAH;
    else if (ph == P::kIX) ph = P::kIH;
    out.insert(out.begin() + bestAt, P::kStress1);
  }
  return out;
}

int PlainLabel(int label) {
  if (label == kLabelStressedAH) return kLabelAX;
  return IsStressedLabel(label) ? label - 16 : label;
}

bool StressIsImplicit(const std::vector<int>& labels, size_t* at) {
  for (size_t i = 0; i < labels.size(); ++i) {
    if (!IsStressedLabel(labels[i])) continue;
    // Stressed AH would go plain as AX and teach the trees that schwa and
    // AH are one label; it keeps its stress.
    if (labels[i] == kLabelStressedAH) return false;
    std::vector<int> plain(labels);
    plain[i] = PlainLabel(labels[i]);
    if (LookupPhonemes(plain) != LookupPhonemes(labels)) return false;
    *at = i;
    return true;
  }
  return false;
}

}  // namespace cart
