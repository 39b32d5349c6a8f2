/*
 * Checks arrays, dictionaries, numbers and byte data through their own calls and through the
 * shared ones for equality, hashing, description and reference counts. Ownership is observed from
 * outside: a container adds a reference to what it is given, and the count must fall back to 1
 * once the container is released. The tests therefore keep their own references and compare counts
 * before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ObContainers.h"
#include "ObString.h"

namespace {

// The text is copied into the local buffer before the description is released. The check is an
// EXPECT because ASSERT macros cannot be used in a function that returns a value. Descriptions
// must fit 256 bytes with their NUL.
std::string Describe(ObTypeRef object) {
  ObString text = ObCopyDescription(object);
  char buffer[256];
  EXPECT_TRUE(ObStringGetCString(text, buffer, sizeof buffer));
  ObRelease(text);
  return buffer;
}

// Null is a legal element and counts towards the length. Since an index outside the array also
// gives null, as 3 and -1 do here, only the count tells a stored null from a missing element.
TEST(ObContainersTest, ArraysRetainTheirElementsUntilFreed) {
  ObString a = ObStringCreateWithCString("a");
  ObString b = ObStringCreateWithCString("b");
  ObTypeRef values[] = {a, b, nullptr};
  ObArray array = ObArrayCreate(values, 3);
  EXPECT_EQ(ObGetRetainCount(a), 2);
  EXPECT_EQ(ObArrayGetCount(array), 3);
  EXPECT_EQ(ObArrayGetValueAtIndex(array, 1), b);
  EXPECT_EQ(ObArrayGetValueAtIndex(array, 2), nullptr);
  EXPECT_EQ(ObArrayGetValueAtIndex(array, 3), nullptr);
  EXPECT_EQ(ObArrayGetValueAtIndex(array, -1), nullptr);
  EXPECT_EQ(Describe(array), "(a, b, (null))");
  ObRelease(array);
  EXPECT_EQ(ObGetRetainCount(a), 1);
  ObRelease(a);
  ObRelease(b);
  ObArray empty = ObArrayCreate(nullptr, 0);
  EXPECT_EQ(ObArrayGetCount(empty), 0);
  ObRelease(empty);
  // A null value list is accepted only with a count of 0.
  EXPECT_EQ(ObArrayCreate(nullptr, 1), nullptr);
}

TEST(ObContainersTest, DictionaryKeysCompareByValue) {
  ObString key = ObStringCreateWithCString("Duration");
  ObString sameKey = ObStringCreateWithCString("Duration");
  ObString other = ObStringCreateWithCString("Pitch");
  short ten = 10;
  ObNumber value = ObNumberCreate(kObNumberSInt16Type, &ten);
  int one = 1;
  ObNumber numberKey = ObNumberCreate(kObNumberSInt32Type, &one);
  // Keys of different kinds can share one dictionary: here a string maps to 10 and the number 1
  // maps to "Pitch".
  ObTypeRef keys[] = {key, numberKey};
  ObTypeRef values[] = {value, other};
  ObDictionary d = ObDictionaryCreate(keys, values, 2);
  EXPECT_EQ(ObDictionaryGetCount(d), 2);
  EXPECT_EQ(ObDictionaryGetValue(d, sameKey), value);
  // "Pitch" is present as a value only, so looking it up as a key finds nothing.
  EXPECT_EQ(ObDictionaryGetValue(d, other), nullptr);
  EXPECT_EQ(ObDictionaryGetValue(d, nullptr), nullptr);
  // A float key of the same value finds the integer key.
  double oneReal = 1.0;
  ObNumber realKey = ObNumberCreate(kObNumberFloat64Type, &oneReal);
  EXPECT_EQ(ObDictionaryGetValue(d, realKey), other);
  EXPECT_EQ(ObGetRetainCount(key), 2);
  ObTypeRef gotKeys[2], gotValues[2];
  // Both arrays need room for ObDictionaryGetCount entries. They are filled in the order of
  // creation here, and the references are borrowed: the key's count is back at 1 once the
  // dictionary is gone.
  ObDictionaryGetKeysAndValues(d, gotKeys, gotValues);
  EXPECT_EQ(gotKeys[0], key);
  EXPECT_EQ(gotValues[1], other);

  // Equal contents make equal dictionaries, whatever the order.
  ObTypeRef keys2[] = {numberKey, sameKey};
  ObTypeRef values2[] = {other, value};
  ObDictionary d2 = ObDictionaryCreate(keys2, values2, 2);
  EXPECT_TRUE(ObEqual(d, d2));
  // Equal objects must hash alike, so the hash of a dictionary cannot depend on the order of its
  // entries.
  EXPECT_EQ(ObHash(d), ObHash(d2));

  ObRelease(d);
  ObRelease(d2);
  EXPECT_EQ(ObGetRetainCount(key), 1);
  // This value was held by both dictionaries, so its count went from 3 back to 1.
  EXPECT_EQ(ObGetRetainCount(value), 1);
  // The casts give the list a single element type, which the loop needs to deduce it.
  for (ObTypeRef o : {(ObTypeRef)key, (ObTypeRef)sameKey, (ObTypeRef)other, (ObTypeRef)value,
                      (ObTypeRef)numberKey, (ObTypeRef)realKey}) {
    ObRelease(o);
  }
}

TEST(ObContainersTest, RepeatedDictionaryKeyKeepsTheLastValue) {
  ObString k = ObStringCreateWithCString("k");
  ObString v1 = ObStringCreateWithCString("1");
  ObString v2 = ObStringCreateWithCString("2");
  ObTypeRef keys[] = {k, k};
  ObTypeRef values[] = {v1, v2};
  ObDictionary d = ObDictionaryCreate(keys, values, 2);
  EXPECT_EQ(ObDictionaryGetCount(d), 1);
  EXPECT_EQ(ObDictionaryGetValue(d, k), v2);
  // The replaced value must not keep a reference from the dictionary, or it would leak.
  EXPECT_EQ(ObGetRetainCount(v1), 1);
  EXPECT_EQ(Describe(d), "{k = 2; }");
  ObRelease(d);
  ObRelease(k);
  ObRelease(v1);
  ObRelease(v2);
}

// The values are chosen to overflow the next smaller type: 70000 does not fit 16 bits and 1L << 40
// does not fit 32. Both are still exact as float, so plain equality works. Conversion to long cuts
// towards zero: 2.75 gives 2 and -3.5 gives -3, where rounding down would give -4.
TEST(ObContainersTest, NumbersConvertBetweenIntegerAndFloat) {
  short s = -7;
  int i = 70000;
  long l = 1L << 40;
  float f = 2.75f;
  double d = -3.5;
  struct Case {
    ObNumberType type;
    const void* value;
    bool isFloat;
    float asFloat;
    long asLong;
    const char* text;
  } cases[] = {
      {kObNumberSInt16Type, &s, false, -7.0f, -7, "-7"},
      {kObNumberSInt32Type, &i, false, 70000.0f, 70000, "70000"},
      {kObNumberLongType, &l, false, 1099511627776.0f, 1L << 40, "1099511627776"},
      {kObNumberFloat32Type, &f, true, 2.75f, 2, "2.75"},
      {kObNumberFloat64Type, &d, true, -3.5f, -3, "-3.5"},
  };
  for (const Case& c : cases) {
    ObNumber n = ObNumberCreate(c.type, c.value);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(ObNumberGetType(n), c.type);
    EXPECT_EQ(ObNumberIsFloatType(n), c.isFloat);
    float gotFloat = 0;
    long gotLong = 0;
    EXPECT_TRUE(ObNumberGetFloat(n, &gotFloat));
    EXPECT_TRUE(ObNumberGetLong(n, &gotLong));
    EXPECT_EQ(gotFloat, c.asFloat);
    EXPECT_EQ(gotLong, c.asLong);
    EXPECT_EQ(Describe(n), c.text);
    ObRelease(n);
  }
  double nan = std::nan("");
  ObNumber n = ObNumberCreate(kObNumberFloat64Type, &nan);
  long out = 1;
  // NaN has no integer value, so the conversion reports failure. The number still equals itself
  // under ObEqual, unlike a plain NaN in C++, so it can be found again.
  EXPECT_FALSE(ObNumberGetLong(n, &out));
  EXPECT_TRUE(ObEqual(n, n));
  ObRelease(n);
  EXPECT_EQ(ObNumberCreate(kObNumberSInt16Type, nullptr), nullptr);
  EXPECT_EQ(ObNumberCreate((ObNumberType)99, &s), nullptr);
  EXPECT_FALSE(ObNumberGetFloat(nullptr, nullptr));
}

// Changing bytes[0] to 9 tells the two apart: the copy keeps 1, the view shows 9, and they stop
// being equal. A view does not own its bytes, so the array has to outlive it.
TEST(ObContainersTest, DataCopiesOrWrapsBytes) {
  unsigned char bytes[] = {1, 2, 3, 0xAB};
  ObData copy = ObDataCreate(bytes, 4);
  ObData view = ObDataCreateWithBytesNoCopy(bytes, 4);
  EXPECT_EQ(ObDataGetBytePtr(view), bytes);
  EXPECT_NE(ObDataGetBytePtr(copy), bytes);
  EXPECT_TRUE(ObEqual(copy, view));
  EXPECT_EQ(Describe(copy), "<010203ab>");
  bytes[0] = 9;
  EXPECT_EQ(ObDataGetBytePtr(copy)[0], 1);
  EXPECT_EQ(ObDataGetBytePtr(view)[0], 9);
  EXPECT_FALSE(ObEqual(copy, view));
  EXPECT_EQ(ObDataGetLength(copy), 4);
  ObRelease(copy);
  ObRelease(view);
  ObData empty = ObDataCreate(nullptr, 0);
  EXPECT_EQ(ObDataGetLength(empty), 0);
  ObRelease(empty);
  EXPECT_EQ(ObDataCreate(nullptr, 3), nullptr);
  EXPECT_EQ(ObDataGetLength(nullptr), 0);
}

TEST(ObContainersTest, KindsAreTellable) {
  int v = 1;
  ObNumber n = ObNumberCreate(kObNumberSInt32Type, &v);
  ObString s = ObStringCreateWithCString("1");
  EXPECT_EQ(ObGetTypeID(n), ObNumberGetTypeID());
  EXPECT_EQ(ObGetTypeID(s), ObStringGetTypeID());
  EXPECT_NE(ObNumberGetTypeID(), ObStringGetTypeID());
  EXPECT_FALSE(ObEqual(n, s));  // different kinds never compare equal
  EXPECT_EQ(ObGetTypeID(nullptr), 0u);
  ObRelease(n);
  ObRelease(s);
}

}  // namespace
