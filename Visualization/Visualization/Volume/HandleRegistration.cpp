/*
 * Maps view keys to native windows and posts a message to them on request, the key telling the
 * receiver which view is meant.
 */
#include "Visualization/Volume/HandleRegistration.h"

#include "VisuCore/Events/WindowSystem.h"

#include <cstdint>

HandleRegistration& HandleRegistration::Instance() {
    static HandleRegistration registry;
    return registry;
}

HandleRegistration::HandleRegistration() = default;

HandleRegistration::~HandleRegistration() = default;

void HandleRegistration::Register(const void* viewKey, VisuUtils::WindowHandle window) {
    const std::lock_guard<std::mutex> guard(m_Lock);
    // A view whose window changed must call Unregister first, or its old window stays.
    m_Windows.emplace(viewKey, window);
}

void HandleRegistration::Unregister(const void* viewKey) {
    const std::lock_guard<std::mutex> guard(m_Lock);
    m_Windows.erase(viewKey);
}

std::size_t HandleRegistration::Broadcast(unsigned message) {
    const std::lock_guard<std::mutex> guard(m_Lock);
    std::size_t posted = 0;
    // Null windows and refused posts are not counted.
    for (const auto& [key, window] : m_Windows)
        if (window != nullptr &&
            VisuUtils::PostWindowMessage(window, message, reinterpret_cast<std::uintptr_t>(key), 0))
            ++posted;
    return posted;
}
