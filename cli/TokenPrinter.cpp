/*
 * Turns a token into a table row or a JSON line by unchecked writes into a buffer, so the bound
 * methods must cover whatever the writers emit: a field added to a writer needs room in its bound.
 * WriteRow and WriteJson take the token's fields in output order, pass the moving end from step to
 * step, and leave the readings to WriteReadingCells and WriteReadingJson. Prepared names come from
 * fNames in plain or JSON form. The string functions at the end reserve the bound and trim the
 * string themselves.
 */
#include "TokenPrinter.h"

#include <algorithm>
#include <cstring>

#include "RawText.h"
#include "SLElementNames.h"
#include "SLToken.h"
#include "TableRow.h"

using namespace RawText;

namespace {

// The table's columns and their widths on a terminal.
const char* const kColumnHeadings[] = {"TYPE", "TEXT", "RANGE", "BOUNDARY", "EMPHASIS",
                                       "PHONEMES", "POS", "TAGS", "NOTE"};
// One width per heading, in the same order. The 0 of the last column adds just one blank after its
// cell, which the end of the row strips.
const size_t kColumnWidths[] = {8, 16, 8, 10, 8, 30, 14, 14, 0};
const size_t kColumns = sizeof kColumnWidths / sizeof *kColumnWidths;

// The tuple part of speech of a token outside any group.
const unsigned char kNoTuplePOS = 0xFF;
const unsigned kPOSBits = 32;
const size_t kFourCharCode = 4;

// What the fixed parts of a line take at most: every literal, numbers and a
// command's code (whose characters are escaped at most once each).
const size_t kJsonLiterals = 320;
const size_t kReadingLiterals = 64;
const size_t kRowLiterals = 128;
// A melody's note as a number, and the "(+N)" of a row's other readings.
const size_t kNoteDigits = 3;
// The 4 counts the characters of " (+" and ")".
const size_t kOthersNote = 4 + kNumber;

bool IsMelody(SLToken const& token) { return token.fType == SLToken::kMelody; }

// The four characters of a command code, unprintable ones as '?'.
void FourCharCode(unsigned int code, char (&text)[kFourCharCode]) {
  for (size_t i = 0; i < kFourCharCode; ++i) {
    // The first character sits in the top byte: 0x72617465 gives "rate".
    const unsigned char c = (unsigned char)(code >> (24 - 8 * i));
    text[i] = (c >= 0x20 && c < 0x7F) ? (char)c : '?';
  }
}

// Eight upper-case hexadecimal digits.
char* PutHex8(char* out, unsigned int value) {
  static const char kDigits[] = "0123456789ABCDEF";
  // Leading zeros are kept, so 26 gives "0000001A".
  for (int shift = 28; shift >= 0; shift -= 4) *out++ = kDigits[(value >> shift) & 0xF];
  return out;
}

// The names of a part-of-speech set, in code order, between separators.
char* PutPOSNames(char* out, unsigned int set, PrintedNames const& names, PrintedNames::Form form, char separator) {
  bool first = true;
  for (unsigned code = 0; code < kPOSBits; ++code) {
    if (!(set & (1u << code))) continue;
    // Codes are skipped, so the code cannot tell whether a separator is due; first can. The set
    // 0x5 gives the names of codes 0 and 2 with one separator between them.
    if (!first) *out++ = separator;
    first = false;
    out = Put(out, names.POS((unsigned char)code, form));
  }
  return out;
}

size_t TagCount(SLHomograph const& reading) {
  // The bound and both writers take the count from here, so they agree on the tags even when
  // fCount exceeds kMaxTags.
  return std::min<size_t>(reading.fTags.fCount, SLWordTagSet::kMaxTags);
}

}  // namespace

TokenPrinter::TokenPrinter(SLElementNames const& names) : fNames(names) {}

// ---------------------------------------------------------------------------
// Bounds

