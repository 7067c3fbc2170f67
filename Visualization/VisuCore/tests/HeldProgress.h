#pragma once

#include "VisuCore/Events/FilterProgress.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

// A progress sink that holds the work reporting to it at its first report until the test lets it go:
// a background charge held back while the test looks at what shows meanwhile.
class HeldProgress : public FilterProgress {
public:
    void OnProgress(double, bool*) override {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Held = true;
        m_Changed.notify_all();
        m_Changed.wait(lock, [this] { return m_Released; });
    }
    bool IsHeld() {
        const std::lock_guard<std::mutex> lock(m_Lock);
        return m_Held;
    }
    bool WaitUntilHeld(std::chrono::seconds patience = std::chrono::seconds(120)) {
        std::unique_lock<std::mutex> lock(m_Lock);
        return m_Changed.wait_for(lock, patience, [this] { return m_Held; });
    }
    void Release() {
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Released = true;
        m_Changed.notify_all();
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    bool m_Held = false;
    bool m_Released = false;
};
