#pragma once

#include "Services/ServiceSlot.h"
#include "VisuCore/Events/WindowSystem.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

// The window system of tests: posted messages and calls wait in one queue until the test delivers them on
// its own thread, in posting order, as a toolkit's event loop would. Installs itself for its lifetime.
class QueuedWindowSystem : public VisuUtils::WindowSystem {
public:
    QueuedWindowSystem();
    ~QueuedWindowSystem() override;

    // Makes the window known with that client rectangle; unknown windows have none and refuse posts.
    void SetClientRect(VisuUtils::WindowHandle window, int left, int top, int width, int height);
    void CloseWindow(VisuUtils::WindowHandle window);

    bool GetClientRect(VisuUtils::WindowHandle window, int& left, int& top, int& width, int& height) override;
    bool Post(const VisuUtils::WindowMessage& message) override;
    bool PostCall(std::function<void()> call) override;

    std::size_t PendingCount() const;
    // Delivers the messages and runs the calls queued before this call; those posted meanwhile wait for
    // the next one. Answers how many were delivered.
    std::size_t DeliverPending();
    // Waits until at least `count` messages or calls are queued; false on time-out.
    bool WaitForPending(std::size_t count, std::chrono::milliseconds timeout);

private:
    struct Rect {
        int left, top, width, height;
    };

    // A message, or a call when `call` is set.
    struct Entry {
        VisuUtils::WindowMessage message;
        std::function<void()> call;
    };

    mutable std::mutex m_Lock;
    std::condition_variable m_Posted;
    std::deque<Entry> m_Queue;
    std::map<VisuUtils::WindowHandle, Rect> m_Windows;
    // Last: the installation goes first, before the queue it posts into.
    Orvane::ServiceToken m_Installation;
};
