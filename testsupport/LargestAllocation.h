#pragma once

// The largest block asked of the allocator while a piece of code runs, and the most it held at once, as
// AddressSanitizer's hooks see every allocation and release (those of the libraries the code calls,
// loaded modules included). Without the sanitizer there is nothing to tell: the code still runs and the
// answer is empty.
#include <algorithm>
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
// The size a block was asked with (its free hook runs while it is still allocated).
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);
#endif

namespace OrvaneTest {

namespace AllocationHooks {

inline std::atomic<bool> watching{false};
inline std::atomic<std::size_t> largest{0};
// What was allocated and not freed since the watch began (blocks of before freed meanwhile count
// against it), and the most of it at any moment.
inline std::atomic<long long> held{0};
inline std::atomic<long long> mostHeld{0};

inline void Raise(std::atomic<long long>& most, long long value) {
    long long seen = most.load(std::memory_order_relaxed);
    while (value > seen && !most.compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
    }
}

inline void OnMalloc(const volatile void*, std::size_t size) {
    if (!watching.load(std::memory_order_relaxed))
        return;
    std::size_t seen = largest.load(std::memory_order_relaxed);
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
    Raise(mostHeld, held.fetch_add(static_cast<long long>(size), std::memory_order_relaxed) +
                        static_cast<long long>(size));
}

inline void OnFree(const volatile void* block) {
#ifdef ORVANE_TEST_ALLOCATION_HOOKS
    if (watching.load(std::memory_order_relaxed) && block != nullptr)
        held.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(block)),
                       std::memory_order_relaxed);
#else
    (void)block;
#endif
}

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

// The most bytes `run` held allocated at once (on any thread) beyond what was allocated as it began, or
// nothing when the build cannot watch.
inline std::optional<std::size_t> PeakAllocation(const std::function<void()>& run) {
    if (!AllocationHooks::Install()) {
        run();
        return std::nullopt;
    }
    AllocationHooks::held = 0;
    AllocationHooks::mostHeld = 0;
    AllocationHooks::watching = true;
    run();
    AllocationHooks::watching = false;
    return static_cast<std::size_t>(std::max(0LL, AllocationHooks::mostHeld.load()));
}

} // namespace OrvaneTest
