/*
 * Collects words with their homographs and encodes them as a paged dictionary, each page holding
 * words that share a key of up to five leading bytes. Add validates and stores the words; Write
 * then numbers part-of-speech sets and tags by frequency, splits the sorted words into pages, and
 * encodes each page with the phoneme prefixes that pay off there. The numbering has to come before
 * the split, because the size estimates depend on it. Layout carries the state between these steps
 * and points into the stored words, so they must stay unchanged while it is in use. Failures leave
 * their message in fError.
 */
#include "SLPrefixDictWriter.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "SLFormatBytes.h"
#include "SLResourceCheck.h"

namespace {

const unsigned kMagic = 0x534C5044;
const size_t kMaxKeyLength = 5;
const unsigned kMaxIndex = 16383;       // largest one- or two-byte table index
const unsigned kMaxPhoneme = 62;        // 63 means "no phoneme" in a phoneme byte
const unsigned kNoPhoneme = 63;
const unsigned kWordPhoneme = 2;
const size_t kMaxStringOffset = 0xFFFF;
const size_t kMaxPageArea = size_t(1) << 26;  // 24-bit page numbers of 4 bytes
const size_t kMaxPrefixes = 3;          // P1-P3; P0 stays empty for everyone else

typedef std::vector<unsigned char> Codes;

// Bytes that a phoneme string takes: a byte may carry the implicit phoneme
// before its own code, the last byte is marked, and the empty string is one byte.
size_t EncodedLength(const unsigned char* codes, size_t count, unsigned implicit) {
  if (count == 0) return 1;
  size_t bytes = 0;
  // Must advance exactly as EncodePhonemes does, or the cost comparisons go wrong. With implicit
  // phoneme 1, the codes 1 5 7 take two bytes, and so do 5 1, where the final 1 has no code after
  // it to ride on.
  for (size_t i = 0; i < count; ++bytes) i += (codes[i] == implicit && i + 1 < count) ? 2 : 1;
  return bytes;
}

// Each byte holds a code in its low six bits, 0x40 when the implicit phoneme comes before that
// code, and 0x80 on the last byte. With implicit phoneme 1, the codes 1 5 7 become 45 87 and the
// codes 5 1 become 05 FF. The empty string is a plain 3F without the end bit.
void EncodePhonemes(const unsigned char* codes, size_t count, unsigned implicit,
                    std::vector<unsigned char>& out) {
  if (count == 0) {
    out.push_back(kNoPhoneme);
    return;
  }
  for (size_t i = 0; i < count;) {
    unsigned char byte;
    if (codes[i] == implicit) {
      // The implicit phoneme rides on the next byte; alone at the end it
      // takes a byte of its own that also ends the string.
      byte = 0x40 | (i + 1 < count ? codes[i + 1] : kNoPhoneme);
      i += i + 1 < count ? 2 : 1;
    } else {
      byte = codes[i++];
    }
    if (i == count) byte |= 0x80;
    out.push_back(byte);
  }
}

// Phoneme bytes of one record when its homograph uses a prefix of `used` codes.
size_t RecordPhonemeCost(const Codes& codes, size_t used, unsigned implicit) {
  // The first byte of a record joins the prefix slot and the first code after the prefix, so that
  // code is spelled out even if it is the implicit phoneme. When the prefix covers everything,
  // this byte is all there is; otherwise the rest follows as a string that takes at least one
  // byte.
  if (used == codes.size()) return 1;
  return 1 + EncodedLength(codes.data() + used + 1, codes.size() - used - 1, implicit);
}

// Indexes from 128 on take two bytes, the first marked by its high bit: 300 becomes 82 2C. This
// reaches up to 16383.
void EncodeIndex(unsigned index, std::vector<unsigned char>& out) {
  if (index < 0x80) {
    out.push_back((unsigned char)index);
  } else {
    out.push_back((unsigned char)(0x80 | (index >> 7)));
    out.push_back((unsigned char)(index & 0x7F));
  }
}

size_t IndexLength(unsigned index) { return index < 0x80 ? 1 : 2; }

bool StartsWith(const Codes& codes, const Codes& prefix) {
  return prefix.size() <= codes.size() && std::equal(prefix.begin(), prefix.end(), codes.begin());
}

// Numbers values by how often they occur (most frequent first, then by
// value), starting at `first`.
template <typename T>
std::map<T, unsigned> NumberByFrequency(const std::map<T, size_t>& counts, unsigned first) {
  std::vector<std::pair<size_t, T>> order;
  for (auto& c : counts) order.push_back({c.second, c.first});
  // Frequent values get the small numbers that fit one byte. Breaking ties by value makes the
  // numbering depend on the contents alone.
  std::sort(order.begin(), order.end(), [](auto& a, auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  std::map<T, unsigned> numbers;
  for (auto& o : order) numbers[o.second] = first++;
  return numbers;
}

}  // namespace

struct SLPrefixDictWriter::Page {
  std::string fKey;                     // empty for entry 0
  std::vector<const std::string*> fWords;
};

// Works state of one Write call. The word pointers go to keys of the map, which keep their address
// as long as the map is not changed.
struct SLPrefixDictWriter::Layout {
  const Options& fOptions;
  const std::map<std::string, std::vector<SLFormatHomograph>>& fWords;
  std::vector<const std::string*> fSorted;  // the words in key order
  std::map<unsigned, unsigned> fPOSIndex;
  std::map<unsigned short, unsigned> fTagIndex;
  std::vector<Page> fPages;                 // fPages[0] is entry 0's page

  Layout(const Options& options, const std::map<std::string, std::vector<SLFormatHomograph>>& words)
      : fOptions(options), fWords(words) {
    // std::string compares bytes as unsigned, so words with a common beginning stand next to each
    // other. Partition relies on this to describe groups as ranges.
    for (auto& w : words) fSorted.push_back(&w.first);
  }

  const std::vector<SLFormatHomograph>& Homographs(const std::string* word) const {
    return fWords.find(*word)->second;
  }

  // Size of a word's entry in a page under a key of `cut` bytes, before
  // phoneme prefixes are shared.
  size_t EstimatedEntrySize(const std::string* word, size_t cut) const {
    // The key's bytes are left out of the entry, and the 1 is the NUL after the rest. The 1 added
    // for each homograph below is its closing byte. Page headers and entry offsets are not
    // counted.
    size_t size = word->size() - cut + 1;
    for (auto& h : Homographs(word)) {
      size += RecordPhonemeCost(h.fPhonemes, 0, fOptions.fImplicitPhoneme);
      size += IndexLength(fPOSIndex.at(h.fPOS)) + 1;
      for (unsigned short t : h.fTags) size += IndexLength(fTagIndex.at(t));
    }
    return size;
  }

  // Gives the words [lo, hi), which all begin with `key`, a page under that
  // key; while the page is too big, its largest groups of words sharing one
  // more byte move to pages of their own.
  void Partition(const std::string& key, size_t lo, size_t hi) {
    size_t cut = key.size();
    // The index is kept instead of a reference, because the recursive calls append to fPages and
    // may move its elements. Adding the page before recursing also makes the first call's page
    // number 0.
    size_t pageIndex = fPages.size();
    fPages.push_back(Page{key, {}});
    std::vector<bool> moved(hi - lo, false);
    size_t estimate = 0;
    for (size_t i = lo; i < hi; ++i) estimate += EstimatedEntrySize(fSorted[i], cut);
    // A page whose key already has five bytes is not split further, however large it is; Write
    // rejects it if its offsets no longer fit.
    if (estimate > fOptions.fPageTarget && cut < kMaxKeyLength) {
      struct Group { size_t fLo, fHi, fSize; };
      std::vector<Group> groups;
      for (size_t i = lo; i < hi;) {
        // A word equal to the key has no next byte to group by and stays on this page.
        if (fSorted[i]->size() == cut) { ++i; continue; }
        unsigned char next = (unsigned char)(*fSorted[i])[cut];
        Group g{i, i, 0};
        while (g.fHi < hi && fSorted[g.fHi]->size() > cut &&
               (unsigned char)(*fSorted[g.fHi])[cut] == next) {
          g.fSize += EstimatedEntrySize(fSorted[g.fHi], cut);
          ++g.fHi;
        }
        groups.push_back(g);
        i = g.fHi;
      }
      std::stable_sort(groups.begin(), groups.end(),
                       [](const Group& a, const Group& b) { return a.fSize > b.fSize; });
      // Moves the largest groups first and stops as soon as the rest fits. With a target of 4000
      // and groups of 5000, 3000 and 2000, the first two get pages of their own and the third
      // stays here.
      for (const Group& g : groups) {
        if (estimate <= fOptions.fPageTarget) break;
        estimate -= g.fSize;
        for (size_t i = g.fLo; i < g.fHi; ++i) moved[i - lo] = true;
        Partition(fSorted[g.fLo]->substr(0, cut + 1), g.fLo, g.fHi);
      }
    }
    for (size_t i = lo; i < hi; ++i)
      if (!moved[i - lo]) fPages[pageIndex].fWords.push_back(fSorted[i]);
  }

  // Picks up to three leading phoneme strings worth storing once in a page.
  std::vector<Codes> ChoosePrefixes(const std::vector<const Codes*>& homographs) const {
    unsigned implicit = fOptions.fImplicitPhoneme;
    std::vector<size_t> cost;
    for (auto* h : homographs) cost.push_back(RecordPhonemeCost(*h, 0, implicit));
    std::vector<Codes> chosen;
    // Greedy choice: each round takes the prefix that saves the most on top of those already
    // chosen, and ends early when none saves more than it costs.
    while (chosen.size() < kMaxPrefixes) {
      std::map<Codes, size_t> gains;
      for (size_t i = 0; i < homographs.size(); ++i) {
        const Codes& codes = *homographs[i];
        // Every leading part of every string is a candidate, and its savings add up over all
        // homographs that begin with it.
        for (size_t used = 1; used <= codes.size(); ++used) {
          size_t c = RecordPhonemeCost(codes, used, implicit);
          if (c < cost[i]) gains[Codes(codes.begin(), codes.begin() + used)] += cost[i] - c;
        }
      }
      const Codes* best = nullptr;
      long bestGain = 0;
      for (auto& g : gains) {
        // The prefix itself has to be stored once. Saving 2 bytes in each of 5 records with a
        // prefix of 3 bytes nets 7; a net of 0 is not worth a slot.
        long net = (long)g.second - (long)EncodedLength(g.first.data(), g.first.size(), implicit);
        if (net > bestGain) { bestGain = net; best = &g.first; }
      }
      if (!best) break;
      chosen.push_back(*best);
      // Lowering the costs keeps the next round from counting the same saving twice. The minimum
      // matches EncodeEntry, which picks the cheapest prefix for each homograph.
      for (size_t i = 0; i < homographs.size(); ++i)
        if (StartsWith(*homographs[i], *best))
          cost[i] = std::min(cost[i], RecordPhonemeCost(*homographs[i], best->size(), implicit));
    }
    return chosen;
  }

  // An entry is the word without its key, a NUL, then for each homograph the phonemes, the
  // part-of-speech index, the tag indexes and a closing byte.
  void EncodeEntry(const std::string* word, size_t cut, const std::vector<Codes>& prefixes,
                   std::vector<unsigned char>& out) const {
    unsigned implicit = fOptions.fImplicitPhoneme;
    out.insert(out.end(), word->begin() + cut, word->end());
    out.push_back(0);
    const auto& homographs = Homographs(word);
    for (size_t k = 0; k < homographs.size(); ++k) {
      const SLFormatHomograph& h = homographs[k];
      const Codes& codes = h.fPhonemes;
      // Slot 0 is the empty prefix; take the cheapest slot that fits.
      size_t slot = 0, used = 0, best = RecordPhonemeCost(codes, 0, implicit);
      for (size_t p = 0; p < prefixes.size(); ++p) {
        if (!StartsWith(codes, prefixes[p])) continue;
        size_t c = RecordPhonemeCost(codes, prefixes[p].size(), implicit);
        if (c < best) { best = c; slot = p + 1; used = prefixes[p].size(); }
      }
      if (used == codes.size()) {
        out.push_back((unsigned char)(slot << 6 | kNoPhoneme));
      } else {
        // The slot takes the top two bits: slot 2 with code 5 gives 85. Code 63 in the branch
        // above says that nothing follows the prefix.
        out.push_back((unsigned char)(slot << 6 | codes[used]));
        EncodePhonemes(codes.data() + used + 1, codes.size() - used - 1, implicit, out);
      }
      EncodeIndex(fPOSIndex.at(h.fPOS), out);
      for (unsigned short t : h.fTags) EncodeIndex(fTagIndex.at(t), out);
      // Closes the tag list and tells whether another homograph follows. Neither 00 nor 80 can
      // begin a tag index: tag numbers start at 1, and a two-byte index starts with at least 81.
      out.push_back(k + 1 < homographs.size() ? 0x00 : 0x80);
    }
  }
};

SLPrefixDictWriter::SLPrefixDictWriter() : SLPrefixDictWriter(Options()) {}

SLPrefixDictWriter::SLPrefixDictWriter(const Options& options) : fOptions(options) {}

bool SLPrefixDictWriter::Fail(const std::string& message) {
  fError = message;
  return false;
}

bool SLPrefixDictWriter::Add(const std::string& word, const std::vector<SLFormatHomograph>& homographs) {
  if (word.empty()) return Fail("empty word");
  if (word.find('\0') != std::string::npos) return Fail("word holds a NUL byte: " + word);
  if (fWords.count(word)) return Fail("word added twice: " + word);
  if (homographs.empty()) return Fail("word without homographs: " + word);
  // The word enters the dictionary only after all its homographs have passed, so a failed Add
  // changes nothing but the error message.
  std::vector<SLFormatHomograph> kept;
  for (const SLFormatHomograph& h : homographs) {
    if (!h.fPhonemes.empty() && h.fPhonemes[0] == kWordPhoneme)
      return Fail("phonemes of " + word + " start with Word; leave it out, the reader adds it");
    for (unsigned char p : h.fPhonemes)
      if (p > kMaxPhoneme)
        return Fail("phoneme code " + std::to_string(p) + " in " + word + " does not fit (0-62)");
    SLFormatHomograph copy = h;
    // Repeated tags are dropped before the limit is tested, and the first occurrence sets the
    // order. Nine tags with seven distinct values are accepted.
    copy.fTags.clear();
    for (unsigned short t : h.fTags)
      if (std::find(copy.fTags.begin(), copy.fTags.end(), t) == copy.fTags.end()) copy.fTags.push_back(t);
    if (copy.fTags.size() > 7) return Fail("more than 7 tags on a homograph of " + word);
    kept.push_back(std::move(copy));
  }
  fWords.emplace(word, std::move(kept));
  return true;
}

bool SLPrefixDictWriter::Write(std::vector<unsigned char>& out) {
  fStats = Stats();
  if (fOptions.fImplicitPhoneme > kMaxPhoneme) return Fail("implicit phoneme must be 0-62");
  if (fOptions.fName.find('\0') != std::string::npos) return Fail("dictionary name holds a NUL byte");
  Layout layout(fOptions, fWords);

  std::map<unsigned, size_t> posCounts;
  std::map<unsigned short, size_t> tagCounts;
  for (auto& w : fWords)
    for (auto& h : w.second) {
      ++posCounts[h.fPOS];
      for (unsigned short t : h.fTags) ++tagCounts[t];
      ++fStats.fHomographs;
    }
  // An empty dictionary still gets a part-of-speech table with one entry.
  if (posCounts.empty()) posCounts[0] = 0;
  // The limits differ by one because sets are numbered from 0 and tags from 1, both up to 16383.
  if (posCounts.size() > kMaxIndex + 1) return Fail("more than 16384 part-of-speech sets");
  if (tagCounts.size() > kMaxIndex) return Fail("more than 16383 distinct tags");
  layout.fPOSIndex = NumberByFrequency(posCounts, 0);
  layout.fTagIndex = NumberByFrequency(tagCounts, 1);  // slot 0 cannot be referenced

  layout.Partition(std::string(), 0, layout.fSorted.size());
  // Index order: entry 0, then the keys by length and bytes.
  std::vector<size_t> order(layout.fPages.size() - 1);
  for (size_t i = 0; i < order.size(); ++i) order[i] = i + 1;
  // Partition creates pages depth first and by group size, so the index order has to be
  // established separately.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const std::string& ka = layout.fPages[a].fKey;
    const std::string& kb = layout.fPages[b].fKey;
    return ka.size() != kb.size() ? ka.size() < kb.size() : ka < kb;
  });
  order.insert(order.begin(), 0);
  if (order.size() > 0xFFFF) return Fail("more than 65535 page keys");