size_t TokenPrinter::TagBound(SLHomograph const& reading) const {
  size_t bound = 0;
  for (size_t i = 0; i < TagCount(reading); ++i) {
    const unsigned short tag = reading.fTags.fTag[i];
    // Codes below kTagCodes are written from the prepared names, which Longest() covers. Other
    // names are fetched here, may be null, and are counted as if every byte were escaped; the 1
    // added below is for the comma.
    const char* name = tag < PrintedNames::kTagCodes ? "" : fNames.Names().TagName(tag);
    bound += std::max(fNames.Longest(), QuotedBound(name ? std::strlen(name) : 0)) + 1;
  }
  return bound;
}

size_t TokenPrinter::ReadingBound(SLToken const&, SLHomograph const* reading) const {
  const size_t name = fNames.Longest() + 1;
  if (!reading) return kReadingLiterals;
  // A phoneme takes a name or, in a melody, up to three digits, plus a separator. Taking the
  // larger fits both without asking for the token's type. Parts of speech are counted as if all 32
  // bits were set.
  return kReadingLiterals + kOthersNote + reading->fPhonemes.size() * std::max(name, kNoteDigits + 1) +
         kPOSBits * name + TagBound(*reading);
}

size_t TokenPrinter::JsonBound(SLToken const& token) const {
  const size_t name = fNames.Longest() + 1;
  // The four names are those of the type, boundary, emphasis and tuple part of speech; the flags
  // are counted as if all were set. Each reading gets 1 more for its comma.
  size_t bound = kJsonLiterals + 4 * name + SLToken::kFlagCount * name +
                 QuotedBound((size_t)token.TextLength()) + QuotedBound(token.fDict ? std::strlen(token.fDict) : 0);
  for (SLHomograph const* reading : token.fHomograph) bound += ReadingBound(token, reading) + 1;
  return bound;
}

size_t TokenPrinter::RowBound(SLToken const& token) const {
  const size_t name = fNames.Longest() + 1;
  // Only the first reading is counted, since a row prints the others as a number.
  return kRowLiterals + TableRow::Bound(kColumnWidths, kColumns) + 4 * name +
         QuotedBound((size_t)token.TextLength()) +
         ReadingBound(token, token.fHomograph.empty() ? nullptr : token.fHomograph[0]);
}

// ---------------------------------------------------------------------------
// Readings

char* TokenPrinter::WriteTagNames(char* out, unsigned short tag, PrintedNames::Form form) const {
  // Higher codes have no prepared form, so they are quoted here for JSON and copied as they are
  // for the table. A null name becomes an empty one.
  if (tag < PrintedNames::kTagCodes) return Put(out, fNames.Tag(tag, form));
  const char* name = fNames.Names().TagName(tag);
  if (!name) name = "";
  return form == PrintedNames::kJson ? PutQuoted(out, name, std::strlen(name))
                                     : PutBytes(out, name, std::strlen(name));
}

char* TokenPrinter::WriteReadingJson(char* out, SLToken const& token, SLHomograph const& reading) const {
  const bool melody = IsMelody(token);
  out = PutLiteral(out, "{\"phonemes\":[");
  // A melody's fPhonemes hold note numbers, not phoneme codes. Its phonemes array stays present
  // but empty, and the numbers follow under "notes".
  if (!melody)
    for (size_t i = 0; i < reading.fPhonemes.size(); ++i) {
      if (i) *out++ = ',';
      out = Put(out, fNames.Phoneme(reading.fPhonemes[i], PrintedNames::kJson));
    }
  out = PutLiteral(out, "],\"pos\":[");
  out = PutPOSNames(out, reading.fPOS, fNames, PrintedNames::kJson, ',');
  out = PutLiteral(out, "],\"tags\":[");
  for (size_t i = 0; i < TagCount(reading); ++i) {
    if (i) *out++ = ',';
    out = WriteTagNames(out, reading.fTags.fTag[i], PrintedNames::kJson);
  }
  *out++ = ']';
  if (melody) {
    out = PutLiteral(out, ",\"notes\":[");
    for (size_t i = 0; i < reading.fPhonemes.size(); ++i) {
      if (i) *out++ = ',';
      out = PutNumber(out, (int)reading.fPhonemes[i]);
    }
    *out++ = ']';
  }
  *out++ = '}';
  return out;
}

