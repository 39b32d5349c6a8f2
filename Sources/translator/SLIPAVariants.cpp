#include "SLIPAVariants.h"

#include <cstring>

#include "SLIPATableEng.h"

std::string SLIPAVariants::Fold(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const SLIPATableEng::Variant* found = nullptr;
    for (const SLIPATableEng::Variant& v : SLIPATableEng::sVariants) {
      const size_t n = std::strlen(v.fFrom);
      if (utf8.compare(i, n, v.fFrom) == 0) {
        found = &v;
        break;
      }
    }
    if (found) {
      out += found->fTo;
      i += std::strlen(found->fFrom);
    } else {
      out += utf8[i++];
    }
  }
  return out;
}
