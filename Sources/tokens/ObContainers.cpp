// Arrays and dictionaries that retain what they hold, numbers and byte data.
#include "ObContainers.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <unordered_map>
#include <vector>

#include "ObRuntime.h"

// ---- Arrays ----

struct ObArrayData : ObObject {
  // The array holds one reference to each element, taken in ObArrayCreate and given back by the
  // destructor, so these pointers stay valid as long as the array lives.
  std::vector<ObTypeRef> fValues;
  ObArrayData();
  ~ObArrayData() {
    for (ObTypeRef value : fValues) ObRelease(value);
  }
};

namespace {

// ObObject has no virtual destructor, so the cast to the concrete type is what makes delete run
// ~ObArrayData and release the elements.
void DestroyArray(ObObject* object) { delete static_cast<ObArrayData*>(object); }

// Elements are compared in order with ObEqual, so arrays holding different objects of equal value
// are equal, but the same values in another order are not.
bool EqualArrays(const ObObject* a, const ObObject* b) {
  const std::vector<ObTypeRef>& x = static_cast<const ObArrayData*>(a)->fValues;
  const std::vector<ObTypeRef>& y = static_cast<const ObArrayData*>(b)->fValues;
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i) {
    if (!ObEqual(x[i], y[i])) return false;
  }
  return true;
}

// Built from element hashes rather than addresses, so arrays that EqualArrays accepts hash alike.
// An empty array hashes to the bare type ID.
unsigned long HashArray(const ObObject* object) {
  unsigned long hash = kObArrayTypeID;
  for (ObTypeRef value : static_cast<const ObArrayData*>(object)->fValues) hash = ObHashMix(hash, ObHash(value));
  return hash;
}

void DescribeArray(const ObObject* object, std::u16string& out) {
  out += u"(";
  // Empty before the first element and a comma afterwards, which gives "(a, b)" with nothing
  // trailing.
  const char16_t* separator = u"";
  for (ObTypeRef value : static_cast<const ObArrayData*>(object)->fValues) {
    out += separator;
    ObAppendDescription(value, out);
    separator = u", ";
  }
  out += u")";
}

const ObClass kArrayClass = {kObArrayTypeID, DestroyArray, EqualArrays, HashArray, DescribeArray};

}  // namespace

// Defined after kArrayClass because the class table needs DestroyArray, which in turn needs the
// complete struct.
ObArrayData::ObArrayData() : ObObject(&kArrayClass) {}

// The new array starts with a count of 1 that belongs to the caller. A null values pointer is
// accepted only with a count of 0, which gives an empty array.
ObArray ObArrayCreate(const ObTypeRef* values, long count) {
  if (count < 0 || (values == nullptr && count > 0)) return nullptr;
  ObArrayData* array = new (std::nothrow) ObArrayData();
  if (array == nullptr) return nullptr;
  array->fValues.reserve((size_t)count);
  for (long i = 0; i < count; ++i) array->fValues.push_back(ObRetain(values[i]));
  return array;
}

long ObArrayGetCount(ObArray array) { return array != nullptr ? (long)array->fValues.size() : 0; }

// A null array and an index outside 0 to count - 1 both give null. The result is not retained, so
// a caller that needs it beyond the life of the array must retain it.
ObTypeRef ObArrayGetValueAtIndex(ObArray array, long index) {
  if (array == nullptr || index < 0 || index >= (long)array->fValues.size()) return nullptr;
  return array->fValues[(size_t)index];
}

// ---- Dictionaries ----

struct ObDictionaryData : ObObject {
  // Parallel to fValues: the key at position i belongs to the value at position i. Both grow
  // together, in the order in which keys first appear.
  std::vector<ObTypeRef> fKeys;
  std::vector<ObTypeRef> fValues;
  // A multimap, because different keys may share a hash. The hashes are taken at creation, so a
  // key must keep its hash while the dictionary holds it.
  std::unordered_multimap<unsigned long, size_t> fIndex;  // key hash -> position
  ObDictionaryData();
  ~ObDictionaryData() {
    for (ObTypeRef key : fKeys) ObRelease(key);
    for (ObTypeRef value : fValues) ObRelease(value);
  }
  // Returns the position of an equal key, or -1. The hash only narrows the candidates; ObEqual
  // decides, so a collision cannot return the wrong entry.
  long Find(ObTypeRef key) const {
    auto range = fIndex.equal_range(ObHash(key));
    for (auto it = range.first; it != range.second; ++it) {
      if (ObEqual(fKeys[it->second], key)) return (long)it->second;
    }
    return -1;
  }
};

