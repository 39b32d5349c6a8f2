// The platform object layer: reference-counted objects behind opaque handles.
// Every ...Create... / ...Copy... result belongs to the caller, who gives it
// back with ObRelease.
#pragma once

#include <stdbool.h>
#include <stddef.h>

#ifdef __cplusplus
#define OB_EXTERN_C_BEGIN extern "C" {
#define OB_EXTERN_C_END }
#else
#define OB_EXTERN_C_BEGIN
#define OB_EXTERN_C_END
#endif

typedef unsigned short UniChar;  // one UTF-16 unit

typedef const void* ObTypeRef;   // any object
typedef unsigned long ObTypeID;

typedef const struct ObStringData*     ObString;
typedef struct ObMutableStringData*    ObMutableString;
typedef const struct ObLocaleData*     ObLocale;
typedef const struct ObURLData*        ObURL;
typedef const struct ObBundleData*     ObBundle;
typedef const struct ObArrayData*      ObArray;
typedef const struct ObDictionaryData* ObDictionary;
typedef const struct ObNumberData*     ObNumber;
typedef const struct ObDataData*       ObData;

typedef struct {
  long location;
  long length;
} ObRange;

typedef enum {
  kObCompareLessThan = -1,
  kObCompareEqualTo = 0,
  kObCompareGreaterThan = 1
} ObComparisonResult;

OB_EXTERN_C_BEGIN

ObRange ObRangeMake(long location, long length);

ObTypeRef ObRetain(ObTypeRef object);
void ObRelease(ObTypeRef object);  // null is ignored
long ObGetRetainCount(ObTypeRef object);

// Type identity, so that a value of unknown kind (a preference, a dictionary
// value) can be checked before use.
ObTypeID ObGetTypeID(ObTypeRef object);
ObTypeID ObStringGetTypeID(void);  // mutable strings share it
ObTypeID ObLocaleGetTypeID(void);
ObTypeID ObURLGetTypeID(void);
ObTypeID ObBundleGetTypeID(void);
ObTypeID ObArrayGetTypeID(void);
ObTypeID ObDictionaryGetTypeID(void);
ObTypeID ObNumberGetTypeID(void);
ObTypeID ObDataGetTypeID(void);

// Value equality and hash: strings by their units, numbers by value,
// arrays and dictionaries element by element, everything else by identity.
bool ObEqual(ObTypeRef a, ObTypeRef b);
unsigned long ObHash(ObTypeRef object);

OB_EXTERN_C_END
