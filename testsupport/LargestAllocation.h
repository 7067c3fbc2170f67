#pragma once

// The largest block asked of the allocator while a piece of code runs, as AddressSanitizer's hooks see
// every allocation (those of the libraries the code calls, loaded modules included). Without the
// sanitizer there is nothing to tell: the code still runs and the answer is empty.
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#define ORVANE_TEST_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_TEST_ALLOCATION_HOOKS 1
#endif
#endif
#ifdef ORVANE_TEST_ALLOCATION_HOOKS
// From the sanitizer's run time (its interface header is not installed with GCC here).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace OrvaneTest {

namespace AllocationHooks {

inline std::atomic<bool> watching{false};
inline std::atomic<std::size_t> largest{0};

inline void OnMalloc(const volatile void*, std::size_t size) {
    if (!watching.load(std::memory_order_relaxed))
        return;
    std::size_t seen = largest.load(std::memory_order_relaxed);
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

inline void OnFree(const volatile void*) {}

// Installed once per program: the run time keeps only a few pairs of hooks.
inline bool Install() {
#ifdef ORVANE_TEST_ALLOCATION_HOOKS
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    return installed;
#else
    return false;
#endif
}

} // namespace AllocationHooks

// The largest single allocation `run` made (on any thread), or nothing when the build cannot watch.
inline std::optional<std::size_t> LargestAllocation(const std::function<void()>& run) {
    if (!AllocationHooks::Install()) {
        run();
        return std::nullopt;
    }
    AllocationHooks::largest = 0;
    AllocationHooks::watching = true;
    run();
    AllocationHooks::watching = false;
    return AllocationHooks::largest.load();
}

} // namespace OrvaneTest
