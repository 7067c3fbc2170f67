/*
 * Drives the start, stop, wait and failure paths of AsyncWorker through a Job that logs its steps
 * under the worker's mutex. Prepare numbers the run and copies the input; Work picks both up,
 * announces itself through a condition variable, then idles until a stop is requested or finishes
 * with twice the input. The public fields are plain, so tests set them before Start and read them
 * after Wait.
 */
#include "VisuCore/Events/AsyncWorker.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Each run logs "prepare <n>", "work <n>" and how the work ended. A run that waits for a stop gives up
// after a few seconds, so that a fault shows as a failure rather than a hang.
class Job : public VisuUtils::AsyncWorker {
public:
    // The thread runs this class's overrides and uses its members, so it has to end before they
    // are destroyed; the base destructor would come too late.
    ~Job() override { Stop(); }

    std::vector<std::string> Log() {
        const std::lock_guard<std::mutex> guard(GetMutex());
        return m_Log;
    }
    bool WaitUntilWorking(int run) {
        std::unique_lock<std::mutex> guard(GetMutex());
        // Compares with `>=`, so a caller that wakes late still succeeds when a later run has
        // begun.
        return m_Working.wait_for(guard, 10s, [&] { return m_WorkingRun >= run; });
    }

    bool waitForStop = true;
    bool throwInWork = false;
    bool throwInPrepare = false;
    int input = 0;
    int result = 0;
    int niceInWork = 0;
    bool lowered = false;

protected:
    void Prepare() override {
        // Thrown before the counter and the log change, so a failed Prepare leaves no trace of a
        // run.
        if (throwInPrepare)
            throw std::runtime_error("no input");
        const std::lock_guard<std::mutex> guard(GetMutex());
        ++m_Run;
        m_Log.push_back("prepare " + std::to_string(m_Run));
        m_Input = input;
    }

    void Work() override {
        int run = 0;
        int value = 0;
        {
            const std::lock_guard<std::mutex> guard(GetMutex());
            run = m_Run;
            value = m_Input;
            m_Log.push_back("work " + std::to_string(run));
            // Changed under the mutex the waiter tests it with, so the notification cannot slip
            // between its test and its sleep.
            m_WorkingRun = run;
        }
        m_Working.notify_all();
        lowered = SetCurrentThreadPriority(-2);
        // On Linux a thread id here yields the nice value of that thread alone.
        niceInWork = getpriority(PRIO_PROCESS, id_t(gettid()));
        if (throwInWork)
            throw std::runtime_error("work failed");
        const auto giveUp = std::chrono::steady_clock::now() + 5s;
        while (waitForStop && !IsStopRequested() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(1ms);
        const std::lock_guard<std::mutex> guard(GetMutex());
        m_Log.push_back(IsStopRequested() ? "stopped " + std::to_string(run) : "done " + std::to_string(run));
        result = value * 2;
    }

private:
    std::vector<std::string> m_Log;
    std::condition_variable m_Working;
    int m_Run = 0;
    int m_WorkingRun = 0;
    int m_Input = 0;
};

TEST(AsyncWorker, ASecondStartJoinsTheFirstRunBeforePreparing) {
    Job job;
    job.Start();
    ASSERT_TRUE(job.WaitUntilWorking(1));
    // The first run is idling, so this call has to request its stop: "stopped 1" comes before
    // "prepare 2".
    job.Start();
    ASSERT_TRUE(job.WaitUntilWorking(2));
    // The second job runs: its worker must not be taken for a finished one.
    EXPECT_TRUE(job.IsRunning());
    job.Stop();
    EXPECT_FALSE(job.IsRunning());
    EXPECT_EQ(job.Log(), (std::vector<std::string>{"prepare 1", "work 1", "stopped 1", "prepare 2", "work 2", "stopped 2"}));
}

TEST(AsyncWorker, StopWithoutAStartReturnsAtOnce) {
    Job job;
    job.Stop();
    job.Wait();
    EXPECT_FALSE(job.IsRunning());
    EXPECT_TRUE(job.Log().empty());
}

TEST(AsyncWorker, ResultsComeBackThroughTheMutexAfterWait) {
    Job job;
    job.waitForStop = false;
    job.input = 21;
    job.Start();
    job.Wait();
    EXPECT_FALSE(job.IsRunning());
    // The join orders the work's writes before this read.
    EXPECT_EQ(job.result, 42);
}

TEST(AsyncWorker, AFailedWorkEndsTheJobAndTheNextStartRuns) {
    Job job;
    job.throwInWork = true;
    job.Start();
    job.Wait();
    EXPECT_FALSE(job.IsRunning());
    job.throwInWork = false;
    job.waitForStop = false;
    job.Start();
    job.Wait();
    // Run 1 threw after logging "work 1", so it has no closing entry.
    EXPECT_EQ(job.Log(), (std::vector<std::string>{"prepare 1", "work 1", "prepare 2", "work 2", "done 2"}));
}

TEST(AsyncWorker, AFailedPrepareStartsNoThread) {
    Job job;
    job.throwInPrepare = true;
    EXPECT_THROW(job.Start(), std::runtime_error);
    EXPECT_FALSE(job.IsRunning());
    EXPECT_TRUE(job.Log().empty());
}

TEST(AsyncWorker, DestroyingTheWorkerEndsItsThread) {
    auto job = std::make_unique<Job>();
    job->Start();
    ASSERT_TRUE(job->WaitUntilWorking(1));
    // The work is still idling, so the destructor has to request the stop and join.
    job.reset();
    SUCCEED();
}

TEST(AsyncWorker, TheWorkMayLowerItsOwnThreadOnly) {
    const int before = getpriority(PRIO_PROCESS, id_t(gettid()));
    Job job;
    job.waitForStop = false;
    job.Start();
    job.Wait();
    EXPECT_TRUE(job.lowered);
    EXPECT_EQ(job.niceInWork, 10);
    EXPECT_EQ(getpriority(PRIO_PROCESS, id_t(gettid())), before);
    EXPECT_FALSE(VisuUtils::AsyncWorker::SetCurrentThreadPriority(7));
}

} // namespace
