/*
 * Answers feature queries from two process-wide atomic flags filled on first use. Each query hands
 * its flag and probe to Answer, while ForceProcessorFeatures overwrites both flags for later
 * queries.
 */
#include "ProcessorFeatures.h"

#include <atomic>

namespace {

// -1 not yet probed, 1 present, 0 absent.
std::atomic<int> g_Mmx{-1};
std::atomic<int> g_Sse{-1};

int ProbeMmx() {
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("mmx") ? 1 : 0;
#else
    return 0;
#endif
}

int ProbeSse() {
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("sse") ? 1 : 0;
#else
    return 0;
#endif
}

bool Answer(std::atomic<int>& flag, int (*probe)()) {
    int value = flag.load(std::memory_order_acquire);
    if (value == -1) {
        value = probe();
        // Several threads may probe at once; the first to store sets the answer that the others
        // return.
        int expected = -1;
        // A forced answer that arrived meanwhile wins.
        if (!flag.compare_exchange_strong(expected, value, std::memory_order_acq_rel))
            value = expected;
    }
    return value == 1;
}

} // namespace

bool IsMMXSupported() {
    return Answer(g_Mmx, ProbeMmx);
}

bool IsSSESupported() {
    return Answer(g_Sse, ProbeSse);
}

void ForceProcessorFeatures(int mmx, int sse) {
    // Values above 1 are stored as 1.
    g_Mmx.store(mmx < 0 ? -1 : (mmx ? 1 : 0), std::memory_order_release);
    g_Sse.store(sse < 0 ? -1 : (sse ? 1 : 0), std::memory_order_release);
}
