// Immutable and mutable UTF-16 strings, UTF-8 conversion and formatting.
#include "ObString.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "ObRuntime.h"
#include "ObStringData.h"

namespace {

// Stores text as UTF-16 units in reference-counted objects, converts it to and from UTF-8 and
// builds it from printf-like formats. UTF-8 input and finished formats are first gathered in a
// u16string and then copied by NewOwnedString. A string either owns its units or borrows a
// caller's buffer; readers go through fChars in both cases. Mutable strings share the class of
// immutable ones and differ by a flag that the append functions check.
const UniChar kNoChars[1] = {0};

// fOwned is null for a string over a caller's buffer, so that buffer is left alone. fChars is
// never deleted itself, since it may point to borrowed units or to kNoChars.
void DestroyString(ObObject* object) {
  ObStringData* s = static_cast<ObStringData*>(object);
  delete[] s->fOwned;
  delete[] s->fUTF8;
  delete s;
}

// Compares raw units without normalizing, so a precomposed accented letter differs from the same
// letter with a combining accent.
bool EqualStrings(const ObObject* a, const ObObject* b) {
  const ObStringData* x = static_cast<const ObStringData*>(a);
  const ObStringData* y = static_cast<const ObStringData*>(b);
  return x->fLength == y->fLength &&
         std::memcmp(x->fChars, y->fChars, sizeof(UniChar) * (size_t)x->fLength) == 0;
}

// Owned, borrowed and mutable strings with the same units hash alike. Appending to a mutable
// string changes its hash, so it must not grow while it serves as a dictionary key.
unsigned long HashString(const ObObject* object) {
  const ObStringData* s = static_cast<const ObStringData*>(object);
  unsigned long hash = 0xCBF29CE484222325ul;
  for (long i = 0; i < s->fLength; ++i) hash = (hash ^ s->fChars[i]) * 0x100000001B3ul;
  return hash;
}

void DescribeString(const ObObject* object, std::u16string& out) {
  const ObStringData* s = static_cast<const ObStringData*>(object);
  out.append(reinterpret_cast<const char16_t*>(s->fChars), (size_t)s->fLength);
}

ObStringData sEmptyString(kNoChars, 0);

// Gives null for an immutable string that was cast to the mutable type, which turns the append
// functions into no-ops for it.
ObStringData* MutableData(ObMutableString string) {
  ObStringData* data = reinterpret_cast<ObStringData*>(string);
  return (data != nullptr && data->fMutable) ? data : nullptr;
}

// An owned copy of length units (null chars are allowed only when length is 0).
ObStringData* NewOwnedString(const UniChar* chars, long length) {
  ObStringData* s = new (std::nothrow) ObStringData();
  if (s == nullptr) return nullptr;
  // An empty string gets no buffer: fOwned stays null and fChars keeps pointing at kNoChars from
  // the constructor.
  if (length > 0) {
    s->fOwned = new (std::nothrow) UniChar[(size_t)length];
    if (s->fOwned == nullptr) {
      delete s;
      return nullptr;
    }
    std::memcpy(s->fOwned, chars, sizeof(UniChar) * (size_t)length);
    s->fChars = s->fOwned;
    s->fCapacity = length;
  }
  s->fLength = length;
  return s;
}

ObString StringFromUTF8(const char* bytes, size_t length) {
  std::u16string units;
  bool wellFormed = ObDecodeUTF8(bytes, length, units);
  ObStringData* s = NewOwnedString(reinterpret_cast<const UniChar*>(units.data()), (long)units.size());
  // The original bytes are kept only when they were well formed. Otherwise they would disagree
  // with the units, where the bad parts have become U+FFFD.
  if (s != nullptr && wellFormed) {
    // A failure here is tolerated: the string stays valid and its UTF-8 form is encoded on demand.
    s->fUTF8 = new (std::nothrow) char[length + 1];
    if (s->fUTF8 != nullptr) {
      std::memcpy(s->fUTF8, bytes, length);
      s->fUTF8[length] = '\0';
    }
  }
  return s;
}

// Writes a NUL-terminated copy of utf8 into buffer when it fits.
bool CopyOut(const std::string& utf8, char* buffer, long size) {
  if (buffer == nullptr || size <= 0) return false;
  // One byte is needed for the NUL: "abc" needs a size of 4. Text that does not fit leaves an
  // empty string, not a truncated one.
  if ((long)utf8.size() + 1 > size) {
    buffer[0] = '\0';
    return false;
  }
  std::memcpy(buffer, utf8.data(), utf8.size());
  buffer[utf8.size()] = '\0';
  return true;
}

// Drops the well-formedness result, so bad bytes in formatted text simply show up as U+FFFD.
void AppendUTF8(std::u16string& out, const char* bytes, size_t length) { ObDecodeUTF8(bytes, length, out); }

}  // namespace