  SLFormatBytes file(fOptions.fBigEndian);
  file.Put32(kMagic);
  file.Put16(0);
  file.Put16(0);
  file.Put8(fOptions.fImplicitPhoneme);
  file.PutZeros(3);
  // Six running bounds: keys of length k occupy the entries from bound k-1 up to, but not
  // including, bound k. Three one-byte and two two-byte keys give 1 4 6 6 6 6.
  unsigned bound = 1;  // entry 0 belongs to no key length
  file.Put16(bound);
  for (size_t k = 1; k <= kMaxKeyLength; ++k) {
    for (size_t i = 1; i < order.size(); ++i)
      if (layout.fPages[order[i]].fKey.size() == k) ++bound;
    file.Put16(bound);
  }
  // Room for five file offsets, patched as each part is reached: name, index, page area,
  // part-of-speech table and tag table.
  size_t offsetsAt = file.Size();
  file.PutZeros(20);
  file.Patch32(offsetsAt, (uint32_t)file.Size());
  file.PutString(fOptions.fName);
  file.Put8(0);
  file.Align(4);

  size_t indexAt = file.Size();
  file.Patch32(offsetsAt + 4, (uint32_t)indexAt);
  // Each index entry has five key bytes and a three-byte page number. The entries are reserved now
  // and filled in once the page positions are known.
  file.PutZeros(8 * order.size());
  file.Align(4);
  size_t pageAreaAt = file.Size();
  file.Patch32(offsetsAt + 8, (uint32_t)pageAreaAt);