void TokenPrinter::WriteReadingCells(TableRow& row, SLToken const& token, SLHomograph const* reading,
                                     size_t others) const {
  // All three cells are opened and closed even without a reading; otherwise the note would slide
  // into an earlier column.
  char* out = row.Open();
  if (reading)
    for (size_t i = 0; i < reading->fPhonemes.size(); ++i) {
      if (i) *out++ = ' ';
      if (IsMelody(token))
        out = PutNumber(out, (int)reading->fPhonemes[i]);
      else
        out = Put(out, fNames.Phoneme(reading->fPhonemes[i], PrintedNames::kPlain));
    }
  if (others > 0) {
    out = PutLiteral(out, " (+");
    // A token with three readings shows the first, then " (+2)".
    out = PutNumber(out, others);
    *out++ = ')';
  }
  row.Close(out);
  out = row.Open();
  if (reading) out = PutPOSNames(out, reading->fPOS, fNames, PrintedNames::kPlain, '|');
  row.Close(out);
  out = row.Open();
  if (reading)
    for (size_t i = 0; i < TagCount(*reading); ++i) {
      if (i) *out++ = ',';
      out = WriteTagNames(out, reading->fTags.fTag[i], PrintedNames::kPlain);
    }
  row.Close(out);
}

// ---------------------------------------------------------------------------
// Lines

// What a token carries besides readings: a member of a multi-word
// expression its group mark and the group's part of speech ("tuple=<Noun",
// "forced" when its readings were narrowed to a part of speech); a command
// or behaviour token its code and parameter.
char* TokenPrinter::WriteNote(char* out, SLToken const& token) const {
  if (token.fTupleGroup != ' ') {
    out = PutLiteral(out, "tuple=");
    *out++ = token.fTupleGroup;
    // kNoTuplePOS is no part-of-speech code and must not reach the name lookup; the group mark
    // then stands alone.
    if (token.fTuplePOS != kNoTuplePOS) out = Put(out, fNames.POS(token.fTuplePOS, PrintedNames::kPlain));
    if (token.fFlags & SLToken::kForcePOS) out = PutLiteral(out, " forced");
  }
  if (token.fType == SLToken::kCommand) {
    char code[kFourCharCode];
    FourCharCode(token.fCommand, code);
    out = PutLiteral(out, "command=");
    // code has no terminating zero, so its size is passed along. A code "rate" with parameter 16
    // reads "command=rate param=0x00000010".
    out = PutBytes(out, code, sizeof code);
    out = PutLiteral(out, " param=0x");
    out = PutHex8(out, token.fParam);
  } else if (token.fType == SLToken::kBehavior) {
    out = PutLiteral(out, "behavior=");
    out = PutNumber(out, token.fParam);
  }
  return out;
}

