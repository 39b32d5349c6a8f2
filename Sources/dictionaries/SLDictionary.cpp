/*
 * Gives dictionaries a shared destructor and a float byte swap that works on byte copies through
 * memcpy.
 */
#include "SLDictionary.h"

#include <cstring>

SLDictionary::~SLDictionary() {}

float SLDictionary::SmartSwapFloat32Value(float value) const {
  if (fDataByteOrder == fHostByteOrder) return value;
  unsigned char bytes[4], swapped[4];
  std::memcpy(bytes, &value, 4);
  for (int i = 0; i < 4; ++i) swapped[i] = bytes[3 - i];
  std::memcpy(&value, swapped, 4);
  return value;
}
