#include "Win32/ProcessHeap.h"

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

#include <cstddef>

namespace Platform::Win32 {

namespace {

// The address space glibc reserves for each heap of a thread's own.
constexpr rlim_t ThreadHeapSpan = rlim_t(64) << 20;
// The stack a Windows thread reserves unless it asks for another size.
constexpr size_t ThreadStack = size_t(1) << 20;

} // namespace

void ConfigureProcessHeap() {
    mallopt(M_TOP_PAD, 4 << 20);
    struct rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return;
    // Under a limit of the address space, what the threads reserve comes out of it: glibc gives each new
    // thread a heap of its own (64 MB of addresses) until there are eight a processor, and each thread a
    // stack as large as the main thread's limit (8 MB). The toolkit's, the rasterizer's and the volume
    // workers' hundred and thirty threads then reserved 9 GB, of which they use a few hundred MB, and
    // under 4 GB a thread could not be made or an allocation failed in the middle of the open. The
    // threads' heaps now take at most an eighth of the limit (one heap at least), and a thread made
    // without a size of its own has the stack a Windows thread has.
    const rlim_t heaps = limit.rlim_cur / 8 / ThreadHeapSpan;
    mallopt(M_ARENA_MAX, heaps > 1 ? (heaps < 1024 ? static_cast<int>(heaps) : 1024) : 1);
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) != 0)
        return;
    size_t stack = 0;
    if (pthread_attr_getstacksize(&attributes, &stack) == 0 && (stack == 0 || stack > ThreadStack) &&
        pthread_attr_setstacksize(&attributes, ThreadStack) == 0)
        pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

} // namespace Platform::Win32
