/*
 * Prints the failed condition before any abort, so debug builds report too.
 */
#include "SLAssert.h"

#include <cstdio>
#include <cstdlib>

void SLAssertFailed(const char* condition, const char* source) {
  std::fprintf(stderr, "%s: assertion failed: %s\n", source, condition);
#ifndef NDEBUG
  std::abort();
#endif
}
