// The foundation's interface as clients compile against it: the flat functions
// and the Ob functions have C linkage and these exact signatures (a second
// declaration with C linkage that differed would not compile), the records
// hold their fields in their published order and nothing else, and the
// operations of the token model keep their signatures.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "tolvane.h"

extern "C" {
// Parameter types are held as firmly as return types. C linkage allows no overloads, so changing a
// long to an int here would conflict with the header instead of quietly declaring a second
// function.
ObRange ObRangeMake(long location, long length);
ObTypeRef ObRetain(ObTypeRef);
void ObRelease(ObTypeRef);
ObString ObStringCreateWithCString(const char* utf8);
ObString ObStringCreateWithCharacters(const UniChar* chars, long length);
ObString ObStringCreateWithCharactersNoCopy(const UniChar* chars, long length);
ObString ObStringCreateWithPascalString(const unsigned char* pascal);
ObString ObStringCreateCopy(ObString string);
ObString ObStringCreateWithFormat(const char* format, ...);
long ObStringGetLength(ObString);
void ObStringGetCharacters(ObString, ObRange, UniChar* out);
bool ObStringGetCString(ObString, char* buffer, long size);
const char* ObStringGetCStringPtr(ObString string);
ObComparisonResult ObStringCompare(ObString a, ObString b, unsigned long options);
ObMutableString ObStringCreateMutable(long capacityHint);
void ObStringAppendCharacters(ObMutableString string, const UniChar* chars, long length);
void ObStringAppend(ObMutableString string, ObString appended);
ObLocale ObLocaleCreate(const char* identifier);
ObString ObLocaleGetLanguageCode(ObLocale);
ObArray ObArrayCreate(const ObTypeRef* values, long count);
long ObArrayGetCount(ObArray);
ObTypeRef ObArrayGetValueAtIndex(ObArray, long index);
long ObDictionaryGetCount(ObDictionary);
ObTypeRef ObDictionaryGetValue(ObDictionary, ObTypeRef key);
bool ObNumberGetFloat(ObNumber, float* out);
bool ObNumberGetLong(ObNumber, long* out);
ObData ObDataCreateWithBytesNoCopy(const unsigned char* bytes, long length);
long ObDataGetLength(ObData);
const unsigned char* ObDataGetBytePtr(ObData);
ObBundle ObBundleGetBundleWithIdentifier(ObString identifier);
ObURL ObBundleCopyResourceURL(ObBundle bundle, ObString name, ObString type, ObString subfolder);
ObString ObURLCopyFileSystemPath(ObURL url);
ObTypeRef ObPreferencesCopyValue(ObString key, ObString application, ObString user, ObString host);

// With extern these only name the header's constants. A const without it would need an initialiser
// and define a new object here.
extern const ObString kObTuneDurationKey;
extern const ObString kObTunePitchKey;
extern const ObString kObTunePitchTargetsKey;
extern const ObString kObTuneLocationKey;

// The flat token functions take plain pointers and fixed scalar types, so the list can be called
// from C. A change to the header has to be repeated here, and it is one that clients must follow
// as well.
SLToken* SLTokenCreateTemp(void);
void SLTokenRelease(SLToken* token);
ObString SLTokenGetText(SLToken* token);
void SLTokenAddHomographs(SLToken* token, SLToken* from);
char SLTokenGetClass(SLToken* token);
bool SLTokenGetInfo(SLToken* token, unsigned int selector, void* out);
char SLTokenGetTupleGroup(SLToken* token, unsigned char* pos);
long SLTokenCountHomographs(SLToken* token);
SLHomograph* SLTokenGetHomograph(SLToken* token, long index);
unsigned int SLHomographGetPOS(SLHomograph* homograph);
ObData SLHomographGetPhonemes(SLHomograph* homograph);
ObArray SLHomographCopyTune(SLHomograph* homograph);
SLToken* SLTokenCreateFromBuffer(SLLexerBuffer* buffer);
}

