#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/Events/WindowMessage.h"

#include <cstddef>
#include <map>
#include <mutex>

// The native windows of the 3D views, by view key, that learn of a newly charged volume. Any thread:
// one mutex guards the map for each whole operation. Messages are posted, never sent, so no window
// procedure runs under the mutex.
class HandleRegistration : public Visualization::NotCopyable {
public:
    // The process's one registry, made on first use.
    static HandleRegistration& Instance();

    // Adds the pair; a key already present keeps its window.
    void Register(const void* viewKey, VisuUtils::WindowHandle window);
    void Unregister(const void* viewKey);
    // Posts the message to every registered window that is not null, with wParam the view key and lParam
    // 0. Answers how many were posted.
    std::size_t Broadcast(unsigned message);

    HandleRegistration();
    ~HandleRegistration() override;

private:
    std::mutex m_Lock;
    std::map<const void*, VisuUtils::WindowHandle> m_Windows;
};
