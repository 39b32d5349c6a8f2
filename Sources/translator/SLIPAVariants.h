// IPA input as people write it: replaces the spellings that the IPA rule
// table knows under another letter (the IPA letter ɡ, ɝ, the rhotic hook,
// tie bars, an apostrophe for the stress mark) by the ones it knows, so that
// the translator reads them instead of dropping them. The respelling
// notation is not folded: its marks mean other things.
//
//   std::string source = SLIPAVariants::Fold("\xc9\xa1u\xcb\x90s");  // ɡuːs -> guːs
#pragma once

#include <string>

class SLIPAVariants {
public:
  static std::string Fold(const std::string& utf8);
};