  // One empty page serves every key whose words all moved further down.
  size_t emptyPage = SIZE_MAX;
  for (size_t i = 0; i < order.size(); ++i) {
    const Page& page = layout.fPages[order[i]];
    size_t pageAt;
    if (page.fWords.empty() && emptyPage != SIZE_MAX) {
      pageAt = emptyPage;
    } else {
      pageAt = file.Size();
      std::vector<const Codes*> homographs;
      for (auto* w : page.fWords)
        for (auto& h : layout.Homographs(w)) homographs.push_back(&h.fPhonemes);
      std::vector<Codes> prefixes = layout.ChoosePrefixes(homographs);
      fStats.fSharedPrefixes += prefixes.size();
      std::vector<unsigned char> strings;
      EncodePhonemes(nullptr, 0, 0, strings);  // P0: the empty prefix
      // Unused prefix slots keep offset 0, where the empty prefix P0 lies.
      unsigned prefixAt[3] = {0, 0, 0};
      for (size_t p = 0; p < prefixes.size(); ++p) {
        prefixAt[p] = (unsigned)strings.size();
        EncodePhonemes(prefixes[p].data(), prefixes[p].size(), fOptions.fImplicitPhoneme, strings);
      }
      std::vector<size_t> entryAt;
      for (auto* w : page.fWords) {
        entryAt.push_back(strings.size());
        layout.EncodeEntry(w, page.fKey.size(), prefixes, strings);
      }
      // Entry offsets ascend and the prefixes lie before them, so testing the last one covers all.
      // Only the start of an entry has to fit 16 bits; the last entry may run beyond.
      if (page.fWords.size() > 0xFFFF || (!entryAt.empty() && entryAt.back() > kMaxStringOffset))
        return Fail("the page of the prefix \"" + page.fKey + "\" holds more than 64 KiB");
      // A page starts with three prefix offsets, the word count and one offset per entry. All
      // offsets count from the start of the strings behind them.
      for (unsigned at : prefixAt) file.Put16(at);
      file.Put16((unsigned)page.fWords.size());
      for (size_t at : entryAt) file.Put16((unsigned)at);
      file.PutBytes(strings.data(), strings.size());
      file.Align(4);
      if (page.fWords.empty()) emptyPage = pageAt;
      else ++fStats.fPages;
    }
    // Pages are aligned to 4 bytes, so three bytes can number them: a page 1048 bytes into the
    // area is number 262, stored as 00 01 06 in either byte order.
    size_t pageNumber = (pageAt - pageAreaAt) / 4;
    if (pageAt - pageAreaAt >= kMaxPageArea) return Fail("pages exceed 64 MiB");
    // The pointer is taken only after the page is written, since appending may move the buffer.
    // Short keys keep the reserved zeros, which cannot be mistaken for key bytes because words
    // hold no NUL.
    unsigned char* entry = &file.Bytes()[indexAt + 8 * i];
    for (size_t b = 0; b < kMaxKeyLength && b < page.fKey.size(); ++b) entry[b] = (unsigned char)page.fKey[b];
    entry[5] = (unsigned char)(pageNumber >> 16);
    entry[6] = (unsigned char)(pageNumber >> 8);
    entry[7] = (unsigned char)pageNumber;
  }

