/*
 * Checks the thread priority mapping against real Linux nice values, setting and reading each
 * lowered level inside a worker so the main thread's value can be compared afterwards.
 */
#include "Win32/ThreadPriority.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <thread>

namespace {

int OwnNice() {
    // Linux keeps nice per thread, so passing the thread id reads the caller alone.
    return getpriority(PRIO_PROCESS, id_t(gettid()));
}

TEST(ThreadPriority, LoweringChangesOnlyTheCallingThread) {
    const int before = OwnNice();
    const struct {
        int level;
        int nice;
    } levels[] = {{Platform::Win32::ThreadPriorityBelowNormal, 5},
                  {Platform::Win32::ThreadPriorityLowest, 10},
                  {Platform::Win32::ThreadPriorityIdle, 19}};
    for (const auto& level : levels) {
        bool set = false;
        int nice = 0;
        // A new thread per level, as raising priority again normally needs privileges.
        std::thread worker([&] {
            set = Platform::Win32::SetCurrentThreadPriority(level.level);
            nice = OwnNice();
        });
        worker.join();
        EXPECT_TRUE(set) << level.level;
        EXPECT_EQ(nice, level.nice) << level.level;
    }
    EXPECT_EQ(OwnNice(), before);
}

TEST(ThreadPriority, RefusesLevelsWindowsDoesNotHave) {
    // 3 and 16 sit just past the Windows levels 2 and 15.
    for (const int level : {-3, 3, 7, -16, 16})
        EXPECT_FALSE(Platform::Win32::SetCurrentThreadPriority(level)) << level;
}

} // namespace
