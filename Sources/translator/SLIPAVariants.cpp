/*
 * Copies the input in one pass from left to right, swapping each listed spelling for its
 * replacement through a table built on first use.
 */
#include "SLIPAVariants.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "SLIPATableEng.h"

namespace {

struct Variants {
  bool fStarts[256] = {};  // the bytes that begin some variant
  std::vector<std::string_view> fFrom, fTo;
};

const Variants& Table() {
  static const Variants variants = [] {
    Variants v;
    for (const SLIPATableEng::Variant& row : SLIPATableEng::sVariants) {
      v.fStarts[(unsigned char)row.fFrom[0]] = true;
      v.fFrom.emplace_back(row.fFrom);
      v.fTo.emplace_back(row.fTo);
    }
    return v;
  }();
  return variants;
}

}  // namespace

std::string SLIPAVariants::Fold(const std::string& utf8) {
  const Variants& v = Table();
  const std::string_view in(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < in.size();) {
    size_t k = v.fFrom.size();
    // ɛ shares its first byte with ɡ, so it passes this test, matches no row and leaves k at the
    // size.
    if (v.fStarts[(unsigned char)in[i]])
      for (k = 0; k < v.fFrom.size() && in.compare(i, v.fFrom[k].size(), v.fFrom[k]) != 0; ++k) {
      }
    if (k < v.fFrom.size()) {
      out += v.fTo[k];
      i += v.fFrom[k].size();
    } else {
      // Copying single bytes is enough, since no variant starts with a UTF-8 continuation byte.
      out += in[i++];
    }
  }
  return out;
}
