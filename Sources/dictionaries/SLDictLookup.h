// The English dictionary set built from the library's resources, and the
// entry point through which the library looks words up into tokens.
//
// The main set searches the prefix dictionary, then the suffix rules, then
// the flat name-ending rules; the fallback set holds the letter-to-sound
// pair. Everything is read-only after Create, so one SLDictLookup serves any
// number of threads.
#pragma once

#include <string>

#include "ObBase.h"
#include "SLEncyclopedia.h"
#include "SLToken.h"

class SLAgglomerate;
class SLTokenPool;

// The keys of the dictionaries that CreatePhonemeSymbols returns.
extern "C" {
extern const ObString kSLPhonemeInfoOpcodeKey;       // ObNumber: the phoneme code
extern const ObString kSLPhonemeInfoSymbolKey;       // ObString: its phoneme-input spelling
extern const ObString kSLPhonemeInfoExampleKey;      // ObString: an example word
extern const ObString kSLPhonemeInfoHiliteStartKey;  // ObNumber: where the sound starts in the example
extern const ObString kSLPhonemeInfoHiliteEndKey;    // ObNumber: where it ends
}

class SLDictLookup {
public:
  // None for a language other than English, without the resource bundle, or
  // when one of the dictionary resources is missing or cannot be read (not a
  // regular file, unreadable, a checksum mismatch, damaged); the reason,
  // naming the file ("PrefixDictionaryEng: checksum mismatch"), goes to the
  // standard error stream. A resource without a checksum is read with a
  // warning there.
  static SLDictLookup* Create(ObLocale locale);
  // The same, but the reason a resource could not be read is left in
  // problem instead of being written out.
  static SLDictLookup* Create(ObLocale locale, std::string* problem);

  // Looks text (UTF-8) up in one dictionary into token (its readings are
  // replaced); with recurse, derived-word rules may look stems up again in
  // dictionary, at most 10 levels deep. Found: the token gets the found text
  // and the HasLookup flag.
  static bool Lookup(SLDictionary* dictionary, const char* text, unsigned long length, SLToken* token,
                     bool recurse);
  // The same, with the readings taken from a pipeline's spares (and the
  // token's old readings given back to them).
  static bool Lookup(SLDictionary* dictionary, const char* text, unsigned long length, SLToken* token,
                     bool recurse, SLTokenPool* spares);

  // The phoneme-symbol list for the host's phoneme interface: an ObArray of
  // ObDictionary, one per phoneme (caller releases), or none (also when the
  // file fails the checks of SLMappedFileDict::MapResource).
  static ObArray CreatePhonemeSymbols(ObLocale locale);
  // The same list read from a phoneme-symbol file's bytes; none when the
  // records do not fit in size bytes or a text overflows its field.
  static ObArray CreatePhonemeSymbols(const void* bytes, unsigned long size);

  // A lookup over parts built elsewhere (tests, hosts with their own
  // dictionaries); it owns the sets and the splitter. prefix is a member of
  // the main set, or none.
  SLDictLookup(SLEncyclopedia* mainSet, SLEncyclopedia* fallbackSet, SLDictionary* prefix,
               SLAgglomerate* agglomerate);
  SLDictLookup(SLDictLookup const&) = delete;
  SLDictLookup& operator=(SLDictLookup const&) = delete;
  virtual ~SLDictLookup();

  SLEncyclopedia* MainSet() const { return fMainSet; }
  SLEncyclopedia* FallbackSet() const { return fFallbackSet; }
  SLDictionary* PrefixDictionary() const { return fPrefixDictionary; }
  SLAgglomerate* Agglomerate() const { return fAgglomerate; }

  SLEncyclopedia* fMainSet;
  SLEncyclopedia* fFallbackSet;
  SLDictionary* fPrefixDictionary;
  SLAgglomerate* fAgglomerate;
};
