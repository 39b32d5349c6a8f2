/*
 * Builds the English dictionary sets from the bundle's resources, runs single lookups into tokens,
 * and turns the phoneme-symbol file into an array of dictionaries. Create first makes whatever
 * dictionaries it can, then asks SLResourceSet for the first problem, and either frees everything
 * or hands the sets to a new SLDictLookup. An empty problem string means success throughout. The
 * static Lookup uses none of the object's state: it wraps the token in a builder and the
 * dictionary in a depth-limited recursion for one call.
 */
#include "SLDictLookup.h"

#include <cstdio>
#include <cstring>
#include <string>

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
#include "SLResourceCheck.h"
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
// The fields fill the record exactly: a 2-byte opcode at offset 0, 16 bytes of symbol, 32 of
// example and two 2-byte highlight positions make 54.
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

// Why the bundle gave no URL for a resource: the file's own state (a
// folder in its place, say) where it can be told, else that it is missing.
std::string MissingResource(ObBundle bundle, const char* name) {
  const std::string file = std::string(name) + "Eng";
  char folder[4096];
  // Without a folder path the file's state cannot be examined, so the plain answer is given.
  if (!ObStringGetFileSystemRepresentation(ObBundleGetPath(bundle), folder, sizeof folder))
    return file + ": not found";
  const std::string state = SLResourceCheck::CheckPath((std::string(folder) + "/" + file).c_str());
  return file + ": " + (state.empty() ? "not found" : state);
}

// What a mapped dictionary says about its file: the problem, or a warning
// on the standard error stream when the file has no checksum.
std::string ProblemOf(SLMappedFileDict const* dictionary) {
  // A missing checksum only prints a warning; the empty result still lets Create succeed.
  if (!dictionary->Problem().empty()) return dictionary->Problem();
  if (dictionary->Unverified())
    std::fprintf(stderr, "SLDictLookup::Create: %s has no checksum; it is read unverified.\n",
                 dictionary->ResourceName().c_str());
  return "";
}

// The URLs of the three dictionary resources of one bundle.
struct SLResourceSet {
  // Holds one reference to each URL and releases them when Create returns, on success and failure
  // alike. Copying is disabled because two copies would release the same URLs twice.
  explicit SLResourceSet(ObBundle bundle)
      : fBundle(bundle),
        fPrefix(CopyResource(bundle, "PrefixDictionary")),
        fLite(CopyResource(bundle, "CartLite")),
        fNames(CopyResource(bundle, "CartNames")) {}
  ~SLResourceSet() {
    ObRelease(fPrefix);
    ObRelease(fLite);
    ObRelease(fNames);
  }
  SLResourceSet(SLResourceSet const&) = delete;
  SLResourceSet& operator=(SLResourceSet const&) = delete;

  // The first thing wrong with the dictionaries made from them, or "".
  std::string Problem(SLPrefixMappedFileDict const* prefix, SLCartDict const* names,
                      SLCartDict const* general) const {
    // Missing URLs must be ruled out first: Create makes no dictionary for them, and ProblemOf
    // below dereferences prefix without a test.
    if (!fPrefix) return MissingResource(fBundle, "PrefixDictionary");
    if (!fLite) return MissingResource(fBundle, "CartLite");
    if (!fNames) return MissingResource(fBundle, "CartNames");
    std::string problem = ProblemOf(prefix);
    for (SLCartDict const* trees : {general, names}) {
      // SLCartDict and SLMappedFileDict are unrelated bases of the mapped tree class, so reaching
      // one from the other takes a dynamic_cast. Trees that are not file-mapped give null and are
      // skipped. Once a problem is found, ProblemOf is not called again, so later files print no
      // checksum warning.
      auto mapped = dynamic_cast<SLMappedFileDict const*>(trees);
      if (problem.empty() && mapped) problem = ProblemOf(mapped);
    }
    return problem;
  }

  ObBundle fBundle;
  ObURL fPrefix, fLite, fNames;
};

// The result is signed: bytes FF FF give -1. A caller that wants a count has to cast it back to
// unsigned.
inline short ReadBE16(const unsigned char* p) { return (short)(p[0] << 8 | p[1]); }

ObNumber CreateShort(short value) { return ObNumberCreate(kObNumberSInt16Type, &value); }

// The derived-word rules of the main set: the suffix rules, then the flat
// name-ending rules over the prefix dictionary.
void AddMorphRules(SLEncyclopedia* mainSet, ObLocale locale, SLDictionary* prefix) {
  // A null result from either factory just leaves that rule set out. The order of the two PushBack
  // calls is the search order, and the flat rules are skipped without a prefix dictionary to work
  // on.
  if (SLMorphRules* suffixRules = SLMorphRules::Create(locale, false)) mainSet->PushBack(suffixRules);
  if (!prefix) return;
  if (SLFlatMorphRules* flatRules = SLMorphRules::CreateFlat(locale, prefix, false)) mainSet->PushBack(flatRules);
}