namespace {

void DestroyDictionary(ObObject* object) { delete static_cast<ObDictionaryData*>(object); }

bool EqualDictionaries(const ObObject* a, const ObObject* b) {
  const ObDictionaryData* x = static_cast<const ObDictionaryData*>(a);
  const ObDictionaryData* y = static_cast<const ObDictionaryData*>(b);
  if (x->fKeys.size() != y->fKeys.size()) return false;
  // Looking up the keys of x in y is enough: keys are unique within a dictionary and the counts
  // match, so y cannot hold an extra one. Positions may differ.
  for (size_t i = 0; i < x->fKeys.size(); ++i) {
    long at = y->Find(x->fKeys[i]);
    if (at < 0 || !ObEqual(x->fValues[i], y->fValues[(size_t)at])) return false;
  }
  return true;
}

unsigned long HashDictionary(const ObObject* object) {
  // Order-independent, as equality is.
  const ObDictionaryData* d = static_cast<const ObDictionaryData*>(object);
  unsigned long hash = kObDictionaryTypeID;
  // Each pair is mixed on its own and the results are added, so the order of the entries does not
  // matter while swapping a key with its value generally does.
  for (size_t i = 0; i < d->fKeys.size(); ++i) hash += ObHashMix(ObHash(d->fKeys[i]), ObHash(d->fValues[i]));
  return hash;
}

void DescribeDictionary(const ObObject* object, std::u16string& out) {
  const ObDictionaryData* d = static_cast<const ObDictionaryData*>(object);
  out += u"{";
  for (size_t i = 0; i < d->fKeys.size(); ++i) {
    ObAppendDescription(d->fKeys[i], out);
    out += u" = ";
    ObAppendDescription(d->fValues[i], out);
    out += u"; ";
  }
  out += u"}";
}

const ObClass kDictionaryClass = {kObDictionaryTypeID, DestroyDictionary, EqualDictionaries, HashDictionary,
                                  DescribeDictionary};

}  // namespace

ObDictionaryData::ObDictionaryData() : ObObject(&kDictionaryClass) {}

// Repeated keys collapse: keys a, b, a with values 1, 2, 3 give two entries, a = 3 and b = 2, with
// a still first. The count can therefore be smaller than the one passed in.
ObDictionary ObDictionaryCreate(const ObTypeRef* keys, const ObTypeRef* values, long count) {
  if (count < 0 || (count > 0 && (keys == nullptr || values == nullptr))) return nullptr;
  ObDictionaryData* d = new (std::nothrow) ObDictionaryData();
  if (d == nullptr) return nullptr;
  for (long i = 0; i < count; ++i) {
    // Retained before the old value is released below, so a repeated key that brings the same
    // object again cannot drop its last reference in between.
    ObTypeRef value = ObRetain(values[i]);
    long at = d->Find(keys[i]);
    if (at >= 0) {  // a repeated key keeps the last value
      ObRelease(d->fValues[(size_t)at]);
      d->fValues[(size_t)at] = value;
      continue;
    }
    // The size of fKeys is the position the key is about to take, so this must come before the
    // push_back.
    d->fIndex.emplace(ObHash(keys[i]), d->fKeys.size());
    d->fKeys.push_back(ObRetain(keys[i]));
    d->fValues.push_back(value);
  }
  return d;
}

long ObDictionaryGetCount(ObDictionary dictionary) {
  return dictionary != nullptr ? (long)dictionary->fKeys.size() : 0;
}

// A missing key and a null dictionary both give null.
ObTypeRef ObDictionaryGetValue(ObDictionary dictionary, ObTypeRef key) {
  if (dictionary == nullptr) return nullptr;
  long at = dictionary->Find(key);
  return at >= 0 ? dictionary->fValues[(size_t)at] : nullptr;
}

// Both arrays are filled from the same position, so keys[i] matches values[i]. The caller provides
// room for ObDictionaryGetCount entries in each array it passes.
void ObDictionaryGetKeysAndValues(ObDictionary dictionary, ObTypeRef* keys, ObTypeRef* values) {
  if (dictionary == nullptr) return;
  for (size_t i = 0; i < dictionary->fKeys.size(); ++i) {
    if (keys != nullptr) keys[i] = dictionary->fKeys[i];
    if (values != nullptr) values[i] = dictionary->fValues[i];
  }
}

// ---- Numbers ----

struct ObNumberData : ObObject {
  ObNumberType fType;
  // Only one of fInteger and fReal carries the value, chosen by fType; the other stays 0. Readers
  // must check IsFloat first.
  long long fInteger = 0;  // integer types
  double fReal = 0;        // floating types
  ObNumberData(ObNumberType type);
  bool IsFloat() const { return fType == kObNumberFloat32Type || fType == kObNumberFloat64Type; }
};

