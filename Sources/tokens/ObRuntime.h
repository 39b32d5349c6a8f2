// Internal to the platform object layer: the header that every object starts
// with and the per-kind operations behind ObRelease, ObEqual, ObHash and the
// "%@" description. Clients use the public Ob*.h headers instead.
#pragma once

#include <atomic>
#include <string>

#include "ObBase.h"

enum : ObTypeID {
  kObNoTypeID = 0,
  kObStringTypeID = 1,
  kObLocaleTypeID,
  kObURLTypeID,
  kObBundleTypeID,
  kObArrayTypeID,
  kObDictionaryTypeID,
  kObNumberTypeID,
  kObDataTypeID
};

struct ObObject;

// What distinguishes one kind of object from another.
struct ObClass {
  ObTypeID fTypeID;
  void (*fDestroy)(ObObject* object);
  bool (*fEqual)(const ObObject* a, const ObObject* b);  // both of this class
  unsigned long (*fHash)(const ObObject* object);
  void (*fDescribe)(const ObObject* object, std::u16string& out);
};

// The common header. Objects with a negative count are static constants:
// retaining and releasing them does nothing.
struct ObObject {
  std::atomic<long> fRefCount;
  const ObClass* fClass;

  constexpr explicit ObObject(const ObClass* cls, long count = 1) : fRefCount(count), fClass(cls) {}
  ObObject(const ObObject&) = delete;
  ObObject& operator=(const ObObject&) = delete;
};

constexpr long kObImmortalCount = -1;

inline const ObObject* ObObjectOf(ObTypeRef ref) { return static_cast<const ObObject*>(ref); }

// True when ref is a live object of the given kind (null gives false).
inline bool ObIsKind(ObTypeRef ref, ObTypeID id) {
  return ref != nullptr && ObObjectOf(ref)->fClass->fTypeID == id;
}

// Appends the "%@" text of an object ("(null)" for null).
void ObAppendDescription(ObTypeRef object, std::u16string& out);

// UTF-8 <-> UTF-16. Ill-formed input becomes U+FFFD, one per maximal bad
// subsequence; the return value tells whether the input was well formed.
// firstIllFormed, when given and the input is not well formed, receives the
// offset of its first ill-formed byte.
bool ObDecodeUTF8(const char* bytes, size_t length, std::u16string& out, size_t* firstIllFormed = nullptr);
bool ObEncodeUTF8(const UniChar* chars, size_t length, std::string& out);

// Mixes a value into a running hash.
inline unsigned long ObHashMix(unsigned long hash, unsigned long value) {
  return (hash ^ value) * 0x100000001B3ul + 0x9E3779B97F4A7C15ul;
}
