/* Preloaded into the command by the tests to make memory run out: the first
 * TOLVANE_TEST_ALLOCATIONS allocations succeed, every later one fails, as
 * when a process reaches its memory limit. */
#include <errno.h>
#include <stdlib.h>
#include <string.h>

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* old, size_t size);
extern void* __libc_memalign(size_t alignment, size_t size);

static long sLeft = -1; /* allocations still allowed; -1: not read yet */

static int Allowed(void) {
  if (sLeft == -1) {
    const char* limit = getenv("TOLVANE_TEST_ALLOCATIONS");
    sLeft = limit ? atol(limit) : -2;
  }
  if (sLeft == -2) return 1;
  if (sLeft == 0) {
    errno = ENOMEM;
    return 0;
  }
  --sLeft;
  return 1;
}

void* malloc(size_t size) { return Allowed() ? __libc_malloc(size) : NULL; }
void* calloc(size_t count, size_t size) { return Allowed() ? __libc_calloc(count, size) : NULL; }
void* realloc(void* old, size_t size) { return Allowed() ? __libc_realloc(old, size) : NULL; }
void* aligned_alloc(size_t alignment, size_t size) { return Allowed() ? __libc_memalign(alignment, size) : NULL; }
void* memalign(size_t alignment, size_t size) { return Allowed() ? __libc_memalign(alignment, size) : NULL; }
int posix_memalign(void** out, size_t alignment, size_t size) {
  if (!Allowed()) return ENOMEM;
  *out = __libc_memalign(alignment, size);
  return *out ? 0 : ENOMEM;
}
