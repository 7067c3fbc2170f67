#pragma once

// Allocations made to fail on purpose, as they fail under an address-space limit. AllocationFaults.cpp,
// added to a test binary's sources, replaces its operator new (and delete) with the C library's allocator
// and fails where an object below says: throwing std::bad_alloc, or null for the nothrow forms. Nothing
// fails while no such object lives. Only the binary's C++ allocations fail (the C library's own stay as
// they are), so a binary with these is best left to the cases that need them.
namespace OrvaneTest {

// While it lives, the nth allocation of this thread from now on (0 the next) fails, and no other.
class FailingAllocation {
public:
    explicit FailingAllocation(long nth);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
    // Whether this thread has made that allocation since (and seen it fail).
    bool Failed() const;
};

// While it lives, every allocation of the threads but the one that made it fails.
class OtherThreadsFail {
public:
    OtherThreadsFail();
    ~OtherThreadsFail();
    OtherThreadsFail(const OtherThreadsFail&) = delete;
    OtherThreadsFail& operator=(const OtherThreadsFail&) = delete;
};

} // namespace OrvaneTest