namespace {

template <typename Member>
constexpr bool Is(Member) {
  return true;
}

// Each field starts after the one before it, and the last one ends the record
// (up to its alignment): the fields are these, in this order, and no others.
template <typename Record>
void ExpectFieldsInOrder(const std::vector<size_t>& offsets, size_t lastSize) {
  // The comparison is strict, so two fields that swap places fail, and the index printed is that
  // of the later field.
  for (size_t i = 1; i < offsets.size(); ++i) EXPECT_LT(offsets[i - 1], offsets[i]) << i;
  const size_t end = offsets.back() + lastSize;
  // This also guards the next line: the sizes are unsigned, so an end past the record would wrap
  // to a huge difference.
  EXPECT_LE(end, sizeof(Record));
  // Padding at the end is smaller than the alignment. SLWordTagSet ends at 2 + 14 = 16 and its
  // size is 16, leaving 0; one more 16-bit field would leave 2, which is not below its alignment
  // of 2, and fail.
  EXPECT_LT(sizeof(Record) - end, alignof(Record));
}

TEST(SLInterface, PlainTypes) {
  // The checks are made at compile time, so a mismatch stops the build and running the test adds
  // nothing.
  static_assert(std::is_same<UniChar, unsigned short>::value, "one UTF-16 unit");
  // decltype names the member without needing an object, and it gives the exact declared type, so
  // another type of equal size would still fail.
  static_assert(std::is_same<decltype(ObRange::location), long>::value, "signed machine word");
  static_assert(std::is_same<decltype(ObRange::length), long>::value, "signed machine word");
  static_assert(std::is_same<ObString, const ObStringData*>::value, "opaque string handle");
  // Two bytes for the count and 7 x 2 for the tags make 16, which also rules out padding.
  static_assert(sizeof(SLWordTagSet) == 16, "a count and 7 tags of 16 bits");
  static_assert(sizeof(SLPitchTarget) == 2 * sizeof(float), "pitch and position");
  static_assert(std::is_same<decltype(SLWordTagSet::fCount), unsigned short>::value, "");
  static_assert(std::is_same<decltype(SLWordTagSet::fTag), unsigned short[7]>::value, "");
  static_assert(std::is_same<decltype(SLHomograph::fPOS), unsigned int>::value, "");
  static_assert(std::is_same<decltype(SLHomograph::fPhonemes), std::vector<unsigned char>>::value, "");
  static_assert(std::is_same<decltype(SLHomograph::fTune), std::vector<SLPhonTune>>::value, "");
  static_assert(std::is_same<decltype(SLPhonTune::fTargets), std::vector<SLPitchTarget>>::value, "");
  static_assert(std::is_same<decltype(SLToken::fText), std::vector<unsigned short>>::value, "");
  static_assert(std::is_same<decltype(SLToken::fHomograph), std::vector<SLHomograph*>>::value, "");
  static_assert(std::is_same<decltype(SLToken::fDict), const char*>::value, "");
  static_assert(std::is_same<decltype(SLToken::fLocation), long>::value, "");
  // Only the width is checked for these three, so their signedness is left open, unlike the fields
  // compared by type above.
  static_assert(sizeof(SLToken::fCommand) == 4 && sizeof(SLToken::fParam) == 4 &&
                    sizeof(SLToken::fFlags) == 4,
                "32-bit words");
  // Records a success at run time, since the assertions above leave no code behind.
  SUCCEED();
}

// offsetof on these records is what a C client's struct mirrors.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#endif
// offsetof is only conditionally supported on classes that are not standard layout, and GCC and
// Clang warn about it there. The warning is switched off around this test and restored after it.
TEST(SLInterface, RecordsHoldTheirFieldsInOrder) {
  // The size passed last belongs to the last field listed. Adding a field at the end of the record
  // means changing both the list and that size, or the tail check fails.
  ExpectFieldsInOrder<SLToken>(
      {offsetof(SLToken, fType), offsetof(SLToken, fBoundary), offsetof(SLToken, fEmphasis),
       offsetof(SLToken, fClassified), offsetof(SLToken, fApostrophes),
       offsetof(SLToken, fInitialCaps), offsetof(SLToken, fTupleGroup),
       offsetof(SLToken, fCommand), offsetof(SLToken, fParam), offsetof(SLToken, fFlags),
       offsetof(SLToken, fTuplePOS), offsetof(SLToken, fDict), offsetof(SLToken, fLocation),
       offsetof(SLToken, fLength), offsetof(SLToken, fString), offsetof(SLToken, fText),
       offsetof(SLToken, fHomograph)},
      sizeof(std::vector<SLHomograph*>));
  // The order check alone would accept something in front of the first field. Offset 0 excludes
  // that, for example the table pointer that a virtual function usually puts there.
  EXPECT_EQ(offsetof(SLToken, fType), 0u);
  ExpectFieldsInOrder<SLHomograph>(
      {offsetof(SLHomograph, fPOS), offsetof(SLHomograph, fTags), offsetof(SLHomograph, fData),
       offsetof(SLHomograph, fPhonemes), offsetof(SLHomograph, fTune)},
      sizeof(std::vector<SLPhonTune>));
  // The size is taken from the array type, seven tags of two bytes, and not from one element.
  ExpectFieldsInOrder<SLWordTagSet>({offsetof(SLWordTagSet, fCount), offsetof(SLWordTagSet, fTag)},
                                    sizeof(unsigned short[7]));
  ExpectFieldsInOrder<SLPhonTune>({offsetof(SLPhonTune, fDuration), offsetof(SLPhonTune, fTargets)},
                                  sizeof(std::vector<SLPitchTarget>));
  // The second float ends the record at 2 x sizeof(float), the size asserted among the plain
  // types.
  ExpectFieldsInOrder<SLPitchTarget>({offsetof(SLPitchTarget, fPitch), offsetof(SLPitchTarget, fPosition)},
                                     sizeof(float));
  // Only the relative order of these two fields is held; the size and the rest of the list are
  // left open.
  EXPECT_LT(offsetof(SLTokenList, fBoundary), offsetof(SLTokenList, fEmphasis));
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

TEST(SLInterface, TokenOperations) {
  // Taking the address inside decltype works only while the name has one function, so adding an
  // overload of a listed operation breaks the build just as a changed signature does.
  static_assert(std::is_same<decltype(&SLToken::SetType), void (SLToken::*)(unsigned char)>::value, "");
  static_assert(std::is_same<decltype(&SLToken::clear), void (SLToken::*)()>::value, "");
  static_assert(std::is_same<decltype(&SLToken::AppendToken), void (SLToken::*)(SLToken*)>::value, "");
  static_assert(std::is_same<decltype(&SLToken::SetTokenRange), void (SLToken::*)(SLToken*, ObRange)>::value, "");
  static_assert(std::is_same<decltype(&SLToken::RemoveRange), void (SLToken::*)(ObRange)>::value, "");
  static_assert(
      std::is_same<decltype(&SLToken::TransferTokenRange), void (SLToken::*)(SLToken*, ObRange)>::value, "");
  // The const is part of the member pointer's type, so dropping it from the method fails here;
  // clients could then no longer call it on a const token.
  static_assert(
      std::is_same<decltype(&SLToken::Capitalization), SLTokenCapitalization (SLToken::*)() const>::value, "");
  static_assert(std::is_same<decltype(&SLToken::ChooseHomograph), void (SLToken::*)(SLHomograph*)>::value, "");
  static_assert(std::is_same<decltype(&SLToken::SelectHomographs),
                             bool (SLToken::*)(unsigned int, SLWordTagSet const&)>::value,
                "");
  static_assert(
      std::is_same<decltype(&SLToken::ExcludeHomographs), bool (SLToken::*)(SLWordTagSet const&)>::value, "");
  static_assert(std::is_same<decltype(&SLToken::HasTag), bool (SLToken::*)(unsigned short) const>::value, "");
  static_assert(std::is_same<decltype(&SLToken::HasPOS), bool (SLToken::*)(unsigned int) const>::value, "");
  // A plain function pointer, not a member pointer: the name is looked up from the type code
  // alone, without a token.
  static_assert(std::is_same<decltype(&SLToken::TypeName), const char* (*)(unsigned char)>::value, "");
  static_assert(std::is_same<decltype(&SLToken::FlagName), const char* (*)(unsigned long)>::value, "");
  static_assert(std::is_same<decltype(&SLWordTagSet::find), bool (SLWordTagSet::*)(unsigned short) const>::value,
                "");
  static_assert(std::is_same<decltype(&SLWordTagSet::erase), void (SLWordTagSet::*)(unsigned short)>::value, "");
  static_assert(std::is_same<decltype(&SLTokenList::push_back), void (SLTokenList::*)(SLToken*)>::value, "");
  static_assert(std::is_same<decltype(&SLFirstPOSInSet), unsigned char (*)(unsigned int)>::value, "");
  static_assert(std::is_same<decltype(&SLTag::Name), const char* (*)(unsigned short)>::value, "");
  static_assert(std::is_same<decltype(&SLTagEng::Name), const char* (*)(unsigned short)>::value, "");
  static_assert(std::is_same<decltype(&SLBndEng::Name), const char* (*)(unsigned char)>::value, "");
  static_assert(std::is_same<decltype(&SLPhonEng::Find), unsigned char (*)(char, char)>::value, "");
  // The result is a raw pointer that the caller has to delete, so the type alone does not show who
  // owns it.
  static_assert(std::is_same<decltype(&SLElementNames::Create), SLElementNames* (*)(ObLocale)>::value, "");
  // The declared pointer type picks one function out of several with the same name, which decltype
  // could not do. This initialisation is the real check, as it fails to compile if no operator+=
  // has these exact types.
  SLWordTagSet& (*add)(SLWordTagSet&, SLWordTagSet const&) = &operator+=;
  // PushUTF8 has two forms, for one unit and for a pair of units, and each pointer type selects
  // its own.
  void (*pushOne)(std::string&, unsigned short) = &SLChar::PushUTF8;
  void (*pushPair)(std::string&, unsigned short, unsigned short) = &SLChar::PushUTF8;
  // The address of a function is not null, so these lines mainly put the three pointers to use.
  EXPECT_NE(add, nullptr);
  EXPECT_NE(pushOne, nullptr);
  EXPECT_NE(pushPair, nullptr);
}

// The character tables are arrays of the published sizes.
TEST(SLInterface, CharacterTables) {
  // The bound is part of an array's type, so the header has to declare the full size. A pointer,
  // or an array of unknown bound, would not match.
  static_assert(std::is_same<decltype(SLChar::sUniMap), const unsigned char[1024]>::value, "");
  // 30 x 64 is 1920 entries, and the four tables declared this way can share one index.
  static_assert(std::is_same<decltype(SLChar::sCharClass), const unsigned short[30 * 64]>::value, "");
  static_assert(std::is_same<decltype(SLChar::sToUpper), const unsigned short[30 * 64]>::value, "");
  static_assert(std::is_same<decltype(SLChar::sFoldAll), const unsigned short[30 * 64]>::value, "");
  static_assert(std::is_same<decltype(SLChar::sLexFold), const unsigned short[30 * 64]>::value, "");
  // Both consts matter: the first protects the characters and the second the pointers in the
  // table.
  static_assert(std::is_same<decltype(SLPhonEng::sName), const char* const[76]>::value, "");
  static_assert(std::is_same<decltype(SLPhonEng::sFlags), const unsigned int[76]>::value, "");
  // These three tables have 80 entries while the names and flags have 76. Indices 76 to 79 are
  // valid here but past the end of sName and sFlags, so a loop must take its limit from the table
  // it reads.
  static_assert(std::is_same<decltype(SLPhonEng::sType), const unsigned char[80]>::value, "");
  static_assert(std::is_same<decltype(SLPhonEng::sExt1), const unsigned char[80]>::value, "");
  static_assert(std::is_same<decltype(SLPhonEng::sExt2), const unsigned char[80]>::value, "");
  // Thirty-two names match the 32 bits of a part-of-speech set, whose bit number is the index.
  static_assert(std::is_same<decltype(SLPOSEng::sName), const char* const[32]>::value, "");
  static_assert(std::is_same<decltype(SLTag::sName), const char* const[90]>::value, "");
  static_assert(std::is_same<decltype(SLTagEng::sName), const char* const[36]>::value, "");
  static_assert(std::is_same<decltype(SLBnd::sName), const char* const[4]>::value, "");
  static_assert(std::is_same<decltype(SLBndEng::sName), const char* const[14]>::value, "");
  static_assert(std::is_same<decltype(SLEmph::sName), const char* const[6]>::value, "");
  SUCCEED();
}

// A client that sets the capitalization from the character itself gets the
// same as with the enumeration.
TEST(SLInterface, CapitalizationFromItsCharacter) {
  struct Case {
    char c;
    unsigned initialCaps;
    unsigned flags;
  } cases[] = {{'-', 0, 0},
               {'+', 1, 0},
               {'!', 0, SLToken::kAllCaps},
               {'?', 0, SLToken::kCamelCase},
               {'x', 0, SLToken::kCamelCase}};
  for (const Case& c : cases) {
    // Starting with kCamelCase set shows that the old state is cleared: '-' and '+' must end with
    // no flags, and '!' with kAllCaps alone.
    SLToken byChar(SLToken::kAlpha, SLToken::kCamelCase);
    byChar.SetCapitalization(c.c);
    // Only '+' sets fInitialCaps; the others leave it 0. The unlisted character 'x' is treated
    // like '?' and gives kCamelCase.
    EXPECT_EQ(byChar.fInitialCaps, c.initialCaps) << c.c;
    EXPECT_EQ(byChar.fFlags, c.flags) << c.c;
  }
}

// The tune keys are usable before any dynamic initialiser has run: they are
// constants, never released, equal by value to a client's own strings.
TEST(SLInterface, TuneKeysAreConstants) {
  struct Case {
    ObString key;
    const char* text;
  } cases[] = {{kObTuneDurationKey, "Duration"},
               {kObTunePitchKey, "Pitch"},
               {kObTunePitchTargetsKey, "PitchTargets"},
               {kObTuneLocationKey, "Location"}};
  for (const Case& c : cases) {
    // ASSERT ends the test here, because the lines below would go on to use a null key.
    ASSERT_NE(c.key, nullptr) << c.text;
    ObRelease(c.key);  // a constant survives a stray release
    // This string is created separately, so the two checks that follow compare contents and not
    // one handle with itself. They also use the key after its release, which works only because a
    // constant is not freed.
    ObString own = ObStringCreateWithCString(c.text);
    EXPECT_TRUE(ObEqual(c.key, own)) << c.text;
    EXPECT_EQ(ObStringCompare(c.key, own, 0), kObCompareEqualTo) << c.text;
    ObRelease(own);
  }
}

}  // namespace
