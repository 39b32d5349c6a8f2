// Marks objects kept for reuse as unreadable under AddressSanitizer, so that
// a token or reading used after it was given back is reported like a use
// after free. Without the sanitizer both calls do nothing.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define SL_POISON_SPARES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SL_POISON_SPARES 1
#endif
#endif

#ifdef SL_POISON_SPARES
#include <sanitizer/asan_interface.h>
inline void SLPoisonSpare(void const* object, size_t size) { ASAN_POISON_MEMORY_REGION(object, size); }
inline void SLUnpoisonSpare(void const* object, size_t size) { ASAN_UNPOISON_MEMORY_REGION(object, size); }
#else
inline void SLPoisonSpare(void const*, size_t) {}
inline void SLUnpoisonSpare(void const*, size_t) {}
#endif
