// The names the command prints (token types, flags, phonemes, parts of
// speech, tags, boundaries, emphasis), each made once in the two forms it
// is printed in: as it is, for the table, and as a JSON string with its
// quotes and escapes. Printing a name is then one copy of known length.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class SLElementNames;

// Bytes ready to be copied into output.
struct NamePiece {
  const char* fBytes;
  size_t fLength;
};

class PrintedNames {
public:
  enum Form { kPlain = 0, kJson = 1 };
  // Tags with a code below this are made ahead; the rare others are named
  // when printed.
  static const unsigned kTagCodes = 2048;

  explicit PrintedNames(SLElementNames const& names);
  PrintedNames(PrintedNames const&) = delete;
  PrintedNames& operator=(PrintedNames const&) = delete;

  // A name that the element names leave out (null) is printed empty.
  NamePiece Phoneme(unsigned char code, Form form) const { return Piece(kPhonemes, code, form); }
  NamePiece POS(unsigned char code, Form form) const { return Piece(kPOS, code, form); }
  NamePiece Tag(unsigned short code, Form form) const { return Piece(kTags, code, form); }
  // Code 0 (none) is printed empty.
  NamePiece Boundary(unsigned char code, Form form) const { return Piece(kBoundaries, code, form); }
  NamePiece Emphasis(unsigned char code, Form form) const { return Piece(kEmphases, code, form); }
  // A type without a name is printed "?".
  NamePiece Type(unsigned char code, Form form) const { return Piece(kTypes, code, form); }
  // Named flags only (bits below SLToken::kFlagCount); JSON form.
  NamePiece Flag(unsigned bit) const { return Piece(kFlags, bit, kJson); }
  bool FlagHasName(unsigned bit) const { return fNamedFlags >> bit & 1u; }

  // The longest piece, which bounds what printing a name writes.
  size_t Longest() const { return fLongest; }
  SLElementNames const& Names() const { return fNames; }

private:
  enum Kind { kPhonemes, kPOS, kTags, kBoundaries, kEmphases, kTypes, kFlags, kKinds };
  struct Span {
    size_t fOffset;
    size_t fLength;
  };

  void Add(Kind kind, const char* name);
  Span AppendQuoted(const char* name, size_t length);
  NamePiece Piece(Kind kind, unsigned code, Form form) const {
    const Span& span = fSpans[kind][form][code];
    return NamePiece{fBytes.data() + span.fOffset, span.fLength};
  }

  SLElementNames const& fNames;
  std::string fBytes;  // every piece, and room to copy the last in wide strides
  std::vector<Span> fSpans[kKinds][2];
  Span fEmpty[2];  // the empty name, in both forms
  unsigned fNamedFlags = 0;
  size_t fLongest = 0;
};
