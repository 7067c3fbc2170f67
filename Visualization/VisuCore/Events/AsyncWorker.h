#pragma once

#include <memory>
#include <mutex>

namespace VisuUtils {

// Base of the library's background jobs. A job is prepared on the owner's (GUI) thread and its work then
// runs on a thread of its own; a new start first stops and joins the previous run, so at most one thread
// of a worker runs at a time. Start, Stop, Wait and IsRunning belong to the owner's thread.
//
// A subclass calls Stop in its own destructor: Work must not outlive the members it uses. The base
// destructor stops and joins too, as a last resort, so that no thread outlives its worker.
class AsyncWorker {
public:
    AsyncWorker();
    AsyncWorker(const AsyncWorker&) = delete;
    AsyncWorker& operator=(const AsyncWorker&) = delete;
    virtual ~AsyncWorker();

    // Stops and joins a running job, calls Prepare on this thread, then runs ThreadMain on a new one.
    // An exception from Prepare leaves before any thread is made.
    void Start();
    // Asks the running job to stop and joins it; returns at once when nothing runs.
    void Stop();
    // Joins the running job.
    void Wait();
    // Whether a started job has not finished yet; releases a finished one.
    bool IsRunning();

    // Sets the calling thread's priority (Windows levels: -2 is the lowest normal one); the platform's
    // answer. Work calls it to make way for the GUI.
    static bool SetCurrentThreadPriority(int priority);

protected:
    // Owner's thread: takes the inputs of the next run (under the mutex where Work reads them).
    virtual void Prepare() = 0;
    // Worker thread: does the job, polls IsStopRequested, hands results over under the mutex. It must
    // not touch signals or other objects of the GUI thread.
    virtual void Work() = 0;
    // Runs Work; an exception leaving Work is dropped and the job simply ends.
    virtual void ThreadMain();

    // Guards the data that Prepare and Work share.
    std::mutex& GetMutex();
    bool IsStopRequested() const;

private:
    void Release();

    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};

} // namespace VisuUtils