namespace {

void DestroyNumber(ObObject* object) { delete static_cast<ObNumberData*>(object); }

// Integers and floats compare by mathematical value (NaN equals NaN so that
// a number can be a dictionary key).
bool EqualNumbers(const ObObject* a, const ObObject* b) {
  const ObNumberData* x = static_cast<const ObNumberData*>(a);
  const ObNumberData* y = static_cast<const ObNumberData*>(b);
  // The width of the type plays no part: a 16-bit 5 equals a long 5.
  if (!x->IsFloat() && !y->IsFloat()) return x->fInteger == y->fInteger;
  if (x->IsFloat() && y->IsFloat()) {
    return x->fReal == y->fReal || (std::isnan(x->fReal) && std::isnan(y->fReal));
  }
  // With mixed types the float is converted to an integer, not the reverse, because a double
  // cannot hold every long long: 9007199254740993 would round to 9007199254740992 and falsely
  // match it.
  const ObNumberData* real = x->IsFloat() ? x : y;
  const ObNumberData* integer = x->IsFloat() ? y : x;
  double r = real->fReal;
  // Casting a double outside the range of long long is undefined, so the range is tested first.
  // The upper bound is excluded because the largest long long lies one below it. NaN fails the
  // negated test, and 2.5 fails the trunc test.
  if (!(r >= -9.2233720368547758e18 && r < 9.2233720368547758e18) || std::trunc(r) != r) return false;
  return (long long)r == integer->fInteger;
}

unsigned long HashNumber(const ObObject* object) {
  const ObNumberData* n = static_cast<const ObNumberData*>(object);
  // Integers hash by value alone, without their type, to agree with EqualNumbers.
  if (!n->IsFloat()) return ObHashMix(kObNumberTypeID, (unsigned long)n->fInteger);
  double r = n->fReal;
  // Integral floats hash as the integer they equal.
  if (r >= -9.2233720368547758e18 && r < 9.2233720368547758e18 && std::trunc(r) == r) {
    return ObHashMix(kObNumberTypeID, (unsigned long)(long long)r);
  }
  // NaNs can differ in their bits but count as equal, so they share one hash.
  if (std::isnan(r)) return ObHashMix(kObNumberTypeID, 0x7FF8ul);
  unsigned long bits;
  // What remains is fractional, infinite or beyond long long. Positive and negative zero, which
  // are equal but differ in their bits, were already hashed as the integer 0.
  std::memcpy(&bits, &r, sizeof bits);
  return ObHashMix(kObNumberTypeID, bits);
}

void DescribeNumber(const ObObject* object, std::u16string& out) {
  const ObNumberData* n = static_cast<const ObNumberData*>(object);
  char text[64];
  if (!n->IsFloat()) {
    std::snprintf(text, sizeof text, "%lld", n->fInteger);
  } else {
    // The shortest form that reads back as the same value.
    int limit = n->fType == kObNumberFloat32Type ? 9 : 17;
    // Tries more digits until the text reads back unchanged: 0.1 stops at one digit. 9 digits are
    // enough for a float and 17 for a double. NaN never compares equal, so it runs to the limit
    // and keeps the last text.
    for (int precision = 1; precision <= limit; ++precision) {
      std::snprintf(text, sizeof text, "%.*g", precision, n->fReal);
      double back = std::strtod(text, nullptr);
      if (n->fType == kObNumberFloat32Type ? (float)back == (float)n->fReal : back == n->fReal) break;
    }
  }
  for (const char* p = text; *p; ++p) out.push_back((char16_t)*p);
}

const ObClass kNumberClass = {kObNumberTypeID, DestroyNumber, EqualNumbers, HashNumber, DescribeNumber};

}  // namespace

ObNumberData::ObNumberData(ObNumberType type) : ObObject(&kNumberClass), fType(type) {}

// value must point to the C type that matches type, since the switch reads it through that
// pointer. Types outside the enum are refused before anything is allocated.
ObNumber ObNumberCreate(ObNumberType type, const void* value) {
  if (value == nullptr) return nullptr;
  if (type < kObNumberSInt16Type || type > kObNumberFloat64Type) return nullptr;
  ObNumberData* n = new (std::nothrow) ObNumberData(type);
  if (n == nullptr) return nullptr;
  switch (type) {
    case kObNumberSInt16Type: n->fInteger = *static_cast<const short*>(value); break;
    case kObNumberSInt32Type: n->fInteger = *static_cast<const int*>(value); break;
    case kObNumberLongType: n->fInteger = *static_cast<const long*>(value); break;
    case kObNumberFloat32Type: n->fReal = *static_cast<const float*>(value); break;
    case kObNumberFloat64Type: n->fReal = *static_cast<const double*>(value); break;
  }
  return n;
}

// A null number reports the 32-bit integer type, so this result alone does not prove that there is
// a number.
ObNumberType ObNumberGetType(ObNumber number) { return number != nullptr ? number->fType : kObNumberSInt32Type; }

