// The names of a token's flags and of a reading's parts of speech and tags,
// one call of f per name, in code order. The command's table and JSON and
// the Python module's tokens name them alike.
#pragma once

#include "SLElementNames.h"
#include "SLToken.h"

template <typename F>
void ForEachFlagName(unsigned int flags, F f) {
  for (unsigned long bit = 0; bit < SLToken::kFlagCount; ++bit)
    if (flags & (1u << bit))
      if (const char* name = SLToken::FlagName(bit)) f(name);
}

template <typename F>
void ForEachPOSName(unsigned int pos, SLElementNames const& names, F f) {
  for (unsigned code = 0; code < 32; ++code)
    if (pos & (1u << code)) f(names.POSName((unsigned char)code));
}

template <typename F>
void ForEachTagName(SLWordTagSet const& tags, SLElementNames const& names, F f) {
  for (unsigned i = 0; i < tags.fCount && i < SLWordTagSet::kMaxTags; ++i) f(names.TagName(tags.fTag[i]));
}
