/*
 * Holds posted window messages and posted calls in one queue, which is filled from any thread
 * under the lock and emptied by whoever calls DeliverPending. A message is queued only for a
 * window made known by SetClientRect, while a call needs no window. Each post wakes
 * WaitForPending, so a test can wait for background work to post before it delivers.
 */
#include "QueuedWindowSystem.h"

#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuCore/Events/WindowMessageHandler.h"

#include <utility>

QueuedWindowSystem::QueuedWindowSystem()
    : m_Installation(Visualization::CoreServices::WindowSystem().Install(this)) {}

// Released in the body, while the lock, queue and windows still exist for a late post.
QueuedWindowSystem::~QueuedWindowSystem() {
    m_Installation.Release();
}

void QueuedWindowSystem::SetClientRect(VisuUtils::WindowHandle window, int left, int top, int width, int height) {
    const std::lock_guard<std::mutex> guard(m_Lock);
    m_Windows[window] = Rect{left, top, width, height};
}

// Messages already queued for the window stay queued; only later posts are refused.
void QueuedWindowSystem::CloseWindow(VisuUtils::WindowHandle window) {
    const std::lock_guard<std::mutex> guard(m_Lock);
    m_Windows.erase(window);
}

// For an unknown window the four outputs keep the caller's values.
bool QueuedWindowSystem::GetClientRect(VisuUtils::WindowHandle window, int& left, int& top, int& width,
                                       int& height) {
    const std::lock_guard<std::mutex> guard(m_Lock);
    const auto found = m_Windows.find(window);
    if (found == m_Windows.end())
        return false;
    left = found->second.left;
    top = found->second.top;
    width = found->second.width;
    height = found->second.height;
    return true;
}

bool QueuedWindowSystem::Post(const VisuUtils::WindowMessage& message) {
    {
        const std::lock_guard<std::mutex> guard(m_Lock);
        if (m_Windows.count(message.window) == 0)
            return false;
        m_Queue.push_back(Entry{message, nullptr});
    }
    m_Posted.notify_all();
    return true;
}

bool QueuedWindowSystem::PostCall(std::function<void()> call) {
    if (!call)
        return false;
    {
        const std::lock_guard<std::mutex> guard(m_Lock);
        m_Queue.push_back(Entry{{}, std::move(call)});
    }
    m_Posted.notify_all();
    return true;
}

std::size_t QueuedWindowSystem::PendingCount() const {
    const std::lock_guard<std::mutex> guard(m_Lock);
    return m_Queue.size();
}

std::size_t QueuedWindowSystem::DeliverPending() {
    std::deque<Entry> batch;
    {
        const std::lock_guard<std::mutex> guard(m_Lock);
        // The swap leaves the queue empty and the lock free during delivery, so a handler may post
        // again without blocking on itself.
        batch.swap(m_Queue);
    }
    for (const Entry& entry : batch) {
        if (entry.call)
            entry.call();
        else
            VisuUtils::DeliverWindowMessage(entry.message);
    }
    return batch.size();
}

bool QueuedWindowSystem::WaitForPending(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> guard(m_Lock);
    // The wait gives up the lock while it sleeps, so posts can come in; a count already reached
    // answers at once.
    return m_Posted.wait_for(guard, timeout, [&] { return m_Queue.size() >= count; });
}