const ObClass kObStringClass = {kObStringTypeID, DestroyString, EqualStrings, HashString, DescribeString};

// Pointing at kNoChars keeps fChars non-null from the start, so memcmp and memcpy get a valid
// pointer even for an empty string.
ObStringData::ObStringData() : ObObject(&kObStringClass), fChars(kNoChars) {}


// ---- UTF-8 ----

bool ObDecodeUTF8(const char* text, size_t length, std::u16string& out, size_t* firstIllFormed) {
  // Unsigned bytes are needed for the range tests below; a plain char may be negative from 0x80
  // up.
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
  bool wellFormed = true;
  // Records only the first bad offset; later ones find wellFormed already false.
  auto illFormedAt = [&](size_t at) {
    if (wellFormed && firstIllFormed) *firstIllFormed = at;
    wellFormed = false;
  };
  size_t i = 0;
  while (i < length) {
    unsigned b = bytes[i];
    if (b < 0x80) {
      out.push_back((char16_t)b);
      ++i;
      continue;
    }
    int need;
    unsigned code;
    unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
    if (b >= 0xC2 && b <= 0xDF) {
      need = 1, code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      need = 2, code = b & 0x0F;
      // A smaller second byte would encode a character that fits in two bytes.
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;  // no encoded surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      need = 3, code = b & 0x07;
      // The lower limit rejects overlong four-byte forms; the upper limit for 0xF4 rejects values
      // above U+10FFFF.
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      // Reached by stray continuation bytes and by bytes that cannot start a sequence. Each one is
      // replaced separately.
      out.push_back(0xFFFD);
      illFormedAt(i);
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < need; ++k, ++j) {
      unsigned c = j < length ? bytes[j] : 0;
      if (j >= length || c < lo || c > hi) {
        ok = false;
        break;
      }
      code = (code << 6) | (c & 0x3F);
      // Only the second byte has a narrowed range; the bytes after it take the full continuation
      // range.
      lo = 0x80, hi = 0xBF;
    }
    if (!ok) {
      // The maximal ill-formed prefix becomes one replacement character.
      out.push_back(0xFFFD);
      illFormedAt(i);
      // Continues at the byte that broke the sequence without skipping it: E2 82 41 gives U+FFFD
      // and then "A".
      i = j;
      continue;
    }
    if (code >= 0x10000) {
      // Above U+FFFF a surrogate pair is needed. U+1F600 becomes 0xF600 after the subtraction; its
      // upper bits give D83D and its lower ten bits DE00.
      code -= 0x10000;
      out.push_back((char16_t)(0xD800 + (code >> 10)));
      out.push_back((char16_t)(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back((char16_t)code);
    }
    i = j;
  }
  return wellFormed;
}

bool ObEncodeUTF8(const UniChar* chars, size_t length, std::string& out) {
  bool wellFormed = true;
  for (size_t i = 0; i < length; ++i) {
    unsigned c = chars[i];
    // The test of i + 1 comes before the read of the next unit, so a high surrogate at the very
    // end counts as lone.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && chars[i + 1] >= 0xDC00 && chars[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (chars[i + 1] - 0xDC00u);
      // The low surrogate was used up with the high one, so the loop must not see it again.
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // a lone surrogate has no UTF-8 form
      wellFormed = false;
    }
    if (c < 0x80) {
      out.push_back((char)c);
    } else if (c < 0x800) {
      out.push_back((char)(0xC0 | (c >> 6)));
      out.push_back((char)(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      // Four leading bits go into the first byte and six into each of the next two: U+20AC becomes
      // E2 82 AC.
      out.push_back((char)(0xE0 | (c >> 12)));
      out.push_back((char)(0x80 | ((c >> 6) & 0x3F)));
      out.push_back((char)(0x80 | (c & 0x3F)));
    } else {
      out.push_back((char)(0xF0 | (c >> 18)));
      out.push_back((char)(0x80 | ((c >> 12) & 0x3F)));
      out.push_back((char)(0x80 | ((c >> 6) & 0x3F)));
      out.push_back((char)(0x80 | (c & 0x3F)));
    }
  }
  return wellFormed;
}

// ---- Creation ----

ObString ObStringCreateWithCString(const char* utf8) {
  if (utf8 == nullptr) return nullptr;
  return StringFromUTF8(utf8, std::strlen(utf8));
}

ObString ObStringCreateWithCharacters(const UniChar* chars, long length) {
  if (length < 0 || (chars == nullptr && length > 0)) return nullptr;
  return NewOwnedString(chars, length);
}

// The buffer must stay valid and unchanged while the string lives. fOwned stays null, which is how
// ObStringCreateCopy recognizes that such a string needs a real copy.
ObString ObStringCreateWithCharactersNoCopy(const UniChar* chars, long length) {
  if (length < 0 || (chars == nullptr && length > 0)) return nullptr;
  ObStringData* s = new (std::nothrow) ObStringData();
  if (s == nullptr) return nullptr;
  // For a length of 0 the caller's pointer, which may be null, is ignored in favor of kNoChars.
  if (length > 0) s->fChars = chars;
  s->fLength = length;
  return s;
}

ObString ObStringCreateWithPascalString(const unsigned char* pascal) {
  if (pascal == nullptr) return nullptr;
  // The first byte is the length, so the text is at most 255 bytes and needs no NUL.
  return StringFromUTF8(reinterpret_cast<const char*>(pascal + 1), pascal[0]);
}

ObString ObStringCreateCopy(ObString string) {
  if (string == nullptr) return nullptr;
  // An immutable string that owns its units (or is a constant) is its own copy;
  // a string over a caller's buffer or a mutable one is copied.
  if (!string->fMutable && (string->fOwned != nullptr || string->fLength == 0 ||
                            string->fRefCount.load(std::memory_order_relaxed) < 0)) {
    // Either way the caller receives one reference to release, whether or not a new object was
    // made.
    return static_cast<ObString>(ObRetain(string));
  }
  return NewOwnedString(string->fChars, string->fLength);
}

ObString ObStringCreateWithFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  ObString result = ObStringCreateWithFormatAndArguments(format, args);
  va_end(args);
  return result;
}

namespace {

// One printf conversion, "%[flags][width][.precision][length]conversion",
// with '*' widths already taken from the arguments.
struct Conversion {
  std::string fSpec;        // the conversion as printf reads it
  std::string fFlagsWidth;  // flags, width and precision
  std::string fLength;      // hh, h, l, ll, j, z, t, L, q or empty
  char fType = 0;
};

// Parses the conversion that starts after a '%' at p; returns the first
// character after it (the terminator when the conversion is incomplete).
const char* ParseConversion(const char* p, va_list* args, Conversion& conv) {
  // The loops below test *p before calling strchr, because strchr also finds the terminating NUL
  // and would run past the end of the format.
  conv.fSpec = "%";
  while (*p && std::strchr("-+ #0'", *p)) conv.fSpec += *p++;
  if (*p == '*') {
    // A negative width is written with its minus sign, which printf then reads as the left-align
    // flag: -5 becomes "-5".
    conv.fSpec += std::to_string(va_arg(*args, int));
    ++p;
  } else {
    while (*p >= '0' && *p <= '9') conv.fSpec += *p++;
  }
  if (*p == '.') {
    conv.fSpec += *p++;
    if (*p == '*') {
      int precision = va_arg(*args, int);
      conv.fSpec += std::to_string(precision < 0 ? 0 : precision);
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') conv.fSpec += *p++;
    }
  }
  // Taken before the length is added, so that %s can be rebuilt without it. "%-5.2ld" gives "-5.2"
  // here, "l" as the length and 'd' as the type.
  conv.fFlagsWidth = conv.fSpec.substr(1);
  while (*p && std::strchr("hljztLq", *p)) conv.fLength += *p++;
  conv.fType = *p;
  // At the end of the format p stays on the NUL, so the caller's loop ends there.
  if (*p) ++p;
  conv.fSpec += conv.fLength;
  conv.fSpec += conv.fType;
  return p;
}

// T must be the type that spec asks for, since value travels through the variable arguments of
// snprintf unchecked.
template <typename T>
void AppendPrintf(std::u16string& out, const std::string& spec, T value) {
  char small[128];
  int n = std::snprintf(small, sizeof small, spec.c_str(), value);
  if (n < 0) return;
  // snprintf returns the full length without the NUL, so 127 characters still fit and 128 need the
  // second pass.
  if ((size_t)n < sizeof small) {
    AppendUTF8(out, small, (size_t)n);
    return;
  }
  std::string big((size_t)n + 1, '\0');
  std::snprintf(&big[0], big.size(), spec.c_str(), value);
  AppendUTF8(out, big.data(), (size_t)n);
}

// Exactly one argument is taken, and with the type it was passed as; a wrong type would misalign
// the ones after it. Char and short arrive promoted to int and are narrowed here, so "%hhd" with
// 300 prints 44.
void AppendSigned(std::u16string& out, const Conversion& c, va_list* args) {
  const std::string& l = c.fLength;
  if (l == "hh") AppendPrintf(out, c.fSpec, (int)(signed char)va_arg(*args, int));
  else if (l == "h") AppendPrintf(out, c.fSpec, (int)(short)va_arg(*args, int));
  else if (l == "l") AppendPrintf(out, c.fSpec, va_arg(*args, long));
  else if (l == "ll" || l == "q") AppendPrintf(out, c.fSpec, va_arg(*args, long long));
  else if (l == "j") AppendPrintf(out, c.fSpec, va_arg(*args, intmax_t));
  else if (l == "z") AppendPrintf(out, c.fSpec, va_arg(*args, ptrdiff_t));
  else if (l == "t") AppendPrintf(out, c.fSpec, va_arg(*args, ptrdiff_t));
  else AppendPrintf(out, c.fSpec, va_arg(*args, int));
}

// The counterpart of AppendSigned for unsigned conversions: "%hhu" with -1 prints 255.
void AppendUnsigned(std::u16string& out, const Conversion& c, va_list* args) {
  const std::string& l = c.fLength;
  if (l == "hh") AppendPrintf(out, c.fSpec, (unsigned)(unsigned char)va_arg(*args, unsigned));
  else if (l == "h") AppendPrintf(out, c.fSpec, (unsigned)(unsigned short)va_arg(*args, unsigned));
  else if (l == "l") AppendPrintf(out, c.fSpec, va_arg(*args, unsigned long));
  else if (l == "ll" || l == "q") AppendPrintf(out, c.fSpec, va_arg(*args, unsigned long long));
  else if (l == "j") AppendPrintf(out, c.fSpec, va_arg(*args, uintmax_t));
  else if (l == "z") AppendPrintf(out, c.fSpec, va_arg(*args, size_t));
  else if (l == "t") AppendPrintf(out, c.fSpec, va_arg(*args, size_t));
  else AppendPrintf(out, c.fSpec, va_arg(*args, unsigned));
}

void AppendConversion(std::u16string& out, const Conversion& c, va_list* args) {
  switch (c.fType) {
    case '@':
      // Flags and width are not applied to object descriptions.
      ObAppendDescription(va_arg(*args, ObTypeRef), out);
      break;
    case 'd': case 'i':
      AppendSigned(out, c, args);
      break;
    case 'u': case 'o': case 'x': case 'X':
      AppendUnsigned(out, c, args);
      break;
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
      // A float argument arrives promoted to double, so only long double needs its own case.
      if (c.fLength == "L") AppendPrintf(out, c.fSpec, va_arg(*args, long double));
      else AppendPrintf(out, c.fSpec, va_arg(*args, double));
      break;
    case 'c':
      if (c.fLength == "l") out.push_back((char16_t)va_arg(*args, unsigned));
      else AppendPrintf(out, c.fSpec, va_arg(*args, int));
      break;
    case 'C':  // one UTF-16 unit
      out.push_back((char16_t)va_arg(*args, unsigned));
      break;
    case 's': {
      // The UTF-8 text goes through printf as plain bytes, whatever the length modifier.
      const char* text = va_arg(*args, const char*);
      // Width and precision count UTF-8 bytes, not UTF-16 units: "%5s" pads a two-byte character
      // with three spaces.
      AppendPrintf(out, "%" + c.fFlagsWidth + "s", text != nullptr ? text : "(null)");
      break;
    }
    case 'p':
      AppendPrintf(out, c.fSpec, va_arg(*args, void*));
      break;
    case 'n':
      // Writing through an argument is never wanted from a format; the
      // pointer is consumed and nothing is stored.
      (void)va_arg(*args, void*);
      break;
    case '%':
      out.push_back(u'%');
      break;
    // An incomplete conversion has the NUL as its type at the end of fSpec, and that is cut off: a
    // format ending in "%5" keeps "%5". No argument is taken.
    default:
      // Not a conversion: keep the text as written.
      AppendUTF8(out, c.fSpec.data(), c.fSpec.size() - (c.fType ? 0 : 1));
      break;
  }
}

}  // namespace

ObString ObStringCreateWithFormatAndArguments(const char* format, va_list arguments) {
  if (format == nullptr) return nullptr;
  va_list args;
  // Works on a copy, so the caller's list stays where it was. The helpers take a pointer to this
  // copy so that they all advance the same list.
  va_copy(args, arguments);
  std::u16string out;
  const char* p = format;
  while (*p) {
    const char* percent = std::strchr(p, '%');
    if (percent == nullptr) {
      AppendUTF8(out, p, std::strlen(p));
      break;
    }
    // Splitting at '%' cannot cut a character in two, because ASCII bytes do not occur inside a
    // multi-byte UTF-8 sequence.
    AppendUTF8(out, p, (size_t)(percent - p));
    Conversion conv;
    p = ParseConversion(percent + 1, &args, conv);
    AppendConversion(out, conv, &args);
  }
  va_end(args);
  return NewOwnedString(reinterpret_cast<const UniChar*>(out.data()), (long)out.size());
}

// The caller owns the result. A null object yields the text "(null)" rather than a null string.
ObString ObCopyDescription(ObTypeRef object) {
  std::u16string out;
  ObAppendDescription(object, out);
  return NewOwnedString(reinterpret_cast<const UniChar*>(out.data()), (long)out.size());
}

// ---- Access ----

long ObStringGetLength(ObString string) { return string != nullptr ? string->fLength : 0; }

// out needs room for range.length units. Location 1 and length 3 on "abc" write b, c and 0.
void ObStringGetCharacters(ObString string, ObRange range, UniChar* out) {
  if (out == nullptr || range.length <= 0) return;
  // Units outside the string read as 0 rather than as whatever lies beyond it.
  for (long i = 0; i < range.length; ++i) {
    long at = range.location + i;
    out[i] = (string != nullptr && at >= 0 && at < string->fLength) ? string->fChars[at] : 0;
  }
}

// A 0 may also be a real NUL unit in the string, so callers that need to tell them apart compare
// the index with the length.
UniChar ObStringGetCharacterAtIndex(ObString string, long index) {
  if (string == nullptr || index < 0 || index >= string->fLength) return 0;
  return string->fChars[index];
}

// The units need not end in a NUL, so use the length. For a mutable string the pointer goes stale
// when an append moves the buffer.
const UniChar* ObStringGetCharactersPtr(ObString string) {
  return string != nullptr ? string->fChars : nullptr;
}

// The result tells only whether the text fit. Lone surrogates are written as U+FFFD and do not
// make the call fail.
bool ObStringGetCString(ObString string, char* buffer, long size) {
  if (string == nullptr) {
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    return false;
  }
  std::string utf8;
  if (string->fUTF8 != nullptr) {
    utf8 = string->fUTF8;
  } else {
    ObEncodeUTF8(string->fChars, (size_t)string->fLength, utf8);
  }
  return CopyOut(utf8, buffer, size);
}

// Null unless the string was made from well-formed UTF-8 and its bytes could be kept. Callers must
// then fall back on ObStringGetCString.
const char* ObStringGetCStringPtr(ObString string) {
  return string != nullptr ? string->fUTF8 : nullptr;
}

// A null string leaves the buffer untouched, while a string containing a NUL unit empties it.
bool ObStringGetFileSystemRepresentation(ObString string, char* buffer, long size) {
  if (string == nullptr) return false;
  // A NUL inside a path would silently name a different file.
  for (long i = 0; i < string->fLength; ++i) {
    if (string->fChars[i] == 0) {
      if (buffer != nullptr && size > 0) buffer[0] = '\0';
      return false;
    }
  }
  return ObStringGetCString(string, buffer, size);
}

ObComparisonResult ObStringCompare(ObString a, ObString b, unsigned long options) {
  (void)options;
  // Also covers two null strings; a single null sorts before every string.
  if (a == b) return kObCompareEqualTo;
  if (a == nullptr) return kObCompareLessThan;
  if (b == nullptr) return kObCompareGreaterThan;
  long n = a->fLength < b->fLength ? a->fLength : b->fLength;
  for (long i = 0; i < n; ++i) {
    if (a->fChars[i] != b->fChars[i]) {
      // Orders by unit value, not by code point: U+1F600 starts with D83D and so sorts before
      // U+FF21.
      return a->fChars[i] < b->fChars[i] ? kObCompareLessThan : kObCompareGreaterThan;
    }
  }
  if (a->fLength == b->fLength) return kObCompareEqualTo;
  // The shared part is equal, so the shorter string comes first: "ab" before "abc".
  return a->fLength < b->fLength ? kObCompareLessThan : kObCompareGreaterThan;
}

// ---- Mutable strings ----

ObMutableString ObStringCreateMutable(long capacityHint) {
  ObStringData* s = new (std::nothrow) ObStringData();
  if (s == nullptr) return nullptr;
  s->fMutable = true;
  if (capacityHint > 0) {
    s->fOwned = new (std::nothrow) UniChar[(size_t)capacityHint];
    // The hint is only an optimization. If this allocation fails the capacity stays 0 and the
    // first append allocates.
    if (s->fOwned != nullptr) {
      s->fChars = s->fOwned;
      s->fCapacity = capacityHint;
    }
  }
  return reinterpret_cast<ObMutableString>(s);
}

void ObStringAppendCharacters(ObMutableString string, const UniChar* chars, long length) {
  ObStringData* s = MutableData(string);
  if (s == nullptr || chars == nullptr || length <= 0) return;
  long needed = s->fLength + length;
  if (needed > s->fCapacity) {
    // Doubling keeps repeated small appends from copying each time. With capacity 16 and length
    // 10, adding 10 units gives 32, while adding 100 gives exactly 110.
    long capacity = s->fCapacity * 2 > needed ? s->fCapacity * 2 : needed;
    if (capacity < 16) capacity = 16;
    UniChar* grown = new (std::nothrow) UniChar[(size_t)capacity];
    // On failure the string keeps its old contents, and the caller is not told.
    if (grown == nullptr) return;
    std::memcpy(grown, s->fChars, sizeof(UniChar) * (size_t)s->fLength);
    // chars may point into the old buffer (appending a string to itself), so
    // the old buffer goes only after the copy.
    std::memcpy(grown + s->fLength, chars, sizeof(UniChar) * (size_t)length);
    delete[] s->fOwned;
    s->fOwned = grown;
    s->fChars = grown;
    s->fCapacity = capacity;
  } else {
    // memmove permits chars to lie in this same buffer. Since needed is above 0 and within the
    // capacity, fOwned cannot be null here.
    std::memmove(s->fOwned + s->fLength, chars, sizeof(UniChar) * (size_t)length);
  }
  s->fLength = needed;
}

void ObStringAppend(ObMutableString string, ObString appended) {
  if (appended == nullptr) return;
  ObStringAppendCharacters(string, appended->fChars, appended->fLength);
}

void ObStringAppendCString(ObMutableString string, const char* utf8) {
  // Testing the target first avoids decoding text that could not be appended.
  if (utf8 == nullptr || MutableData(string) == nullptr) return;
  std::u16string units;
  ObDecodeUTF8(utf8, std::strlen(utf8), units);
  ObStringAppendCharacters(string, reinterpret_cast<const UniChar*>(units.data()), (long)units.size());
}

// Returns the same shared object on each call, without adding a reference.
ObString ObStringGetEmpty(void) { return &sEmptyString; }
