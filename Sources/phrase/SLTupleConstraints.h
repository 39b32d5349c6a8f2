// The constraints of an abstract tuple (a gtuples row): for each element,
// from the first, what the token at that place of the look-ahead must be.
//
// An element's record: a number, the part-of-speech mask the token must
// share (0: any); if bytes remain, a number, the mask it must not share (0:
// none); then tag groups, each a byte g followed by g & 0x7F tag codes,
// required when bit 7 of g is clear and forbidden when it is set, until a
// group byte 0 ends the record. Numbers are big-endian groups of 7 bits,
// bit 7 set on every byte but the last.
#pragma once

class SLLexerBuffer;

// Bits of the encoding.
enum SLTupleConstraintBits : unsigned char {
  kSLTupleNumberMore = 0x80,       // in a number: another byte follows
  kSLTupleNumberDigits = 0x7F,
  kSLTupleTagsForbidden = 0x80,    // in a group byte: the tags must be absent
  kSLTupleTagCount = 0x7F
};

// Whether the tokens at the front of the buffer meet every record of the
// constraints. An empty blob matches at once; a missing token, or a record
// cut short or holding a number beyond 32 bits, does not match.
bool SLTupleConstraintsMatch(const unsigned char* bytes, unsigned long size, SLLexerBuffer& buffer);
