/*
 * Builds all the printed names into one string, fBytes, and records where each lies as a span. The
 * constructor goes through the codes of each kind in order and Add appends the plain and the
 * quoted form, so that a later lookup is just an index into fSpans.
 */
#include "PrintedNames.h"

#include <algorithm>
#include <cstring>

#include "RawText.h"
#include "SLElementNames.h"
#include "SLToken.h"

namespace {

const unsigned kByteCodes = 256;
const char kUnnamedType[] = "?";
// Enough for the English names in both forms.
const size_t kReserve = 1 << 16;

}  // namespace

PrintedNames::PrintedNames(SLElementNames const& names) : fNames(names) {
  fBytes.reserve(kReserve);
  // In the order of the Kind enum, which indexes it.
  const size_t counts[kKinds] = {kByteCodes, kByteCodes, kTagCodes, kByteCodes, kByteCodes, kByteCodes,
                                 SLToken::kFlagCount};
  for (unsigned kind = 0; kind < kKinds; ++kind)
    for (std::vector<Span>& spans : fSpans[kind]) spans.reserve(counts[kind]);
  // Most codes have no name: they all share one empty piece.
  fEmpty[kPlain] = Span{0, 0};
  // Two quote marks. Both empty pieces must exist before the first Add, which copies them for
  // names that are missing.
  fEmpty[kJson] = AppendQuoted("", 0);
  for (unsigned code = 0; code < kByteCodes; ++code) {
    Add(kPhonemes, names.PhonName((unsigned char)code));
    Add(kPOS, names.POSName((unsigned char)code));
    Add(kBoundaries, code ? names.BndName((unsigned char)code) : "");
    Add(kEmphases, code ? names.EmphName((unsigned char)code) : "");
    const char* type = SLToken::TypeName((unsigned char)code);
    Add(kTypes, type ? type : kUnnamedType);
  }
  for (unsigned code = 0; code < kTagCodes; ++code) Add(kTags, names.TagName((unsigned short)code));
  for (unsigned bit = 0; bit < SLToken::kFlagCount; ++bit) {
    const char* name = SLToken::FlagName(bit);
    if (name) fNamedFlags |= 1u << bit;
    // Added even when null, so that later flags keep their bit as their index.
    Add(kFlags, name);
  }
  // Put copies in strides: the last piece needs readable bytes after it.
  fBytes.append(RawText::kSlack, '\0');
}

void PrintedNames::Add(Kind kind, const char* name) {
  if (!name || !*name) {
    // The index of a span is its code, so a missing name still takes a place in both forms.
    for (unsigned form = kPlain; form <= kJson; ++form) fSpans[kind][form].push_back(fEmpty[form]);
    return;
  }
  const size_t length = std::strlen(name);
  // Offsets stay valid if fBytes moves as it grows; pointers would not.
  fSpans[kind][kPlain].push_back(Span{fBytes.size(), length});
  fBytes.append(name, length);
  fSpans[kind][kJson].push_back(AppendQuoted(name, length));
}

PrintedNames::Span PrintedNames::AppendQuoted(const char* name, size_t length) {
  const size_t at = fBytes.size();
  // Grows to the most that quoting can need, then is cut back to what was written: three plain
  // letters leave 5 bytes.
  fBytes.resize(at + RawText::QuotedBound(length));
  fBytes.resize((size_t)(RawText::PutQuoted(&fBytes[at], name, length) - fBytes.data()));
  // Measuring the quoted form is enough, as its quote marks make it longer than the plain one.
  fLongest = std::max(fLongest, fBytes.size() - at);
  return Span{at, fBytes.size() - at};
}
