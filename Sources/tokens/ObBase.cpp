// Reference counting, type identity and value equality for every object kind.
#include "ObBase.h"

#include <climits>

#include "ObRuntime.h"

ObRange ObRangeMake(long location, long length) {
  ObRange range;
  range.location = location;
  range.length = length;
  return range;
}

ObTypeRef ObRetain(ObTypeRef object) {
  if (object == nullptr) return nullptr;
  const ObObject* header = ObObjectOf(object);
  // The count of a live object cannot change sign under us: the caller holds
  // a reference, and constants never move off kObImmortalCount.
  if (header->fRefCount.load(std::memory_order_relaxed) < 0) return object;
  const_cast<ObObject*>(header)->fRefCount.fetch_add(1, std::memory_order_relaxed);
  return object;
}

void ObRelease(ObTypeRef object) {
  if (object == nullptr) return;
  ObObject* header = const_cast<ObObject*>(ObObjectOf(object));
  if (header->fRefCount.load(std::memory_order_relaxed) < 0) return;
  // acq_rel: every write made through other references happens before the
  // destruction that the last release performs.
  if (header->fRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    header->fClass->fDestroy(header);
  }
}

long ObGetRetainCount(ObTypeRef object) {
  if (object == nullptr) return 0;
  long count = ObObjectOf(object)->fRefCount.load(std::memory_order_relaxed);
  return count < 0 ? LONG_MAX : count;
}

ObTypeID ObGetTypeID(ObTypeRef object) {
  return object == nullptr ? kObNoTypeID : ObObjectOf(object)->fClass->fTypeID;
}

ObTypeID ObStringGetTypeID(void) { return kObStringTypeID; }
ObTypeID ObLocaleGetTypeID(void) { return kObLocaleTypeID; }
ObTypeID ObURLGetTypeID(void) { return kObURLTypeID; }
ObTypeID ObBundleGetTypeID(void) { return kObBundleTypeID; }
ObTypeID ObArrayGetTypeID(void) { return kObArrayTypeID; }
ObTypeID ObDictionaryGetTypeID(void) { return kObDictionaryTypeID; }
ObTypeID ObNumberGetTypeID(void) { return kObNumberTypeID; }
ObTypeID ObDataGetTypeID(void) { return kObDataTypeID; }

bool ObEqual(ObTypeRef a, ObTypeRef b) {
  if (a == b) return true;
  if (a == nullptr || b == nullptr) return false;
  const ObObject* x = ObObjectOf(a);
  const ObObject* y = ObObjectOf(b);
  if (x->fClass->fTypeID != y->fClass->fTypeID) return false;
  return x->fClass->fEqual(x, y);
}

unsigned long ObHash(ObTypeRef object) {
  if (object == nullptr) return 0;
  const ObObject* header = ObObjectOf(object);
  return header->fClass->fHash(header);
}

void ObAppendDescription(ObTypeRef object, std::u16string& out) {
  if (object == nullptr) {
    out += u"(null)";
    return;
  }
  const ObObject* header = ObObjectOf(object);
  header->fClass->fDescribe(header, out);
}
