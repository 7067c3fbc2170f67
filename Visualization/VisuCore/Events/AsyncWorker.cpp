#include "VisuCore/Events/AsyncWorker.h"

#include "VisuCore/Diagnostics/Log.h"
#include "Win32/ThreadPriority.h"

#include <atomic>
#include <thread>

namespace VisuUtils {

struct AsyncWorker::Pimpl {
    std::mutex mutex;
    // Written by the owner, polled by Work.
    std::atomic<bool> stopRequested{false};
    // Written by ThreadMain when Work is over, read by the owner.
    std::atomic<bool> finished{true};
    // The current or last job's thread; not joinable once released.
    std::thread thread;
};

AsyncWorker::AsyncWorker() : m_Pimpl(std::make_unique<Pimpl>()) {}

AsyncWorker::~AsyncWorker() {
    Stop();
}

void AsyncWorker::Release() {
    if (m_Pimpl->thread.joinable())
        m_Pimpl->thread.join();
    m_Pimpl->thread = std::thread();
    m_Pimpl->finished = false;
}

bool AsyncWorker::IsRunning() {
    if (m_Pimpl->finished)
        Release();
    return m_Pimpl->thread.joinable();
}

void AsyncWorker::Wait() {
    // Released at once, finished flag included: a flag left set would make the next IsRunning drop
    // the thread of the following job.
    if (IsRunning())
        Release();
}

void AsyncWorker::Stop() {
    m_Pimpl->stopRequested = true;
    Wait();
    m_Pimpl->stopRequested = false;
}

void AsyncWorker::Start() {
    if (IsRunning())
        Stop();
    Prepare();
    m_Pimpl->finished = false;
    m_Pimpl->thread = std::thread(&AsyncWorker::ThreadMain, this);
}

void AsyncWorker::ThreadMain() {
    try {
        Work();
    } catch (...) {
        // A failed job ends like a finished one; it has nobody to report to but the log.
        Visualization::LogCaughtException("AsyncWorker::ThreadMain");
    }
    m_Pimpl->finished = true;
}

std::mutex& AsyncWorker::GetMutex() {
    return m_Pimpl->mutex;
}

bool AsyncWorker::IsStopRequested() const {
    return m_Pimpl->stopRequested;
}

bool AsyncWorker::SetCurrentThreadPriority(int priority) {
    return Platform::Win32::SetCurrentThreadPriority(priority);
}

} // namespace VisuUtils
