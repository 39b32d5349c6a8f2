#include "SLDictLookup.h"

#include <cstdio>
#include <cstring>

#include "ObBundle.h"
#include "ObContainers.h"
#include "ObLocale.h"
#include "ObString.h"
#include "ObStringData.h"
#include "SLAgglomerate.h"
#include "SLCartDict.h"
#include "SLDictionaryRecursion.h"
#include "SLLocale.h"
#include "SLMMapCache.h"
#include "SLMorphRules.h"
#include "SLObArrayBuilder.h"
#include "SLPrefixDict.h"
#include "SLResources.h"
#include "SLSplitCartDict.h"
#include "SLTokenBuilder.h"

namespace {

OB_CONSTANT_STRING(sOpcodeKey, "Opcode");
OB_CONSTANT_STRING(sSymbolKey, "Symbol");
OB_CONSTANT_STRING(sExampleKey, "Example");
OB_CONSTANT_STRING(sHiliteStartKey, "HiliteStart");
OB_CONSTANT_STRING(sHiliteEndKey, "HiliteEnd");

const unsigned long kRecursionDepth = 10;
const size_t kSymbolRecordSize = 54;
const size_t kSymbolField = 2, kSymbolFieldSize = 16;
const size_t kExampleField = 18, kExampleFieldSize = 32;
const size_t kHiliteStartField = 50, kHiliteEndField = 52;

// A resource URL by its base name ("PrefixDictionary" names PrefixDictionaryEng).
ObURL CopyResource(ObBundle bundle, const char* name) {
  ObString string = ObStringCreateWithCString(name);
  ObURL url = CopyLocalizedResourceURL(bundle, string, nullptr);
  ObRelease(string);
  return url;
}

inline short ReadBE16(const unsigned char* p) { return (short)(p[0] << 8 | p[1]); }

ObNumber CreateShort(short value) { return ObNumberCreate(kObNumberSInt16Type, &value); }

// The derived-word rules of the main set: the suffix rules, then the flat
// name-ending rules over the prefix dictionary.
void AddMorphRules(SLEncyclopedia* mainSet, ObLocale locale, SLDictionary* prefix) {
  if (SLMorphRules* suffixRules = SLMorphRules::Create(locale, false)) mainSet->PushBack(suffixRules);
  if (!prefix) return;
  if (SLFlatMorphRules* flatRules = SLMorphRules::CreateFlat(locale, prefix, false)) mainSet->PushBack(flatRules);
}

// One phoneme-symbol record as a dictionary, or none when its texts do not
// fit their fields.
ObDictionary CreateSymbolRecord(const unsigned char* record) {
  const unsigned char* symbol = record + kSymbolField;
  const unsigned char* example = record + kExampleField;
  if (symbol[0] >= kSymbolFieldSize || example[0] >= kExampleFieldSize) return nullptr;
  SLObDictionaryBuilder builder;
  builder.push_back(kSLPhonemeInfoOpcodeKey, CreateShort(ReadBE16(record)));
  builder.push_back(kSLPhonemeInfoSymbolKey, ObStringCreateWithPascalString(symbol));
  builder.push_back(kSLPhonemeInfoExampleKey, ObStringCreateWithPascalString(example));
  builder.push_back(kSLPhonemeInfoHiliteStartKey, CreateShort(ReadBE16(record + kHiliteStartField)));
  builder.push_back(kSLPhonemeInfoHiliteEndKey, CreateShort(ReadBE16(record + kHiliteEndField)));
  return builder.CreateDictionary();
}

}  // namespace

const ObString kSLPhonemeInfoOpcodeKey = &sOpcodeKey;
const ObString kSLPhonemeInfoSymbolKey = &sSymbolKey;
const ObString kSLPhonemeInfoExampleKey = &sExampleKey;
const ObString kSLPhonemeInfoHiliteStartKey = &sHiliteStartKey;
const ObString kSLPhonemeInfoHiliteEndKey = &sHiliteEndKey;

