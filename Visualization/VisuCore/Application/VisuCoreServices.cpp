/*
 * Each accessor keeps its slot in a function-local static, made on the first call and guarded by
 * C++ against concurrent first calls, so code running during static initialisation already finds a
 * constructed slot.
 */
#include "VisuCore/Application/VisuCoreServices.h"

namespace Visualization::CoreServices {

Orvane::ServiceSlot<VisuUtils::WindowSystem>& WindowSystem() {
    static Orvane::ServiceSlot<VisuUtils::WindowSystem> slot;
    return slot;
}

Orvane::ServiceSlot<CVisuInterfaceNotification>& Notification() {
    static Orvane::ServiceSlot<CVisuInterfaceNotification> slot;
    return slot;
}

Orvane::ServiceSlot<Foundations::TraceLog::ILogger>& DiagnosticLogger() {
    static Orvane::ServiceSlot<Foundations::TraceLog::ILogger> slot;
    return slot;
}

Orvane::ServiceSlot<Visualization::Core::ILogReceiver>& ToolkitLogReceiver() {
    static Orvane::ServiceSlot<Visualization::Core::ILogReceiver> slot;
    return slot;
}

} // namespace Visualization::CoreServices
