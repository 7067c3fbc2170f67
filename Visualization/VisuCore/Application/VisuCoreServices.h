#pragma once

#include "Services/ServiceSlot.h"


class CVisuInterfaceNotification;

namespace Foundations::TraceLog {
class ILogger;
}
namespace VisuUtils {
class WindowSystem;
}
namespace Visualization::Core {
class ILogReceiver;
}

// The services the base of the visualization libraries calls in the program. The program's start-up
// installs each (slot.Install(&object)) and its main holds the tokens, in this order; exit drops them in
// reverse. A dropped token waits for the calls still inside its object, and later calls find the
// service installed before it, or none.
namespace Visualization::CoreServices {

// The program's window toolkit: the view windows' rectangles, and messages and calls posted to the GUI
// thread. Called from any thread (PostToGuiThread, PostWindowMessage).
Orvane::ServiceSlot<VisuUtils::WindowSystem>& WindowSystem();

// The application's notifier: every report of the library (VisuObserver). Progress reports come from
// the threads of the filters, the others from the GUI thread.
Orvane::ServiceSlot<CVisuInterfaceNotification>& Notification();

// The application's file logger, which the diagnostic log (Processing3D::Log) writes to; without one the
// records go to the trace log. Any thread.
Orvane::ServiceSlot<Foundations::TraceLog::ILogger>& DiagnosticLogger();

// The receiver of the rendering toolkit's messages while the library's output window is the toolkit's
// (RedirectToolkitLog). Any thread that reports a toolkit message.
Orvane::ServiceSlot<Visualization::Core::ILogReceiver>& ToolkitLogReceiver();

} // namespace Visualization::CoreServices