SLDictLookup::SLDictLookup(SLEncyclopedia* mainSet, SLEncyclopedia* fallbackSet, SLDictionary* prefix,
                           SLAgglomerate* agglomerate)
    : fMainSet(mainSet), fFallbackSet(fallbackSet), fPrefixDictionary(prefix), fAgglomerate(agglomerate) {}

SLDictLookup::~SLDictLookup() {
  delete fMainSet;
  delete fFallbackSet;
  delete fAgglomerate;
}

SLDictLookup* SLDictLookup::Create(ObLocale locale) {
  if (!SLIsEnglishLocale(locale)) {
    std::fputs("SLDictLookup::Create unable to handle this locale.\n", stderr);
    return nullptr;
  }
  ObBundle bundle = SLGetTolvaneBundle();
  if (!bundle) return nullptr;
  ObURL prefixURL = CopyResource(bundle, "PrefixDictionary");
  ObURL cartLiteURL = CopyResource(bundle, "CartLite");
  ObURL cartNamesURL = CopyResource(bundle, "CartNames");

  SLEncyclopedia* mainSet = new SLEncyclopedia;
  SLEncyclopedia* fallbackSet = new SLEncyclopedia;
  SLPrefixMappedFileDict* prefix = nullptr;
  if (prefixURL) {
    prefix = new SLPrefixMappedFileDict(prefixURL);
    mainSet->PushFront(prefix);
  }
  AddMorphRules(mainSet, locale, prefix);
  if (cartLiteURL && cartNamesURL) {
    SLCartDict* names = SLCartDict::Create(locale, cartNamesURL);
    SLCartDict* general = SLCartDict::Create(locale, cartLiteURL);
    fallbackSet->PushBack(new SLSplitCartDict(names, general));
  }
  bool complete = prefixURL && cartLiteURL && cartNamesURL;
  ObRelease(prefixURL);
  ObRelease(cartLiteURL);
  ObRelease(cartNamesURL);

  if (!complete) {
    delete mainSet;
    delete fallbackSet;
    return nullptr;
  }
  return new SLDictLookup(mainSet, fallbackSet, prefix, SLAgglomerate::Create(locale, mainSet));
}

bool SLDictLookup::Lookup(SLDictionary* dictionary, const char* text, unsigned long length, SLToken* token,
                          bool recurse) {
  if (!dictionary || !token || (length && !text)) return false;
  SLTokenBuilder builder(token);
  SLDictionaryRecursion recursion(dictionary, kRecursionDepth);
  bool found = dictionary->Lookup(text, length, &builder, recurse ? &recursion : nullptr);
  if (found) builder.Build();
  return found;
}

ObArray SLDictLookup::CreatePhonemeSymbols(ObLocale locale) {
  if (!SLIsEnglishLocale(locale)) {
    std::fputs("SLDictLookup::CreatePhonemeSymbols unable to handle this locale.\n", stderr);
    return nullptr;
  }
  ObBundle bundle = SLGetTolvaneBundle();
  if (!bundle) return nullptr;
  ObURL url = CopyResource(bundle, "PhonemeSymbols");
  if (!url) return nullptr;
  void* address = SLMMapCache::Map(url, nullptr);
  ObRelease(url);
  if (address == SLMMapCache::Failed()) return nullptr;

  ObArray result = CreatePhonemeSymbols(address, SLMMapCache::MappedLength(address));
  SLMMapCache::Unmap(address);
  return result;
}

ObArray SLDictLookup::CreatePhonemeSymbols(const void* bytes, unsigned long size) {
  const unsigned char* file = (const unsigned char*)bytes;
  if (!file || size < 2) return nullptr;
  size_t count = (unsigned short)ReadBE16(file);
  if ((size - 2) / kSymbolRecordSize < count) return nullptr;
  SLObArrayBuilder records;
  for (size_t i = 0; i < count; ++i) {
    ObDictionary record = CreateSymbolRecord(file + 2 + kSymbolRecordSize * i);
    if (!record) return nullptr;
    records.push_back(record);
  }
  return records.CreateArray();
}
