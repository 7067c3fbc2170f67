#include "VisuCore/Events/WindowSystem.h"

#include <atomic>
#include <utility>

namespace VisuUtils {
namespace {

// Read by worker threads that post; written at start-up and shut-down only.
std::atomic<WindowSystem*>& Installed() {
    static std::atomic<WindowSystem*> system{nullptr};
    return system;
}

} // namespace

WindowSystem::~WindowSystem() = default;

WindowSystem* SetWindowSystem(WindowSystem* system) {
    return Installed().exchange(system);
}

WindowSystem* GetWindowSystem() {
    return Installed().load();
}

bool GetWindowClientRect(WindowHandle window, int& left, int& top, int& width, int& height) {
    left = top = width = height = 0;
    WindowSystem* system = GetWindowSystem();
    if (window == nullptr || system == nullptr)
        return false;
    int l = 0, t = 0, w = 0, h = 0;
    if (!system->GetClientRect(window, l, t, w, h))
        return false;
    left = l;
    top = t;
    width = w;
    height = h;
    return width >= 1 && height >= 1;
}

bool PostWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    WindowSystem* system = GetWindowSystem();
    if (window == nullptr || system == nullptr)
        return false;
    return system->Post(WindowMessage{window, message, wParam, lParam});
}

bool PostToGuiThread(std::function<void()> call) {
    WindowSystem* system = GetWindowSystem();
    if (!call || system == nullptr)
        return false;
    return system->PostCall(std::move(call));
}

} // namespace VisuUtils
