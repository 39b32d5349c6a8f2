// An ordered set of dictionaries, searched front to back until one finds the
// word. The set owns its members. A dictionary belongs to at most one set.
#pragma once

#include "SLDictionary.h"

class SLEncyclopedia : public SLDictionary {
public:
  SLEncyclopedia() = default;
  ~SLEncyclopedia() override;  // unlinks and deletes every member in order

  void PushFront(SLDictionary* dictionary);
  void PushBack(SLDictionary* dictionary);
  // Unlinks a member without deleting it; anything else is ignored.
  void Remove(SLDictionary* dictionary);
  bool Contains(const SLDictionary* dictionary) const;
  // A value that changes whenever a member joins, leaves or moves: what a
  // cache of the set's answers compares to know they still hold.
  unsigned long long Membership() const;

  bool Lookup(const char* text, unsigned long length, SLWordBuilder* builder,
              SLDictionary* recursion) override;

  SLDictionary* First() const { return fFirst; }
  SLDictionary* Last() const { return fLast; }

  SLDictionary* fFirst = nullptr;
  SLDictionary* fLast = nullptr;
};