// One phoneme-symbol record as a dictionary, or none when its texts do not
// fit their fields.
ObDictionary CreateSymbolRecord(const unsigned char* record) {
  const unsigned char* symbol = record + kSymbolField;
  const unsigned char* example = record + kExampleField;
  // The texts are Pascal strings whose first byte is the length, and that byte takes up part of
  // the field. A 16-byte symbol field therefore holds at most 15 characters; a length of 16 would
  // run into the example and is refused.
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
  // fPrefixDictionary is not deleted here because it is a borrowed pointer to a member of the main
  // set.
  delete fAgglomerate;
}

SLDictLookup* SLDictLookup::Create(ObLocale locale) {
  std::string problem;
  SLDictLookup* lookup = Create(locale, &problem);
  // For other locales the overload has already written its own message, so printing here too would
  // report the same failure twice.
  if (!lookup && SLIsEnglishLocale(locale)) std::fprintf(stderr, "SLDictLookup::Create: %s.\n", problem.c_str());
  return lookup;
}

SLDictLookup* SLDictLookup::Create(ObLocale locale, std::string* problem) {
  std::string ignored;
  std::string& why = problem ? *problem : ignored;
  why.clear();
  if (!SLIsEnglishLocale(locale)) {
    std::fputs("SLDictLookup::Create unable to handle this locale.\n", stderr);
    why = "unable to handle this locale";
    return nullptr;
  }
  ObBundle bundle = SLGetTolvaneBundle();
  if (!bundle) {
    why = SLResourceFolderProblem();
    return nullptr;
  }
  SLResourceSet resources(bundle);
  SLEncyclopedia* mainSet = new SLEncyclopedia;
  SLEncyclopedia* fallbackSet = new SLEncyclopedia;
  SLPrefixMappedFileDict* prefix = resources.fPrefix ? new SLPrefixMappedFileDict(resources.fPrefix) : nullptr;
  // The prefix dictionary goes in before the rules are appended, which keeps it first in the
  // search order.
  if (prefix) mainSet->PushFront(prefix);
  AddMorphRules(mainSet, locale, prefix);
  SLCartDict* names = resources.fNames ? SLCartDict::Create(locale, resources.fNames) : nullptr;
  SLCartDict* general = resources.fLite ? SLCartDict::Create(locale, resources.fLite) : nullptr;
  if (names && general) fallbackSet->PushBack(new SLSplitCartDict(names, general));

  // Must run before the deletes below, since it reads both tree dictionaries.
  why = resources.Problem(prefix, names, general);
  // Only a complete pair was handed to an SLSplitCartDict. If one is missing, the other belongs to
  // no set and has to be freed here; deleting the null one does nothing.
  if (!(names && general)) {
    delete names;
    delete general;
  }
  if (!why.empty()) {
    delete mainSet;
    delete fallbackSet;
    return nullptr;
  }
  // The splitter is created last, over the finished main set, so the failure path above has none
  // to free.
  return new SLDictLookup(mainSet, fallbackSet, prefix, SLAgglomerate::Create(locale, mainSet));
}

bool SLDictLookup::Lookup(SLDictionary* dictionary, const char* text, unsigned long length, SLToken* token,
                          bool recurse) {
  return Lookup(dictionary, text, length, token, recurse, nullptr);
}

bool SLDictLookup::Lookup(SLDictionary* dictionary, const char* text, unsigned long length, SLToken* token,
                          bool recurse, SLTokenPool* spares) {
  // Null text is accepted only with a length of zero.
  if (!dictionary || !token || (length && !text)) return false;
  SLTokenBuilder builder(token, spares);
  SLDictionaryRecursion recursion(dictionary, kRecursionDepth);
  // The recursion object starts at the same dictionary and lives on this stack frame, so it is
  // valid only during the call. Passing null instead is how recurse = false turns stem lookups
  // off.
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
  // Has to outlive the call in the return statement, which reads the records straight from the
  // mapping.
  SLMappedFileDict file;  // unmaps when it goes
  const bool mapped = file.MapResource(url, SLResourceCheck::kPhonemeSymbols);
  ObRelease(url);
  return mapped ? CreatePhonemeSymbols(file.fMappedFile, file.MappedLength()) : nullptr;
}

ObArray SLDictLookup::CreatePhonemeSymbols(const void* bytes, unsigned long size) {
  const unsigned char* file = (const unsigned char*)bytes;
  if (!file || size < 2) return nullptr;
  // Without the cast, a count of 0x8000 or more would be sign-extended into a huge size_t.
  size_t count = (unsigned short)ReadBE16(file);
  // Dividing the size avoids overflow in a multiplication. Two records need 2 + 108 = 110 bytes:
  // at 109 the quotient is 1 and the file is refused, while extra bytes after the last record are
  // ignored.
  if ((size - 2) / kSymbolRecordSize < count) return nullptr;
  SLObArrayBuilder records;
  for (size_t i = 0; i < count; ++i) {
    ObDictionary record = CreateSymbolRecord(file + 2 + kSymbolRecordSize * i);
    // One bad record rejects the whole list, so a caller never gets a partial one.
    if (!record) return nullptr;
    records.push_back(record);
  }
  return records.CreateArray();
}
