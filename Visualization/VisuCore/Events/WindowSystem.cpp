/*
 * Free functions that forward to the installed window system. Each acquires it at the start and
 * holds it until the forwarded call has returned, and answers false when there is none.
 */
#include "VisuCore/Events/WindowSystem.h"

#include "VisuCore/Application/VisuCoreServices.h"

#include <utility>

namespace VisuUtils {

WindowSystem::~WindowSystem() = default;

bool GetWindowClientRect(WindowHandle window, int& left, int& top, int& width, int& height) {
    left = top = width = height = 0;
    const auto system = Visualization::CoreServices::WindowSystem().Acquire();
    if (window == nullptr || !system)
        return false;
    // Read into locals, so that a failing call that wrote some of them still leaves the outputs at
    // 0.
    int l = 0, t = 0, w = 0, h = 0;
    if (!system->GetClientRect(window, l, t, w, h))
        return false;
    left = l;
    top = t;
    width = w;
    height = h;
    // A window of 300 by 0 fills the outputs but answers false.
    return width >= 1 && height >= 1;
}

bool PostWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    const auto system = Visualization::CoreServices::WindowSystem().Acquire();
    if (window == nullptr || !system)
        return false;
    return system->Post(WindowMessage{window, message, wParam, lParam});
}

bool PostToGuiThread(std::function<void()> call) {
    const auto system = Visualization::CoreServices::WindowSystem().Acquire();
    if (!call || !system)
        return false;
    return system->PostCall(std::move(call));
}

} // namespace VisuUtils
