/*
 * Routes the replaced forms of operator new through Allocate, which takes memory from malloc
 * unless AllocationFails says otherwise; the delete forms give it back to free. The guard objects
 * only set state: a countdown and a spared flag kept per thread, and one flag that all threads
 * read.
 */
#include "AllocationFaults.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The allocation of this thread that fails next: 0 the next one, -1 none.
thread_local long t_FailingAllocation = -1;
// Whether this thread's allocations go on while the others' fail.
thread_local bool t_Spared = false;
std::atomic<bool> g_OthersFail{false};

bool AllocationFails() {
    // Counts down and disarms itself: from 2, two allocations pass, the third finds 0 and fails,
    // and the -1 left behind lets later ones through.
    if (t_FailingAllocation >= 0 && t_FailingAllocation-- == 0)
        return true;
    return g_OthersFail.load(std::memory_order_relaxed) && !t_Spared;
}

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which would look like a failure, so an empty request takes 1
    // byte.
    return AllocationFails() ? nullptr : std::malloc(size != 0 ? size : 1);
}

} // namespace

namespace OrvaneTest {

FailingAllocation::FailingAllocation(long nth) {
    t_FailingAllocation = nth;
}

FailingAllocation::~FailingAllocation() {
    t_FailingAllocation = -1;
}

bool FailingAllocation::Failed() const {
    return t_FailingAllocation < 0;
}

OtherThreadsFail::OtherThreadsFail() {
    t_Spared = true;
    g_OthersFail = true;
}

OtherThreadsFail::~OtherThreadsFail() {
    g_OthersFail = false;
    t_Spared = false;
}

} // namespace OrvaneTest

void* operator new(std::size_t size) {
    if (void* block = Allocate(size))
        return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Counts as one allocation, since only the inner call reaches Allocate.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
