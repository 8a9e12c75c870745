#include "bench_support.h"

#include <thread>

#if defined(__has_include)
#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#define PERI_HAVE_LIBC_SINGLE_THREADED 1
#endif
#endif

namespace peri_bench {

bool EnterMultiThreadedPath() {
  std::thread([] {}).join();
#if defined(PERI_HAVE_LIBC_SINGLE_THREADED)
  return !__libc_single_threaded;
#else
  // No such flag (libc++, another C library, Windows): the runtime updates
  // use counts atomically whatever the thread count, or decides by
  // __gthread_active_p, which a started thread makes true. With MinGW-w64's
  // POSIX threads __gthread_active_p is always true (no weak symbols), so
  // there the counts are atomic from the start.
  return true;
#endif
}

}  // namespace peri_bench
