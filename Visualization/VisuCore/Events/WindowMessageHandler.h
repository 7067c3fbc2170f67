#pragma once

#include "VisuCore/Events/WindowMessage.h"

namespace VisuUtils {

// Receives the messages posted to the windows it is registered for. The toolkit's own events of those
// windows (paint, input, size) stay with the toolkit; only the library's posted messages come here.
// A handler leaves the registry when it is destroyed, so a message that arrives for a view that is gone
// reaches nobody.
class WindowMessageHandler {
public:
    WindowMessageHandler() = default;
    WindowMessageHandler(const WindowMessageHandler&) = delete;
    WindowMessageHandler& operator=(const WindowMessageHandler&) = delete;
    virtual ~WindowMessageHandler();

    // Whether the message was handled.
    virtual bool HandleWindowMessage(const WindowMessage& message) = 0;
};

// GUI thread. A second registration for a window replaces the first; unregistering a window without a
// handler does nothing.
void RegisterWindowHandler(WindowHandle window, WindowMessageHandler* handler);
void UnregisterWindowHandler(WindowHandle window);
WindowMessageHandler* GetWindowHandler(WindowHandle window);
// Called by the toolkit's window system on the GUI thread for every posted message: hands it to the
// handler registered for its window. False when no handler took it.
bool DeliverWindowMessage(const WindowMessage& message);

} // namespace VisuUtils
