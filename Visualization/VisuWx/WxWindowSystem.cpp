/*
 * Answers client-area queries from the wxWindow behind a handle and sends messages through
 * PostCall to the GUI thread.
 */
#include "VisuWx/WxWindowSystem.h"

#include "VisuCore/Events/WindowMessageHandler.h"

#include <wx/app.h>
#include <wx/window.h>

namespace VisuWx {

bool WxWindowSystem::GetClientRect(VisuUtils::WindowHandle window, int& left, int& top, int& width,
                                   int& height) {
    auto* shown = static_cast<wxWindow*>(window);
    if (shown == nullptr)
        return false;
    const wxRect rect = shown->GetClientRect();
    left = rect.x;
    top = rect.y;
    width = rect.width;
    height = rect.height;
    return true;
}

bool WxWindowSystem::Post(const VisuUtils::WindowMessage& message) {
    // Captured by value: the caller's message may be gone when the call runs.
    return PostCall([message] { VisuUtils::DeliverWindowMessage(message); });
}

bool WxWindowSystem::PostCall(std::function<void()> call) {
    // False means nothing was queued: no application object, or an empty function.
    if (wxTheApp == nullptr || !call)
        return false;
    wxTheApp->CallAfter(std::move(call));
    return true;
}

} // namespace VisuWx
