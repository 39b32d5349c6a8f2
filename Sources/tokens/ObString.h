// Immutable and mutable UTF-16 strings.
#pragma once

#include <stdarg.h>

#include "ObBase.h"

OB_EXTERN_C_BEGIN

// Ill-formed UTF-8 becomes U+FFFD (one per maximal ill-formed sequence); null gives null.
ObString ObStringCreateWithCString(const char* utf8);
ObString ObStringCreateWithCharacters(const UniChar* chars, long length);
// The characters are not copied: the buffer must outlive the string.
ObString ObStringCreateWithCharactersNoCopy(const UniChar* chars, long length);
// A length-prefixed UTF-8 string: the first byte is the number of bytes that follow.
ObString ObStringCreateWithPascalString(const unsigned char* pascal);
ObString ObStringCreateCopy(ObString string);
// printf-like; "%@" formats an object (a string as itself, a number as its value).
// The format and every %s argument are UTF-8. %n stores nothing.
ObString ObStringCreateWithFormat(const char* format, ...);
ObString ObStringCreateWithFormatAndArguments(const char* format, va_list arguments);
// The text that "%@" gives for an object ("(null)" for null).
ObString ObCopyDescription(ObTypeRef object);

long ObStringGetLength(ObString string);
void ObStringGetCharacters(ObString string, ObRange range, UniChar* out);
UniChar ObStringGetCharacterAtIndex(ObString string, long index);
// A pointer to the string's characters when they are stored as UTF-16, else null.
const UniChar* ObStringGetCharactersPtr(ObString string);

// UTF-8, NUL-terminated; false when the buffer is too small (nothing useful
// written). A lone surrogate is written as U+FFFD.
bool ObStringGetCString(ObString string, char* buffer, long size);
// The UTF-8 form when the string keeps one, else null (then use ObStringGetCString).
const char* ObStringGetCStringPtr(ObString string);
// The NUL-terminated UTF-8 path of a file-system string.
bool ObStringGetFileSystemRepresentation(ObString string, char* buffer, long size);

// Unit by unit; options are reserved and must be 0.
ObComparisonResult ObStringCompare(ObString a, ObString b, unsigned long options);

ObMutableString ObStringCreateMutable(long capacityHint);
void ObStringAppendCharacters(ObMutableString string, const UniChar* chars, long length);
void ObStringAppend(ObMutableString string, ObString appended);
void ObStringAppendCString(ObMutableString string, const char* utf8);

// The constant empty string; never released.
ObString ObStringGetEmpty(void);

OB_EXTERN_C_END
