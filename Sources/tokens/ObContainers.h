// Arrays, dictionaries, numbers and data.
#pragma once

#include "ObBase.h"

OB_EXTERN_C_BEGIN

// Arrays and dictionaries retain their elements (and keys) and release them
// when they are freed.
ObArray ObArrayCreate(const ObTypeRef* values, long count);
long ObArrayGetCount(ObArray array);
ObTypeRef ObArrayGetValueAtIndex(ObArray array, long index);  // borrowed

ObDictionary ObDictionaryCreate(const ObTypeRef* keys, const ObTypeRef* values, long count);
long ObDictionaryGetCount(ObDictionary dictionary);
ObTypeRef ObDictionaryGetValue(ObDictionary dictionary, ObTypeRef key);  // borrowed; keys compare by value
// Fills keys and values (either may be null) with ObDictionaryGetCount borrowed
// entries each, in the order of creation.
void ObDictionaryGetKeysAndValues(ObDictionary dictionary, ObTypeRef* keys, ObTypeRef* values);

typedef enum {
  kObNumberSInt16Type = 1,
  kObNumberSInt32Type = 2,
  kObNumberLongType = 3,
  kObNumberFloat32Type = 4,
  kObNumberFloat64Type = 5
} ObNumberType;

ObNumber ObNumberCreate(ObNumberType type, const void* value);
ObNumberType ObNumberGetType(ObNumber number);
bool ObNumberIsFloatType(ObNumber number);
// Both convert between integer and floating values; GetLong truncates toward
// zero and fails (saturating) for NaN and values beyond a long.
bool ObNumberGetFloat(ObNumber number, float* out);
bool ObNumberGetLong(ObNumber number, long* out);

ObData ObDataCreate(const unsigned char* bytes, long length);  // copies
// The bytes are not copied: they must outlive the data object.
ObData ObDataCreateWithBytesNoCopy(const unsigned char* bytes, long length);
long ObDataGetLength(ObData data);
const unsigned char* ObDataGetBytePtr(ObData data);

OB_EXTERN_C_END
