#pragma once

#include "VisuCore/Events/WindowMessage.h"

#include <functional>

namespace VisuUtils {

// What the library needs of the program's window toolkit for its view windows. The application
// implements it over its toolkit (queued events on the GUI thread), tests over a queue they pump
// themselves. Installed at start-up through Visualization::CoreServices::WindowSystem(); dropping the
// token waits for posts still inside it, and posts made afterwards answer false.
class WindowSystem {
public:
    virtual ~WindowSystem();

    // The client rectangle of a live window; false when it cannot be read.
    virtual bool GetClientRect(WindowHandle window, int& left, int& top, int& width, int& height) = 0;
    // Queues the message for the GUI thread and returns at once; may be called from any thread. The
    // toolkit later hands it to DeliverWindowMessage on the GUI thread. False when it cannot be queued.
    virtual bool Post(const WindowMessage& message) = 0;
    // Queues a call for the GUI thread and returns at once; may be called from any thread. The toolkit
    // runs it there later, in posting order with the messages. False when it cannot be queued. Work
    // done on a library thread hands its results to the GUI thread's objects this way.
    virtual bool PostCall(std::function<void()> call) = 0;
};

// All four outputs 0 first; the client rectangle of a present window that can be read. True when the
// width and the height are both at least 1.
bool GetWindowClientRect(WindowHandle window, int& left, int& top, int& width, int& height);
// Posts the message to the window's GUI thread; false without a window, without an installed window
// system or when queuing fails. Any thread.
bool PostWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
// Queues the call for the GUI thread; false without a call, without an installed window system or when
// queuing fails. Any thread.
bool PostToGuiThread(std::function<void()> call);

} // namespace VisuUtils
