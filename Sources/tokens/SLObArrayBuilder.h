// Collects object references and turns them into Ob arrays and dictionaries.
#pragma once

#include <vector>

#include "ObBase.h"
#include "ObContainers.h"

// A growable array of owned references: push_back hands one reference to the
// builder, which releases each element once when it is destroyed.
class SLObArrayBuilder {
public:
  SLObArrayBuilder() = default;
  SLObArrayBuilder(SLObArrayBuilder const&) = delete;
  SLObArrayBuilder& operator=(SLObArrayBuilder const&) = delete;
  ~SLObArrayBuilder();

  void push_back(ObTypeRef value);  // takes over the caller's reference; null is skipped
  long size() const { return (long)fValues.size(); }

  // An array of the current elements, which retains them; the caller owns it.
  ObArray CreateArray() const;

protected:
  std::vector<ObTypeRef> fValues;
};

// Values as in SLObArrayBuilder, with a parallel array of constant keys that
// the builder does not own.
class SLObDictionaryBuilder : public SLObArrayBuilder {
public:
  // Takes over the value's reference; a pair with a null key or value is skipped
  // (and its value released).
  void push_back(ObTypeRef key, ObTypeRef value);

  // A dictionary that retains its keys and values; the caller owns it.
  ObDictionary CreateDictionary() const;

private:
  std::vector<ObTypeRef> fKeys;
};
