// The English pronouncer: the symbol table and the English answers of the
// language hooks.
#pragma once

#include "SLPronouncerImpl.h"

class SLPronouncerEng : public SLPronouncerImpl {
public:
  enum { sNumSymbols = 2091, sSymbolIndexMax = 1982 };

  static const SLSymbol sSymbols[sNumSymbols];
  static const SLPronouncerImpl::Lookup sSymbolIndex[sSymbolIndexMax];
  // Symbols reached by key only (data/symbols/keyed.txt): units, currencies
  // and magnitudes beyond the numbered rows. The index rows hold positions in
  // sKeyedSymbols, not row numbers.
  static const unsigned long sKeyedSymbolCount;
  static const SLSymbol sKeyedSymbols[];
  static const SLPronouncerImpl::Lookup sKeyedSymbolIndex[];
  // Every key of both indexes by its hash (SLSymbolKeyHash): an open table
  // probed from hash & sSymbolHashMask onwards to the first empty slot.
  struct HashSlot {
    unsigned int fHash;
    int fEntry;  // a position in sSymbolIndex, kKeyedEntry + one in sKeyedSymbolIndex, or kNoEntry
  };
  enum { kNoEntry = -1, kKeyedEntry = 1 << 16 };
  static const unsigned long sSymbolHashMask;
  static const HashSlot sSymbolHash[];

  explicit SLPronouncerEng(SLDictLookup const* lookup);

  unsigned char NumericBoundary(bool strong) override;
  void MakePlural(SLToken* token) override;
  void MakePossessive(SLToken* token) override;
  SLSymbol const* Symbol(char const* key) const override;
  SLSymbol const* SymbolByKey(unsigned long row) const override;
  unsigned long SymbolCount() const override;
  void MakePluralUnit(SLToken* plural, SLToken* singular) override;
  unsigned char URLBoundary(URLBndType type) override;
  unsigned char TimeBoundary(bool strong) override;
  SLSymbol const* Month(unsigned long month) override;
};
