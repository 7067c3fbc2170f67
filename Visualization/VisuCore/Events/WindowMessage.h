#pragma once

#include <cstdint>

namespace VisuUtils {

// A native window of the program's toolkit, opaque to the library (the application passes its own
// window objects). Null means no window.
using WindowHandle = void*;

// A message for one view window, queued by the toolkit and delivered later on the GUI thread.
struct WindowMessage {
    WindowHandle window = nullptr;
    unsigned message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

// Runs the deferred data updates and renders of the views.
constexpr unsigned MessageDeferredUpdate = 2025;
// A charged volume is ready for a 3D view.
constexpr unsigned MessageVolumeCharged = 2026;

} // namespace VisuUtils
