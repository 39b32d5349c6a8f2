// Internal invariants. A failed check names the condition and the source that
// states it on the standard error stream; debug builds then stop, release
// builds go on and let the caller take its safe way out.
#pragma once

// Writes "<source>: assertion failed: <condition>\n" to stderr; aborts unless
// NDEBUG is defined.
void SLAssertFailed(const char* condition, const char* source);

#define SL_ASSERT(condition, source) \
  ((condition) ? (void)0 : SLAssertFailed(#condition, source))
