/*
 * Checks that guarded sections nest and that a segmentation fault inside one ends the program with
 * a message naming the section. The nesting test compares the SIGSEGV handler the system reports
 * before, during and after the sections. The death tests run their fault in a child process, so
 * the test program itself survives.
 */
#include "Win32/AccessViolation.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using Platform::Win32::InstallAccessViolationHandler;
using Platform::Win32::IsAccessViolationHandlerInstalled;
using Platform::Win32::RemoveAccessViolationHandler;

// A null new action makes sigaction only report the current handler, changing nothing.
void (*CurrentHandler())(int, siginfo_t*, void*) {
    struct sigaction current {};
    sigaction(SIGSEGV, nullptr, &current);
    return current.sa_sigaction;
}

// Two installs need two removes: after the first the handler is still in place, and the second
// restores the earlier one.
TEST(AccessViolation, TheHandlingInPlaceBeforeComesBackAfterTheLastSection) {
    const auto before = CurrentHandler();
    InstallAccessViolationHandler("outer");
    const auto guarded = CurrentHandler();
    EXPECT_NE(guarded, before);
    InstallAccessViolationHandler("inner");
    RemoveAccessViolationHandler();
    EXPECT_TRUE(IsAccessViolationHandlerInstalled());
    EXPECT_EQ(CurrentHandler(), guarded);
    RemoveAccessViolationHandler();
    EXPECT_FALSE(IsAccessViolationHandlerInstalled());
    EXPECT_EQ(CurrentHandler(), before);
    // One remove too many changes nothing.
    RemoveAccessViolationHandler();
    EXPECT_EQ(CurrentHandler(), before);
}

TEST(AccessViolationDeathTest, ASegmentationSignalInsideASectionIsLoggedAndEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            InstallAccessViolationHandler("arch computation");
            raise(SIGSEGV);
        },
        "Fatal access violation during arch computation: the program ends");
}

// Unlike the raised signal above, this is a real fault: the page is mapped with PROT_NONE, so the
// write traps. The volatile access keeps the compiler from dropping the store.
TEST(AccessViolationDeathTest, AFaultingAccessInsideASectionIsLoggedAndEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            const long page = sysconf(_SC_PAGESIZE);
            void* locked = mmap(nullptr, size_t(page), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            InstallAccessViolationHandler("3D rendering");
            *static_cast<volatile int*>(locked) = 1;
        },
        "Fatal access violation during 3D rendering: the program ends");
}

} // namespace