  file.Align(4);
  file.Patch32(offsetsAt + 12, (uint32_t)file.Size());
  // Turns the value-to-number maps around, so that the position in the table is the number used in
  // the entries. Slot 0 of the tag table is a filler.
  std::vector<unsigned> posTable(layout.fPOSIndex.size());
  for (auto& p : layout.fPOSIndex) posTable[p.second] = p.first;
  for (unsigned set : posTable) file.Put32(set);
  file.Patch32(offsetsAt + 16, (uint32_t)file.Size());
  std::vector<unsigned short> tagTable(layout.fTagIndex.size() + 1, 0);
  for (auto& t : layout.fTagIndex) tagTable[t.second] = t.first;
  for (unsigned short tag : tagTable) file.Put16(tag);
  file.PutChecksumTrailer(SLResourceCheck::kPrefixDictionary);

  fStats.fWords = fWords.size();
  fStats.fKeys = order.size();
  fStats.fPOSSets = posTable.size();
  fStats.fTags = layout.fTagIndex.size();
  // The size has to be read after the trailer is added and before the buffer is moved out.
  fStats.fBytes = file.Size();
  out = std::move(file.Bytes());
  return true;
}

bool SLPrefixDictWriter::WriteFile(const std::string& path) {
  std::vector<unsigned char> bytes;
  return Write(bytes) && SLWriteBytesToFile(bytes, path, fError);
}