char* TokenPrinter::WriteJson(char* out, SLToken const& token) const {
  const PrintedNames::Form json = PrintedNames::kJson;
  out = PutLiteral(out, "{\"type\":");
  out = Put(out, fNames.Type(token.fType, json));
  out = PutLiteral(out, ",\"text\":");
  out = PutQuotedUnits(out, token.Text(), (size_t)token.TextLength());
  out = PutLiteral(out, ",\"location\":");
  out = PutNumber(out, token.fLocation);
  out = PutLiteral(out, ",\"length\":");
  out = PutNumber(out, token.fLength);
  out = PutLiteral(out, ",\"flags\":[");
  bool first = true;
  for (unsigned bit = 0; bit < SLToken::kFlagCount; ++bit) {
    // A set flag without a name is left out, and it must not leave a comma behind either.
    if (!(token.fFlags & (1u << bit)) || !fNames.FlagHasName(bit)) continue;
    if (!first) *out++ = ',';
    first = false;
    out = Put(out, fNames.Flag(bit));
  }
  out = PutLiteral(out, "],\"boundary\":");
  out = Put(out, fNames.Boundary(token.fBoundary, json));
  out = PutLiteral(out, ",\"emphasis\":");
  out = Put(out, fNames.Emphasis(token.fEmphasis, json));
  out = PutLiteral(out, ",\"dict\":");
  const char* dict = token.fDict ? token.fDict : "";
  out = PutQuoted(out, dict, std::strlen(dict));
  out = PutLiteral(out, ",\"tuple\":");
  out = PutQuoted(out, &token.fTupleGroup, 1);
  out = PutLiteral(out, ",\"tuplePOS\":");
  // The key is written in both cases, with an empty string for no part of speech, whereas
  // "chosen", "command" and "param" appear just where they apply.
  out = token.fTuplePOS != kNoTuplePOS ? Put(out, fNames.POS(token.fTuplePOS, json)) : PutLiteral(out, "\"\"");
  if (token.fFlags & SLToken::kChosenInContext) out = PutLiteral(out, ",\"chosen\":true");
  if (token.fType == SLToken::kCommand) {
    char code[kFourCharCode];
    FourCharCode(token.fCommand, code);
    out = PutLiteral(out, ",\"command\":");
    // Quotes and backslashes count as printable in FourCharCode, so the code still needs escaping
    // here.
    out = PutQuoted(out, code, sizeof code);
  }
  if (token.fType == SLToken::kCommand || token.fType == SLToken::kBehavior) {
    out = PutLiteral(out, ",\"param\":");
    out = PutNumber(out, token.fParam);
  }
  out = PutLiteral(out, ",\"homographs\":[");
  for (size_t h = 0; h < token.fHomograph.size(); ++h) {
    if (h) *out++ = ',';
    out = WriteReadingJson(out, token, *token.fHomograph[h]);
  }
  return PutLiteral(out, "]}\n");
}

char* TokenPrinter::WriteRow(char* out, SLToken const& token, bool aligned) const {
  const PrintedNames::Form plain = PrintedNames::kPlain;
  TableRow row(out, kColumnWidths, aligned);
  row.Cell(fNames.Type(token.fType, plain));
  // The text is quoted in the table too, so that a tab or line feed in it cannot split the row.
  row.Close(PutQuotedUnits(row.Open(), token.Text(), (size_t)token.TextLength()));
  // The range is start and length, not start and end: location 12 with length 5 reads "12+5".
  out = PutNumber(row.Open(), token.fLocation);
  *out++ = '+';
  row.Close(PutNumber(out, token.fLength));
  row.Cell(fNames.Boundary(token.fBoundary, plain));
  row.Cell(fNames.Emphasis(token.fEmphasis, plain));
  const size_t readings = token.fHomograph.size();
  // Without readings, others must be given as 0, because subtracting 1 from an unsigned 0 would
  // wrap to a huge count.
  WriteReadingCells(row, token, readings ? token.fHomograph[0] : nullptr, readings ? readings - 1 : 0);
  row.Close(WriteNote(row.Open(), token));
  return row.End();
}

// ---------------------------------------------------------------------------
// Strings

void FormatTableHeader(std::string& line, bool aligned) {
  line.clear();
  size_t bound = 0;
  for (const char* heading : kColumnHeadings) bound += std::strlen(heading);
  AppendRow(line, bound, kColumnWidths, kColumns, aligned, [](TableRow& row) {
    for (const char* heading : kColumnHeadings) row.Cell(heading);
  });
}

void AppendJsonString(std::string& out, const char* text) {
  if (!text) text = "";
  const size_t length = std::strlen(text);
  const size_t start = out.size();
  out.resize(start + QuotedBound(length));
  // The string grows to the worst case and is then cut to what was written: "ab" reserves 14 bytes
  // and keeps 4.
  out.resize((size_t)(PutQuoted(&out[start], text, length) - out.data()));
}

void AppendReadingJson(std::string& out, TokenPrinter const& printer, SLToken const& token,
                       SLHomograph const& reading) {
  const size_t start = out.size();
  // kSlack is needed because Put copies 32 bytes even for a shorter name, which may run past the
  // bound.
  out.resize(start + printer.ReadingBound(token, &reading) + kSlack);
  out.resize((size_t)(printer.WriteReadingJson(&out[start], token, reading) - out.data()));
}