bool ObNumberIsFloatType(ObNumber number) { return number != nullptr && number->IsFloat(); }

// Returns false only for null arguments. The conversion may round: the long 16777217 comes out as
// 16777216.
bool ObNumberGetFloat(ObNumber number, float* out) {
  if (number == nullptr || out == nullptr) return false;
  *out = number->IsFloat() ? (float)number->fReal : (float)number->fInteger;
  return true;
}

// Integers convert exactly. A float of -2.7 gives -2 and true, while 1e30 stores the largest long
// and returns false, so out is written even on that failure.
bool ObNumberGetLong(ObNumber number, long* out) {
  if (number == nullptr || out == nullptr) return false;
  if (!number->IsFloat()) {
    *out = (long)number->fInteger;
    return true;
  }
  // Floats truncate toward zero; NaN and values beyond long fail.
  double r = number->fReal;
  if (!(r > (double)std::numeric_limits<long>::min() - 1.0 && r < (double)std::numeric_limits<long>::max())) {
    *out = std::isnan(r) ? 0 : (r < 0 ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max());
    return false;
  }
  *out = (long)r;
  return true;
}

// ---- Data ----

struct ObDataData : ObObject {
  // Points to fOwned or to the caller's buffer; readers use this pointer and need not know which.
  const unsigned char* fBytes = nullptr;
  long fLength = 0;
  // Set only when the bytes were copied. It stays null over a caller's buffer, and delete[] on
  // null does nothing.
  unsigned char* fOwned = nullptr;
  ObDataData();
  ~ObDataData() { delete[] fOwned; }
};

namespace {

void DestroyData(ObObject* object) { delete static_cast<ObDataData*>(object); }

bool EqualData(const ObObject* a, const ObObject* b) {
  const ObDataData* x = static_cast<const ObDataData*>(a);
  const ObDataData* y = static_cast<const ObDataData*>(b);
  // The length test for 0 keeps memcmp from being given the null pointer that empty data may have.
  return x->fLength == y->fLength && (x->fLength == 0 || std::memcmp(x->fBytes, y->fBytes, (size_t)x->fLength) == 0);
}

unsigned long HashData(const ObObject* object) {
  const ObDataData* d = static_cast<const ObDataData*>(object);
  unsigned long hash = 0xCBF29CE484222325ul;
  // Depends only on content, so copied and uncopied data with the same bytes hash alike.
  for (long i = 0; i < d->fLength; ++i) hash = (hash ^ d->fBytes[i]) * 0x100000001B3ul;
  return hash;
}

// Writes two hex digits per byte with a space after each four bytes: 1, 2, 3, 4, 5 becomes
// "<01020304 05>".
void DescribeData(const ObObject* object, std::u16string& out) {
  static const char kHex[] = "0123456789abcdef";
  const ObDataData* d = static_cast<const ObDataData*>(object);
  out += u"<";
  for (long i = 0; i < d->fLength; ++i) {
    if (i > 0 && i % 4 == 0) out += u" ";
    out.push_back((char16_t)kHex[d->fBytes[i] >> 4]);
    out.push_back((char16_t)kHex[d->fBytes[i] & 15]);
  }
  out += u">";
}

const ObClass kDataClass = {kObDataTypeID, DestroyData, EqualData, HashData, DescribeData};

}  // namespace

ObDataData::ObDataData() : ObObject(&kDataClass) {}

ObData ObDataCreate(const unsigned char* bytes, long length) {
  if (length < 0 || (bytes == nullptr && length > 0)) return nullptr;
  ObDataData* d = new (std::nothrow) ObDataData();
  if (d == nullptr) return nullptr;
  // For a length of 0 nothing is allocated and fBytes stays null.
  if (length > 0) {
    d->fOwned = new (std::nothrow) unsigned char[(size_t)length];
    if (d->fOwned == nullptr) {
      delete d;
      return nullptr;
    }
    std::memcpy(d->fOwned, bytes, (size_t)length);
    d->fBytes = d->fOwned;
    d->fLength = length;
  }
  return d;
}

// fOwned stays null, so freeing the object leaves the caller's bytes alone. Changing those bytes
// later changes the hash and equality of the object too.
ObData ObDataCreateWithBytesNoCopy(const unsigned char* bytes, long length) {
  if (length < 0 || (bytes == nullptr && length > 0)) return nullptr;
  ObDataData* d = new (std::nothrow) ObDataData();
  if (d == nullptr) return nullptr;
  d->fBytes = bytes;
  d->fLength = length;
  return d;
}

long ObDataGetLength(ObData data) { return data != nullptr ? data->fLength : 0; }

// The pointer is borrowed. It may be null for empty data, so the length must be read as well.
const unsigned char* ObDataGetBytePtr(ObData data) { return data != nullptr ? data->fBytes : nullptr; }
